#pragma once

#include "minigames/escape_ride/motorbike.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A knock that a part of the bike or the rider took from the track, as their states hear it.
struct DamageCollision {
    /// What was hit.
    Ref<SceneObject> other;
    Vector2 point;
    /// Away from what was hit.
    Vector2 normal;
    Vector2 relativeVelocity;

    static DamageCollision From(const Contact2D& contact);

    LUM_RECORD(DamageCollision)
};

/// A sprite figure of the bike stretched between its own place and an end every physics step,
/// never pushing the physics while the bike is ridden; a loose part once the bike falls apart.
class MotorbikeFigure : public Behaviour, public IPauseable {
public:
    Ref<SceneObject> endTransform;
    /// Its length at rest.
    float referenceDistance = 1;
    bool isSpringEnabled = true;
    Ref<Body2D> currentRigidBody;
    Ref<BoxCollider2D> currentCollider;

    void SetSpringEnabled(bool value) { isSpringEnabled = value; }
    void SetBodySimulated(bool value);
    void ResetLength();
    /// Dynamic, solid and heavy, under the bike's root.
    void ParentToVehicle();
    /// Takes the present length as the rest length.
    void Invalidate();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    float EndDistance() const;

    Ref<Motorbike> vehicle;

    LUM_TYPE(MotorbikeFigure)
};

/// The front shock, which only stretches, up to a limit.
class MotorbikeWheelSuspensionShock : public MotorbikeFigure {
public:
    float maxDistance = 1.2f;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(MotorbikeWheelSuspensionShock)
};

/// The rear spring, which turns toward its end and stretches to it.
class MotorbikeSwingArmSpring : public MotorbikeFigure {
public:
    /// Degrees added to the direction of the end.
    float angleOffset = 0;

    MotorbikeSwingArmSpring() { isSpringEnabled = false; }

private:
    void OnPhysicsStep() override;

    LUM_TYPE(MotorbikeSwingArmSpring)
};

/// A place on the bike where one Vorpuff clings, shown by its figure.
class MotorbikeAttackLocation : public Behaviour {
public:
    Ref<Template> VorpuffTemplate;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> vorpuffObject;

    void AddVorpuff();
    void RemoveVorpuff();
    bool HasChildren() const;
    Vector3 Position() const { return GetObject()->GetPosition(); }

    LUM_TYPE(MotorbikeAttackLocation)
};

/// A part that tells its owner, by "OnEventDamageCollision", of every physics step in which it
/// touches what can hurt it.
class DamageContactReporter : public Behaviour, public ContactListener2D {
public:
    bool isEnabled = true;

protected:
    virtual bool Reports(const Ref<SceneObject>& other) const = 0;
    /// The object that hears of it; none without an owner.
    virtual Ref<SceneObject> Receiver() const = 0;

private:
    void OnContactBegin(const Contact2D& contact) override { Report(contact); }
    void OnContactStay(const Contact2D& contact) override { Report(contact); }
    void Report(const Contact2D& contact);

    LUM_TYPE(DamageContactReporter)
};

/// A part of the bike that feels obstacles, saws among them.
class MotorbikePartDamage : public DamageContactReporter {
private:
    bool Reports(const Ref<SceneObject>& other) const override;
    Ref<SceneObject> Receiver() const override;

    LUM_TYPE(MotorbikePartDamage)
};

}
