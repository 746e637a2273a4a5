#pragma once

#include "engine/physics/physics_part.h"

class b2Joint;

namespace Engine {

class Body2D;

/// Holds the body of its own object to a connected body, or to the world. It is measured in the
/// pose in which the two first meet, and keeps those measures while it is switched off or briefly
/// disconnected. It lets go when the connected body is destroyed.
class Joint2D : public PhysicsPart {
public:
    Ref<Body2D> GetBody() const;
    Ref<Body2D> GetConnectedBody() const { return m_ConnectedBody; }
    void SetConnectedBody(Ref<Body2D> body) { Change(m_ConnectedBody, body); }
    /// In the space of its own object.
    Vector2 GetAnchor() const { return m_Anchor; }
    void SetAnchor(Vector2 anchor) { Change(m_Anchor, anchor); }
    /// In the space of the connected body's object, or the world's.
    void SetConnectedAnchor(std::optional<Vector2> anchor) { Change(m_ConnectedAnchor, anchor); }
    void SetCollideConnected(bool collide) { Change(m_CollideConnected, collide); }

protected:
    /// How the two bodies stood to each other, each anchor in its own body's frame.
    struct Measures {
        Vector2 anchor;
        Vector2 connectedAnchor;
        /// In radians.
        float angle = 0;
        float distance = 0;
    };

    /// Fills in what all joints share, and makes the joint.
    template <class Description>
    b2Joint* Finish(Description& description, const Measures& measures);
    void RequestTuning() { RequestSync(SyncStage::Joints); }
    /// Null while the joint holds nothing.
    b2Joint* GetSynced() const;

    virtual b2Joint* Connect(const Measures& measures) = 0;
    /// Applies what can change without making the joint anew.
    virtual void ApplyTuning(b2Joint& joint) const = 0;
    /// Whether an absent connected anchor means the other's origin, not the place of the own
    /// anchor.
    virtual bool AnchorsApart() const { return false; }

    void OnCreate() override { RequestTuning(); }
    void OnEnable() override { RequestTuning(); }
    void OnDisable() override { Reconnect(); }
    void OnFieldsChanged() override { Reconnect(); }

private:
    /// What the measures were taken for.
    using Setup = std::tuple<Ref<Body2D>, Vector2, std::optional<Vector2>>;

    Simulation& GetSimulation() const override;
    void Sync(SyncStage stage) override;
    void Release();
    void Reconnect();
    void Measure();

    Ref<Body2D> m_ConnectedBody;
    Vector2 m_Anchor;
    std::optional<Vector2> m_ConnectedAnchor;
    bool m_CollideConnected = false;

    b2Joint* m_Joint = nullptr;
    std::optional<Setup> m_MeasuredFor;
    Measures m_Measures;

    friend class Body2D;

    LUM_TYPE(Joint2D)
};

/// A joint with a motor, which drives the own body against the connected one.
class MotorJoint2D : public Joint2D {
public:
    bool UsesMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use) { Tune(m_UseMotor, use); }
    /// Degrees a second counter-clockwise; for a slider, metres a second.
    float GetMotorSpeed() const { return m_MotorSpeed; }
    void SetMotorSpeed(float speed) { Tune(m_MotorSpeed, speed); }
    /// The greatest torque; for a slider, the greatest force.
    float GetMotorStrength() const { return m_MotorStrength; }
    void SetMotorStrength(float strength) { Tune(m_MotorStrength, strength); }

protected:
    template <class T>
    void Tune(T& field, T value) {
        field = value;
        RequestTuning();
    }

private:
    bool m_UseMotor = false;
    float m_MotorSpeed = 0;
    float m_MotorStrength = 10000;

    LUM_TYPE(MotorJoint2D)
};

/// A motor joint whose travel can be limited, counted from the measured pose.
class LimitedJoint2D : public MotorJoint2D {
public:
    bool UsesLimits() const { return m_UseLimits; }
    void SetUseLimits(bool use) { Tune(m_UseLimits, use); }
    /// The least in x, the greatest in y.
    Vector2 GetLimits() const { return m_Limits; }
    void SetLimits(Vector2 limits) { Tune(m_Limits, limits); }

protected:
    /// `unit` converts the speed and the limits for the solver.
    template <class SolverJoint>
    void ApplyMotorAndLimits(SolverJoint& joint, float unit) const;

private:
    bool m_UseLimits = false;
    Vector2 m_Limits;

    LUM_TYPE(LimitedJoint2D)
};

class HingeJoint2D : public LimitedJoint2D {
public:
    /// Degrees counter-clockwise from the measured pose.
    float GetAngle() const;

private:
    b2Joint* Connect(const Measures& measures) override;
    void ApplyTuning(b2Joint& joint) const override;

    LUM_TYPE(HingeJoint2D)
};

/// Lets the body slide along a line of the connected one, without turning.
class SliderJoint2D : public LimitedJoint2D {
public:
    void SetAngle(float degrees) { Change(m_Angle, degrees); }

private:
    b2Joint* Connect(const Measures& measures) override;
    void ApplyTuning(b2Joint& joint) const override;

    float m_Angle = 0;

    LUM_TYPE(SliderJoint2D)
};

/// Sits on a wheel and hangs it from the chassis, sprung along a line. A negative motor speed turns
/// the wheel clockwise, which drives toward +x.
class WheelJoint2D : public MotorJoint2D {
public:
    /// In hertz; 0 is rigid.
    void SetFrequency(float frequency) { Tune(m_Frequency, frequency); }
    void SetDampingRatio(float ratio) { Tune(m_DampingRatio, ratio); }

private:
    b2Joint* Connect(const Measures& measures) override;
    void ApplyTuning(b2Joint& joint) const override;

    float m_Angle = 90;
    float m_Frequency = 5;
    float m_DampingRatio = 0.7f;

    LUM_TYPE(WheelJoint2D)
};

/// Keeps its two anchors at a distance.
class SpringJoint2D : public Joint2D {
public:
    /// None keeps the measured distance.
    void SetDistance(std::optional<float> distance) { Change(m_Distance, distance); }
    /// In hertz; 0 is rigid.
    void SetFrequency(float frequency) { Change(m_Frequency, frequency); }
    void SetDampingRatio(float ratio) { Change(m_DampingRatio, ratio); }

private:
    b2Joint* Connect(const Measures& measures) override;
    void ApplyTuning(b2Joint& joint) const override;
    bool AnchorsApart() const override { return true; }

    std::optional<float> m_Distance;
    float m_Frequency = 2;
    float m_DampingRatio = 0.3f;

    LUM_TYPE(SpringJoint2D)
};

}
