#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/runafair_brand.h"

namespace RunAFair {

class GameCamera;

/// A step of the shop's camera.
class GameCameraState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(GameCameraState)
};

/// Glides after its target, late in each frame, within the shop's rectangle.
class GameCameraFollowTargetState : public GameCameraState, public Dudu::IPauseable {
public:
    Ref<SceneObject> target;
    /// Times the frame's time, the share of the way left that the camera covers in a frame.
    float followSpeed = 2;
    Ref<GameCamera> gameCamera;

    void Startup() override;
    void Shutdown() override {}
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }
    /// One step of the glide.
    void Invalidate();

private:
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// The rig that looks down on the shop from a fixed height and slant and follows the player's
/// body, never showing beyond the shop's rectangle.
class GameCamera : public Behaviour {
public:
    Vector3 followOffset{0, 12.5f, -9.8f};
    /// The followed point is kept between these, across and along.
    Vector3 offsetMin{-100, 0, -100};
    Vector3 offsetMax{100, 0, 100};
    /// How much further from the followed point the rig stands on a touch screen, whose buttons
    /// stand along the foot of the screen, so that what stands at the front of the shop shows
    /// above them; none by default.
    Vector3 touchFollowShift{0, 0, 0};
    Vector3 originFollowOffset;
    Vector3 originPosition;
    Quaternion originRotation;

    void FollowTarget(Ref<SceneObject> target);
    void ResetToStart();
    /// Follows from the offset that the rig was made with, shifted by `touchFollowShift` on a
    /// touch screen.
    void FrameFor(bool touch);
    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }

private:
    void OnCreate() override;

    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

}
