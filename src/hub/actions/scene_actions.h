#pragma once

#include "ui/events/vyx_event.h"
#include "ui/loading/generic_loading_helpers.h"

namespace World {
class IslandManager;
}

namespace Hub {

/// Keeps the loading screen up until `moment` is raised or, with an island, until that goes
/// offline.
void EndLoadingScreenAt(SceneProgress loading, Event<>& moment,
                        Ref<World::IslandManager> island = {});

/// Leaves the room and loads a scene behind the loading screen. For a registered player an island's
/// loading screen stays until the game server has answered.
class LoadSceneAssetBundle : public vyxEventScriptableMethod {
public:
    /// The same, for code that has no asset.
    static void LoadScene(const std::string& sceneName);

    void Run(Ref<vyxEvent>, Ref<Behaviour>) override { LoadScene(GetActualSceneToLoad()); }
    virtual std::string GetActualSceneToLoad() const { return m_sceneToLoadName; }

private:
    std::string m_sceneToLoadName;

    LUM_TYPE(LoadSceneAssetBundle)
};

/// The page of a browser build may ask for a brand's island in place of the main one.
class LoadMainIslandSceneAssetBundle : public LoadSceneAssetBundle {
public:
    std::string GetActualSceneToLoad() const override;

private:
    std::string m_VornashSceneName;
    std::string m_GorvaneSceneName;

    LUM_TYPE(LoadMainIslandSceneAssetBundle)
};

class LoadMainMenuScene : public LoadSceneAssetBundle {
    LUM_TYPE(LoadMainMenuScene)
};

}
