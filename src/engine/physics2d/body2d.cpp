/*
 * Keeps a Box2D body in step with a scene object. The solver's body is made on first need and
 * stays disabled until the settings are applied; public getters and setters that use it sync
 * first, so that they see queued changes. In a step, PrepareStep sets up a glide or notes whether
 * the body moves, the solver runs, and FinishStep either restores the state from before the glide
 * or writes the solver's pose to the object. Box2D knows just a position and an angle, so depth
 * and tilt are kept on this side.
 */
#include "engine/physics2d/body2d.h"

#include "engine/object/describe.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/world2d.h"

LUM_DESCRIBE(Engine::Body2D, Engine::PhysicsBody,
             Fields(m_CenterOfMass, m_IsSimulated, m_MassFromDensity, m_FixedRotation,
                    m_IsContinuous, m_ReportsAllContacts))

namespace Engine {

namespace {

/// Of the inertia about the origin, so much is the body's own at least; less is lost in rounding.
constexpr float LeastOwnInertia = 1e-4f;

b2BodyType ToBox2D(BodyType type) {
    // Follows the order of BodyType's values, so the two must change together; a value past the
    // end throws.
    constexpr std::array types = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return types.at(static_cast<size_t>(type));
}

/// With the inertia about the body's origin.
void AddMassOf(const Figure& figure, float density, b2MassData& sum) {
    for (const auto& piece : figure.GetPieces()) {
        b2MassData part;
        piece->ComputeMass(&part, std::max(density, 0.0f));
        // Skipping weightless pieces also keeps the division below from meeting a total of zero.
        if (part.mass <= 0)
            continue;
        sum.mass += part.mass;
        // A running weighted mean: after 1 kg at x = 0, a piece of 3 kg at x = 4 moves the center
        // by 3/4 of 4, to x = 3.
        sum.center += part.mass / sum.mass * (part.center - sum.center);
        sum.I += part.I;
    }
}

}

Body2D::~Body2D() {
    // Box2D destroys a body's remaining joints along with it, so the joints are told while the
    // body still exists.
    for (const Ref<Joint2D>& joint : m_Joints) {
        if (joint)
            joint->Reconnect();
    }
    if (m_Solid)
        World2D::Get().GetSolver().DestroyBody(m_Solid);
}

Simulation& Body2D::GetSimulation() const {
    return World2D::Get();
}

b2Body& Body2D::GetSolid() const {
    if (!m_Solid) {
        b2BodyDef description;
        description.type = ToBox2D(GetBodyType());
        description.enabled = false;
        description.userData = World2D::OwnedBy(*this);
        m_Solid = World2D::Get().GetSolver().CreateBody(&description);
    }
    return *m_Solid;
}

// Within a running sync the nested Sync does nothing, and this gives the body as it stands at that
// moment.
b2Body& Body2D::GetSynced() const {
    World2D::Get().Sync();
    return GetSolid();
}

// Adds the shortest turn to the body's present angle, so that whole turns survive. With the body
// at 350 degrees and a rotation of 10, the difference is 20 and the result 370 degrees, in
// radians.
float Body2D::Unwrap(Quaternion rotation) const {
    const float angle = GetSolid().GetAngle();
    return angle +
           Math::DeltaAngle(angle * Math::RadToDeg, AngleInPlane(rotation)) * Math::DegToRad;
}

void Body2D::SetPosition(Vector2 position) {
    GetObject()->SetPosition(position.WithZ(GetObject()->GetPosition().z));
}

float Body2D::GetRotation() const {
    return GetSynced().GetAngle() * Math::RadToDeg;
}

void Body2D::SetRotation(float degrees) {
    RequireFinite({0, 0, degrees}, *this);
    const Quaternion rotation = GetObject()->GetRotation();
    // Turning by the difference in the plane leaves the object's tilt as it is.
    GetObject()->SetRotation(TurnInPlane(degrees - AngleInPlane(rotation)) * rotation);
    // A rotation cannot hold whole turns, so the solver is given the full angle directly. From 0
    // to 720 degrees the object looks unchanged, the difference is 720, and the joints reconnect
    // because Box2D measures joint angles between unwrapped body angles. GetRotation also makes
    // sure that m_Solid exists for the next line.
    const bool losesTurns = std::abs(degrees - GetRotation()) > 180;
    m_Solid->SetTransform(m_Solid->GetPosition(), degrees * Math::DegToRad);
    for (const Ref<Joint2D>& joint : m_Joints) {
        if (joint && losesTurns)
            joint->Reconnect();
    }
}

void Body2D::MoveTo(Vector2 position) {
    SetPosition(position);
    Glide();
}

void Body2D::TurnTo(float degrees) {
    SetRotation(degrees);
    Glide();
}

Vector2 Body2D::GetVelocity() const {
    return FromBox2D(GetSynced().GetLinearVelocity());
}

void Body2D::SetVelocity(Vector2 velocity) {
    RequireFinite(velocity, *this);
    GetSynced().SetLinearVelocity(ToBox2D(velocity));
}

float Body2D::GetAngularVelocity() const {
    return GetSynced().GetAngularVelocity() * Math::RadToDeg;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite({0, 0, degreesPerSecond}, *this);
    // Box2D's fixed rotation stops torques from turning the body, but a velocity set directly
    // would still turn it.
    GetSynced().SetAngularVelocity(m_FixedRotation ? 0 : degreesPerSecond * Math::DegToRad);
}

void Body2D::AddForce(Vector2 force, ForceMode mode) {
    AddForceAt(force, FromBox2D(GetSynced().GetWorldCenter()), mode);
}

void Body2D::AddForceAt(Vector2 force, Vector2 point, ForceMode mode) {
    RequireFinite(force + point, *this);
    b2Body& solid = GetSynced();
    // Both calls below wake the body, which a zero force should not do.
    if (force == Vector2::Zero)
        return;
    // Box2D divides by the mass again: a velocity change of 3 on a body of 2 kg becomes an impulse
    // of 6.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        force *= solid.GetMass();
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        solid.ApplyLinearImpulse(ToBox2D(force), ToBox2D(point), true);
    else if (m_IsSimulated)
        solid.ApplyForce(ToBox2D(force), ToBox2D(point), true);
}

void Body2D::AddTorque(float torque, ForceMode mode) {
    RequireFinite({0, 0, torque}, *this);
    b2Body& solid = GetSynced();
    // Box2D gives the inertia about the body's origin, while the turn is about the center of mass.
    // With an inertia of 10, a mass of 2 and a center 2 away, 10 - 2 * 4 leaves 2.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        torque *= (solid.GetInertia() - solid.GetMass() * solid.GetLocalCenter().LengthSquared()) *
                  Math::DegToRad;
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        solid.ApplyAngularImpulse(torque, torque != 0);
    else if (m_IsSimulated)
        solid.ApplyTorque(torque, torque != 0);
}

float Body2D::GetMass() const {
    // The mass of the colliders is worked out during a sync. Colliders that weigh nothing leave
    // the body its set mass.
    World2D::Get().Sync();
    return m_MassFromDensity && m_MassOfColliders > 0 ? m_MassOfColliders : PhysicsBody::GetMass();
}

Vector2 Body2D::GetCenterOfMass() const {
    return m_CenterOfMass.value_or(FromBox2D(GetSynced().GetLocalCenter()));
}

void Body2D::SetSimulated(bool isSimulated) {
    if (isSimulated != m_IsSimulated)
        Change(m_IsSimulated, isSimulated);
}

bool Body2D::IsAsleep() const {
    return !GetSynced().IsAwake();
}

void Body2D::WakeUp() {
    GetSynced().SetAwake(true);
}

void Body2D::Sleep() {
    GetSynced().SetAwake(false);
}

// A change of type or fixed rotation makes Box2D reset the mass from fixtures that carry no
// density here, so UpdateMass has to follow it.
void Body2D::ApplySettings() {
    b2Body& solid = GetSolid();
    solid.SetType(ToBox2D(GetBodyType()));
    solid.SetFixedRotation(m_FixedRotation);
    solid.SetLinearDamping(GetDrag());
    solid.SetAngularDamping(GetAngularDrag());
    solid.SetGravityScale(GetGravityScale());
    solid.SetSleepingAllowed(GetSleepMode() != SleepMode::NeverSleep);
    solid.SetBullet(m_IsContinuous);
    solid.SetEnabled(m_IsSimulated);
    solid.SetAwake(true);
}

void Body2D::TakePose(const Pose& pose) {
    // Takes the turn in the plane out of the rotation; FinishStep puts the solver's angle back in
    // front of what is left.
    m_Tilt = TurnInPlane(-AngleInPlane(pose.rotation)) * pose.rotation;
    GetSolid().SetTransform(ToBox2D(pose.position.XY()), Unwrap(pose.rotation));
    m_Solid->SetAwake(true);
}

void Body2D::UpdateMass() {
    b2MassData sum{0, {0, 0}, 0};
    for (PhysicsCollider* joined : GetJoinedColliders()) {
        const Collider2D& collider = static_cast<Collider2D&>(*joined);
        if (!collider.IsTrigger())
            AddMassOf(collider.m_State->figure, collider.GetDensity(), sum);
    }
    // Has to be stored before GetMass is called below, which reads it.
    m_MassOfColliders = sum.mass;

    // Inertias are for each kilogram until the end.
    const b2Vec2 center = m_CenterOfMass ? ToBox2D(*m_CenterOfMass) : sum.center;
    const float own = sum.mass > 0 ? sum.I / sum.mass - sum.center.LengthSquared() : 1;
    const float shift = center.LengthSquared();
    // Box2D subtracts the shift again and needs a positive rest, hence the lower limit. For 2 kg
    // centered 1 from the origin with an inertia of 4, own is 4 / 2 - 1 = 1 and the shift 1; a set
    // mass of 5 then gives 2 * 5 = 10.
    const float inertia = std::max(own, shift * LeastOwnInertia + b2_epsilon) + shift;
    const b2MassData result{GetMass(), center, inertia * GetMass()};
    GetSolid().SetMassData(&result);

    std::erase(m_Joints, nullptr);
    for (const Ref<Joint2D>& joint : m_Joints)
        joint->RequestTuning();
}

void Body2D::Withdraw() {
    GetSolid().SetEnabled(false);
}

bool Body2D::PrepareStep(float seconds) {
    b2Body& solid = GetSolid();
    // The body already stands at the target. It is put back to the start with the speed that
    // covers the way in this step: from x = 1 to x = 3 in 0.5 seconds makes 4 per second.
    if (const std::optional<Pose> start = GetGlideStart(); start && m_IsSimulated) {
        m_Interlude = {FromBox2D(solid.GetPosition()), solid.GetAngle(),
                       FromBox2D(solid.GetLinearVelocity()), solid.GetAngularVelocity()};
        solid.SetTransform(ToBox2D(start->position.XY()), Unwrap(start->rotation));
        solid.SetLinearVelocity(ToBox2D((m_Interlude->position - start->position.XY()) / seconds));
        solid.SetAngularVelocity((m_Interlude->angle - solid.GetAngle()) / seconds);
    }
    const bool hasSpeed =
        solid.GetLinearVelocity().LengthSquared() > 0 || solid.GetAngularVelocity() != 0;
    m_WasMoving = solid.IsEnabled() && solid.IsAwake() && (IsDynamic() || hasSpeed);
    return m_WasMoving || m_Interlude;
}

void Body2D::FinishStep(bool wasCarried) {
    b2Body& solid = *m_Solid;
    if (const std::optional<Interlude> own = std::exchange(m_Interlude, std::nullopt)) {
        solid.SetTransform(ToBox2D(own->position), own->angle);
        solid.SetLinearVelocity(ToBox2D(own->velocity));
        solid.SetAngularVelocity(own->spin);
    } else if (m_WasMoving || (m_IsSimulated && IsDynamic() && (wasCarried || solid.IsAwake()))) {
        WriteObjectPose({FromBox2D(solid.GetPosition()).WithZ(GetObject()->GetPosition().z),
                         TurnInPlane(solid.GetAngle() * Math::RadToDeg) * m_Tilt});
    }
}

}
