/*
 * Runs the player's side of the race as a chain of states: the start, the race itself, a crash,
 * the drive to the bank and the result. In the driving states each physics step pushes the
 * vehicle, while messages and contacts of the rider's head decide when the next state takes over.
 * A crash replaces the vehicle and leads back either to the race or to the drive to the bank.
 * Player holds what outlives a state, such as the current vehicle, the pickup count and the
 * effects still to be drawn. Each state takes its own reference to the vehicle when it is created,
 * so code that replaces the vehicle has to renew that reference as well.
 */
#include "minigames/vornash/vehicle_chase/player.h"

#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/bank.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/game_speed.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/player_controls.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"
#include "minigames/vornash/vehicle_chase/robber.h"
#include "minigames/vornash/vehicle_chase/scene_environment.h"
#include "minigames/vornash/vehicle_chase/template_manager.h"
#include "minigames/vornash/vehicle_chase/vehicle_forces.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::ZoboPowAffectType, BRICK_WALL, FROZEN, HUGS, INKED, LOVE,
                  RAINBOWS)
LUM_DESCRIBE(Vornash::ZoboRacers::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::PausablePlayerState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::StartingLevelState, Vornash::ZoboRacers::PausablePlayerState,
             Methods(OnEventReachedGameStart))
LUM_DESCRIBE(Vornash::ZoboRacers::ActiveState, Vornash::ZoboRacers::PausablePlayerState,
             Watched(isInAir, isDropping),
             Methods(OnEventReachedEndGoal, OnEventAddZoboPowCollectable))
LUM_DESCRIBE(Vornash::ZoboRacers::ResetVehicleState, Vornash::ZoboRacers::PausablePlayerState,
             Watched(hasReachedEndGoal), Methods(OnEventReachedEndGoal))
LUM_DESCRIBE(Vornash::ZoboRacers::MoveToBankState, Vornash::ZoboRacers::PausablePlayerState,
             Watched(isBraking))
LUM_DESCRIBE(Vornash::ZoboRacers::LevelPassedState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::LevelFailedState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::Player, Engine::Behaviour,
             Fields(onPlayStarted, onReachedEndGoal, boostForce, decaySpeed, dropForce,
                    minSpeedForce, minVehicleSpeed, startMotorSpeed, startSpeedForce,
                    characterType),
             Watched(currentValue),
             Methods(OnEventReachedGameStart, OnEventReachedEndGoal, OnEventAddZoboPowCollectable,
                     OnEventSlowMoStarted, OnEventSlowMoEnded))

namespace Vornash::ZoboRacers {

namespace {

/// Higher than this above the ground with no wheel touching, the vehicle is in the air.
constexpr float TakeOffHeight = 0.3f;
/// A dive boosts only a vehicle that lies this close along the slope.
constexpr float BoostAlignment = 10;
// The slope in degrees at which a dive gets the whole of boostForce. Below it the boost grows
// evenly, so 22.5 degrees gives half.
constexpr float FullBoostSlope = 45;
constexpr float DiveSpinDamping = 0.8f;
/// The crash: the wreck's jump and spin, the wait for the new vehicle, the camera's closeness.
constexpr Vector2 WreckImpulse{0, 45};
constexpr float WreckTorque = 5;
constexpr float WreckShrinkDelay = 1;
// Longer than WreckShrinkDelay, so the wreck has a second to shrink before the new vehicle takes
// its place.
constexpr float NewVehicleDelay = 2;
constexpr float CrashViewWidth = 7;
constexpr float BankViewWidth = 16;
// After a crash the camera starts to follow slowly and speeds up evenly over RejoinTime, instead
// of jumping to the new vehicle. Halfway, after one second, the speed is 32, 12, 31.
constexpr Vector3 RejoinFollowSpeed{4, 4, 2};
constexpr Vector3 FullFollowSpeed{60, 20, 60};
constexpr float RejoinTime = 2;

// Downhill to the right is positive: the direction (1, -1) lies at -45 degrees, and from there to
// 0 is 45. Level ground gives 0 and a climb gives a negative angle, which Dive relies on.
float SlopeAngle(Vector3 groundDirection) {
    return Math::DeltaAngle(std::atan2(groundDirection.y, groundDirection.x) * Math::RadToDeg, 0);
}

// The difference is wrapped, so directions at 170 and -170 degrees are 20 apart and not 340. Only
// x and y count.
float UnsignedAngle(Vector3 a, Vector3 b) {
    return std::abs(Math::DeltaAngle(std::atan2(a.y, a.x) * Math::RadToDeg,
                                     std::atan2(b.y, b.x) * Math::RadToDeg));
}

}

// Read once, when the state is created. A state that calls CreateVehicle has to store the result
// here itself, as ResetVehicleState does.
void PlayerState::OnCreate() {
    player = GetComponent<Player>();
    if (player)
        vehicle = player->vehicle;
}

Ref<Player> Player::Current() {
    return FindComponent<Player>();
}

// The position is a point on the ground, not the chassis centre: the vehicle is raised along its
// own tilted up direction by groundToChassisDistance. With no tilt and a distance of 1.5, the
// point (10, 2) puts it at (10, 3.5). The old vehicle is removed first, so the player holds one at
// a time, and the caller still has to seat the rider.
Ref<Vehicle> Player::CreateVehicle(Vector3 position, Quaternion rotation) {
    RemoveVehicle();
    const Ref<Template> source =
        ZoboRacersTemplateManager::Instance()->GetVehicleTemplate(characterType);
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    vehicle =
        Instantiate<Vehicle>(source, manager ? manager->environmentTransform : Ref<SceneObject>());
    vehicle->SetPosition(position + rotation * Vector3(0, 1, 0) * vehicle->groundToChassisDistance,
                         rotation);
    return vehicle;
}

void Player::RemoveVehicle() {
    if (vehicle)
        Destroy(vehicle->GetObject());
    // Cleared at once, so that the null checks in the slow motion handlers do not act on a vehicle
    // that is on its way out.
    vehicle = {};
}

void Player::ResetAvailableZoboPowAffectTypes() {
    zoboPowAffectTypes = {ZoboPowAffectType::BRICK_WALL, ZoboPowAffectType::FROZEN,
                          ZoboPowAffectType::HUGS,       ZoboPowAffectType::INKED,
                          ZoboPowAffectType::LOVE,       ZoboPowAffectType::RAINBOWS};
}

// Draws without putting back, so all six effects come up once before one repeats within a round.
// The list is refilled as soon as the last one is taken, which keeps it filled between calls, but
// it has to be filled before the first draw. The last effect of one round can be the first of the
// next.
ZoboPowAffectType Player::GetNextZoboPowAffectType() {
    const int index = Dudu::RandomUtil::GetValue(int(zoboPowAffectTypes.size()) - 1);
    const ZoboPowAffectType taken = zoboPowAffectTypes.at(index);
    zoboPowAffectTypes.erase(zoboPowAffectTypes.begin() + index);
    if (zoboPowAffectTypes.empty())
        ResetAvailableZoboPowAffectTypes();
    return taken;
}

void Player::OnEventReachedGameStart() {
    if (const Ref<CopsBuilding> cops = CopsBuilding::Find())
        cops->CloseDoor();
    onPlayStarted();
}

void Player::OnEventSlowMoStarted() {
    // The force is a component of this one vehicle and lasts as long as the slow motion. A vehicle
    // placed after a crash starts without it.
    if (vehicle)
        vehicle->GetObject()->AddComponent<VehicleWallSmashForce>();
}

void Player::OnEventSlowMoEnded() {
    if (!vehicle)
        return;
    // It may be gone already, because a crash strips it from the wreck.
    if (const Ref<VehicleWallSmashForce> force = vehicle->GetComponent<VehicleWallSmashForce>())
        Destroy(force);
}

// The door opens even when there is no game manager. With a manager but no HUD there is no
// countdown to wait for, so the session becomes active at once.
void StartingLevelState::Startup() {
    if (const Ref<CopsBuilding> cops = CopsBuilding::Find())
        cops->OpenDoor();
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager)
        return;
    // The race clock runs from the end of the countdown.
    if (manager->hud)
        manager->hud->PlayStartGameCountdown(
            {manager, [manager] { manager->sessionData.isActive = true; }});
    else
        manager->sessionData.isActive = true;
}

// The vehicle is driven from the state's first physics step, without a look at whether the
// countdown has finished. The impulse is given anew in each step, so the speed it brings depends
// on the number of steps as well as on startSpeedForce.
void StartingLevelState::OnPhysicsStep() {
    vehicle->ApplyThrottle(1);
    vehicle->KeepUpRight(1);
    vehicle->AddForce(vehicle->chassis->GroundDirection() * player->startSpeedForce,
                      ForceMode::Impulse);
    vehicle->SetMotorSpeed(player->startMotorSpeed);
}

// Any one of the keys is enough, and the on-screen controls are searched for only when no key is
// held.
bool ActiveState::IsDropPressed() const {
    for (const Key key : dropKeyCodes)
        if (Input::IsHeld(key))
            return true;
    const Ref<ZoboRacersPlayerControls> controls = FindComponent<ZoboRacersPlayerControls>();
    return controls && controls->IsDropPressed();
}

// The speed is measured before this step's forces, and the dive and the minimum speed push still
// see isInAir as the last step left it. Landing and taking off are settled after them, and the
// head contact comes last because it ends this state.
void ActiveState::OnPhysicsStep() {
    const float speed = vehicle->chassis->CurrentVelocity().Length();
    if (IsDropPressed()) {
        Dive();
    } else if (isDropping) {
        isDropping = false;
        vehicle->SetWindParticlesEmissionEnabled(false);
    }
    // Pushes a slow vehicle on, for example up a hill, but only while it counts as being on the
    // ground.
    if (!isInAir && speed < player->minVehicleSpeed)
        vehicle->AddForce(vehicle->chassis->GroundDirection() * player->minSpeedForce,
                          ForceMode::Impulse);
    // With no wheel touching and a height of up to 0.3, neither branch runs and isInAir keeps its
    // value. A hop of 0.2 over a bump is therefore no jump, while 0.35 is.
    if (vehicle->WheelContactCount() > 0)
        Land();
    else if (vehicle->WheelGroundMinDistance() > TakeOffHeight)
        TakeOff();
    vehicle->ApplyThrottle(1);
    const Ref<Character> rider = vehicle->character;
    if (rider && rider->head && rider->head->isCollided) {
        // Copied by value, because the rider belongs to the vehicle that is about to be wrecked.
        // ResetVehicleState needs the point as soon as it starts.
        const Vector3 contact = rider->head->contactPosition;
        player->SetState<ResetVehicleState>(
            [contact](ResetVehicleState& state) { state.contactPosition = contact; });
    }
}

// Runs in each step while the drop control is held; isDropping makes the wind start only once. On
// the ground the slope decides between braking and boosting, and in the air that part is skipped.
// The downward push, the damping of the spin and the turn towards the ground's direction apply in
// both cases.
void ActiveState::Dive() {
    if (!isDropping) {
        isDropping = true;
        vehicle->SetWindParticlesEmissionEnabled(true);
    }
    if (vehicle->character)
        vehicle->character->SetCanPlayTrick(false);
    const Vector3 ground = vehicle->chassis->GroundDirection();
    if (vehicle->WheelContactCount() > 0) {
        const float alignment = UnsignedAngle(ground, vehicle->chassis->FacingDirection());
        const float slope = SlopeAngle(ground);
        const float boost = Dudu::FloatExtensions::Normalize(slope, 0, FullBoostSlope, true);
        // Level or rising ground slows the vehicle. On a 30 degree descent the boost is 30 / 45,
        // about two thirds of boostForce, provided the chassis is less than 10 degrees off the
        // slope; at a wider angle there is neither boost nor braking.
        if (slope <= 0)
            vehicle->DecayVelocity(player->decaySpeed);
        else if (alignment < BoostAlignment)
            vehicle->AddForce(ground * (boost * player->boostForce), ForceMode::Impulse);
    }
    vehicle->chassis->AddForce(Vector2(0, -1) * player->dropForce, ForceMode::Impulse);
    vehicle->chassis->DecayAngularVelocity(DiveSpinDamping);
    vehicle->FaceTowardsDirection(ground, 1);
}

// Called in each step that finds the vehicle high up, so the check lets the jump start once.
// Tricks are allowed from here until Land or a dive forbids them.
void ActiveState::TakeOff() {
    if (isInAir)
        return;
    isInAir = true;
    if (vehicle->character) {
        vehicle->character->PlayJumpStarted();
        vehicle->character->SetCanPlayTrick(true);
    }
}

void ActiveState::Land() {
    if (!isInAir)
        return;
    isInAir = false;
    // Turns the velocity along the slope on the first step with a wheel down. It is done only
    // after a jump, since doing it in each step would override the steering of the physics.
    vehicle->ChangeVelocityDirection(vehicle->chassis->GroundDirection());
    if (vehicle->character) {
        vehicle->character->PlayJumpLanded();
        vehicle->character->SetCanPlayTrick(false);
    }
}

// A state left in the middle of a dive gets no further step in which to notice the release, so the
// wind has to be stopped here.
void ActiveState::Shutdown() {
    if (isDropping)
        vehicle->SetWindParticlesEmissionEnabled(false);
}

void ActiveState::OnEventReachedEndGoal() {
    player->SetState<MoveToBankState>();
}

void ActiveState::OnEventAddZoboPowCollectable() {
    // The count runs from 1 to the fill count and then starts again at 1, never passing through 0
    // on a pickup. With sixty to fill, 59 becomes 60 and the bar is full; the next pickup makes it
    // 1, and the bar's target drops to 1/60.
    player->currentValue = player->currentValue % GameConstants::zoboPowFillCount + 1;
    if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
        bar->targetValue = float(player->currentValue) / GameConstants::zoboPowFillCount;
    vehicle->PulseCollectableEffect();
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (manager)
        manager->onPlayerZoboPowCollected();
    if (player->currentValue != GameConstants::zoboPowFillCount)
        return;
    const Ref<DrGribblePlayer> robber = DrGribblePlayer::Find();
    const PlayerActionOption action = robber ? robber->actionOption : PlayerActionOption::NONE;
    // An effect is used up whether or not the robber can still be held up.
    const ZoboPowAffectType effect = player->GetNextZoboPowAffectType();
    // An action of either kind also proves that there is a robber, since without one the action is
    // NONE; that is why robber is used below without a check. The bar, when present, takes over
    // the effect, otherwise it goes straight to the robber.
    if (action == PlayerActionOption::TRAVELLING_TO_BANK ||
        action == PlayerActionOption::ROBBING_BANK) {
        if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
            bar->SetEngagedState(effect);
        else
            robber->SetZoboPowAppliedState(effect, {});
    }
    // Raised for each full bar, even when the robber was no longer in a phase that an effect can
    // hold up.
    if (manager)
        manager->onPlayerZoboPowFilled();
}

// Wrecks the vehicle and notes where the next one is to stand. What is switched off here,
// PlaceNewVehicle and OnResumeCountdownComplete switch on again for the new vehicle.
void ResetVehicleState::Startup() {
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    if (camera) {
        // Motions still running, such as the speeding up after an earlier crash, would work
        // against the move to the crash. The camera then stands 2 above the contact, far enough
        // back to show a width of 7.
        camera->motionManager->Clear();
        const float distance =
            Dudu::CameraUtil::GetCameraZToFitWidth(camera->GetComponent<Camera>(), CrashViewWidth);
        camera->MoveToPosition({contactPosition.x, contactPosition.y + 2, -distance});
        const Ref<GameCamera::CameraShakeEffect> shake = camera->AddShake(1, 0.2f);
        shake->applyAtCurrentPosition = false;
        shake->resetPositionOnDone = false;
    }
    // A crash also ends a running slow motion, and the message is hidden only when ResumeGameSpeed
    // reports success.
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        if (ResumeGameSpeed(manager->GetObject(), 1.5f) && manager->hud)
            manager->hud->HideActionVisionMessage();
    // Keeps the tumbling wreck from setting things off: a pickup, for one, ignores a touch while
    // it is not available.
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        for (ISceneActivatable* each : environment->Collect<ISceneActivatable>())
            each->SetIsAvailable(false);
    vehicle->SetParticleSystemsActive(false);
    vehicle->SetJointsEnabled(false);
    // The chassis is the one body left in the simulation, because the impulse and the torque below
    // have to move it.
    vehicle->SetAllBodiesAsSimulated(false, {vehicle->chassis->currentRigidBody});
    vehicle->FlattenChildren();
    if (vehicle->character)
        vehicle->character->PlayAudio(Character::AudioNames::GROUND_IMPACT, 0.5f, 1);
    vehicle->chassis->AddForce(WreckImpulse, ForceMode::Impulse);
    vehicle->chassis->AddTorque(WreckTorque, ForceMode::Impulse);
    vehicle->chassis->AnimateOut(WreckShrinkDelay);
    // All of them are removed, so that no extra force keeps pushing the wreck about.
    for (const Ref<VehicleWallSmashForce>& force : vehicle->GetComponents<VehicleWallSmashForce>())
        Destroy(force);
    for (const Ref<VehicleDownwardsForce>& force : vehicle->GetComponents<VehicleDownwardsForce>())
        Destroy(force);
    if (vehicle->character) {
        vehicle->character->SetCanPlayTrick(false);
        vehicle->character->PlayJumpLanded();
    }
    // The ground is looked up now, while the wreck is still where it crashed; by the time the new
    // vehicle comes it has been thrown elsewhere.
    const GroundHit hit = vehicle->chassis->GetGroundRayCastHitInfo({0, 2, 0});
    if (hit.collider) {
        m_GroundPoint = hit.point.WithZ(0);
        m_GroundNormal = hit.normal.WithZ(0);
    } else {
        // With no floor under the wreck, the new vehicle stands where the head hit the floor.
        m_GroundPoint = contactPosition;
        m_GroundNormal = {0, 1, 0};
    }
    // The normal turned a quarter clockwise points along the ground to the right. A normal of (0,
    // 1) gives (1, 0) and an angle of 0; a normal of (-0.5, 0.87) gives (0.87, 0.5), a climb of
    // about 30 degrees.
    const Vector3 along{m_GroundNormal.y, -m_GroundNormal.x, 0};
    m_GroundAngle = std::atan2(along.y, along.x) * Math::RadToDeg;
    m_Wait = CallLater(NewVehicleDelay, {this, &Self::PlaceNewVehicle});
}

void ResetVehicleState::Shutdown() {
    // Leaving the state during the wait must not bring a new vehicle into whatever follows.
    StopRoutine(m_Wait);
}

void ResetVehicleState::PlaceNewVehicle() {
    if (vehicle)
        Destroy(vehicle->GetObject());
    // The start point is lifted one unit off the ground along the normal, and CreateVehicle adds
    // the chassis distance to that. The result replaces this state's own reference, since the
    // calls below and the end of the countdown work on the new vehicle.
    vehicle = player->CreateVehicle(m_GroundPoint + m_GroundNormal,
                                    Quaternion::Euler({0, 0, m_GroundAngle}));
    vehicle->SetCharacter(player->characterType);
    // Kinematic bodies do not fall or roll, so the vehicle holds its place until the countdown is
    // over.
    vehicle->SetAllBodiesAsKinemtic();
    vehicle->SetParticleSystemsActive(false);
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>()) {
        const auto follow = camera->FollowTarget(vehicle->chassis->cameraTarget);
        follow->followSpeed = RejoinFollowSpeed;
        auto rejoin = Dudu::MakeMotion<Dudu::Vector3Motion>(
            {.duration = RejoinTime, .ease = Dudu::Linear::easeNone}, RejoinFollowSpeed,
            FullFollowSpeed);
        rejoin->onApply.Add(follow, [follow](Vector3 speed) { follow->followSpeed = speed; });
        // The motion belongs to the camera, not to this state, so it can run on after the race has
        // resumed.
        camera->motionManager->Add(rejoin);
    }
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current()) {
        for (ISceneActivatable* each : environment->Collect<ISceneActivatable>())
            each->SetIsAvailable(true);
        for (ISceneResettable* each : environment->Collect<ISceneResettable>())
            each->ResetToStart();
    }
    vehicle->PlayAudio(Vehicle::AudioNames::SPIN_OUT, 0.8f, 1);
    vehicle->SetMotorSpeed(player->startMotorSpeed);
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    // Without a HUD there is no countdown, and the race resumes within this call.
    if (manager && manager->hud)
        manager->hud->PlayResumePlayCountdown({this, &Self::OnResumeCountdownComplete});
    else
        OnResumeCountdownComplete();
}

void ResetVehicleState::OnResumeCountdownComplete() {
    // The bodies have to be dynamic again before the next state starts, because both states drive
    // the vehicle with forces.
    vehicle->SetAllBodiesAsDynamic();
    vehicle->SetParticleSystemsActive(true);
    // A crash inside the end goal has spent its trigger: the race goes on to the bank.
    if (hasReachedEndGoal)
        player->SetState<MoveToBankState>();
    else
        player->SetState<ActiveState>();
}

// The bank is required here and its absence throws, since without a target the drive would have no
// end. The target's position is read once, and the camera is sent to a fixed view of that spot, 16
// wide.
void MoveToBankState::Startup() {
    const Ref<BankBuilding> bank = BankBuilding::Find();
    if (!bank || !bank->moveTarget)
        throw std::runtime_error("The race's last track part has no bank to stop at");
    moveTarget = bank->moveTarget->GetPosition();
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>()) {
        camera->motionManager->Clear();
        const float distance =
            Dudu::CameraUtil::GetCameraZToFitWidth(camera->GetComponent<Camera>(), BankViewWidth);
        camera->MoveToPosition({moveTarget.x, moveTarget.y + 2, -distance});
    }
}

void MoveToBankState::OnPhysicsStep() {
    if (vehicle->HasWheelOnGround()) {
        // Only x counts. With the target at 500, a chassis at 498 is still driven on, and one at
        // 501 is braked. In the air neither happens, and the vehicle is just kept upright.
        if (moveTarget.x - vehicle->ChassisPosition().x > 0) {
            vehicle->ApplyThrottle(1);
        } else {
            // Braking goes on over many steps, but its sound is played on the first one only.
            if (!isBraking) {
                vehicle->PlayAudio(Vehicle::AudioNames::BRAKING, 0.8f, 1);
                isBraking = true;
            }
            vehicle->ApplyBrakes(5);
            vehicle->DecayVelocity(0.5f);
            vehicle->DecayAngularVelocity(0.3f);
        }
    }
    vehicle->KeepUpRight(1);
    // A buggy that lands on its rider's head on the way to the bank could not right itself and
    // would never get there: it is replaced where it fell, as in the race, and drives on.
    const Ref<Character> rider = vehicle->character;
    if (rider && rider->head && rider->head->isCollided) {
        const Vector3 contact = rider->head->contactPosition;
        player->SetState<ResetVehicleState>([contact](ResetVehicleState& state) {
            state.contactPosition = contact;
            state.hasReachedEndGoal = true;
        });
    }
}

void MoveToBankState::OnFrame() {
    // The race ends only when both hold: the chassis is past the target and the motor speed is
    // exactly 0. The stronger braking after this check takes out what movement is left before the
    // result is shown.
    if (moveTarget.x - vehicle->ChassisPosition().x >= 0 || vehicle->motorSpeed != 0)
        return;
    vehicle->ApplyBrakes(10);
    vehicle->DecayVelocity(0.1f);
    vehicle->DecayAngularVelocity(0.1f);
    player->SetState<LevelPassedState>();
}

void LevelPassedState::Startup() {
    // The bar's state goes first, so that an effect under way there does not run on into the
    // cutscene.
    if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
        bar->RemoveState();
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    const Ref<DrGribblePlayer> robber = DrGribblePlayer::Find();
    const ZoboRacersGameSessionData& session = manager->sessionData;
    // Starts from the case where all the cash is gone, which the two tests below replace. With
    // $10,000,000 at the start, all of it still there means prevented, $4,000,000 left means
    // stopped, and nothing left means escaped. In that last case the robber keeps the state he is
    // in.
    CutsceneType cutscene = CutsceneType::DR_GRIBBLE_ROBBERY_ESCAPED;
    if (session.AllCashInBank()) {
        if (robber)
            robber->SetState<RobberyPreventedState>();
        cutscene = CutsceneType::DR_GRIBBLE_ROBBERY_PREVENTED;
    } else if (!session.AllCashStolen()) {
        if (robber)
            robber->SetState<RobberyStoppedState>();
        cutscene = CutsceneType::DR_GRIBBLE_ROBBERY_STOPPED;
    }
    const Ref<BankBuilding> bank = BankBuilding::Find();
    if (!bank)
        throw std::runtime_error("The race's last track part has no bank");
    // The session is marked as completed only from the callback, so the result waits for the end
    // of the cutscene.
    bank->PlayCutscene(cutscene, {this, &Self::OnCutsceneComplete});
}

void LevelPassedState::OnCutsceneComplete() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager)
        return;
    ZoboRacersGameSessionData& session = manager->sessionData;
    session.isCompleted = true;
    // Only the loss of all the cash counts as failed; a robbery stopped halfway is still a pass.
    session.resultType = session.AllCashStolen() ? ZoboRacersSessionResultType::FAILED
                                                 : ZoboRacersSessionResultType::PASSED;
}

// Clears the bar's state as LevelPassedState does, but plays no cutscene and leaves the session's
// result alone.
void LevelFailedState::Startup() {
    if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
        bar->RemoveState();
}

}
