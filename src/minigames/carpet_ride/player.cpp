/*
 * Runs the rider's side of a ride as a chain of state behaviours on one player object. The start
 * state makes the rider and walks it out of a mirror; the active state turns touches, held buttons
 * and keys into a heading and a speed, and scores gems. A hit leads to the crashed state, which
 * charges time and hands back to the active one when the tumble ends, while the last gem leads to
 * the room-complete state. The states share the player, its rider and the session data, and they
 * take the rider as it stands when they are created.
 */
#include "minigames/carpet_ride/player.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/carpet_ride/game_camera.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/player_hud.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/special_behaviours.h"
#include "minigames/carpet_ride/template_manager.h"
#include "minigames/carpet_ride/widgets.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/controls/key_touch_drive.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::Player, Engine::Behaviour,
             Fields(onObstacleCollision, onCharacterAdded, onCharacterRemoved, onRoomCompleted,
                    onSpecialStarted, onSpecialEnded, onMovementStarted, onMovementEnded,
                    keyBrakeAccel, keyMoveAccel, minTurnDistance, lastPositionUpdateSpeed,
                    touchAccelSpeed, touchBrakeAccel, moveAccelSpeedRange, maxTouchAccelSpeed,
                    lockOption, hud),
             Watched(comboFactor, comboProgress, characterType, isAvailable, isInteractionEnabled,
                     isCrashed))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerGameStartState,
             Tellmoor::MagicCarpetRide::PlayerState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerActiveState, Tellmoor::MagicCarpetRide::PlayerState,
             Watched(moveAccel, isTouching, isMoving, touchDragDistance))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerCrashedState, Tellmoor::MagicCarpetRide::PlayerState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerRoomCompleteState,
             Tellmoor::MagicCarpetRide::PlayerState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::PlayerInActiveState, Tellmoor::MagicCarpetRide::PlayerState)

namespace Tellmoor::MagicCarpetRide {

namespace {

/// The framework's dash keys and Space: Space is the special key that the tutorial names.
const std::vector<Key> SpecialKeys{Key::LeftShift, Key::RightShift, Key::Space, Key::F, Key::V};
constexpr Color CrashFlash = Color::Red.WithAlpha(0.4f);
/// Streaks, gem counts and the combo that the scoring looks at.
constexpr int StreakWidgetFrom = 10;
constexpr int StreakStep = 10;
constexpr int MaxComboFactor = 3;

/// The fixed angle that the held direction keys ask for, if any, counter-clockwise from screen
/// right as the rider's move angle is; the framework's heading runs clockwise from screen up.
std::optional<float> KeyAngle() {
    // Heading 0, screen up, gives 450 and wraps to 90; heading 90, screen right, gives 360 and
    // wraps to 0. Starting from 450 rather than 90 keeps the difference positive for headings up
    // to 360, since fmod would keep a minus sign.
    const std::optional<float> heading = Dudu::DriveKeys::HeldKeysHeading();
    if (!heading)
        return std::nullopt;
    return std::fmod(450 - *heading, 360.f);
}

Ref<MagicCarpetRideTemplateManager> Templates() {
    return MagicCarpetRideTemplateManager::Instance();
}

}

int PlayerScoring::TimeBonus(float remainTime) {
    // A second that has begun counts whole: 12.3 seconds left pay 13 times bonusTimeScore, and
    // none left pay nothing.
    return GameConstants::bonusTimeScore *
           int(std::ceil(remainTime * float(GameConstants::bonusTimeScore) /
                         float(GameConstants::bonusTimeScore)));
}

// The rider is copied here once, so a state that replaces the player's rider must also refresh its
// own reference, as the start state does. Overrides call this first, because they use the rider
// straight afterwards.
void PlayerState::OnCreate() {
    player = GetComponent<Player>();
    character = player ? player->character : Ref<Character>();
}

void Player::OnCreate() {
    if (hud)
        hud->SetVisible(false);
}

void Player::RemoveState() {
    // The field is emptied before Shutdown runs, so code that Shutdown reaches finds no current
    // state and a nested call cannot shut the same one down twice.
    if (const Ref<PlayerState> state = std::exchange(m_CurrentState, {})) {
        state->Shutdown();
        Destroy(state);
    }
}

// Any earlier rider goes first, so listeners hear of its removal before they hear of the new one.
// characterType must be set beforehand, as it picks the template.
Ref<Character> Player::CreateCharacter(Vector3 position, Quaternion rotation) {
    RemoveCharacter();
    const Ref<SceneObject> parent = environmentTransform ? environmentTransform : GetObject();
    const Ref<SceneObject> made =
        Instantiate(Templates()->GetCharacterTemplate(characterType), parent);
    character = made->GetComponent<Character>();
    // The rider is placed before it is announced, so that listeners find it where it belongs.
    character->SetPosition(position, rotation);
    onCharacterAdded();
    return character;
}

void Player::RemoveCharacter() {
    if (!character)
        return;
    Destroy(character->GetObject());
    // The reference is cleared before the event, so listeners already see a player without a
    // rider. With no rider to remove there is no event either.
    character = {};
    onCharacterRemoved();
}

void Player::SetHudVisible(bool value) {
    if (hud)
        hud->SetVisible(value);
}

void Player::SetClearHudMessages() {
    if (hud)
        hud->ClearMessages();
}

// The entrance runs in three steps joined by the mirror's callbacks: the mirror shows here,
// OnShown puts the rider in it and plays its way in, and OnEntered sets it free and reports
// completion. Until then the rider has no colliders, so it can neither hit nor collect. The room
// must have an environment with a start mirror.
void PlayerGameStartState::Startup() {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    const Ref<MirrorSpawnLocation> mirror = environment->startMirrorLocation;
    const Ref<SceneObject> spawn =
        mirror->spawnTransform ? mirror->spawnTransform : mirror->GetObject();
    // This takes the place of the reference copied at creation, which would be empty or point to
    // the rider just destroyed.
    character = player->CreateCharacter(spawn->GetPosition(), spawn->GetRotation());
    character->ResetAnimatorsToDefaultMoving();
    character->SetRendererMaskEnabled(true);
    character->SetRendersEnabled(false);
    character->SetCollidersEnabled(false);
    character->SetLayer(GameLayerName::DEFAULT);
    m_CharacterTransform = character->GetObject();
    // Seeding the last position keeps the first frame from reading the whole distance from the
    // origin as movement.
    m_CharacterLastPosition = m_CharacterTransform->GetPosition();
    player->SetHudVisible(false);
    if (player->gameCamera && character->cameraTarget)
        player->gameCamera->FollowTarget(character->cameraTarget, environment->cameraBounds);
    // The handler is set before the show is started, so that its end cannot be missed.
    mirror->onShowComplete = {this, &PlayerGameStartState::OnShown};
    mirror->PlayShow();
}

void PlayerGameStartState::OnShown() {
    const Ref<MirrorSpawnLocation> mirror = SceneEnvironment::Find()->startMirrorLocation;
    character->SetRendersEnabled(true);
    const Ref<SceneObject> holder =
        mirror->containerTransform ? mirror->containerTransform : mirror->GetObject();
    // With its local position and rotation zeroed below, the rider sits exactly on the mirror's
    // holder and is carried by whatever moves it.
    m_CharacterTransform->SetParent(holder, false);
    m_CharacterTransform->SetLocalPosition({});
    m_CharacterTransform->SetLocalRotation({});
    // The move onto the holder is a jump, not a motion, so the last position is taken afresh to
    // keep it out of the velocity.
    m_CharacterLastPosition = m_CharacterTransform->GetPosition();
    if (const auto sounds = character->GetComponent<Dudu::AudioPlayer>())
        sounds->PlayAudio("Spawn", 0.5f);
    mirror->onCharacterAnimateInComplete = {this, &PlayerGameStartState::OnEntered};
    mirror->PlayCharacterAnimateIn();
}

void PlayerGameStartState::OnEntered() {
    character->SetCollidersEnabled(true);
    character->SetRendererMaskEnabled(false);
    if (character->eyes)
        character->eyes->SetRendererMaskEnabled(true);
    character->SetLayer(GameLayerName::CHARACTER);
    // The rider leaves the holder before PlayHide, so that nothing the mirror does to the holder
    // while hiding affects it.
    m_CharacterTransform->SetParent(player->environmentTransform, true);
    character->SetPosition(m_CharacterTransform->GetPosition());
    SceneEnvironment::Find()->startMirrorLocation->PlayHide();
    // This comes last, because a listener may replace this state.
    onComplete();
}

void PlayerGameStartState::OnFrame() {
    if (!m_CharacterTransform)
        return;
    const Vector3 at = m_CharacterTransform->GetPosition();
    // During the entrance the rider is moved from outside, so its velocity is measured from the
    // step it made since the last frame instead of being driven. Nothing is measured until Startup
    // has made the rider.
    character->velocity = at - m_CharacterLastPosition;
    m_CharacterLastPosition = at;
}

void PlayerActiveState::Startup() {
    player->isAvailable = true;
    character->onGemCollected = {this, &PlayerActiveState::OnGemCollected};
    character->onObstacleCollision = {this, &PlayerActiveState::OnObstacleCollision};
    // Shutdown removes these handlers under the same test, so isTouchEnabled, the HUD and its
    // controls must stay as they are while this state runs.
    if (player->isTouchEnabled && player->gameHud && player->gameHud->playerControls) {
        const Ref<Dudu::PressButton> button = player->gameHud->playerControls->specialButton;
        button->onPressDown.Add(this, &PlayerActiveState::OnSpecialPressed);
        button->onPressUp.Add(this, &PlayerActiveState::OnSpecialReleased);
    }
    // Placing the HUD now saves it from showing for a frame where the last rider was; OnLateFrame
    // keeps it in place afterwards.
    if (player->hud && character->cofmTransform)
        player->hud->SetPosition(character->cofmTransform->GetPosition());
    // The rider becomes active only once the handlers above are in place, so its first gem or hit
    // is not lost.
    character->SetState<CharacterActiveState>();
}

void PlayerActiveState::Shutdown() {
    // The rider may already have been removed by the time the state ends.
    if (character) {
        character->onGemCollected = {};
        character->onObstacleCollision = {};
    }
    if (player->isTouchEnabled && player->gameHud && player->gameHud->playerControls) {
        const Ref<Dudu::PressButton> button = player->gameHud->playerControls->specialButton;
        button->onPressDown.Remove(this, &PlayerActiveState::OnSpecialPressed);
        button->onPressUp.Remove(this, &PlayerActiveState::OnSpecialReleased);
    }
}

// Gathers the areas of the boost and turn buttons, so that UpdateTouches can tell a finger holding
// a button from one that steers.
void PlayerActiveState::OnStart() {
    if (!player->gameHud || !player->gameHud->playerControls)
        return;
    const Ref<MagicCarpetRidePlayerControls> controls = player->gameHud->playerControls;
    m_DirectionControl = controls->movementDirectionControl;
    for (const Ref<MagicCarpetRideHeldControlButton> button :
         {Ref<MagicCarpetRideHeldControlButton>(controls->boostButton),
          Ref<MagicCarpetRideHeldControlButton>(controls->turnLeftButton),
          Ref<MagicCarpetRideHeldControlButton>(controls->turnRightButton)}) {
        if (button && button->currentTransform)
            uiTransforms.push_back(button->currentTransform);
    }
}

void PlayerActiveState::OnSpecialPressed() {
    if (player->isInteractionEnabled && !player->IsSpecialLocked())
        SpecialStarted();
}

void PlayerActiveState::OnSpecialReleased() {
    if (player->isInteractionEnabled && !player->IsSpecialLocked())
        SpecialEnded();
}

void PlayerActiveState::SpecialStarted() {
    // The button and the keys both lead here, so a second request while the special runs is
    // ignored, as is one made before the cooldown has run out.
    if (character->isSpecialEnabled || !character->isSpecialAvailable)
        return;
    character->StartSpecial();
    player->onSpecialStarted();
}

void PlayerActiveState::SpecialEnded() {
    if (!character->isSpecialEnabled)
        return;
    character->StopSpecial();
    player->onSpecialEnded();
}

void PlayerActiveState::MovementStarted() {
    // Callers ask for this on every frame of input; the exchange lets the event out only on the
    // change from resting to moving. MovementEnded mirrors it.
    if (std::exchange(isMoving, true))
        return;
    player->onMovementStarted();
}

void PlayerActiveState::MovementEnded() {
    if (!std::exchange(isMoving, false))
        return;
    player->onMovementEnded();
}

// The inputs run before UpdateDrive, which turns the flags and the acceleration they leave behind
// into speed. Keys come after touches and buttons, so a held direction key has the last word on
// the heading. While interaction is off nothing here advances, the special's cooldown included.
void PlayerActiveState::OnFrame() {
    if (!player->isInteractionEnabled || !character)
        return;
    UpdateWish();
    if (player->isTouchEnabled) {
        UpdateTouches();
        UpdateButtons();
    }
    UpdateKeys();
    UpdateDrive();
    if (player->hud && player->hud->movementDirection)
        player->hud->movementDirection->SetAngles({0, 0, character->moveAngle});
}

// The HUD is placed in the late pass so that it follows the rider's position after this frame's
// updates.
void PlayerActiveState::OnLateFrame() {
    if (player->hud && character && character->cofmTransform)
        player->hud->SetPosition(character->cofmTransform->GetPosition());
}

void PlayerActiveState::UpdateWish() {
    // The cooldown stands still while the special runs and otherwise falls in unscaled time, so
    // slow motion does not stretch it. The clamp ends it at exactly 0, which is what makes the
    // equality test below reliable.
    if (!character->isSpecialEnabled) {
        character->specialCooldownTime =
            std::max(character->specialCooldownTime - Time::UnscaledDelta(), 0.0f);
        character->isSpecialAvailable = character->specialCooldownTime == 0;
    }
    // The share of the wait already served: with 4 of 10 seconds left it is 0.6. The tiny lower
    // bound avoids dividing by zero when there is no wait, and the bar then reads as full.
    const float wish =
        1 - character->specialCooldownTime / std::max(character->specialCooldownWaitTime, 1e-6f);
    if (player->hud && player->hud->wishStatusBar) {
        player->hud->wishStatusBar->target = wish;
        player->hud->wishStatusBar->SetFilledEffectVisible(wish == 1);
    }
    if (player->gameHud && player->gameHud->wishStatusBar) {
        player->gameHud->wishStatusBar->target = wish;
        player->gameHud->wishStatusBar->SetFilledEffectVisible(wish == 1);
    }
}

// The drag is the rider's own, not the framework's swipe drive: the rider turns towards the
// finger's step from an anchor that trails it, each step's length is the drive gained a second,
// and a resting finger brakes; the swipe drive turns by heading ranges and eases to a target speed.
void PlayerActiveState::UpdateTouches() {
    const std::span<const Touch> all = Input::GetTouches();
    std::vector<Touch> touches;
    for (const Touch& touch : all) {
        const bool onButton = std::ranges::any_of(uiTransforms, [&](const auto& rect) {
            return rect && rect->GetObject()->IsActive() &&
                   ScreenPoints::IsInside(rect, touch.position);
        });
        // Mouse touches are dropped, and so are fingers over a button that is showing; a hidden
        // button blocks nothing.
        if (!touch.isMouse && !onButton)
            touches.push_back(touch);
    }
    if (!touches.empty()) {
        // A new drag starts with a distance of 0, which lets HandleTouches turn the rider on the
        // first step however short it is.
        if (!isTouching) {
            isTouching = true;
            touchDragDistance = 0;
        }
        MovementStarted();
        HandleTouches(touches);
    } else if (isTouching) {
        // If the boost is still held, UpdateButtons starts the movement again within the same
        // frame, so listeners hear an end and then a start.
        EndTouches();
        MovementEnded();
    }
}

// The held buttons stand in for the arrow keys: the boost drives on as a held key does, a turn
// button keeps the rider's heading swinging its way. They are read as they stand, so that a rider
// back from a crash goes on with the fingers that are still down.
void PlayerActiveState::UpdateButtons() {
    const Ref<MagicCarpetRidePlayerControls> controls =
        player->gameHud ? player->gameHud->playerControls : nullptr;
    if (!controls)
        return;
    const bool boosting = controls->boostButton && controls->boostButton->isPressed;
    // Letting go of the boost ends the movement only on the frame of release, and only if no
    // finger is dragging. The exchange tells that frame from the ones on which the boost was not
    // held at all.
    if (boosting)
        MovementStarted();
    else if (std::exchange(isBoosting, false) && !isTouching)
        MovementEnded();
    isBoosting = boosting;
    Ref<MagicCarpetRidePlayerTurnControlButton> turn;
    // With both turn buttons held the right one wins, because it is looked at last.
    for (const auto& button : {controls->turnLeftButton, controls->turnRightButton}) {
        if (button && button->isPressed)
            turn = button;
    }
    if (turn) {
        // Eased towards a target that keeps a smoothing time ahead, the heading swings at the
        // button's own speed.
        const float ahead = turn->turnDirection * turn->turnSpeed * character->moveTowardsAngleTime;
        // With a turnDirection of 1, a turnSpeed of 90 and a smoothing time of 0.2, the target
        // lies 18 degrees ahead of the present angle, and it is set anew on each frame of the
        // hold.
        character->MoveTargetTowardsAngle(character->moveAngle + ahead, 1, 1);
        if (m_DirectionControl)
            m_DirectionControl->SetThumbTargetDirection(character->MoveDirection(),
                                                        m_DirectionControl->maxDistance);
    } else if (!isTouching && m_DirectionControl &&
               m_DirectionControl->thumbTargetPosition != Vector2{}) {
        m_DirectionControl->SetThumbTargetDirection({}, 0);
    }
}

// Follows a single finger by its id and turns its step from the anchor into a heading and an
// acceleration.
void PlayerActiveState::HandleTouches(const std::vector<Touch>& touches) {
    const auto tracked = std::ranges::find(touches, lastTouchFingerId, &Touch::fingerId);
    // With no finger followed yet, or the followed one lifted, the first in the list is taken over
    // and the anchor moves to it. Returning here keeps the gap between two fingers from being read
    // as a step.
    if (lastTouchFingerId < 0 || tracked == touches.end()) {
        firstTouchPosition = lastTouchTurnPosition = touches.front().position;
        lastTouchFingerId = touches.front().fingerId;
        return;
    }
    // A finger that did not move gives no drive, so UpdateDrive adds nothing to the speed unless
    // the boost is held.
    if (tracked->phase != TouchPhase::Moved) {
        moveAccel = 0;
        return;
    }
    const Vector2 step = tracked->position - lastTouchTurnPosition;
    const float length = step.Length();
    // Steps within minTurnDistance do not turn the rider, which keeps a trembling finger from
    // swinging the heading. They still count for the acceleration below.
    if (length > player->minTurnDistance || touchDragDistance == 0) {
        touchDragDistance += length;
        // The anchor covers only part of the way: at an update speed of 10 and a frame of 0.02
        // seconds it moves a fifth of the step, 10 pixels out of 50. The clamp stops it from
        // passing the finger on a long frame.
        lastTouchTurnPosition =
            Vector2::Lerp(lastTouchTurnPosition, tracked->position,
                          Math::Clamp01(player->lastPositionUpdateSpeed * Time::Delta()));
        const float angle = std::atan2(step.y, step.x) * Math::RadToDeg;
        // The target is reached by the shorter turn: from a move angle of 350, a finger pointing
        // at 10 asks for 370, a turn of 20 degrees, and not for one of 340 the other way.
        character->MoveTargetTowardsAngle(
            character->moveAngle + Math::DeltaAngle(character->moveAngle, angle), 1, 1);
        if (m_DirectionControl)
            m_DirectionControl->SetThumbTargetDirection(character->MoveDirection(),
                                                        touchDragDistance);
    }
    // The acceleration grows with the step: a step half as long as moveAccelSpeedRange gives half
    // of touchAccelSpeed, and maxTouchAccelSpeed caps it. The range must not be zero.
    moveAccel = std::min(player->touchAccelSpeed * length / player->moveAccelSpeedRange,
                         player->maxTouchAccelSpeed);
}

void PlayerActiveState::EndTouches() {
    if (!isTouching)
        return;
    // An id of -1 makes the next touch start from a fresh anchor.
    lastTouchFingerId = -1;
    isTouching = false;
    touchDragDistance = 0;
    if (m_DirectionControl)
        m_DirectionControl->SetThumbTargetDirection({}, 0);
}

void PlayerActiveState::UpdateKeys() {
    using Dudu::DriveKeys;
    // A released key ends the movement only when no other movement key is down, so changing from
    // one arrow to another does not interrupt it.
    if (DriveKeys::IsMovementKeyPressed())
        MovementStarted();
    else if (DriveKeys::IsAnyKeyUp(DriveKeys::movementKeyCodes))
        MovementEnded();
    if (const std::optional<float> angle = KeyAngle())
        character->MoveTargetTowardsAngle(*angle, 1, 1);
    if (player->IsSpecialLocked())
        return;
    if (DriveKeys::IsAnyKeyDown(SpecialKeys))
        SpecialStarted();
    else if (DriveKeys::IsAnyKeyUp(SpecialKeys))
        SpecialEnded();
}

// Moves the speed towards maxSpeed while there is input and towards minSpeed otherwise, scaled by
// the frame time and clamped so that neither bound is passed.
void PlayerActiveState::UpdateDrive() {
    if (isMoving) {
        // Keys and held buttons give a fixed acceleration, while a finger's own was worked out in
        // HandleTouches. With both a finger and the boost the larger one counts, so a resting
        // finger does not cancel the boost.
        if (!isTouching)
            moveAccel = player->keyMoveAccel;
        else if (isBoosting)
            moveAccel = std::max(moveAccel, player->keyMoveAccel);
        character->moveSpeed =
            std::min(character->moveSpeed + moveAccel * Time::Delta(), character->maxSpeed);
        return;
    }
    const float brake = isTouching ? player->touchBrakeAccel : player->keyBrakeAccel;
    character->moveSpeed =
        std::max(character->moveSpeed - brake * Time::Delta(), character->minSpeed);
    character->DecayVelocity(character->decayVelocitySpeed);
}

void PlayerActiveState::OnObstacleCollision(const CollisionEventArgs& args) {
    if (player->isCrashed)
        return;
    // The contact is handed over through the callback because the crashed state's Startup needs
    // it, to place the penalty label and to pass it on to the tumble.
    player->SetState<PlayerCrashedState>([&](PlayerCrashedState& crash) {
        crash.contactPoint = args.contactPoint;
        crash.contactNormal = args.contactNormal;
        crash.relativeVelocity = args.relativeVelocity;
        crash.surfaceType = args.surfaceType;
    });
}

void PlayerActiveState::OnGemCollected(Ref<Collectable> gem) {
    ScoreGem(gem);
}

// Books one gem: the label, the counts and points, the streak, the combo and then the listeners,
// with the end of the room last. In the tutorial the gem's points and the combo still count, but
// the streak effects and the bonus do not.
void PlayerActiveState::ScoreGem(Ref<Collectable> gem) {
    MagicCarpetRideSessionData& s = *player->sessionData;
    const Ref<MagicCarpetRideHud> screen = player->gameHud;
    if (const auto templates = Templates(); templates && templates->CollectedScoreLabelTemplate) {
        // In the room itself, so that the sweeps of a crash and of the end take it too.
        const Ref<SceneEnvironment> room = SceneEnvironment::Find();
        const auto label = Instantiate<CollectedScoreLabel>(templates->CollectedScoreLabelTemplate,
                                                            room ? room->GetObject()
                                                                 : player->environmentTransform);
        label->GetObject()->SetPosition(gem->WorldPosition());
        label->SetCurrentValue(0);
        // The label counts up to the same amount that is added to the score below, so the two must
        // change together.
        label->AnimateValueTo(0, std::round(float(player->comboFactor) * GameConstants::gemScore),
                              0.3f);
        label->AnimateIn();
        Dudu::ComponentExtensions::DelayCallback(label, 1,
                                                 {label, [label] { label->AnimateOut(); }});
    }
    ++s.gemsCollected;
    ++s.gemStreakCount;
    // The factor is the one held before this gem, so the gem that fills the combo is still paid at
    // the old rate.
    s.score += player->comboFactor * GameConstants::gemScore;
    const Ref<MagicCarpetRideScoreStreakInfo> streak = screen ? screen->scoreStreakInfo : nullptr;
    if (streak)
        streak->SetCurrentValue(s.gemStreakCount);
    if (!s.isTutorial) {
        // The streak display first appears with the 11th gem.
        if (s.gemsCollected > StreakWidgetFrom) {
            if (streak && !streak->isActivated) {
                streak->SetContentAlphaTo(1, false, 0, 0);
                streak->isActivated = true;
            }
            // A record is announced once, and only against an earlier best. Being inside the
            // gem-count test it can come late: with a best of 5 and an unbroken streak it waits
            // for the 11th gem.
            if (!s.isGemStreakRecord && s.gemStreakBest != 0 &&
                s.gemStreakCount > s.gemStreakBest) {
                s.isGemStreakRecord = true;
                if (streak) {
                    streak->PlayOverlayFadeOut(0.1f);
                    streak->PlayValueChangeBounce();
                    streak->ShowRecordMessage(0.5f);
                }
            }
        }
        if (streak && s.gemsCollected % StreakStep == 0) {
            streak->PlayOverlayFadeOut(0.1f);
            streak->PlayValueChangeBounce();
        }
        // Once the streak has reached the limit, each further multiple of ten pays the bonus,
        // which the combo factor does not raise. The old message is hidden first so that the new
        // one replaces it.
        if (s.gemStreakCount >= GameConstants::gemStreamBonusLimit &&
            s.gemStreakCount % StreakStep == 0) {
            if (screen) {
                screen->HideGemStreakMessage();
                screen->ShowGemStreakMessage(0);
            }
            s.score += GameConstants::gemStreamBonusScore;
        }
    }
    // This runs after the streak bonus, so the display counts straight to the full score.
    if (screen && screen->scoreInfo)
        screen->scoreInfo->AnimateValueTo(s.score, 0);
    if (player->comboFactor < MaxComboFactor) {
        // The cap makes the test for exactly 1 dependable and drops any excess: at 0.4 a gem the
        // progress goes 0.4, 0.8, 1, and the third gem raises the factor and starts again from 0.
        // At the highest factor the progress no longer fills.
        player->comboProgress =
            std::min(player->comboProgress + GameConstants::comboProgressPerGem, 1.0f);
        if (player->comboProgress == 1) {
            ++player->comboFactor;
            player->comboProgress = 0;
            if (!s.isTutorial && player->hud)
                player->hud->ShowComboUp(player->comboFactor);
            if (screen && screen->scoreComboInfo) {
                const auto combo = screen->scoreComboInfo;
                combo->SetCurrentValue(player->comboFactor);
                combo->PlayValueChangeBounce();
                combo->PlayOverlayFadeOut(0.1f);
                if (!combo->isActivated) {
                    combo->SetContentAlphaTo(1, false, 0, 0);
                    combo->isActivated = true;
                }
            }
        }
    }
    if (screen)
        screen->OnGemCollected();
    player->onGemCollected(gem);
    // This stays last, since changing state ends this one; the listeners above have heard of the
    // final gem by then.
    if (s.GemRemainCount() == 0)
        player->SetState<PlayerRoomCompleteState>();
}

void PlayerCrashedState::OnCreate() {
    PlayerState::OnCreate();
    if (character)
        character->ResetAnimatorsToDefaultMoving();
}

void PlayerCrashedState::ShowTimePenalty() const {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    if (environment) {
        // Labels already in the room are swept even if no new one can be made, so the penalty does
        // not overlap a score or an earlier penalty.
        environment->RemoveAllScoreLabels();
        environment->RemoveAllTimePenaltyLabels();
    }
    const auto templates = Templates();
    if (!templates || !templates->TimePenaltyLabelTemplate || !environment)
        return;
    const auto label = Instantiate<TimePenaltyLabel>(templates->TimePenaltyLabelTemplate,
                                                     environment->GetObject());
    label->GetObject()->SetPosition({contactPoint.x, contactPoint.y, 0});
    label->SetCurrentValue(GameConstants::collisionPenaltyTime);
    label->AnimateIn();
    // The label pulses after 0.2 seconds, and at 1.5 seconds it returns to its own colour while it
    // leaves.
    Dudu::ComponentExtensions::DelayCallback(label, 0.2f,
                                             {label, [label] { label->PlayColorPulse(3); }});
    Dudu::ComponentExtensions::DelayCallback(label, 1.5f, {label, [label] {
                                                               label->ResetColor(false, 0.5f);
                                                               label->AnimateOut();
                                                           }});
}

// Charges the penalty, shows the hit and starts the tumble, whose end brings OnTumbled. isCrashed
// is set first, because it is what makes further hits be ignored.
void PlayerCrashedState::Startup() {
    player->isCrashed = true;
    player->isAvailable = false;
    player->SetHudVisible(false);
    player->SetClearHudMessages();
    // The penalty is charged as time already spent on the ride.
    player->sessionData->passedTime += float(GameConstants::collisionPenaltyTime);
    ShowTimePenalty();
    if (player->gameHud) {
        player->gameHud->ShowScreenFlash(CrashFlash, 0.1f, 0.3f);
        player->gameHud->ShowDamageBorder(0);
    }
    if (player->gameCamera)
        player->gameCamera->AddShake(0.5f, 0.2f);
    player->fadeMusic(0.5f, 0.5f);
    character->SetState<CharacterDamageState>([&](CharacterDamageState& damage) {
        damage.contactPoint = contactPoint;
        damage.contactNormal = contactNormal;
        damage.relativeVelocity = relativeVelocity;
        damage.surfaceType = surfaceType;
        damage.onComplete = {this, &PlayerCrashedState::OnTumbled};
    });
    player->onObstacleCollision();
}

void PlayerCrashedState::OnTumbled() {
    // The flag has to be cleared before the active state returns, as that state ignores hits while
    // it is set.
    player->isCrashed = false;
    player->isAvailable = true;
    // The protection is added before the active state listens for hits again, so a rider still
    // touching the obstacle does not crash at once.
    character->AddBehaviour<InvulnerableBehaviour>();
    player->fadeMusic(1, 0.5f);
    player->SetHudVisible(true);
    player->SetState<PlayerActiveState>();
}

// Closes the room, and on the level's last room also works out the bonuses. On every path
// onRoomCompleted follows later, either after a second or through the room-complete message.
void PlayerRoomCompleteState::Startup() {
    MagicCarpetRideSessionData& s = *player->sessionData;
    player->SetHudVisible(false);
    player->SetClearHudMessages();
    character->ResetAnimatorsToDefaultMoving();
    character->SetState<CharacterRoomCompleteState>(
        [&](CharacterRoomCompleteState& state) { state.isTutorial = s.isTutorial; });
    // The timer stops before the remaining time is read for the bonus.
    s.isTimerActive = false;
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Find())
        environment->EndPlay();
    if (player->gameCamera)
        player->gameCamera->RemoveState();
    // The callback is tied to the player and holds its own reference to it, so it does not depend
    // on this state still being there when it runs.
    const Action<> completed = {player, [player = player] { player->onRoomCompleted(); }};
    // roomIndex counts from 0, so in a level of three rooms index 2 is the last. Without level
    // data the room is treated as the last one.
    const bool isLastRoom =
        !player->levelData || s.roomIndex + 1 >= player->levelData->RoomsCount();
    if (!isLastRoom) {
        // The bonuses are the level's, counted at the end of its last room.
        if (player->gameHud) {
            player->gameHud->ShowScreenFlash(Color::White, 0.1f, 0.3f);
            player->gameHud->ClearMessages();
            player->gameHud->AnimateOut(0);
        }
        Dudu::ComponentExtensions::DelayCallback(player, 1, completed);
        return;
    }
    // A single crash in the session forfeits the whole bonus, and without level data there is
    // none.
    s.perfectRunBonusScore =
        s.crashCount == 0 && player->levelData ? player->levelData->noCrashBonus : 0;
    s.timeBonusScore = PlayerScoring::TimeBonus(s.RemainTime());
    // The total is kept apart from the running score, which the bonuses leave unchanged.
    s.totalScore = s.score + s.timeBonusScore + s.perfectRunBonusScore;
    const Ref<MagicCarpetRideHud> screen = player->gameHud;
    if (screen) {
        screen->ShowScreenFlash(Color::White, 0.1f, 0.3f);
        screen->ClearMessages();
        screen->AnimateOut(0);
    }
    // With no message to wait for, a plain delay reports the end of the room; otherwise the
    // callback goes along with the message.
    if (s.isTutorial || !screen)
        Dudu::ComponentExtensions::DelayCallback(player, 1, completed);
    else
        screen->ShowRoomCompleteMessage(s.timeBonusScore, s.perfectRunBonusScore, s.totalScore,
                                        0.5f, completed);
}

void PlayerInActiveState::OnCreate() {
    // The base must run first, because it fetches the rider that is put to rest below.
    PlayerState::OnCreate();
    if (character)
        character->SetState<CharacterInActiveState>();
}

void PlayerInActiveState::Startup() {
    player->SetHudVisible(false);
}

}
