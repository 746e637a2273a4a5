/*
 * Loads a scene behind the loading screen and decides when that screen may go. LoadScene leaves
 * the room and starts the load, and its callback passes a success to OnSceneLoaded or deals with
 * the failure. OnSceneLoaded ends the screen at once or hands it to EndLoadingScreenAt, which
 * keeps its subscriptions in one shared static, so a newer wait replaces an older one.
 */
#include "hub/actions/scene_actions.h"

#include "backend/login/login_manager.h"
#include "network/manager/network_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"

LUM_DESCRIBE(Hub::LoadSceneAssetBundle, Ui::vyxEventScriptableMethod, Fields(m_sceneToLoadName))
LUM_DESCRIBE(Hub::LoadMainIslandSceneAssetBundle, Hub::LoadSceneAssetBundle,
             Fields(m_VornashSceneName, m_GorvaneSceneName))
LUM_DESCRIBE(Hub::LoadMainMenuScene, Hub::LoadSceneAssetBundle)

namespace Hub {

namespace {

using World::IslandManager;

/// Owns the subscriptions of the loading screen that is being kept up.
std::optional<Tracked> s_Wait;

void OnSceneLoaded(const SceneProgress& loading) {
    const Ref<IslandManager> island = IslandManager::Instance();
    // Waits only when all four hold: an island, online, a registered player, and no game server
    // connection yet. A guest, for example, sees the screen end at once.
    if (island && !island->IsOfflineMode() && !LoginManager::IsGuestAccount() &&
        !NetworkManager::Instance()->IsConnectedToGameServer())
        EndLoadingScreenAt(loading, NetworkManager::OnGameServerConnectedEvent, island);
    else
        LoadingScreenManager::Instance()->EndLoadingScreen(loading);
}

}

void EndLoadingScreenAt(SceneProgress loading, Event<>& moment, Ref<IslandManager> island) {
    // Emplacing destroys the tracker of an earlier wait, so there is one wait at most.
    const Tracked* wait = &s_Wait.emplace();
    const auto end = [loading] {
        s_Wait.reset();
        LoadingScreenManager::Instance()->EndLoadingScreen(loading);
    };
    moment.Add(wait, end);
    if (island) {
        // An island that goes offline may never see the awaited moment, so this is the second way
        // out. A change back to online is ignored.
        island->OnOfflineModeChanged.Add(wait, [end](bool isOffline) {
            if (isOffline)
                end();
        });
    }
}

void LoadSceneAssetBundle::LoadScene(const std::string& sceneName) {
    if (const Ref<IslandManager> island = IslandManager::Instance())
        island->LeaveRoom();

    const World::IslandModelList& islands = World::IslandModelList::Instance();
    // Looked up before the load starts, because the active scene may be a different one when the
    // callback runs.
    const bool startsOnIsland = bool(islands.GetIslandDataModel(Scenes::GetActive()->GetName()));
    const auto onFinished = [sceneName, startsOnIsland](bool succeeded, SceneProgress loading) {
        if (succeeded)
            return OnSceneLoaded(loading);
        Log::Error("[Scene Loader] Failed to load scene: {}", sceneName);
        // After a failed load, a player who started on an island stays there; from elsewhere the
        // way out is the main menu.
        if (startsOnIsland)
            LoadingScreenManager::Instance()->EndLoadingScreen(loading);
        else
            IslandManager::ReturnToMainMenuFromError();
    };
    // Null when the scene is not an island; the loading screen then gets no picture and an empty
    // name.
    const Ref<World::IslandModel> destination = islands.GetIslandDataModel(sceneName);
    GenericLoadingHelpers::TryLoadScene_ManualLoadingScreenEnd(
        sceneName, destination ? destination->GetSprite() : nullptr,
        destination ? destination->GetIslandName() : "", false, {Forever, onFinished}, {}, {},
        true);
}

std::string LoadMainIslandSceneAssetBundle::GetActualSceneToLoad() const {
    // The first check wins if both hold. With neither, the base class's scene name is used.
    if (LoginManager::IsVornashBuild())
        return m_VornashSceneName;
    return LoginManager::IsGorvaneBuild() ? m_GorvaneSceneName
                                          : LoadSceneAssetBundle::GetActualSceneToLoad();
}

}
