/*
 * Ties bodies together with Box2D joints that are made and destroyed on demand. Reconnect and
 * RequestTuning ask for a sync; Sync then checks the bodies, calls Measure when the setup differs,
 * lets the subclass make the solver joint in Connect and Finish, and hands it to ApplyTuning.
 * m_Measures outlives m_Joint, so a joint that is made again returns to the pose it was measured
 * in. Body A is the connected body or the ground, and body B is the joint's own.
 */
#include "engine/physics2d/joint2d.h"

#include "engine/object/describe.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/world2d.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

LUM_DESCRIBE(Engine::Joint2D, Engine::PhysicsPart,
             Fields(m_ConnectedBody, m_Anchor, m_ConnectedAnchor, m_CollideConnected))
LUM_DESCRIBE(Engine::MotorJoint2D, Engine::Joint2D,
             Fields(m_UseMotor, m_MotorSpeed, m_MotorStrength), Methods(SetUseMotor, SetMotorSpeed))
LUM_DESCRIBE(Engine::LimitedJoint2D, Engine::MotorJoint2D, Fields(m_UseLimits, m_Limits))
LUM_DESCRIBE(Engine::HingeJoint2D, Engine::LimitedJoint2D)
LUM_DESCRIBE(Engine::SliderJoint2D, Engine::LimitedJoint2D, Fields(m_Angle))
LUM_DESCRIBE(Engine::WheelJoint2D, Engine::MotorJoint2D,
             Fields(m_Angle, m_Frequency, m_DampingRatio))
LUM_DESCRIBE(Engine::SpringJoint2D, Engine::Joint2D,
             Fields(m_Distance, m_Frequency, m_DampingRatio))

namespace Engine {

namespace {

template <class SolverJoint>
void ApplySpring(SolverJoint& joint, float frequency, float dampingRatio) {
    float stiffness = 0;
    float damping = 0;
    // The result depends on the masses of the bodies: 2 kg hung from the ground at 1 Hz needs 2 *
    // (2 * pi)^2, about 79 newtons a metre. A frequency of 0 gives no stiffness at all.
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(),
                      joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}

Simulation& Joint2D::GetSimulation() const {
    return World2D::Get();
}

Ref<Body2D> Joint2D::GetBody() const {
    return GetComponent<Body2D>();
}

b2Joint* Joint2D::GetSynced() const {
    // A pending sync may make or destroy the joint, so it must run before the pointer is read.
    World2D::Get().Sync();
    return m_Joint;
}

void Joint2D::Release() {
    if (m_Joint)
        World2D::Get().GetSolver().DestroyJoint(std::exchange(m_Joint, nullptr));
}

void Joint2D::Reconnect() {
    Release();
    RequestTuning();
}

void Joint2D::Sync(SyncStage) {
    // A reference to a destroyed body tests as false yet differs from an empty one. Empty means
    // the world and is valid; a lost body must let go instead of falling back to the world.
    const bool hasLostItsHolder = !m_ConnectedBody && m_ConnectedBody != Ref<Body2D>();
    const bool hasLostItsBody = m_MeasuredFor && !GetBody();
    if (hasLostItsHolder || hasLostItsBody || IsDoomed())
        return Release();
    if (!GetBody() || GetBody() == m_ConnectedBody)
        return Log::Error("The joint on '{}' needs a Body2D of its own, and another to connect to.",
                          GetObject()->GetPath());

    // On the first sync m_MeasuredFor is empty and so differs from every setup. Later syncs with
    // the same setup keep the old measures, wherever the bodies have moved.
    if (const Setup setup(m_ConnectedBody, m_Anchor, m_ConnectedAnchor); m_MeasuredFor != setup) {
        m_MeasuredFor = setup;
        Measure();
    }

    // The solver divides by zero over a joint between two bodies that it cannot move.
    bool canMove = false;
    for (const Ref<Body2D>& body : {GetBody(), m_ConnectedBody}) {
        // Sync runs many times, so the joint enters each list only if it is not there yet.
        if (body && std::ranges::count(body->m_Joints, Ref(this)) == 0)
            body->m_Joints.push_back(this);
        canMove = canMove || (body && body->IsDynamic());
    }
    if (!canMove || !IsRunning())
        return Release();
    if (!m_Joint) {
        m_Joint = Connect(m_Measures);
        // Box2D does not wake bodies when a joint is made, and a sleeping pair would ignore it.
        m_Joint->GetBodyA()->SetAwake(true);
        m_Joint->GetBodyB()->SetAwake(true);
    }
    ApplyTuning(*m_Joint);
}

// From the objects, not the solver, which does not know where an inactive body is.
void Joint2D::Measure() {
    const Ref<SceneObject> own = GetObject();
    const Ref<SceneObject> holder = m_ConnectedBody ? m_ConnectedBody->GetObject() : nullptr;
    const auto angleOf = [](Ref<SceneObject> object) {
        return object ? AngleInPlane(object->GetRotation()) : 0;
    };
    const auto inFrameOf = [&](Ref<SceneObject> object, Vector2 point) {
        // Takes out position and turn but not scale, since solver bodies have none. For an object
        // at (1, 0) turned by 90 degrees, the point (1, 2) becomes (0, 2) and then (2, 0).
        return object ? (point - object->GetPosition().XY()).Rotated(-angleOf(object)) : point;
    };

    const Vector2 anchor = own->TransformPoint(m_Anchor).XY();
    Vector2 connectedAnchor = m_ConnectedAnchor.value_or(anchor);
    // Without a holder an explicit connected anchor is already in world space. With one, an absent
    // anchor stays on the own anchor, or moves to the holder's origin if AnchorsApart says so.
    if (holder && (m_ConnectedAnchor || AnchorsApart()))
        connectedAnchor = holder->TransformPoint(m_ConnectedAnchor.value_or(Vector2())).XY();
    m_Measures = {inFrameOf(own, anchor), inFrameOf(holder, connectedAnchor),
                  (angleOf(own) - angleOf(holder)) * Math::DegToRad,
                  Vector2::Distance(anchor, connectedAnchor)};
}

template <class Description>
b2Joint* Joint2D::Finish(Description& description, const Measures& measures) {
    description.bodyA =
        m_ConnectedBody ? &m_ConnectedBody->GetSolid() : &World2D::Get().GetGround();
    description.bodyB = &GetBody()->GetSolid();
    description.localAnchorA = ToBox2D(measures.connectedAnchor);
    description.localAnchorB = ToBox2D(measures.anchor);
    if constexpr (requires { description.referenceAngle; }) {
        // Whole turns that the bodies have made meanwhile do not count.
        const float apart = description.bodyB->GetAngle() - description.bodyA->GetAngle();
        // Gives the measured angle plus the nearest number of whole turns. Measured at 0.5 with
        // the bodies now 13 apart, the remainder is about -0.066 and the reference 13.066, so the
        // joint starts just short of its zero.
        description.referenceAngle = apart - std::remainder(apart - measures.angle, 2 * Math::Pi);
    }
    description.collideConnected = m_CollideConnected;
    return World2D::Get().GetSolver().CreateJoint(&description);
}

template <class SolverJoint>
void LimitedJoint2D::ApplyMotorAndLimits(SolverJoint& joint, float unit) const {
    joint.EnableMotor(UsesMotor());
    joint.SetMotorSpeed(GetMotorSpeed() * unit);
    joint.EnableLimit(m_UseLimits);
    // The solver requires the lower limit first, so limits entered as (30, -30) still work as -30
    // to 30.
    joint.SetLimits(std::min(m_Limits.x, m_Limits.y) * unit,
                    std::max(m_Limits.x, m_Limits.y) * unit);
}

float HingeJoint2D::GetAngle() const {
    const auto* hinge = static_cast<const b2RevoluteJoint*>(GetSynced());
    return hinge ? hinge->GetJointAngle() * Math::RadToDeg : 0;
}

b2Joint* HingeJoint2D::Connect(const Measures& measures) {
    b2RevoluteJointDef description;
    return Finish(description, measures);
}

void HingeJoint2D::ApplyTuning(b2Joint& joint) const {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    ApplyMotorAndLimits(hinge, Math::DegToRad);
    hinge.SetMaxMotorTorque(GetMotorStrength());
}

b2Joint* SliderJoint2D::Connect(const Measures& measures) {
    b2PrismaticJointDef description;
    // The axis is fixed in the connected body's frame and turns with it; 0 degrees is its right,
    // 90 its up.
    description.localAxisA = ToBox2D(Vector2::Right.Rotated(m_Angle));
    return Finish(description, measures);
}

void SliderJoint2D::ApplyTuning(b2Joint& joint) const {
    auto& slider = static_cast<b2PrismaticJoint&>(joint);
    ApplyMotorAndLimits(slider, 1);
    slider.SetMaxMotorForce(GetMotorStrength());
}

b2Joint* WheelJoint2D::Connect(const Measures& measures) {
    b2WheelJointDef description;
    description.localAxisA = ToBox2D(Vector2::Right.Rotated(m_Angle));
    return Finish(description, measures);
}

void WheelJoint2D::ApplyTuning(b2Joint& joint) const {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    wheel.EnableMotor(UsesMotor());
    wheel.SetMotorSpeed(GetMotorSpeed() * Math::DegToRad);
    wheel.SetMaxMotorTorque(GetMotorStrength());
    // The limits keep their default range of 0 to 0, so enabling them locks the travel. Without
    // this, a frequency of 0 would leave the wheel sliding freely, as the spring has no stiffness.
    wheel.EnableLimit(m_Frequency <= 0);
    ApplySpring(wheel, m_Frequency, m_DampingRatio);
}

b2Joint* SpringJoint2D::Connect(const Measures& measures) {
    b2DistanceJointDef description;
    description.length = m_Distance.value_or(measures.distance);
    // Equal lengths make the solver treat the joint as a rigid rod. They are set only here, so
    // going from sprung to rigid needs the joint made anew.
    if (m_Frequency <= 0)
        description.minLength = description.maxLength = description.length;
    return Finish(description, measures);
}

void SpringJoint2D::ApplyTuning(b2Joint& joint) const {
    ApplySpring(static_cast<b2DistanceJoint&>(joint), m_Frequency, m_DampingRatio);
}

}
