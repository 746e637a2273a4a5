#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/render/particles.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/riders.h"

namespace Vornash::ZoboRacers {

class VehicleCollectableEffect;
class VehicleDropEffect;

/// What a downward ray found: no collider when there is no "Floor" below.
using GroundHit = RayHit2D;

/// Casts straight down from the point and gives the nearest hit on "Floor".
GroundHit CastToFloor(Vector2 origin);

/// Maps how fast a wheel spins onto how well it grips.
struct WheelJointFrictionCurve {
    float slipFactor = 10;
    float forceFactor = 1000;
    /// Over 0 to 1.
    Curve slipCurve = Curve::Linear(0, 0, 1, 1);

    float GetValue(float force) const;

    LUM_RECORD(WheelJointFrictionCurve)
};

/// The body the vehicle stands on its wheels with, and the rider's seat.
class VehicleChassis : public Behaviour {
public:
    Ref<Body2D> currentRigidBody;
    Ref<Collider2D> currentCollider;
    Ref<SliderJoint2D> sliderJoint;
    Ref<SpringJoint2D> springJoint;
    Ref<SceneObject> characterAttachTarget;
    /// Marks the centre of mass.
    Ref<SceneObject> comTransform;
    /// What the camera follows.
    Ref<SceneObject> cameraTarget;

    GroundHit GetGroundRayCastHitInfo(Vector3 positionOffset) const;
    GroundHit GroundRayHit() const { return GetGroundRayCastHitInfo({}); }
    /// Straight up without ground.
    Vector3 GroundNormal() const;
    /// Along the ground toward +x.
    Vector3 GroundDirection() const;
    float GroundDistance() const;
    Vector3 FacingDirection() const;
    /// 0 to 360.
    float FacingAngle() const;
    Vector3 CurrentVelocity() const;
    Vector3 Position() const { return GetObject()->GetPosition(); }

    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float angle);
    void AddForce(Vector2 value, ForceMode mode);
    void AddTorque(float value, ForceMode mode);
    void ClearVelocity();
    void DecayAngularVelocity(float value);
    void SetBodyAsDynamic();
    /// Shrinks away after the delay and then hides.
    void AnimateOut(float startDelay);

private:
    void OnStart() override;

    LUM_TYPE(VehicleChassis)
};

/// A wheel on a motor, whose grip follows its spin.
class VehicleWheel : public Behaviour, public ContactListener2D {
public:
    Ref<Body2D> currentRigidBody;
    Ref<CircleCollider2D> currentCollider;
    WheelJointFrictionCurve frictionCurve;
    Ref<WheelJoint2D> joint;
    float angularSlip = 0;
    float minFriction = 0.6f;
    float maxFriction = 4;
    float friction = 0;
    float tractionFactor = 2;
    float spinToSlipRatio = 0.7f;
    bool isMaxVelocityLimited = false;
    /// Degrees a second, as last seen in a physics step.
    float angularVelocity = 0;
    float maxAngularVelocity = 2000;
    bool isGroundContacted = false;
    float groundContactTime = 0;
    /// Those of the last contact event, all with one collider.
    std::vector<Vector3> contactPoints;
    Ref<Collider2D> contactCollider;
    Vector3 contactRelativeVelocity;
    PhysicsMaterial physicsMaterial;

    void UpdateFrictionToForce();
    void SetFriction(float value);
    bool HasGroundContact() const;
    bool HasAnyContact() const { return !contactPoints.empty(); }
    std::vector<Vector3> GroundContactPoints() const;
    Vector3 FirstGroundContactPoint() const;
    GroundHit GroundRaycastHit() const;
    Vector3 Position() const { return GetObject()->GetPosition(); }
    void SetPosition(Vector3 position, Quaternion rotation);
    void MovePosition(Vector3 position);
    void ClearVelocity();
    void SetAngularVelocity(float value);
    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactStay(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;
    void TakeContact(const Contact2D& contact);

    bool m_IsPaused = false;

    LUM_TYPE(VehicleWheel)
};

/// The racer's vehicle: a chassis on two motor wheels with the rider on a spring and a slider. It
/// has no will of its own: the player's states call it every physics step.
class Vehicle : public Behaviour, public Dudu::IPauseable {
public:
    struct AudioNames {
        static constexpr char BRAKING[] = "braking";
        static constexpr char SPIN_OUT[] = "spin out";
    };

    Ref<Particles> smokeParticleSystem;
    Ref<Particles> fireParticleSystem;
    Ref<Particles> dirtParticleSystem;
    std::vector<Ref<Particles>> windParticleSystems;
    std::vector<Ref<Collider2D>> colliders;
    std::vector<Ref<Body2D>> rigidBodies;
    std::vector<Ref<VehicleWheel>> wheels;
    Ref<SpringJoint2D> characterSpringJoint;
    Ref<SliderJoint2D> characterSliderJoint;
    Ref<VehicleChassis> chassis;
    Ref<VehicleWheel> backWheel;
    Ref<VehicleWheel> frontWheel;
    Ref<SceneObject> exhaustTransform;
    Ref<SceneObject> windEffectsTransform;
    float minMotorSpeed = 0;
    float maxMotorSpeed = 1000;
    float maxMotorTorque = 10000;
    float motorAccel = 10;
    float motorDecay = 10;
    float motorSpeed = 0;
    float brakeSpeed = 30;
    float inAirPassedTime = 0;
    /// Degrees under which a turn snaps.
    float turnLimit = 0.5f;
    /// Torque for each degree of facing error.
    float turnSpeed = 5;
    /// The chassis's height above the ground when the vehicle stands.
    float groundToChassisDistance = 0.5f;
    Vector3 windEffectLocalOffset;
    Ref<Character> character;
    Ref<VehicleCollectableEffect> collectableEffect;
    Ref<VehicleDropEffect> dropEffect;
    Ref<Dudu::AudioPlayer> audioPlayer;
    float smokeEmitTime = 0;
    float dirtEmitTime = 0;
    Quaternion dirtEffectOffsetRotation;

    // The motor and forces.
    void UpdateMotor();
    void ApplyThrottle(float factor);
    void ReleaseThrottle();
    /// Not clamped; the wheels take the speed at once.
    void SetMotorSpeed(float value);
    void ApplyBrakes(float factor);
    void UpdateWheelFriction();
    void AddForce(Vector3 force, ForceMode mode);
    void ChangeVelocityDirection(Vector3 direction);
    void DecayVelocity(float amount);
    void DecayAngularVelocity(float amount);
    void KeepUpRight(float factor);
    /// The facing error, in degrees.
    float FaceTowardsDirection(Vector3 direction, float turnAmount);

    // Queries.
    float FacingAngleBetween(Vector3 toDirection) const;
    float AngleBetweenGround() const;
    int WheelContactCount() const;
    int WheelGroundContactCount() const;
    bool HasWheelOnGround() const { return WheelGroundContactCount() > 0; }
    std::vector<float> WheelGroundDistances() const;
    float WheelGroundMinDistance() const;
    Vector3 ChassisPosition() const { return chassis->Position(); }

    // Assembly and placement.
    void SetCharacter(CharacterType value);
    void RemoveCharacter();
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float angle);
    void SetUpright();
    void FlattenChildren();
    void PlayAudio(const std::string& name, float volume, float pitch);
    void SetAllCollidersEnabled(bool value);
    void SetJointsEnabled(bool value);
    void SetAllBodiesAsSimulated(bool value, const std::vector<Ref<Body2D>>& except = {});
    void SetAllBodiesAsKinemtic();
    void SetAllBodiesAsDynamic();
    void SetParticleSystemsActive(bool value);
    void SetWindParticlesEmissionEnabled(bool value);
    void SetFireParticleEmitterEnabled(bool value);
    void PulseCollectableEffect();
    void UpdateParticleEffects();

    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void GatherParts();
    /// Moves the chassis, with everything else carried under it for the while.
    void PlaceChassis(const std::function<void()>& place);
    void SyncBodies(bool isMoved);

    std::vector<std::pair<Ref<VehicleWheel>, Vector3>> m_LocalWheelPositions;
    bool m_IsPaused = false;

    LUM_TYPE(Vehicle)
};

}
