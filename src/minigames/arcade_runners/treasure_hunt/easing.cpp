/*
 * Moves a number along a curve in a routine on the host. Each frame turns the elapsed time into a
 * fraction of the duration, and the subclass's equation maps that to a value. Pausing drops the
 * routine but keeps the elapsed time, and stopping clears it too.
 */
#include "minigames/arcade_runners/treasure_hunt/easing.h"

namespace ArcadeRunners::TreasureHunt {
namespace {

constexpr float Pi = 3.1415927f;

}

Easer::Easer(float from, float to, float duration, EaseType type, bool backandforth)
    : from(from), to(to), duration(duration), type(type), backandforth(backandforth), value(from) {}

void Easer::RunEase(Ref<Behaviour> host, float wait) {
    if (isEasing || !host)
        return;
    isEasing = true;
    m = host;
    delay = wait;
    routine = m->StartRoutine(Ease());
}

void Easer::PauseEasing() {
    if (!m)
        return;
    routine.Stop();
    isEasing = false;
    isPaused = true;
}

void Easer::UnpauseEasing() {
    if (!m || !isPaused)
        return;
    routine = m->StartRoutine(Ease());
    isEasing = true;
    isPaused = false;
}

void Easer::StopEase() {
    if (!m)
        return;
    // PauseEasing leaves isPaused set, so both flags are cleared after it; otherwise UnpauseEasing
    // could revive a stopped run.
    PauseEasing();
    isEasing = isPaused = false;
    routine.Stop();
    elapsedTime = 0;
}

Routine Easer::Ease() {
    co_await Seconds(delay);
    while (elapsedTime < duration) {
        const float t = elapsedTime / duration;
        value = type == EaseType::OUT ? EasingOutEquation(t) : EasingInEquation(t);
        elapsedTime += Time::Delta();
        co_await EndOfFrame();
    }
    // The loop's last t is below 1, so the exact end is set here.
    value = backandforth ? from : to;
    // The host reads only while IsEasing holds, so the final value stands for a frame before
    // StopEase clears the flag.
    co_await EndOfFrame();
    StopEase();
}

float SinEase::EasingInEquation(float t) const {
    return from + (to - from) * (std::sin((t - 1) * Pi / 2) + 1);
}

float SinEase::EasingOutEquation(float t) const {
    return from + (to - from) * std::sin(t * Pi / 2);
}

float PowerEase::EasingInEquation(float t) const {
    return from + (to - from) * std::pow(t, power);
}

// With a power of 2, t = 0.25 is already halfway here, but only 0.0625 of the way when easing in.
float PowerEase::EasingOutEquation(float t) const {
    return from + (to - from) * std::pow(t, 1 / power);
}

float JoJoEase::EasingInEquation(float t) const {
    return from + (to - from) * std::sin(t * Pi);
}

}
