/*
 * Drives a room's bullet spawners through small components that decide when a spawner fires, where
 * it moves and aims, what colour it takes and when it sleeps. Several can work on one spawner and
 * meet in its state, such as `fireAngle` and its rigid body, so two writers of one value overwrite
 * each other. The stepped ones share a cycle: Build makes a motion for the action at `index`, a
 * frame or physics method advances it, and its completion leads on to the next Build. ResetToStart
 * goes back to values noted at creation or start.
 */
#include "minigames/carpet_ride/spawner_behaviours.h"

#include "engine/physics2d/body2d.h"
#include "minigames/carpet_ride/bullet_spawner.h"
#include "minigames/carpet_ride/character.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/random_util.h"

namespace Spawning = Tellmoor::MagicCarpetRide;

LUM_DESCRIBE(Spawning::BulletSpawnerBehaviour, Dudu::DisabledWhilePaused,
             Fields(id, isActive, timeFactor, spawner), Methods(SetIsActive))
LUM_DESCRIBE(Spawning::BulletSpawnerConstantFireBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(isFiring), Methods(SetIsFiring))
LUM_DESCRIBE(Spawning::BulletSpawnerCharacterDistanceFireBehaviour,
             Spawning::BulletSpawnerBehaviour,
             Fields(onFireLockEnded, resetSpawnerOnTrigger, fireLockCoolDownTime),
             Watched(isFiring, isFiringLocked, hasNearCharacter, fireLockPassedTime))
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnerSequenceFireBehaviour::UpdateAction,
                    Fields(startDelay, duration, endDelay, isFiring, onStart, onComplete))
LUM_DESCRIBE(Spawning::BulletSpawnerSequenceFireBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(onUpdateStart, onUpdateComplete, onNext, canRepeat, isUpdating, isFiring,
                    playNextOnComplete, resetFiringOnStart, index, actions),
             Methods(SetIsUpdating, MoveToNext, ResetToStart))
LUM_DESCRIBE_ENUM(Spawning::BulletSpawnerMoveBehaviour::FiringOption, NONE, ALWAYS, WHEN_STOPPED)
LUM_DESCRIBE_ENUM(Spawning::BulletSpawnerMoveBehaviour::WaitActionOption, NONE, TIME,
                  SEQUENCE_UPDATE)
LUM_DESCRIBE(Spawning::BulletSpawnerMoveBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(firingOption, waitAction, speed, targetSpeed, accelSpeed, brakeSpeed, moveAngle,
                    isMoving, stopSpeed, moveTime, waitTime),
             Watched(passedTime), Methods(SetIsMoving))
LUM_DESCRIBE(Spawning::BulletSpawnerConstantFireAngleBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(onUpdateEnabled, isUpdating, moveSpeed, direction),
             Methods(SetIsUpdating, RandomiseDirection))
LUM_DESCRIBE_ENUM(
    Spawning::BulletSpawnerSequenceFireAngleBehaviour::FireAngleUpdateAction::TargetUpdateOption,
    TARGET, OFFSET, NONE)
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnerSequenceFireAngleBehaviour::FireAngleUpdateAction,
                    Fields(updateOption, startDelay, duration, endDelay, applyAtStart,
                           isApplyValueTarget, isApplyValueRandom, applyValue, applyValueRange,
                           target, isTargetRandom, targetRange, offset, isOffsetRandom, offsetRange,
                           onStart, onComplete))
LUM_DESCRIBE(Spawning::BulletSpawnerSequenceFireAngleBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(onUpdateStart, onUpdateComplete, onNext, isUpdating, canRepeat,
                    playNextOnComplete, startAngle, index, actions),
             Methods(SetIsUpdating, MoveToNext, ResetToStart, ResetIndexToStart))
LUM_DESCRIBE(Spawning::BulletSpawnerTargetPlayerCharacterBehaviour,
             Spawning::BulletSpawnerBehaviour, Fields(updateTargetPosition),
             Methods(UpdateFireAngleToTarget))
LUM_DESCRIBE(Spawning::BulletSpawnerFollowCharacterBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(nearDistance, followSpeed))
LUM_DESCRIBE_ENUM(
    Spawning::BulletSpawnerFollowSplinePathBehaviour::PathUpdateAction::TargetUpdateOption, TARGET,
    OFFSET)
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnerFollowSplinePathBehaviour::PathUpdateAction,
                    Fields(updateOption, target, offset, startDelay, duration, endDelay, onStart,
                           onComplete))
LUM_DESCRIBE(Spawning::BulletSpawnerFollowSplinePathBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(onMoveStart, onMoveComplete, onNext, pathSpline, startIndex, startOffset,
                    isMoving, canRepeat, playNextOnComplete, movementActions),
             Watched(progress, index),
             Methods(SetIsMoving, MoveToNext, ResetToStart, OnPathChanged))
LUM_DESCRIBE(Spawning::BulletSpawnerColorSequenceBehaviour, Spawning::BulletSpawnerBehaviour,
             Fields(colorGradient, durationTime))
LUM_DESCRIBE(Spawning::BulletSpawnerRoomActivatableBehaviour, Dudu::DisabledWhilePaused,
             Fields(isActive, isUpdating, timeFactor), Methods(SetIsActive))
LUM_DESCRIBE(Spawning::BulletSpawnerAttackActivationBehaviour,
             Spawning::BulletSpawnerRoomActivatableBehaviour,
             Fields(spawners, resettableOnStart, setAsSleepOnStart, startDelay),
             Watched(isComplete, passedTime))
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnersAttackSequenceBehaviour::UpdateAction,
                    Fields(startDelay, duration, endDelay, resettableOnStart, spawner, onStart,
                           onComplete))
LUM_DESCRIBE(Spawning::BulletSpawnersAttackSequenceBehaviour,
             Spawning::BulletSpawnerRoomActivatableBehaviour,
             Fields(onStart, onComplete, onNext, canRepeat, playNextOnComplete, setAsSleepOnStart,
                    index, actions, lastSpawner),
             Methods(SetIsUpdating, ResetToStart))
LUM_DESCRIBE(Spawning::BulletSpawnerOrbitPatternController, Dudu::DisabledWhilePaused,
             Fields(id, anchorTransform, radius, angle, speed, factor, timeFactor),
             Methods(ResetToStart))
LUM_DESCRIBE(Spawning::BulletSpawnerWavePatternController, Dudu::DisabledWhilePaused,
             Fields(id, position, speed, factor, timeFactor), Methods(ResetToStart))

namespace Tellmoor::MagicCarpetRide {

namespace {

float RandomIn(Dudu::MinMaxRange range) {
    return Dudu::RandomUtil::GetRange(range.min, range.max);
}

/// The controller of that id among the room's own.
template <typename Controller>
Ref<Controller> FindById(const std::map<std::string, Ref<Controller>>& controllers,
                         std::string_view id) {
    // The map's default ordering compares only std::string keys, so the view is copied into one
    // for the lookup. An unknown id gives a null reference, not an error.
    const auto found = controllers.find(std::string(id));
    return found == controllers.end() ? Ref<Controller>() : found->second;
}

/// A timed step: a plain motion whose start and end the caller hears.
Dudu::MotionPtr MakeStep(float startDelay, float duration, float endDelay) {
    // The motion changes no value; it only counts out the three times. Callers attach `onStart`
    // and `onComplete` afterwards and do their work there.
    const auto step = std::make_shared<Dudu::DelayMotion>();
    step->startDelay = startDelay;
    step->duration = duration;
    step->endDelay = endDelay;
    return step;
}

}

float BulletSpawnerBehaviour::CalculatedTimeFactor() const {
    // The qualified name is needed: inside the class the bare name finds this member, which takes
    // no argument, and hides the free function.
    return MagicCarpetRide::CalculatedTimeFactor(timeFactor);
}

void BulletSpawnerBehaviour::OnCreate() {
    // A spawner assigned beforehand is kept. If none is found either, `spawner` stays null, so the
    // methods that use it test it first. An override of OnCreate has to call this one to get the
    // lookup.
    if (!spawner)
        spawner = GetComponent<BulletSpawner>();
}

// A behaviour holds the fire by not calling this, since the spawner then gets no time from it. Two
// behaviours that drive the same spawner in one frame advance it twice.
void BulletSpawnerBehaviour::Drive() const {
    if (spawner)
        spawner->SequenceTimeUpdate(Step());
}

Ref<Character> BulletSpawnerBehaviour::FindRider() {
    // The game's rider when there is a game, which replaces it at each ride; else any in play.
    if (const auto manager = MagicCarpetRideGameManager::Instance()) {
        // While the game has no local player, the rider found last is returned, or null if there
        // has been none yet. Callers must therefore test the result.
        if (manager->HasLocalPlayer())
            m_Character = manager->localPlayer->character;
        return m_Character;
    }
    // Without a game the scene is searched only until a rider turns up; after that the stored one
    // is reused, which spares a search at each physics step.
    if (!m_Character)
        m_Character = FindComponent<Character>();
    return m_Character;
}

void BulletSpawnerConstantFireBehaviour::OnFrame() {
    if (isActive && isFiring)
        Drive();
}

void BulletSpawnerCharacterDistanceFireBehaviour::OnStart() {
    // The lock is started by the spawner's own report of a shot, not by the rider's arrival, so
    // the cool-down counts from the latest shot.
    if (spawner)
        spawner->onFireUpdated.Add(this, &BulletSpawnerCharacterDistanceFireBehaviour::OnFired);
}

void BulletSpawnerCharacterDistanceFireBehaviour::OnFired() {
    // Shots reported while no rider is near, such as those of a lock still running out, do not
    // start the lock again. Without this test the spawner could keep itself firing after the rider
    // has gone.
    if (!hasNearCharacter)
        return;
    fireLockPassedTime = 0;
    isFiringLocked = true;
}

void BulletSpawnerCharacterDistanceFireBehaviour::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> object = other->GetObject();
    if (object->GetTag() != GameTagName::CHARACTER)
        return;
    // An object is listed once however many of its colliders enter, so the list stands for riders
    // in the area and not for overlaps.
    if (std::ranges::find(m_ContactObjects, object) == m_ContactObjects.end())
        m_ContactObjects.push_back(object);
    // Both flags rise together here, but `hasNearCharacter` also decides in OnFired whether a shot
    // starts the lock.
    isFiring = hasNearCharacter = true;
}

void BulletSpawnerCharacterDistanceFireBehaviour::OnOverlapEnd(Ref<Collider2D> other) {
    // Only riders count: a ball leaving the watched area must not reset the spawner.
    if (!std::erase(m_ContactObjects, other->GetObject()) || !m_ContactObjects.empty())
        return;
    // Reached only when the last listed rider has left. A running lock is not cleared, so OnFrame
    // goes on driving the spawner until the cool-down ends, unless the reset below has changed
    // what it has left to do.
    isFiring = hasNearCharacter = false;
    if (resetSpawnerOnTrigger && spawner)
        spawner->ResetToStart();
}

void BulletSpawnerCharacterDistanceFireBehaviour::OnFrame() {
    if (!isActive)
        return;
    // While locked, the spawner is driven even if `isFiring` has dropped, so a volley begun with
    // the rider near is played out. With a cool-down of 1 and steps of 0.25, three frames drive
    // and return; the fourth ends the lock, raises the event and falls through to the `isFiring`
    // test.
    if (isFiringLocked) {
        fireLockPassedTime += Step();
        if (fireLockPassedTime >= fireLockCoolDownTime) {
            isFiringLocked = false;
            onFireLockEnded();
        } else {
            Drive();
            return;
        }
    }
    if (isFiring)
        Drive();
}

void BulletSpawnerSequenceFireBehaviour::OnCreate() {
    BulletSpawnerBehaviour::OnCreate();
    // These are the values as the scene set them up, taken before any step changes them;
    // ResetToStart puts them back.
    m_AwakeIndex = index;
    m_AwakeFiring = isFiring;
    m_AwakeUpdating = isUpdating;
}

void BulletSpawnerSequenceFireBehaviour::Build() {
    // Dropping the old timer first means that an empty action list leaves none behind, and OnFrame
    // then has nothing to advance.
    m_Timer = nullptr;
    if (actions.empty())
        return;
    const UpdateAction& action = actions.at(index);
    m_Timer = MakeStep(action.startDelay, action.duration, 0);
    // The callbacks capture only `this` and look the action up again through `index`, so they hold
    // no reference into `actions` that a change of the vector could leave dangling.
    m_Timer->onStart = {this, [this] {
                            onUpdateStart();
                            actions.at(index).onStart();
                            // Set after both events, so the action's own value wins over anything
                            // a listener wrote to `isFiring`.
                            isFiring = actions.at(index).isFiring;
                        }};
    m_Timer->onComplete = {this, [this] {
                               onUpdateComplete();
                               actions.at(index).onComplete();
                               if (playNextOnComplete)
                                   MoveToNext();
                           }};
}

void BulletSpawnerSequenceFireBehaviour::MoveToNext() {
    // On the last action without repeat nothing changes: no event is raised, and the finished
    // timer stays, which OnFrame skips. With repeat and three actions, index 2 goes on to (2 + 1)
    // % 3 = 0.
    if (actions.empty() || (!canRepeat && index == int(actions.size()) - 1))
        return;
    onNext();
    // Without this option the previous action's firing carries on until the next one reports its
    // start. With it, the spawner is silent during that wait.
    if (resetFiringOnStart)
        isFiring = false;
    index = (index + 1) % int(actions.size());
    Build();
}

void BulletSpawnerSequenceFireBehaviour::ResetToStart() {
    index = m_AwakeIndex;
    isFiring = m_AwakeFiring;
    isUpdating = m_AwakeUpdating;
    // Rebuilding comes last because Build reads the restored `index`. It also discards the time
    // already spent in the current step.
    Build();
}

void BulletSpawnerSequenceFireBehaviour::OnFrame() {
    if (!isActive)
        return;
    // Firing does not depend on `isUpdating`: stopping the sequence freezes its timer but leaves
    // the current firing state at work. As the timer is advanced after this, a change of
    // `isFiring` that it makes counts from the next frame.
    if (isFiring)
        Drive();
    if (isUpdating && m_Timer && !m_Timer->IsComplete())
        m_Timer->Update(Step());
}

void BulletSpawnerMoveBehaviour::OnStart() {
    // The angle becomes a direction of length 1, so 90 degrees gives (0, 1) and `speed` alone sets
    // the strength of the push. Later pushes read the direction, so writing `moveAngle` after this
    // does not steer.
    const float radians = moveAngle * Math::DegToRad;
    m_MoveDirection = {std::cos(radians), std::sin(radians)};
    if (spawner)
        spawner->onSequenceUpdate.Add(this, &BulletSpawnerMoveBehaviour::OnSequenceUpdated);
}

void BulletSpawnerMoveBehaviour::OnSequenceUpdated() {
    // Sequence updates that come while the spawner is moving are ignored. The exchange reads and
    // clears the flag at once, so one wait is ended by one update.
    if (!std::exchange(m_IsWaitingForSequence, false))
        return;
    isMoving = true;
    passedTime = 0;
}

void BulletSpawnerMoveBehaviour::OnFrame() {
    if (!isActive)
        return;
    const float step = Step();
    // With a `moveTime` of 2 and a `waitTime` of 1, TIME moves for 2, stops for 1 and starts over.
    // SEQUENCE_UPDATE stops the same way but leaves the restart to OnSequenceUpdated. NONE never
    // touches `isMoving`. The time by which a frame overshoots a limit is dropped.
    if (waitAction != WaitActionOption::NONE && isMoving) {
        passedTime += step;
        if (passedTime >= moveTime) {
            isMoving = false;
            passedTime = 0;
            m_IsWaitingForSequence = waitAction == WaitActionOption::SEQUENCE_UPDATE;
        }
    } else if (waitAction == WaitActionOption::TIME && !isMoving) {
        passedTime += step;
        if (passedTime >= waitTime) {
            isMoving = true;
            passedTime = 0;
        }
    }
    const float target = isMoving ? targetSpeed : 0;
    const float rate = isMoving ? accelSpeed : brakeSpeed;
    // Each frame closes a share of the gap: with a target of 10, a rate of 5 and steps of 0.02 the
    // share is 0.1, so the speed goes 0, 1, 1.9. The clamp keeps a long frame from shooting past
    // the target.
    speed = Math::Lerp(speed, target, Math::Clamp01(step * rate));
    // Braking nears 0 without having to reach it, hence the `stopSpeed` threshold. The `isMoving`
    // test keeps a spawner that is just setting off, and still slow, from counting as stopped.
    const bool fires =
        firingOption == FiringOption::ALWAYS ||
        (firingOption == FiringOption::WHEN_STOPPED && speed <= stopSpeed && !isMoving);
    if (fires)
        Drive();
}

void BulletSpawnerMoveBehaviour::OnPhysicsStep() {
    if (!isActive || !spawner || !spawner->currentRigidBody)
        return;
    // Only the push happens in the physics step; `speed` was eased in OnFrame. The impulse is
    // given anew at each step, so the body gathers pace unless damping or contacts take it away.
    spawner->currentRigidBody->AddForce(m_MoveDirection * speed, ForceMode::Impulse);
}

void BulletSpawnerMoveBehaviour::OnContactBegin(const ContactType& contact) {
    if (contact.points.empty())
        return;
    const Vector2 normal = contact.points.front().normal;
    // Mirrors the direction at the surface, which needs a normal of length 1. Moving along (0.6,
    // -0.8) onto a floor with normal (0, 1) gives a dot product of -0.8 and a new direction of
    // (0.6, 0.8). Only the first contact point counts.
    m_MoveDirection = m_MoveDirection - normal * (2 * Vector2::Dot(m_MoveDirection, normal));
    // Keeps the visible angle in line with the new direction, about 53.1 degrees in that case.
    moveAngle = std::atan2(m_MoveDirection.y, m_MoveDirection.x) * Math::RadToDeg;
}

void BulletSpawnerConstantFireAngleBehaviour::SetIsUpdating(bool value) {
    // The event is raised at each call with true, even if the behaviour was updating already, and
    // after the flag is set, so a listener sees the new state.
    isUpdating = value;
    if (value)
        onUpdateEnabled();
}

void BulletSpawnerConstantFireAngleBehaviour::RandomiseDirection() {
    direction = float(Dudu::RandomUtil::GetDirection());
}

void BulletSpawnerConstantFireAngleBehaviour::OnFrame() {
    // A `moveSpeed` of 90 with direction -1 and a step of 0.02 takes 1.8 degrees off. The angle is
    // not wrapped here, so it can grow past a full turn.
    if (isActive && isUpdating && spawner)
        spawner->fireAngle += moveSpeed * direction * Step();
}

void BulletSpawnerSequenceFireAngleBehaviour::OnCreate() {
    BulletSpawnerBehaviour::OnCreate();
    m_AwakeIndex = index;
    m_AwakeUpdating = isUpdating;
}

void BulletSpawnerSequenceFireAngleBehaviour::OnStart() {
    // The angle must be in place before Build, which takes the spawner's current angle as the
    // starting point of the first step.
    if (spawner)
        spawner->fireAngle = startAngle;
    Build();
}

void BulletSpawnerSequenceFireAngleBehaviour::Build() {
    m_Tween = nullptr;
    if (actions.empty() || !spawner)
        return;
    using enum FireAngleUpdateAction::TargetUpdateOption;
    const FireAngleUpdateAction& action = actions.at(index);
    // The value is applied while the step is being built, before its `startDelay` has run. From an
    // angle of 30, an `applyValue` of 15 gives 15 when it is a target and 45 when it is added.
    if (action.applyAtStart) {
        const float value =
            action.isApplyValueRandom ? RandomIn(action.applyValueRange) : action.applyValue;
        spawner->fireAngle = action.isApplyValueTarget ? value : spawner->fireAngle + value;
    }
    if (action.updateOption == NONE) {
        m_Tween = MakeStep(action.startDelay, action.duration, action.endDelay);
    } else {
        // Start and end are both fixed here, so a random range is drawn once per step. An OFFSET
        // of 90 from 45 runs to 135, and it counts from the angle left by the block above.
        const float end =
            action.updateOption == OFFSET
                ? spawner->fireAngle +
                      (action.isOffsetRandom ? RandomIn(action.offsetRange) : action.offset)
                : (action.isTargetRandom ? RandomIn(action.targetRange) : action.target);
        const auto tween = Dudu::MakeMotion<Dudu::NumberMotion>(
            {action.duration, Dudu::Linear::easeNone, action.startDelay, action.endDelay},
            spawner->fireAngle, end);
        // Writes an absolute angle, so whatever else changed `fireAngle` during the step is
        // overwritten, not added to.
        tween->onApply.Add(this, [this](float value) { spawner->fireAngle = value; });
        m_Tween = tween;
    }
    m_Tween->onStart = {this, [this] {
                            onUpdateStart();
                            actions.at(index).onStart();
                        }};
    m_Tween->onComplete = {this, [this] {
                               onUpdateComplete();
                               actions.at(index).onComplete();
                               if (playNextOnComplete)
                                   MoveToNext();
                           }};
}

void BulletSpawnerSequenceFireAngleBehaviour::MoveToNext() {
    if (actions.empty() || (!canRepeat && index == int(actions.size()) - 1))
        return;
    onNext();
    index = (index + 1) % int(actions.size());
    Build();
}

void BulletSpawnerSequenceFireAngleBehaviour::ResetToStart() {
    // Comes before Build for the same reason as in OnStart: a step that works by OFFSET would
    // otherwise start from the angle the last play left.
    if (spawner)
        spawner->fireAngle = startAngle;
    index = m_AwakeIndex;
    isUpdating = m_AwakeUpdating;
    Build();
}

void BulletSpawnerSequenceFireAngleBehaviour::ResetIndexToStart() {
    // Leaves `fireAngle` and `isUpdating` alone, so the sequence starts over from where the
    // spawner points now.
    index = m_AwakeIndex;
    Build();
}

void BulletSpawnerSequenceFireAngleBehaviour::OnFrame() {
    if (isActive && isUpdating && m_Tween && !m_Tween->IsComplete())
        m_Tween->Update(Step());
}

void BulletSpawnerTargetPlayerCharacterBehaviour::OnPhysicsStep() {
    if (!isActive || !updateTargetPosition || !spawner)
        return;
    // With no rider the entry is left as it was, so the spawner goes on aiming at the last known
    // place.
    if (const Ref<Character> rider = FindRider())
        spawner->targetPositions[BulletSpawner::PlayerTarget] = rider->WorldPosition();
}

void BulletSpawnerTargetPlayerCharacterBehaviour::UpdateFireAngleToTarget(float offset) {
    const Ref<Character> rider = FindRider();
    if (!rider || !spawner)
        return;
    // The two-argument arctangent keeps the quadrant: a rider 3 right and 3 up gives 45, and an
    // `offset` of 10 makes it 55. This works on call, whatever `isActive` says, and does not
    // follow the rider afterwards.
    const Vector3 way = rider->WorldPosition() - spawner->WorldPosition();
    spawner->fireAngle = std::atan2(way.y, way.x) * Math::RadToDeg + offset;
}

void BulletSpawnerFollowCharacterBehaviour::OnPhysicsStep() {
    // An inactive behaviour skips FindRider altogether, and the null rider ends the method below.
    const Ref<Character> rider = isActive ? FindRider() : Ref<Character>();
    if (!rider || !spawner || !spawner->currentRigidBody)
        return;
    const Vector2 way = (rider->WorldPosition() - spawner->WorldPosition()).XY();
    // The push has the same strength at any distance. Inside `nearDistance` it merely stops, with
    // no braking, and the test also keeps a zero-length vector from being normalised as long as
    // the distance is not negative.
    if (way.Length() > nearDistance)
        spawner->currentRigidBody->AddForce(way.Normalized() * followSpeed, ForceMode::Impulse);
}

void BulletSpawnerFollowSplinePathBehaviour::OnStart() {
    if (!pathSpline)
        return;
    // The length must be known before SetProgress, which does not place the spawner while
    // `totalDistance` is 0.
    OnPathChanged();
    pathSpline->onPathChanged.Add(this, &BulletSpawnerFollowSplinePathBehaviour::OnPathChanged);
    m_AwakeIndex = index;
    m_AwakeMoving = isMoving;
    if (movementActions.empty())
        return;
    using enum PathUpdateAction::TargetUpdateOption;
    const int count = int(movementActions.size());
    float reached = 0;
    // Plays the skipped actions through without time to find where they would have led. A TARGET
    // of 0.5 followed by an OFFSET of 0.25 gives 0.75 for a `startIndex` of 2. An index beyond the
    // list wraps round, as `index` does below.
    for (int step = 0; step < startIndex; ++step) {
        const PathUpdateAction& action = movementActions.at(step % count);
        reached = action.updateOption == TARGET ? action.target : reached + action.offset;
    }
    SetProgress(reached);
    progress = 0;
    index = startIndex % count;
    Build();
}

void BulletSpawnerFollowSplinePathBehaviour::OnPathChanged() {
    totalDistance = pathSpline->GetTotalDistance();
}

void BulletSpawnerFollowSplinePathBehaviour::SetProgress(float value) {
    progress = value;
    if (!pathSpline || totalDistance <= 0 || !spawner)
        return;
    // `value` is a share of the path, while `startOffset` is a distance along it. On a path of 20
    // with an offset of 5, 0.9 gives 23, which wraps to 3, so progress past 1 runs on round the
    // path.
    const float distance = Math::Repeat(startOffset + totalDistance * value, totalDistance);
    // Samples are in the spline object's own space; without the transform a moved or turned path
    // would put the spawner in the wrong place.
    spawner->SetPosition(
        pathSpline->GetObject()->TransformPoint(pathSpline->GetSampleAtDistance(distance).position),
        0);
}

void BulletSpawnerFollowSplinePathBehaviour::Build() {
    m_Leg = nullptr;
    if (movementActions.empty())
        return;
    const PathUpdateAction& action = movementActions.at(index);
    // A TARGET is a place on the path, an OFFSET a way to go from the present `progress`; both are
    // shares of its length.
    const float end = action.updateOption == PathUpdateAction::TargetUpdateOption::TARGET
                          ? action.target
                          : progress + action.offset;
    const auto leg = Dudu::MakeMotion<Dudu::NumberMotion>(
        {action.duration, Dudu::Linear::easeNone, action.startDelay, action.endDelay}, progress,
        end);
    leg->onApply.Add(this, [this](float value) { SetProgress(value); });
    leg->onStart = {this, [this] {
                        onMoveStart();
                        movementActions.at(index).onStart();
                    }};
    leg->onComplete = {this, [this] {
                           onMoveComplete();
                           movementActions.at(index).onComplete();
                           if (playNextOnComplete)
                               MoveToNext();
                       }};
    m_Leg = leg;
}

void BulletSpawnerFollowSplinePathBehaviour::MoveToNext() {
    const int count = int(movementActions.size());
    if (count == 0 || (!canRepeat && index == count - 1))
        return;
    onNext();
    index = (index + 1) % count;
    Build();
}

void BulletSpawnerFollowSplinePathBehaviour::ResetToStart() {
    index = m_AwakeIndex;
    progress = 0;
    isMoving = m_AwakeMoving;
}

void BulletSpawnerFollowSplinePathBehaviour::OnPhysicsStep() {
    if (isActive && isMoving && m_Leg && !m_Leg->IsComplete())
        m_Leg->Update(Time::GetStepLength());
}

void BulletSpawnerColorSequenceBehaviour::OnFrame() {
    // A duration of 0 would make the remainder below undefined, so it switches the colouring off.
    if (durationTime <= 0 || !spawner)
        return;
    // The remainder carries the overshoot into the next round: with a duration of 4, 3.9 plus 0.2
    // gives 0.1, and the gradient is read at 0.025.
    passedTime = std::fmod(passedTime + Step(), durationTime);
    const Color color = colorGradient.Evaluate(passedTime / durationTime);
    spawner->fillColor = Color::Lerp(color, Color::White, 0.1f);
    // Starts from the fill, which is already a tenth towards white, so the glow ends 19 percent of
    // the way there: pure red gives a green and blue of 0.1 in the fill and 0.19 in the glow.
    spawner->glowColor = Color::Lerp(spawner->fillColor, Color::White, 0.1f);
}

float BulletSpawnerRoomActivatableBehaviour::CalculatedTimeFactor() const {
    return MagicCarpetRide::CalculatedTimeFactor(timeFactor);
}

void BulletSpawnerRoomActivatableBehaviour::Wake(Ref<BulletSpawner> spawner, bool resets) {
    if (!spawner)
        return;
    // The reset comes before the behaviours are switched on, so they do not run on from where they
    // last stopped. The search includes inactive objects, as parts of a sleeping spawner may be
    // switched off.
    if (resets) {
        for (const Ref<ISceneResettable>& resettable :
             spawner->GetObject()->GetComponentsInChildren<ISceneResettable>(Search::WithInactive))
            resettable->ResetToStart();
    }
    spawner->SetBehavioursActive(true);
    spawner->SetIsAwake();
}

void BulletSpawnerRoomActivatableBehaviour::Sleep(Ref<BulletSpawner> spawner) {
    if (!spawner)
        return;
    spawner->SetBehavioursActive(false);
    spawner->SetIsASleep();
}

void BulletSpawnerAttackActivationBehaviour::OnStart() {
    if (!setAsSleepOnStart)
        return;
    for (const Ref<BulletSpawner>& spawner : spawners)
        Sleep(spawner);
}

void BulletSpawnerAttackActivationBehaviour::OnFrame() {
    if (!isActive || isComplete)
        return;
    // The factor is read anew in each frame, so a room that slows down stretches the rest of the
    // delay: a `startDelay` of 2 at factor 0.5 lasts 4 seconds. Time does not count while
    // inactive.
    passedTime += Time::Delta() * CalculatedTimeFactor();
    if (passedTime < startDelay)
        return;
    // Makes the wake-up happen once; OnFrame returns early from then on.
    isComplete = true;
    for (const Ref<BulletSpawner>& spawner : spawners)
        Wake(spawner, resettableOnStart);
}

void BulletSpawnersAttackSequenceBehaviour::OnCreate() {
    m_AwakeIndex = index;
    m_AwakeUpdating = isUpdating;
    if (!setAsSleepOnStart)
        return;
    std::vector<Ref<BulletSpawner>> named;
    for (const UpdateAction& action : actions) {
        // A spawner may appear in several actions, and the list keeps it from being put to sleep
        // more than once.
        if (action.spawner && std::ranges::find(named, action.spawner) == named.end())
            named.push_back(action.spawner);
    }
    for (const Ref<BulletSpawner>& spawner : named)
        Sleep(spawner);
}

void BulletSpawnersAttackSequenceBehaviour::Build() {
    m_Step = nullptr;
    if (actions.empty())
        return;
    if (lastSpawner)
        Sleep(lastSpawner);
    const UpdateAction& action = actions.at(index);
    m_Step = MakeStep(action.startDelay, action.duration, action.endDelay);
    m_Step->onStart = {this, [this] {
                           const UpdateAction& current = actions.at(index);
                           onStart();
                           current.onStart();
                           // The spawner wakes after both events, so listeners still find it as it
                           // was before its turn.
                           Wake(current.spawner, current.resettableOnStart);
                       }};
    m_Step->onComplete = {this, [this] {
                              onComplete();
                              actions.at(index).onComplete();
                              if (!playNextOnComplete)
                                  return;
                              // After the last action without repeat the finished step stays in
                              // `m_Step`, and OnFrame passes over it.
                              if (!canRepeat && index == int(actions.size()) - 1)
                                  return;
                              onNext();
                              index = (index + 1) % int(actions.size());
                              Build();
                          }};
}

void BulletSpawnersAttackSequenceBehaviour::ResetToStart() {
    index = m_AwakeIndex;
    isUpdating = m_AwakeUpdating;
}

void BulletSpawnersAttackSequenceBehaviour::OnFrame() {
    if (isActive && isUpdating && m_Step && !m_Step->IsComplete())
        m_Step->Update(Time::Delta() * CalculatedTimeFactor());
}

Ref<BulletSpawnerOrbitPatternController>
BulletSpawnerOrbitPatternController::Find(std::string_view id) {
    // Only the current room's controllers are looked through. No room and an unknown id both give
    // null.
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    return environment ? FindById(environment->orbitPatternControllerDictionary, id)
                       : Ref<BulletSpawnerOrbitPatternController>();
}

void BulletSpawnerOrbitPatternController::OnCreate() {
    // Taken at creation, so ResetToStart undoes any later change to these three, whoever made it.
    m_AwakeAngle = angle;
    m_AwakeSpeed = speed;
    m_AwakeFactor = factor;
}

void BulletSpawnerOrbitPatternController::ResetToStart() {
    angle = m_AwakeAngle;
    speed = m_AwakeSpeed;
    factor = m_AwakeFactor;
}

Ref<BulletSpawnerWavePatternController>
BulletSpawnerWavePatternController::Find(std::string_view id) {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    return environment ? FindById(environment->wavePatternControllerDictionary, id)
                       : Ref<BulletSpawnerWavePatternController>();
}

void BulletSpawnerWavePatternController::OnCreate() {
    // Holds the configured wave state for ResetToStart; `timeFactor` is not part of it and
    // survives a reset.
    m_AwakePosition = position;
    m_AwakeSpeed = speed;
    m_AwakeFactor = factor;
}

void BulletSpawnerWavePatternController::ResetToStart() {
    position = m_AwakePosition;
    speed = m_AwakeSpeed;
    factor = m_AwakeFactor;
}

}
