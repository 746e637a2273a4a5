#pragma once

#include "engine/physics/physics_body.h"

class btRigidBody;

namespace Engine {

class Collider;

/// A rigid body in the 3D physics, made of the colliders on and below its object. Everything is in
/// world space, and spins are in radians a second.
class Body3D : public PhysicsBody {
public:
    Body3D();
    ~Body3D() override;

    Vector3 GetPosition() const { return GetObject()->GetPosition(); }
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    Quaternion GetRotation() const { return GetObject()->GetRotation(); }
    void SetRotation(Quaternion rotation) { GetObject()->SetRotation(rotation); }
    /// Like the setters, but what touches a kinematic body feels its speed and is carried along.
    void MoveTo(Vector3 position);
    void TurnTo(Quaternion rotation);

    /// The setters and forces act only on a dynamic body.
    Vector3 GetVelocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// From the object's origin along its axes, unscaled. Follows the colliders until it is set.
    Vector3 GetCenterOfMass() const;
    void SetCenterOfMass(std::optional<Vector3> center) { Change(m_CenterOfMass, center); }
    /// 1 for each world axis that the body may move along, or turn about, and 0 for the others.
    void SetMoveAxes(Vector3 axes) { Tune(m_MoveAxes, axes); }
    void SetTurnAxes(Vector3 axes) { Tune(m_TurnAxes, axes); }
    void SetMaxAngularSpeed(float speed) { m_MaxAngularSpeed = speed; }

    bool IsAsleep() const override;
    void WakeUp() override;
    void Sleep() override;

private:
    struct State;

    Simulation& GetSimulation() const override;
    void ApplySettings() override;
    void TakePose(const Pose& pose) override;
    void UpdateMass() override;
    void Withdraw() override;
    bool PrepareStep(float seconds) override;
    void FinishStep(bool wasCarried) override;

    btRigidBody& GetSynced() const;
    void PassOnGlide(float seconds);
    /// The collider that is a given child of the solver's shape.
    Collider* GetPart(int index) const;

    std::optional<Vector3> m_CenterOfMass;
    Vector3 m_MoveAxes = Vector3::One;
    Vector3 m_TurnAxes = Vector3::One;
    float m_MaxAngularSpeed = 7;

    std::unique_ptr<State> m_State;

    friend class Collider;
    friend class World3D;

    LUM_TYPE(Body3D)
};

}
