/*
 * Implements a look in two forms, one holding references to parts and one holding their names, and
 * turns the first into the second. Names go to and from JSON here, but turning them back into
 * parts needs the catalogue and is done by AvatarAssetsManager. The two sides share a convention
 * for empty slots: null where a part is required, NOT_EQUIPPED where it can be taken off.
 */
#include "avatar/appearance/avatar_appearance_data.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "engine/base/text.h"

// A new slot needs more than an entry here: the save data constructor and LogSelections below list
// the slots by hand, as does GetAppearanceDataFromSaveData in the manager.
LUM_DESCRIBE_RECORD(Avatar::AvatarAppearanceSaveData,
                    Fields(SelectedEyebrows, SelectedEyeShape, SelectedEyePupils, SelectedMouth,
                           SelectedNose, SelectedHead, SelectedHair, HairColor, SkinColor,
                           PupilColor, SelectedBottoms, SelectedShoes, SelectedTops,
                           SelectedAccessory1, SelectedAccessory2, SelectedAccessory3,
                           LastEquippedHair))

namespace Avatar {

using enum AVATARPIECE;

AvatarAppearanceData::AvatarAppearanceData() {
    AvatarAssetsManager::InitialiseDefaultAppearanceData(this);
}

Clothing& AvatarAppearanceData::Garment(AVATARPIECE piece) {
    if (!IsGarmentPiece(piece))
        throw std::invalid_argument(EnumName(piece) + " is not a top, bottoms or shoes");
    // Whatever passed the check and is neither TOP nor BOTTOM is taken for shoes, so letting
    // another piece through IsGarmentPiece needs a new branch here.
    return piece == TOP ? SelectedTops : piece == BOTTOM ? SelectedBottoms : SelectedShoes;
}

Clothing& AvatarAppearanceData::Accessory(int slot) {
    // The array holds pointers, so the caller gets the member itself and can assign to it. at()
    // throws std::out_of_range for 3, and also for -1, which becomes a huge index.
    return *std::array{&SelectedAccessory1, &SelectedAccessory2, &SelectedAccessory3}.at(slot);
}

Clothing AvatarAppearanceData::GetWorn(AVATARPIECE piece) const {
    // The cast only lets a const method reuse Garment; nothing is written, and the slot is
    // returned as a copy.
    if (IsGarmentPiece(piece))
        return const_cast<AvatarAppearanceData*>(this)->Garment(piece);
    for (const Clothing& accessory : GetAccessories()) {
        if (accessory && accessory->GetComponentType() == piece)
            return accessory;
    }
    return nullptr;
}

// Looks at the six clothing slots only, so the name of a hair or a facial feature gives false.
bool AvatarAppearanceData::Wears(std::string_view itemName) const {
    return std::ranges::any_of(
        std::array{SelectedTops, SelectedBottoms, SelectedShoes, SelectedAccessory1,
                   SelectedAccessory2, SelectedAccessory3},
        [&](const Clothing& item) { return item && item->GetName() == itemName; });
}

std::string AvatarAppearanceData::LogSelections() const {
    // Converting each part to the common base lets one loop print them all. A label that starts
    // with a line break puts a blank line before its group.
    const std::pair<const char*, Ref<AvatarComponent>> lines[] = {
        {"Selected Eyebrows", SelectedEyebrows},
        {"Selected Eye Shape", SelectedEyeShape},
        {"Selected Eye Pupils", SelectedEyePupils},
        {"Selected Mouth", SelectedMouth},
        {"\nSelected Nose", SelectedNose},
        {"Selected Head", SelectedHead},
        {"Selected Hair", SelectedHair},
        {"\nHair Color", HairColor},
        {"Skin Color", SkinColor},
        {"Pupil Color", PupilColor},
        {"\nSelected Bottoms", SelectedBottoms},
        {"Selected Shoes", SelectedShoes},
        {"Selected Tops", SelectedTops},
        {"\nSelected Accessory 1", SelectedAccessory1},
        {"Selected Accessory 2", SelectedAccessory2},
        {"Selected Accessory 3", SelectedAccessory3},
        {"\nLast Equipped Hair", LastEquippedHair},
    };
    std::string text = "[Avatar Appearance Data] ";
    for (const auto& [label, part] : lines)
        text += fmt::format("\n{} : {}", label, part ? part->GetDebugLog() : "NULL");
    return text;
}

AvatarAppearanceSaveData::AvatarAppearanceSaveData(const AvatarAppearanceData* appearance) {
    if (!appearance) {
        Log::Info("[AvatarAppearanceData] Exiting early due to provided appearance data being "
                  "null!");
        // All 17 names stay absent.
        return;
    }
    // An empty slot gives an absent name, written as null. On reading, that is looked up as an
    // empty name, so a look saved without a mouth does not pass as whole.
    const auto required = [](Ref<AvatarComponent> part) {
        return part ? Name(part->GetName()) : std::nullopt;
    };
    // An empty slot gives the marker instead: with no first accessory, "NOT_EQUIPPED" is stored
    // and read back as an empty slot, and the look stays whole.
    const auto removable = [&](Ref<AvatarComponent> part) {
        return required(part).value_or(NotEquipped);
    };
    SelectedEyebrows = required(appearance->SelectedEyebrows);
    SelectedEyeShape = required(appearance->SelectedEyeShape);
    SelectedEyePupils = required(appearance->SelectedEyePupils);
    SelectedMouth = required(appearance->SelectedMouth);
    SelectedNose = required(appearance->SelectedNose);
    SelectedHead = required(appearance->SelectedHead);
    SelectedHair = removable(appearance->SelectedHair);
    HairColor = required(appearance->HairColor);
    SkinColor = required(appearance->SkinColor);
    PupilColor = required(appearance->PupilColor);
    SelectedBottoms = removable(appearance->SelectedBottoms);
    SelectedShoes = removable(appearance->SelectedShoes);
    SelectedTops = removable(appearance->SelectedTops);
    SelectedAccessory1 = removable(appearance->SelectedAccessory1);
    SelectedAccessory2 = removable(appearance->SelectedAccessory2);
    SelectedAccessory3 = removable(appearance->SelectedAccessory3);
    LastEquippedHair = removable(appearance->LastEquippedHair);
}

std::string AvatarAppearanceSaveData::ToJson() const {
    return Engine::ToJson(*this, JsonStyle::General);
}

std::optional<AvatarAppearanceSaveData> AvatarAppearanceSaveData::FromJson(std::string_view text) {
    // Tested before parsing, so that blank text means "nothing saved" and does not end in a
    // JsonError.
    if (Strings::IsBlank(text))
        return std::nullopt;
    return Engine::FromJson<AvatarAppearanceSaveData>(text);
}

}
