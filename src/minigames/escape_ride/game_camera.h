#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Camera;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class GameCamera;

/// What the ride's camera is doing now.
class GameCameraState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Trails the bike and keeps the ground below it in the picture, drawing back as it flies high.
class GameCameraFollowTargetState : public GameCameraState, public IPauseable {
public:
    Ref<SceneObject> target;
    /// Seconds.
    float followSpeed = 0.25f;
    /// Depth, and height, given up for each unit that the bike flies above the ground.
    float zRatioOffset = -2;
    float yRatioOffset = -4;
    float vehicleToGroundHeight = 1.07f;
    /// Depth with the bike on the ground.
    float zOffset = -30;
    float minZ = -50;
    float maxZ = -10;
    Vector2 lookAheadOffset{0, 0};
    /// In pixels of a 2048 x 1536 screen: where the bike is held.
    Vector2 screenOffset{275, 800};
    /// How strongly, on each axis.
    Vector2 screenOffsetFactor{1, 0.5f};
    /// Follows the ground under the bike, or the bike itself.
    bool positionToGround = true;
    Vector3 positionOffset{0, 0, 0};

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void Invalidate();
    /// Where the camera heads for the bike at `target` over ground at `ground`, before it is
    /// smoothed and pulled to its screen point.
    Vector3 DesiredPosition(Vector3 target, std::optional<Vector2> ground) const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { Invalidate(); }
    /// The highest point of ground or camera floor straight below.
    std::optional<Vector2> FindGround(Vector3 from) const;

    Vector3 velocity;
    Ref<Camera> mainCamera;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Glides to a fixed offset from a target and holds it there.
class GameCameraLookAtTargetState : public GameCameraState, public IPauseable {
public:
    Vector3 offset;
    Ref<SceneObject> target;
    /// Seconds.
    float followZSpeed = 0.3f;
    float followXYSpeed = 0.15f;

    void Startup() override { Invalidate(); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void Invalidate();

private:
    void OnPhysicsStep() override { Invalidate(); }

    Vector3 velocity;

    LUM_TYPE(GameCameraLookAtTargetState)
};

/// The crash's slow motion is the framework's.
using CameraSlowmo = Dudu::CameraSlowmo;

/// The ride's camera: one state at a time, and shakes and slow motion beside it.
class GameCamera : public Behaviour {
public:
    Vector3 originPosition;
    Quaternion originRotation;

    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }

    Ref<GameCameraFollowTargetState> FollowTarget(Ref<SceneObject> target);
    Ref<GameCameraLookAtTargetState> LookAtTargetState(Ref<SceneObject> target, Vector3 offset);
    void AddShake(float shakeAmount);
    void AddSlowMo();
    /// No state, and back where it began.
    void ResetToStart();

private:
    void OnCreate() override;

    StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

/// Where a rider on the bike rides in, the camera glides to a fixed view of the bike, until the
/// rider next starts again.
class CameraLookAtTargetTrigger : public Behaviour, public TriggerListener2D {
public:
    /// From the bike's camera target.
    Vector3 lookOffset;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(CameraLookAtTargetTrigger)
};

/// For trying tracks out: a camera that follows its target over the ground below it.
class TestGameCamera : public Behaviour {
public:
    Ref<SceneObject> target;
    /// Frames of smoothing: the smoothing time is this many frame times.
    float followSpeed = 50;
    Vector3 offset;

private:
    void OnLateFrame() override;

    Vector3 m_Velocity;

    LUM_TYPE(TestGameCamera)
};

/// Over such a stretch the camera follows the bike itself rather than the ground below it.
class CameraFollowCharacterTrigger : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    void SetPositionToGround(const Ref<Collider2D>& other, bool value);

    LUM_TYPE(CameraFollowCharacterTrigger)
};

}
