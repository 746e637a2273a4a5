/*
 * Cameras and zones that decide, from where the local player is, when to ask `CameraManager` for a
 * turn and when to withdraw. The proximity camera and the landing zone measure a distance each
 * frame, the trigger waits for overlap events, and the follow camera asks once at its start and
 * from then on only adjusts its own offset. A small setter also gives the island the director that
 * `SnapCamera` later reads from it.
 */
#include "world/cameras/managed_cameras.h"

#include "engine/render/virtual_camera/camera_director.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

namespace World {

/// Tells the island which director carries its camera.
class CameraBrainReferenceSetter : public Behaviour {
    void OnStart() override {
        if (const Ref<IslandManager> island = IslandManager::Instance())
            island->SetCameraBrain(m_CameraBrain);
    }

    Ref<CameraDirector> m_CameraBrain;

    LUM_TYPE(CameraBrainReferenceSetter)
};

}

LUM_DESCRIBE(World::CameraBrainReferenceSetter, Engine::Behaviour, Fields(m_CameraBrain))
LUM_DESCRIBE(World::RotatingFollowCamera, Engine::Behaviour, Fields(minRange, maxRange))
LUM_DESCRIBE(World::FollowCamera, World::VirtualCamera, Fields(followHeight))
LUM_DESCRIBE(World::ProximityCamera, World::VirtualCamera, Fields(range))
LUM_DESCRIBE(World::VirtualCameraTrigger, Engine::Behaviour, Fields(m_Camera))
LUM_DESCRIBE(World::LandingZone, Engine::Behaviour, Fields(range, camera, UIToDisable),
             Watched(inLandingZone))

namespace World {

void FollowCamera::OnStart() {
    const Vector3 offset = m_camera->GetFollowOffset();
    m_camera->SetFollowOffset(offset.WithY(followHeight));
    // The distance is the horizontal length of the authored offset, so x 3 and z 4 give 5. The
    // authored height is replaced by `followHeight`.
    transposerDistance = offset.XZ().Length();
    if (m_enabled)
        CameraManager::EnableCamera(this);
}

void FollowCamera::OnFrame() {
    const Ref<RotatingFollowCamera> pivot = RotatingFollowCamera::Instance();
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    // Without a pivot or a player there is nothing to swing about, so only the height is kept up.
    if (!pivot || !player) {
        m_camera->SetFollowOffset(m_camera->GetFollowOffset().WithY(followHeight));
        return;
    }
    const float side = player->GetPosition().x - pivot->GetObject()->GetPosition().x;
    // Only the distance along the world's x axis counts. With `minRange` 2 and `maxRange` 10, a
    // player 7 to the positive side gives (7 - 2) / 10 = 0.5 and a yaw of 135. Within 2 the swing
    // is 0 and the yaw 180; from 12 on it stays at a full quarter turn, 90 on one side and 270 on
    // the other.
    const float swing = Math::Sign(side) * Math::Clamp01((std::abs(side) - pivot->GetMinRange()) /
                                                         pivot->GetMaxRange());
    SceneObject& object = *GetObject();
    object.SetLocalEulerAngles(object.GetLocalEulerAngles().WithY(180 - 90 * swing));
    // Flattened before it is normalized, so a tilt of the camera does not shorten the horizontal
    // distance to the player.
    const Vector3 ahead = object.GetForward().WithY(0).Normalized();
    m_camera->SetFollowOffset((-ahead * transposerDistance).WithY(followHeight));
}

void ProximityCamera::OnFrame() {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player)
        return;
    const Vector3 way = player->GetVisualRoot()->GetPosition() - GetObject()->GetPosition();
    // Squared lengths avoid a root: at range 5, a distance of 3 compares 9 with 25. The border
    // itself is outside, so a range of 0 is never near.
    const bool isNear = way.SquaredLength() < range * range;
    // The manager's list serves as the memory, so calls are made only when the state differs. If
    // something else withdraws the camera while the player is near, the next frame asks for it
    // again.
    if (isNear == CameraManager::IsCameraEnabled(this))
        return;
    if (isNear)
        CameraManager::EnableCamera(this);
    else
        CameraManager::DisableCamera(this);
}

void VirtualCameraTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        CameraManager::EnableCamera(m_Camera);
}

void VirtualCameraTrigger::OnOverlapEnd(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        CameraManager::DisableCamera(m_Camera);
}

bool LandingZone::IsInLandingZone(Vector3 point) const {
    return (point - GetObject()->GetPosition()).SquaredLength() < range * range;
}

void LandingZone::OnFrame() {
    // The tracked object is looked up in one frame and tested from the next one on. If the
    // reference becomes null, the lookup starts over.
    if (playerTransform)
        SetInLandingZone(IsInLandingZone(playerTransform->GetPosition()));
    else if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        playerTransform = player->GetCameraTrackingTransform();
}

void LandingZone::SetInLandingZone(bool inside) {
    // Acts only on crossing the border, so the snap happens once for each entry. `OnDestroy` calls
    // `Apply` directly and thus withdraws the camera and shows the interface whatever the flag
    // says.
    if (std::exchange(inLandingZone, inside) != inside)
        Apply(inside);
}

void LandingZone::Apply(bool inside) {
    if (inside) {
        // The camera is chosen first and then snapped. Leaving makes no snap, so the cameras keep
        // their usual damping and transitions.
        CameraManager::EnableCamera(camera);
        CameraManager::SnapCamera();
    } else {
        CameraManager::DisableCamera(camera);
    }
    for (const Ref<SceneObject>& object : UIToDisable) {
        if (object)
            object->SetActive(!inside);
    }
}

}
