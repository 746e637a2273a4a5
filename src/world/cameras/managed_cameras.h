#pragma once

// The cameras that ask `CameraManager` for their turn.

#include "core/singletons/component_singleton.h"
#include "engine/physics3d/collider.h"
#include "world/cameras/camera_manager.h"

namespace World {

/// The pivot about which `FollowCamera` swings.
class RotatingFollowCamera : public ComponentSingleton<RotatingFollowCamera> {
public:
    /// The camera swings from this far to either side, by a quarter turn over `maxRange`.
    float GetMinRange() const { return minRange; }
    float GetMaxRange() const { return maxRange; }

private:
    float minRange = 0;
    float maxRange = 1;

    LUM_TYPE(RotatingFollowCamera)
};

/// The usual view of an island: above and behind the player, swinging as they walk to the side.
/// Its yaw is in its parent's space. One that starts switched on asks for its turn by itself.
class FollowCamera : public VirtualCamera {
    void OnStart() override;
    void OnFrame() override;

    float followHeight = 0;
    float transposerDistance = 0;

    LUM_TYPE(FollowCamera)
};

/// Asks for its turn while the local player is near it.
class ProximityCamera : public VirtualCamera {
    void OnFrame() override;

    float range = 0;

    LUM_TYPE(ProximityCamera)
};

/// Asks for a camera while the local player is inside its volume.
class VirtualCameraTrigger : public Behaviour, public TriggerListener {
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    Ref<VirtualCamera> m_Camera;

    LUM_TYPE(VirtualCameraTrigger)
};

/// While the local player is near, uses a camera of its own and hides parts of the interface.
class LandingZone : public ComponentSingleton<LandingZone> {
public:
    bool GetInLandingZone() const { return inLandingZone; }
    void SetInLandingZone(bool inside);
    bool IsInLandingZone(Vector3 point) const;

private:
    void OnFrame() override;
    void OnDestroy() override { Apply(false); }
    void Apply(bool inside);

    float range = 0;
    Ref<VirtualCamera> camera;
    std::vector<Ref<SceneObject>> UIToDisable;

    Ref<SceneObject> playerTransform;
    bool inLandingZone = false;

    LUM_TYPE(LandingZone)
};

}
