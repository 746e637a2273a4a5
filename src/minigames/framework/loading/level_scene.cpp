#include "minigames/framework/loading/level_scene.h"

namespace Dudu {

namespace {

/// A load whose routine is stopped before the root is taken, by a game that starts another,
/// gives its scene back once it is in, so that nothing of it stands in the world.
struct SceneHandBack {
    SceneLoad load;
    bool isSettled = false;

    ~SceneHandBack() {
        if (!isSettled)
            load.WhenLoaded({Forever, [](Ref<Scene> scene) {
                                 if (scene)
                                     Scenes::Unload(scene);
                             }});
    }
};

}

Routine LoadLevelRoot(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                      std::string what, std::shared_ptr<LevelSceneLoad> result) {
    const std::string sceneName = scenePath.substr(scenePath.find_last_of('/') + 1);
    SceneHandBack handBack{Scenes::Load(sceneName, SceneMode::Additive)};
    const SceneLoad& load = handBack.load;
    // A finished load has all of its scene's objects in place, so a scene that is still empty then
    // is one with nothing in it, which would otherwise be waited for without end.
    while (!load.IsDone())
        co_await NextFrame();
    handBack.isSettled = true;
    const Ref<Scene> scene = load.GetResult();
    if (!scene) {
        Log::Error("{} \"{}\" cannot be loaded: {}", what, sceneName, load.GetError());
        co_return;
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
    for (const std::string& required : result->requiredRoots) {
        if (std::ranges::none_of(scene->GetRoots(), [&](const Ref<SceneObject>& each) {
                return each->GetName() == required;
            })) {
            Log::Error("{} \"{}\" has no object named \"{}\"", what, sceneName, required);
            Scenes::Unload(scene);
            co_return;
        }
    }
    root->SetParent(container, true);
    Scenes::Unload(scene);
    result->root = root;
}

}
