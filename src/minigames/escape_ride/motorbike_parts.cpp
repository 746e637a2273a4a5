/*
 * Stretches the shock and spring figures between two points at each physics step, keeps the places
 * where Vorpuffs cling, and turns contacts into damage messages. A figure's stretch is its present
 * distance over referenceDistance, so Invalidate has to run while the bike is at rest. A contact
 * passes Reports, which picks what counts, and then Receiver, which names the object that gets the
 * message.
 */
#include "minigames/escape_ride/motorbike_parts.h"

#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/ride_effects.h"

LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::DamageCollision,
                    Fields(other, point, normal, relativeVelocity))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeFigure, Engine::Behaviour,
             Fields(endTransform, referenceDistance, isSpringEnabled, currentRigidBody,
                    currentCollider),
             Methods(Pause, Resume, Invalidate))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeWheelSuspensionShock,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeFigure, Fields(maxDistance))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeSwingArmSpring,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeFigure, Fields(angleOffset))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeAttackLocation, Engine::Behaviour,
             Fields(VorpuffTemplate, containerTransform), Watched(vorpuffObject))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::DamageContactReporter, Engine::Behaviour,
             Fields(isEnabled))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikePartDamage,
             Dudu::Gorvane::EscapeQuelmont::DamageContactReporter)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// A loose part of a wrecked bike is heavy, so that it falls and tumbles like metal.
constexpr float LoosePartDensity = 100;

}

// Keeps the first contact point only. Without points, the point and normal stay at their defaults,
// and without a collider `other` stays empty, which listeners have to check.
DamageCollision DamageCollision::From(const Contact2D& contact) {
    DamageCollision collision;
    if (contact.other)
        collision.other = contact.other->GetObject();
    if (!contact.points.empty()) {
        collision.point = contact.points.front().point;
        collision.normal = contact.points.front().normal;
    }
    collision.relativeVelocity = contact.relativeVelocity;
    return collision;
}

void MotorbikeFigure::OnCreate() {
    vehicle = GetComponentInParent<Motorbike>(Search::WithInactive);
}

float MotorbikeFigure::EndDistance() const {
    return Vector3::Distance(GetObject()->GetPosition(), endTransform->GetPosition());
}

void MotorbikeFigure::SetBodySimulated(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetSimulated(value);
}

// Undoes the stretch left in the scale. The spring has to be switched off too, or the next physics
// step stretches it again.
void MotorbikeFigure::ResetLength() {
    GetObject()->SetLocalScale(Vector3::One);
}

// Leaves the simulated flag alone, so the caller switches that on through SetBodySimulated.
void MotorbikeFigure::ParentToVehicle() {
    if (currentRigidBody)
        currentRigidBody->SetBodyType(BodyType::Dynamic);
    if (currentCollider) {
        currentCollider->SetEnabled(true);
        currentCollider->SetDensity(LoosePartDensity);
    }
    if (vehicle)
        GetObject()->SetParent(vehicle->GetObject(), true);
}

void MotorbikeFigure::Invalidate() {
    if (endTransform)
        referenceDistance = EndDistance();
}

void MotorbikeWheelSuspensionShock::OnPhysicsStep() {
    // A rest length of zero would be divided by below.
    if (!isSpringEnabled || !endTransform || referenceDistance <= 0)
        return;
    // With a rest length of 0.8 and the limit at 1.2, an end 1 away gives a scale of 1.25, and an
    // end 2 away stops at 1.5.
    GetObject()->SetLocalScale({1, std::min(EndDistance(), maxDistance) / referenceDistance, 1});
}

void MotorbikeSwingArmSpring::OnPhysicsStep() {
    if (!isSpringEnabled || !endTransform || referenceDistance <= 0)
        return;
    const Vector3 direction =
        (endTransform->GetPosition() - GetObject()->GetPosition()).Normalized();
    // The angle is measured from +x, but the stretch runs along y. An end straight above gives 90,
    // so an offset of -90 leaves the figure upright, pointing at it.
    GetObject()->SetEulerAngles(
        {0, 0, std::atan2(direction.y, direction.x) * Math::RadToDeg + angleOffset});
    GetObject()->SetLocalScale({1, EndDistance() / referenceDistance, 1});
}

void MotorbikeAttackLocation::AddVorpuff() {
    if (vorpuffObject || !VorpuffTemplate)
        return;
    vorpuffObject =
        Instantiate(VorpuffTemplate, containerTransform ? containerTransform : GetObject());
}

void MotorbikeAttackLocation::RemoveVorpuff() {
    if (vorpuffObject)
        Destroy(vorpuffObject);
    // Cleared by hand, since AddVorpuff refuses while this is set.
    vorpuffObject = {};
}

bool MotorbikeAttackLocation::HasChildren() const {
    return containerTransform && !containerTransform->GetChildren().empty();
}

// Begin and stay both come here, so a lasting touch sends the message again and again.
void DamageContactReporter::Report(const Contact2D& contact) {
    if (!isEnabled || !contact.other || !Reports(contact.other->GetObject()))
        return;
    if (const Ref<SceneObject> receiver = Receiver())
        receiver->SendMessage("OnEventDamageCollision",
                              Argument::Of(DamageCollision::From(contact)));
}

bool MotorbikePartDamage::Reports(const Ref<SceneObject>& other) const {
    return TrackObjectName::IsNamed(other, TrackObjectName::OBSTACLE);
}

Ref<SceneObject> MotorbikePartDamage::Receiver() const {
    const Ref<Motorbike> vehicle = GetComponentInParent<Motorbike>(Search::WithInactive);
    return vehicle ? vehicle->GetObject() : Ref<SceneObject>();
}

}
