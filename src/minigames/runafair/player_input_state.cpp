#include "minigames/runafair/player_input_state.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/data/names.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud_controls.h"
#include "minigames/runafair/player_character.h"

LUM_DESCRIBE(RunAFair::LocalPlayerActiveState, RunAFair::LocalPlayerState,
             Watched(lastTouchFingerId, lastTouchSpeedPosition, lastTouchTurnPosition,
                     isTouchEnabled, isTouching, uiTransforms, uiCamera, movementInputHelpMessage,
                     playerControls),
             Methods(Pause, Resume))

namespace RunAFair {

const std::vector<Key> LocalPlayerActiveState::movementKeyCodes = {
    Key::Up, Key::W, Key::Down, Key::S, Key::Left, Key::A, Key::Right, Key::D};
const std::vector<Key> LocalPlayerActiveState::upKeyCodes = {Key::Up, Key::W};
const std::vector<Key> LocalPlayerActiveState::downKeyCodes = {Key::Down, Key::S};
const std::vector<Key> LocalPlayerActiveState::leftKeyCodes = {Key::Left, Key::A};
const std::vector<Key> LocalPlayerActiveState::rightKeyCodes = {Key::Right, Key::D};
const std::vector<Key> LocalPlayerActiveState::actionKeyCodes = {Key::Space, Key::Return};
const std::vector<Key> LocalPlayerActiveState::dashKeyCodes = {Key::LeftShift, Key::RightShift,
                                                               Key::F, Key::V};

bool LocalPlayerActiveState::IsAnyKeyPressed(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

bool LocalPlayerActiveState::IsAnyKeyDown(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasPressed(key); });
}

bool LocalPlayerActiveState::IsAnyKeyUp(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasReleased(key); });
}

// Left wins over right, and up over down.
std::optional<float> LocalPlayerActiveState::HeldKeysHeading() {
    const bool up = IsAnyKeyPressed(upKeyCodes);
    const bool down = IsAnyKeyPressed(downKeyCodes);
    const bool left = IsAnyKeyPressed(leftKeyCodes);
    const bool right = IsAnyKeyPressed(rightKeyCodes);
    if (left)
        return up ? 315.f : down ? 225.f : 270.f;
    if (right)
        return up ? 45.f : down ? 135.f : 90.f;
    if (up)
        return 0.f;
    if (down)
        return 180.f;
    return std::nullopt;
}

float LocalPlayerActiveState::ScreenAngleOf(Vector2 direction) {
    return std::atan2(-direction.y, direction.x) * Math::RadToDeg + 90;
}

void LocalPlayerActiveState::OnCreate() {
    LocalPlayerState::OnCreate();
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    isTouchEnabled = manager ? manager->isTouchEnabled : Input::IsTouchSupported();
    playerControls = FindComponent<RunAFairPlayerControls>(Search::SkipDoomed);
    if (const Ref<SceneObject> camera = FindObject(Dudu::CameraName::UI))
        uiCamera = camera->GetComponent<Camera>();
}

void LocalPlayerActiveState::OnStart() {
    movementInputHelpMessage =
        FindComponent<RunAFairPlayerInteractionHelpMessage>(Search::SkipDoomed);
}

bool LocalPlayerActiveState::ScreenPointWithinTransformRects(Vector2 point) const {
    return std::ranges::any_of(uiTransforms, [&](const Ref<SceneObject>& object) {
        if (!object || !object->GetRect())
            return false;
        const auto local = uiCamera ? ScreenPoints::ToLocal(object, point, uiCamera)
                                    : ScreenPoints::ToLocal(object, point);
        return local && object->GetRect()->GetLocalRect().Contains(*local);
    });
}

LocalPlayerActiveState::MovementInfo LocalPlayerActiveState::GetMovementInfo(Vector2 current,
                                                                             Vector2 last) const {
    const Vector2 travel = current - last;
    MovementInfo info;
    info.moveDistance = travel.Length();
    info.moveDirection = travel.Normalized();
    info.deltaAngle = Math::DeltaAngle(character->targetAngle, ScreenAngleOf(info.moveDirection));
    return info;
}

void LocalPlayerActiveState::Startup() {
    character->SetActiveState();
    player->keyTurnSpeed = player->keyStationaryTurnSpeed;
    if (playerControls) {
        for (const Ref<RunAFairPlayerControlButton>& button :
             {playerControls->dashButton, playerControls->actionButton}) {
            if (button)
                uiTransforms.push_back(button->GetObject());
        }
        if (playerControls->dashButton)
            playerControls->dashButton->onPressDown.Add(this,
                                                        &LocalPlayerActiveState::OnDashPressed);
        if (playerControls->actionButton)
            playerControls->actionButton->onPressDown.Add(this,
                                                          &LocalPlayerActiveState::OnActionPressed);
    }
    player->onInteractionStateChanged.Add(this, &LocalPlayerActiveState::OnInteractionStateChanged);
    if (player->isInteractionEnabled && IsMovementKeyPressed())
        StartKeyMovement();
}

void LocalPlayerActiveState::Shutdown() {
    if (playerControls) {
        if (playerControls->dashButton)
            playerControls->dashButton->onPressDown.Remove(this,
                                                           &LocalPlayerActiveState::OnDashPressed);
        if (playerControls->actionButton)
            playerControls->actionButton->onPressDown.Remove(
                this, &LocalPlayerActiveState::OnActionPressed);
    }
    player->onInteractionStateChanged.Remove(this,
                                             &LocalPlayerActiveState::OnInteractionStateChanged);
    player->isMovementKeyDown = false;
    character->MovementEnded();
    character->moveSpeed = 0;
}

void LocalPlayerActiveState::Resume() {
    m_IsPaused = false;
    CheckMovementKeys();
}

void LocalPlayerActiveState::OnFrame() {
    if (m_IsPaused || !player->isInteractionEnabled)
        return;
    const float step = Time::Delta();
    player->actionPassedTime += step;
    player->ValidateCurrentAction();
    if (isTouchEnabled)
        ReadTouches();
    ReadKeys();
    if (player->isMovementKeyDown) {
        if (const std::optional<float> heading = HeldKeysHeading())
            character->MoveTargetTowardsAngle(*heading, player->keyTurnSpeed *
                                                            player->keyTurnSpeedFactor * step);
    }
    if (IsActionKeyDown() && player->ExecuteCurrentAction())
        player->ValidateCurrentAction();
    if (IsDashKeyDown())
        character->ApplyDash();
    character->moveSpeed = Math::Lerp(character->moveSpeed, player->moveTargetSpeed,
                                      Math::Clamp01(player->moveTargetAccel * step));
    character->SetNavMeshCutEnabled(character->MovementVelocitySpeed() < StandingSpeed, false);
}

void LocalPlayerActiveState::ReadTouches() {
    const std::span<const Touch> touches = Input::GetTouches();
    if (touches.empty()) {
        EndTouching();
        return;
    }
    std::vector<Touch> steering;
    std::ranges::copy_if(touches, std::back_inserter(steering), [&](const Touch& touch) {
        return !ScreenPointWithinTransformRects(touch.position);
    });
    if (steering.empty())
        EndTouching();
    else
        HandleTouches(steering);
}

void LocalPlayerActiveState::HandleTouches(const std::vector<Touch>& touches) {
    isTouching = true;
    if (lastTouchFingerId != -1) {
        const auto followed = std::ranges::find(touches, lastTouchFingerId, &Touch::fingerId);
        if (followed != touches.end()) {
            FollowTouch(followed->position);
            return;
        }
    }
    lastTouchFingerId = touches.front().fingerId;
    lastTouchSpeedPosition = touches.front().position;
    lastTouchTurnPosition = touches.front().position;
}

void LocalPlayerActiveState::FollowTouch(Vector2 position) {
    LocalPlayer& brain = *player;
    PlayerCharacter& body = *character;
    const float heading = body.targetAngle;
    const MovementInfo speed = GetMovementInfo(position, lastTouchSpeedPosition);
    const MovementInfo turn = GetMovementInfo(position, lastTouchTurnPosition);
    if (!body.IsMoving()) {
        if (speed.moveDistance <= brain.startMoveDistance)
            return;
        body.MovementStarted();
        brain.moveTargetSpeed = body.minMoveSpeed;
        body.SetAngle(heading + speed.deltaAngle);
        lastTouchSpeedPosition = position;
        lastTouchTurnPosition = position;
        HideMovementHelp();
        brain.onMoved();
        return;
    }
    const bool alongHeading = std::abs(turn.deltaAngle) < brain.moveWithAngleRange;
    if (turn.moveDistance > brain.minTurnDistance &&
        (body.moveSpeed <= brain.minTurnMoveSpeed || alongHeading)) {
        const float rate =
            std::min(turn.moveDistance * brain.touchTurnSpeed, brain.maxTouchTurnSpeed);
        body.MoveTargetTowardsAngle(heading + turn.deltaAngle, rate * Time::Delta());
        lastTouchTurnPosition = position;
    }
    if (speed.moveDistance > brain.minMoveDistance) {
        if (std::abs(speed.deltaAngle) < brain.moveWithAngleRange) {
            const float gain =
                std::min(brain.touchAccelSpeed * speed.moveDistance / brain.moveAccelSpeedRange,
                         brain.maxTouchAccelSpeed);
            brain.moveTargetSpeed = std::min(brain.moveTargetSpeed + gain, body.maxSpeed);
        } else {
            const float loss =
                std::min(brain.touchBrakeSpeed * speed.moveDistance / brain.moveBrakeSpeedRange,
                         brain.maxTouchAccelSpeed);
            brain.moveTargetSpeed = std::max(brain.moveTargetSpeed - loss, body.minMoveSpeed);
            body.DecayVelocity(BrakeDecay);
        }
        lastTouchSpeedPosition = position;
    }
}

void LocalPlayerActiveState::EndTouching() {
    if (!isTouching)
        return;
    character->MovementEnded();
    character->targetAngle = character->FacingAngle();
    player->moveTargetSpeed = character->minSpeed;
    player->moveTargetAccel = player->moveBrakeSpeed;
    lastTouchFingerId = -1;
    isTouching = false;
}

void LocalPlayerActiveState::ReadKeys() {
    if (IsMovementKeyDown()) {
        StartKeyMovement();
        player->onMoved();
        HideMovementHelp();
    } else if (player->isMovementKeyDown && !IsMovementKeyPressed()) {
        EndKeyMovement();
    }
}

void LocalPlayerActiveState::StartKeyMovement() {
    if (character->IsMoving())
        return;
    character->MovementStarted();
    player->isMovementKeyDown = true;
    player->keyTurnSpeed = player->keyMovingTurnSpeed;
    player->moveTargetSpeed = character->maxSpeed;
    player->moveTargetAccel = player->moveAccelSpeed;
}

void LocalPlayerActiveState::EndKeyMovement() {
    if (!character->IsMoving())
        return;
    character->MovementEnded();
    player->isMovementKeyDown = false;
    player->keyTurnSpeed = player->keyStationaryTurnSpeed;
    player->moveTargetSpeed = character->minSpeed;
    player->moveTargetAccel = player->moveBrakeSpeed;
}

// Keys pressed or let go while the input was off or paused.
void LocalPlayerActiveState::CheckMovementKeys() {
    if (lastTouchFingerId != -1)
        return;
    if (IsMovementKeyPressed())
        StartKeyMovement();
    else if (player->isMovementKeyDown)
        EndKeyMovement();
}

void LocalPlayerActiveState::OnInteractionStateChanged() {
    if (player->isInteractionEnabled)
        CheckMovementKeys();
}

void LocalPlayerActiveState::HideMovementHelp() {
    const Ref<RunAFairPlayerInteractionHelpMessage> help =
        std::exchange(movementInputHelpMessage, {});
    if (!help)
        return;
    help->AnimateOut(0, {help, [help] { Destroy(help->GetObject()); }});
}

void LocalPlayerActiveState::OnDashPressed() {
    if (player->isInteractionEnabled)
        character->ApplyDash();
}

void LocalPlayerActiveState::OnActionPressed() {
    if (player->isInteractionEnabled && player->ExecuteCurrentAction())
        player->ValidateCurrentAction();
}

}
