#pragma once

#include "minigames/escape_ride/platforms.h"

namespace Engine {
class Animator;
}

namespace Dudu {
class AudioChannel;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// A spinning blade that travels its path for ever, spinning fast on the move and slowly at
/// rest, and hides below the track while the systems are shut down. Its object's name holds
/// "SawObstacle", by which the rider and the bike know a cut.
class MovingSawObstacle : public RestoredAfterPause,
                          public ISceneResettable,
                          public ISceneSystemShutdownable {
public:
    float moveSpeed = 1;
    /// Degrees a second, negative clockwise.
    float spinSpeed = 0;
    float spinSpeedFactor = 1;
    float spinMovingSpeed = 360;
    float spinIdleSpeed = 180;
    float startTimeOffset = 0;
    bool isPingPong = false;
    bool isReversed = false;
    /// From the start to the end of each leg.
    bool isMoving = false;
    /// Off while it hides for a shutdown.
    bool isActivated = true;
    /// Where it hides, from its start.
    Vector3 exitOffsetPosition{0, -1, 0};
    std::vector<MovementPathNode> pathNodes;

    void InitialiseReset() override;
    void ResetToStart() override;
    void ShutdownActionStart() override;
    void ShutdownActionEnd() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLegStarted() { isMoving = true; }
    void OnLegCompleted() { isMoving = false; }
    void OnReturned() { isActivated = true; }
    void MoveBody();

    std::shared_ptr<SequenceMotion> sequenceMotion;
    Ref<Body2D> currentRigidBody;
    Vector3 startPosition;
    Quaternion startRotation;
    bool hasAwoken = false;

    LUM_TYPE(MovingSawObstacle)
};

/// A blast that pushes the bodies about it, the nearer the harder, and damages what can break.
class Explosion : public Behaviour, public IPauseable {
public:
    /// Within `radiusMin` the push is `maxForce`, beyond `radiusMax` it is `minForce`.
    float radiusMin = 0;
    float radiusMax = 3;
    float minForce = 0;
    float maxForce = 0;
    Ref<Animator> currentAnimtor;

    /// The push and the damage at a distance.
    float ForceAt(float distance) const;
    float DamageAt(float distance) const;
    /// The lighter a body, the less of the push it takes.
    static float MassShare(float mass);
    void Pause() override;
    void Resume() override;
    /// The end of its animation.
    void OnAnimEventComplete();

private:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(Explosion)
};

/// A box that a hard knock sets ticking, and that then blows up; back in one piece at a new start.
class ExplodingBox : public RestoredAfterPause, public ISceneResettable, public ContactListener2D {
public:
    Ref<Template> ExplosionTemplate;
    bool isCountingDown = false;
    bool isExploded = false;
    /// Seconds left on the fuse once it ticks.
    float explodeTime = 3;
    /// The box's picture, which shakes while it ticks.
    Ref<SceneObject> boxTransform;
    Ref<Body2D> currentRigidBody;
    float explosionRadius = 3;
    float forceFactor = 1;

    void StartExplosion();
    virtual void Explode();
    void SetVisible(bool value);
    void InitialiseReset() override;
    void ResetToStart() override;
    /// For laying a track out: sets it down on whatever lies below it, upright on its slope.
    void SnapToGround();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin(const Contact2D& contact) override;
    virtual float HitThreshold() const { return 2; }
    /// Whether the snap looks through triggers to the ground.
    virtual bool SnapsThroughTriggers() const { return false; }
    /// The blast's radii and the push it is multiplied by.
    virtual std::array<float, 3> ExplosionSettings() const {
        return {0, explosionRadius, forceFactor};
    }
    void Blast();

    Vector3 boxOriginPosition;
    Ref<AudioChannel> countdownAudioChannel;
    Vector3 startPosition;
    Quaternion startRotation;
    float resetExplodeTime = 3;
    bool hasAwoken = false;

    LUM_TYPE(ExplodingBox)
};

/// A barrel or crate on the track that may be thrown in at the start, and is gone once it blows.
class ExplodingObstacle : public ExplodingBox {
public:
    float explodeForceMin = 2;
    float explosionRadiusMin = 3;
    float explosionRadiusMax = 3;
    float explosionForceFactor = 1;
    bool hasStartVelocity = false;
    Vector2 startForce;
    float startForceFactor = 1;
    ForceMode startForceMode = ForceMode::Force;
    float startTorque = 0;
    float startTorqueFactor = 1;
    ForceMode startTorqueMode = ForceMode::Force;

    void Explode() override;

private:
    void OnStart() override;
    float HitThreshold() const override { return explodeForceMin; }
    bool SnapsThroughTriggers() const override { return true; }
    std::array<float, 3> ExplosionSettings() const override {
        return {explosionRadiusMin, explosionRadiusMax, explosionForceFactor};
    }

    LUM_TYPE(ExplodingObstacle)
};

/// A vat of ooze: whatever falls in splashes it, and a bike or rider in it crashes.
class Vat : public Behaviour, public TriggerListener2D {
public:
    Ref<Template> SplashParticleEffectTemplate;
    Ref<Collider2D> currentCollider;
    /// Seconds until it splashes again.
    float waitSplashTime = 0;
    bool isSplashEnabled = true;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void Splash(const Ref<Collider2D>& other);

    LUM_TYPE(Vat)
};

}
