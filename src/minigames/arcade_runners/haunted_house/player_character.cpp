/*
 * Drives the avatar once per physics step: OnPhysicsStep reads one direction, Move turns and
 * shifts the body by it, and Animating sets the run flag. Move shifts the body only when that flag
 * is already set, so a start from rest begins with the turn and the running follows. Penalties and
 * power-ups change the working speed and animationSpeed, while realSpeed and realAnimationSpeed
 * keep the values to go back to.
 */
#include "minigames/arcade_runners/haunted_house/player_character.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/input/on_screen_input.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::PlayerCharacterScript, Engine::Behaviour,
             Fields(speed, animationSpeed, powerUpSpeed, powerUpAnimationSpeed),
             Watched(realSpeed, currentSpeed, inTransition, reverseDirection, isPaused, direction,
                     lockDirection, isLockedDown),
             Methods(TransitionEnded))

namespace ArcadeRunners::HauntedHouse {
namespace {

constexpr float TurnSeconds = 0.1f;
constexpr float Smallest = std::numeric_limits<float>::denorm_min();
constexpr const char* RunFlag = "IsRunning";

}

// The larger value sets the tolerance here and the smaller one in essentiallyEqual, which is
// therefore stricter: with e at 0.1, 100 and 110.5 are approximately equal (10.5 against 11.05)
// but not essentially equal (10.5 against 10).
bool PlayerCharacterScript::approximatelyEqual(float a, float b, float e) {
    return std::abs(a - b) <= std::max(std::abs(a), std::abs(b)) * e;
}

// Compared with zero the tolerance is itself zero, so only an exact zero counts as equal.
bool PlayerCharacterScript::essentiallyEqual(float a, float b, float e) {
    return std::abs(a - b) <= std::min(std::abs(a), std::abs(b)) * e;
}

bool PlayerCharacterScript::definitelyGreaterThan(float a, float b, float e) {
    return a - b > std::max(std::abs(a), std::abs(b)) * e;
}

bool PlayerCharacterScript::definitelyLessThan(float a, float b, float e) {
    return b - a > std::max(std::abs(a), std::abs(b)) * e;
}

void PlayerCharacterScript::OnCreate() {
    const Ref<SceneObject> own = GetObject();
    playerRigidbody = own->AddComponent<Body3D>();
    playerRigidbody->SetDrag(Math::Infinity);
    playerRigidbody->SetAngularDrag(Math::Infinity);
    // The wide capsule is a trigger, which reports overlaps without blocking; the narrow one below
    // is solid.
    objectCollider = own->AddComponent<CapsuleCollider>();
    objectCollider->SetTrigger(true);
    objectCollider->SetCenter({0, 0.5f, 0});
    objectCollider->SetRadius(0.4f);
    objectCollider->SetHeight(1.115308f);
    objectCollider->SetAxis(CapsuleCollider::Axis::Y);
    roomCollider = own->AddComponent<CapsuleCollider>();
    roomCollider->SetCenter({0, 0.5f, 0});
    roomCollider->SetRadius(0.12f);
    roomCollider->SetHeight(0.5f);
    roomCollider->SetAxis(CapsuleCollider::Axis::Y);
    // Without a running game the values already in the fields stand.
    if (const Ref<GameController> game = GameController::Current()) {
        speed = game->GetAvatarSpeed();
        animationSpeed = game->GetAvatarAnimationSpeed();
        powerUpSpeed = game->GetAvatarPowerUpSpeed();
        powerUpAnimationSpeed = game->GetAvatarPowerUpAnimationSpeed();
        gnomePushBackSpeed = game->GetAvatarGnomePushBackSpeed();
    }
    realSpeed = speed;
    realAnimationSpeed = animationSpeed;
    anim = own->GetComponentInChildren<Animator>(Search::WithInactive);
}

void PlayerCharacterScript::OnStart() {
    GetObject()->SetLocalEulerAngles(playerRotatedFront);
    realSpeed = speed;
    realAnimationSpeed = animationSpeed;
}

float PlayerCharacterScript::ReadInput() {
    float h = OnScreenInput::GetAxis("Horizontal");
    if (h == 0)
        h = Input::GetRawAxis(Axis::Horizontal);
    if (h == 0) {
        const std::span<const Touch> touches = Input::GetTouches();
        const auto isDown = [](const Touch& touch) { return !touch.IsOver(); };
        // Two fingers down at once count as no input. On a screen 1000 wide, a single finger at
        // 400 gives -1 and one at 500 gives +1.
        if (std::ranges::count_if(touches, isDown) == 1) {
            const auto finger = std::ranges::find_if(touches, isDown);
            return finger->position.x < Screen::GetSize().x / 2 ? -1.0f : 1.0f;
        }
    }
    // Only the sign is kept, so a stick pushed to 0.2 runs as fast as one pushed to the end.
    return h > 0 ? 1.0f : h < 0 ? -1.0f : 0.0f;
}

void PlayerCharacterScript::OnPhysicsStep() {
    if (const Ref<GameController> game = GameController::Current(); game && game->IsIntroRunning())
        return;
    const float h = ReadInput();
    direction = h;
    Move(h, 0);
    Animating(h, 0);
}

void PlayerCharacterScript::Move(float h, float v) {
    if (isPaused || isLockedDown)
        return;
    // Only the movement is reversed. The caller's value stays as read, which is enough for
    // Animating, as it asks only whether the value is zero.
    if (reverseDirection)
        h = -h;
    // While a turn is under way, the same direction waits for its end; a new direction falls
    // through and starts another turn. The tolerance is so small that this is in effect an exact
    // comparison.
    if (inTransition && approximatelyEqual(h, currentSpeed, Smallest))
        return;
    inTransition = false;

    std::optional<Vector3> turn;
    // The stop must be tested first: going from 1 to 0 would otherwise match the next case and
    // turn the avatar sideways. From 0 to 1 it turns to 90 degrees, from 1 to -1 to -90, and an
    // unchanged direction sets no turn.
    if (essentiallyEqual(h, 0, Smallest) && !essentiallyEqual(currentSpeed, 0, Smallest))
        turn = playerRotatedFront;
    else if (currentSpeed > h)
        turn = playerRotatedRight;
    else if (currentSpeed < h)
        turn = playerRotatedLeft;
    if (turn) {
        inTransition = true;
        currentSpeed = h;
        TurnTo(*turn, TurnSeconds);
    }

    movement = {h, 0, v};
    if (anim && anim->GetBool(RunFlag))
        playerRigidbody->MoveTo(GetObject()->GetPosition() + movement * speed * Time::Delta());
}

void PlayerCharacterScript::TurnTo(Vector3 angles, float seconds) {
    // The end of the tween clears inTransition; if it did not, Move would go on returning early
    // for as long as the direction is held.
    Tween::RotateLocal(GetObject(), angles, seconds)
        .OnComplete({this, &PlayerCharacterScript::TransitionEnded});
}

void PlayerCharacterScript::Animating(float h, float v) {
    // A locked avatar keeps the animation it had when locked: caught running, it goes on running
    // on the spot, since Move does nothing.
    if (isLockedDown)
        h = lockDirection;
    if (!anim)
        return;
    anim->SetSpeed(animationSpeed);
    const bool running = h != 0;
    if (maskOnPlayer && maskOnPlayer->IsActiveSelf()) {
        maskOnPlayer->SetLocalPosition(running ? drabbockRunningPosition : drabbockPosition);
        anim->SetBool(RunFlag, running && !isPaused);
    } else {
        anim->SetBool(RunFlag, running);
    }
}

void PlayerCharacterScript::ResetPlayerToDefaults() {
    speed = realSpeed;
    animationSpeed = realAnimationSpeed;
}

void PlayerCharacterScript::StartPowerUpSpeed() {
    speed = powerUpSpeed;
    animationSpeed = powerUpAnimationSpeed;
}

void PlayerCharacterScript::SetDrabbockOnPlayer(Ref<Template> mask) {
    // Without a template there is no mask, and the methods that use it check for that.
    if (!mask)
        return;
    maskOnPlayer = Instantiate(mask, GetObject());
    maskOnPlayer->SetLocalPosition(drabbockPosition);
    maskOnPlayer->SetLocalEulerAngles({0, 180, 0});
    maskOnPlayer->SetActive(false);
}

// Showing the mask also pauses the avatar, but hiding it does not end the pause: that takes a
// separate call of PauseAvatar.
void PlayerCharacterScript::EnableDrabbockOnPlayer() {
    isPaused = true;
    if (maskOnPlayer)
        maskOnPlayer->SetActive(true);
    TurnTo(playerRotatedFront, TurnSeconds);
}

void PlayerCharacterScript::DisableDrabbockOnPlayer() {
    if (maskOnPlayer)
        maskOnPlayer->SetActive(false);
}

void PlayerCharacterScript::LockDownPlayer(bool lockDown) {
    // The direction goes on following the input during the lock, so the one to animate has to be
    // copied as the lock begins.
    if (lockDown)
        lockDirection = direction;
    isLockedDown = lockDown;
}

}
