/*
 * Runs a sign that hangs on hinged wires and comes down after enough taps. A press is noticed in
 * OnFrame, kept in m_PendingPress and spent in the next OnPhysicsStep, which hands it to Hit. Hit
 * pushes the body, counts towards HitsPerWire and calls BreakWire when the count is full.
 * BreakWire takes a random wire out of m_ConnectedWires, and once that list is empty the sign
 * counts as broken and OnPhysicsStep times its removal. Presses count only while
 * isInteractionEnabled is set, which the show animation and the options menu both change. The
 * wires redraw their own splines from their joints.
 */
#include "minigames/vornash/base/title_sign.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/spline_shape.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/controls/screen_press.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/vornash/base/title_buttons.h"
#include "minigames/vornash/base/vornash_base.h"

LUM_DESCRIBE(Vornash::VornashWire, Engine::Behaviour,
             Fields(sparksEndEffectObject, spriteShapeController, joints, anchorBody,
                    connectedCollider, currentTransform, shapeRenderer),
             Methods(DisconnectAnchor, SetMassMultiplier, SetCollidersEnabled))
LUM_DESCRIBE(Vornash::VornashTitleSign, Engine::Behaviour,
             Fields(ImpactEffectTemplate, currentCollider, currentRigidBody, wireLeft, wireRight,
                    signTransform, startButton, startButtonTranform, startButtonTargetTranform,
                    forceMin, forceMax, forceFactor, isInteractionEnabled, isWaiting, waitTime,
                    passedTime, hitCount, isBroken, currentAnimator),
             Methods(PlayShow, WakeupAndActivateBodies, SetBodiesAsKinematic, SetCollidersEnabled,
                     ClearRigidBodyVelocities, OnAnimEventActivatePhysics,
                     OnAnimEventOnShowPlayComplete))

namespace Vornash {

using namespace Dudu;

namespace {

/// Links closer than this to the one before are left out of the drawn line.
constexpr float WirePointGap = 0.1f;
constexpr float WireTangentShare = 0.25f;

// Seconds after a hit in which further presses are ignored.
constexpr float HitWaitTime = 0.35f;
constexpr float BrokenLifetime = 10;
constexpr int HitsPerWire = 3;
constexpr float TornWireMass = 0.2f;
// The two lifts are shares of the hit's force, added as an upward impulse.
constexpr float LiftOnHit = 0.5f;
constexpr float LiftOnWireBreak = 0.8f;
constexpr float BrokenAngularDrag = 0.05f;
constexpr float BrokenSpin = 80;

constexpr float BounceVolume = 0.5f;
constexpr float BounceBackDelay = 0.1f;
constexpr float BounceBackTime = 1.2f;

}

void VornashWire::OnStart() {
    const std::vector<Ref<Collider2D>> colliders =
        GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    // Each pair is visited once: with three colliders that is 0-1, 0-2 and 1-2. Links that
    // collided with each other or with what they hold would push the wire apart at its hinges.
    for (size_t a = 0; a < colliders.size(); ++a) {
        for (size_t b = a + 1; b < colliders.size(); ++b)
            colliders[a]->Ignore(colliders[b]);
        if (connectedCollider)
            colliders[a]->Ignore(connectedCollider);
    }
    Redraw();
}

void VornashWire::Redraw() {
    if (!spriteShapeController)
        return;
    const Ref<SceneObject> space = spriteShapeController->GetObject();
    std::vector<Vector3> points;
    for (const Ref<HingeJoint2D>& joint : joints) {
        if (!joint)
            continue;
        // The anchor is given in the joint's own space, while the spline wants points in the space
        // of its shape, so each point goes through world space.
        const Vector3 world = joint->GetObject()->TransformPoint(Vector3(joint->GetAnchor()));
        points.push_back(space->InverseTransformPoint(world));
    }
    Spline& spline = spriteShapeController->EditSpline();
    // Cleared before the count is checked, so a wire left with fewer than two joints has an empty
    // line and not its last shape.
    spline.points.clear();
    if (points.size() < 2)
        return;
    // Starts at the second joint, because a point needs the step from the joint before it for its
    // tangent. The first joint gives only that direction and gets no point of its own.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 step = points[i] - points[i - 1];
        const float distance = step.Length();
        if (distance <= WirePointGap)
            continue;
        // The gap check above keeps distance over 0.1, so the division is never by zero. A step of
        // (0, -0.4) gives a tangent of (0, -0.1).
        const Vector3 tangent = step / distance * distance * WireTangentShare;
        spline.points.push_back({.position = points[i],
                                 .leftTangent = -tangent,
                                 .rightTangent = tangent,
                                 .tangentMode = TangentMode::Continuous,
                                 .isCorner = false});
    }
}

void VornashWire::DisconnectAnchor() {
    if (anchorBody) {
        // The anchor may be either end of a hinge: the connected body, or the object that carries
        // the joint. Both kinds leave the list before the anchor is destroyed, so Redraw no longer
        // draws up to it.
        std::erase_if(joints, [this](const Ref<HingeJoint2D>& joint) {
            return joint && (joint->GetConnectedBody() == anchorBody ||
                             joint->GetObject() == anchorBody->GetObject());
        });
        Destroy(anchorBody->GetObject());
    }
    // With the anchor cleared, a second call only switches the sparks on again.
    anchorBody = {};
    if (sparksEndEffectObject)
        sparksEndEffectObject->SetActive(true);
}

void VornashWire::SetMassMultiplier(float value) {
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive))
        body->SetMass(body->GetMass() * value);
}

void VornashWire::SetCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider :
         GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive))
        collider->SetEnabled(value);
}

void VornashTitleSign::OnCreate() {
    // Added when missing, so Bounce, Pause and Resume use m_Motions without a check.
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // Only wires that are set count as holding the sign. A sign with one wire breaks after three
    // hits, one with two after six.
    for (const Ref<VornashWire>& wire : {wireLeft, wireRight}) {
        if (wire)
            m_ConnectedWires.push_back(wire);
    }
    // Without a camera of this name InputHitTest refuses every point, and the sign cannot be
    // tapped.
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (camera->GetObject()->GetName() == CameraName::UI) {
            m_Camera = camera;
            break;
        }
    }
    if (const auto manager = FindComponent<VornashMiniGameBaseManager>(Search::WithInactive)) {
        manager->onOptionMenuShown.Add(this, &VornashTitleSign::OnOptionsMenuShown);
        manager->onOptionMenuHidden.Add(this, &VornashTitleSign::OnOptionsMenuHidden);
    }
}

// A broken sign destroys itself while the manager may live on, so its handlers must be taken off
// the manager's events here.
void VornashTitleSign::OnDestroy() {
    if (const auto manager = FindComponent<VornashMiniGameBaseManager>(Search::WithInactive)) {
        manager->onOptionMenuShown.Remove(this, &VornashTitleSign::OnOptionsMenuShown);
        manager->onOptionMenuHidden.Remove(this, &VornashTitleSign::OnOptionsMenuHidden);
    }
}

void VornashTitleSign::PlayShow() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

// Taps are let in only once the bodies are dynamic, since an impulse needs a moving body to act
// on.
void VornashTitleSign::OnAnimEventActivatePhysics() {
    WakeupAndActivateBodies();
    isInteractionEnabled = true;
}

// Leaves the sign to physics. BreakWire switches the animator off as well, for a wire that tears
// before the show has ended.
void VornashTitleSign::OnAnimEventOnShowPlayComplete() {
    if (currentAnimator)
        currentAnimator->SetEnabled(false);
}

void VornashTitleSign::WakeupAndActivateBodies() {
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive)) {
        // Static bodies keep their type, so what they hold up stays hung. Kinematic ones turn
        // dynamic, which undoes SetBodiesAsKinematic.
        if (body->GetBodyType() != BodyType::Static) {
            body->SetBodyType(BodyType::Dynamic);
            body->SetSimulated(true);
            body->SetVelocity({});
            body->SetAngularVelocity(0);
            body->SetSleepMode(SleepMode::NeverSleep);
        }
        body->WakeUp();
    }
}

void VornashTitleSign::SetBodiesAsKinematic() {
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive)) {
        // Static and already kinematic bodies are passed over, so a second call changes nothing.
        if (!body->IsDynamic())
            continue;
        body->SetBodyType(BodyType::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetSimulated(false);
        body->Sleep();
    }
}

void VornashTitleSign::SetCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider :
         GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive))
        collider->SetEnabled(value);
}

void VornashTitleSign::ClearRigidBodyVelocities() {
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive)) {
        if (!body->IsDynamic())
            continue;
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

bool VornashTitleSign::InputHitTest(Vector2 screenPoint) const {
    if (!m_Camera || !currentCollider)
        return false;
    // Looks at all the hits along the ray, so the sign can be tapped even with another collider in
    // front of it.
    for (const auto& hit : Physics2D::Pierce(m_Camera->ScreenPointToRay(screenPoint))) {
        if (hit.collider == currentCollider)
            return true;
    }
    return false;
}

bool VornashTitleSign::IsPressed() const {
    return WasPressedOn([this](Vector2 point) { return InputHitTest(point); });
}

Vector3 VornashTitleSign::PressPosition() const {
    // The first touch wins over the mouse, which is read only when no finger is down.
    const std::span<const Touch> touches = Input::GetTouches();
    const Vector2 screen = touches.empty() ? Input::GetMousePosition() : touches.front().position;
    if (!m_Camera)
        return Vector3(screen);
    // Depth is the distance from the camera along z, not a world z: a board at z 10 seen from z -5
    // gives 15.
    const float depth = signTransform->GetPosition().z - m_Camera->GetObject()->GetPosition().z;
    return m_Camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// A second press before the next physics step replaces the first, so one step makes at most one
// hit.
void VornashTitleSign::OnFrame() {
    if (isInteractionEnabled && !isWaiting && IsPressed())
        m_PendingPress = PressPosition();
}

void VornashTitleSign::OnPhysicsStep() {
    const float step = Time::GetStepLength();
    if (isBroken) {
        passedTime += step;
        if (passedTime > BrokenLifetime) {
            Destroy(GetObject());
            return;
        }
    }
    // Taken out before the checks below, so a press that comes while interaction is off or a wait
    // is running is dropped and cannot strike later.
    const std::optional<Vector3> press = std::exchange(m_PendingPress, std::nullopt);
    if (!isInteractionEnabled)
        return;
    // The step that ends the wait makes no hit itself. With steps of 0.02 seconds, a wait of 0.35
    // lasts 18 steps.
    if (isWaiting) {
        waitTime -= step;
        if (waitTime <= 0)
            isWaiting = false;
    } else if (press) {
        Hit(*press);
    }
}

// Runs late so that the button takes the target's place after the frame's movement. Only the
// position follows, not the rotation or scale.
void VornashTitleSign::OnLateFrame() {
    if (startButtonTranform && startButtonTargetTranform)
        startButtonTranform->SetPosition(startButtonTargetTranform->GetPosition());
}

void VornashTitleSign::Hit(Vector3 press) {
    PlayHitSounds();
    // With the default fields this lies between 200 and 400.
    const float force = Random::Range(forceMin, forceMax) * forceFactor;
    if (currentRigidBody) {
        // Points from the press to the board's centre, so a tap on the left side knocks the sign
        // to the right. The lift is then added on top: a force of 300 also pushes up by 150.
        const Vector2 away = (signTransform->GetPosition() - press).XY().Normalized();
        currentRigidBody->AddForce(away * force, ForceMode::Impulse);
        currentRigidBody->AddForce(Vector2::Up * force * LiftOnHit, ForceMode::Impulse);
    }
    isWaiting = true;
    waitTime = HitWaitTime;
    Bounce();
    if (ImpactEffectTemplate) {
        const Ref<Canvas> canvas = GetObject()->GetComponentInParent<Canvas>();
        const Ref<SceneObject> effect =
            Instantiate(ImpactEffectTemplate, canvas ? canvas->GetObject() : GetObject());
        effect->SetPosition(press);
    }
    // A sign without wires is still pushed, but must not reach BreakWire, which picks from a list
    // that cannot be empty.
    if (m_ConnectedWires.empty())
        return;
    // The first and second hits raise onHit. The third raises onWireBreak instead, through
    // BreakWire, which sets the count back to 0 for the next wire.
    if (++hitCount < HitsPerWire) {
        onHit();
        return;
    }
    BreakWire(force);
}

void VornashTitleSign::BreakWire(float force) {
    if (currentAnimator)
        currentAnimator->SetEnabled(false);
    const int index = Random::Range(0, int(m_ConnectedWires.size()));
    const Ref<VornashWire> wire = m_ConnectedWires[index];
    wire->DisconnectAnchor();
    wire->SetMassMultiplier(TornWireMass);
    m_ConnectedWires.erase(m_ConnectedWires.begin() + index);
    hitCount = 0;
    // Stops the swing first, so the lift below starts from rest and looks alike however fast the
    // sign was moving. A force of 300 lifts by 240.
    ClearRigidBodyVelocities();
    if (currentRigidBody)
        currentRigidBody->AddForce(Vector2::Up * force * LiftOnWireBreak, ForceMode::Impulse);
    // Raised after the wire has left the list, so listeners see the wires that remain. The last
    // wire raises this and then onBroken.
    onWireBreak();
    if (!m_ConnectedWires.empty())
        return;
    if (currentRigidBody) {
        currentRigidBody->SetAngularDrag(BrokenAngularDrag);
        // Spins either way with equal chance; a force of 300 gives a torque of 24000 or -24000.
        const float direction = Random::Value() < 0.5f ? -1.0f : 1.0f;
        currentRigidBody->AddTorque(direction * force * BrokenSpin, ForceMode::Impulse);
    }
    isInteractionEnabled = false;
    // Starts the count in OnPhysicsStep that destroys the whole sign object.
    isBroken = true;
    onBroken();
}

void VornashTitleSign::Bounce() {
    if (!signTransform)
        return;
    // The bounce back takes 1.3 seconds with its delay but hits may come 0.35 apart, so an earlier
    // motion may still be running and would pull against the new scale.
    m_Motions->Remove(MotionTarget(signTransform));
    // The board jumps to this size at once and then springs back to a scale of one, which must
    // therefore be its resting scale.
    signTransform->SetLocalScale({Random::Range(1.1f, 1.2f), Random::Range(1.2f, 1.3f), 1});
    m_Motions->Add(MakeMotion<ScaleMotion>({BounceBackTime, Elastic::easeOut, BounceBackDelay},
                                           Vector3::One, signTransform));
}

void VornashTitleSign::PlayHitSounds() {
    const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>();
    if (!audio)
        return;
    // Drawn anew for each sound, so the bounce and the impact vary independently.
    const auto variant = [] { return Hub::SoundChance::Range(1, 3); };
    audio->PlayAudio(fmt::format("bounce {}", variant()),
                     SoundChance::GetRange(0.9f, 1.1f) * BounceVolume, AudioLayerType::SFX,
                     SoundChance::GetRange(0.8f, 1.2f));
    audio->PlayAudio(fmt::format("impact {}", variant()), SoundChance::GetRange(0.9f, 1.1f),
                     AudioLayerType::SFX, SoundChance::GetRange(0.8f, 1.2f));
}

// Stops the component, the animator and the motions; the bodies are not touched here.
void VornashTitleSign::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    m_Motions->Pause();
}

// Sets the animator's speed to 1 whatever it was before the pause.
void VornashTitleSign::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    m_Motions->Resume();
}

}
