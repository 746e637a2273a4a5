#include "avatar/mesh/preset_look.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"

LUM_DESCRIBE(Avatar::PresetLook, Engine::Behaviour, Fields(m_Parts, m_Seed, m_RandomAccessories))

namespace Avatar {

void PresetLook::OnStart() {
    AvatarAssetsManager::DoWhenAvatarComponentsLoaded({this, &PresetLook::Dress});
    // Until the catalogue is in, and in previews, the built-in parts fill the gaps.
    if (!GetComponent<BlankAvatarMesh>()->HasInitialised())
        Dress();
}

void PresetLook::Dress() {
    // The look draws from its own seed and leaves the game's chance as it found it.
    const RandomGenerator kept = Random::GetState();
    Random::Seed(m_Seed);
    const auto look = std::make_shared<AvatarAppearanceData>();
    const ValueMap nothingBought;
    for (const AVATARPIECE piece : {AVATARPIECE::TOP, AVATARPIECE::BOTTOM, AVATARPIECE::SHOES})
        look->Garment(piece) = AvatarAssetsManager::GetRandomGarment(piece, &nothingBought);
    if (m_RandomAccessories)
        look->SelectedAccessory1 = AvatarAssetsManager::GetRandomAccessory(&nothingBought);

    const Ref<BlankAvatarMesh> avatar = GetComponent<BlankAvatarMesh>();
    avatar->UpdateAppearance(look);
    for (const Ref<AvatarComponent>& part : m_Parts) {
        if (const Clothing item = part.As<ClothingMeshComponent>())
            avatar->ChangeWardrobeComponent(item->GetComponentType(), item);
        else
            avatar->ChangePersonalComponenet(part->GetComponentType(), part);
    }
    Random::SetState(kept);
}

}
