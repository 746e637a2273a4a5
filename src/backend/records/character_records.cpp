/*
 * Writes and reads the parts of a saved character as a plain run of values, without names or tags.
 * `Write` and `Read` take the fields in order and choose by type between a text and a single byte.
 * Each pair of `Serialize` and `Deserialize` must therefore list the same fields in the same
 * order.
 */
#include "backend/records/character_records.h"

namespace Backend {

namespace {

using OptionalText = std::optional<std::string>;

void WriteField(EngineSerializer& serializer, const OptionalText& text) {
    serializer.Serialize(text);
}

void WriteField(EngineSerializer& serializer,
                OneOf<int, CharacterAppearanceData::Gender> auto small) {
    // Only one byte is stored, so the number must fit in it.
    serializer.SerializeIntAsSingleByte(int(small));
}

void ReadField(EngineSerializer& serializer, OptionalText& text) {
    text = serializer.DeserializeString();
}

template <OneOf<int, CharacterAppearanceData::Gender> T>
void ReadField(EngineSerializer& serializer, T& small) {
    small = T(serializer.DeserializeIntAsSingleByte());
}

// The comma fold runs from left to right, so the order of the arguments is the order of the bytes.
void Write(EngineSerializer& serializer, const auto&... fields) {
    (WriteField(serializer, fields), ...);
}

void Read(EngineSerializer& serializer, auto&... fields) {
    (ReadField(serializer, fields), ...);
}

}

void CharacterAppearanceData::Serialize(EngineSerializer& serializer) const {
    Write(serializer, m_Gender, m_HairStyle, m_HairColor, m_EyeColor, m_SkinColor);
}

// The version is ignored here and in the other parts: there is one layout, and adding a field
// would shift whatever follows in older saves.
void CharacterAppearanceData::Deserialize(EngineSerializer& serializer, int) {
    Read(serializer, m_Gender, m_HairStyle, m_HairColor, m_EyeColor, m_SkinColor);
}

void CharacterClothingData::Serialize(EngineSerializer& serializer) const {
    Write(serializer, m_Hat, m_Torso, m_Legs, m_Shoes, m_AccessoryColor);
}

void CharacterClothingData::Deserialize(EngineSerializer& serializer, int) {
    Read(serializer, m_Hat, m_Torso, m_Legs, m_Shoes, m_AccessoryColor);
}

void CharacterEquipmentData::Serialize(EngineSerializer& serializer) const {
    // Each quality follows the id it belongs to, with the weapon's trait in between.
    Write(serializer, m_WeaponID, m_WeaponTraitID, m_WeaponQuality, m_ActiveGadgetID,
          m_ActiveGadgetQuality, m_PassiveGadgetID, m_PassiveGadgetQuality);
}

void CharacterEquipmentData::Deserialize(EngineSerializer& serializer, int) {
    Read(serializer, m_WeaponID, m_WeaponTraitID, m_WeaponQuality, m_ActiveGadgetID,
         m_ActiveGadgetQuality, m_PassiveGadgetID, m_PassiveGadgetQuality);
}

void CharacterNameData::Serialize(EngineSerializer& serializer) const {
    Write(serializer, m_FirstName, m_MiddleName, m_LastName);
}

void CharacterNameData::Deserialize(EngineSerializer& serializer, int) {
    Read(serializer, m_FirstName, m_MiddleName, m_LastName);
}

std::string CharacterNameData::FullName() const {
    // "Ada", "Iron" and "wood" give "Ada Ironwood". An absent part counts as empty, but the space
    // stays.
    return m_FirstName.value_or("") + " " + m_MiddleName.value_or("") + m_LastName.value_or("");
}

bool CharacterNameData::IsNameValid() const {
    // An empty text counts as missing, just like an absent one.
    return std::ranges::none_of(std::array{m_FirstName, m_MiddleName, m_LastName},
                                [](const OptionalText& name) { return name.value_or("").empty(); });
}

}
