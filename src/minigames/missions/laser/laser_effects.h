#pragma once

#include "minigames/framework/effects/lightning_line.h"

namespace Engine {
class SpriteRenderer;
}

// What dresses the laser rooms: arcs, spinning reels and blinking lights. They run on the plain
// frame time and never touch the droid or the run.
namespace Dudu::MissionLaser {

/// A lightning line of the rooms: the laser beams, the trapdoors' beams and free arcs.
class LightningLineEffect : public LightningLine {
    LUM_TYPE(LightningLineEffect)
};

/// Gives the lightning line beside it a restless life: its width, its arch and its turn change
/// every so often.
class LightningEffectRandomizer : public Behaviour {
public:
    Ref<LightningLineEffect> lightningLineEffect;
    /// Degrees a second, for each unit of `movementSpeed`.
    Vector3 spinSpeed;
    float passedTime = 0;
    float updateTime = 0;
    float updateMinTime = 0.5f;
    float updateMaxTime = 1;
    float minScale = 0.2f;
    float maxScale = 0.6f;
    float minArchHeight = 0;
    float maxArchHeight = 0.3f;
    float movementSpeedMin = 0;
    float movementSpeedMax = 1;
    float movementSpeed = 0;
    float targetArchHeight = 0;
    float targetScaleX = 0;
    bool isRotationFixed = false;
    float scaleDamping = 20;
    float arcHeightDamping = 20;

    /// Takes the line's own scale and arch as its only values.
    void TakeLineValues();

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(LightningEffectRandomizer)
};

/// Shows a random number of the lightning lines below it, the others hidden.
class LightningEffectGroup : public Behaviour {
public:
    int minActiveAmount = 0;
    int maxActiveAmount = 0;

private:
    void OnCreate() override;

    LUM_TYPE(LightningEffectGroup)
};

/// A part that spins in bursts either way and coasts to a stop between them.
class SpinnyThing : public Behaviour {
public:
    /// Degrees a frame.
    float spinSpeed = 0;
    float spinVelocity = 12;
    int spinDirection = 1;
    float maxSpinSpeed = 15;
    float spinDamping = 0.92f;
    bool isSpinning = false;
    /// What is left of the current burst or rest.
    float waitTime = 0;
    float stopTimeMin = 1;
    float stopTimeMax = 2;
    float activeTimeMin = 0.2f;
    float activeTimeMax = 8;
    float spinMultiplier = 1;

    void SetIsSpinStarted();
    void SetIsSpinStopped();

private:
    void OnCreate() override;
    void OnFrame() override;

    Quaternion m_CurrentRotation;

    LUM_TYPE(SpinnyThing)
};

/// A small light that pulses for a while, then dims for a while.
class BlinkyLightThing : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    bool isOn = false;
    /// The pulse's phase, in radians.
    float position = 0;
    float pulseSpeed = 5;
    float offAlpha = 0.4f;
    float minAlpha = 0.6f;
    float maxAlpha = 1;
    float offTimeMin = 0.2f;
    float offTimeMax = 0.5f;
    float onTimeMin = 3;
    float onTimeMax = 4;
    float waitTime = 0;
    Color currentColor = Color::White;

    void SwitchLightOn();
    void SwitchLightOff();

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    LUM_TYPE(BlinkyLightThing)
};

/// The glow on a wall beside a floor path.
class LaserWallHighlight : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnCreate() override;

    LUM_TYPE(LaserWallHighlight)
};

}
