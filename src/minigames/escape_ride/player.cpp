/*
 * Runs the player's side of the ride: it builds the bike and rider, and hands control to one
 * player state at a time, from the start through the ride to the exit or failure. Each state
 * copies the player's bike and rider when it is created, so the pair must exist before a state is
 * set. Controls and self-driving act on physics steps, while wheelies, jumps and flips are
 * measured per frame and added to the game manager's session data, from which the HUD is
 * refreshed. Jump data passes from the air to the landing through shared fields, so the order of
 * the per-frame calls matters.
 */
#include "minigames/escape_ride/player.h"

#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/gorvane_base.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/player_crash.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/escape_ride/vorpuff_prompt.h"

// Members are listed by name in these descriptions, so a renamed or removed field has to be
// changed here as well as in the header.
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::CheckpointInfo,
                    Fields(id, position, rotation, startSpeed))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerBehaviour, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Player, Engine::Behaviour,
             Fields(onPlayStarted, onTrickLanded, onRestartStart, onRestartDone, onCrashed,
                    onReachedEndGoal, onThrottleApplied, onBrakeApplied, onSpinApplied,
                    onCheckpointReached, onCharacterCreated, MotorbikeTemplate, characterType,
                    invulerableWaitTime),
             Watched(character, vehicle, checkpointInfo))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerGameStartingState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState, Watched(hasStarted))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerActiveState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState, Fields(minWheelieDistance),
             Watched(wheelieTime, wheelieDistance, isWheelie, isJumping, isInAir, airTime,
                     bigAirTime, jumpDeltaAngle, jumpSpeedBoost, isPerformingTrick, riderGroundTime,
                     isTumbling))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerLevelGoalReachedState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState, Watched(passedTime))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerLevelCompleteState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerLevelFailedState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The bike drives itself while its motor is slower than this.
constexpr float SelfDriveMotorLimit = 3000;
/// A new bike's back wheel spins this many times its start speed.
constexpr float StartWheelSpeedFactor = 10;

// Tricks.
constexpr float WheelieTiltLimit = 5;
// Seconds a wheelie may be broken off and still go on as the same one.
constexpr float WheelieEndGap = 0.15f;
// Seconds of wheel contact that end a jump. The same span is how long the rider's body may touch
// the ground before the bike counts as tumbling.
constexpr float LandingTime = 0.25f;
// Distance from the ground that a jump must pass before its air time counts.
constexpr float AirHeight = 1.5f;
constexpr float BigAirHeight = 3;
// Seconds above BigAirHeight before the rider strikes the trick pose.
constexpr float AirTrickTime = 1;
// Less than a full turn, so a flip counts before the bike has come all the way round.
constexpr float FlipAngle = 225;
constexpr float BackFlipBoost = 2;
constexpr float FrontFlipBoost = 0.5f;
constexpr float TrailFadeTime = 1;
constexpr float TrailStartWidth = 0.5f;
/// A short trick's banner stays a moment before it goes.
constexpr float ShortTrickTime = 1;
constexpr float ShortTrickOutDelay = 0.3f;
constexpr float ScoreDelay = 0.1f;
constexpr char BackFlipName[] = "Back Flip";
constexpr char FrontFlipName[] = "Front Flip";

// The exit.
constexpr float GoalAngleLimit = 15;
// Longest wait in seconds for the bike to level out before the level completes anyway.
constexpr float GoalSettleTime = 2;
constexpr float BonusEndWidth = 284;
constexpr float BonusEndDelay = 0.1f;
constexpr float BonusEndTime = 0.2f;

/// 0.5 to 1 as the seconds go from 0 to 2.
float TrailWidthFor(float seconds) {
    // One second gives 0.75; from two seconds on the width stays at 1.
    return Math::Lerp(TrailStartWidth, 1, Math::Clamp01(seconds * 0.5f));
}

}

// The state looks for the Player on its own object and takes over the bike and rider held at that
// moment. A bike or rider created later is not picked up, so a new pair needs a new state.
void PlayerState::OnCreate() {
    player = GetComponent<Player>();
    if (player) {
        vehicle = player->vehicle;
        character = player->character;
    }
}

void PlayerState::DriveItself() {
    // The motor may turn either way, so its speed is compared without its sign. At or above the
    // limit no more throttle is given, but the bike is still held upright.
    if (std::abs(vehicle->BackWheelMotorSpeed()) < SelfDriveMotorLimit)
        vehicle->ApplyThrottle();
    vehicle->KeepUpRight(1);
}

// The player.

void Player::OnDestroy() {
    RemoveState();
}

// Parent for new bikes and riders; it is empty while there is no game manager.
Ref<SceneObject> Player::Environment() const {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    return manager ? manager->environmentTransform : Ref<SceneObject>();
}

void Player::RemoveAllBehaviours() {
    // Inactive children are searched too, so a behaviour on a switched-off object is also ended.
    // Shutdown comes before Destroy, while the behaviour can still undo what it set up.
    for (const Ref<PlayerBehaviour>& behaviour :
         GetComponentsInChildren<PlayerBehaviour>(Search::WithInactive)) {
        behaviour->Shutdown();
        Destroy(behaviour);
    }
}

// Any former bike goes first, so the player holds one at most. The rider is not moved over:
// CreateCharacter has to follow to seat one on the new bike.
Ref<Motorbike> Player::CreateVehicle(Vector3 position, Quaternion rotation) {
    RemoveVehicle();
    const Ref<SceneObject> bike = Instantiate(MotorbikeTemplate, Environment());
    bike->SetName(MotorbikeTemplate->GetName());
    bike->SetPosition(position);
    bike->SetRotation(rotation);
    vehicle = bike->GetComponent<Motorbike>();
    return vehicle;
}

// Needs the bike to exist already, because the rider is attached to the current vehicle, and needs
// the template manager to be present. Both creation events are raised after the attaching, the
// player's own before the manager's, so listeners find the rider in place.
Ref<Character> Player::CreateCharacter() {
    RemoveCharacter();
    const Ref<Template> riderTemplate =
        EscapeQuelmontTemplateManager::Instance()->GetCharacterTemplate(characterType);
    const Ref<SceneObject> rider = Instantiate(riderTemplate, Environment());
    rider->SetName(riderTemplate->GetName());
    character = rider->GetComponent<Character>();
    character->AttachToVehicle(vehicle);
    onCharacterCreated();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->onCharacterCreated();
    return character;
}

void Player::SetOffAtCheckpointSpeed() {
    // Bike and rider get the same velocity, so neither is jerked along by the other. With a ground
    // direction of (0.8, 0.6) and a start speed of 10, both move at (8, 6) and the wheel speed is
    // set to 100.
    const Vector2 start = vehicle->GroundDirection().XY() * checkpointInfo.startSpeed;
    character->SetVelocity(start, 0);
    vehicle->SetVelocity(start, 0);
    vehicle->SetWheelSpeed(checkpointInfo.startSpeed * StartWheelSpeedFactor);
    vehicle->UpdateWheelFriction();
}

// The order is fixed: the rider needs the bike, and the speed needs both. No player state is set
// here, and a state created earlier still refers to the former pair, so the caller has to set a
// new one afterwards.
void Player::CreateCharacterAtLastCheckpoint() {
    CreateVehicle(checkpointInfo.position, checkpointInfo.rotation);
    CreateCharacter();
    SetOffAtCheckpointSpeed();
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->ResetToStart();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        if (manager->gameCamera)
            manager->gameCamera->FollowTarget(vehicle->cameraTarget);
}

// The reference is emptied at once, so HasCharacter() is false straight after the call and a
// second call does nothing.
void Player::RemoveCharacter() {
    if (character)
        Destroy(character->GetObject());
    character = {};
}

void Player::RemoveVehicle() {
    if (vehicle)
        Destroy(vehicle->GetObject());
    vehicle = {};
}

void Player::CheckpointCollected(int id, Vector3 position, Quaternion rotation, float startSpeed) {
    // The latest report replaces the former one whatever its id; ids are not compared. It is
    // stored before the event, so listeners already read the new checkpoint.
    checkpointInfo = {id, position, rotation, startSpeed};
    onCheckpointReached();
}

// The option travels in the callback given to SetState, so that it is in place when the crashed
// state starts up.
void Player::SetCrashedState(CrashOption option) {
    SetState<PlayerCrashedState>(
        [option](PlayerCrashedState& state) { state.crashOption = option; });
}

void Player::SetDestroyedState(DestroyOption option) {
    SetState<PlayerDestroyedState>(
        [option](PlayerDestroyedState& state) { state.destroyOption = option; });
}

void Player::SetGameStarted() {
    // Listeners run before the change of state, so they still find the player in the state from
    // before the ride.
    onPlayStarted();
    SetState<PlayerActiveState>();
}

void Player::SetLevelGoalReached() {
    SetState<PlayerLevelGoalReachedState>();
}

// Before the start gate.

void PlayerGameStartingState::Startup() {
    vehicle->SetSmokeParticleSystemEmitEnabled(false);
    vehicle->SetDirtParticleSystemEmitEnabled(false);
    vehicle->ClearSmokeParticleSystem();
    vehicle->ClearDirtParticleSystem();
    rigidBodies = vehicle->rigidBodies;
    rigidBodies.insert(rigidBodies.end(), character->rigidBodies.begin(),
                       character->rigidBodies.end());
    for (const Ref<Body2D>& body : rigidBodies) {
        if (!body)
            continue;
        rigidBodyVelocityDictionary.emplace_back(
            body, RigidBodyVelocity{body->GetVelocity(), body->GetAngularVelocity()});
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    // Without a HUD there is no card whose callback could go on to the countdown, so it starts
    // directly; a tutorial level skips the cards as well.
    if (!manager || !manager->hud || manager->levelData.isTutorial) {
        StartCountdown();
        return;
    }
    manager->hud->ShowHowToPlayMessage(0, {this, &PlayerGameStartingState::ShowLevelStart});
}

void PlayerGameStartingState::ShowLevelStart() {
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->hud->ShowLevelStartGameMessage(0,
                                                {this, &PlayerGameStartingState::StartCountdown});
}

void PlayerGameStartingState::StartCountdown() {
    // The ride's physics steps are laid out afresh from this moment, so that however long the
    // how-to-play card and the banner stayed up, the bike rides off alike. Two things went on under
    // them all the same: the bodies were only stilled, and settle on their wheels by a hair, and
    // the spawners' waits have run since the track came to life.
    Time::RestartPhysicsSteps();
    // From here OnPhysicsStep drives the bike, so it is already rolling while the countdown plays.
    hasStarted = true;
    vehicle->SetSmokeParticleSystemEmitEnabled(true);
    vehicle->SetDirtParticleSystemEmitEnabled(true);
    for (const auto& [body, velocity] : rigidBodyVelocityDictionary)
        if (body) {
            body->SetVelocity(velocity.linearVelocity);
            body->SetAngularVelocity(velocity.angularVelocity);
        }
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (manager && manager->hud)
        manager->hud->PlayStartGameCountdown(0);
}

void PlayerGameStartingState::OnPhysicsStep() {
    if (hasStarted && vehicle)
        DriveItself();
}

// The ride.

int PlayerActiveState::ToFeet(float worldDistance) {
    return int(std::floor(worldDistance * GameConstants::distanceToUnits /
                          GameConstants::distanceScaleFactor));
}

// Points into the game manager's own data and is null without a manager. It is fetched for each
// use instead of being kept, and callers test it.
EscapeQuelmontGameSessionData* PlayerActiveState::Session() const {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    return manager ? &manager->sessionData : nullptr;
}

// The base call comes first because it fills in the player, bike and rider. Without a HUD the
// on-screen controls stay empty and the ride answers to the keyboard alone.
void PlayerActiveState::OnCreate() {
    PlayerState::OnCreate();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance()) {
        hud = manager->hud;
        if (hud)
            playerControls = hud->playerControls;
    }
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->SetPlayerActivated();
}

void PlayerActiveState::Startup() {
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance()) {
        manager->onVorpuffAddedToVehicle.Add(this, &PlayerActiveState::OnVorpuffAdded);
        manager->onVorpuffRemovedFromVehicle.Add(this, &PlayerActiveState::OnVorpuffRemoved);
        manager->onVorpuffDamaged.Add(this, &PlayerActiveState::OnVorpuffDamaged);
    }
    if (character)
        character->onBodyGrounded.Add(this, &PlayerActiveState::OnRiderGrounded);
}

// Takes back each subscription made in Startup, so no event calls into an ended state; a new
// handler has to be added in both places. A wheelie still going on is not added to the session,
// since only EndWheelie does that.
void PlayerActiveState::Shutdown() {
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance()) {
        manager->onVorpuffAddedToVehicle.Remove(this, &PlayerActiveState::OnVorpuffAdded);
        manager->onVorpuffRemovedFromVehicle.Remove(this, &PlayerActiveState::OnVorpuffRemoved);
        manager->onVorpuffDamaged.Remove(this, &PlayerActiveState::OnVorpuffDamaged);
    }
    if (character)
        character->onBodyGrounded.Remove(this, &PlayerActiveState::OnRiderGrounded);
    if (wheelieProgressMessage) {
        wheelieProgressMessage->StopValuePulse();
        wheelieProgressMessage->AnimateOut(0);
    }
}

void PlayerActiveState::OnPhysicsStep() {
    if (vehicle && character)
        Drive();
}

// Throttle wins over the brake, and left wins over right, when both are held. The events are
// raised on each physics step for as long as the control is held, not once per press.
void PlayerActiveState::Drive() {
    // A control counts as held through any of its keys or through its on-screen button, which is
    // passed as a pointer to member so that one lambda serves all four.
    const auto held = [&](std::initializer_list<Key> keys,
                          Ref<PressButton> EscapeQuelmontPlayerControls::* button) {
        if (std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); }))
            return true;
        return playerControls && playerControls->IsPressed(playerControls.Get()->*button);
    };
    if (held({Key::Up, Key::W}, &EscapeQuelmontPlayerControls::accelerateButton)) {
        vehicle->ApplyThrottle();
        player->onThrottleApplied();
    } else if (held({Key::LeftShift, Key::RightShift, Key::Down, Key::S},
                    &EscapeQuelmontPlayerControls::brakeButton)) {
        vehicle->ApplyBrakes(1);
        player->onBrakeApplied();
    } else {
        vehicle->ReleaseThrottle();
    }
    if (held({Key::Left, Key::A}, &EscapeQuelmontPlayerControls::spinLeftButton)) {
        vehicle->SpinLeft(1);
        character->LeanLeft();
        player->onSpinApplied();
    } else if (held({Key::Right, Key::D}, &EscapeQuelmontPlayerControls::spinRightButton)) {
        vehicle->SpinRight(1);
        character->LeanRight();
        player->onSpinApplied();
    } else {
        vehicle->SpinReset();
        character->LeanReset();
    }
    // The same call is made by the on-screen prompt set up in OnVorpuffAdded.
    if (Input::WasPressed(Key::Space))
        vehicle->ApplyDamageToNextVorpuff();
}

// The wheelie is updated whether or not the bike is in a jump. The landing comes before the air
// work and stops it while a wheel has contact, so turns and air time are measured only with the
// wheels free.
void PlayerActiveState::OnFrame() {
    if (!vehicle || !character)
        return;
    UpdateWheelie();
    if (UpdateLanding())
        return;
    UpdateAir();
}

// A wheelie is exactly one wheel on the ground with the bike tilted more than 5 degrees from it,
// to either side. Its first frame only records the wheel and the contact point; distance and time
// build up from the second frame on.
void PlayerActiveState::UpdateWheelie() {
    const bool holds = vehicle->WheelGroundContactCount() == 1 &&
                       std::abs(vehicle->AngleBetweenGround()) > WheelieTiltLimit;
    if (!holds) {
        if (!isWheelie)
            return;
        // A break of 0.1 s leaves the wheelie running, while one of 0.2 s ends it. The last
        // contact point stays as it was during the break, so if the same wheel carries on, the
        // stretch in between counts as distance, but not as time.
        wheelieEndTime += Time::Delta();
        if (wheelieEndTime > WheelieEndGap)
            EndWheelie();
        return;
    }
    const Ref<MotorbikeWheel> wheel = vehicle->GroundContactedWheels().front();
    const Vector3 point = wheel->FirstGroundContactPoint();
    // A change of wheel adds no distance.
    if (wheel != lastContactedWheel)
        lastWheelContactPosition = point;
    lastContactedWheel = wheel;
    if (isWheelie) {
        wheelieDistance += Vector3::Distance(point, lastWheelContactPosition);
        wheelieTime += Time::Delta();
        if (wheelieDistance > minWheelieDistance) {
            // Reached once per wheelie, when it first passes the minimum distance. The trail and
            // the rider's pose start together with the message, so without a HUD none of them
            // does.
            if (!wheelieProgressMessage && hud) {
                wheelieProgressMessage = hud->ShowWheelieProgressMessage();
                wheelieProgressMessage->SetDistanceValue(0);
                wheelieProgressMessage->PlayValuePulse();
                vehicle->SetTrailRendererColor(vehicle->wheelieTrailColor, true, 0, TrailFadeTime);
                vehicle->SetTrailWidthMultiplier(TrailStartWidth);
                vehicle->SetTrailRendererEmitEnabled(true);
                if (character->poseAnimation)
                    character->poseAnimation->SetState<CharacterWheeliePoseState>();
            }
            if (wheelieProgressMessage)
                wheelieProgressMessage->SetDistanceValue(ToFeet(wheelieDistance));
            vehicle->SetTrailWidthMultiplier(TrailWidthFor(wheelieTime));
        }
    }
    // Holding again clears the gap, so short breaks do not add up over a long wheelie.
    wheelieEndTime = 0;
    lastWheelContactPosition = point;
    isWheelie = true;
}

// Only a wheelie beyond the minimum distance reaches the session; a shorter one is simply
// forgotten. The resets come last because the message, the total and the score all read the old
// values.
void PlayerActiveState::EndWheelie() {
    if (wheelieDistance > minWheelieDistance) {
        if (wheelieProgressMessage) {
            wheelieProgressMessage->StopValuePulse();
            wheelieProgressMessage->AnimateOut(wheelieTime < ShortTrickTime ? ShortTrickOutDelay
                                                                            : 0);
        }
        wheelieProgressMessage = {};
        if (EscapeQuelmontGameSessionData* session = Session()) {
            // Feet are rounded down for each wheelie before they are added, so the total matches
            // the distances shown: two of 12.8 ft make 24, not 25.
            session->tricks.wheelieDistance += float(ToFeet(wheelieDistance));
            if (hud && hud->tricksInfo) {
                hud->tricksInfo->SetWheelieText(
                    EscapeQuelmontTricksInfo::WheelieText(session->tricks.wheelieDistance));
                hud->tricksInfo->PlayBounceWheelie();
            }
        }
        AnimateScore();
    }
    vehicle->SetTrailRendererEmitEnabled(false);
    lastContactedWheel = {};
    isWheelie = false;
    wheelieTime = 0;
    wheelieDistance = 0;
}

// Returns true whenever a wheel has contact, even before the landing counts. A touch of 0.1 s
// therefore pauses the air work but leaves the jump going, and the next UpdateAir picks up the
// turn made meanwhile, because jumpLastAngle was not moved on.
bool PlayerActiveState::UpdateLanding() {
    if (vehicle->WheelContactCount() == 0)
        return false;
    onGroundTime += Time::Delta();
    if (onGroundTime > LandingTime) {
        // Only a lasting landing clears the rider's ground time and the tumbling; a brief wheel
        // touch while the bike whirls over does not.
        riderGroundTime = 0;
        isTumbling = false;
    }
    if (!(onGroundTime > LandingTime && isJumping))
        return true;
    EndJump(true);
    return true;
}

void PlayerActiveState::EndJump(bool isLanded) {
    // Boost gathered by flips is spent here and must be read before it is zeroed below. When the
    // jump ends on the rider's body, it is lost.
    if (isLanded && jumpSpeedBoost > 0)
        vehicle->EnagageBoost(jumpSpeedBoost);
    // A hop that never rose above AirHeight has no air time, so it leaves the total and the score
    // alone.
    if (isInAir && airTime > 0) {
        if (airTimeProgressMessage) {
            airTimeProgressMessage->StopValuePulse();
            airTimeProgressMessage->AnimateOut(airTime < ShortTrickTime ? ShortTrickOutDelay : 0);
        }
        airTimeProgressMessage = {};
        if (EscapeQuelmontGameSessionData* session = Session()) {
            session->tricks.airTime += airTime;
            if (hud && hud->tricksInfo) {
                hud->tricksInfo->SetAirTimeText(
                    EscapeQuelmontTricksInfo::AirTimeText(session->tricks.airTime));
                hud->tricksInfo->PlayBounceAirTime();
            }
        }
        AnimateScore();
    }
    vehicle->SetTrailRendererEmitEnabled(false);
    // The turned angle is not cleared here; UpdateAir does that on the first frame of the next
    // jump.
    isJumping = isInAir = isPerformingTrick = false;
    airTime = bigAirTime = jumpSpeedBoost = 0;
}

// A bike that comes down on its rider crashes; a sheltered one bounces and may whirl over and
// over on the rider's back, which is no flip and no air time. A graze no longer than a landing
// is neither: the flip goes on as it would over a wheel's touch.
void PlayerActiveState::OnRiderGrounded() {
    // Each raise of the event adds one frame's time, and the sum is kept between grazes until the
    // wheels have landed. Two grazes of 0.15 s in one jump make 0.3 s, which is past LandingTime
    // and starts the tumbling.
    riderGroundTime += Time::Delta();
    if (riderGroundTime <= LandingTime)
        return;
    isTumbling = true;
    if (isJumping)
        EndJump(false);
}

void PlayerActiveState::UpdateAir() {
    // Leaving the ground restarts the landing timer, so several short touches never add up to a
    // landing. This has to happen while tumbling too, hence before the return.
    onGroundTime = 0;
    if (isTumbling)
        return;
    const float rotation = vehicle->ChassisRigidBody()->GetRotation();
    if (!isJumping) {
        isJumping = true;
        isInAir = false;
        jumpDeltaAngle = airTime = bigAirTime = 0;
        // Starting from the current angle makes the first frame's turn zero, whatever way up the
        // bike took off.
        jumpLastAngle = rotation;
    }
    const float height = vehicle->GroundDistance();
    // Once the height is passed, the jump stays in the air until EndJump, so air time goes on
    // counting when the bike dips below it again.
    if (!isInAir && height > AirHeight) {
        if (!airTimeProgressMessage && hud) {
            airTimeProgressMessage = hud->ShowAirTimeProgressMessage();
            airTimeProgressMessage->SetTimeValue(0);
            vehicle->SetTrailRendererColor(vehicle->airTrailColor, true, 0, TrailFadeTime);
            vehicle->SetTrailWidthMultiplier(TrailStartWidth);
            vehicle->SetTrailRendererEmitEnabled(true);
            airTimeProgressMessage->PlayValuePulse();
        }
        isInAir = true;
    }
    if (isInAir) {
        airTime += Time::Delta();
        if (airTimeProgressMessage)
            airTimeProgressMessage->SetTimeValue(airTime);
        vehicle->SetTrailWidthMultiplier(TrailWidthFor(airTime));
        // The time above BigAirHeight need not be in one piece: 0.6 s and later 0.5 s in the same
        // jump are enough for the trick pose.
        if (height > BigAirHeight)
            bigAirTime += Time::Delta();
    }
    if (!isPerformingTrick && bigAirTime > AirTrickTime) {
        if (character->poseAnimation)
            character->poseAnimation->SetState<CharacterAirTrickPoseState>();
        isPerformingTrick = true;
    }
    // The turn is signed, so a flip turned back before it is done counts nothing.
    const bool wasTurningBack = jumpDeltaAngle >= 0;
    // Turns add up at any height, not just above AirHeight. At 10 degrees a frame the sum reaches
    // 220 after 22 turns, which is not enough, and 230 after 23, which is a flip. The plain
    // difference relies on the rotation running on past a full turn instead of wrapping round.
    jumpDeltaAngle += rotation - jumpLastAngle;
    if (std::abs(jumpDeltaAngle) > FlipAngle)
        LandFlip(wasTurningBack);
    jumpLastAngle = rotation;
}

// Runs in mid-air as soon as the turn is large enough, not at touchdown. The flip is counted and
// scored at once, but its boost waits for EndJump and a landing on the wheels.
void PlayerActiveState::LandFlip(bool isBackFlip) {
    EscapeQuelmontGameSessionData* session = Session();
    if (hud)
        hud->ShowTrickResultMessage(isBackFlip ? BackFlipName : FrontFlipName, isBackFlip);
    // Boosts of one jump add up: a back flip and a front flip give 2.5.
    jumpSpeedBoost += isBackFlip ? BackFlipBoost : FrontFlipBoost;
    if (session) {
        // A reference, so the increment goes into the session itself and the text below shows the
        // new count.
        int& count = isBackFlip ? session->tricks.backFlips : session->tricks.frontFlips;
        ++count;
        if (hud && hud->tricksInfo) {
            const std::string text = EscapeQuelmontTricksInfo::FlipsText(count);
            if (isBackFlip) {
                hud->tricksInfo->SetBackFlipsText(text);
                hud->tricksInfo->PlayBounceBackFlips();
            } else {
                hud->tricksInfo->SetFrontFlipsText(text);
                hud->tricksInfo->PlayBounceFrontFlips();
            }
        }
    }
    AnimateScore();
    player->onTrickLanded();
    // The next flip starts from zero and the surplus over FlipAngle is dropped, so one long jump
    // can hold several flips.
    jumpDeltaAngle = 0;
}

// The score is worked out from the session's tricks, so the session has to be updated before this
// is called.
void PlayerActiveState::AnimateScore() {
    const EscapeQuelmontGameSessionData* session = Session();
    if (session && hud && hud->scoreInfo)
        hud->scoreInfo->AnimateValueTo(session->TrickScore(), ScoreDelay);
}

void PlayerActiveState::OnVorpuffAdded() {
    // The prompt is put up for the first one attached only; the count already includes it. Further
    // ones share the prompt that is there.
    if (!vehicle || vehicle->attachedVorpuffsCount != 1 || !hud)
        return;
    // A message from before may still be on its way out after OnVorpuffRemoved, so it is removed
    // before a new one is shown.
    if (hud->HasAttachedVorpuffsMessage())
        hud->RemoveAttachedVorpuffsMessage();
    const auto prompt = hud->ShowAttachedVorpuffsMessage();
    const Ref<Motorbike> bike = vehicle;
    // The handler holds the bike and not this state, so a press acts on the bike the prompt was
    // shown for and does not depend on the state still being there.
    prompt->onPressed = {bike, [bike] { bike->ApplyDamageToNextVorpuff(); }};
}

void PlayerActiveState::OnVorpuffRemoved() {
    if (vehicle && vehicle->attachedVorpuffsCount == 0 && hud && hud->HasAttachedVorpuffsMessage())
        hud->vorpuffsAttachedMessage->AnimateOut(1);
}

void PlayerActiveState::OnVorpuffDamaged() {
    if (hud && hud->HasAttachedVorpuffsMessage())
        hud->vorpuffsAttachedMessage->PlayHitBounce();
}

// The exit.

void PlayerLevelGoalReachedState::Startup() {
    character->SetState<CharacterPassedLevelState>();
    vehicle->SetState<MotorbikePassedLevelState>();
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (manager) {
        // The clock and the player's part of the session stop at the exit itself, so the time the
        // bike takes to settle is not played time.
        manager->sessionData.isTimerActive = false;
        manager->sessionData.isPlayerActive = false;
    }
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->SetPlayerDeactivated();
    if (manager && manager->hud) {
        if (const Ref<EscapeQuelmontGameClock> clock = manager->hud->clock) {
            clock->StopSirenPulse();
            if (clock->scoreInfo)
                clock->scoreInfo->AnimateWidthTo(BonusEndWidth, BonusEndDelay, BonusEndTime);
        }
        manager->hud->ClearMessages();
        manager->hud->ClearContents();
    }
    const Vector3 ground = vehicle->GroundDirection();
    const float groundAngle = std::atan2(ground.y, ground.x) * Math::RadToDeg;
    // DeltaAngle takes the short way round: a chassis at 350 degrees on ground at 10 is 20 off,
    // not 340, and is turned to the ground. At 15 or less the bike is left to KeepUpRight.
    if (std::abs(Math::DeltaAngle(vehicle->chassis->WorldAngle(), groundAngle)) > GoalAngleLimit) {
        // The bodies hang from the chassis only while the angle is set, and go back to the vehicle
        // right after; the three calls belong together in this order.
        vehicle->SetParentRigidBodiesToChassis();
        vehicle->SetAngle(groundAngle);
        vehicle->SetParentRigidBodiesToVehicle();
    }
    if (manager && manager->gameCamera)
        manager->gameCamera->RemoveState();
}

void PlayerLevelGoalReachedState::OnPhysicsStep() {
    vehicle->KeepUpRight(1);
}

void PlayerLevelGoalReachedState::OnFrame() {
    passedTime += Time::Delta();
    // At 20 degrees the bike waits until 2 s have passed, while at 10 degrees it goes on at once.
    // The time limit keeps a bike that cannot right itself from holding up the end of the level.
    if (std::abs(vehicle->AngleBetweenGround()) >= GoalAngleLimit && passedTime < GoalSettleTime)
        return;
    player->onReachedEndGoal();
    player->SetState<PlayerLevelCompleteState>();
}

// The goal state has already made this call; making it here as well means the state does not
// depend on how it was entered.
void PlayerLevelCompleteState::Startup() {
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->SetPlayerDeactivated();
}

void PlayerLevelCompleteState::OnPhysicsStep() {
    vehicle->ApplyBrakes(1);
    vehicle->KeepUpRight(1);
}

// All the work is done once here. The state has no physics step of its own, so from now on the
// player neither drives the bike nor holds it upright.
void PlayerLevelFailedState::Startup() {
    character->SetState<CharacterFailedLevelState>();
    vehicle->SetState<MotorbikeFailedLevelState>();
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (manager)
        manager->sessionData.isActive = false;
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current()) {
        environment->SetPlayerDeactivated();
        // Inactive objects are searched too, so the exit's doors are shut even if the exit is
        // switched off when the ride fails.
        if (const auto exit =
                environment->GetComponentInChildren<EndGoalTrigger>(Search::WithInactive))
            exit->SetDoorsShut();
    }
    if (manager && manager->hud) {
        if (manager->hud->clock)
            manager->hud->clock->SetTimeRanOut();
        manager->hud->ClearMessages();
        manager->hud->ClearContents();
    }
    if (manager && manager->gameCamera)
        manager->gameCamera->RemoveState();
}

}
