/*
 * Runs a shop customer's body: one state at a time decides whether it stands, watches a target,
 * walks to a goal or falls over, and an emotion behaviour can play on top. The character's Set and
 * Play methods fill in a state or emotion with its goal and callback. From then on frame steps
 * count time, physics steps steer and brake the rigid body, and animation events move falls and
 * emotions on. States and emotions share the character's body, animators, speech bubble and list
 * of ignored colliders. Walking and falling report back through `onComplete`, which the caller
 * uses to choose what comes next.
 */
#include "minigames/runafair/customer_character.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/renderer.h"
#include "minigames/framework/effects/lightning_line.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/cash_register.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE_ENUM(RunAFair::ReactionMessageType, ANGRY, ORDER_COMPLETED, WAITING_FOR_ORDER)
LUM_DESCRIBE_RECORD(RunAFair::CharacterMessageTemplateItem, Fields(messageType, Template))
LUM_DESCRIBE(RunAFair::CustomerCharacterState, Dudu::FlaggedWhilePaused)
LUM_DESCRIBE(RunAFair::CustomerCharacterInActiveState, RunAFair::CustomerCharacterState)
LUM_DESCRIBE(RunAFair::CustomerCharacterIdleState, RunAFair::CustomerCharacterState,
             Watched(passedTime))
LUM_DESCRIBE(RunAFair::CustomerCharacterLookAtState, RunAFair::CustomerCharacterState,
             Watched(target))
LUM_DESCRIBE(RunAFair::CustomerCharacterMoveToTargetState, RunAFair::CustomerCharacterState,
             Watched(goalPosition, goalAngleBetween, goalDistanceBetween, hasObstacleInPath))
LUM_DESCRIBE(RunAFair::CustomerCharacterFallOverState, RunAFair::CustomerCharacterState,
             Watched(currentAction, target, landedPassedTime, landedWaitTime),
             Methods(OnAnimEventFallLandedCompleted, OnAnimEventGetUpCompleted,
                     OnAnimFallOverPlayCompleted))
LUM_DESCRIBE(RunAFair::CustomerEmotionBehaviour, RunAFair::CharacterEmotionBehaviour,
             Watched(isComplete))
LUM_DESCRIBE(RunAFair::FrustratedEmotionBehaviour, RunAFair::CustomerEmotionBehaviour,
             Methods(OnAnimEventFrustratedPlayCompleted))
LUM_DESCRIBE(RunAFair::AngryEmotionBehaviour, RunAFair::CustomerEmotionBehaviour,
             Watched(reactionMessage), Methods(OnAnimEventAngryPlayCompleted))
LUM_DESCRIBE(RunAFair::HighFiveEmotionBehaviour, RunAFair::CustomerEmotionBehaviour,
             Watched(playerCharacter, isFacing, lineEffect),
             Methods(OnAnimEventHighFiveInteractionStarted, OnAnimEventHighFiveInteractionEnded,
                     OnAnimEventHighFivePlayCompleted, Pause, Resume))
LUM_DESCRIBE_ENUM(RunAFair::CustomerCharacter::EmotionType, NONE, HAPPY, FRUSTRATED, ANGRY)
LUM_DESCRIBE(RunAFair::CustomerCharacter, RunAFair::ShopCharacter,
             Fields(ReactionMessageTemplates, ShoppingBagTemplate, accelSpeed, brakeSpeed,
                    nearGoalDistance, nearPathDistance, obstacleLayerMask, handTransform,
                    shoppingBagTargetTransform, steering, seekSteering, collisionAvoidanceSteering,
                    obstacleAvoidanceSteering, wanderSteering, collisionHandler, nearbyHandler),
             Watched(emotionType, isWaiting, isCollectingBooks, hitCount, originPosition,
                     reactionMessage, selectedDoor, steeringForce, ignoredColliders),
             Methods(Pause, Resume))

namespace RunAFair {

using namespace Dudu;

namespace {

/// The tag of the pose animator's states of a body falling, landing or lying on the floor.
constexpr char DownPoseTag[] = "Down";

namespace AnimatorTriggerName {
// These strings have to match the trigger names in the pose animator. A trigger added here also
// belongs in ResetPoseAnimatorTriggers, or it can stay set and fire during a later reaction.
constexpr char IDLE[] = "Idle";
constexpr char EMOTION_REACTION[] = "Emotion Reaction";
constexpr char HIGH_FIVE[] = "High Five";
constexpr char FALL_OVER[] = "Fall Over";
constexpr char FALL_LAND[] = "Fall Land";
constexpr char GET_UP[] = "Get Up";
}

// Unlike the triggers above, these two name lasting parameters: a bool for the bag and an integer
// that picks which emotion reaction plays.
constexpr char HoldingBag[] = "Holding Bag";
constexpr char EmotionTypeName[] = "Emotion Type";
constexpr int FrustratedReaction = 0;
constexpr int AngryReaction = 1;
constexpr float SmoothCapRate = 20;

/// The other bodies of the shop, for the avoidances; the game owns them.
std::shared_ptr<const Steering::EntityRegistry> SharedEntities() {
    // The pointer is built on an empty owner, so it counts no references and never deletes the
    // registry. The registry must therefore outlive each avoidance that holds this pointer.
    return {std::shared_ptr<void>(), &GameConstants::SteeringEntities()};
}

}

void CustomerCharacterState::OnCreate() {
    // The state is a component on the same scene object as its character, so the character is
    // looked up once here and then used without null checks by the states below.
    character = GetObject()->GetComponent<CustomerCharacter>();
}

// Holds the body still: no emotion, no bubble, no physics and a frozen animator. OnCreate puts
// each customer in this state first; Shutdown gives back the physics and the animator.
void CustomerCharacterInActiveState::Startup() {
    CustomerCharacter& body = *character;
    body.RemoveEmotionBehaviour();
    body.RemoveReactionMessage();
    body.SetBodyAsKinematic(true);
    body.PauseAnimator(true);
}

void CustomerCharacterInActiveState::Shutdown() {
    CustomerCharacter& body = *character;
    body.SetBodyAsKinematic(false);
    body.PauseAnimator(false);
    // A body held still where it lay after a fall stands up again before it walks on.
    if (body.poseAnimator && body.poseAnimator->GetState().tag == DownPoseTag)
        body.SetPoseAnimatorTrigger(AnimatorTriggerName::IDLE);
}

void CustomerCharacterIdleState::Startup() {
    // MovementStarted clears `isWaiting` again, so a customer counts as waiting from here until it
    // next begins to walk.
    character->isWaiting = true;
    character->isMoving = false;
    character->SetPoseAnimatorTrigger(AnimatorTriggerName::IDLE);
}

void CustomerCharacterIdleState::OnFrame() {
    if (!isPaused)
        passedTime += Time::Delta();
}

// Idle still works on each physics step, because a body that was walking or was pushed has to be
// slowed until ClampVelocity can set its velocity to zero.
void CustomerCharacterIdleState::OnPhysicsStep() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.SlowToAStand();
}

void CustomerCharacterLookAtState::OnPhysicsStep() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    // Brakes like SlowToAStand but damps velocity twice as hard and leaves out ClampVelocity,
    // while the body goes on turning to the target. Without a target it only brakes.
    body.MoveSpeedTowards(body.minSpeed, body.brakeSpeed);
    if (target)
        body.FaceTowardsPosition(target->GetPosition(), 1);
    body.ApplyAnimatorValues();
    body.DecayVelocity(2);
    body.DecayAngularVelocity(1);
    body.UpdateSteeringEntity();
}

// Prepares the walk and waits for its first path, so the first physics step already has a path to
// follow.
void CustomerCharacterMoveToTargetState::Startup() {
    CustomerCharacter& body = *character;
    body.MovementStarted();
    // The customer's own cut in the nav mesh goes first and the mesh is updated at once. Otherwise
    // the path requested below could start inside the hole made by the customer itself.
    body.SetNavMeshCutEnabled(false, false);
    body.ForceNavMeshUpdates();
    // Forces left from an earlier walk would bend the first steps of this one.
    body.steering.ClearForces();
    body.SetSteeringEnabled(true);
    // The first way is ready before the first step.
    walk.Request(body.Position(), goalPosition, {this, [this](const NavPathRequest& path) {
                                                     walk.Answer(path, character->Position(),
                                                                 goalPosition);
                                                 }});
    walk.Wait();
}

void CustomerCharacterMoveToTargetState::Shutdown() {
    character->SetNavMeshCutEnabled(true, false);
    character->MovementEnded();
    // An answer still on its way would otherwise be handled for a walk that has ended.
    walk.Cancel();
}

void CustomerCharacterMoveToTargetState::OnFrame() {
    // Pause is tested first, so the request timer gets no time while the game is paused and no new
    // path is asked for.
    if (isPaused || !walk.IsRequestDue(Time::Delta()))
        return;
    // The answer reads the character's position again when it arrives, since the customer may have
    // walked on since the request.
    walk.Request(character->Position(), goalPosition, {this, [this](const NavPathRequest& path) {
                                                           walk.Answer(path, character->Position(),
                                                                       goalPosition);
                                                       }});
}

// What stands at the goal must not push the walker away from it.
void CustomerCharacterMoveToTargetState::UpdateObstacleAvoidanceIgnoreColliders() {
    // Both avoidance lists are rebuilt on each step from the character's own ignored colliders
    // plus whatever lies within GoalClearance of the goal. Starting afresh keeps colliders near an
    // earlier goal from piling up, and lets changes made through SetIgnoreCollision reach the
    // avoidances.
    CustomerCharacter& body = *character;
    for (auto* behaviour : std::initializer_list<std::vector<Ref<Collider>>*>{
             &body.obstacleAvoidanceSteering.ignoreColliders,
             &body.collisionAvoidanceSteering.ignoreColliders}) {
        // The loop walks over the two lists, so the address tells which behaviour a list belongs
        // to and therefore which layers to search.
        const LayerMask layers = behaviour == &body.obstacleAvoidanceSteering.ignoreColliders
                                     ? body.obstacleAvoidanceSteering.layerMask
                                     : body.collisionAvoidanceSteering.layerMask;
        std::vector<Ref<Collider>> ignored = body.ignoredColliders;
        for (const Ref<Collider>& near : Physics3D::Overlap(
                 Probe::Sphere(goalPosition, GoalClearance), {layers, Triggers::Skip}))
            ignored.push_back(near);
        *behaviour = std::move(ignored);
    }
}

// Stops the body and records where it came to rest before telling the caller. The callback comes
// last because it may replace this state. The state does not end itself: while it stays current
// near the goal, each unpaused step arrives again.
void CustomerCharacterMoveToTargetState::Arrive() {
    CustomerCharacter& body = *character;
    body.MovementEnded();
    body.SlowToAStand();
    body.originPosition = walk.targetPosition;
    onComplete();
}

void CustomerCharacterMoveToTargetState::OnPhysicsStep() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    hasObstacleInPath = false;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    UpdateObstacleAvoidanceIgnoreColliders();
    // The distance to the goal is measured in a straight line, not along the path, so the customer
    // arrives as soon as it is within `nearGoalDistance`, even with path left to walk.
    const Vector3 toGoal = goalPosition - body.Position();
    goalDistanceBetween = toGoal.Length();
    goalAngleBetween = Vector3::Angle(body.FacingDirection(), toGoal.Normalized());
    if (goalDistanceBetween <= body.nearGoalDistance) {
        Arrive();
        return;
    }
    // With no path length left to follow, the customer brakes with double damping and stays in
    // this state, so a later answer from OnFrame can set it walking again.
    if (walk.pathDistance <= 0) {
        body.MovementEnded();
        body.MoveSpeedTowards(body.minSpeed, body.brakeSpeed);
        body.ApplyAnimatorValues();
        body.DecayVelocity(2);
        body.DecayAngularVelocity(2);
        return;
    }
    FollowPath();
}

// Takes one step along the path: steer towards the next point, let nearby bodies bend or brake
// that course, turn, and push forward only once the body faces roughly the right way.
void CustomerCharacterMoveToTargetState::FollowPath() {
    CustomerCharacter& body = *character;
    walk.Advance(body.Position(), body.nearPathDistance);
    // The steering entity is refreshed before any force is computed, so the behaviours work from
    // this step's position and velocity.
    body.UpdateSteeringEntity();
    body.seekSteering.targetPosition = walk.targetPosition;
    const Vector3 force = body.UpdateSteeringForce();
    const float strength = force.Length();
    // The division is guarded because the steering can add up to nothing. `wanted` is then the
    // zero vector, and the strength tests below keep the body from turning or walking.
    Vector3 wanted = strength > 0 ? force / strength : Vector3();

    // Collision avoidance is not part of the steering sum set up in OnCreate. It is asked
    // separately here because it brakes the body as well as changing its course.
    body.collisionAvoidanceSteering.ClearForces();
    const Vector3 avoid = body.collisionAvoidanceSteering.GetSteering({});
    if (const float push = avoid.Length(); push > 0) {
        // An avoidance pointing far off the facing direction only brakes, in proportion to its
        // push. Turning towards it would swing the customer away from its path.
        if (Vector3::Angle(body.FacingDirection(), avoid) > SharpAvoidance) {
            body.DecayVelocity(SharpBrake * push);
            body.DecayAngularVelocity(SharpBrake * push);
        } else {
            body.DecayVelocity(SoftBrake * push);
            const float from = ShopCharacter::HeadingOf(wanted);
            // The course moves by a share of the shorter turn between the two headings. From 350
            // towards 10 degrees that turn is +20, not -340, so the result is 350 plus 20 times
            // AvoidanceTurn.
            const float heading =
                from + Math::DeltaAngle(from, ShopCharacter::HeadingOf(avoid)) * AvoidanceTurn;
            wanted = ShopCharacter::DirectionOf(heading);
        }
    }

    // `error` is the angle still left to turn. With no force it is set to 0, so the test below
    // also has to check the strength, or a customer with nowhere to go would walk.
    const float error = strength > 0 ? body.FaceTowardsDirection(wanted, 1) : 0;
    body.DecayAngularVelocity(1);
    // Turning comes before walking: outside `moveWithinAngle` the body brakes and turns on the
    // spot, which keeps it from circling a point close beside it.
    if (strength > 0 && std::abs(error) <= body.moveWithinAngle) {
        body.MovementStarted();
        body.wanderSteering.isEnabled = true;
        body.obstacleAvoidanceSteering.isEnabled = true;
        body.MoveSpeedTowards(body.maxSpeed, body.accelSpeed);
        body.MoveTowardsDirection(body.MovementDirection(), 1);
        body.DecayVelocity(1);
    } else {
        body.MovementEnded();
        body.MoveSpeedTowards(body.minSpeed, body.brakeSpeed);
        // While turning on the spot, wandering and obstacle avoidance are switched off so they
        // cannot keep shifting the heading the body is trying to reach. They come back on once it
        // walks.
        body.wanderSteering.isEnabled = false;
        body.obstacleAvoidanceSteering.isEnabled = false;
        body.wanderSteering.ClearForces();
        // A body that is only turning is damped once, while one with no force at all is damped
        // twice and stops sooner.
        body.DecayVelocity(strength != 0 ? 1 : 2);
    }
    body.ApplyAnimatorValues();
    // A customer standing still is in everybody else's way; a walking one is not.
    if (!body.isMoving && body.MovementVelocitySpeed() < StandingSpeed)
        body.SetNavMeshCutEnabled(true, false);
    else
        body.SetNavMeshCutEnabled(false, true);
    body.ClampVelocity();
}

// The fall goes from the air to falling, landed and getting up. OnFrame flies the body,
// OnPhysicsStep notices the end of the flight, and animation events report the landing and the end
// of getting up.
void CustomerCharacterFallOverState::Startup() {
    character->ApplyPositionSnapping();
    character->StartFall(flight, target, startTangent, endTangent);
}

void CustomerCharacterFallOverState::Shutdown() {
    flight.Remove();
    // Also covers a fall cut short by another state, which would otherwise leave the body
    // kinematic.
    character->SetBodyAsKinematic(false);
}

void CustomerCharacterFallOverState::OnFrame() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    if (currentAction == FallAction::IN_AIR) {
        flight.Fly(*GetObject(), Time::Delta());
        return;
    }
    if (currentAction != FallAction::LANDED)
        return;
    landedPassedTime += Time::Delta();
    // The wait runs on unpaused time. With a wait of 0.07 and frames of 0.02, the total reaches
    // 0.08 on the fourth frame and the customer starts to get up.
    if (landedWaitTime > landedPassedTime)
        return;
    currentAction = FallAction::GETTING_UP;
    // With the bag in hand the arms stay down.
    body.StartGettingUp(!body.player || !body.player->IsOrderCompleted());
}

void CustomerCharacterFallOverState::OnPhysicsStep() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    body.ApplyAngleSnapping();
    body.SlowToAStand();
    // The flight moves the scene object, not the physics body, so a kinematic body is carried
    // along by hand to keep its colliders with the picture.
    if (body.currentRigidBody && body.currentRigidBody->IsKinematic()) {
        body.currentRigidBody->SetPosition(GetObject()->GetPosition());
        body.currentRigidBody->SetRotation(GetObject()->GetRotation());
    }
    if (currentAction != FallAction::IN_AIR || !flight.IsOver())
        return;
    // The action changes before the landing starts, so the next physics step cannot land the same
    // fall twice.
    currentAction = FallAction::FALLING;
    body.LandFall(flight);
}

void CustomerCharacterFallOverState::OnAnimEventFallLandedCompleted() {
    currentAction = FallAction::LANDED;
    landedWaitTime = RandomUtil::GetRange(0.05f, 0.1f);
}

void CustomerCharacterFallOverState::OnAnimEventGetUpCompleted() {
    // Physics comes back before the callback, so whatever state the caller sets next starts with a
    // body that can move.
    character->SetBodyAsKinematic(false);
    onComplete();
}

CustomerCharacter& CustomerEmotionBehaviour::Body() const {
    return static_cast<CustomerCharacter&>(*character);
}

// Ends an emotion once, however many times it is called. Cleanup and the return to the idle pose
// come before the callback, so an emotion started by the callback is not removed or overridden by
// the old one.
void CustomerEmotionBehaviour::SetComplete() {
    if (isComplete)
        return;
    isComplete = true;
    OnCompleted();
    CustomerCharacter& body = Body();
    // The callback is copied because removing the emotion takes away this very object, and its
    // members must not be read afterwards.
    const Action<> complete = onComplete;
    body.RemoveEmotionBehaviour();
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::IDLE);
    complete();
}

void FrustratedEmotionBehaviour::Startup() {
    CustomerCharacter& body = Body();
    body.ResetPoseAnimatorTriggers();
    // The integer is set before the trigger, so the animator already knows which reaction to play
    // when the trigger fires.
    body.SetPoseAnimatorInteger(EmotionTypeName, FrustratedReaction);
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::EMOTION_REACTION);
    const Ref<CustomerCharacterReactionMessage> bubble =
        body.ShowReactionMessage(ReactionMessageType::WAITING_FOR_ORDER);
    // Only a waiting bubble can show books, and only a customer with a player has an order to
    // list. Otherwise the bubble appears without them.
    if (const auto waiting = bubble.As<CustomerCharacterWaitingReactionMessage>();
        waiting && body.player)
        waiting->SetRequiredBooks(body.player->BookTypesNeeded());
    bubble->HideAfter(BubbleTime);
}

void AngryEmotionBehaviour::Startup() {
    CustomerCharacter& body = Body();
    body.ResetPoseAnimatorTriggers();
    body.SetPoseAnimatorInteger(EmotionTypeName, AngryReaction);
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::EMOTION_REACTION);
    reactionMessage = body.ShowReactionMessage(ReactionMessageType::ANGRY);
    body.ThrowBooks();
}

// Called both when the emotion finishes and when it is shut down, so a reaction that is cut short
// does not leave its bubble hanging.
void AngryEmotionBehaviour::HideBubbleSoon() {
    if (reactionMessage)
        reactionMessage->HideAfter(BubbleHideDelay);
}

void AngryEmotionBehaviour::OnCompleted() {
    HideBubbleSoon();
}

void AngryEmotionBehaviour::Shutdown() {
    HideBubbleSoon();
}

void HighFiveEmotionBehaviour::Startup() {
    CustomerCharacter& body = Body();
    body.ResetPoseAnimatorTriggers();
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::HIGH_FIVE);
}

void HighFiveEmotionBehaviour::OnPhysicsStep() {
    if (!m_IsPaused && isFacing && playerCharacter)
        Body().FaceTowardsPosition(playerCharacter->Position(), 1);
}

void HighFiveEmotionBehaviour::OnAnimEventHighFiveInteractionStarted() {
    if (playerCharacter)
        lineEffect = Body().StartHighFiveLine(*playerCharacter, LineWidth);
}

void HighFiveEmotionBehaviour::OnLateFrame() {
    if (m_IsPaused || !lineEffect || !playerCharacter)
        return;
    // The line's end is moved to the partner first, then its points are rebuilt, so the line
    // follows the player without lagging a frame behind.
    ShopCharacter::FollowHighFivePartner(lineEffect, *playerCharacter);
    lineEffect->UpdatePoints();
    lineEffect->NextFrame();
}

// Clearing the reference makes a second call harmless, which matters because Shutdown calls this
// too, in case the emotion ends before the animation event.
void HighFiveEmotionBehaviour::OnAnimEventHighFiveInteractionEnded() {
    if (lineEffect)
        Destroy(lineEffect->GetObject());
    lineEffect = {};
}

void HighFiveEmotionBehaviour::Shutdown() {
    OnAnimEventHighFiveInteractionEnded();
}

CustomerCharacter::CustomerCharacter() {
    footStepVolume = 0.3f;
    fallVolume = 0.5f;
    fallOverLimit = 20;
}

void CustomerCharacter::OnCreate() {
    // The base class comes first, because the lines below hand its `steeringEntity` and
    // `bookStack` on to the steering behaviours.
    ShopCharacter::OnCreate();
    if (bookStack && bookStack->currentCollider)
        ignoredColliders.push_back(bookStack->currentCollider);
    for (Steering::AgentSteeringBehaviour* behaviour :
         std::initializer_list<Steering::AgentSteeringBehaviour*>{
             &seekSteering, &collisionAvoidanceSteering, &obstacleAvoidanceSteering,
             &wanderSteering})
        behaviour->steeringEntity = steeringEntity;
    collisionAvoidanceSteering.entities = SharedEntities();
    obstacleAvoidanceSteering.entities = SharedEntities();
    collisionAvoidanceSteering.ignoreColliders = ignoredColliders;
    obstacleAvoidanceSteering.ignoreColliders = ignoredColliders;
    // Only these three behaviours are summed into the steering force; FollowPath handles collision
    // avoidance itself.
    steering.RemoveAll();
    steering.Add(obstacleAvoidanceSteering);
    steering.Add(seekSteering);
    steering.Add(wanderSteering);
    SetInActiveState();
}

void CustomerCharacter::OnStart() {
    const Ref<SceneEnvironment> environment =
        FindComponent<SceneEnvironment>(Search::WithInactive | Search::SkipDoomed);
    if (!environment)
        return;
    std::vector<Ref<Collider>> doorWalls;
    for (const Ref<RoomDoor>& door : environment->roomDoors) {
        if (door && door->wallCollider)
            doorWalls.push_back(door->wallCollider);
    }
    // The held stack of books has its own collider, so it must be told separately to pass the door
    // walls, or it would catch on them while the body walks through.
    if (bookStack && bookStack->currentCollider) {
        for (const Ref<Collider>& wall : doorWalls)
            bookStack->currentCollider->Ignore(wall, true);
    }
    // The body ignores the floor as well as the door walls. Going through SetIgnoreCollision also
    // enters them in `ignoredColliders`, so the avoidances do not steer away from them.
    std::vector<Ref<Collider>> passThrough = doorWalls;
    if (environment->floorCollider)
        passThrough.push_back(environment->floorCollider);
    SetIgnoreCollision(true, passThrough);
}

bool CustomerCharacter::IsAttackable() const {
    return player && player->isAttackable;
}

void CustomerCharacter::SetPosition(Vector3 position, Quaternion rotation) {
    ShopCharacter::SetPosition(position, rotation);
    originPosition = position;
}

// The bubble hangs under the character's parent, not under the character, so destroying the
// character alone would leave it in the scene.
void CustomerCharacter::RemoveFromScene() {
    RemoveReactionMessage();
    Destroy(GetObject());
}

void CustomerCharacter::MovementStarted() {
    if (isMoving)
        return;
    isMoving = true;
    isWaiting = false;
}

void CustomerCharacter::MoveTowardsDirection(Vector3 moveDirection, float speedAmount) {
    // As an acceleration the push does not depend on the body's mass: a unit direction with
    // `moveSpeed` 3 and amount 1 gives an acceleration of 3.
    AddForce(moveDirection * moveSpeed * speedAmount, ForceMode::Acceleration);
}

void CustomerCharacter::MoveTowardsPosition(Vector3 targetPosition, float speedAmount) {
    MoveTowardsDirection((targetPosition - Position()).Normalized(), speedAmount);
}

void CustomerCharacter::MoveSpeedTowards(float targetSpeed, float rate) {
    // Closes a share of the gap each step: from 4 to 0 at rate 5 and a step of 0.02, the share is
    // 0.1 and the speed becomes 3.6. The clamp keeps a long step from overshooting the target.
    moveSpeed = Math::Lerp(moveSpeed, targetSpeed, Math::Clamp01(Time::Delta() * rate));
}

void CustomerCharacter::SlowToAStand() {
    UpdateSteeringEntity();
    MoveSpeedTowards(minSpeed, brakeSpeed);
    ApplyAnimatorValues();
    DecayVelocity(1);
    DecayAngularVelocity(1);
    ClampVelocity();
}

// Eases a walking body that is too fast back towards `maxSpeed`, and stops a standing one dead
// once it is slow enough, so it does not creep. In a step of 0.02 the excess shrinks by 0.4: with
// `maxSpeed` 3, a speed of 5 becomes 4.2.
void CustomerCharacter::ClampVelocity() {
    if (!currentRigidBody)
        return;
    const Vector3 velocity = currentRigidBody->GetVelocity();
    const float speed = velocity.Length();
    if (isMoving) {
        if (speed > (maxSpeed + speedLimitOffset) * speedLimitFactor)
            currentRigidBody->SetVelocity(
                Vector3::Lerp(velocity, velocity.Normalized() * maxSpeed,
                              Math::Clamp01(Time::Delta() * SmoothCapRate)));
    } else if (speed < (stopSpeed + speedLimitOffset) * speedLimitFactor) {
        currentRigidBody->SetVelocity({});
    }
}

Vector3 CustomerCharacter::UpdateSteeringForce() {
    steering.UpdateForces();
    // The previous force is handed back in, so the sum can build on it. With steering switched off
    // the force is zero, and FollowPath then brakes instead of walking.
    steeringForce = steering.isEnabled ? steering.GetSteering(steeringForce) : Vector3();
    return steeringForce;
}

// Keeps `ignoredColliders` in step with the physics. Null entries are skipped and a collider is
// listed only once, so adding the same wall twice leaves one entry.
void CustomerCharacter::SetIgnoreCollision(bool value,
                                           const std::vector<Ref<Collider>>& colliders) {
    ShopCharacter::SetIgnoreCollision(value, colliders);
    for (const Ref<Collider>& collider : colliders) {
        if (!collider)
            continue;
        const bool listed = std::ranges::find(ignoredColliders, collider) != ignoredColliders.end();
        if (value && !listed)
            ignoredColliders.push_back(collider);
        else if (!value && listed)
            std::erase(ignoredColliders, collider);
    }
}

void CustomerCharacter::SetRendersEnabled(bool value) {
    CharacterBody::SetRenderersEnabled(*GetObject(), value);
}

void CustomerCharacter::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : AllColliders())
        collider->SetEnabled(value);
}

void CustomerCharacter::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void CustomerCharacter::SetAnimatorInteger(std::string_view name, int value) {
    // Sets the value on both animators, whereas SetPoseAnimatorInteger reaches the pose animator
    // alone.
    SetPoseAnimatorInteger(name, value);
    if (baseAnimator)
        baseAnimator->SetInt(name, value);
}

// A trigger stays set until a transition uses it up, so leftovers are cleared before a reaction
// starts. Otherwise an old one could cut the new animation short.
void CustomerCharacter::ResetPoseAnimatorTriggers() {
    if (!poseAnimator)
        return;
    for (const char* trigger :
         {AnimatorTriggerName::HIGH_FIVE, AnimatorTriggerName::EMOTION_REACTION,
          AnimatorTriggerName::IDLE, AnimatorTriggerName::GET_UP, AnimatorTriggerName::FALL_OVER,
          AnimatorTriggerName::FALL_LAND})
        poseAnimator->ResetTrigger(trigger);
}

// The books are hidden, not removed: they stay in `books` without picture, colliders or physics,
// while the pose changes to holding a bag.
void CustomerCharacter::RemoveBooksFromHand() {
    if (bookStack)
        bookStack->SetColliderEnabled(false);
    SetPoseAnimatorBool(HoldingBag, true);
    SetPoseAnimatorLayerWeight(UpperBodyLayer, 0);
    for (const Ref<Book>& book : books) {
        if (!book)
            continue;
        book->SetRenderersEnabled(false);
        book->SetCollidersEnabled(false);
        book->SetBodyAsKinematic(true);
    }
}

void CustomerCharacter::AddShoppingBagToHand() {
    if (!ShoppingBagTemplate)
        throw std::runtime_error("The customer has no template for its shopping bag");
    const Ref<SceneObject> bag = Instantiate(ShoppingBagTemplate, GetObject());
    if (const Ref<ShopppingBag> shopping = bag->GetComponent<ShopppingBag>()) {
        shopping->SetCollidersEnabled(false);
        shopping->followTransform = shoppingBagTargetTransform;
    }
    bag->SetLocalScale(Vector3::One * BagScale);
    bag->SetLocalEulerAngles({0, BagTurn, 0});
    handPropObjects.push_back(bag);
    // The bag sits against the body, so its colliders, inactive ones included, are ignored in case
    // they are switched on later.
    SetIgnoreCollision(true, bag->GetComponentsInChildren<Collider>(Search::WithInactive));
}

// Replaces any bubble at once, so a customer has one at most. Throws if no template is set for the
// type; the old bubble is already gone by then.
Ref<CustomerCharacterReactionMessage>
CustomerCharacter::ShowReactionMessage(ReactionMessageType messageType) {
    RemoveReactionMessage();
    const auto item = std::ranges::find(ReactionMessageTemplates, messageType,
                                        &CharacterMessageTemplateItem::messageType);
    if (item == ReactionMessageTemplates.end() || !item->Template)
        throw std::runtime_error(
            fmt::format("The customer has no bubble for {}", EnumName(messageType)));
    reactionMessage =
        Instantiate<CustomerCharacterReactionMessage>(item->Template, GetObject()->GetParent());
    reactionMessage->character = this;
    reactionMessage->PlayShow();
    return reactionMessage;
}

// Plays the bubble's hiding and keeps the reference, whereas RemoveReactionMessage destroys it
// immediately.
void CustomerCharacter::HideRectionMessage() {
    if (reactionMessage)
        reactionMessage->PlayHide();
}

void CustomerCharacter::RemoveReactionMessage() {
    if (reactionMessage)
        DestroyNow(reactionMessage->GetObject());
    reactionMessage = {};
}

// Links the customer and its place in both directions. Passing null clears only the customer's
// side.
Ref<PaymentAreaCustomerQueueLocation>
CustomerCharacter::SetQueueLocation(Ref<PaymentAreaCustomerQueueLocation> value) {
    queueLocation = value;
    if (value)
        value->usedCharacter = this;
    return value;
}

void CustomerCharacter::RemoveFromQueueLocation(
    const Ref<PaymentAreaCustomerQueueLocation>& value) {
    // Acts only if the customer still holds this place, so a late call from an earlier place
    // cannot take away its new one.
    if (queueLocation == value)
        queueLocation = {};
}

void CustomerCharacter::CheckForRemoveFromQueueLocation() {
    if (queueLocation)
        queueLocation->CheckForRemoveCharacter();
}

void CustomerCharacter::SetLookAtState(Ref<SceneObject> target) {
    SetState<CustomerCharacterLookAtState>(
        [&](CustomerCharacterLookAtState& state) { state.target = target; });
}

Ref<CustomerCharacterMoveToTargetState> CustomerCharacter::SetMoveToState(Vector3 targetPosition,
                                                                          Vector3 targetDirection,
                                                                          Action<> onComplete) {
    // The goal has to be filled in before the state's Startup, which requests a path to it. The
    // callback is moved out of the parameter, so the lambda may run only once.
    return SetState<CustomerCharacterMoveToTargetState>(
        [&](CustomerCharacterMoveToTargetState& move) {
            move.goalPosition = targetPosition;
            move.goalDirection = targetDirection;
            move.onComplete = std::move(onComplete);
        });
}

Ref<CustomerCharacterFallOverState>
CustomerCharacter::SetFallOverState(Vector3 startTangent, Vector3 endTangent, Vector3 target,
                                    float moveSpeed, Action<> onComplete) {
    // Startup passes the tangents and the target to StartFall, so they too must be set before the
    // state starts.
    return SetState<CustomerCharacterFallOverState>([&](CustomerCharacterFallOverState& fall) {
        fall.startTangent = startTangent;
        fall.endTangent = endTangent;
        fall.target = target;
        fall.flight.moveSpeed = moveSpeed;
        fall.onComplete = std::move(onComplete);
    });
}

void CustomerCharacter::PlayHurryUpEmotionBehaviour(Action<> onComplete) {
    SetEmotionBehaviour<FrustratedEmotionBehaviour>(
        [&](FrustratedEmotionBehaviour& emotion) { emotion.onComplete = std::move(onComplete); });
}

void CustomerCharacter::PlayAngryEmotionBehaviour(Action<> onComplete) {
    SetEmotionBehaviour<AngryEmotionBehaviour>(
        [&](AngryEmotionBehaviour& emotion) { emotion.onComplete = std::move(onComplete); });
}

void CustomerCharacter::SetHighFiveEmotionBehaviour(Ref<PlayerCharacter> playerCharacter,
                                                    Action<> onComplete) {
    // The partner is needed for turning and for the line; without one the animation still plays
    // and completes.
    SetEmotionBehaviour<HighFiveEmotionBehaviour>([&](HighFiveEmotionBehaviour& emotion) {
        emotion.playerCharacter = playerCharacter;
        emotion.onComplete = std::move(onComplete);
    });
}

}
