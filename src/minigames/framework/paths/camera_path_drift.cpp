/*
 * Picks a random camera path, advances its distance each update and smooths the camera towards the
 * path's follow target plus an offset. FindPaths has to fill the list before Start can choose from
 * it. Begin serves both the first path and each later cut.
 */
#include "minigames/framework/paths/camera_path_drift.h"

#include "minigames/framework/util/random_util.h"

namespace Dudu::Paths {

void CameraPathDrift::FindPaths() {
    cameraMovementPaths = FindComponents<CameraMovementPath>();
}

bool CameraPathDrift::Start(Ref<SceneObject> camera, Vector3 offset) {
    if (cameraMovementPaths.empty())
        return false;
    Begin(camera, offset, RandomUtil::GetValue(cameraMovementPaths));
    return true;
}

void CameraPathDrift::Begin(Ref<SceneObject> camera, Vector3 offset, Ref<CameraMovementPath> path) {
    cameraMovementPath = path;
    path->distance = 0;
    path->Invalidate();
    // Clearing the velocity keeps the smoothing from carrying the last path's motion across the
    // cut.
    velocity = {};
    if (!path->followTarget)
        return;
    lastPosition = path->followTarget->GetPosition() + offset;
    camera->SetPosition(lastPosition);
}

void CameraPathDrift::Update(Ref<SceneObject> camera, Vector3 offset, float deltaTime) {
    const Ref<CameraMovementPath> path = cameraMovementPath;
    if (!path || !path->followTarget)
        return;
    path->distance += path->moveSpeed * deltaTime;
    path->Invalidate();
    lastPosition =
        Vector3::SmoothDamp(camera->GetPosition(), path->followTarget->GetPosition() + offset,
                            velocity, followSpeed, Math::Infinity, deltaTime);
    camera->SetPosition(lastPosition);
    // Invalidate has clamped an overshoot to the end, so this exact test holds.
    if (!path->IsComplete())
        return;
    std::vector<Ref<CameraMovementPath>> others = cameraMovementPaths;
    // Works on a copy, so the path stays available for later draws. A sole path is kept and starts
    // over.
    if (others.size() > 1)
        std::erase(others, path);
    Begin(camera, offset, RandomUtil::GetValue(others));
}

}
