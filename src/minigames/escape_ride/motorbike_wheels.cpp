#include "minigames/escape_ride/motorbike.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/motorbike_parts.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/platforms.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::WheelJoint2DFrictionCurve,
                    Fields(slipFactor, forceFactor, slipCurve))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeWheel, Engine::Behaviour,
             Fields(currentRigidBody, bodyCollider, frictionCurve, joint, spriteRenderer,
                    minFriction, maxFriction, tractionFactor, spinToSlipRatio, isMaxVelocityLimited,
                    maxAngularVelocity),
             Watched(angularSlip, friction, isContacted, contactTime), Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeChassis, Engine::Behaviour,
             Fields(currentRigidBody, bodyCollider))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeCharacterCollider, Engine::Behaviour,
             Fields(vehicle, skinThickness), Watched(hasColliders))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeCallback, Dudu::DisabledWhilePaused)

namespace Dudu::Gorvane::EscapeQuelmont {

namespace {

/// A wheel hitting something faster than this loses some of its motor's speed.
constexpr float HardContactSpeed = 5;
// A motor speed of 1000 drops to 800 on one hard contact and to 640 on a second, as nothing in the
// wheel raises it again.
constexpr float HardContactMotorFactor = 0.8f;

/// The rider's outline is a little slimmer than the rider, and weighs next to nothing.
constexpr float OutlineDensity = 0.00001f;

// Ground is recognised by the name of the collider's object, so a surface under another name does
// not count, and neither does a null collider.
bool IsWheelGround(const Ref<Collider2D>& collider) {
    return collider && TrackObjectName::IsNamed(collider->GetObject(), TrackObjectName::GROUND);
}

}

// The state finds its bike on its own object, so it has to be added to the object that holds the
// Motorbike.
void MotorbikeState::OnCreate() {
    vehicle = GetComponent<Motorbike>();
}

void MotorbikeCallback::OnCreate() {
    vehicle = GetComponent<Motorbike>();
}

// Parts assigned beforehand are kept; only empty ones are looked up on the wheel's own object.
void MotorbikeWheel::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (!bodyCollider)
        bodyCollider = GetComponent<CircleCollider2D>();
    if (bodyCollider) {
        physicsMaterial = bodyCollider->GetMaterial();
        bodyCollider->SetMaterial(physicsMaterial);
    }
    // Without a collider this is the friction of the default material.
    friction = physicsMaterial.friction;
}

// The contact time restarts when a contact begins and when one ends, so it tells how long the
// wheel has been in its present condition, touching or not.
void MotorbikeWheel::OnFrame() {
    contactTime += Time::Delta();
}

void MotorbikeWheel::OnPhysicsStep() {
    if (isMaxVelocityLimited && currentRigidBody)
        currentRigidBody->SetAngularVelocity(
            BodyGroup::Capped(currentRigidBody->GetAngularVelocity(), maxAngularVelocity));
}

// Turns spin into friction. The slip curve is read between 0 and 1: a spin of 400 either way with
// a ratio of 0.01 gives 4, which a force factor of 8 turns into 0.5, and spins of 800 or more read
// the curve at 1. The force factor must be above zero.
void MotorbikeWheel::UpdateFriction() {
    const float spin = std::abs(currentRigidBody->GetAngularVelocity() * spinToSlipRatio);
    const WheelJoint2DFrictionCurve& curve = frictionCurve;
    angularSlip =
        curve.slipCurve.Evaluate(std::min(spin / curve.forceFactor, 1.0f)) * curve.slipFactor;
    SetFriction(angularSlip * tractionFactor);
}

// Keeps the friction field, the held material and the collider in step, so friction should be
// changed through here. The lower limit must not exceed the upper one, or the clamp is undefined.
void MotorbikeWheel::SetFriction(float value) {
    friction = std::clamp(value, minFriction, maxFriction);
    physicsMaterial.friction = friction;
    if (bodyCollider)
        bodyCollider->SetMaterial(physicsMaterial);
}

void MotorbikeWheel::SetBodySimulated(bool value) {
    currentRigidBody->SetSimulated(value);
}

// Object and body are both written at once, so that neither is left at the old place until the
// next physics step.
void MotorbikeWheel::MovePosition(Vector3 position) {
    GetObject()->SetPosition(position);
    currentRigidBody->SetPosition(position.XY());
}

// Replaces the list instead of adding to it, so the ground queries see the points of the contact
// reported last.
void MotorbikeWheel::TakeContact(const Contact2D& contact) {
    contactPoints.clear();
    for (const auto& point : contact.points)
        contactPoints.emplace_back(point.point.WithZ(0), contact.other);
    contactRelativeVelocity = contact.relativeVelocity.WithZ(0);
}

void MotorbikeWheel::OnContactBegin(const Contact2D& contact) {
    isContacted = true;
    contactTime = 0;
    TakeContact(contact);
    // Reads the velocity that TakeContact has just stored, so the two must stay in this order.
    if (contactRelativeVelocity.Length() > HardContactSpeed && joint)
        joint->SetMotorSpeed(joint->GetMotorSpeed() * HardContactMotorFactor);
}

void MotorbikeWheel::OnContactStay(const Contact2D& contact) {
    TakeContact(contact);
}

void MotorbikeWheel::OnContactEnd(const Contact2D& contact) {
    isContacted = false;
    TakeContact(contact);
    contactTime = 0;
}

bool MotorbikeWheel::HasGroundContact() const {
    return std::ranges::any_of(contactPoints,
                               [](const auto& point) { return IsWheelGround(point.second); });
}

std::vector<Vector3> MotorbikeWheel::GroundContactPoints() const {
    std::vector<Vector3> points;
    for (const auto& [point, collider] : contactPoints)
        if (IsWheelGround(collider))
            points.push_back(point);
    return points;
}

// Zero stands for no ground contact and looks the same as a contact at the origin, so ask
// HasGroundContact where the difference matters.
Vector3 MotorbikeWheel::FirstGroundContactPoint() const {
    const std::vector<Vector3> points = GroundContactPoints();
    return points.empty() ? Vector3::Zero : points.front();
}

void MotorbikeChassis::SetBodySimulated(bool value) {
    currentRigidBody->SetSimulated(value);
}

// fmod keeps the sign, so negative remainders are lifted by a full turn: -390 leaves -30 and comes
// back as 330.
float MotorbikeChassis::WorldAngle() const {
    const float angle = std::fmod(GetObject()->GetEulerAngles().z, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

Vector3 MotorbikeChassis::Velocity() const {
    return currentRigidBody->GetVelocity().WithZ(0);
}

// The body turns in the plane only, so it gets just the z angle of the rotation.
void MotorbikeChassis::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
    currentRigidBody->SetPosition(position.XY());
    currentRigidBody->SetRotation(rotation.ToEuler().z);
}

void MotorbikeChassis::SetAngle(float angle) {
    GetObject()->SetEulerAngles({0, 0, angle});
    currentRigidBody->SetRotation(angle);
}

// Old outlines go first, so a change of rider leaves none behind, and a null character simply
// clears them. A limb without the expected collider gets no outline.
void MotorbikeCharacterCollider::RefreshColliders(const Ref<Character>& character) {
    RemoveColliders();
    if (!character)
        return;
    characterHeadTransform = character->GetLimbTransform(CharacterBoneNames::HEAD);
    characterSpineTransform = character->GetLimbTransform(CharacterBoneNames::SPINE);
    const Ref<CircleCollider2D> head = characterHeadTransform->GetComponent<CircleCollider2D>();
    const Ref<CapsuleCollider2D> spine = characterSpineTransform->GetComponent<CapsuleCollider2D>();
    if (head) {
        headTransform = SceneObject::Create(CharacterBoneNames::HEAD, GetObject());
        headTransform->SetPosition(characterHeadTransform->GetPosition());
        headTransform->SetRotation(characterHeadTransform->GetRotation());
        const Ref<CircleCollider2D> outline = headTransform->AddComponent<CircleCollider2D>();
        outline->SetRadius(head->GetRadius() - skinThickness);
        outline->SetOffset(head->GetOffset());
        outline->SetDensity(OutlineDensity);
        colliders.push_back(outline);
    }
    if (spine) {
        spineTransform = SceneObject::Create(CharacterBoneNames::SPINE, GetObject());
        spineTransform->SetPosition(characterSpineTransform->GetPosition());
        spineTransform->SetRotation(characterSpineTransform->GetRotation());
        const Ref<CapsuleCollider2D> outline = spineTransform->AddComponent<CapsuleCollider2D>();
        outline->SetHorizontal(spine->IsHorizontal());
        // The thickness comes off the whole size, not off each side: a 1 by 2 capsule with 0.1
        // becomes 0.9 by 1.9.
        outline->SetSize(spine->GetSize() - Vector2(skinThickness, skinThickness));
        outline->SetOffset(spine->GetOffset());
        outline->SetDensity(OutlineDensity);
        colliders.push_back(outline);
    }
    hasColliders = true;
    // The outlines lie over the rider's own colliders and close to the bike, so contacts with both
    // are ignored; otherwise they would push against each other.
    if (vehicle)
        vehicle->SetIgnoreCollisionWith(colliders);
    character->SetIgnoreCollisionWith(colliders);
}

// Destroys all children of this object, so nothing but outlines should be placed under it.
// Clearing the references also stops the late frame from following the old rider.
void MotorbikeCharacterCollider::RemoveColliders() {
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        DestroyNow(child);
    colliders.clear();
    hasColliders = false;
    characterHeadTransform = characterSpineTransform = headTransform = spineTransform = {};
}

void MotorbikeCharacterCollider::OnLateFrame() {
    if (!hasColliders)
        return;
    // A limb that got no outline has an empty proxy here and is skipped.
    for (const auto& [bone, proxy] : {std::pair{characterSpineTransform, spineTransform},
                                      std::pair{characterHeadTransform, headTransform}})
        if (bone && proxy) {
            proxy->SetPosition(bone->GetPosition());
            proxy->SetRotation(bone->GetRotation());
        }
}

}
