#pragma once

#include "avatar/parts/textured_components.h"

namespace Avatar {

/// An avatar's look: references to 17 parts of the catalogue. Two looks are equal when they refer
/// to the same parts.
struct AvatarAppearanceData {
    static constexpr int AccessorySlots = 3;

    /// The built-in clothes, with random personal features.
    AvatarAppearanceData();

    void CopyAppearanceData(const AvatarAppearanceData& other) { *this = other; }
    bool IsValid() const { return bool(SelectedHead); }
    bool operator==(const AvatarAppearanceData&) const = default;
    std::string LogSelections() const;

    /// The slot of TOP, BOTTOM or SHOES.
    Clothing& Garment(AVATARPIECE piece);
    /// Slots 0 to 2.
    Clothing& Accessory(int slot);
    std::array<Clothing, AccessorySlots> GetAccessories() const {
        return {SelectedAccessory1, SelectedAccessory2, SelectedAccessory3};
    }
    /// The garment of that slot, or the first accessory of that kind.
    Clothing GetWorn(AVATARPIECE piece) const;
    /// Whether an item of that name is worn, in any slot.
    bool Wears(std::string_view itemName) const;

    Ref<TextureComponent> SelectedEyebrows;
    Ref<TextureComponent> SelectedEyeShape;
    Ref<TextureComponent> SelectedEyePupils;
    Ref<TextureComponent> SelectedMouth;
    Ref<SkinnedMeshComponent> SelectedNose;
    Ref<SkinnedMeshComponent> SelectedHead;
    Ref<SkinnedMeshComponent> SelectedHair;
    Ref<ColorComponent> HairColor;
    Ref<ColorComponent> SkinColor;
    Ref<ColorComponent> PupilColor;
    Clothing SelectedBottoms;
    Clothing SelectedShoes;
    Clothing SelectedTops;
    Clothing SelectedAccessory1;
    Clothing SelectedAccessory2;
    Clothing SelectedAccessory3;
    /// What comes back when a hat that hid the hair is taken off.
    Ref<SkinnedMeshComponent> LastEquippedHair;
};

/// A look that several holders see, or none.
using AppearancePtr = std::shared_ptr<AvatarAppearanceData>;

/// True also when both are absent.
inline bool IsSameLook(const AppearancePtr& first, const AppearancePtr& second) {
    return first && second ? *first == *second : first == second;
}

/// The part's asset name; "" for none.
inline std::string NameOfPart(Ref<AvatarComponent> part) {
    return part ? part->GetName() : "";
}

/// A look as it is stored and sent: each part by its name.
struct AvatarAppearanceSaveData {
    using Name = std::optional<std::string>;
    /// Stands for an empty hair or wardrobe slot.
    static constexpr const char* NotEquipped = "NOT_EQUIPPED";

    AvatarAppearanceSaveData() = default;
    explicit AvatarAppearanceSaveData(const AvatarAppearanceData* appearance);

    /// One object of 17 members, each a text or null.
    std::string ToJson() const;
    /// Members may be missing, unknown or in any order. An empty text gives none; one that is no
    /// such object throws `JsonError`.
    static std::optional<AvatarAppearanceSaveData> FromJson(std::string_view text);

    Name SelectedEyebrows;
    Name SelectedEyeShape;
    Name SelectedEyePupils;
    Name SelectedMouth;
    Name SelectedNose;
    Name SelectedHead;
    Name SelectedHair;
    Name HairColor;
    Name SkinColor;
    Name PupilColor;
    Name SelectedBottoms;
    Name SelectedShoes;
    Name SelectedTops;
    Name SelectedAccessory1;
    Name SelectedAccessory2;
    Name SelectedAccessory3;
    Name LastEquippedHair;

    LUM_RECORD(AvatarAppearanceSaveData)
};

}
