#include "minigames/runafair/player_character.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particles.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::PlayerCharacterState, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::PlayerCharacterInActiveState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterActiveState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterIdleState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterLookAtState, RunAFair::PlayerCharacterState, Watched(target))
LUM_DESCRIBE_ENUM(RunAFair::FallAction, IN_AIR, FALLING, LANDED, GETTING_UP)
LUM_DESCRIBE(RunAFair::PlayerCharacterFallOverState, RunAFair::PlayerCharacterState,
             Watched(currentAction, distance, totalDistance, moveSpeed, landedPassedTime),
             Methods(OnAnimEventFallLandedCompleted, OnAnimEventGetUpCompleted))
LUM_DESCRIBE(RunAFair::AnimatorBlendLayerWeight, Dudu::FlaggedWhilePaused,
             Watched(layer, start, target, passedTime, duration))
LUM_DESCRIBE(RunAFair::CharacterEmotionBehaviour, Engine::Behaviour, Watched(character))
LUM_DESCRIBE(RunAFair::MovementForceBehaviour, Dudu::FlaggedWhilePaused,
             Watched(direction, forceAmount, passedTime, duration))
LUM_DESCRIBE(RunAFair::DashMovement, Dudu::FlaggedWhilePaused, Watched(passedTime))
LUM_DESCRIBE(RunAFair::PlayerCharacter, Engine::Behaviour,
             Fields(HighFiveHandEnergyTemplate, HighFiveHandPowerLineTemplate,
                    HighFiveStarsEffectTemplate, KnockedEffectTemplate, baseAnimator, poseAnimator,
                    turnSpeed, moveSpeed, turnDecay, speedDecay, stopSpeed, minMoveSpeed, minSpeed,
                    maxSpeed, turnLimit, moveWithinAngle, dashSpeed, dashTime, maxAngularVelocity,
                    bookCarryLimit, fallOverLimit, collisionLayerMask, navMeshCut, currentRigidBody,
                    currentCollider, bookStackTargetTransform, highFiveHandTargetTransform,
                    smokeParticleSystem, footStepVolume, fallVolume, audioPlayer, bookStack),
             Watched(player, targetAngle, isDashing, isMoving, animatorLayerWeights,
                     isAnimatorPaused, decayVelocityFactor, speedLimitOffset, books),
             Methods(OnAnimEventFootStep, OnAnimEventMovementEnded, OnAnimEventLandedGround, Pause,
                     Resume))
LUM_DESCRIBE(RunAFair::PlayerCharacterResetTrigger, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::PlayerStartLocation, Engine::Behaviour)

namespace RunAFair {

using namespace Dudu;

namespace {

namespace AudioName {
constexpr char FOOT_STEP_LEFT[] = "footStepLeft";
constexpr char FOOT_STEP_RIGHT[] = "footStepRight";
constexpr char MOVEMENT_ENDED[] = "movmementEnded";
constexpr char HIT_IMPACT[] = "hitImpact";
constexpr char FALL_LANDED[] = "fallLanded";
constexpr char GET_UP[] = "getUp";
}

namespace AnimatorTriggerName {
constexpr char IDLE[] = "Idle";
constexpr char HIGH_FIVE[] = "High Five";
constexpr char FALL_OVER[] = "Fall Over";
constexpr char FALL_LAND[] = "Fall Land";
constexpr char GET_UP[] = "Get Up";
constexpr char USING_CASH_REGISTER[] = "Using Cash Register";
}

constexpr char MovementSpeedName[] = "Movement Speed";
constexpr int UpperBodyLayer = 1;
constexpr float CarryBlendTime = 0.3f;
constexpr float GetUpBlendTime = 0.2f;
constexpr float FootStepGap = 0.15f;
constexpr float SmokeFade = 8;
constexpr float MovementForceTime = 0.2f;
constexpr float PushSpeedLimitOffset = 10;
constexpr float FallTime = 0.3f;
constexpr float SlowestFall = 5;
constexpr float FastestFall = 30;
constexpr float LandingPush = 0.2f;
/// How the animation's speed is read from the body's.
constexpr float AnimationSpeedScale = 25;
constexpr float ThrowSpread = 30;
constexpr float StandingDecay = 2;

float HeadingOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * Math::RadToDeg;
}

/// Keeps a standing body on the floor and upright while it comes to rest.
void SlowToAStand(PlayerCharacter& body) {
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.DecayAngularVelocity(StandingDecay);
    body.DecayVelocity(StandingDecay);
    body.ApplyAnimatorValues();
}

Vector3 DirectionOf(float heading) {
    const float radians = heading * Math::DegToRad;
    return {std::sin(radians), 0, std::cos(radians)};
}

}

void PlayerCharacterState::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
}

void PlayerCharacterInActiveState::Startup() {
    character->RemoveActionBehaviours();
    character->RemoveEmotionBehaviour();
    character->SetBodyAsKinematic(true);
    character->PauseAnimator(true);
}

void PlayerCharacterInActiveState::Shutdown() {
    character->SetBodyAsKinematic(false);
    character->PauseAnimator(false);
}

void PlayerCharacterActiveState::OnPhysicsStep() {
    if (isPaused)
        return;
    PlayerCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.ApplyMovement();
    body.ApplyAnimatorValues();
    body.UpdateSteeringEntity();
}

void PlayerCharacterIdleState::Startup() {
    character->SetPoseAnimatorTrigger(AnimatorTriggerName::IDLE);
}

void PlayerCharacterIdleState::OnPhysicsStep() {
    if (isPaused)
        return;
    SlowToAStand(*character);
    character->UpdateSteeringEntity();
}

void PlayerCharacterLookAtState::OnPhysicsStep() {
    if (isPaused)
        return;
    SlowToAStand(*character);
    if (target)
        character->FaceTowardsPosition(target->GetPosition(), 1);
    character->UpdateSteeringEntity();
}

void PlayerCharacterFallOverState::Startup() {
    PlayerCharacter& body = *character;
    body.PlayAudio(AudioName::HIT_IMPACT, 1, 1);
    pathObject = SceneObject::Create("Character Fall Path");
    if (const Ref<SceneEnvironment> environment =
            GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        pathObject->SetParent(environment->GetObject(), true);
    pathSpline = pathObject->AddComponent<Paths::BezierSpline>();
    const Vector3 start = body.Position();
    movementDirection = target - start;
    movementDistance = movementDirection.Length();
    movementDirection = movementDirection.Normalized();

    Paths::BezierSpline& spline = *pathSpline;
    spline.Clear();
    spline.AddFirstPoint(start, start + startTangent);
    spline.AddPoint(target, target + endTangent, target);
    spline.RemoveLast();
    spline.CalculatePathSamples();
    totalDistance = spline.GetTotalDistance();

    body.SetBodyAsKinematic(true);
    moveSpeed = std::clamp(totalDistance / FallTime, SlowestFall, FastestFall);
    body.ResetPoseAnimatorTriggers();
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::FALL_OVER);
    if (body.KnockedEffectTemplate)
        Instantiate(body.KnockedEffectTemplate, start + Vector3::Up, Quaternion::Identity,
                    GetObject()->GetParent());
}

void PlayerCharacterFallOverState::Shutdown() {
    if (pathObject)
        Destroy(pathObject);
    character->SetBodyAsKinematic(false);
}

void PlayerCharacterFallOverState::OnFrame() {
    if (isPaused)
        return;
    PlayerCharacter& body = *character;
    if (currentAction == FallAction::IN_AIR) {
        distance =
            std::clamp(distance + moveSpeed * moveFactor * Time::Delta(), 0.0f, totalDistance);
        if (totalDistance > 0)
            GetObject()->SetPosition(
                pathObject->TransformPoint(pathSpline->GetSampleAtDistance(distance).position));
    } else if (currentAction == FallAction::LANDED) {
        landedPassedTime += Time::Delta();
        if (landedWaitTime > landedPassedTime)
            return;
        currentAction = FallAction::GETTING_UP;
        body.SetPoseAnimatorTrigger(AnimatorTriggerName::GET_UP);
        body.PlayAudio(AudioName::GET_UP, RandomUtil::GetRange(0.3f, 0.4f), 1);
        body.SetInHandObjectsVisible(true);
        if (body.HasBooks())
            body.BlendPoseAnimatorLayerWeight(UpperBodyLayer, 1, GetUpBlendTime);
    }
}

void PlayerCharacterFallOverState::OnPhysicsStep() {
    if (isPaused)
        return;
    PlayerCharacter& body = *character;
    body.ApplyAngleSnapping();
    body.UpdateSteeringEntity();
    body.DecayVelocity(1);
    body.DecayAngularVelocity(1);
    body.ApplyAnimatorValues();
    body.ClampVelocity();
    if (currentAction != FallAction::IN_AIR)
        return;
    if (body.currentRigidBody) {
        body.currentRigidBody->SetPosition(GetObject()->GetPosition());
        body.currentRigidBody->SetRotation(GetObject()->GetRotation());
    }
    if (distance < totalDistance)
        return;
    currentAction = FallAction::FALLING;
    body.AddMovementForce(movementDirection, movementDistance * LandingPush);
    body.SetPoseAnimatorTrigger(AnimatorTriggerName::FALL_LAND);
}

void PlayerCharacterFallOverState::OnAnimEventFallLandedCompleted() {
    currentAction = FallAction::LANDED;
    character->PlayAudio(AudioName::FALL_LANDED, 1, 1);
    landedWaitTime = RandomUtil::GetRange(0.05f, 0.1f);
}

void PlayerCharacterFallOverState::OnAnimEventGetUpCompleted() {
    const Action<> complete = onComplete;
    character->SetIdleState();
    complete();
}

void AnimatorBlendLayerWeight::OnFrame() {
    if (isPaused || !character)
        return;
    passedTime = std::min(passedTime + Time::Delta(), duration);
    character->SetPoseAnimatorLayerWeight(layer, Math::Lerp(start, target, passedTime / duration));
    if (passedTime >= duration)
        Destroy(Ref(this));
}

void MovementForceBehaviour::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
    if (character) {
        character->speedLimitOffset = PushSpeedLimitOffset;
        character->decayVelocityFactor = 0;
    }
}

void MovementForceBehaviour::OnPhysicsStep() {
    if (!isPaused && character)
        character->AddForce(direction * forceAmount, ForceMode::VelocityChange);
}

void MovementForceBehaviour::OnFrame() {
    if (isPaused)
        return;
    passedTime += Time::Delta();
    if (duration > passedTime)
        return;
    if (character) {
        character->speedLimitOffset = 0;
        character->decayVelocityFactor = 1;
    }
    Destroy(Ref(this));
}

void DashMovement::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
    if (!character)
        return;
    if (const Ref<Particles> smoke = character->smokeParticleSystem) {
        smoke->rate = SmokeRate;
        smoke->Emit(SmokeBurst);
    }
    character->isDashing = true;
}

void DashMovement::OnDestroy() {
    if (character &&
        !character->GetObject()->GetComponents<DashMovement>(Search::SkipDoomed).size())
        character->isDashing = false;
}

void DashMovement::OnPhysicsStep() {
    if (!isPaused && character)
        character->AddForce(character->MovementDirection() * character->dashSpeed,
                            ForceMode::Impulse);
}

void DashMovement::OnFrame() {
    if (isPaused || !character)
        return;
    character->ApplyAnimatorValues();
    passedTime += Time::Delta();
    if (passedTime >= character->dashTime) {
        character->isDashing = false;
        Destroy(Ref(this));
    }
}

void PlayerCharacter::OnCreate() {
    targetAngle = FacingAngle();
    if (currentRigidBody) {
        GameConstants::SteeringEntities()[currentRigidBody] = steeringEntity;
        currentRigidBody->SetMaxAngularSpeed(maxAngularVelocity);
    }
    if (bookStack) {
        bookStack->followTransform = bookStackTargetTransform;
        handPropObjects.push_back(bookStack->GetObject());
    }
}

void PlayerCharacter::OnStart() {
    const Ref<SceneEnvironment> environment =
        GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive);
    if (environment && environment->floorCollider)
        SetIgnoreCollision(true, {environment->floorCollider});
}

void PlayerCharacter::OnDestroy() {
    if (currentRigidBody)
        GameConstants::SteeringEntities().erase(currentRigidBody);
}

void PlayerCharacter::OnFrame() {
    if (m_IsPaused)
        return;
    lastFootStepPassedTime += Time::Delta();
    if (smokeParticleSystem)
        smokeParticleSystem->rate =
            Math::Lerp(smokeParticleSystem->rate, 0, Math::Clamp01(Time::Delta() * SmokeFade));
}

float PlayerCharacter::FacingAngle() const {
    return HeadingOf(GetObject()->GetForward());
}

Vector3 PlayerCharacter::MovementDirection() const {
    return DirectionOf(targetAngle);
}

float PlayerCharacter::MovementVelocitySpeed() const {
    return currentRigidBody ? currentRigidBody->GetVelocity().Length() : 0;
}

float PlayerCharacter::ColliderRadius() const {
    return currentCollider ? currentCollider->GetRadius() : 0;
}

std::vector<Ref<Collider>> PlayerCharacter::AllColliders() const {
    return GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive);
}

void PlayerCharacter::SetPosition(Vector3 position, Quaternion rotation) {
    SceneObject& self = *GetObject();
    self.SetPosition(position);
    self.SetRotation(rotation);
    targetAngle = FacingAngle();
    if (currentRigidBody) {
        currentRigidBody->SetPosition(position);
        currentRigidBody->SetRotation(rotation);
    }
}

void PlayerCharacter::SetAngle(float value) {
    const Quaternion rotation = Quaternion::Euler(0, value, 0);
    GetObject()->SetRotation(rotation);
    if (currentRigidBody)
        currentRigidBody->SetRotation(rotation);
    targetAngle = value;
}

void PlayerCharacter::MoveTargetTowardsAngle(float value, float speed) {
    targetAngle += Math::DeltaAngle(targetAngle, value) * Math::Clamp01(speed);
}

float PlayerCharacter::FaceTowardsPosition(Vector3 targetPosition, float turnAmount) {
    return FaceTowardsDirection((targetPosition - Position()).WithY(0).Normalized(), turnAmount);
}

float PlayerCharacter::FacingAngleBetween(Vector3 direction) const {
    return Math::DeltaAngle(FacingAngle(), HeadingOf(direction));
}

float PlayerCharacter::FaceTowardsDirection(Vector3 direction, float turnAmount) {
    const float error = FacingAngleBetween(direction);
    const float heading = HeadingOf(direction);
    if (std::abs(error) > turnLimit && currentRigidBody)
        currentRigidBody->AddTorque({0, error * turnSpeed * turnAmount, 0},
                                    ForceMode::Acceleration);
    else
        SetAngle(heading);
    targetAngle = heading;
    return error;
}

void PlayerCharacter::ApplyDash() {
    for (const Ref<DashMovement>& dash :
         GetObject()->GetComponents<DashMovement>(Search::SkipDoomed))
        DestroyNow(dash);
    GetObject()->AddComponent<DashMovement>();
}

void PlayerCharacter::AddMovementForce(Vector3 direction, float forceAmount) {
    for (const Ref<MovementForceBehaviour>& push :
         GetObject()->GetComponents<MovementForceBehaviour>(Search::SkipDoomed))
        DestroyNow(push);
    const Ref<MovementForceBehaviour> push = GetObject()->AddComponent<MovementForceBehaviour>();
    push->direction = direction;
    push->forceAmount = forceAmount;
    push->duration = MovementForceTime;
}

void PlayerCharacter::DecayVelocity(float factor) {
    if (!currentRigidBody)
        return;
    const float share = Math::Clamp01(Time::Delta() * speedDecay * decayVelocityFactor * factor);
    const Vector3 velocity = currentRigidBody->GetVelocity();
    currentRigidBody->SetVelocity(
        {Math::Lerp(velocity.x, 0, share), 0, Math::Lerp(velocity.z, 0, share)});
}

void PlayerCharacter::DecayAngularVelocity(float factor) {
    if (!currentRigidBody)
        return;
    const float share = Math::Clamp01(Time::Delta() * turnDecay * decayVelocityFactor * factor);
    currentRigidBody->SetAngularVelocity(
        {0, Math::Lerp(currentRigidBody->GetAngularVelocity().y, 0, share), 0});
}

void PlayerCharacter::ClampVelocity() {
    if (!currentRigidBody)
        return;
    const Vector3 velocity = currentRigidBody->GetVelocity();
    const float speed = velocity.Length();
    if (speed > (maxSpeed + speedLimitOffset) * speedLimitFactor)
        currentRigidBody->SetVelocity(velocity.Normalized() * maxSpeed);
    else if (speed < speedLimitFactor * (speedLimitOffset + minSpeed))
        currentRigidBody->SetVelocity({});
}

void PlayerCharacter::StopMovement(float factor) {
    DecayVelocity(factor);
    DecayAngularVelocity(factor);
    ClampVelocity();
}

void PlayerCharacter::AddForce(Vector3 force, ForceMode forceMode) {
    if (currentRigidBody)
        currentRigidBody->AddForce(force, forceMode);
}

void PlayerCharacter::SetBodyAsKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

void PlayerCharacter::ApplyPositionSnapping() {
    SceneObject& self = *GetObject();
    const Vector3 position = self.GetPosition();
    if (position.y == 0)
        return;
    self.SetPosition(position.WithY(0));
    if (currentRigidBody)
        currentRigidBody->SetPosition(position.WithY(0));
}

void PlayerCharacter::ApplyAngleSnapping() {
    SceneObject& self = *GetObject();
    const Vector3 angles = self.GetEulerAngles();
    if (angles.x == 0 && angles.z == 0)
        return;
    const Quaternion upright = Quaternion::Euler(0, HeadingOf(self.GetForward()), 0);
    self.SetRotation(upright);
    if (currentRigidBody)
        currentRigidBody->SetRotation(upright);
}

// The signed heading error counts, not its size: a heading to the left always drives forward.
void PlayerCharacter::ApplyMovement() {
    if (!currentRigidBody)
        return;
    Body3D& body = *currentRigidBody;
    const float step = Time::Delta();
    float speed = body.GetVelocity().Length();
    const float spin = body.GetAngularVelocity().y;
    Vector3 velocity = body.GetVelocity().WithY(0);

    const float error = Math::DeltaAngle(FacingAngle(), targetAngle);
    if (std::abs(error) > turnLimit)
        body.AddTorque({0, error * turnSpeed, 0}, ForceMode::Acceleration);
    else
        SetAngle(targetAngle);
    body.SetAngularVelocity(
        {0, Math::Lerp(spin, 0, Math::Clamp01(turnDecay * decayVelocityFactor * step)), 0});

    if (IsMoving()) {
        if (error < moveWithinAngle) {
            body.AddForce(MovementDirection() * moveSpeed, ForceMode::Acceleration);
            speed = velocity.Length();
        }
    } else if (speed < stopSpeed) {
        velocity = {};
        speed = 0;
    }
    if (!isDashing && speed > maxSpeed)
        velocity = velocity.Normalized() * maxSpeed;
    body.SetVelocity(
        Vector3::Lerp(velocity, {}, Math::Clamp01(speedDecay * decayVelocityFactor * step)));
}

void PlayerCharacter::ApplyAnimatorValues() {
    const float share = Math::Clamp01((MovementVelocitySpeed() * AnimationSpeedScale - minSpeed) /
                                      (maxSpeed - minSpeed));
    SetPoseAnimatorFloat(MovementSpeedName, share < 0.05f ? 0 : share);
}

void PlayerCharacter::SetLookAtState(Ref<SceneObject> target) {
    SetState<PlayerCharacterLookAtState>(
        [&](PlayerCharacterLookAtState& state) { state.target = target; });
}

Ref<PlayerCharacterFallOverState> PlayerCharacter::SetFallOverState(Vector3 startTangent,
                                                                    Vector3 endTangent,
                                                                    Vector3 target, float speed,
                                                                    Action<> onComplete) {
    return SetState<PlayerCharacterFallOverState>([&](PlayerCharacterFallOverState& state) {
        state.startTangent = startTangent;
        state.endTangent = endTangent;
        state.target = target;
        state.moveSpeed = speed;
        state.onComplete = onComplete;
    });
}

bool PlayerCharacter::IsAttackable() const {
    return player && player->isAttackable;
}

void PlayerCharacter::RemoveEmotionBehaviour() {
    if (const Ref<CharacterEmotionBehaviour> emotion = std::exchange(emotionBehaviour, {})) {
        emotion->Shutdown();
        DestroyNow(emotion);
    }
}

void PlayerCharacter::ClearEmotionBehahviour(const Ref<CharacterEmotionBehaviour>& value) {
    if (emotionBehaviour == value)
        emotionBehaviour = {};
}

void PlayerCharacter::RemoveActionBehaviours() {
    for (const Ref<CharacterActionBehaviour>& behaviour :
         GetObject()->GetComponents<CharacterActionBehaviour>(Search::SkipDoomed)) {
        if (behaviour->isLocked)
            continue;
        behaviour->Shutdown();
        DestroyNow(behaviour);
    }
}

Ref<CollectBooksActionBehaviour>
PlayerCharacter::SetCollectBooksActionBehaviour(std::vector<Ref<Book>> selectedBooks,
                                                Action<> onCompleted) {
    return AddActionBehaviour<CollectBooksActionBehaviour>(
        [&](CollectBooksActionBehaviour& collect) {
            collect.selectedBooks = std::move(selectedBooks);
            collect.onCompleted = std::move(onCompleted);
        });
}

Ref<MoveBooksToStandActionBehaviour>
PlayerCharacter::SetMoveBooksToStandActionBehaviour(std::vector<Ref<Book>> books,
                                                    Ref<BookStand> bookStand, Action<> onComplete) {
    return AddActionBehaviour<MoveBooksToStandActionBehaviour>(
        [&](MoveBooksToStandActionBehaviour& fill) {
            fill.selectedBooks = std::move(books);
            fill.bookStand = bookStand;
            fill.onComplete = std::move(onComplete);
        });
}

Ref<AddBooksToDropAreaActionBehaviour> PlayerCharacter::SetBooksToDropAreaActionBehaviour(
    std::vector<Ref<Book>> books, Ref<BookDropArea> bookDropArea, Action<> onCompleted) {
    return AddActionBehaviour<AddBooksToDropAreaActionBehaviour>(
        [&](AddBooksToDropAreaActionBehaviour& unload) {
            unload.selectedBooks = std::move(books);
            unload.bookDropArea = bookDropArea;
            unload.onCompleted = std::move(onCompleted);
        });
}

void PlayerCharacter::SetAnimatorTrigger(const std::string& name) {
    SetBaseAniamatorTrigger(name);
    SetPoseAnimatorTrigger(name);
}

void PlayerCharacter::SetBaseAniamatorTrigger(const std::string& name) {
    if (baseAnimator)
        baseAnimator->SetTrigger(name);
}

void PlayerCharacter::SetPoseAnimatorTrigger(const std::string& name) {
    if (poseAnimator)
        poseAnimator->SetTrigger(name);
}

void PlayerCharacter::SetPoseAnimatorFloat(std::string_view name, float value) {
    if (poseAnimator)
        poseAnimator->SetFloat(name, value);
}

void PlayerCharacter::SetPoseAnimatorBool(std::string_view name, bool value) {
    if (poseAnimator)
        poseAnimator->SetBool(name, value);
}

void PlayerCharacter::ResetPoseAnimatorTriggers() {
    if (!poseAnimator)
        return;
    for (const char* trigger :
         {AnimatorTriggerName::HIGH_FIVE, AnimatorTriggerName::USING_CASH_REGISTER,
          AnimatorTriggerName::IDLE, AnimatorTriggerName::GET_UP, AnimatorTriggerName::FALL_OVER,
          AnimatorTriggerName::FALL_LAND})
        poseAnimator->ResetTrigger(trigger);
}

void PlayerCharacter::SetPoseAnimatorLayerWeight(int index, float value) {
    animatorLayerWeights.at(index) = value;
    if (poseAnimator && index < poseAnimator->GetLayerCount())
        poseAnimator->SetLayerWeight(index, value);
}

void PlayerCharacter::BlendPoseAnimatorLayerWeight(int layer, float target, float duration) {
    StopBlendingAnimatorLayerWeights(layer);
    const Ref<AnimatorBlendLayerWeight> blend =
        GetObject()->AddComponent<AnimatorBlendLayerWeight>();
    blend->character = this;
    blend->layer = layer;
    blend->start = animatorLayerWeights.at(layer);
    blend->target = target;
    blend->duration = duration;
}

void PlayerCharacter::StopBlendingAnimatorLayerWeights(int layer) {
    for (const Ref<AnimatorBlendLayerWeight>& blend :
         GetObject()->GetComponents<AnimatorBlendLayerWeight>(Search::SkipDoomed)) {
        if (blend->layer == layer)
            DestroyNow(blend);
    }
}

void PlayerCharacter::PauseAnimator(bool value) {
    isAnimatorPaused = value;
    if (poseAnimator)
        poseAnimator->SetSpeed(value ? 0 : 1);
}

void PlayerCharacter::AddBook(Ref<Book> book) {
    books.push_back(book);
    if (books.size() != 1)
        return;
    BlendPoseAnimatorLayerWeight(UpperBodyLayer, 1, CarryBlendTime);
    if (bookStack)
        bookStack->SetColliderEnabled(true);
}

void PlayerCharacter::RemoveBook(Ref<Book> book) {
    const bool had = std::erase(books, book) > 0;
    if (had && books.empty()) {
        BlendPoseAnimatorLayerWeight(UpperBodyLayer, 0, CarryBlendTime);
        if (bookStack)
            bookStack->SetColliderEnabled(false);
    }
    if (bookStack)
        bookStack->RemoveSlot(book);
}

void PlayerCharacter::ThrowBook(Ref<Book> book, float forceAmount, bool invalidate) {
    book->isUsed = false;
    book->SetDropped();
    book->StopMovement();
    RemoveBook(book);
    if (const Ref<SceneEnvironment> environment =
            GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        book->SetParent(environment->GetObject());
    book->GetObject()->SetLocalScale(Vector3::One);
    book->AddRigidBody();
    book->SetBodyAsKinematic(false);
    book->SetCollisionColliderEnabled(true);

    const float angle =
        (FacingAngle() + RandomUtil::GetRange(-ThrowSpread, ThrowSpread)) * Math::DegToRad;
    const float across = 0.35f * RandomUtil::GetRange(4.0f, 5.0f);
    const float up = 0.35f * RandomUtil::GetRange(10.0f, 12.0f);
    book->AddForce(Vector3(across * std::cos(angle), up, -across * std::sin(angle)) * forceAmount,
                   Vector3(RandomUtil::GetRangeDirection(30, 60),
                           RandomUtil::GetRangeDirection(30, 60),
                           RandomUtil::GetRangeDirection(30, 60)) *
                       forceAmount,
                   ForceMode::VelocityChange);
    if (invalidate && bookStack)
        bookStack->InvalidateSlots();
}

void PlayerCharacter::ThrowBooks() {
    if (books.empty())
        return;
    while (!books.empty())
        ThrowBook(books.back(), 1, false);
    if (bookStack)
        bookStack->InvalidateSlots();
}

void PlayerCharacter::ThrowLastBook() {
    if (!books.empty())
        ThrowBook(books.back(), 1, true);
}

void PlayerCharacter::RemoveAllBooks() {
    while (!books.empty())
        RemoveBook(books.front());
}

std::vector<Ref<Book>> PlayerCharacter::DroppableBooks() const {
    std::vector<Ref<Book>> found;
    std::ranges::copy_if(books, std::back_inserter(found),
                         [](const Ref<Book>& book) { return book && book->isCollected; });
    return found;
}

bool PlayerCharacter::HasCollectedBook(const Ref<Book>& book) const {
    return std::ranges::find(books, book) != books.end();
}

std::vector<Ref<Book>> PlayerCharacter::GetBooks(BookType type) const {
    std::vector<Ref<Book>> found;
    std::ranges::copy_if(books, std::back_inserter(found), [&](const Ref<Book>& book) {
        return book && book->bookType == type && book->IsAvailable();
    });
    return found;
}

void PlayerCharacter::SetInHandObjectsVisible(bool value) {
    for (const Ref<SceneObject>& object : handPropObjects) {
        if (object)
            object->SetActive(value);
    }
}

void PlayerCharacter::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    if (!currentCollider)
        return;
    for (const Ref<Collider>& collider : colliders) {
        if (collider)
            currentCollider->Ignore(collider, value);
    }
}

bool PlayerCharacter::CastCollider(Vector3 position, Vector3 direction, float distance,
                                   float radius, LayerMask layerMask,
                                   const std::function<bool(const RayHit&)>& onValidate,
                                   std::vector<RayHit>& rayHits) const {
    const float height = currentCollider ? currentCollider->GetHeight() : 2;
    rayHits.clear();
    for (const RayHit& hit :
         Physics3D::SweepAll(Probe::Capsule(position, position + Vector3::Up * height, radius),
                             direction, distance, layerMask)) {
        if (!onValidate || onValidate(hit))
            rayHits.push_back(hit);
    }
    return !rayHits.empty();
}

bool PlayerCharacter::CastCollider(Vector3 startPosition, Vector3 endPosition, float radius,
                                   LayerMask layerMask,
                                   const std::function<bool(const RayHit&)>& onValidate,
                                   std::vector<RayHit>& rayHits) const {
    const Vector3 way = endPosition - startPosition;
    return CastCollider(startPosition, way.Normalized(), way.Length(), radius, layerMask,
                        onValidate, rayHits);
}

void PlayerCharacter::SetNavMeshCutEnabled(bool value, bool forceUpdates) {
    CharacterBody::SetNavCutEnabled(navMeshCut, value, forceUpdates);
}

void PlayerCharacter::ForceNavMeshUpdates() {
    CharacterBody::ForceNavUpdates(navMeshCut);
}

void PlayerCharacter::UpdateSteeringEntity() {
    CharacterBody::UpdateSteeringEntity(*steeringEntity, currentRigidBody);
}

void PlayerCharacter::PlayAudio(const char* name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

void PlayerCharacter::OnAnimEventFootStep(int side) {
    if (lastFootStepPassedTime <= FootStepGap)
        return;
    PlayAudio(side == -1 ? AudioName::FOOT_STEP_LEFT : AudioName::FOOT_STEP_RIGHT, footStepVolume,
              0.5f);
    lastFootStepPassedTime = 0;
}

void PlayerCharacter::OnAnimEventMovementEnded() {
    PlayAudio(AudioName::MOVEMENT_ENDED, footStepVolume * 1.2f, 1);
}

void PlayerCharacter::OnAnimEventLandedGround(float amount) {
    PlayAudio(AudioName::FALL_LANDED, fallVolume * amount, RandomUtil::GetRange(0.7f, 1.0f));
}

void PlayerCharacter::Pause() {
    m_IsPaused = true;
    if (smokeParticleSystem)
        smokeParticleSystem->SetEmissionEnabled(false);
    for (const Ref<Animator>& animator : {baseAnimator, poseAnimator}) {
        if (animator)
            animator->SetSpeed(0);
    }
}

void PlayerCharacter::Resume() {
    m_IsPaused = false;
    if (smokeParticleSystem)
        smokeParticleSystem->SetEmissionEnabled(true);
    for (const Ref<Animator>& animator : {baseAnimator, poseAnimator}) {
        if (animator)
            animator->SetSpeed(isAnimatorPaused ? 0 : 1);
    }
}

void PlayerCharacterResetTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->ResetToSpawnPosition();
}

}
