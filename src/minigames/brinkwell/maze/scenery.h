#pragma once

#include "minigames/brinkwell/maze/scene_environment.h"

namespace Brinkwell::MazeNavigation {

/// The maze's floor, which the exit gate's sliding door passes through.
class SceneEnvironmentFloor : public Behaviour {
public:
    Ref<BoxCollider> currentCollider;

    LUM_TYPE(SceneEnvironmentFloor)
};

/// The rock that flies round a tornado statue, tumbling as it goes.
class MonumentTornadoRock : public Behaviour, public Dudu::IPauseable {
public:
    /// What the rock circles; a sibling called "center" when none is given.
    Ref<SceneObject> anchorTransform;
    /// Degrees a second round the anchor.
    float spinSpeed = 45;
    /// Degrees a second about the rock's own axes.
    Vector3 localSpeedAngles{404, 200, -300};
    Ref<SceneObject> currentTransform;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(MonumentTornadoRock)
};

/// A lamp that glows and fades for ever between two colours.
class LightPulse : public Behaviour {
public:
    Color lightOnColor = Color::FromRgb(0xFFD35C);
    Color lightOffColor = Color::FromRgb(0x5A3F12);
    /// Radians a second.
    float pulseSpeed = 2;
    /// Where in the pulse the lamp is.
    float pulsePosition = 0;
    /// Which of the mesh's materials is the lamp.
    int materialIndex = 0;
    Ref<MeshRenderer> meshRenderer;
    Ref<Material> currentMaterial;
    std::vector<Ref<Material>> currentMaterials;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    LUM_TYPE(LightPulse)
};

/// A workshop arm that reaches, grabs and swings for ever, now and then freezing mid-move.
class RoboticArm : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorParameterNames {
        /// 0 to 4: which move comes next.
        static constexpr char MOVE_TYPE[] = "Move Type";
        static constexpr char MOVE_ACTION[] = "Move Action";
    };

    bool isWaiting = false;
    float passedTime = 0;
    float waitTime = 0;
    Ref<Animator> currentAnimator;

    void PlayNextAction();
    /// Freezes the arm for about `waitAmount` seconds.
    void StartWaiting(float waitAmount);
    void EndWaiting();
    /// The moves' clips call these.
    void OnAnimEventMoveWait(float amount) { StartWaiting(amount); }
    void OnAnimEventMoveComplete() { PlayNextAction(); }
    /// The wait's clock runs on; a resumed arm moves even if its wait is not over.
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool m_Paused = false;

    LUM_TYPE(RoboticArm)
};

/// A rooftop dish that turns a little way, rests, and turns again, now and then the other way.
class SatelliteDish : public Behaviour, public Dudu::IPauseable {
public:
    float currentAngle = 0;
    float targetAngle = 0;
    float turnVelocity = 0;
    /// Degrees a second.
    float turnMaxSpeed = 10;
    float turnSpeed = 5;
    /// Degrees of one turn.
    float turnMinAmount = 15;
    float turnMaxAmount = 120;
    /// 1 or -1.
    int turnDirection = 1;
    /// A long turn runs this many times a short one's amount.
    int turnMinCount = 1;
    int turnMaxCount = 3;
    bool isTurning = false;
    /// Seconds of rest left.
    float waitTime = 0;
    float minWaitTime = 1;
    float maxWaitTime = 2;
    /// What turns; the dish's own object when none is given.
    Ref<SceneObject> dishTransform;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartWaiting();
    void StartTurning();

    LUM_TYPE(SatelliteDish)
};

/// A warning light that spins up to its full speed and keeps turning.
class SpinningLight : public Behaviour, public Dudu::IPauseable {
public:
    /// Degrees a frame.
    float spinSpeed = 0;
    float spinDirection = 1;
    /// Added to the speed each second.
    float spinAccel = 4;
    float spinMaxSpeed = 10;
    Ref<SceneObject> currentTransform;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SpinningLight)
};

/// A wind vane whose gusts come and go: it whirls for a few seconds, slows to a stop, rests, and
/// whirls again.
class WindVane : public Behaviour, public Dudu::IPauseable {
public:
    /// Degrees a frame.
    float maxSpinSpeed = 10;
    float spinSpeed = 0;
    float spinAccel = 3;
    /// How fast it slows once the gust has gone.
    float spinDecaySpeed = 3;
    /// Seconds the present gust or rest lasts.
    float activeTime = 0;
    float passedTime = 0;
    float minWaitTime = 1;
    float maxWaitTime = 2;
    float minSpinTime = 3;
    float maxSpinTime = 5;
    bool isSpinning = false;
    Ref<SceneObject> currentTransform;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void DrawActiveTime();

    LUM_TYPE(WindVane)
};

}
