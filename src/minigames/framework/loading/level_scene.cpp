#include "minigames/framework/loading/level_scene.h"

namespace Dudu {

Routine LoadLevelRoot(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                      std::string what, std::shared_ptr<LevelSceneLoad> result) {
    const std::string sceneName = scenePath.substr(scenePath.find_last_of('/') + 1);
    const SceneLoad load = Scenes::Load(sceneName, SceneMode::Additive);
    Ref<Scene> scene;
    while (true) {
        if (load.IsDone()) {
            scene = Scenes::Find(sceneName);
            if (scene && !scene->GetRoots().empty())
                break;
            if (!load.HasSucceeded()) {
                Log::Error("{} \"{}\" cannot be loaded: {}", what, sceneName, load.GetError());
                co_return;
            }
        }
        co_await NextFrame();
    }
    Ref<SceneObject> root;
    for (const Ref<SceneObject>& each : scene->GetRoots()) {
        if (each->GetName() == rootName) {
            root = each;
            break;
        }
    }
    if (!root) {
        Log::Error("{} \"{}\" has no object named \"{}\"", what, sceneName, rootName);
        Scenes::Unload(scene);
        co_return;
    }
    root->SetParent(container, true);
    Scenes::Unload(scene);
    result->root = root;
}

}
