/*
 * Turns the pointer into dart shots by moving the player through a cycle of states: waiting for a
 * pull, aiming, watching the dart, then waiting again. The states share the Player, which holds
 * the character and the current and previous aim paths, and they switch through its SetState, so
 * Startup and Shutdown must leave those members ready for the next state. Aiming turns the
 * character's head and loads the gun, and the fired dart passes to the next state before that
 * state starts. The fired state lends the camera to the dart and gives it back after contact, or
 * after scoring if the target is complete.
 */
#include "minigames/dragon/darts/player.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/darts/camera.h"
#include "minigames/dragon/darts/dart.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/path_indicator.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(VenomTargets::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::PlayerInActiveState, VenomTargets::PlayerState)
LUM_DESCRIBE(VenomTargets::PlayerActiveState, VenomTargets::PlayerState)
LUM_DESCRIBE(VenomTargets::PlayerAimingShotState, VenomTargets::PlayerState, Fields(easeSpeed),
             Watched(pressedPosition, previousAngle, isShotCancelled, isAiming))
LUM_DESCRIBE(VenomTargets::PlayerFiredShotState, VenomTargets::PlayerState)
LUM_DESCRIBE(VenomTargets::BlowDartGun, Engine::Behaviour,
             Fields(BlowDartTemplate, firingPowerMin, firingPowerMax, maxAngle, minAngle,
                    dartContainerTransform))
LUM_DESCRIBE(VenomTargets::CharacterState, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::CharacterActiveState, VenomTargets::CharacterState)
LUM_DESCRIBE(VenomTargets::Character, Engine::Behaviour, Fields(blowDartGun, headTransform))
LUM_DESCRIBE(VenomTargets::CharacterEyeLid, Engine::Behaviour, Fields(currentRenderer))
LUM_DESCRIBE(VenomTargets::ShootPowerIndicator, Engine::Behaviour,
             Fields(powerIndicatorSprite, ringSprite, minColor, maxColor, strengthText,
                    originCollider, maxShake),
             Watched(originSize))
LUM_DESCRIBE(VenomTargets::Player, Engine::Behaviour,
             Fields(ShootPathIndicatorTemplate, ShootPowerIndicatorTemplate, isInteractionEnabled),
             Watched(character))

namespace VenomTargets {
namespace {

constexpr float PullStartPixels = 10;
// The aim is drawn above this strength, whereas a release fires from just over 0.
constexpr float AimShowsAbove = 0.95f;
constexpr float HeadTurnSeconds = 0.3f;
// Scale given per world unit of camera depth, so 10 units away the indicator has 0.7 of its
// initial scale.
constexpr float ScreenScale = 0.07f;
// The strength number shown at full power; it is a display scale, independent of the gun's own
// power limits.
constexpr float StrengthRange = 50;
constexpr float PickRayLength = 500;
constexpr float PanSeconds = 0.75f;
constexpr float FrameSeconds = 1.5f;
constexpr float FrameDelay = 1;
constexpr char PreviousPathName[] = "Previous Path";
constexpr Color PreviousPathColor{1, 1, 1, 0.6f};

Ref<VenomTargetsGameManager> GameManager() {
    return VenomTargetsGameManager::Instance();
}

// Equal ends give 0 instead of a division by zero, and values outside the range are held to 0 or
// 1.
float InverseLerp(float from, float to, float value) {
    return to == from ? 0 : std::clamp((value - from) / (to - from), 0.f, 1.f);
}

}

void PlayerState::OnCreate() {
    player = GetComponent<Player>();
}

void PlayerActiveState::Startup() {
    if (player->character)
        player->character->ResetHeadRotation();
    if (const Ref<VenomTargetsGameManager> manager = GameManager())
        manager->onShotFireReady();
}

void PlayerActiveState::OnFrame() {
    // The press edge is recorded before any early return, so a press made while interaction is off
    // or the camera is moving still has the right starting point.
    const Player::InteractionInfo pointer = player->GetInteractionInfo();
    if (pointer.isPressed && !wasPressed) {
        pressedPosition = pointer.screenPosition;
        wasPressed = true;
    } else if (!pointer.isPressed) {
        wasPressed = false;
    }
    // Aiming uses the character without checking it in Startup, so the state must not change until
    // one exists.
    if (!pointer.isPressed || !player->isInteractionEnabled || !player->character)
        return;
    const Ref<VenomTargetsGameManager> manager = GameManager();
    if (manager && manager->gameCamera) {
        // While the camera has a move in progress, a held press completes it and ends the frame
        // here; a pull can begin only on a frame that finds no camera state.
        if (const Ref<GameCameraState> move = manager->gameCamera->GetCurrentState()) {
            move->SetComplete();
            return;
        }
    }
    // Measured in screen pixels, strictly more than 10: a drag of (6, 8) is exactly 10 and keeps
    // waiting, while (8, 8) is about 11.3 and starts the aim.
    if ((pointer.screenPosition - pressedPosition).XY().Length() > PullStartPixels)
        player->SetState<PlayerAimingShotState>();
}

void PlayerAimingShotState::Startup() {
    gameManager = GameManager();
    if (gameManager && gameManager->scrollableView) {
        // Scrolling would compete with the pull for the same pointer; Shutdown turns it back on,
        // whether the shot was fired or cancelled.
        gameManager->scrollableView->isInteractionEnabled = false;
        gameManager->scrollableView->targetPosition = gameManager->scrollableView->originPosition;
    }
    pathIndicator = Instantiate<ShootPathIndicator>(player->ShootPathIndicatorTemplate);
    // The player keeps the path too, because after a shot it outlives this state as the previous
    // path.
    player->currentPath = pathIndicator;
    powerIndicator = Instantiate<ShootPowerIndicator>(player->ShootPowerIndicatorTemplate);
    previousAngle = player->character->GetFacingAngle();
    player->character->AddDart();
    // Read again in world space where the pointer is now, so the pixels that began the aim add
    // nothing to the power.
    pressedPosition = player->GetInteractionInfo().worldPosition;
    powerIndicator->GetObject()->SetPosition(pressedPosition);
}

void PlayerAimingShotState::OnFrame() {
    if (!player->isInteractionEnabled || !player->character)
        return;
    Character& character = *player->character;
    const BlowDartGun& gun = *character.blowDartGun;
    const Player::InteractionInfo pointer = player->GetInteractionInfo();
    powerIndicator->UpdateRotation(character.headTransform);
    const Vector3 p = pointer.worldPosition;
    float raw = 0;
    float power = 0;
    // Only a pull to the left of the start has strength; anywhere else raw stays 0, and a release
    // there cancels.
    if (p.x < pressedPosition.x) {
        // The origin's half width is subtracted, so strength grows from the edge of the origin and
        // is negative inside it. The unclamped value decides whether to fire, since the clamped
        // one may be raised to the gun's minimum.
        raw = ((p - pressedPosition).Length() - powerIndicator->originSize) *
              WorldConstants::firePowerMultiplier;
        power = std::clamp(raw, gun.firingPowerMin, gun.firingPowerMax);
    }
    const bool overOrigin = powerIndicator->IsPressWithinBounds();
    if (!pointer.isPressed) {
        if (raw > 0 && !overOrigin) {
            const Ref<BlowDartArrow> dart = character.FireDart(power);
            // The dart is handed over in the callback because Startup needs it to aim the camera
            // and to listen for contact.
            player->SetState<PlayerFiredShotState>(
                [&](PlayerFiredShotState& fired) { fired.firedArrow = dart; });
        } else {
            Cancel();
        }
        // Both branches above have switched to another state, so nothing below may go on drawing
        // this aim.
        return;
    }
    if (raw > AimShowsAbove && !overOrigin) {
        // Points from the pointer back to the start, opposite to the pull: dragging from (0, 0) to
        // (-3, -3) aims up and right at 45 degrees.
        const Vector3 toward = (pressedPosition - p).Normalized();
        // The flag stays set when the pull slackens, so the sound plays once per aim and not at
        // every crossing of the threshold.
        if (!isAiming) {
            isAiming = true;
            if (gameManager)
                gameManager->PlayAudio("arrowAimed");
        }
        // The pull is leftward here, so the angle lies between -90 and 90 before the gun's limits
        // apply. With a minimum of -30, a pull of (-1, 2) asks for about -63 degrees and gets -30.
        const float target =
            std::clamp(std::atan2(toward.y, toward.x) * Math::RadToDeg, gun.minAngle, gun.maxAngle);
        // Closes a fixed share of the gap each frame: at 0.15, going from 0 towards 40 gives 6,
        // then 11.1. The head and the path both use this eased angle, so the dots match the
        // direction FireDart will take from the head.
        previousAngle += (target - previousAngle) * easeSpeed;
        character.SetFacingAngle(previousAngle);
        pathIndicator->currentColor = powerIndicator->GetPowerColor();
        if (gun.arrow)
            pathIndicator->DrawPath(gun.arrow->GetObject()->GetPosition(), previousAngle, power);
        powerIndicator->DrawPowerIndicator(gun.firingPowerMin, gun.firingPowerMax, power);
    } else {
        previousAngle +=
            (character.headTransform->GetLocalRotation().z - previousAngle) * easeSpeed;
        character.SetFacingAngle(previousAngle);
        pathIndicator->DrawPath();
        powerIndicator->DrawPowerIndicator();
    }
}

void PlayerAimingShotState::Cancel() {
    // Must be set before the state changes: Shutdown reads it to tell a cancelled aim from a fired
    // one, and a cancelled aim leaves the previous shot's path in place.
    isShotCancelled = true;
    isAiming = false;
    if (pathIndicator)
        Destroy(pathIndicator->GetObject());
    if (powerIndicator)
        Destroy(powerIndicator->GetObject());
    player->currentPath = {};
    player->SetState<PlayerActiveState>();
}

void PlayerAimingShotState::Shutdown() {
    if (gameManager && gameManager->scrollableView)
        gameManager->scrollableView->isInteractionEnabled = true;
    if (!isShotCancelled)
        player->SetCurrentPathAsPrevious();
    if (powerIndicator)
        Destroy(powerIndicator->GetObject());
}

void PlayerFiredShotState::OnCreate() {
    // The base call fills in the player, which the other methods of this state use unchecked.
    PlayerState::OnCreate();
    if (const Ref<VenomTargetsGameManager> manager = GameManager())
        manager->PlayAudio("arrowFired");
}

void PlayerFiredShotState::Startup() {
    const Ref<VenomTargetsGameManager> manager = GameManager();
    if (manager && manager->gameCamera && firedArrow)
        manager->gameCamera->FollowTarget(firedArrow->GetObject());
    if (firedArrow)
        firedArrow->onHitCollideable = {this, &PlayerFiredShotState::OnDartContact};
    if (manager)
        manager->onShotFireStarted();
}

void PlayerFiredShotState::OnDartContact() {
    const Ref<VenomTargetsGameManager> manager = GameManager();
    // Dropping the callback first makes this run once per shot, even if the dart touches something
    // else later.
    if (firedArrow)
        firedArrow->onHitCollideable = {};
    if (!manager) {
        player->SetState<PlayerActiveState>();
        return;
    }
    if (manager->gameCamera)
        manager->gameCamera->RemoveState();
    // Held before completion is announced, so the check below concerns the target that was current
    // at contact even if a listener changes it.
    const Ref<Target> target = manager->currentTarget;
    manager->onShotFireCompleted();
    if (!target || !target->isCompleted) {
        HandOverCamera();
        return;
    }
    // Remembers the subscription, so that HandOverCamera or Shutdown, whichever comes first,
    // removes it.
    m_IsWaitingForScore = true;
    manager->onScoreCalculateDone.Add(this, &PlayerFiredShotState::HandOverCamera);
}

void PlayerFiredShotState::HandOverCamera() {
    const Ref<VenomTargetsGameManager> manager = GameManager();
    if (m_IsWaitingForScore && manager)
        manager->onScoreCalculateDone.Remove(this, &PlayerFiredShotState::HandOverCamera);
    m_IsWaitingForScore = false;
    // SetState replaces this state, so the player is copied to a local first and everything after
    // the switch works from locals.
    const Ref<Player> owner = player;
    owner->SetState<PlayerActiveState>();
    if (!manager || !manager->gameCamera || !manager->currentTarget)
        return;
    const Ref<GameCamera> camera = manager->gameCamera;
    // Read again rather than passed on from the contact, so the camera goes to whichever target is
    // current by now.
    const Ref<Target> target = manager->currentTarget;
    if (!target->panToOnStartEnabled) {
        camera->MoveToCurrentTarget(FrameSeconds, {}, FrameDelay, 1);
        return;
    }
    const auto pan =
        camera->MoveToPosition(target->GetObject()->GetPosition(), PanSeconds, {}, 0, 1);
    // Framing waits for the pan to finish and takes over its deltaSpeed, so the two moves run on
    // as one.
    pan->onComplete = {camera, [camera, pan] {
                           camera->MoveToCurrentTarget(FrameSeconds, {}, FrameDelay,
                                                       pan ? pan->deltaSpeed : 1);
                       }};
}

void PlayerFiredShotState::Shutdown() {
    // The state can end while the dart is still flying or the score is pending; both callbacks are
    // withdrawn so neither reaches a state that has ended.
    if (firedArrow)
        firedArrow->onHitCollideable = {};
    if (m_IsWaitingForScore) {
        if (const Ref<VenomTargetsGameManager> manager = GameManager())
            manager->onScoreCalculateDone.Remove(this, &PlayerFiredShotState::HandOverCamera);
    }
    m_IsWaitingForScore = false;
}

// Emptying the container first keeps one dart loaded: a cancelled aim leaves its dart in the gun,
// and the next aim replaces it.
void BlowDartGun::AddDart() {
    for (const Ref<SceneObject>& child : dartContainerTransform->GetChildren())
        Destroy(child);
    arrow = Instantiate<BlowDartArrow>(BlowDartTemplate, dartContainerTransform);
}

void Character::OnCreate() {
    // Captured before any aiming turns the head, as the pose ResetHeadRotation returns to.
    if (headTransform)
        headOriginRotation = headTransform->GetLocalRotation();
    SetState<CharacterActiveState>();
}

float Character::GetFacingAngle() const {
    float angle = headTransform->GetRotation().ToEuler().z;
    // fmod keeps the sign, so negative angles need a full turn added: -30 becomes 330, while 400
    // becomes 40.
    angle = std::fmod(angle, 360.f);
    return angle < 0 ? angle + 360 : angle;
}

void Character::SetFacingAngle(float degrees) {
    headTransform->SetRotation(Quaternion::Euler({0, 0, degrees}));
}

// Splits the power along the head's angle: 20 at 30 degrees gives a velocity of about (17.3, 10).
// The gun then lets go of the dart, so it cannot be fired twice, and an empty gun returns an empty
// reference.
Ref<BlowDartArrow> Character::FireDart(float firePower) {
    const Ref<BlowDartArrow> dart = blowDartGun->arrow;
    if (!dart)
        return {};
    const float a = GetFacingAngle() * Math::DegToRad;
    dart->velocity = {std::cos(a) * firePower, std::sin(a) * firePower};
    dart->SetState<ArrowMovingState>();
    blowDartGun->arrow = {};
    return dart;
}

void Character::ResetHeadRotation() {
    const Ref<Dudu::MotionManager> motions =
        headTransform->GetOrAddComponent<Dudu::MotionManager>();
    motions->Add(Dudu::MakeMotion<Dudu::RotationMotion>({HeadTurnSeconds}, headOriginRotation,
                                                        headTransform, true));
}

void Character::AddDart() {
    blowDartGun->AddDart();
}

void Character::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void CharacterEyeLid::OnCreate() {
    waitTime = Random::Range(1.f, 3.f);
    if (currentRenderer)
        currentRenderer->SetEnabled(false);
}

void CharacterEyeLid::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    isClosed = !isClosed;
    if (currentRenderer)
        currentRenderer->SetEnabled(isClosed);
    passedTime = 0;
    // A closed lid opens again within a tenth of a second. After opening, one time in five the
    // wait is under half a second, which reads as a double blink; otherwise it is 2 to 5 seconds.
    if (isClosed)
        waitTime = Random::Range(0.05f, 0.1f);
    else
        waitTime = Random::Value() < 0.2f ? Random::Range(0.2f, 0.5f) : Random::Range(2.f, 5.f);
}

void ShootPowerIndicator::OnCreate() {
    // Kept before ScaleToCamera alters the scale, so each rescale starts from the original and
    // repeated calls do not compound.
    initialScale = GetObject()->GetLocalScale();
    if (strengthText)
        textPositionOffset = strengthText->GetObject()->GetLocalPosition();
    if (originCollider)
        originSize = originCollider->GetBounds().extents.x;
    ScaleToCamera();
    DrawPowerIndicator();
}

void ShootPowerIndicator::ScaleToCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Ref<SceneObject> eye = camera->GetObject();
    // Depth along the view direction, not straight distance; growing in step with it cancels the
    // shrinking of perspective.
    const float d =
        Vector3::Dot(GetObject()->GetPosition() - eye->GetPosition(), eye->GetForward());
    GetObject()->SetLocalScale(initialScale * d * ScreenScale);
}

void ShootPowerIndicator::UpdateRotation(Ref<SceneObject> parent) {
    if (parent)
        GetObject()->SetRotation(parent->GetRotation());
}

Color ShootPowerIndicator::GetPowerColor() const {
    return powerIndicatorSprite ? powerIndicatorSprite->GetColor() : minColor;
}

void ShootPowerIndicator::DrawPowerIndicator(float minPower, float maxPower, float currentPower) {
    if (ringSprite)
        ringSprite->SetEnabled(true);
    // With limits 0 and 50, a power of 30 gives t = 0.6: the number reads 30 and the bar is 3
    // units wider than the origin's half width.
    const float t = InverseLerp(minPower, maxPower, currentPower);
    const Color color = Color::Lerp(minColor, maxColor, t);
    if (powerIndicatorSprite) {
        // Setting the colour also restores the alpha that the hiding overload set to 0.
        powerIndicatorSprite->SetColor(color);
        const Vector2 size = powerIndicatorSprite->GetSize();
        powerIndicatorSprite->SetSize({originSize + currentPower / 10, size.y});
    }
    if (!strengthText)
        return;
    strengthText->SetText(fmt::format("{}", int(t * StrengthRange)));
    strengthText->SetColor(color);
    // Starts from the resting position each time, so the shake cannot drift. It begins above half
    // power and grows to maxShake: at t = 0.6 and 0.05 it is 0.01 either way.
    Vector3 at = textPositionOffset;
    if (t > 0.5f) {
        const float s = maxShake * (t - 0.5f) * 2;
        at += Vector3{Random::Range(-s, s), Random::Range(-s, s), 0};
    }
    strengthText->GetObject()->SetLocalPosition(at);
}

void ShootPowerIndicator::DrawPowerIndicator() {
    if (strengthText)
        strengthText->SetText(" ");
    if (powerIndicatorSprite)
        powerIndicatorSprite->SetAlpha(0);
    if (ringSprite)
        ringSprite->SetEnabled(false);
}

bool ShootPowerIndicator::IsPressWithinBounds() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !originCollider)
        return false;
    // Looks through all hits, not just the nearest, so a collider in front of the origin does not
    // hide it.
    for (const RayHit& hit : Physics3D::RaycastAll(
             camera->ScreenPointToRay(Input::GetMousePosition()), PickRayLength)) {
        if (hit.collider == originCollider)
            return true;
    }
    return false;
}

void Player::CreateCharacter() {
    // Removing the old character first means there is at most one; if the scene or templates are
    // unavailable the player is left with none, which the states check for.
    RemoveCharacter();
    const Ref<VenomTargetsGameManager> manager = GameManager();
    if (!manager || !manager->sceneContainer || !VenomTargetsTemplateManager::IsAvailable())
        return;
    const VenomTargetsSceneContainer& container = *manager->sceneContainer;
    character = Instantiate<Character>(VenomTargetsTemplateManager::Instance()->CharacterTemplate,
                                       container.GetObject());
    if (container.characterLocation)
        character->GetObject()->SetPosition(container.characterLocation->GetPosition());
}

void Player::RemoveCharacter() {
    if (character)
        Destroy(character->GetObject());
    character = {};
}

void Player::SetCharacterVisible(bool value) {
    if (character)
        character->SetVisible(value);
}

void Player::Pause() {
    SetEnabled(false);
    isInteractionEnabled = false;
    // The state is a behaviour of its own with its own frame updates, so it is paused separately
    // from the player.
    if (const Ref<PlayerState> state = m_State.Get())
        state->SetEnabled(false);
}

void Player::Resume() {
    SetEnabled(true);
    isInteractionEnabled = true;
    if (const Ref<PlayerState> state = m_State.Get())
        state->SetEnabled(true);
}

Player::InteractionInfo Player::GetInteractionInfo() const {
    InteractionInfo info;
    const std::span<const Touch> touches = Input::GetTouches();
    const bool onlyMouse =
        std::ranges::all_of(touches, [](const Touch& touch) { return touch.isMouse; });
    if (touches.empty() || onlyMouse) {
        const Vector2 mouse = Input::GetMousePosition();
        info.screenPosition = {mouse.x, mouse.y, 0};
        // WasPressed also counts a click that went down and up within one frame.
        info.isPressed =
            Input::IsHeld(MouseButton::Primary) || Input::WasPressed(MouseButton::Primary);
    } else {
        // The touch that changed last; a finger that lifts this frame is still reported, and
        // counts as released.
        const Touch* latest = &touches.back();
        // Later entries win among the touches that changed; if none did, the last in the list
        // stands.
        for (const Touch& touch : touches) {
            if (!touch.isMouse && touch.phase != TouchPhase::Stationary)
                latest = &touch;
        }
        info.screenPosition = {latest->position.x, latest->position.y, 0};
        info.isPressed = !latest->IsOver();
    }
    info.worldPosition = GetWorldPosition(info.screenPosition);
    return info;
}

Vector3 Player::GetWorldPosition(Vector3 screenPosition) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return screenPosition;
    const float headZ =
        character && character->headTransform ? character->headTransform->GetPosition().z : 0;
    // ScreenToWorldPoint takes the depth from the camera in z: a head at 0 and a camera at -10
    // give 10. This keeps the pull in the plane of the head.
    screenPosition.z = headZ - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint(screenPosition);
}

void Player::RemovePreviousShotPath() {
    if (previousPath)
        Destroy(previousPath->GetObject());
    previousPath = {};
}

void Player::SetCurrentPathAsPrevious() {
    RemovePreviousShotPath();
    // Emptying currentPath hands the dots over, so the next aim can set its own path without
    // touching these.
    previousPath = std::exchange(currentPath, {});
    if (!previousPath)
        return;
    previousPath->GetObject()->SetName(PreviousPathName);
    // This path is not drawn again, so its hidden dots serve no purpose.
    previousPath->RemoveInActiveObjects();
    previousPath->SetColor(PreviousPathColor);
    const Ref<VenomTargetsGameManager> manager = GameManager();
    if (manager && manager->sceneContainer)
        previousPath->GetObject()->SetParent(manager->sceneContainer->GetObject(), true);
}

}
