/*
 * Brings the home island up in stages and switches it between walking and editing. Creation finds
 * the sibling managers, then waits for the furniture catalogue and after it the player's save
 * before the managers start and the room loads. The UI follows its own path: it starts when the
 * arriving transition finishes, or along with the managers if no transition is running. Flags keep
 * both starts to a single run, whichever comes first.
 */
#include "avatar/home/home_island_manager.h"

#include "avatar/home/editor/home_island_camera.h"
#include "avatar/home/editor/home_island_ui.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/home_island_save_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "backend/save/save_system.h"
#include "engine/navigation/nav_surface.h"
#include "hub/analytics/analytics_actions.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/travel/island_transition.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(Avatar::HomeIslandNavMeshManager, Engine::Behaviour, Fields(m_Surface))
LUM_DESCRIBE(Avatar::HomeIslandManager, Engine::Behaviour,
             Fields(m_FurnishingModeCamera, m_UI, m_NavMeshManager, m_Raycaster),
             Watched(m_IsInFurnishingMode), Methods(LoadTest, ReturnToMainMenu))

namespace Avatar {

using World::IslandTransitionManager;

void HomeIslandNavMeshManager::BuildNavMesh() {
    m_Surface->Bake();
}

void HomeIslandManager::OnCreate() {
    m_Current = this;
    m_AssetLoader = GetComponent<HomeIslandAssetLoader>();
    m_FurnishingManager = GetComponent<HomeIslandFurnishingManager>();
    m_NodeManager = GetComponent<HomeIslandNodeManager>();
    m_SaveManager = GetComponent<HomeIslandSaveManager>();
    // Before the save is in, the default room would show, and could be saved over the real one.
    m_AssetLoader->OnAssetsLoaded.Add(this, [this] {
        SaveSystem::FireOnInitialised({this, &HomeIslandManager::InitialiseManagers});
    });
    // Without a transition there is nothing to wait for, and InitialiseManagers starts the UI
    // instead.
    if (const auto ride = IslandTransitionManager::GetCurrentTransition())
        ride->OnTransitionFinished.Add(this, &HomeIslandManager::InitialiseUI);
}

/// The player outlives the home island: one who leaves it in edit mode is given back, seen and
/// free to walk, to wherever they go next.
void HomeIslandManager::OnDestroy() {
    if (m_IsInFurnishingMode) {
        if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer()) {
            // Passes the same object as SetFurnishingMode did, so that this undoes its hiding and
            // locking.
            player->ShowPlayer(GetObject());
            player->IsUncontrollable().Set(false, GetObject());
        }
    }
}

void HomeIslandManager::InitialiseManagers() {
    // The exchange sets the flag and returns its old value, so a second call stops here. Running
    // on would load the layout again over unsaved changes and add the baking handler twice.
    if (std::exchange(m_AreManagersInitialised, true))
        return;
    m_FurnishingManager->Initialise(m_AssetLoader, m_NodeManager);
    // Added before the layout is loaded further down, so that the first settling also bakes the
    // ground.
    m_FurnishingManager->OnLayoutSettled.Add(m_NavMeshManager,
                                             &HomeIslandNavMeshManager::BuildNavMesh);
    m_SaveManager->Initialise(m_FurnishingManager, m_NodeManager);
    // If a transition is still running, its finish event starts the UI; if it has already
    // finished, the flag is set and this is skipped.
    if (!IslandTransitionManager::IsTransitioning() && !m_isUIInitialised) {
        InitialiseUI();
        Log::Warning("[HomeIslandManager] Initialise UI called from InitialiseManagers, scene "
                     "probably started from editor");
    }
    LoadHomeIsland();
    // Comes after the load, when the node manager has already been given the room's blueprint.
    m_FurnishingModeCamera->Initialise(m_NodeManager);
}

void HomeIslandManager::InitialiseUI() {
    if (!std::exchange(m_isUIInitialised, true))
        m_UI->Initialise(this);
}

void HomeIslandManager::LoadHomeIsland() {
    if (const std::optional<HomeIslandSaveData> stored = HomeIslandSaveManager::Load())
        LoadLayout(*stored);
    else
        LoadTest(0);
}

void HomeIslandManager::LoadTest(int layoutIndex) {
    LoadLayout(m_SaveManager->LoadTest(layoutIndex));
}

void HomeIslandManager::LoadLayout(const HomeIslandSaveData& layout) {
    // The cells come before the furniture, whose records refer to them by coordinates.
    m_NodeManager->LoadBlueprint(layout.m_Blueprint);
    m_FurnishingManager->LoadFurnishingsFromSaveData(layout);
}

void HomeIslandManager::EnterFurnishingMode() {
    Hub::AdobeAnalyticsActions::OnEnterFurnishingMode();
    SetFurnishingMode(true);
    m_FurnishingManager->EnterFurnishingMode();
    m_NodeManager->EnterFurnishingMode();
}

void HomeIslandManager::ExitFurnishingMode() {
    SetFurnishingMode(false);
    m_FurnishingManager->ExitFurnishingMode();
    m_NodeManager->ExitFurnishingMode();
    // Baked last, once both managers have left edit mode, so that the avatar walks by the final
    // arrangement.
    m_NavMeshManager->BuildNavMesh();
}

void HomeIslandManager::SetFurnishingMode(bool on) {
    m_IsInFurnishingMode = on;
    m_Raycaster->SetEnabled(on);
    m_FurnishingModeCamera->GetObject()->SetActive(on);

    const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
    // The camera and the raycaster have switched by now; only the player's part is left out when
    // there is no local player.
    if (!player)
        return;
    if (on)
        player->HidePlayer(GetObject());
    else
        player->ShowPlayer(GetObject());
    player->IsUncontrollable().Set(on, GetObject());
}

void HomeIslandManager::ReturnToMainMenu() {
    // The player outlives the scene, and would otherwise be carried along into the menu.
    if (const Ref<World::IslandPlayer> player = FindComponent<World::IslandPlayer>())
        Destroy(player->GetObject());
    Scenes::Load("MainMenu");
}

}
