#pragma once

#include "engine/physics/physics_body.h"

class b2Body;

namespace Engine {

class Joint2D;

/// A rigid body in the x-y plane, made of the colliders on and below its object. Everything is in
/// world space. Angles are degrees counter-clockwise, and the rotation counts whole turns.
class Body2D : public PhysicsBody {
public:
    ~Body2D() override;

    /// The object keeps its depth.
    Vector2 GetPosition() const { return GetObject()->GetPosition().XY(); }
    void SetPosition(Vector2 position);
    float GetRotation() const;
    void SetRotation(float degrees);
    /// Like the setters, but what touches a kinematic body feels its speed and is carried along.
    void MoveTo(Vector2 position);
    void TurnTo(float degrees);

    /// A kinematic body moves by its velocities too.
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vector2 force, Vector2 point, ForceMode mode = ForceMode::Force);
    /// In newton metres; an acceleration or velocity change is in degrees.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    float GetMass() const override;
    /// From the object's origin along its axes, unscaled. Follows the colliders until it is set.
    Vector2 GetCenterOfMass() const;
    void SetCenterOfMass(std::optional<Vector2> center) { Change(m_CenterOfMass, center); }
    void SetFixedRotation(bool isFixed) { Change(m_FixedRotation, isFixed); }

    /// A body that is not simulated keeps its velocities, and its colliders and joints are absent.
    bool IsSimulated() const { return m_IsSimulated; }
    void SetSimulated(bool isSimulated);
    /// Keeps a fast body from passing through other dynamic ones; static ones always stop it.
    void SetContinuous(bool isContinuous) { Tune(m_IsContinuous, isContinuous); }
    /// Whether, while kinematic, it also reports touching static and kinematic colliders.
    bool ReportsAllContacts() const { return m_ReportsAllContacts; }
    void SetReportsAllContacts(bool reports) { Change(m_ReportsAllContacts, reports); }

    bool IsAsleep() const override;
    void WakeUp() override;
    void Sleep() override;

private:
    /// A kinematic body's own motion, set aside while it glides.
    struct Interlude {
        Vector2 position;
        float angle;
        Vector2 velocity;
        float spin;
    };

    Simulation& GetSimulation() const override;
    void ApplySettings() override;
    void TakePose(const Pose& pose) override;
    void UpdateMass() override;
    void Withdraw() override;
    bool PrepareStep(float seconds) override;
    void FinishStep(bool wasCarried) override;
    bool TakesPart() const override { return m_IsSimulated; }

    b2Body& GetSolid() const;
    b2Body& GetSynced() const;
    /// In radians: the angle of `rotation` that is nearest to the body's own.
    float Unwrap(Quaternion rotation) const;

    std::optional<Vector2> m_CenterOfMass;
    bool m_IsSimulated = true;
    bool m_MassFromDensity = false;
    bool m_FixedRotation = false;
    bool m_IsContinuous = false;
    bool m_ReportsAllContacts = false;

    mutable b2Body* m_Solid = nullptr;
    /// What is left of the object's rotation without the turn in the plane.
    Quaternion m_Tilt;
    float m_MassOfColliders = 0;
    std::optional<Interlude> m_Interlude;
    bool m_WasMoving = false;
    std::vector<Ref<Joint2D>> m_Joints;

    friend class Collider2D;
    friend class Joint2D;
    friend class World2D;

    LUM_TYPE(Body2D)
};

}
