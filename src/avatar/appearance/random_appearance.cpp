// The side of `AvatarAssetsManager` that makes random looks which can be worn.

#include "avatar/appearance/avatar_assets_manager.h"

namespace Avatar {

using enum AVATARPIECE;

namespace {

/// Leaves the slot as it is when there is nothing to draw from.
template <class T>
void DrawInto(Ref<T>& slot, AVATARPIECE kind) {
    AvatarAssetsManager::Parts candidates = AvatarAssetsManager::GetAllAvatarComponents(kind);
    std::erase_if(candidates, [](const Ref<AvatarComponent>& part) {
        // Only textures can be barred from random looks; for other parts the cast gives null and
        // they stay in the draw.
        const Ref<TextureComponent> texture = part.As<TextureComponent>();
        return texture && texture->IsBlockInRandom();
    });
    if (!candidates.empty())
        slot = Random::Pick(candidates).template As<T>();
}

}

// Fills the personal slots and the garments with defaults and leaves the accessories as they are.
void AvatarAssetsManager::InitialiseDefaultAppearanceData(AvatarAppearanceData* appearance) {
    const auto fill = []<class T>(Ref<T>& slot, AVATARPIECE piece) {
        slot = GetDefault(piece).As<T>();
    };
    fill(appearance->SelectedEyebrows, EYEBROWS);
    fill(appearance->SelectedEyePupils, EYE_PUPILS);
    fill(appearance->SelectedEyeShape, EYE_SHAPE);
    fill(appearance->SelectedMouth, MOUTH);
    fill(appearance->HairColor, HAIR_COLOR);
    fill(appearance->PupilColor, PUPIL_COLOR);
    fill(appearance->SkinColor, SKIN_COLOR);
    fill(appearance->SelectedHair, HAIR);
    fill(appearance->SelectedHead, HEAD);
    fill(appearance->SelectedNose, NOSE);
    for (const AVATARPIECE piece : {TOP, BOTTOM, SHOES})
        fill(appearance->Garment(piece), piece);
    // Must follow the defaults: it replaces the personal ones wherever there are parts to draw,
    // and where there are none the default remains.
    RandomisePersonal(appearance);
}

// Draws from all loaded parts without asking what the player owns.
void AvatarAssetsManager::RandomisePersonal(AvatarAppearanceData* appearance) {
    if (!appearance)
        throw std::invalid_argument("Randomise Avatar appearance called with null data!");
    DrawInto(appearance->SelectedEyebrows, EYEBROWS);
    DrawInto(appearance->SelectedEyeShape, EYE_SHAPE);
    DrawInto(appearance->SelectedMouth, MOUTH);
    DrawInto(appearance->SelectedEyePupils, EYE_PUPILS);
    DrawInto(appearance->SelectedNose, NOSE);
    DrawInto(appearance->SelectedHead, HEAD);
    DrawInto(appearance->SelectedHair, HAIR);
    DrawInto(appearance->SkinColor, SKIN_COLOR);
    DrawInto(appearance->HairColor, HAIR_COLOR);
    DrawInto(appearance->PupilColor, PUPIL_COLOR);
}

void AvatarAssetsManager::RandomiseWardrobe(AvatarAppearanceData* appearance) {
    if (!appearance)
        throw std::invalid_argument("Randomise Wardrobe appearance called with null data!");
    // Read once for all the draws. Passing it also changes how they work: garments that block
    // other slots are let in, and accessories may come out empty.
    const ValueMap owned = GetOwnedItems();
    for (const AVATARPIECE piece : {TOP, BOTTOM, SHOES})
        appearance->Garment(piece) = GetRandomGarment(piece, &owned);
    for (int slot = 0; slot < AvatarAppearanceData::AccessorySlots; ++slot)
        appearance->Accessory(slot) = GetRandomAccessory(&owned);
    // Each slot was drawn without regard to the others, so clashes have to be removed afterwards.
    CleanUpAvatarWardrobeSettings(*appearance);
}

Clothing AvatarAssetsManager::GetRandomTop(const ValueMap* owned) {
    return GetRandomGarment(TOP, owned);
}

Clothing AvatarAssetsManager::GetRandomBottom(const ValueMap* owned) {
    return GetRandomGarment(BOTTOM, owned);
}

Clothing AvatarAssetsManager::GetRandomShoes(const ValueMap* owned) {
    return GetRandomGarment(SHOES, owned);
}

// With `owned` null the items are read from the prefs, and the result has to be wearable without a
// clean-up afterwards.
Clothing AvatarAssetsManager::GetRandomGarment(AVATARPIECE piece, const ValueMap* owned) {
    Parts candidates =
        PruneOwnedItems(GetAllAvatarComponents(piece), owned ? *owned : GetOwnedItems());
    if (!owned) {
        std::erase_if(candidates, [&](const Ref<AvatarComponent>& item) {
            // Keeps only garments that block exactly their own slot; a top that also rules out
            // bottoms is dropped.
            return item.As<ClothingMeshComponent>()->GetIncompatibleClothing() !=
                   BitFlagHelper::SlotOf(piece);
        });
    }
    // The default garment steps in when nothing is left to draw, so that an empty list never
    // reaches the pick.
    return (candidates.empty() ? GetDefault(piece) : Random::Pick(candidates))
        .As<ClothingMeshComponent>();
}

Clothing AvatarAssetsManager::GetRandomAccessory(const ValueMap* owned) {
    Parts candidates = GetAllAvatarComponents(FRONT);
    // The `FRONT` list covers the other accessory kinds but not hats, which must be added
    // separately.
    std::ranges::copy(GetAllAvatarComponents(HAT), std::back_inserter(candidates));
    candidates = PruneOwnedItems(candidates, owned ? *owned : GetOwnedItems());
    const int count = int(candidates.size());
    if (count == 0)
        return nullptr;
    // With `owned` given, the range is twice the list: for 6 candidates a draw of 0 to 5 picks one
    // and anything from 6 up leaves the slot empty, so about half of the slots stay bare. Without
    // it, the draw stays within the list.
    const int drawn = Random::Range(0, owned ? 2 * count : count);
    return drawn < count ? candidates[drawn].As<ClothingMeshComponent>() : nullptr;
}

// Empties slots until what remains can be worn together. At least one item survives if any was
// worn.
void AvatarAssetsManager::CleanUpAvatarWardrobeSettings(AvatarAppearanceData& appearance) {
    std::vector<Clothing*> worn = {&appearance.SelectedTops,       &appearance.SelectedBottoms,
                                   &appearance.SelectedShoes,      &appearance.SelectedAccessory1,
                                   &appearance.SelectedAccessory2, &appearance.SelectedAccessory3};
    // Empty slots go first, since the code below reads the mask of each remaining item without a
    // check.
    std::erase_if(worn, [](const Clothing* slot) { return !*slot; });
    if (worn.empty())
        return;

    // The survivor is drawn at random, so any slot may win a clash. The others are then tried in
    // the order listed above, so between two of them the earlier wins, such as a top over an
    // accessory.
    const Clothing* kept = Random::Pick(worn);
    // Grows with each item that stays, so later ones are checked against all those kept so far.
    SlotMask taken = (*kept)->GetIncompatibleClothing();
    for (Clothing* slot : worn) {
        if (slot == kept)
            continue;
        const Clothing item = *slot;
        if (!BitFlagHelper::IsCompatible(item->GetIncompatibleClothing(), taken))
            *slot = nullptr;
        else if (IsGarmentPiece(item->GetComponentType()))
            taken |= item->GetOtherIncompatibleClothing();
        else
            taken |= item->GetIncompatibleClothing();
    }
}

}
