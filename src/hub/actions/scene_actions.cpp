#include "hub/actions/scene_actions.h"

#include "backend/login/login_manager.h"
#include "network/manager/network_manager.h"

LUM_DESCRIBE(Hub::LoadSceneAssetBundle, Ui::vyxEventScriptableMethod, Fields(m_sceneToLoadName))
LUM_DESCRIBE(Hub::LoadMainIslandSceneAssetBundle, Hub::LoadSceneAssetBundle,
             Fields(m_VornashSceneName, m_GorvaneSceneName))
LUM_DESCRIBE(Hub::LoadMainMenuScene, Hub::LoadSceneAssetBundle)

namespace Hub {

void LoadSceneAssetBundle::LoadScene(const std::string& sceneName) {
    // TODO(wire): IslandManager (the menu does this itself)
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(sceneName);
}

std::string LoadMainIslandSceneAssetBundle::GetActualSceneToLoad() const {
    if (LoginManager::IsVornashBuild())
        return m_VornashSceneName;
    return LoginManager::IsGorvaneBuild() ? m_GorvaneSceneName
                                          : LoadSceneAssetBundle::GetActualSceneToLoad();
}

}
