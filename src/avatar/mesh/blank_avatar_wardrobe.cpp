// The wardrobe rules of `BlankAvatarMesh`: what a new item pushes off, and which slots are
// refilled.

#include "avatar/mesh/blank_avatar_mesh.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Avatar {

using enum AVATARPIECE;
using namespace BitFlagHelper;

// Ties each garment piece to what changing it needs: its renderer, the built-in item to fall back
// on, and the name of its texture in the material. The order here is also the order in which
// `ChangeWardrobeComponent` refills empty slots.
std::array<BlankAvatarMesh::GarmentSlot, 3> BlankAvatarMesh::GetGarmentSlots() const {
    return {{{TOP, m_avatarTopSMR, m_defaultTop, "_TopTex"},
             {BOTTOM, m_avatarBottomSMR, m_defaultBottom, "_BottomTex"},
             {SHOES, m_avatarShoesSMR, m_defaultShoes, "_ShoeTex"}}};
}

// Null while no appearance is set, so this may be asked early. The methods that put clothes on
// dereference `m_SetAppearanceData` and need it to be there.
Clothing BlankAvatarMesh::GetWardrobeComponent(AVATARPIECE piece) const {
    return m_SetAppearanceData ? m_SetAppearanceData->GetWorn(piece) : nullptr;
}

bool BlankAvatarMesh::ChangeWardrobeComponent(AVATARPIECE piece, Clothing item,
                                              const Action<>& callback) {
    // The item goes on before any clash is settled, so a garment whose mesh is refused leaves the
    // rest of the outfit as it was.
    if (!item || !SetWardrobeComponent(piece, item, callback)) {
        callback();
        return false;
    }

    // The mask has to be complete before the loop, since a kept item can cover a slot just as the
    // new one can. Say a new top clashes with the worn bottoms while a kept item covers SHOES: the
    // shoes are hidden, and the bottoms, now empty and not covered, are refilled.
    const SlotMask covered = TakeOffWhatClashesWith(piece, item);
    for (const GarmentSlot& slot : GetGarmentSlots()) {
        Clothing& worn = m_SetAppearanceData->Garment(slot.piece);
        if (IsFlagSet(covered, SlotOf(slot.piece))) {
            // The item is dropped as well as hidden, so the slot counts as empty and is refilled
            // by a later change that no longer covers it.
            slot.renderer->SetEnabled(false);
            worn = nullptr;
        } else if (!worn) {
            // The refill is put on without the caller's callback, which therefore does not wait
            // for the refill's texture.
            const Clothing refill = AvatarAssetsManager::GetRandomGarment(slot.piece);
            SetWardrobeComponent(slot.piece, refill ? refill : slot.fallback);
        }
    }
    return true;
}

/// Gives the other slots that the new item and those that stay cover.
SlotMask BlankAvatarMesh::TakeOffWhatClashesWith(AVATARPIECE piece, Clothing item) {
    // Items that stay add the slots they cover to those of the new item; an item that is taken off
    // adds nothing.
    SlotMask covered = item->GetOtherIncompatibleClothing();
    for (const AVATARPIECE other : {TOP, BOTTOM, SHOES, HAT, FACE, WAIST, HANDS, BACK, FRONT}) {
        const Clothing worn = GetWardrobeComponent(other);
        if (other == piece || !worn)
            continue;
        // A clashing garment is only emptied here, because the loop in `ChangeWardrobeComponent`
        // then hides its renderer or refills it. Accessories have no such second step, so their
        // renderers are switched off on the spot.
        if (IsCompatible(item->GetIncompatibleClothing(), worn->GetIncompatibleClothing()))
            covered |= worn->GetOtherIncompatibleClothing();
        else if (IsGarmentPiece(other))
            m_SetAppearanceData->Garment(other) = nullptr;
        else if (other == HAT)
            UnequipAnyHatButThis(nullptr);
        else
            UnequipAccessoryByType(other);
    }
    return covered;
}

bool BlankAvatarMesh::SetWardrobeComponent(AVATARPIECE piece, Clothing item,
                                           const Action<>& callback) {
    if (!item) {
        callback();
        return false;
    }
    // The slot table decides what is a garment. What it does not list must be an accessory, and
    // any other piece throws instead of being ignored.
    for (const GarmentSlot& slot : GetGarmentSlots()) {
        if (slot.piece == piece)
            return SetGarment(slot, item, callback);
    }
    if (!IsAccessoryPiece(piece))
        throw std::invalid_argument(
            fmt::format("[Blank Avatar Mesh] {} - Unaccounted Set Wardrobe Update Request! {}",
                        GetName(), EnumName(piece)));
    return piece == HAT ? SetHat(item, callback) : UpdateAccessory(item, callback);
}

bool BlankAvatarMesh::SetGarment(const GarmentSlot& slot, Clothing item, const Action<>& callback) {
    if (!UpdateSkinnedMeshRenderer(slot.renderer, item->GetClothingMesh()))
        return false;
    // Recorded before the load is started, because the texture callback compares the slot with
    // this item and drops the texture when they differ.
    m_SetAppearanceData->Garment(slot.piece) = item;
    // Loads are shared between avatars, so that of an item since taken off may finish last.
    item->LoadTextureFromAddressables({this, [this, slot, item, callback](Ref<Texture> texture) {
                                           // `slot` is captured by value: it comes from a
                                           // temporary array that is gone by the time a later load
                                           // ends. The callback runs even when the texture is
                                           // dropped.
                                           if (m_SetAppearanceData->Garment(slot.piece) == item)
                                               m_Stage01MaterialInstance->SetTexture(
                                                   slot.textureName, texture);
                                           callback();
                                       }});
    return true;
}

// Puts the hat into an accessory slot, then settles the hair in one of three ways: hidden,
// replaced by the hat's own hair mesh, or shown again if it was hidden.
bool BlankAvatarMesh::SetHat(Clothing hat, const Action<>& callback) {
    if (!UpdateAccessory(hat, callback))
        return false;
    UnequipAnyHatButThis(hat);

    const Ref<ClothingHatMeshComponent> styled = hat.As<ClothingHatMeshComponent>();
    if (IsFlagSet(hat->GetIncompatibleClothing(), SlotMask::HAIR)) {
        m_avatarHairSMR->SetEnabled(false);
        // `LastEquippedHair` is left alone, which is what lets `EquipLastHair` bring the hair back
        // when the hat goes.
        m_SetAppearanceData->SelectedHair = nullptr;
    } else if (styled && styled->GetCustomHairMesh()) {
        // Only the renderer changes here; `SelectedHair` still names the player's own hair under
        // the hat.
        return UpdateSkinnedMeshRenderer(
            m_avatarHairSMR, styled->GetCustomHairMeshOn(m_SetAppearanceData->SelectedHead));
    } else if (!m_avatarHairSMR->IsEnabled()) {
        EquipLastHair();
    }
    return true;
}

// Works as a toggle with one accessory per type: the slots holding the item's type are emptied
// first, and if the item itself was among those worn, the call ends there with false.
bool BlankAvatarMesh::UpdateAccessory(Clothing item, const Action<>& callback) {
    bool wasWorn = false;
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        // Has to be read before the slot is emptied below, or a worn item would look like a new
        // one.
        wasWorn |= m_SetAppearanceData->Accessory(slot) == item;
        if (HoldsAccessory(slot, item->GetComponentType()))
            UnequipAccessory(slot);
    }
    if (wasWorn) {
        callback();
        return false;
    }

    // Changing the hair takes hats off, so a hat is fitted to the hair that it goes on; a new head
    // fits it again.
    const Ref<ClothingHatMeshComponent> hat = item.As<ClothingHatMeshComponent>();
    const Ref<SkinnedMeshRenderer> model =
        hat ? hat->GetMeshOver(m_SetAppearanceData->SelectedHair, m_SetAppearanceData->SelectedHead)
            : item->GetClothingMesh();
    // Chosen after the loop above, so a slot just freed by an accessory of the same type can be
    // used again.
    const std::optional<int> chosen = ChooseAccessorySlot();
    if (!chosen || !UpdateSkinnedMeshRenderer(m_AccessorySMRs[*chosen], model))
        return false;
    // Also marks the item as the latest, from which `ChooseAccessorySlot` works out the next slot
    // to replace when all are full.
    m_LastEquippedAccessory = m_SetAppearanceData->Accessory(*chosen) = item;
    item->LoadTextureFromAddressables(
        {this, [this, slot = *chosen, item, callback](Ref<Texture> texture) {
             // The slot may have been given to another item during the load, whose material must
             // not get this texture.
             if (m_SetAppearanceData->Accessory(slot) == item)
                 m_AccessoryMatInstances[slot]->SetTexture(texture);
             callback();
         }});
    return true;
}

/// The first empty slot, or else the one after the slot that was filled last.
std::optional<int> BlankAvatarMesh::ChooseAccessorySlot() const {
    const auto worn = m_SetAppearanceData->GetAccessories();
    const auto empty = std::ranges::find_if(worn, [](const Clothing& item) { return !item; });
    if (empty != worn.end())
        return int(empty - worn.begin());
    // With all slots full, replacement goes round in turn: if the latest item is in slot 0, slot 1
    // is next, and after the last slot the modulo leads back to 0. There is no answer when the
    // latest item is not in a slot.
    const auto latest = std::ranges::find(worn, m_LastEquippedAccessory);
    if (latest == worn.end())
        return std::nullopt;
    return int(latest - worn.begin() + 1) % AccessorySlots;
}

std::vector<BlankAvatarMesh::WornAccessory> BlankAvatarMesh::GetWornAccessories() const {
    std::vector<WornAccessory> worn;
    for (int slot = 0; m_SetAppearanceData && slot < AccessorySlots; ++slot) {
        // A slot counts as worn when it has both an item and a mesh on its renderer.
        if (const Clothing item = m_SetAppearanceData->GetAccessories()[slot];
            item && m_AccessorySMRs[slot]->GetMesh())
            worn.push_back({slot, item, m_AccessorySMRs[slot]});
    }
    return worn;
}

// Call this after `SelectedHead` has been changed, since the models are chosen for the head found
// there. The hair is fitted before the hats because a hat with its own hair mesh then overwrites
// the hair renderer.
void BlankAvatarMesh::FitToHead() {
    // A hidden avatar stays hidden while its parts are changed.
    const auto refit = [this](Ref<SkinnedMeshRenderer> slot, Ref<SkinnedMeshRenderer> model) {
        const bool shown = slot->IsEnabled();
        UpdateSkinnedMeshRenderer(slot, model);
        slot->SetEnabled(shown && model);
    };
    const Ref<SkinnedMeshComponent> head = m_SetAppearanceData->SelectedHead;
    if (const Ref<SkinnedMeshComponent> hair = m_SetAppearanceData->SelectedHair)
        refit(m_avatarHairSMR, hair->GetAvatarMeshOn(head));
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        const Ref<ClothingHatMeshComponent> hat =
            m_SetAppearanceData->Accessory(slot).As<ClothingHatMeshComponent>();
        if (!hat)
            continue;
        refit(m_AccessorySMRs[slot], hat->GetMeshOver(m_SetAppearanceData->SelectedHair, head));
        if (hat->GetCustomHairMesh())
            refit(m_avatarHairSMR, hat->GetCustomHairMeshOn(head));
    }
}

bool BlankAvatarMesh::HoldsAccessory(int slot, AVATARPIECE piece) const {
    const Clothing item = m_SetAppearanceData->Accessory(slot);
    return item && item->GetComponentType() == piece;
}

void BlankAvatarMesh::UnequipAccessory(int slot) {
    m_AccessorySMRs[slot]->SetEnabled(false);
    m_AccessoryMatInstances[slot]->SetTexture(nullptr);
    // The hat is recognised by the item in the slot, so this test must come before the slot is
    // cleared.
    if (HoldsAccessory(slot, HAT))
        EquipLastHair();
    m_SetAppearanceData->Accessory(slot) = nullptr;
}

void BlankAvatarMesh::UnequipAccessoryByType(AVATARPIECE piece) {
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        if (HoldsAccessory(slot, piece))
            UnequipAccessory(slot);
    }
}

void BlankAvatarMesh::UnequipAllAccessories() {
    for (int slot = 0; slot < AccessorySlots; ++slot)
        UnequipAccessory(slot);
}

/// Leaves the hair as the hats had it.
void BlankAvatarMesh::UnequipAnyHatButThis(Clothing kept) {
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        // A reference into the appearance data, so that setting it to null empties the slot
        // itself.
        Clothing& worn = m_SetAppearanceData->Accessory(slot);
        if (HoldsAccessory(slot, HAT) && worn != kept) {
            m_AccessorySMRs[slot]->SetEnabled(false);
            worn = nullptr;
        }
    }
}

// The hair must not be null. It is recorded only once the renderer has taken it, so after a
// failure the appearance still names the previous hair.
bool BlankAvatarMesh::EquipHair(Ref<SkinnedMeshComponent> hair) {
    if (hair->GetComponentType() != HAIR) {
        Log::Error("[Blank Avatar Mesh] Equip hair called for component [{}] of type [{}]",
                   hair->GetName(), EnumName(hair->GetComponentType()));
        return false;
    }
    if (!UpdateSkinnedMeshRenderer(m_avatarHairSMR,
                                   hair->GetAvatarMeshOn(m_SetAppearanceData->SelectedHead)))
        return false;
    m_SetAppearanceData->SelectedHair = hair;
    m_SetAppearanceData->LastEquippedHair = hair;
    return true;
}

// Falls back on `m_defaultHair` when no hair has been recorded yet. `EquipHair` then records
// whichever was used as the last one.
void BlankAvatarMesh::EquipLastHair() {
    const Ref<SkinnedMeshComponent> last = m_SetAppearanceData->LastEquippedHair;
    const Ref<SkinnedMeshComponent> hair = last ? last : m_defaultHair;
    Log::Warning("[Bug] {} Equipping {} {}", GetName(), last ? "last hair" : "default",
                 hair->GetName());
    EquipHair(hair);
}

bool BlankAvatarMesh::IsWearingHatWithCustomHair() const {
    return std::ranges::any_of(m_SetAppearanceData->GetAccessories(), [](const Clothing& item) {
        const Ref<ClothingHatMeshComponent> hat = item.As<ClothingHatMeshComponent>();
        return hat && hat->GetCustomHairMesh();
    });
}

}
