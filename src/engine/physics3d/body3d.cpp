/*
 * Gives an object a Bullet rigid body and keeps their poses in agreement. The solid's origin is
 * its centre of mass, so TakePose adds that offset on the way in and FinishStep takes it off on
 * the way out. UpdateMass builds the solid's shape, mass and inertia from the joined colliders.
 * PrepareStep sets gravity, drag and the speeds of a glide, and notes whether the body is awake,
 * which FinishStep needs after the step.
 */
#include "engine/physics3d/body3d.h"

#include "engine/object/describe.h"
#include "engine/physics3d/world3d.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btTransformUtil.h>

LUM_DESCRIBE(Engine::Body3D, Engine::PhysicsBody,
             Fields(m_CenterOfMass, m_MoveAxes, m_TurnAxes, m_MaxAngularSpeed))

namespace Engine {

namespace {

/// A body falls asleep when it stays slower than this, in metres and radians a second.
constexpr float RestingSpeed = 0.08f;

/// One solid collider of a body, placed in the body's own frame.
struct Part {
    Collider* collider;
    std::shared_ptr<Shape> shape;
    btTransform pose;
    Vector3 center;
    // The volume of the shape's bounds, used only as a weight: a sphere of radius 1 counts as
    // about 8.
    float volume;
};

float TotalVolume(const std::vector<Part>& parts) {
    return std::accumulate(parts.begin(), parts.end(), 0.0f,
                           [](float sum, const Part& part) { return sum + part.volume; });
}

// Weighs each centre by its volume: volumes of 1 at x = 0 and 3 at x = 4 balance at x = 3. Without
// parts the loop does not run, so nothing is divided by zero.
Vector3 BalancePoint(const std::vector<Part>& parts) {
    const float volume = TotalVolume(parts);
    Vector3 point;
    for (const Part& part : parts)
        point += part.center * (part.volume / volume);
    return point;
}

// Gives the moments about the body's three axes and drops the products between them, as Bullet
// takes a diagonal. Without parts each moment equals the mass, since Bullet reads a zero as an
// axis that cannot turn.
btVector3 InertiaAbout(Vector3 center, const std::vector<Part>& parts, float mass) {
    const float volume = TotalVolume(parts);
    btVector3 inertia = ToBullet(parts.empty() ? Vector3::One * mass : Vector3());
    for (const Part& part : parts) {
        const float share = mass * part.volume / volume;
        btVector3 own;
        part.shape->GetSolverShape().calculateLocalInertia(share, own);
        const Vector3 arm = part.center - center;
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 row = part.pose.getBasis()[axis];
            // The squared row turns the part's own moments into the body's axes; the second term
            // accounts for its distance. A share of 2 with an arm of (3, 0, 0) adds 0 about x and
            // 18 about y and z.
            inertia[axis] +=
                own.dot(row * row) + share * (arm.SquaredLength() - arm[axis] * arm[axis]);
        }
    }
    return inertia;
}

}

// Members are destroyed from last to first, so the solid goes before the shape it points to, and
// the shape before the parts that keep its children alive.
struct Body3D::State {
    std::vector<Part> parts;
    Vector3 center;
    std::unique_ptr<btCompoundShape> shape = std::make_unique<btCompoundShape>();
    btRigidBody solid{1, nullptr, shape.get(), btVector3(1, 1, 1)};
    bool wasAwake = false;
    bool wasGliding = false;
};

Body3D::Body3D() : m_State(std::make_unique<State>()) {
    m_State->solid.setUserPointer(this);
    // Otherwise the world would put its own gravity on the solid when it is added; PrepareStep
    // sets one by the body's scale.
    m_State->solid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_State->solid.setSleepingThresholds(RestingSpeed, RestingSpeed);
}

Body3D::~Body3D() = default;

Simulation& Body3D::GetSimulation() const {
    return World3D::Get();
}

btRigidBody& Body3D::GetSynced() const {
    World3D::Get().Sync();
    return m_State->solid;
}

// Parts and the compound's children share one order, so a child's index finds its collider. An
// index out of range throws.
Collider* Body3D::GetPart(int index) const {
    return m_State->parts.at(index).collider;
}

void Body3D::MoveTo(Vector3 position) {
    SetPosition(position);
    Glide();
}

void Body3D::TurnTo(Quaternion rotation) {
    SetRotation(rotation);
    Glide();
}

Vector3 Body3D::GetVelocity() const {
    return FromBullet(GetSynced().getLinearVelocity());
}

// Speed along locked axes is dropped: (3, 4, 0) with move axes of (1, 0, 1) becomes (3, 0, 0).
// Zero does not wake a sleeping body.
void Body3D::SetVelocity(Vector3 velocity) {
    RequireFinite(velocity, *this);
    if (!IsDynamic())
        return;
    GetSynced().setLinearVelocity(ToBullet(Vector3::Scale(velocity, m_MoveAxes)));
    if (velocity != Vector3::Zero)
        WakeUp();
}

Vector3 Body3D::GetAngularVelocity() const {
    return FromBullet(GetSynced().getAngularVelocity());
}

// AddTorque adds to the present spin, so that is cleared first: 5 set over 2 gives 5, not 7.
void Body3D::SetAngularVelocity(Vector3 velocity) {
    if (IsDynamic())
        GetSynced().setAngularVelocity({0, 0, 0});
    AddTorque(velocity, ForceMode::VelocityChange);
}

void Body3D::AddForce(Vector3 force, ForceMode mode) {
    AddForceAt(force, FromBullet(GetSynced().getCenterOfMassPosition()), mode);
}

void Body3D::AddForceAt(Vector3 force, Vector3 point, ForceMode mode) {
    // One sum checks both vectors, as an infinity or a NaN in either leaves it not finite.
    RequireFinite(force + point, *this);
    btRigidBody& solid = GetSynced();
    if (!IsDynamic() || force == Vector3::Zero)
        return;
    solid.activate();
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, so modes that ignore it multiply by it first: a velocity change
    // of 3 at mass 4 is an impulse of 12, and 12 / 4 is 3 again.
    const btVector3 amount = ToBullet(force) * (ignoresMass ? solid.getMass() : 1);
    const btVector3 arm = ToBullet(point) - solid.getCenterOfMassPosition();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        solid.applyForce(amount, arm);
    else
        solid.applyImpulse(amount, arm);
}

void Body3D::AddTorque(Vector3 torque, ForceMode mode) {
    RequireFinite(torque, *this);
    btRigidBody& solid = GetSynced();
    if (!IsDynamic() || torque == Vector3::Zero)
        return;
    solid.activate();
    const btVector3 amount = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        return solid.applyTorque(amount);
    case ForceMode::Acceleration:
        return solid.applyTorque(solid.getInvInertiaTensorWorld().inverse() * amount);
    case ForceMode::Impulse:
        return solid.applyTorqueImpulse(amount);
    case ForceMode::VelocityChange:
        // Setting a spin directly bypasses the angular factor that the torque calls apply, so the
        // locked axes are taken out by hand.
        return solid.setAngularVelocity(solid.getAngularVelocity() + amount * ToBullet(m_TurnAxes));
    }
}

Vector3 Body3D::GetCenterOfMass() const {
    World3D::Get().Sync();
    return m_CenterOfMass.value_or(m_State->center);
}

bool Body3D::IsAsleep() const {
    return !GetSynced().isActive();
}

void Body3D::WakeUp() {
    GetSynced().activate();
}

void Body3D::Sleep() {
    btRigidBody& solid = GetSynced();
    // Bullet ignores this for a body in DISABLE_DEACTIVATION, which then only loses its speeds.
    solid.setActivationState(ISLAND_SLEEPING);
    solid.setLinearVelocity({0, 0, 0});
    solid.setAngularVelocity({0, 0, 0});
}

void Body3D::ApplySettings() {
    btRigidBody& solid = m_State->solid;
    solid.setLinearFactor(ToBullet(m_MoveAxes));
    solid.setAngularFactor(ToBullet(m_TurnAxes));
    // A body that is not dynamic drops its speeds and pending forces, so none of them return if it
    // becomes dynamic later.
    const float keeps = IsDynamic() ? 1 : 0;
    solid.setLinearVelocity(solid.getLinearVelocity() * ToBullet(m_MoveAxes * keeps));
    solid.setAngularVelocity(solid.getAngularVelocity() * ToBullet(m_TurnAxes * keeps));
    if (!IsDynamic())
        solid.clearForces();
    // Forced, because a plain change of state cannot leave DISABLE_DEACTIVATION. Either way the
    // body ends up awake.
    solid.forceActivationState(GetSleepMode() == SleepMode::NeverSleep ? DISABLE_DEACTIVATION
                                                                       : ACTIVE_TAG);
}

// With an unturned object at (0, 5, 0) and a centre of (0, 1, 0), the solid goes to (0, 6, 0).
void Body3D::TakePose(const Pose& pose) {
    m_State->solid.setCenterOfMassTransform(
        ToBullet(pose.position + pose.rotation * m_State->center, pose.rotation));
    m_State->solid.activate();
}

void Body3D::UpdateMass() {
    Withdraw();
    State& state = *m_State;
    const Pose pose = GetObjectPose();
    const btTransform frame = ToBullet(pose.position, pose.rotation);
    state.parts.clear();
    for (PhysicsCollider* joined : GetJoinedColliders()) {
        Collider& collider = static_cast<Collider&>(*joined);
        const ColliderState& placed = *collider.m_State;
        if (!IsDynamic() || collider.IsTrigger() || !placed.shape)
            continue;
        // Measured in the shape's own frame, so that turning a collider does not change its share
        // of the mass. The margin gives a flat shape some volume too, as the total is divided by.
        Bounds own = placed.shape->GetBounds(btTransform::getIdentity());
        own.Expand(VectorTolerance);
        const btTransform local = frame.inverseTimes(placed.pose);
        state.parts.push_back({&collider, placed.shape, local,
                               FromBullet(local(ToBullet(own.center))),
                               own.Size().x * own.Size().y * own.Size().z});
    }

    state.center = m_CenterOfMass.value_or(BalancePoint(state.parts));
    state.shape = std::make_unique<btCompoundShape>();
    for (const Part& part : state.parts)
        state.shape->addChildShape(ToBullet(-state.center, {}) * part.pose,
                                   &part.shape->GetSolverShape());
    state.solid.setCollisionShape(state.shape.get());
    state.solid.setMassProps(GetMass(), InertiaAbout(state.center, state.parts, GetMass()));
    // Comes after the new centre, which it adds, and after the mass, because placing the solid
    // also works out its inertia in world axes.
    TakePose(pose);
    if (IsDynamic())
        World3D::Get().AddDynamic(state.solid);
}

void Body3D::Withdraw() {
    World3D::Get().RemoveDynamic(m_State->solid);
}

bool Body3D::PrepareStep(float seconds) {
    btRigidBody& solid = m_State->solid;
    m_State->wasAwake = IsDynamic() && solid.isActive();
    if (!IsDynamic()) {
        PassOnGlide(seconds);
        return false;
    }
    solid.setGravity(ToBullet(World3D::Get().GetSettings().gravity * GetGravityScale()));
    // A drag of 2 over 0.02 s keeps 0.96 of the speed. The clamp lets strong drag stop a body but
    // not reverse it.
    solid.setLinearVelocity(solid.getLinearVelocity() * Math::Clamp01(1 - GetDrag() * seconds));
    const Vector3 spin =
        FromBullet(solid.getAngularVelocity()) * Math::Clamp01(1 - GetAngularDrag() * seconds);
    solid.setAngularVelocity(ToBullet(Vector3::ClampLength(spin, m_MaxAngularSpeed)));
    return m_State->wasAwake;
}

void Body3D::PassOnGlide(float seconds) {
    const std::optional<Pose> start = GetGlideStart();
    // The exchange stands first so that it runs every time. In the first step after a glide it
    // still gives true, so zero speeds are passed on once; later steps return here.
    if (!std::exchange(m_State->wasGliding, start.has_value()) && !start)
        return;
    btRigidBody& solid = m_State->solid;
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (start)
        btTransformUtil::calculateVelocity(ToBullet(start->position, start->rotation),
                                           ToBullet(GetPosition(), GetRotation()), seconds,
                                           velocity, spin);
    solid.setLinearVelocity(velocity);
    solid.setAngularVelocity(spin);
    for (PhysicsCollider* joined : GetJoinedColliders()) {
        const ColliderState& placed = *static_cast<Collider*>(joined)->m_State;
        if (!placed.standIn)
            continue;
        // Away from the body's position the spin adds speed: 2 radians a second across an arm of 1
        // adds 2 metres a second.
        const btVector3 arm = placed.pose.getOrigin() - ToBullet(GetPosition());
        placed.standIn->setLinearVelocity(velocity + spin.cross(arm));
        placed.standIn->setAngularVelocity(spin);
    }
}

void Body3D::FinishStep(bool wasCarried) {
    const btRigidBody& solid = m_State->solid;
    // A body asleep throughout and not carried is left alone; one that fell asleep during the step
    // still has its last movement to write.
    if (!IsDynamic() || !(wasCarried || m_State->wasAwake || solid.isActive()))
        return;
    const Quaternion rotation = FromBullet(solid.getOrientation());
    // Undoes TakePose: an unturned solid at (0, 6, 0) with a centre of (0, 1, 0) puts the object
    // at (0, 5, 0).
    WriteObjectPose(
        {FromBullet(solid.getCenterOfMassPosition()) - rotation * m_State->center, rotation});
}

}
