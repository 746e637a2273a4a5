/*
 * Runs the contraptions of a level: springs, bouncing pads, wind from a balloon, conveyor belts,
 * tipping planks and cables. Physics callbacks pick out balls by tag and push them or hold them,
 * while animation events decide when a caught ball is kicked and when the wind fades. A pad and
 * its spring work as a pair: the pad catches and launches, the spring bends its chained segments
 * from one position value. The balloon drives its wind area through the shared forceAmount.
 * Resettable machines store or clear their state in InitialiseReset and return to it in
 * ResetToStart.
 */
#include "minigames/fennick/machines.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/spline_shape.h"
#include "hub/audio/sound_chance.h"
#include "minigames/fennick/ball_launchers.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Fennick::Spring, Engine::Behaviour,
             Fields(SegmentTemplate, springsTransform, springTransforms, position,
                    springEndTransform, padTransform, segments, springLength, padOffsetX,
                    padOffsetY, startAngleOffset, angleOffset, springAmount, springStartAngles),
             Methods(Setup, Invalidate))
LUM_DESCRIBE(Fennick::BouncyPad, Engine::Behaviour,
             Fields(priority, currentAnimator, spring, padEndTransform, forceAmount, guideLength),
             Watched(isBouncing, isAnimationPaused),
             Methods(OnPadTriggered, OnAnimEventBounceStarted, OnAnimEventBounceLimit,
                     OnAnimEventBounceEnded))
LUM_DESCRIBE(Fennick::BouncyPadEnd, Engine::Behaviour, Fields(padObject))
LUM_DESCRIBE(Fennick::WindArea, Engine::Behaviour, Fields(forceAmount, originTransform))
LUM_DESCRIBE(Fennick::BalloonFan, Engine::Behaviour,
             Fields(priority, guideLength, centerTransform, currentAnimator, windArea),
             Watched(isTriggered, isReleasingAir, isAnimationPaused),
             Methods(OnAnimEventReleaseAirStarted, OnAnimEventReleaseAirEnded))
LUM_DESCRIBE(Fennick::ConveyorBelt, Engine::Behaviour,
             Fields(isOn, spinSpeed, powerAmount, trackRenderer),
             Methods(SetSwitchedOn, SetSwitchedOff))
LUM_DESCRIBE(Fennick::TiltRamp, Engine::Behaviour,
             Fields(currentRigidBody, platformCollider, rigidBodyTransform))
LUM_DESCRIBE(Fennick::Cable, Engine::Behaviour,
             Fields(joints, spriteShapeController, spriteIndex, cableEndTransform, cableEndOffset))
LUM_DESCRIBE(Fennick::Ramp, Engine::Behaviour)
LUM_DESCRIBE(Fennick::PhysicsObjectActivation, Engine::Behaviour, Fields(sceneObjects))

namespace Fennick {
namespace {

// The range of pad force, and below it the range of volume, that are handed to
// LaunchSound::ForForce. A pad's default forceAmount of 50 sits at the bottom of the force range.
constexpr float PadForceMin = 50;
constexpr float PadForceMax = 100;
constexpr float PadVolumeMin = 0.5f;
constexpr float PadVolumeMax = 1.4f;
/// How long a pad remembers a ball it has kicked, so that it does not catch it again at once.
constexpr float PadForgetDelay = 0.1f;
constexpr float FanVolume = 0.3f;
constexpr float FanPitchMin = 0.9f;
constexpr float FanPitchMax = 1.1f;
/// The wind weakens from full to `FanReleaseEndForce` over this many seconds of release.
constexpr float FanReleaseTime = 1.2f;
constexpr float FanReleaseEndForce = 0.2f;
constexpr float WindReach = 1.6f;
constexpr float WindTopFactor = 0.05f;
/// Cable points this close together are drawn as one.
constexpr float CablePointGap = 0.01f;

bool IsBall(const Ref<Collider2D>& collider) {
    return collider && collider->GetObject()->GetTag() == GameTagName::CHARACTER;
}

// The tag is read on the collider's own object but the Character is looked up through its parents,
// so a collider on a child of the ball works as long as that child carries the tag. The result is
// null for a missing collider, for another tag and when no Character is found, so callers test it.
Ref<Character> BallOf(const Ref<Collider2D>& collider) {
    return IsBall(collider) ? collider->GetObject()->GetComponentInParent<Character>()
                            : Ref<Character>();
}

float AngleOf(const SceneObject& object) {
    return object.GetEulerAngles().z;
}

void SetWorldAngle(SceneObject& object, float degrees) {
    Vector3 angles = object.GetEulerAngles();
    angles.z = degrees;
    object.SetEulerAngles(angles);
}

}

void IgnoreOwnCollisions(const SceneObject& root) {
    const std::vector<Ref<Collider2D>> colliders =
        root.GetComponentsInChildren<Collider2D>(Search::WithInactive);
    // Starting b after a visits each pair once and never pairs a collider with itself: 4 colliders
    // give 6 calls.
    for (size_t a = 0; a < colliders.size(); ++a)
        for (size_t b = a + 1; b < colliders.size(); ++b)
            colliders[a]->Ignore(colliders[b]);
}

// Segments that are already listed are kept as they are. The other tests mean that a
// half-configured spring is left empty instead of being built from missing parts.
void Spring::OnCreate() {
    if (springTransforms.empty() && SegmentTemplate && springsTransform && segments > 0)
        Setup();
}

void Spring::SetPosition(float value) {
    position = value;
    Invalidate();
}

// Can be called again: the old segments are destroyed and both lists refilled in step, so that
// entry i of springStartAngles belongs to entry i of springTransforms. All segments are first laid
// out as siblings and only chained at the end. With no segments to build, it stops before the end
// point is made.
void Spring::Setup() {
    springTransforms.clear();
    springStartAngles.clear();
    if (!springsTransform || !SegmentTemplate)
        return;
    for (const Ref<SceneObject>& child : springsTransform->GetChildren())
        Destroy(child);
    Vector3 point;
    for (int i = 0; i < segments; ++i) {
        const Ref<SceneObject> segment = Instantiate(SegmentTemplate, springsTransform);
        segment->SetName("segment");
        segment->SetActive(true);
        segment->SetLocalPosition(point);
        // The first segment keeps the template's rotation and the rest alternate around
        // startAngleOffset. With startAngleOffset 10 and angleOffset 30, segments 1, 2 and 3 stand
        // at 40, -20 and 40 degrees.
        if (i > 0) {
            const float angle =
                i % 2 == 1 ? startAngleOffset + angleOffset : startAngleOffset - angleOffset;
            segment->SetLocalEulerAngles({0, 0, angle});
        }
        springTransforms.push_back(segment);
        // The next segment starts one length down this segment's own axis, so the chain follows
        // the bends. The axis is turned into the local space of springsTransform because point is
        // a local position there. With springLength 2 and an unturned first segment, the second is
        // placed at (0, -2, 0).
        point -= springsTransform->InverseTransformVector(segment->GetUp()) * springLength;
    }
    if (springTransforms.empty())
        return;
    const Ref<SceneObject> end = SceneObject::Create("end");
    // The end point hangs from the last segment, half a length below its origin, so it moves with
    // every bend above it.
    end->SetParent(springTransforms.back(), false);
    end->SetLocalPosition({0, -springLength / 2, 0});
    end->SetLocalRotation(Quaternion::Identity);
    springEndTransform = end;
    const float springAngle = AngleOf(*GetObject());
    // Angles are stored relative to the spring's own angle, so the shape survives when the whole
    // spring is turned. Hanging each segment under the one before it keeps its world pose, which
    // leaves the angles still to be read unchanged.
    for (size_t i = 0; i < springTransforms.size(); ++i) {
        springStartAngles.push_back(AngleOf(*springTransforms[i]) - springAngle);
        if (i > 0)
            springTransforms[i]->SetParent(springTransforms[i - 1], true);
    }
}

// Poses the chain from position without changing it, so it can be called whenever position has
// been written directly. Even segments turn one way and odd ones the other: with springAmount 5
// and position 0.5, they are 2.5 and -2.5 degrees away from their start angles.
void Spring::Invalidate() {
    const float springAngle = AngleOf(*GetObject());
    // The order from first to last matters. Turning a segment swings all that hang below it, and
    // each of those then gets its own world angle; in reverse order the later turns would spoil
    // the angles already set.
    for (size_t i = 0; i < springTransforms.size() && i < springStartAngles.size(); ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        SetWorldAngle(*springTransforms[i],
                      springAngle + springStartAngles[i] + side * springAmount * position);
    }
    if (padTransform && springEndTransform) {
        // The pad follows the end of the chain sideways only; its height stays at padOffsetY. The
        // result is in this object's local space and is written as the pad's local position, so
        // the pad's parent has to share that space.
        const Vector3 end = GetObject()->InverseTransformPoint(springEndTransform->GetPosition());
        padTransform->SetLocalPosition({end.x + padOffsetX, padOffsetY, 0});
    }
}

// A pad holds one ball at a time: while contactedBall is set, further triggers are ignored,
// including those from the held ball itself. The ball is parented to the pad's end, so it rides
// along until OnAnimEventBounceLimit lets it go.
void BouncyPad::OnPadTriggered(Ref<Character> ball) {
    if (contactedBall || !ball || !padEndTransform)
        return;
    contactedBall = ball;
    ball->SetBodyAsKinematic();
    // A kinematic body keeps its speed: a caught ball would fly on through the floor.
    ball->ClearVelocity();
    ball->ClearAngularVelocity();
    // One ball radius along the local x axis puts the ball's centre where its edge just touches
    // the pad's origin, at any angle of the pad.
    ball->SetPosition(padEndTransform->TransformPoint({GameConstants::ballRadius, 0, 0}),
                      ball->GetObject()->GetRotation());
    ball->SetParent(padEndTransform);
    const LaunchSound sound =
        LaunchSound::ForForce(forceAmount, PadForceMin, PadForceMax, PadVolumeMin, PadVolumeMax);
    if (const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio("fire", sound.volume, Dudu::AudioLayerType::SFX, sound.pitch);
    if (currentAnimator) {
        // A trigger left over from an earlier catch is cleared first, so this catch starts from a
        // known state.
        currentAnimator->ResetTrigger("Bounce");
        currentAnimator->SetTrigger("Bounce");
    }
}

void BouncyPad::OnAnimEventBounceStarted() {
    if (!isAnimationPaused)
        isBouncing = true;
}

void BouncyPad::OnAnimEventBounceEnded() {
    if (!isAnimationPaused)
        isBouncing = false;
}

// The kick, at the far point of the bounce animation. The ball must be dynamic and off the pad
// before the impulse, or it would not fly freely. Without a held ball the event does nothing.
void BouncyPad::OnAnimEventBounceLimit() {
    if (isAnimationPaused || !contactedBall)
        return;
    const Ref<Character> ball = contactedBall;
    ball->SetBodyAsDynamic();
    ball->SetParentToScene();
    // With the old motion cleared, the launch depends on forceAmount and the ball's mass alone and
    // not on how the ball arrived.
    ball->ClearVelocity();
    ball->ClearAngularVelocity();
    ball->AddForce(GetObject()->GetRight().XY() * forceAmount, ForceMode::Impulse);
    const Ref<Dudu::DelayedCallbackBehaviour> forget =
        AddComponent<Dudu::DelayedCallbackBehaviour>();
    // contactedBall stays set during this wait, and that is what makes OnPadTriggered refuse the
    // ball while it is still leaving the trigger.
    forget->waitTime = PadForgetDelay;
    forget->onComplete = {this, [this, ball] { ForgetBall(ball); }};
}

// The comparison keeps a callback for one ball from clearing another that the pad has come to hold
// since.
void BouncyPad::ForgetBall(Ref<Character> ball) {
    if (contactedBall == ball)
        contactedBall = {};
}

// Redraws the spring between the bounce started and bounce ended events. The pose comes from
// whatever value position holds at that moment; nothing is advanced here.
void BouncyPad::OnFrame() {
    if (isBouncing && spring)
        spring->Invalidate();
}

void BouncyPad::InitialiseReset() {
    contactedBall = {};
    isBouncing = false;
}

void BouncyPad::ResetToStart() {
    contactedBall = {};
    isBouncing = false;
    // A forget callback still waiting from the last run could otherwise clear a ball caught early
    // in the next one.
    for (const Ref<Dudu::DelayedCallbackBehaviour>& pending :
         GetComponents<Dudu::DelayedCallbackBehaviour>())
        Destroy(pending);
    if (spring)
        spring->SetPosition(0);
    if (currentAnimator) {
        currentAnimator->Play("None");
        // Clearing the trigger as well keeps a bounce that was requested but not yet begun from
        // starting after the reset.
        currentAnimator->ResetTrigger("Bounce");
    }
}

void BouncyPad::SetAnimationPaused() {
    isAnimationPaused = true;
    Dudu::IfPresent::SetSpeed(currentAnimator, 0);
    for (const Ref<Dudu::DelayedCallbackBehaviour>& pending :
         GetComponentsInChildren<Dudu::DelayedCallbackBehaviour>(Search::WithInactive))
        pending->SetEnabled(false);
}

void BouncyPad::Pause() {
    SetEnabled(false);
    Dudu::IfPresent::SetSpeed(currentAnimator, 0);
}

void BouncyPad::Resume() {
    SetEnabled(true);
    // SetAnimationPaused outranks Resume: once it has been called, the animator stays at speed 0
    // here.
    if (!isAnimationPaused)
        Dudu::IfPresent::SetSpeed(currentAnimator, 1);
}

void BouncyPadEnd::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<Character> ball = BallOf(other);
    if (!ball || !padObject)
        return;
    if (const Ref<BouncyPad> pad = padObject->GetComponent<BouncyPad>())
        pad->OnPadTriggered(ball);
}

// The fall is linear in height: halfway up, at 0.8, the factor is 1 + (0.05 - 1) * 0.5 = 0.525.
float WindArea::HeightFactor(float height) {
    return Math::Lerp(1, WindTopFactor, Math::InverseLerp(0, WindReach, height));
}

void WindArea::OnOverlapStay(Ref<Collider2D> other) {
    // Zero is the resting state that BalloonFan sets, so a still area returns before it looks up
    // the ball.
    if (forceAmount == 0)
        return;
    const Ref<Character> ball = BallOf(other);
    if (!ball)
        return;
    const Ref<SceneObject> origin = originTransform ? originTransform : GetObject();
    // Height is measured in the origin's local space, so it follows the origin's tilt and scale.
    // The push itself follows this object's up axis, which may differ when originTransform is
    // another object.
    const float height = origin->InverseTransformPoint(ball->Position()).y;
    const Vector2 up = GetObject()->GetUp().XY();
    ball->AddForce(up * GameConstants::windForce * forceAmount * HeightFactor(height),
                   ForceMode::Impulse);
}

void BalloonFan::OnOverlapBegin(Ref<Collider2D> other) {
    if (IsBall(other))
        SetTriggered();
}

// isTriggered is cleared only by a reset, so a ball that rolls through again neither restarts the
// animation nor refills the wind.
void BalloonFan::SetTriggered() {
    if (isTriggered)
        return;
    if (currentAnimator)
        currentAnimator->SetTrigger("Switch On");
    if (const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio("release air", FanVolume, Dudu::AudioLayerType::SFX,
                          Hub::SoundChance::Range(FanPitchMin, FanPitchMax));
    isTriggered = true;
    // Full wind blows from this moment. The fade waits for the release event, which zeroes
    // passedTime and lets OnFrame take over forceAmount.
    if (windArea)
        windArea->forceAmount = 1;
}

void BalloonFan::OnAnimEventReleaseAirStarted() {
    if (isAnimationPaused)
        return;
    isReleasingAir = true;
    passedTime = 0;
}

void BalloonFan::OnAnimEventReleaseAirEnded() {
    if (isAnimationPaused)
        return;
    isReleasingAir = false;
    if (windArea)
        windArea->forceAmount = 0;
}

void BalloonFan::OnFrame() {
    if (!isReleasingAir)
        return;
    // The force is computed from the total time and not reduced step by step, so it does not
    // depend on the frame rate. After 0.6 of the 1.2 seconds it is 1 + (0.2 - 1) * 0.5 = 0.6; the
    // ended event then drops it to 0.
    passedTime += Time::Delta();
    if (windArea)
        windArea->forceAmount =
            Math::Lerp(1, FanReleaseEndForce, Math::InverseLerp(0, FanReleaseTime, passedTime));
}

void BalloonFan::InitialiseReset() {
    isTriggered = false;
    isReleasingAir = false;
    passedTime = 0;
}

void BalloonFan::ResetToStart() {
    InitialiseReset();
    // A run stopped while the balloon blew would otherwise blow into the next one.
    if (windArea)
        windArea->forceAmount = 0;
    if (currentAnimator)
        currentAnimator->Play("None");
}

void BalloonFan::SetAnimationPaused() {
    isAnimationPaused = true;
    Dudu::IfPresent::SetSpeed(currentAnimator, 0);
    for (const Ref<Dudu::DelayedCallbackBehaviour>& pending :
         GetComponentsInChildren<Dudu::DelayedCallbackBehaviour>(Search::WithInactive))
        pending->SetEnabled(false);
}

void BalloonFan::Pause() {
    SetEnabled(false);
    Dudu::IfPresent::SetSpeed(currentAnimator, 0);
}

void BalloonFan::Resume() {
    SetEnabled(true);
    if (!isAnimationPaused)
        Dudu::IfPresent::SetSpeed(currentAnimator, 1);
}

void ConveyorBelt::OnCreate() {
    // Scrolling continues from the offset the material already has. Without a renderer or material
    // the belt does not scroll, but it still pushes balls.
    if (trackRenderer)
        m_TrackMaterial = trackRenderer->GetMaterial();
    if (m_TrackMaterial)
        m_TrackOffset = m_TrackMaterial->GetTextureOffset();
}

void ConveyorBelt::SetSwitchedOn() {
    isOn = true;
    powerAmount = 1;
}

void ConveyorBelt::SetSwitchedOff() {
    isOn = false;
    powerAmount = 0;
}

void ConveyorBelt::OnFrame() {
    if (!isOn || !m_TrackMaterial)
        return;
    // With spinSpeed 3, powerAmount 1 and a frame of 0.02 seconds, the texture moves by 0.06.
    m_TrackOffset += Vector2::Right * spinSpeed * powerAmount * Time::Delta();
    m_TrackMaterial->SetTextureOffset(m_TrackOffset);
}

void ConveyorBelt::OnContactStay(const Contact2D& contact) {
    Push(contact);
}

void ConveyorBelt::Push(const Contact2D& contact) {
    const Ref<Character> ball = BallOf(contact.other);
    if (!ball || contact.points.empty())
        return;
    // The push runs along the surface: the first contact normal turned a quarter clockwise. A
    // normal of (0, 1) gives (1, 0), so a positive spinSpeed pushes to the right there and a
    // negative one to the left. On a slope the push tilts with it.
    const Vector2 normal = contact.points.front().normal;
    ball->AddForce(Vector2{normal.y, -normal.x} * spinSpeed * GameConstants::conveyorForce,
                   ForceMode::Impulse);
}

void TiltRamp::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponentInChildren<Body2D>(Search::WithInactive);
    if (!rigidBodyTransform && currentRigidBody)
        rigidBodyTransform = currentRigidBody->GetObject();
}

// Must run before ResetToStart, which would otherwise apply the default pose and body settings
// held in the fields.
void TiltRamp::InitialiseReset() {
    if (!rigidBodyTransform || !currentRigidBody)
        return;
    startPosition = rigidBodyTransform->GetPosition();
    startRotation = rigidBodyTransform->GetRotation();
    startSleepMode = currentRigidBody->GetSleepMode();
    startBodyType = currentRigidBody->GetBodyType();
}

void TiltRamp::ResetToStart() {
    if (!rigidBodyTransform || !currentRigidBody)
        return;
    // The pose goes to both the object and its body, so that the two agree when physics runs
    // again. The body takes only the angle about z.
    rigidBodyTransform->SetPose(startPosition, startRotation);
    currentRigidBody->SetPosition(startPosition.XY());
    currentRigidBody->SetRotation(startRotation.ToEuler().z);
    currentRigidBody->SetBodyType(startBodyType);
    currentRigidBody->SetSleepMode(startSleepMode);
    // Speed gained in the last run would otherwise carry the ramp away from the pose just
    // restored.
    ClearVelocity();
    ClearAngularVelocity();
}

void TiltRamp::SetBodyAsKinematic() {
    if (currentRigidBody)
        currentRigidBody->SetBodyType(BodyType::Kinematic);
}

void TiltRamp::SetBodyAsDynamic() {
    if (currentRigidBody)
        currentRigidBody->SetBodyType(BodyType::Dynamic);
}

void TiltRamp::ClearVelocity() {
    if (currentRigidBody)
        currentRigidBody->SetVelocity(Vector2::Zero);
}

void TiltRamp::ClearAngularVelocity() {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(0);
}

void Cable::OnStart() {
    IgnoreOwnCollisions(*GetObject());
    Invalidate();
}

// Missing joints are skipped, so the line runs straight from one remaining joint to the next.
// Points are kept in this object's local space, because the spline is drawn there.
void Cable::Invalidate() {
    std::vector<Vector3> points;
    Ref<Joint2D> last;
    for (const Ref<Joint2D>& joint : joints) {
        if (!joint)
            continue;
        const Ref<SceneObject> body = joint->GetObject();
        const Vector3 world = body->TransformPoint(Vector3(joint->GetAnchor()));
        points.push_back(GetObject()->InverseTransformPoint(world));
        last = joint;
    }
    // The end piece is placed before the early return below, so it follows the last joint even
    // when there is no shape to draw. cableEndOffset runs along the last piece's up axis, so a
    // negative value puts it on the opposite side.
    if (cableEndTransform && last) {
        const Ref<SceneObject> body = last->GetObject();
        const Vector3 anchor = body->TransformPoint(Vector3(last->GetAnchor()));
        cableEndTransform->SetPose(anchor + body->GetUp() * cableEndOffset, body->GetRotation());
    }
    if (!spriteShapeController || points.empty())
        return;
    Spline& spline = spriteShapeController->EditSpline();
    spline.points.clear();
    spline.points.push_back({.position = points.front(), .tangentMode = TangentMode::Broken});
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 step = points[i] - points[i - 1];
        const float distance = step.Length();
        // Besides merging close points, this keeps the division below away from a zero distance.
        if (distance <= CablePointGap)
            continue;
        // This comes to a quarter of the step: for a step of (0, -2, 0) the tangents are (0, -0.5,
        // 0) and its opposite.
        const Vector3 tangent = step / distance * (distance / 4);
        spline.points.push_back({.position = points[i],
                                 .leftTangent = -tangent,
                                 .rightTangent = tangent,
                                 .tangentMode = TangentMode::Continuous,
                                 .spriteIndex = spriteIndex,
                                 .isCorner = false});
    }
}

void PhysicsObjectActivation::SetBodyAsDynamic() {
    for (const Ref<SceneObject>& object : sceneObjects) {
        if (!object)
            continue;
        // Finds the physics objects by interface, so any component that implements
        // IScenePhysicsObject is released. Only components on the listed object itself are
        // searched, not those on its children.
        for (const Ref<Component>& component : object->GetComponents<Component>())
            if (auto* physics = dynamic_cast<IScenePhysicsObject*>(component.Get()))
                physics->SetBodyAsDynamic();
    }
}

}
