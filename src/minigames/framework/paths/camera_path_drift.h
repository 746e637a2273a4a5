#pragma once

#include "minigames/framework/paths/camera_movement_path.h"

namespace Dudu::Paths {

/// Drifts a camera along the scene's camera paths behind a game's menus: it trails each path's
/// follow target, and at a path's end cuts to the start of another, never the same one twice
/// running. A game's camera state holds one and calls it from its own hooks.
struct CameraPathDrift {
    /// Seconds of smoothing.
    float followSpeed = 0.02f;
    std::vector<Ref<CameraMovementPath>> cameraMovementPaths;
    Ref<CameraMovementPath> cameraMovementPath;
    Vector3 velocity;
    Vector3 lastPosition;

    /// Every camera path of the scene.
    void FindPaths();
    /// Puts the camera on a path drawn at random; false when the scene has none.
    bool Start(Ref<SceneObject> camera, Vector3 offset);
    /// Moves the path on by its speed and the camera after it; at its end, on to another path.
    void Update(Ref<SceneObject> camera, Vector3 offset, float deltaTime);

private:
    void Begin(Ref<SceneObject> camera, Vector3 offset, Ref<CameraMovementPath> path);
};

}
