#pragma once

#include "minigames/fennick/ball_launchers.h"

namespace Engine {
class Animator;
class PolygonCollider2D;
class WheelJoint2D;
}

namespace Fennick {

/// The pieces of a launcher whose animation freezes for good once the balls have met.
class LauncherAnimation : public Behaviour, public Dudu::IPauseable, public ISceneAnimator {
public:
    bool isAnimationPaused = false;
    Ref<Animator> currentAnimator;

    void Pause() override;
    void Resume() override;
    void SetAnimationPaused() override;

protected:
    void OnCreate() override;

    LUM_TYPE(LauncherAnimation)
};

/// The cannon's barrel, whose firing clip shoots the ball.
class CannonTurret : public LauncherAnimation {
public:
    Action<> onBallFired;
    Action<> onBallFireCompleted;

    void Fire();
    void OnAnimEventBallFired();
    void OnAnimEventBallFireComplete();

    LUM_TYPE(CannonTurret)
};

/// A cannon whose barrel the player turns; it shoots its ball along the barrel.
class CannonBallLauncher : public BallLauncher, public ISceneResettable, public IBallLauncher {
public:
    /// Lives for one shot.
    class FiringBehaviour : public Behaviour, public Dudu::IPauseable {
    public:
        Action<> onComplete;
        Ref<CannonBallLauncher> ballLauncher;

        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnStart() override;
        void OnDestroy() override;

    private:
        void OnBallFired();
        void OnBallFireCompleted();

        LUM_TYPE(FiringBehaviour)
    };

    int priority = 0;
    std::vector<Ref<Body2D>> currentRigidBodies;
    std::vector<Ref<Collider2D>> currentColliders;
    float launchForce = 100;
    Ref<SceneObject> turretTransform;
    Ref<SceneObject> turretEndTransform;
    Ref<SceneObject> contentContainerTransform;
    Ref<CannonTurret> turret;
    Ref<Character> currentBall;
    float guideLength = 2;
    Quaternion turretStartRotation;

    void Fire(Action<> onComplete) override;
    void AddBallToContainer(Ref<Character> ball) override;
    void RemoveBallToScene() override;
    bool HasBall() const override { return bool(currentBall); }
    bool CanParent() const override { return true; }
    bool CanParentBallToContainer() const override { return true; }
    Ref<SceneObject> BallContainerTransform() const override { return contentContainerTransform; }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    /// The barrel back to its aim, and a shot still waiting for its clip called off.
    void ResetToStart() override;

    /// Degrees about the view axis.
    float FiringAngle() const;
    void SetAngle(float value);
    Vector2 ForceDirection() const;

protected:
    void OnCreate() override;

    LUM_TYPE(CannonBallLauncher)
};

/// The claw's two arms: opening lets the ball go.
class ClawArms : public LauncherAnimation, public ISceneResettable {
public:
    Action<> onBallRelease;
    int priority = 0;
    Ref<Body2D> currentRigidBody;

    void Open();
    void Close();
    void OnAnimEventBallRelease();
    void AddForce(Vector2 force, ForceMode mode);

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    void ResetToStart() override;

protected:
    void OnCreate() override;

    LUM_TYPE(ClawArms)
};

/// A cog of the claw's rail, spun by sliding the claw and slowing by itself.
class ClawBallLauncherCog : public Behaviour, public Dudu::IPauseable {
public:
    /// Degrees a frame.
    float spinVelocity = 0;
    float spinDecay = 2;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(ClawBallLauncherCog)
};

/// A crane claw that slides along a rail and throws its ball out of its mouth.
class ClawBallLauncher : public BallLauncher, public ISceneResettable, public IBallLauncher {
public:
    struct RigidBody2DCacheTransform {
        Vector3 position;
        Quaternion rotation;
    };

    class FiringBehaviour : public Behaviour, public Dudu::IPauseable {
    public:
        Action<> onComplete;
        Ref<ClawBallLauncher> ballLauncher;
        Ref<Dudu::DelayedCallbackBehaviour> closeDelayCallback;

        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnStart() override;
        void OnDestroy() override;

    private:
        void OnBallRelease();
        void OnCloseDelayEnded();

        LUM_TYPE(FiringBehaviour)
    };

    int priority = 0;
    std::vector<Ref<Body2D>> currentRigidBodies;
    std::vector<Ref<Collider2D>> currentColliders;
    std::vector<Ref<ClawBallLauncherCog>> cogs;
    float launchForce = 100;
    std::vector<Ref<SceneObject>> cableTransforms;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    Ref<Character> currentBall;
    Ref<SceneObject> clawArmTransform;
    Ref<SceneObject> contentContainerTransform;
    Ref<SceneObject> pinTransform;
    Ref<ClawArms> clawArms;
    float guideLength = 2;

    void Fire(Action<> onComplete) override;
    void AddBallToContainer(Ref<Character> ball) override;
    void RemoveBallToScene() override;
    bool HasBall() const override { return bool(currentBall); }
    bool CanParent() const override { return true; }
    bool CanParentBallToContainer() const override { return true; }
    Ref<SceneObject> BallContainerTransform() const override { return contentContainerTransform; }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    /// Every body back to its pose, and a throw still waiting for its clip called off.
    void ResetToStart() override;

    /// 0 at the rail's start, 1 at its end.
    void SetPosition(float position);
    /// Out of the claw's mouth.
    Vector2 ForceDirection() const;

protected:
    void OnCreate() override;

private:
    std::vector<std::pair<Ref<Body2D>, RigidBody2DCacheTransform>> m_PoseCache;

    LUM_TYPE(ClawBallLauncher)
};

class CarChassis : public Behaviour, public ISceneResettable, public ContactListener2D {
public:
    int priority = 0;
    Ref<Body2D> currentRigidBody;
    Ref<SceneObject> comTransform;
    float knockForceAmount = 0;
    Vector3 startPosition;
    Quaternion startRotation;
    BodyType startBodyType = BodyType::Dynamic;
    SleepMode startSleepMode = SleepMode::StartAwake;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    void ResetToStart() override;
    void SetPosition(Vector3 position, Quaternion rotation);
    void AddTorque(float value, ForceMode mode);
    /// The first ground below the chassis.
    std::optional<RayHit2D> GroundRayHit() const;
    void FlipColliderPoints();

protected:
    void OnCreate() override;
    void OnContactBegin(const Contact2D& contact) override;

    LUM_TYPE(CarChassis)
};

class CarWheel : public Behaviour, public ISceneResettable {
public:
    int priority = 0;
    Ref<Body2D> currentRigidBody;
    Ref<WheelJoint2D> joint;
    Vector3 startPosition;
    Quaternion startRotation;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    void ResetToStart() override;
    void SetAngularVelocity(float value);
    void ApplyAngularVelocityDamping(float value);

protected:
    void OnCreate() override;

    LUM_TYPE(CarWheel)
};

/// A toy car that the spring kicks forward and that drives on with its motor.
class Car : public Behaviour, public ISceneResettable, public IScenePhysicsObject {
public:
    /// Slows the car each physics step and keeps it on its wheels.
    class ApplyBrakesBehaviour : public Behaviour, public Dudu::IPauseable {
    public:
        float amountFactor = 0.2f;
        Ref<Car> car;

        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnPhysicsStep() override;

        LUM_TYPE(ApplyBrakesBehaviour)
    };

    int priority = 0;
    Ref<CarChassis> chassis;
    Ref<CarWheel> backWheel;
    Ref<CarWheel> frontWheel;
    float motorSpeed = 0;
    float brakeSpeed = 0;
    std::vector<Ref<Body2D>> rigidBodies;

    void SetMotorSpeed(float value);
    void ApplyBrakes(float factor);
    void AddBrakesAppliedBehaviour(float amountFactor);
    void RemoveBrakesAppliedBehaviour();
    void SetUpright(float factor, float withinAngleLimit);
    /// Degrees from the chassis' up to the ground's normal; 0 with no ground below.
    float AngleBetweenGround() const;
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetParent(Ref<SceneObject> parent);
    void SetParentToScene();
    void AddForce(Vector2 force, ForceMode mode);

    void SetBodyAsKinematic() override;
    void SetBodyAsDynamic() override;
    void ClearVelocity() override;
    void ClearAngularVelocity() override;
    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    void ResetToStart() override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<WheelJoint2D>> Joints() const;

    LUM_TYPE(Car)
};

/// A zone that brakes the cars that drive into it.
class CarApplyBrakesTrigger : public Behaviour, public ISceneResettable, public TriggerListener2D {
public:
    int priority = 0;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    void ResetToStart() override {}

protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(CarApplyBrakesTrigger)
};

/// The spring behind the car: the player pulls the car back, the spring kicks it off.
class CarPlunger : public BallLauncher, public IBallLauncher, public ISceneResettable {
public:
    class FiringBehaviour : public Behaviour, public Dudu::IPauseable {
    public:
        Action<> onComplete;
        Ref<CarPlunger> carPlunger;
        std::shared_ptr<Dudu::AnimationCurveMotion> fireMotion;
        bool hasAppliedForce = false;
        float powerAmount = 0;

        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnCreate() override;
        void OnPhysicsStep() override;

        LUM_TYPE(FiringBehaviour)
    };

    int priority = 0;
    Curve springAnimationCurve;
    Ref<Body2D> padRigidBody;
    Ref<Spring> spring;
    Ref<Car> car;
    Ref<Character> currentBall;
    Ref<SceneObject> endTransform;
    float launchForce = 100;
    float launchMotorSpeed = 2000;
    float launchMotorDirection = 1;
    float guideLength = 2;
    float startSpringPosition = 0;
    /// The level's own pull; negative until it is captured.
    float m_InitialStartSpringPosition = -1;

    void Fire(Action<> onComplete) override;
    void AddBallToContainer(Ref<Character> ball) override { currentBall = ball; }
    void RemoveBallToScene() override {}
    bool HasBall() const override { return bool(currentBall); }
    bool CanParent() const override { return false; }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    /// The spring as it was; a launch under way is called off and the car set free of the spring.
    void ResetToStart() override;

    void SetSpringPosition(float value);
    float LaunchAngle() const;
    Vector2 ForceDirection() const;

    LUM_TYPE(CarPlunger)
};

}
