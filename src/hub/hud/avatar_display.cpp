/*
 * Builds a second figure of the local player and changes its look. Creation waits in turn for the
 * save system, the local player and that player's own avatar mesh; Setup then makes the figure and
 * asks for the local look. ResetBase stores a look as the base and puts it on, ResetToBase goes
 * back to the stored one, and ChangeAvatarClothing changes one garment without touching the base.
 * Until the figure exists, these calls leave everything as it is.
 */
#include "hub/hud/avatar_display.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/save/save_system.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(Hub::Play_Avatar_Display, Engine::Behaviour,
             Fields(m_BlankAvatarMeshTemplate, m_AvatarTransform))

namespace Hub {

using Avatar::AppearancePtr;

void Play_Avatar_Display::OnCreate() {
    SaveSystem::FireOnInitialised({this, [this] { StartRoutine(WaitForLocalPlayer()); }});
}

Routine Play_Avatar_Display::WaitForLocalPlayer() {
    Ref<Avatar::BlankAvatarMesh> figure;
    while (!figure) {
        if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
            figure = player->GetAvatarMesh();
        // Also waited for after the pass that finds the mesh, so WhenReady is called one frame
        // later.
        co_await NextFrame();
    }
    figure->WhenReady({this, &Play_Avatar_Display::Setup});
}

void Play_Avatar_Display::Setup() {
    if (!m_BlankAvatarMesh) {
        m_BlankAvatarMesh = Instantiate(m_BlankAvatarMeshTemplate, m_AvatarTransform);
        m_BlankAvatarMesh->SetLayerForAvatar(Layers::FromName("AvatarCustomiser"));
        m_BlankAvatarMesh->ShowPlayerModel(false);
        Avatar::AvatarAssetsManager::GetLocalAppearanceData(
            {this, [this](AppearancePtr look) { ResetBase(look, {}); }});
    }
    // The list is emptied before it runs, so each listener is called once. The look asked for
    // above may still be on its way then.
    std::exchange(m_OnSetup, {})();
}

void Play_Avatar_Display::ListenForSetup(const Action<>& action) {
    if (m_BlankAvatarMesh)
        action();
    else
        m_OnSetup.Add(action);
}

void Play_Avatar_Display::UpdateBlankAvatar(const AppearancePtr& appearance) {
    // Takes off the accessories of the old look first, which ResetBase alone would leave on.
    ResetToBase({});
    if (appearance)
        ResetBase(appearance, {});
    else
        Log::Warning("[Play_Avatar_Display] No appearance data found for player");
}

void Play_Avatar_Display::ResetToBase(const Action<>& a_OnTextureLoadCallback) {
    if (!m_BlankAvatarMesh)
        return;
    if (!m_DefaultAvatarAppearanceData)
        return Log::Error(
            "[Play_Avatar_Display] Error with ResetToBase! Default Appearance Data is null!");
    m_BlankAvatarMesh->UnequipAllAccessories();
    m_BlankAvatarMesh->UpdateAppearance(m_DefaultAvatarAppearanceData, a_OnTextureLoadCallback);
}

void Play_Avatar_Display::ResetBase(const AppearancePtr& a_newBase,
                                    const Action<>& a_OnTextureLoadCallback) {
    if (!m_BlankAvatarMesh)
        return;
    m_DefaultAvatarAppearanceData = a_newBase;
    m_BlankAvatarMesh->UpdateAppearance(a_newBase, a_OnTextureLoadCallback);
}

bool Play_Avatar_Display::ChangeAvatarClothing(Avatar::Clothing a_ClothingMesh,
                                               const Action<>& a_OnTextureLoadCallback) {
    // False without a garment or a figure, and the callback is then not passed on.
    return a_ClothingMesh && m_BlankAvatarMesh &&
           m_BlankAvatarMesh->ChangeWardrobeComponent(a_ClothingMesh->GetComponentType(),
                                                      a_ClothingMesh, a_OnTextureLoadCallback);
}

}
