/*
 * Moves, turns and animates a shop character through its physics body, and handles the books it
 * carries. Torque turns it toward a heading, the decay methods slow it, and short pushes suspend
 * that slowing while they last. A fall has an order: FindFallDistance picks its way and length,
 * StartFall lays a curve and makes the body kinematic, FallFlight::Fly moves it along, LandFall
 * adds a slide and StartGettingUp shows the hand props again. The list of carried books decides
 * the weight of the upper-body animator layer and whether the stack's collider is on.
 */
#include "minigames/runafair/character_body.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/effects/layer_blend.h"
#include "minigames/framework/effects/lightning_line.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE_ENUM(RunAFair::FallAction, IN_AIR, FALLING, LANDED, GETTING_UP)
LUM_DESCRIBE(RunAFair::MovementForceBehaviour, Dudu::FlaggedWhilePaused,
             Watched(direction, forceAmount, passedTime, duration))
LUM_DESCRIBE(RunAFair::CharacterEmotionBehaviour, Engine::Behaviour, Fields(isLocked),
             Watched(character))
LUM_DESCRIBE(RunAFair::ShopCharacter, Engine::Behaviour,
             Fields(HighFiveHandEnergyTemplate, HighFiveHandPowerLineTemplate,
                    KnockedEffectTemplate, baseAnimator, poseAnimator, turnSpeed, moveSpeed,
                    turnDecay, speedDecay, stopSpeed, minSpeed, maxSpeed, turnLimit,
                    moveWithinAngle, maxAngularVelocity, fallOverLimit, collisionLayerMask,
                    navMeshCut, currentRigidBody, currentCollider, bookStackTargetTransform,
                    highFiveHandTargetTransform, footStepVolume, fallVolume, audioPlayer,
                    bookStack),
             Watched(targetAngle, isMoving, animatorLayerWeights, isAnimatorPaused,
                     decayVelocityFactor, speedLimitOffset, books, emotionBehaviour),
             Methods(OnAnimEventLandedGround, Pause, Resume))

namespace RunAFair {

using namespace Dudu;

namespace {

constexpr char MovementSpeedName[] = "Movement Speed";
constexpr char FallLandedSound[] = "fallLanded";
constexpr char HitImpactSound[] = "hitImpact";
constexpr char GetUpSound[] = "getUp";
constexpr char FallOverTrigger[] = "Fall Over";
constexpr char FallLandTrigger[] = "Fall Land";
constexpr char GetUpTrigger[] = "Get Up";
constexpr float GetUpBlendTime = 0.2f;
constexpr float PushSpeedLimitOffset = 10;
constexpr float MovementForceTime = 0.2f;
/// How the animation's speed is read from the body's.
constexpr float AnimationSpeedScale = 25;
constexpr float StillAnimation = 0.05f;
constexpr float ThrowSpread = 30;
constexpr float ThrowAcrossScale = 0.35f;

}

// The tangents are offsets from the two ends, not points. The path hangs under the shop's
// environment when there is one.
void FallFlight::Build(const ShopCharacter& body, Vector3 target, Vector3 startTangent,
                       Vector3 endTangent) {
    pathObject = SceneObject::Create("Character Fall Path");
    if (const Ref<SceneEnvironment> environment =
            body.GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        pathObject->SetParent(environment->GetObject(), true);
    pathSpline = pathObject->AddComponent<Paths::BezierSpline>();
    const Vector3 start = body.Position();
    movementDirection = target - start;
    movementDistance = movementDirection.Length();
    // Normalised last, since the length has to be read from the full offset; LandFall uses both
    // for its slide.
    movementDirection = movementDirection.Normalized();

    Paths::BezierSpline& spline = *pathSpline;
    spline.Clear();
    spline.AddFirstPoint(start, start + startTangent);
    spline.AddPoint(target, target + endTangent, target);
    spline.RemoveLast();
    spline.CalculatePathSamples();
    totalDistance = spline.GetTotalDistance();
    distance = 0;
    // Aims at a flight of FlightTime whatever the length. At the clamp's ends that gives way: a
    // very long path takes longer, a very short one is over sooner.
    moveSpeed = std::clamp(totalDistance / FlightTime, SlowestFlight, FastestFlight);
}

// The distance stops at the end of the path, so further calls hold the body at the target. A path
// without length, or one already removed, leaves the body where it is.
void FallFlight::Fly(SceneObject& body, float deltaTime) {
    distance = std::clamp(distance + moveSpeed * moveFactor * deltaTime, 0.0f, totalDistance);
    if (totalDistance > 0 && pathObject && pathSpline)
        body.SetPosition(
            pathObject->TransformPoint(pathSpline->GetSampleAtDistance(distance).position));
}

void FallFlight::Remove() {
    if (pathObject)
        Destroy(pathObject);
    pathObject = {};
    pathSpline = {};
}

// A decay factor of 0 makes DecayVelocity's share 0, so the push isn't eaten up as it is given.
// Direction and force aren't set yet here; AddMovementForce fills them in straight after.
void MovementForceBehaviour::OnCreate() {
    character = GetObject()->GetComponent<ShopCharacter>();
    if (character) {
        character->speedLimitOffset = PushSpeedLimitOffset;
        character->decayVelocityFactor = 0;
    }
}

// Adds to the velocity at each physics step, whatever the mass, so the total grows with the
// duration: at 50 steps a second, 0.2 s gives about ten times forceAmount.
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

// The floor is the plane y = 0. Object and body are both moved, so the body doesn't carry on from
// the old height.
void FloorBody::SnapToFloor(SceneObject& object, const Ref<Body3D>& body) {
    const Vector3 position = object.GetPosition();
    if (position.y == 0)
        return;
    object.SetPosition(position.WithY(0));
    if (body)
        body->SetPosition(position.WithY(0));
}

// Drops the tilt and keeps the heading, taken from the forward direction with its height ignored.
void FloorBody::SnapUpright(SceneObject& object, const Ref<Body3D>& body) {
    const Vector3 angles = object.GetEulerAngles();
    if (angles.x == 0 && angles.z == 0)
        return;
    const Quaternion upright =
        Quaternion::Euler(0, ShopCharacter::HeadingOf(object.GetForward()), 0);
    object.SetRotation(upright);
    if (body)
        body->SetRotation(upright);
}

void FloorBody::DecayTurn(const Ref<Body3D>& body, float share) {
    if (body)
        body->SetAngularVelocity({0, Math::Lerp(body->GetAngularVelocity().y, 0, share), 0});
}

void FloorBody::LimitSpeed(const Ref<Body3D>& body, float minSpeed, float maxSpeed, float offset,
                           float factor) {
    if (!body)
        return;
    const Vector3 velocity = body->GetVelocity();
    const float speed = velocity.Length();
    if (speed > (maxSpeed + offset) * factor)
        body->SetVelocity(velocity.Normalized() * maxSpeed);
    else if (speed < factor * (offset + minSpeed))
        body->SetVelocity({});
}

// Degrees from +z toward +x: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
// Height is ignored, and a zero vector gives 0.
float ShopCharacter::HeadingOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * Math::RadToDeg;
}

Vector3 ShopCharacter::DirectionOf(float heading) {
    const float radians = heading * Math::DegToRad;
    return {std::sin(radians), 0, std::cos(radians)};
}

// Enters the body in the shared table of steering entities, from which OnDestroy takes it again.
// The book stack joins the hand props, so SetInHandObjectsVisible hides and shows it with them.
void ShopCharacter::OnCreate() {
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

void ShopCharacter::OnDestroy() {
    if (currentRigidBody)
        GameConstants::SteeringEntities().erase(currentRigidBody);
}

void ShopCharacter::OnFrame() {
    if (!m_IsPaused)
        lastFootStepPassedTime += Time::Delta();
}

float ShopCharacter::FacingAngle() const {
    return HeadingOf(GetObject()->GetForward());
}

// Follows the wanted heading, so it can differ from FacingAngle while the body is still turning.
Vector3 ShopCharacter::MovementDirection() const {
    return DirectionOf(targetAngle);
}

float ShopCharacter::MovementVelocitySpeed() const {
    return currentRigidBody ? currentRigidBody->GetVelocity().Length() : 0;
}

float ShopCharacter::ColliderRadius() const {
    return currentCollider ? currentCollider->GetRadius() : 0;
}

std::vector<Ref<Collider>> ShopCharacter::AllColliders() const {
    return GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive);
}

// The wanted heading is reset too; otherwise MovementDirection would still point along the one
// from before the move.
void ShopCharacter::SetPosition(Vector3 position, Quaternion rotation) {
    CharacterBody::Place(*GetObject(), currentRigidBody, position, rotation);
    targetAngle = FacingAngle();
}

void ShopCharacter::SetAngle(float value) {
    const Quaternion rotation = Quaternion::Euler(0, value, 0);
    GetObject()->SetRotation(rotation);
    if (currentRigidBody)
        currentRigidBody->SetRotation(rotation);
    targetAngle = value;
}

float ShopCharacter::FaceTowardsPosition(Vector3 targetPosition, float turnAmount) {
    return FaceTowardsDirection((targetPosition - Position()).WithY(0).Normalized(), turnAmount);
}

float ShopCharacter::FacingAngleBetween(Vector3 direction) const {
    return Math::DeltaAngle(FacingAngle(), HeadingOf(direction));
}

// Returns the error from before this turn, signed and the short way round: facing 350 with 10
// wanted gives 20, not -340. Beyond turnLimit the torque grows with the error, so 40 degrees off
// pulls twice as hard as 20. Within it, or without a body, the heading is set outright.
float ShopCharacter::FaceTowardsDirection(Vector3 direction, float turnAmount) {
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

void ShopCharacter::AddMovementForce(Vector3 direction, float forceAmount) {
    // The old push goes before the new one is added. Its reset of the limits sits in OnFrame and
    // so doesn't run here, and the new push's OnCreate sets them afresh.
    for (const Ref<MovementForceBehaviour>& push :
         GetObject()->GetComponents<MovementForceBehaviour>(Search::SkipDoomed))
        DestroyNow(push);
    const Ref<MovementForceBehaviour> push = GetObject()->AddComponent<MovementForceBehaviour>();
    push->direction = direction;
    push->forceAmount = forceAmount;
    push->duration = MovementForceTime;
}

void ShopCharacter::DecayVelocity(float factor) {
    if (!currentRigidBody)
        return;
    // Clamped so that a long frame can stop the body but not reverse it. With speedDecay 5, both
    // factors 1 and a frame of 0.02 s the share is 0.1, and a speed of 3 becomes 2.7. Vertical
    // speed is cleared even at a share of 0.
    const float share = Math::Clamp01(Time::Delta() * speedDecay * decayVelocityFactor * factor);
    const Vector3 velocity = currentRigidBody->GetVelocity();
    currentRigidBody->SetVelocity(
        {Math::Lerp(velocity.x, 0, share), 0, Math::Lerp(velocity.z, 0, share)});
}

void ShopCharacter::DecayAngularVelocity(float factor) {
    FloorBody::DecayTurn(currentRigidBody,
                         Math::Clamp01(Time::Delta() * turnDecay * decayVelocityFactor * factor));
}

void ShopCharacter::AddForce(Vector3 force, ForceMode forceMode) {
    if (currentRigidBody)
        currentRigidBody->AddForce(force, forceMode);
}

void ShopCharacter::SetBodyAsKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

void ShopCharacter::ApplyPositionSnapping() {
    FloorBody::SnapToFloor(*GetObject(), currentRigidBody);
}

void ShopCharacter::ApplyAngleSnapping() {
    FloorBody::SnapUpright(*GetObject(), currentRigidBody);
}

void ShopCharacter::ApplyAnimatorValues() {
    // With minSpeed 10 and maxSpeed 110, a speed of 2 scales to 50 and gives 0.4. A speed of 0.5
    // gives 0.025, which is under StillAnimation and counts as standing.
    const float share = Math::Clamp01((MovementVelocitySpeed() * AnimationSpeedScale - minSpeed) /
                                      (maxSpeed - minSpeed));
    SetPoseAnimatorFloat(MovementSpeedName, share < StillAnimation ? 0 : share);
}

void ShopCharacter::RemoveEmotionBehaviour() {
    if (!emotionBehaviour || emotionBehaviour->isLocked)
        return;
    // The field is emptied before Shutdown, so a Shutdown that calls back into
    // RemoveEmotionBehaviour finds nothing to remove a second time.
    const Ref<CharacterEmotionBehaviour> emotion = std::exchange(emotionBehaviour, {});
    emotion->Shutdown();
    DestroyNow(emotion);
}

// Does nothing if another emotion has taken over, so one that ends late can't clear its successor.
// Nothing is destroyed here.
void ShopCharacter::ClearEmotionBehahviour(const Ref<CharacterEmotionBehaviour>& value) {
    if (emotionBehaviour == value)
        emotionBehaviour = {};
}

void ShopCharacter::SetAnimatorTrigger(const std::string& name) {
    SetBaseAniamatorTrigger(name);
    SetPoseAnimatorTrigger(name);
}

void ShopCharacter::SetBaseAniamatorTrigger(const std::string& name) {
    if (baseAnimator)
        baseAnimator->SetTrigger(name);
}

void ShopCharacter::SetPoseAnimatorTrigger(const std::string& name) {
    if (poseAnimator)
        poseAnimator->SetTrigger(name);
}

void ShopCharacter::SetPoseAnimatorFloat(std::string_view name, float value) {
    if (poseAnimator)
        poseAnimator->SetFloat(name, value);
}

void ShopCharacter::SetPoseAnimatorBool(std::string_view name, bool value) {
    if (poseAnimator)
        poseAnimator->SetBool(name, value);
}

void ShopCharacter::SetPoseAnimatorInteger(std::string_view name, int value) {
    if (poseAnimator)
        poseAnimator->SetInt(name, value);
}

void ShopCharacter::SetPoseAnimatorLayerWeight(int index, float value) {
    // Kept even when the animator lacks the layer, since blends start from this value. An index
    // outside the container throws.
    animatorLayerWeights.at(index) = value;
    if (poseAnimator && index < poseAnimator->GetLayerCount())
        poseAnimator->SetLayerWeight(index, value);
}

// Starts from the last weight set, so a blend turned round at 0.4 goes on from 0.4 without a jump.
void ShopCharacter::BlendPoseAnimatorLayerWeight(int layer, float target, float duration) {
    AnimatorBlendLayerWeight::Start(GetObject(), layer, animatorLayerWeights.at(layer), target,
                                    duration, {this, &ShopCharacter::SetPoseAnimatorLayerWeight});
}

void ShopCharacter::StopBlendingAnimatorLayerWeights(int layer) {
    AnimatorBlendLayerWeight::Stop(GetObject(), layer);
}

// The flag outlives a Pause, so Resume knows to leave this animator stopped.
void ShopCharacter::PauseAnimator(bool value) {
    isAnimatorPaused = value;
    if (poseAnimator)
        poseAnimator->SetSpeed(value ? 0 : 1);
}

// Only the first book raises the upper-body layer and turns the stack's collider on. The book's
// slot in the stack isn't made here.
void ShopCharacter::AddBook(Ref<Book> book) {
    books.push_back(book);
    if (books.size() != 1)
        return;
    BlendPoseAnimatorLayerWeight(UpperBodyLayer, 1, CarryBlendTime);
    if (bookStack)
        bookStack->SetColliderEnabled(true);
}

void ShopCharacter::RemoveBook(Ref<Book> book) {
    // Without this check, removing a book that isn't carried would start the blend to 0 again on a
    // character with empty hands. The slot is removed either way.
    const bool had = std::erase(books, book) > 0;
    if (had && books.empty()) {
        BlendPoseAnimatorLayerWeight(UpperBodyLayer, 0, CarryBlendTime);
        if (bookStack)
            bookStack->SetColliderEnabled(false);
    }
    if (bookStack)
        bookStack->RemoveSlot(book);
}

// The book is passed by value because ThrowBooks hands in books.back(), and a reference to that
// would dangle once RemoveBook erases it.
void ShopCharacter::ThrowBook(Ref<Book> book, float forceAmount, bool invalidate) {
    book->isUsed = false;
    book->SetDropped();
    book->StopMovement();
    RemoveBook(book);
    if (const Ref<SceneEnvironment> environment =
            GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        book->SetParent(environment->GetObject());
    // After the parent changes, since a local scale is relative to it.
    book->GetObject()->SetLocalScale(Vector3::One);
    book->AddRigidBody();
    // A kinematic body ignores forces, so this has to come before AddForce.
    book->SetBodyAsKinematic(false);
    book->SetCollisionColliderEnabled(true);

    // The throw goes a quarter turn off the facing, give or take 30 degrees: facing +z it goes
    // toward +x, facing +x toward -z. Before forceAmount the speed across is 1.4 to 1.75 and the
    // speed up 3.5 to 4.2.
    const float angle =
        (FacingAngle() + RandomUtil::GetRange(-ThrowSpread, ThrowSpread)) * Math::DegToRad;
    const float across = ThrowAcrossScale * RandomUtil::GetRange(4.0f, 5.0f);
    const float up = ThrowAcrossScale * RandomUtil::GetRange(10.0f, 12.0f);
    book->AddForce(Vector3(across * std::cos(angle), up, -across * std::sin(angle)) * forceAmount,
                   Vector3(RandomUtil::GetRangeDirection(30, 60),
                           RandomUtil::GetRangeDirection(30, 60),
                           RandomUtil::GetRangeDirection(30, 60)) *
                       forceAmount,
                   ForceMode::VelocityChange);
    if (invalidate && bookStack)
        bookStack->InvalidateSlots();
}

void ShopCharacter::ThrowBooks() {
    if (books.empty())
        return;
    // Ends because ThrowBook takes the book off the list. The slots are settled once afterwards
    // instead of after each book.
    while (!books.empty())
        ThrowBook(books.back(), 1, false);
    if (bookStack)
        bookStack->InvalidateSlots();
}

void ShopCharacter::ThrowLastBook() {
    if (!books.empty())
        ThrowBook(books.back(), 1, true);
}

void ShopCharacter::SetInHandObjectsVisible(bool value) {
    for (const Ref<SceneObject>& object : handPropObjects) {
        if (object)
            object->SetActive(value);
    }
}

void ShopCharacter::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    CharacterBody::IgnoreCollisions(currentCollider, colliders, value);
}

// Sweeps an upright capsule, with a height of 2 for a character without a collider. Earlier
// contents of the list are lost, and an empty onValidate lets each hit through.
bool ShopCharacter::CastCollider(Vector3 position, Vector3 direction, float distance, float radius,
                                 LayerMask layerMask,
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

bool ShopCharacter::CastCollider(Vector3 startPosition, Vector3 endPosition, float radius,
                                 LayerMask layerMask,
                                 const std::function<bool(const RayHit&)>& onValidate,
                                 std::vector<RayHit>& rayHits) const {
    const Vector3 way = endPosition - startPosition;
    return CastCollider(startPosition, way.Normalized(), way.Length(), radius, layerMask,
                        onValidate, rayHits);
}

void ShopCharacter::SetNavMeshCutEnabled(bool value, bool forceUpdates) {
    CharacterBody::SetNavCutEnabled(navMeshCut, value, forceUpdates);
}

void ShopCharacter::ForceNavMeshUpdates() {
    CharacterBody::ForceNavUpdates(navMeshCut);
}

void ShopCharacter::UpdateSteeringEntity() {
    CharacterBody::UpdateSteeringEntity(*steeringEntity, currentRigidBody);
}

// Gives the length of the fall and may turn `direction`, so the caller has to use both. The
// character's own colliders and things with a small bounding volume don't count. If the nearest
// hit is 2 away and radius plus clearance come to 0.5, 1.5 is left, kept within the limits. Too
// little room sends the fall along the obstacle's normal for the shortest length.
float ShopCharacter::FindFallDistance(Vector3 from, Vector3& direction) const {
    const std::vector<Ref<Collider>> own = AllColliders();
    std::vector<RayHit> hits;
    const bool hit = CastCollider(
        from, direction, FallDistance, ColliderRadius(), collisionLayerMask,
        [&](const RayHit& found) {
            const Vector3 size = found.collider->GetBounds().Size();
            return std::ranges::find(own, found.collider) == own.end() &&
                   size.x * size.y * size.z > SmallestObstacle;
        },
        hits);
    if (!hit)
        return FallDistance;
    const RayHit& nearest = *std::ranges::min_element(
        hits, {}, [&](const RayHit& found) { return Vector3::Distance(from, found.point); });
    const float room = Vector3::Distance(from, nearest.point) - (ColliderRadius() + FallClearance);
    if (room < ShortestFall)
        direction = nearest.normal;
    return Math::Clamp(room, ShortestFall, LongestFall);
}

void ShopCharacter::StartFall(FallFlight& flight, Vector3 target, Vector3 startTangent,
                              Vector3 endTangent) {
    PlayAudio(HitImpactSound, 1, 1);
    const Vector3 start = Position();
    flight.Build(*this, target, startTangent, endTangent);
    // Physics must not move the body while Fly sets its position.
    SetBodyAsKinematic(true);
    // A trigger still waiting from before the hit could otherwise fire during the fall.
    ResetPoseAnimatorTriggers();
    SetPoseAnimatorTrigger(FallOverTrigger);
    // Placed under the character's parent, so the effect doesn't fly off with the character.
    if (KnockedEffectTemplate)
        Instantiate(KnockedEffectTemplate, start + Vector3::Up, Quaternion::Identity,
                    GetObject()->GetParent());
}

// The slide grows with the length of the flight. StartFall left the body kinematic and this
// doesn't change that, so the push takes hold only once the body is dynamic again.
void ShopCharacter::LandFall(const FallFlight& flight) {
    AddMovementForce(flight.movementDirection, flight.movementDistance * FallFlight::LandingPush);
    SetPoseAnimatorTrigger(FallLandTrigger);
}

void ShopCharacter::StartGettingUp(bool carries) {
    SetPoseAnimatorTrigger(GetUpTrigger);
    PlayAudio(GetUpSound, SoundChance::GetRange(0.3f, 0.4f), 1);
    SetInHandObjectsVisible(true);
    if (carries && HasBooks())
        BlendPoseAnimatorLayerWeight(UpperBodyLayer, 1, GetUpBlendTime);
}

Ref<SceneObject> ShopCharacter::HighFiveHand() const {
    return highFiveHandTargetTransform ? highFiveHandTargetTransform : GetObject();
}

// Returns null if there is no template or it holds no line. The end must be set before the points
// are first computed. Afterwards the caller keeps the line going: FollowHighFivePartner moves the
// end but doesn't recompute the points.
Ref<LightningLine> ShopCharacter::StartHighFiveLine(const ShopCharacter& partner, float width) {
    const Ref<SceneObject> hand = HighFiveHand();
    if (HighFiveHandEnergyTemplate)
        Instantiate(HighFiveHandEnergyTemplate, hand);
    if (!HighFiveHandPowerLineTemplate)
        return {};
    const Ref<LightningLine> line =
        Instantiate(HighFiveHandPowerLineTemplate, hand)->GetComponentInChildren<LightningLine>();
    if (!line)
        return {};
    // Driven from here, a frame at a time.
    line->SetEnabled(false);
    line->widthMultiplier = width;
    line->clearPointsOnStart = false;
    line->startPoint = {};
    FollowHighFivePartner(line, partner);
    line->UpdatePoints();
    return line;
}

void ShopCharacter::FollowHighFivePartner(const Ref<LightningLine>& line,
                                          const ShopCharacter& partner) {
    if (line)
        line->endPoint =
            line->GetObject()->InverseTransformPoint(partner.HighFiveHand()->GetPosition());
}

void ShopCharacter::OnAnimEventLandedGround(float amount) {
    PlayAudio(FallLandedSound, fallVolume * amount, SoundChance::GetRange(0.7f, 1.0f));
}

void ShopCharacter::PlayAudio(const char* name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

void ShopCharacter::Pause() {
    m_IsPaused = true;
    for (const Ref<Animator>& animator : {baseAnimator, poseAnimator}) {
        if (animator)
            animator->SetSpeed(0);
    }
}

void ShopCharacter::Resume() {
    m_IsPaused = false;
    for (const Ref<Animator>& animator : {baseAnimator, poseAnimator}) {
        if (animator)
            animator->SetSpeed(isAnimatorPaused ? 0 : 1);
    }
}

}
