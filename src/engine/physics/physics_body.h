#pragma once

#include "engine/physics/physics_part.h"

namespace Engine {

class PhysicsCollider;

enum class BodyType {
    /// Moved by forces and contacts.
    Dynamic,
    /// Moved by script; pushes dynamic bodies aside.
    Kinematic,
    Static,
};

enum class SleepMode { NeverSleep, StartAwake, StartAsleep };

/// A force or an acceleration acts through the next step; the other two act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// What 2D and 3D bodies have in common. A body follows writes to its object's pose, and its
/// object follows it after every step.
class PhysicsBody : public PhysicsPart {
public:
    BodyType GetBodyType() const { return m_BodyType; }
    void SetBodyType(BodyType type);
    bool IsDynamic() const { return m_BodyType == BodyType::Dynamic; }
    bool IsKinematic() const { return m_BodyType == BodyType::Kinematic; }
    void SetKinematic(bool isKinematic);

    virtual float GetMass() const;
    void SetMass(float mass);
    /// The share of its speed that the body loses in a second.
    float GetDrag() const { return m_Drag; }
    void SetDrag(float drag) { Tune(m_Drag, drag); }
    float GetAngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { Tune(m_AngularDrag, drag); }
    float GetGravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { Tune(m_GravityScale, scale); }

    SleepMode GetSleepMode() const { return m_SleepMode; }
    void SetSleepMode(SleepMode mode) { Tune(m_SleepMode, mode); }
    virtual bool IsAsleep() const = 0;
    virtual void WakeUp() = 0;
    /// Stops the body until something touches it.
    virtual void Sleep() = 0;

protected:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    template <class T>
    void Tune(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) != value)
            RequestSettingsUpdate();
    }
    void RequestSettingsUpdate();
    void RequestMassUpdate() { RequestSync(SyncStage::Masses); }

    std::span<PhysicsCollider* const> GetJoinedColliders() const { return m_Colliders; }
    Pose GetObjectPose() const;
    /// Moves the object without the body following it in turn.
    void WriteObjectPose(const Pose& pose);

    /// Lets the next step treat the way from the last step's pose as travelled, not jumped.
    void Glide() { m_IsGliding = IsKinematic(); }
    /// Where the body comes from, if it glides in this step.
    std::optional<Pose> GetGlideStart() const;
    /// How fast the object moved over the last step, whatever moved it.
    Vector3 GetObservedVelocity() const { return m_ObservedVelocity; }

    virtual void ApplySettings() = 0;
    virtual void TakePose(const Pose& pose) = 0;
    virtual void UpdateMass() = 0;
    virtual void Withdraw() = 0;
    /// Whether the body gives the solver work in this step.
    virtual bool PrepareStep(float seconds) = 0;
    /// `wasCarried` when a body above has dragged the object along.
    virtual void FinishStep(bool wasCarried) = 0;
    /// False while the body and its colliders are left out of the simulation.
    virtual bool TakesPart() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnTransformChanged() override { RequestSync(SyncStage::Bodies); }

private:
    void Sync(SyncStage stage) override;
    bool HasObjectMoved() const;
    void ObserveStep(float seconds);

    BodyType m_BodyType = BodyType::Dynamic;
    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    float m_GravityScale = 1;
    SleepMode m_SleepMode = SleepMode::StartAwake;

    std::vector<PhysicsCollider*> m_Colliders;
    std::optional<Pose> m_SyncedPose;
    std::optional<Pose> m_PoseAfterLastStep;
    Vector3 m_ObservedVelocity;
    bool m_SettingsHaveChanged = true;
    bool m_IsGliding = false;

    friend class PhysicsCollider;
    friend class Simulation;

    LUM_TYPE(PhysicsBody)
};

}
