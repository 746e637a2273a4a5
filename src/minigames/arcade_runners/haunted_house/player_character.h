#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
class Body3D;
class CapsuleCollider;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

/// The avatar that runs left and right along the haunted room's floor to catch what Grimbo throws:
/// by the on-screen arrows, the keyboard or a controller, or a finger on either half of the screen.
/// Penalties and power-ups change its speed, lock or pause it, reverse its controls or put the
/// Drabbock mask on it. The game adds it to the avatar, with a body and the two capsules.
class PlayerCharacterScript : public Behaviour {
public:
    /// Tolerant comparisons of floats, `e` a share of the larger (or smaller) of the two.
    static bool approximatelyEqual(float a, float b, float e);
    static bool essentiallyEqual(float a, float b, float e);
    static bool definitelyGreaterThan(float a, float b, float e);
    static bool definitelyLessThan(float a, float b, float e);
    /// The run's direction this step, -1, 0 or +1: the on-screen axis, else the keyboard's, else a
    /// single finger on one half of the screen.
    static float ReadInput();

    void Move(float h, float v);
    void Animating(float h, float v);
    void ResetPlayerToDefaults();
    void StartPowerUpSpeed();
    void EndPowerUpSpeed() { ResetPlayerToDefaults(); }
    void SetDrabbockOnPlayer(Ref<Template> mask);
    void EnableDrabbockOnPlayer();
    void DisableDrabbockOnPlayer();
    void StartPenaltyDirection() { reverseDirection = true; }
    void EndPenaltyDirection() { reverseDirection = false; }
    void StartPenaltyGnomes() {}
    void EndPenaltyGnomes() { speed = realSpeed; }
    void PushBack() { speed = 1; }
    void StopPushBack() { speed = realSpeed; }
    void LockDownPlayer(bool lockDown);
    void PauseAvatar(bool paused) { isPaused = paused; }
    void TransitionEnded() { inTransition = false; }

    float GetSpeed() const { return speed; }
    float GetDirection() const { return direction; }
    bool IsPaused() const { return isPaused; }
    bool IsLockedDown() const { return isLockedDown; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void TurnTo(Vector3 angles, float seconds);

    Ref<Animator> anim;
    Vector3 movement;
    float speed = 6;
    float realSpeed = 6;
    float animationSpeed = 1;
    float realAnimationSpeed = 1;
    float powerUpSpeed = 9;
    float powerUpAnimationSpeed = 1.5f;
    float gnomePushBackSpeed = 1;
    float currentSpeed = 0;
    Ref<Body3D> playerRigidbody;
    Ref<CapsuleCollider> objectCollider;
    Ref<CapsuleCollider> roomCollider;
    Vector3 drabbockPosition{0.014f, 0.013f, -0.025f};
    Vector3 drabbockRunningPosition{0.014f, 0.013f, 0.15f};
    Ref<SceneObject> maskOnPlayer;
    Vector3 playerRotatedFront{0, 180, 0};
    Vector3 playerRotatedLeft{0, 90, 0};
    Vector3 playerRotatedRight{0, -90, 0};
    bool inTransition = false;
    bool reverseDirection = false;
    bool isPaused = false;
    float direction = 0;
    float lockDirection = 0;
    bool isLockedDown = false;

    LUM_TYPE(PlayerCharacterScript)
};

}
