#pragma once

#include "minigames/fennick/balls.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AnimationCurveMotion;
class DelayedCallbackBehaviour;
}

namespace Fennick {

class Spring;

/// What holds a ball until the run starts and then sends it off.
class IBallLauncher {
public:
    virtual ~IBallLauncher() = default;
    virtual void Fire(Action<> onComplete) = 0;
    virtual void AddBallToContainer(Ref<Character> character) = 0;
    virtual void RemoveBallToScene() = 0;
    virtual bool HasBall() const = 0;
    virtual bool CanParent() const = 0;
};

/// The base of every launcher. One that carries its ball inside itself names the container.
class BallLauncher : public Behaviour {
public:
    virtual void AddBallToContainer(Ref<Character> ball) {}
    virtual void RemoveBallToScene() {}
    virtual bool CanParentBallToContainer() const { return false; }
    virtual Ref<SceneObject> BallContainerTransform() const { return {}; }

    LUM_TYPE(BallLauncher)
};

/// Holds its ball still and lets it drop a while after the run starts.
class BallActivationLauncher : public BallLauncher, public ISceneResettable, public IBallLauncher {
public:
    int priority = 0;
    /// Seconds of game time from the start of the run to the drop.
    float delayTime = 0;
    Ref<Character> currentBall;
    Ref<Dudu::DelayedCallbackBehaviour> delayFireCallback;

    void Fire(Action<> onComplete) override;
    void AddBallToContainer(Ref<Character> ball) override;
    void RemoveBallToScene() override;
    bool HasBall() const override { return bool(currentBall); }
    bool CanParent() const override { return false; }
    Ref<SceneObject> BallContainerTransform() const override { return GetObject(); }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    /// A run stopped before the drop never drops the ball later.
    void ResetToStart() override;

private:
    void Release(Action<> onComplete);

    LUM_TYPE(BallActivationLauncher)
};

/// A spring that kicks its ball along the plunger's own angle.
class BallPlunger : public BallLauncher, public IBallLauncher, public ISceneResettable {
public:
    class CarPlungerState : public Behaviour {
    public:
        virtual void Startup() = 0;
        virtual void Shutdown() = 0;

        LUM_TYPE(CarPlungerState)
    };

    /// Stretches the spring along its curve and kicks the ball at full stretch.
    class FiringState : public CarPlungerState, public Dudu::IPauseable {
    public:
        Action<> onComplete;
        Ref<BallPlunger> characterPlunger;
        std::shared_ptr<Dudu::AnimationCurveMotion> fireMotion;
        bool hasAppliedForce = false;

        void Startup() override;
        void Shutdown() override {}
        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnCreate() override;
        void OnPhysicsStep() override;

        LUM_TYPE(FiringState)
    };

    int priority = 0;
    Curve springAnimationCurve;
    Ref<Body2D> padRigidBody;
    Ref<Spring> spring;
    Ref<Character> currentBall;
    float launchForce = 100;
    float launchDuration = 0.2f;
    float guideLength = 2;
    float startSpringPosition = 0;

    void Fire(Action<> onComplete) override;
    void AddBallToContainer(Ref<Character> ball) override;
    void RemoveBallToScene() override;
    bool HasBall() const override { return bool(currentBall); }
    bool CanParent() const override { return false; }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    /// The spring as it was, and a firing still under way is called off.
    void ResetToStart() override;

    void SetSpringPosition(float value);
    /// Degrees about the view axis.
    float LaunchAngle() const;
    Vector2 ForceDirection() const;

    template <std::derived_from<CarPlungerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CarPlungerState> GetCurrentState() const { return m_State.Get(); }

private:
    Dudu::StateSlot<CarPlungerState> m_State;

    LUM_TYPE(BallPlunger)
};

/// Where a ball starts a run, and which launcher holds it.
class BallLocation : public Behaviour, public ISceneResettable {
public:
    int priority = 1;
    Ref<Character> ball;
    Ref<BallLauncher> ballLauncher;
    Vector3 startPosition;
    Quaternion startRotation;
    BodyType startRigidBodyType = BodyType::Dynamic;
    SleepMode startSleepMode = SleepMode::StartAwake;

    bool HasBallLauncher() const { return bool(ballLauncher); }
    bool HasBall() const { return bool(ball); }

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override;
    void ResetToStart() override;
    /// Lines the marker up with its ball, or the ball with its launcher's container.
    void Invalidate();

protected:
    void OnStart() override;

    LUM_TYPE(BallLocation)
};

/// Moves a launcher's pad body to where its spring has put the pad.
void MovePadBody(const Ref<Body2D>& padRigidBody);

/// The launch sound's volume and pitch for a force, both growing with it.
struct LaunchSound {
    float volume = 0;
    float pitch = 0;

    static LaunchSound ForForce(float force, float forceMin, float forceMax, float volumeMin,
                                float volumeMax);
};

}
