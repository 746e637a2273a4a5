#pragma once

#include "engine/engine.h"

namespace Dudu {

/// A level's scene, loaded beside the game's, whose named root is moved under the game's own
/// container before the emptied scene goes. Games keep each level in a scene of its own.
struct LevelSceneLoad {
    /// Further roots that the scene must have, or it is a fault of the content and nothing is
    /// taken.
    std::vector<std::string> requiredRoots;
    /// Whether the root goes under the container in the very moment that its scene stands, before
    /// the frame's physics steps and start hooks, so that an inactive container gets it just as
    /// the file has it; otherwise in the routine's next resumption, later in the frame.
    bool isTakenAtOnce = false;
    /// The root, once moved; none when the scene could not be loaded or had no such root, which
    /// is logged with `what` ("The ball puzzle's level", say).
    Ref<SceneObject> root;
};

Routine LoadLevelRoot(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                      std::string what, std::shared_ptr<LevelSceneLoad> result);

}
