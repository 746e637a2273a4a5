#pragma once

// The parts of a saved character. Each writes its fields in their order here; a text may be absent,
// and a quality takes one byte.

#include "core/data/engine_serializer.h"

namespace Backend {

struct CharacterAppearanceData {
    enum class Gender { MALE, FEMALE };

    Gender m_Gender = Gender::MALE;
    std::optional<std::string> m_HairStyle;
    std::optional<std::string> m_HairColor;
    std::optional<std::string> m_EyeColor;
    std::optional<std::string> m_SkinColor;

    void Serialize(EngineSerializer& serializer) const;
    void Deserialize(EngineSerializer& serializer, int saveVersion);
};

struct CharacterClothingData {
    std::optional<std::string> m_Hat;
    std::optional<std::string> m_Torso;
    std::optional<std::string> m_Legs;
    std::optional<std::string> m_Shoes;
    std::optional<std::string> m_AccessoryColor;

    void Serialize(EngineSerializer& serializer) const;
    void Deserialize(EngineSerializer& serializer, int saveVersion);
};

struct CharacterEquipmentData {
    std::optional<std::string> m_WeaponID;
    std::optional<std::string> m_WeaponTraitID;
    int m_WeaponQuality = 0;
    std::optional<std::string> m_ActiveGadgetID;
    int m_ActiveGadgetQuality = 0;
    std::optional<std::string> m_PassiveGadgetID;
    int m_PassiveGadgetQuality = 0;

    void Serialize(EngineSerializer& serializer) const;
    void Deserialize(EngineSerializer& serializer, int saveVersion);
};

struct CharacterNameData {
    std::optional<std::string> m_FirstName;
    std::optional<std::string> m_MiddleName;
    std::optional<std::string> m_LastName;

    /// The middle and the last name are the two halves of one word.
    std::string FullName() const;
    /// Whether all three are there.
    bool IsNameValid() const;

    void Serialize(EngineSerializer& serializer) const;
    void Deserialize(EngineSerializer& serializer, int saveVersion);
};

}
