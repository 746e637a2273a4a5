/*
 * Drives the maze character through states, which are components on the same object as Character.
 * A state sets animator triggers and may add movement components, which step the body in their
 * late frame and report back through onUpdate and onComplete. Animation events move several states
 * along, and their handlers first check that the state is still current. The speeds and the
 * animator live on Character and are shared by all of these. Startup and Shutdown are paired: what
 * a state subscribes to or adds has to be undone when it ends.
 */
#include "minigames/brinkwell/maze/character.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "minigames/brinkwell/maze/body_ik.h"
#include "minigames/brinkwell/maze/face.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"

using namespace Brinkwell::MazeNavigation;

LUM_DESCRIBE(Brinkwell::MazeNavigation::Character, Engine::Behaviour,
             Fields(MapTemplate, currentAnimator, stopAccelMinSpeed, stopAccelMaxSpeed,
                    minMoveSpeed, moveSpeedToAnimForward, walkAccelSpeed, runAccelSpeed,
                    maxWalkSpeed, maxRunSpeed, turnMoveSpeed, turningOnSpotSpeed, floorOffset,
                    bodyLeanAngleAmount, bodyLeanOffsetAmount, bodyAngleCurve, bodyOffsetCurve),
             Watched(moveSpeed, cameraTarget),
             Methods(OnAnimEventPressButtonDown, OnAnimEventPressButtonPlayComplete,
                     OnAnimEventMapOpenStart, OnAnimEventMapCloseStart, OnAnimEventMapCloseComplete,
                     OnAnimEventTurnComplete, OnAnimEventMovementEndComplete,
                     OnAnimEventReactionComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterActiveState,
             Brinkwell::MazeNavigation::CharacterState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMovementState,
             Brinkwell::MazeNavigation::CharacterState, Watched(progress))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterConfusedReactionState,
             Brinkwell::MazeNavigation::CharacterState, Methods(OnAnimEventReactionComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterSwitchPressState,
             Brinkwell::MazeNavigation::CharacterState,
             Methods(OnAnimEventPressButtonDown, OnAnimEventPressButtonPlayComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterPressWaypointSwitchPressState,
             Brinkwell::MazeNavigation::CharacterSwitchPressState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLookAtMapState,
             Brinkwell::MazeNavigation::CharacterState, Watched(isHiding, hasShownMap),
             Methods(OnAnimEventMapOpenStart, OnAnimEventMapCloseStart,
                     OnAnimEventMapCloseComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterInActiveState,
             Brinkwell::MazeNavigation::CharacterState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLevelPassedState,
             Brinkwell::MazeNavigation::CharacterState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLevelFailedState,
             Brinkwell::MazeNavigation::CharacterState, Methods(OnAnimEventMovementEndComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMap, Engine::Behaviour, Fields(currentAnimator),
             Methods(OnAnimEventCloseComplee))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLimbAttachPoint, Engine::Component)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMovement, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMoveToTarget,
             Brinkwell::MazeNavigation::CharacterMovement, Watched(moveDistance))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterTurnToDirection,
             Brinkwell::MazeNavigation::CharacterMovement, Watched(turnRemain))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterFaceDirection,
             Brinkwell::MazeNavigation::CharacterMovement, Watched(turnDistance))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLookAtCamera,
             Brinkwell::MazeNavigation::CharacterMovement)

namespace Brinkwell::MazeNavigation {
namespace {

using Names = Character::AnimatorTriggerNames;
using Values = Character::AnimatorPropertyValueNames;

// Degrees per second for a speed factor of 1: turningOnSpotSpeed scales the first, turnMoveSpeed
// the second. At a factor of 1, a quarter turn on the spot takes 0.45 seconds.
constexpr float OnSpotDegrees = 200;
constexpr float WalkingTurnDegrees = 100;
// The ground ahead of the feet: so many frames of the walk.
constexpr float FeetLookAhead = 4;
// The lean into a walking turn: a shift of the body in metres, and its turn in degrees.
constexpr float LeanOffset = 0.15f;
// In degrees. Yaw and roll take the sign of the turn, while pitch is the same to both sides.
constexpr float LeanPitch = 3;
constexpr float LeanYaw = 15;
constexpr float LeanRoll = 4;

// Height is dropped so that a path point above or below the character does not affect the turn
// angle.
Vector3 Flat(Vector3 direction) {
    return Vector3(direction.x, 0, direction.z).Normalized();
}

template <class T>
void RemoveComponent(Ref<SceneObject> object) {
    // Does nothing when the component is absent, so a Shutdown can call it for whatever might have
    // been added.
    if (const Ref<T> component = object->GetComponent<T>())
        Destroy(component);
}

}

// The sign is the one Rotate takes around the up axis, so turning by a step of the same sign
// brings the remainder closer to zero.
float CharacterMath::SignedTurn(Vector3 from, Vector3 to) {
    return Vector3::SignedAngle(Flat(from), Flat(to), Vector3::Up);
}

void Character::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
}

void Character::OnStart() {
    // A sibling of the character, not a child, so it inherits none of her movement. SetPosition
    // and the movement state's late frame have to carry it along.
    cameraTarget = SceneObject::Create("Character Camera Target");
    cameraTarget->SetParent(GetObject()->GetParent(), false);
    cameraTarget->SetPosition(GetObject()->GetPosition());
    cameraTarget->SetRotation(GetObject()->GetRotation());
}

void Character::OnDestroy() {
    // As a sibling it would outlive the character if it were not destroyed here.
    if (cameraTarget)
        Destroy(cameraTarget);
}

Vector3 Character::Position() const {
    return GetObject()->GetPosition();
}

void Character::SetPosition(Vector3 position, Quaternion rotation) {
    // floorOffset lifts the character alone; the camera target takes the position as given.
    GetObject()->SetPosition({position.x, position.y + floorOffset, position.z});
    GetObject()->SetRotation(rotation);
    if (cameraTarget) {
        cameraTarget->SetPosition(position);
        cameraTarget->SetRotation(rotation);
    }
}

void Character::SetVisible(bool value) {
    // Inactive children are included, so a part switched on later already has the right renderer
    // state.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Takes effect only while head look is enabled, which CharacterLookAtCamera does, and adds no
// second component if one is there. The movement and map states call it at their start and remove
// the component in Shutdown.
void Character::LookAhead() {
    const Ref<CharacterAnimatorHeadLookIK> headLook = GetComponent<CharacterAnimatorHeadLookIK>();
    if (headLook && headLook->isEnabled && !GetComponent<CharacterLookAtDirection>())
        AddComponent<CharacterLookAtDirection>();
}

void Character::SetAnimatorTrigger(const std::string& name) {
    currentAnimator->SetTrigger(name);
}

void Character::Pause() {
    currentAnimator->SetSpeed(0);
}

void Character::Resume() {
    currentAnimator->SetSpeed(1);
}

// Copies the animator reference once, so Character must have its animator before a state is
// created, and a later change to currentAnimator does not reach this copy.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
    characterAnimator = character->currentAnimator;
}

// Event handlers ask this first, because an animation event or a signal can still reach a state
// that has been replaced.
bool CharacterState::IsCurrent() const {
    return character && character->GetState() == Ref<const CharacterState>(this);
}

void CharacterActiveState::Startup() {
    character->SetAnimatorTrigger(Names::IDLE);
    // The turn to the camera waits for LookAtCameraDelay, so a short idle between two actions does
    // not start it. The check inside avoids adding a second component.
    m_WaitToLookAtCamera =
        CallLater(LookAtCameraDelay, {this, [this] {
                                          if (!GetComponent<CharacterLookAtCamera>())
                                              AddComponent<CharacterLookAtCamera>();
                                      }});
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->onMazeMapOpened.Add(this, &CharacterActiveState::OnMapOpened);
}

void CharacterActiveState::Shutdown() {
    // Stopped first, or the delayed call could add the component after this state has ended.
    m_WaitToLookAtCamera.Stop();
    RemoveComponent<CharacterLookAtCamera>(GetObject());
    // CharacterLookAtCamera adds this one for its turn, and it would go on rotating the character
    // if left behind.
    RemoveComponent<CharacterFaceDirection>(GetObject());
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->onMazeMapOpened.Remove(this, &CharacterActiveState::OnMapOpened);
}

void CharacterActiveState::OnMapOpened() {
    if (IsCurrent())
        character->SetState<CharacterLookAtMapState>();
}

void CharacterMovementState::Startup() {
    // Triggers left over from an earlier state could otherwise pull the animator out of the walk
    // as soon as it begins.
    for (const char* trigger : {Names::IDLE, Names::MOVEMENT_ENDED, Names::TURN_ON_SPOT})
        characterAnimator->ResetTrigger(trigger);
    // Each path starts from the lowest speed; the mover then accelerates from here, and the speed
    // carries over between legs.
    character->moveSpeed = character->minMoveSpeed;
    // An empty path counts as finished at once, with no walk and no animation.
    if (pathPoints.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    const Vector3 toFirst = Flat(pathPoints[0] - character->Position());
    const float angle = CharacterMath::SignedTurn(GetObject()->GetForward(), toFirst);
    // A small angle is walked off directly; a larger one is turned on the spot first, and the walk
    // begins from that turn's callback.
    if (std::abs(angle) < TurnFirstAngle)
        StartWalking();
    else
        TurnToFaceOnSpot(toFirst, {this, &CharacterMovementState::StartWalking});
    character->LookAhead();
}

void CharacterMovementState::StartWalking() {
    MoveToNextTarget();
    character->SetAnimatorTrigger(Names::MOVEMENT);
}

// Starts one leg of the path. The mover reads targetPosition in its OnStart, so the fields must be
// filled in right after it is added.
void CharacterMovementState::MoveToNextTarget() {
    // Lets the new leg send its own early cue, a stop or a corner turn, once.
    m_HasLed = false;
    const Ref<CharacterMoveToTarget> move = AddComponent<CharacterMoveToTarget>();
    move->targetPosition = pathPoints[progress];
    move->onUpdate = {this, &CharacterMovementState::OnStep};
    move->onComplete = {this, &CharacterMovementState::OnArrived};
}

// Runs after each step of the mover, when moveDistance already has that step taken off.
void CharacterMovementState::OnStep() {
    // The feet find the ground a little ahead of where they stand while walking.
    if (const Ref<CharacterAnimatorBodyIK> bodyIK = GetComponent<CharacterAnimatorBodyIK>())
        bodyIK->checkAheadDistance = character->moveSpeed * Time::Delta() * FeetLookAhead;
    if (m_HasLed)
        return;
    const Ref<CharacterMoveToTarget> move = GetComponent<CharacterMoveToTarget>();
    // Seconds left at the present speed. The cues below go by time, not distance, so a faster walk
    // sends them from further away. The mover holds the speed at minMoveSpeed or above while
    // braking, which keeps this division usable when that minimum is positive.
    const float timeToArrive = move->moveDistance / character->moveSpeed;
    // With three points, the last leg is the one where progress is 2.
    const bool isLast = progress + 1 == int(pathPoints.size());
    // The stopping animation starts before arrival so that it overlaps the end of the walk.
    if (isLast && timeToArrive < MovementEndedLead) {
        character->SetAnimatorTrigger(Names::MOVEMENT_ENDED);
        m_HasLed = true;
    } else if (!isLast && timeToArrive < CornerTurnLead) {
        // The turn begins before the corner is reached and aims along the next leg, from point to
        // point, not from where the character is now. The mover sets the position by its own
        // direction, so she keeps to the present leg while rotating.
        TurnToFaceDirection(Flat(pathPoints[progress + 1] - pathPoints[progress]),
                            character->turnMoveSpeed * WalkingTurnDegrees, {});
        m_HasLed = true;
    }
}

void CharacterMovementState::OnArrived() {
    // Set back to zero so that a standing character has the ground probed right under her feet.
    // OnStep sets it again on the next leg.
    if (const Ref<CharacterAnimatorBodyIK> bodyIK = GetComponent<CharacterAnimatorBodyIK>())
        bodyIK->checkAheadDistance = 0;
    RemoveComponent<CharacterMoveToTarget>(GetObject());
    // progress stops at the last index, so it remains a valid index after the path is done.
    if (progress + 1 < int(pathPoints.size())) {
        ++progress;
        MoveToNextTarget();
    } else if (onComplete) {
        onComplete();
    }
}

void CharacterMovementState::OnLateFrame() {
    if (character->cameraTarget) {
        // Done in the late frame so that the camera target follows the walked position and the
        // turn together.
        character->cameraTarget->SetPosition(character->Position());
        character->cameraTarget->SetRotation(GetObject()->GetRotation());
    }
}

void CharacterMovementState::TurnToFaceOnSpot(Vector3 direction, Action<> onTurned) {
    const Ref<CharacterFaceDirection> turn = AddComponent<CharacterFaceDirection>();
    turn->targetDirection = direction;
    turn->turnSpeed = character->turningOnSpotSpeed * OnSpotDegrees;
    // The component is removed before the callback, so the walk that follows does not start with a
    // turn still pulling the body to its old place. onTurned is captured by value because it runs
    // long after this call returns.
    turn->onComplete = {this, [this, onTurned] {
                            RemoveComponent<CharacterFaceDirection>(GetObject());
                            if (onTurned)
                                onTurned();
                        }};
}

void CharacterMovementState::TurnToFaceDirection(Vector3 direction, float turnSpeed,
                                                 Action<> onTurned) {
    // A turn from the previous corner may still be running on a short leg, and two at once would
    // both rotate the body.
    RemoveComponent<CharacterTurnToDirection>(GetObject());
    const Ref<CharacterTurnToDirection> turn = AddComponent<CharacterTurnToDirection>();
    turn->targetDirection = direction;
    turn->turnSpeed = turnSpeed;
    turn->onComplete = {this, [this, onTurned] {
                            RemoveComponent<CharacterTurnToDirection>(GetObject());
                            if (onTurned)
                                onTurned();
                        }};
}

// A path can be cut off at any stage, so all the helpers this state can have added are removed,
// whichever are present.
void CharacterMovementState::Shutdown() {
    RemoveComponent<CharacterTurnToDirection>(GetObject());
    RemoveComponent<CharacterFaceDirection>(GetObject());
    RemoveComponent<CharacterMoveToTarget>(GetObject());
    RemoveComponent<CharacterLookAtDirection>(GetObject());
}

void CharacterConfusedReactionState::Startup() {
    // The pose is written before the trigger, so the animator already has it when the trigger
    // takes effect. The other reactions here keep the same order.
    characterAnimator->SetInt(Values::POSE_TYPE, Dudu::RandomUtil::GetRange(0, 1));
    character->SetAnimatorTrigger(Names::DEAD_END_REACTION);
}

void CharacterConfusedReactionState::OnAnimEventReactionComplete() {
    if (IsCurrent() && onComplete)
        onComplete();
}

void CharacterSwitchPressState::Startup() {
    characterAnimator->SetInt(Values::POSE_TYPE, Dudu::RandomUtil::GetRange(0, 1));
    character->SetAnimatorTrigger(Names::SWITCH_PRESS);
}

// Comes at the moment of contact within the animation, which is why the switch reacts here and not
// in Startup. OnPressed runs even when no switch is set.
void CharacterSwitchPressState::OnAnimEventPressButtonDown() {
    if (!IsCurrent())
        return;
    if (waypointSwitch)
        waypointSwitch->PlayPressed();
    OnPressed();
}

// The state reports completion at the end of the animation, separately from the press itself.
void CharacterSwitchPressState::OnAnimEventPressButtonPlayComplete() {
    if (IsCurrent() && onComplete)
        onComplete();
}

// The map's life runs through events: opening puts it in the hand, the manager's hidden signal
// starts the hide animation, and the end of that animation leads back to the active state.
void CharacterLookAtMapState::Startup() {
    character->SetAnimatorTrigger(Names::MAP_SHOW);
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->onMazeMapHidden.Add(this, &CharacterLookAtMapState::OnMapHidden);
    character->LookAhead();
}

void CharacterLookAtMapState::OnMapHidden() {
    // Set before the trigger so that an open event arriving late no longer creates a map.
    isHiding = true;
    character->SetAnimatorTrigger(Names::MAP_HIDE);
}

void CharacterLookAtMapState::OnAnimEventMapOpenStart() {
    if (!IsCurrent() || isHiding || !character->MapTemplate)
        return;
    const Ref<SceneObject> hand =
        Dudu::TransformExtensions::FindByName(GetObject(), "RightHand", true);
    Ref<SceneObject> attach;
    if (hand) {
        // Takes the first attach point under the right hand whose object has the map's name. With
        // no hand or no such point, no map is made, but the animations and the return to the
        // active state still go on.
        for (const Ref<CharacterLimbAttachPoint>& point :
             hand->GetComponentsInChildren<CharacterLimbAttachPoint>()) {
            if (point->GetObject()->GetName() == Character::CharacterAttachObjectName::MAP) {
                attach = point->GetObject();
                break;
            }
        }
    }
    if (!attach)
        return;
    // Marks that there is a map to close; OnAnimEventMapCloseStart does nothing without it.
    hasShownMap = true;
    characterMap = Instantiate(character->MapTemplate, attach);
    if (const Ref<CharacterMap> map = characterMap->GetComponent<CharacterMap>())
        map->PlayOpen();
}

void CharacterLookAtMapState::OnAnimEventMapCloseStart() {
    if (!IsCurrent() || !hasShownMap || !characterMap)
        return;
    if (const Ref<CharacterMap> map = characterMap->GetComponent<CharacterMap>())
        map->PlayClose();
}

void CharacterLookAtMapState::OnAnimEventMapCloseComplete() {
    if (IsCurrent())
        character->SetState<CharacterActiveState>();
}

void CharacterLookAtMapState::Shutdown() {
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->onMazeMapHidden.Remove(this, &CharacterLookAtMapState::OnMapHidden);
    RemoveComponent<CharacterLookAtDirection>(GetObject());
    // The map destroys itself after its closing animation; this covers a state that ends before
    // then.
    if (characterMap)
        Destroy(characterMap);
}

void CharacterLevelFailedState::Startup() {
    // If she is still walking, she comes to a stop first and the reaction waits for the end of
    // that animation. Otherwise it plays at once.
    if (characterAnimator->GetState().tag == Character::AnimatorTagNames::MOVEMENT) {
        m_IsStopping = true;
        character->SetAnimatorTrigger(Names::MOVEMENT_ENDED);
    } else {
        PlayOutOfTime();
    }
}

void CharacterLevelFailedState::OnAnimEventMovementEndComplete() {
    // m_IsStopping lets the event through once, so another movement-end event does not restart the
    // reaction.
    if (!IsCurrent() || !m_IsStopping)
        return;
    m_IsStopping = false;
    PlayOutOfTime();
}

void CharacterLevelFailedState::PlayOutOfTime() {
    characterAnimator->SetInt(Values::POSE_TYPE, Dudu::RandomUtil::GetRange(0, 2));
    character->SetAnimatorTrigger(Names::OUT_OF_TIME_REACTION);
}

void CharacterMap::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
}

void CharacterMap::PlayOpen() {
    currentAnimator->SetTrigger("Open");
}

void CharacterMap::PlayClose() {
    currentAnimator->SetTrigger("Close");
}

// The name is registered with this spelling in LUM_DESCRIBE above, so both have to change
// together. Destroying the object here lets the closing animation play out first.
void CharacterMap::OnAnimEventCloseComplee() {
    Destroy(GetObject());
}

// A subclass that overrides OnCreate must call this one, as the steps rely on `character`.
void CharacterMovement::OnCreate() {
    character = GetComponent<Character>();
}

void CharacterMoveToTarget::OnStart() {
    const Vector3 toTarget = targetPosition - character->Position();
    moveDirection = toTarget.Normalized();
    moveDistance = toTarget.Length();
    // Walking or running is chosen per leg by its length, so one path can mix the two. The limits
    // are written to Character, where they stay until the next leg replaces them.
    const bool runs = moveDistance > RunDistance;
    character->moveAccelSpeed = runs ? character->runAccelSpeed : character->walkAccelSpeed;
    character->maxMoveSpeed = runs ? character->maxRunSpeed : character->maxWalkSpeed;
}

void CharacterMoveToTarget::OnLateFrame() {
    Character& body = *character;
    const float delta = Time::Delta();
    if (moveDistance > BrakeDistance) {
        // If the last leg ran and this one walks, the lower limit cuts the speed at once instead
        // of easing it down.
        body.moveSpeed = std::min(body.moveSpeed + body.moveAccelSpeed * delta, body.maxMoveSpeed);
    } else {
        // How far the speed lies between its limits decides how hard to brake: with limits 1 and
        // 3, a speed of 2 gives 0.5, halfway between the two braking rates. The limits must differ
        // for the division to work.
        const float t = Math::Clamp01((body.moveSpeed - body.minMoveSpeed) /
                                      (body.maxMoveSpeed - body.minMoveSpeed));
        body.stopAccelSpeed = Math::Lerp(body.stopAccelMinSpeed, body.stopAccelMaxSpeed, t);
        // The speed does not fall below the minimum while braking, so a positive minimum carries
        // her all the way to the target.
        body.moveSpeed = std::max(body.moveSpeed - body.stopAccelSpeed * delta, body.minMoveSpeed);
    }
    body.currentAnimator->SetFloat(Character::AnimatorPropertyValueNames::FORWARD_SPEED,
                                   body.moveSpeed * body.moveSpeedToAnimForward);
    // Capped at what is left, so the last step takes moveDistance to exactly 0 and the equality
    // test below holds.
    const float step = std::min(body.moveSpeed * delta, moveDistance);
    // Aimed afresh each frame, since other code, such as the body IK's height change, also moves
    // the body. Exactly on the target, the last direction is kept.
    const Vector3 toTarget = targetPosition - body.Position();
    if (toTarget.Length() > 0)
        moveDirection = toTarget.Normalized();
    GetObject()->SetPosition(body.Position() + moveDirection * step);
    // Counted down from the length measured at the start, not measured again, so outside shifts do
    // not delay arrival.
    moveDistance -= step;
    if (onUpdate)
        onUpdate();
    // Kept last because the handler removes this component and may start the next leg.
    if (moveDistance == 0 && onComplete)
        onComplete();
}

void CharacterTurnToDirection::OnStart() {
    // turnDistance keeps the whole signed angle for working out progress, while turnRemain is
    // counted down.
    turnDistance = turnRemain =
        CharacterMath::SignedTurn(GetObject()->GetForward(), targetDirection);
    turnDirection = turnDistance < 0 ? -1 : 1;
    // The body leans into the turn, its weights rising and falling over the turn.
    if (const Ref<CharacterAnimatorBodyIK> bodyIK = GetComponent<CharacterAnimatorBodyIK>()) {
        const float side = turnDistance < 0 ? -1.0f : 1.0f;
        // For a turn of -90 degrees the offset is (-0.15, 0, -0.15) and the angles are (3, -15,
        // -4).
        bodyIK->bodyOffset = {LeanOffset * side, 0, -LeanOffset};
        bodyIK->bodyAngles = {LeanPitch, LeanYaw * side, LeanRoll * side};
        bodyIK->isEnabled = true;
        // The IK pass is live from here on, so the weights start at zero to keep an earlier turn's
        // lean from showing.
        bodyIK->bodyAnglesWeight = bodyIK->bodyOffsetWeight = 0;
    }
}

void CharacterTurnToDirection::OnLateFrame() {
    // The smaller of this frame's turn and the remainder, so the turn does not overshoot. At 100
    // degrees per second and a 0.02 second frame, the step is 2 degrees.
    const float step = std::min(turnSpeed * Time::Delta(), std::abs(turnRemain)) * turnDirection;
    GetObject()->Rotate({0, step, 0});
    turnRemain -= step;
    const Ref<CharacterAnimatorBodyIK> bodyIK = GetComponent<CharacterAnimatorBodyIK>();
    if (bodyIK && turnDistance != 0) {
        // The signs cancel, so progress runs from 0 to 1 either way: with -90 in all and -45 left
        // it is 0.5. A turn of zero is kept out of the division and ends in this same call.
        const float progress = (turnDistance - turnRemain) / turnDistance;
        bodyIK->bodyAnglesWeight =
            character->bodyAngleCurve.Evaluate(progress) * character->bodyLeanAngleAmount;
        bodyIK->bodyOffsetWeight =
            character->bodyOffsetCurve.Evaluate(progress) * character->bodyLeanOffsetAmount;
    }
    // The tolerance takes up rounding left by repeated subtraction.
    if (std::abs(turnRemain) < 1e-4f) {
        turnRemain = 0;
        if (bodyIK)
            bodyIK->isEnabled = false;
        if (onComplete)
            onComplete();
    }
}

void CharacterFaceDirection::OnCreate() {
    // The base call comes first, as reading the position needs `character`.
    CharacterMovement::OnCreate();
    // The place to hold during the turn, taken as soon as the component is added.
    originPosition = character->Position();
}

void CharacterFaceDirection::OnStart() {
    turnDistance = CharacterMath::SignedTurn(GetObject()->GetForward(), targetDirection);
    turnDirection = turnDistance < 0 ? -1 : 1;
    // The side is set before the trigger so that the animator can pick the matching turn.
    character->currentAnimator->SetInt(Character::AnimatorPropertyValueNames::TURN_SIDE,
                                       turnDirection);
    character->SetAnimatorTrigger(Character::AnimatorTriggerNames::TURN_ON_SPOT);
}

// Here turnDistance itself is counted down, unlike in CharacterTurnToDirection. From -30, at 200
// degrees per second and a 0.02 second frame, she rotates by -4 and -26 is left.
void CharacterFaceDirection::OnLateFrame() {
    const float step = std::min(turnSpeed * Time::Delta(), std::abs(turnDistance));
    GetObject()->Rotate({0, step * turnDirection, 0});
    const Vector3 position = character->Position();
    // Eases her back toward the starting place, so any drift during the turn fades out without a
    // jump.
    GetObject()->SetPosition(
        Vector3::Lerp(position, originPosition, Math::Clamp01(Time::Delta() * HoldPlaceRate)));
    turnDistance -= step * turnDirection;
    // Called after the remainder is updated, since CharacterLookAtCamera reads it to time its idle
    // trigger.
    if (onUpdate)
        onUpdate();
    if (std::abs(turnDistance) < 1e-4f) {
        turnDistance = 0;
        // A very small turn can finish before the animator has used the trigger, which would then
        // start a turn too late.
        character->currentAnimator->ResetTrigger(Character::AnimatorTriggerNames::TURN_ON_SPOT);
        if (onComplete)
            onComplete();
    }
}

void CharacterLookAtCamera::OnStart() {
    // A fixed world direction: the body faces this way wherever the camera stands, and only the
    // head follows the camera itself.
    const Vector3 back{0, 0, -1};
    const float angle = CharacterMath::SignedTurn(GetObject()->GetForward(), back);
    if (std::abs(angle) > FacingTolerance) {
        const Ref<CharacterFaceDirection> turn = AddComponent<CharacterFaceDirection>();
        turn->targetDirection = back;
        turn->turnSpeed = TurnSpeed;
        turn->onUpdate = {this, &CharacterLookAtCamera::OnTurnStep};
        turn->onComplete = {this, [this] {
                                RemoveComponent<CharacterFaceDirection>(GetObject());
                                m_HasSettled = true;
                            }};
    } else {
        // Already close enough, so no turn is made and only the head look can hold up completion.
        m_HasSettled = true;
    }
    m_HeadLookIK = GetComponent<CharacterAnimatorHeadLookIK>();
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    // Without head look, manager or camera, the head is left as it was, and the late frame can
    // finish on the body's turn alone.
    if (m_HeadLookIK && manager && manager->gameCamera) {
        m_HeadLookIK->lookAtTarget = manager->gameCamera->GetObject();
        m_HeadLookIK->isEnabled = true;
    }
}

void CharacterLookAtCamera::OnTurnStep() {
    const Ref<CharacterFaceDirection> turn = GetComponent<CharacterFaceDirection>();
    // Asks for the idle pose slightly before the turn ends so that the two blend. Clearing
    // onUpdate afterwards keeps the trigger from being sent again in the following frames.
    if (turn && std::abs(turn->turnDistance) < FacingTolerance && !m_HasSettled) {
        character->SetAnimatorTrigger(Character::AnimatorTriggerNames::IDLE);
        turn->onUpdate = {};
    }
}

void CharacterLookAtCamera::OnLateFrame() {
    const bool looking = m_HeadLookIK && m_HeadLookIK->isEnabled;
    if (looking) {
        // Closes the gap at a rate of 4 per second: with a 0.02 second frame the weight goes 0,
        // 0.08, 0.1536.
        m_HeadLookIK->lookWeight = Math::Lerp(m_HeadLookIK->lookWeight, 1.0f, Time::Delta() * 4);
        // The easing only creeps toward 1, so the weight is snapped there; the exact comparison
        // below depends on it.
        if (Math::Approximately(m_HeadLookIK->lookWeight, 1))
            m_HeadLookIK->lookWeight = 1;
    }
    // The head keeps looking at the camera once this has gone.
    if (m_HasSettled && (!looking || m_HeadLookIK->lookWeight == 1)) {
        if (onComplete)
            onComplete();
        // Removes itself once body and head are both done, after onComplete has been told.
        Destroy(Ref<CharacterLookAtCamera>(this));
    }
}

}
