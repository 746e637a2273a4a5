#include "minigames/framework/loading/level_scene.h"

namespace Dudu {

namespace {

/// A load whose routine is stopped before the root is taken, by a game that starts another,
/// gives its scene back once it is in, so that nothing of it stands in the world.
struct SceneHandBack {
    SceneLoad load;
    bool isSettled = false;
    /// False once the routine has been stopped, for what would take the root without it.
    std::shared_ptr<bool> isWanted = std::make_shared<bool>(true);

    ~SceneHandBack() {
        *isWanted = false;
        if (!isSettled)
            load.WhenLoaded({Forever, [](Ref<Scene> scene) {
                                 if (scene)
                                     Scenes::Unload(scene);
                             }});
    }
};

/// Moves the named root of the loaded scene under the container and lets the emptied scene go;
/// false, with the fault logged, when the scene lacks it or a required root.
bool TakeRoot(const Ref<Scene>& scene, const std::string& sceneName, const std::string& rootName,
              const Ref<SceneObject>& container, const std::string& what, LevelSceneLoad& result) {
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
        return false;
    }
    for (const std::string& required : result.requiredRoots) {
        if (std::ranges::none_of(scene->GetRoots(), [&](const Ref<SceneObject>& each) {
                return each->GetName() == required;
            })) {
            Log::Error("{} \"{}\" has no object named \"{}\"", what, sceneName, required);
            Scenes::Unload(scene);
            return false;
        }
    }
    root->SetParent(container, true);
    Scenes::Unload(scene);
    result.root = root;
    return true;
}

}

Routine LoadLevelRoot(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                      std::string what, std::shared_ptr<LevelSceneLoad> result) {
    const std::string sceneName = scenePath.substr(scenePath.find_last_of('/') + 1);
    SceneHandBack handBack{Scenes::Load(sceneName, SceneMode::Additive)};
    const SceneLoad& load = handBack.load;
    // Taken in the moment that the scene stands, before the frame's physics steps and start
    // hooks; whether the frame has a step due hangs on how long everything before has run.
    const auto taken = std::make_shared<std::optional<bool>>();
    if (result->isTakenAtOnce)
        load.WhenLoaded({Forever, [=, isWanted = handBack.isWanted](Ref<Scene> scene) {
                             if (scene && container && *isWanted)
                                 *taken =
                                     TakeRoot(scene, sceneName, rootName, container, what, *result);
                         }});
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
    if (!taken->has_value())
        TakeRoot(scene, sceneName, rootName, container, what, *result);
}

}
