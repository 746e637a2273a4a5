/*
 * Carries changes between a body's object and its solver counterpart, which derived classes
 * supply. Setters only record a change and request a stage; `Sync` later applies it. Two
 * remembered poses drive this: the synced one shows whether the object was moved from outside, and
 * the one after the last step yields the observed velocity and the start of a glide.
 */
#include "engine/physics/physics_body.h"

#include "engine/object/describe.h"
#include "engine/physics/physics_collider.h"
#include "engine/physics/simulation.h"

LUM_DESCRIBE_ENUM(Engine::BodyType, Dynamic, Kinematic, Static)
LUM_DESCRIBE_ENUM(Engine::SleepMode, NeverSleep, StartAwake, StartAsleep)
LUM_DESCRIBE_ENUM(Engine::ForceMode, Force, Acceleration, Impulse, VelocityChange)
LUM_DESCRIBE(Engine::PhysicsBody, Engine::PhysicsPart,
             Fields(m_BodyType, m_Mass, m_Drag, m_AngularDrag, m_GravityScale, m_SleepMode))

namespace Engine {

namespace {

constexpr float LeastMass = 1e-4f;
/// A longer move in one step is a jump to a new place.
constexpr float LongestGlide = 2;
// Compared with the sine of half the turn, so it allows about 0.00002 radians.
constexpr float RotationTolerance = 1e-5f;

}

void PhysicsBody::SetBodyType(BodyType type) {
    if (type != m_BodyType)
        Change(m_BodyType, type);
}

void PhysicsBody::SetKinematic(bool isKinematic) {
    SetBodyType(isKinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

float PhysicsBody::GetMass() const {
    // The field keeps what was set, so a mass of 0 is stored as 0 but read here as 0.0001.
    return std::max(m_Mass, LeastMass);
}

void PhysicsBody::SetMass(float mass) {
    if (std::exchange(m_Mass, mass) != mass)
        RequestMassUpdate();
}

void PhysicsBody::RequestSettingsUpdate() {
    m_SettingsHaveChanged = true;
    RequestSync(SyncStage::Bodies);
}

PhysicsBody::Pose PhysicsBody::GetObjectPose() const {
    return {GetObject()->GetPosition(), GetObject()->GetRotation()};
}

void PhysicsBody::WriteObjectPose(const Pose& pose) {
    GetObject()->SetPose(pose.position, pose.rotation);
    // Reads the pose back because `HasObjectMoved` compares positions exactly; any rounding in the
    // object would otherwise look like a new move.
    m_SyncedPose = GetObjectPose();
}

std::optional<PhysicsBody::Pose> PhysicsBody::GetGlideStart() const {
    const bool glides =
        m_IsGliding && IsKinematic() && m_PoseAfterLastStep &&
        Vector3::Distance(m_PoseAfterLastStep->position, GetObject()->GetPosition()) < LongestGlide;
    return glides ? m_PoseAfterLastStep : std::nullopt;
}

void PhysicsBody::OnEnable() {
    // Without a synced pose the next `Sync` takes the object's pose unconditionally, and without a
    // last pose the first step shows no velocity and no glide.
    m_SyncedPose.reset();
    m_PoseAfterLastStep.reset();
    if (m_SleepMode == SleepMode::StartAsleep)
        RequestSync(SyncStage::FirstSleep);
    GetSimulation().Add(*this);
    OnFieldsChanged();
    for (const Ref<PhysicsCollider>& collider : GetComponentsInChildren<PhysicsCollider>())
        collider->OnParentChanged();
}

void PhysicsBody::OnDisable() {
    // `LeaveBody` removes the collider from the list, which ends the loop. The sync requested
    // first lets each look for another body.
    while (!m_Colliders.empty()) {
        m_Colliders.back()->OnParentChanged();
        m_Colliders.back()->LeaveBody();
    }
    Withdraw();
    GetSimulation().Remove(*this);
}

void PhysicsBody::OnFieldsChanged() {
    RequestSettingsUpdate();
    RequestMassUpdate();
    for (PhysicsCollider* collider : m_Colliders)
        collider->OnParentChanged();
}

void PhysicsBody::Sync(SyncStage stage) {
    if (!IsRunning())
        return;
    // This point depends on position, rotation and scale together.
    RequireFinite(GetObject()->TransformPoint(Vector3::One), *this);
    if (stage == SyncStage::Masses)
        return UpdateMass();
    if (stage == SyncStage::FirstSleep)
        return Sleep();
    if (HasObjectMoved()) {
        m_SyncedPose = GetObjectPose();
        TakePose(*m_SyncedPose);
    }
    if (std::exchange(m_SettingsHaveChanged, false))
        ApplySettings();
}

bool PhysicsBody::HasObjectMoved() const {
    const Pose pose = GetObjectPose();
    if (!m_SyncedPose || pose.position != m_SyncedPose->position)
        return true;
    // Opposite quaternions mean the same rotation; their quotient has a zero vector part either
    // way.
    const Quaternion turn = pose.rotation * m_SyncedPose->rotation.Inverse();
    return Vector3(turn.x, turn.y, turn.z).Length() > RotationTolerance;
}

void PhysicsBody::ObserveStep(float seconds) {
    const Pose pose = GetObjectPose();
    // A move of 0.1 in 0.02 seconds gives 5. The first step after enabling measures against its
    // own pose and gives zero. `seconds` must not be zero.
    m_ObservedVelocity = (pose.position - m_PoseAfterLastStep.value_or(pose).position) / seconds;
    m_PoseAfterLastStep = pose;
    // A glide lasts one step, so `Glide` has to be called again for the next.
    m_IsGliding = false;
}

}
