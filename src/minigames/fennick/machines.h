#pragma once

#include "minigames/fennick/balls.h"

namespace Engine {
class Animator;
class Joint2D;
class Material;
class Renderer;
class SplineShape;
}

namespace Fennick {

/// A zig-zag spring of segments that bend as it stretches, carrying a pad at its end.
class Spring : public Behaviour {
public:
    Ref<Template> SegmentTemplate;
    Ref<SceneObject> springsTransform;
    std::vector<Ref<SceneObject>> springTransforms;
    /// 0 as built; each segment bends by `springAmount` degrees at 1.
    float position = 0;
    Ref<SceneObject> springEndTransform;
    Ref<SceneObject> padTransform;
    int segments = 0;
    float springLength = 0;
    float padOffsetX = 0;
    float padOffsetY = 0;
    float startAngleOffset = 0;
    float angleOffset = 0;
    float springAmount = 5;
    std::vector<float> springStartAngles;

    void SetPosition(float value);
    void Invalidate();
    /// Builds the segments from the template.
    void Setup();

protected:
    /// A spring that was placed without its segments builds them.
    void OnCreate() override;

    LUM_TYPE(Spring)
};

/// A pad on a spring that catches a ball, bounces and kicks it on along its right axis.
class BouncyPad : public Behaviour,
                  public Dudu::IPauseable,
                  public ISceneResettable,
                  public ISceneAnimator {
public:
    int priority = 0;
    Ref<Animator> currentAnimator;
    Ref<Spring> spring;
    Ref<SceneObject> padEndTransform;
    Ref<Character> contactedBall;
    float forceAmount = 50;
    bool isBouncing = false;
    bool isAnimationPaused = false;
    float guideLength = 2;

    bool HasContactedBall() const { return bool(contactedBall); }
    void OnPadTriggered(Ref<Character> ball);

    void OnAnimEventBounceStarted();
    void OnAnimEventBounceLimit();
    void OnAnimEventBounceEnded();

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    void ResetToStart() override;
    void SetAnimationPaused() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnFrame() override;

private:
    void ForgetBall(Ref<Character> ball);

    LUM_TYPE(BouncyPad)
};

/// The face of a pad: it passes on a ball that enters its trigger.
class BouncyPadEnd : public Behaviour, public TriggerListener2D {
public:
    Ref<SceneObject> padObject;

protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(BouncyPadEnd)
};

/// Blows a ball along its up axis while it stays inside, weaker higher up.
class WindArea : public Behaviour, public TriggerListener2D {
public:
    float forceAmount = 0;
    Ref<SceneObject> originTransform;

    /// From 1 at the origin to 0.05 at 1.6 units above it.
    static float HeightFactor(float height);

protected:
    void OnOverlapStay(Ref<Collider2D> other) override;

    LUM_TYPE(WindArea)
};

/// A balloon that a passing ball switches on; it lets its air out through its wind area.
class BalloonFan : public Behaviour,
                   public ISceneResettable,
                   public ISceneAnimator,
                   public Dudu::IPauseable,
                   public TriggerListener2D {
public:
    int priority = 0;
    float guideLength = 2;
    Ref<SceneObject> centerTransform;
    Ref<Animator> currentAnimator;
    Ref<WindArea> windArea;
    bool isAnimationPaused = false;
    bool isTriggered = false;
    bool isReleasingAir = false;
    float passedTime = 0;

    /// Once a reset.
    void SetTriggered();
    void OnAnimEventReleaseAirStarted();
    void OnAnimEventReleaseAirEnded();

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    /// The balloon refilled and its wind stilled.
    void ResetToStart() override;
    void SetAnimationPaused() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(BalloonFan)
};

/// A belt that carries whatever ball touches it; only its scrolling stops when it is off.
class ConveyorBelt : public Behaviour, public ContactListener2D {
public:
    bool isOn = true;
    float spinSpeed = 3;
    float powerAmount = 1;
    Ref<Renderer> trackRenderer;

    void SetSwitchedOn();
    void SetSwitchedOff();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnContactStay(const Contact2D& contact) override;
    void OnContactBegin(const Contact2D& contact) override { OnContactStay(contact); }

private:
    void Push(const Contact2D& contact);

    Ref<Material> m_TrackMaterial;
    Vector2 m_TrackOffset;

    LUM_TYPE(ConveyorBelt)
};

/// A plank on a hinge that a ball can tip; it goes back to its start between runs.
class TiltRamp : public Behaviour, public ISceneResettable, public IScenePhysicsObject {
public:
    Ref<Body2D> currentRigidBody;
    /// What clay paths may touch; two of them hold it still for a run.
    Ref<Collider2D> platformCollider;
    Vector3 startPosition;
    Quaternion startRotation;
    BodyType startBodyType = BodyType::Dynamic;
    SleepMode startSleepMode = SleepMode::StartAwake;
    Ref<SceneObject> rigidBodyTransform;

    int ResetPriority() const override { return 0; }
    void InitialiseReset() override;
    void ResetToStart() override;
    void SetBodyAsKinematic() override;
    void SetBodyAsDynamic() override;
    void ClearVelocity() override;
    void ClearAngularVelocity() override;

protected:
    void OnCreate() override;

    LUM_TYPE(TiltRamp)
};

/// A hanging cable of hinged pieces, drawn along its joints each frame.
class Cable : public Behaviour {
public:
    std::vector<Ref<Joint2D>> joints;
    Ref<SplineShape> spriteShapeController;
    int spriteIndex = 0;
    Ref<SceneObject> cableEndTransform;
    float cableEndOffset = 0;

    void Invalidate();

protected:
    void OnStart() override;
    void OnLateFrame() override { Invalidate(); }

    LUM_TYPE(Cable)
};

/// Marks the pieces of a ramp.
class Ramp : public Behaviour {
    LUM_TYPE(Ramp)
};

/// Pieces that hang still until a run starts.
class PhysicsObjectActivation : public Behaviour {
public:
    std::vector<Ref<SceneObject>> sceneObjects;

    void SetBodyAsDynamic();

    LUM_TYPE(PhysicsObjectActivation)
};

/// Every pair of distinct colliders under the object passes through each other.
void IgnoreOwnCollisions(const SceneObject& root);

}
