#pragma once

#include "engine/engine.h"

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;

/// One number eased from a start to an end over some seconds of game time, as a routine that a
/// host component runs; the host reads the value each frame while it is easing. It may wait a
/// while first, pause and go on, or stop where it is.
class Easer : public Tracked {
public:
    enum class EaseType { IN, OUT };

    virtual ~Easer() = default;

    /// Ignored while it is easing already.
    void RunEase(Ref<Behaviour> host, float delay);
    void PauseEasing();
    void UnpauseEasing();
    /// Ends the run; the value stays where it was.
    void StopEase();
    bool IsEasing() const { return isEasing; }
    float Value() const { return value; }

protected:
    Easer(float from, float to, float duration, EaseType type, bool backandforth = false);

    virtual float EasingInEquation(float t) const = 0;
    virtual float EasingOutEquation(float t) const = 0;

    float from;
    float to;

private:
    Routine Ease();

    float duration;
    float elapsedTime = 0;
    float delay = 0;
    RoutineHandle routine;
    Ref<Behaviour> m;
    EaseType type;
    bool backandforth;
    bool isEasing = false;
    bool isPaused = false;
    float value;
};

class LinearEase : public Easer {
public:
    LinearEase(float from, float to, float duration) : Easer(from, to, duration, EaseType::IN) {}

private:
    float EasingInEquation(float t) const override { return from + (to - from) * t; }
    float EasingOutEquation(float t) const override { return EasingInEquation(t); }
};

/// Along a quarter of a sine: slow to start (in) or slow to end (out).
class SinEase : public Easer {
public:
    SinEase(float from, float to, float duration, EaseType type)
        : Easer(from, to, duration, type) {}

private:
    float EasingInEquation(float t) const override;
    float EasingOutEquation(float t) const override;
};

/// By a power of the time: slow to start (in), or fast to start and slow to end (out).
class PowerEase : public Easer {
public:
    PowerEase(float power, float from, float to, float duration, EaseType type)
        : Easer(from, to, duration, type), power(power) {}

private:
    float EasingInEquation(float t) const override;
    float EasingOutEquation(float t) const override;

    float power;
};

/// There and back along half a sine, as a leap rises and falls; it ends where it began.
class JoJoEase : public Easer {
public:
    JoJoEase(float from, float to, float duration)
        : Easer(from, to, duration, EaseType::IN, true) {}

private:
    float EasingInEquation(float t) const override;
    float EasingOutEquation(float t) const override { return EasingInEquation(t); }
};

}
