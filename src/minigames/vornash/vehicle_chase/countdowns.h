/*
 * Declares two countdowns that share one pattern: Play starts the chain of steps, and onComplete
 * reports its end.
 */
#pragma once

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Text;
}

namespace Vornash::ZoboRacers {

/// Counts 3, 2, 1 to the start and shows its closing word, in game time.
class ZoboRacersStartGameCountdown : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    // Must be at least 1 when Play is called: each step subtracts one and the chain ends on
    // exactly 0.
    int currentValue = 3;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> messageObject;
    Ref<Text> numTextField;
    // May be left unset, as OnCreate then fetches one; Pause and Resume use it without a test.
    Ref<Dudu::MotionManager> motionManager;

    void Play(float startDelay) { PlayNext(startDelay + FirstWait); }
    void PlayNext(float startDelay);
    void Pause() override { motionManager->Pause(); }
    void Resume() override { motionManager->Resume(); }

    // Added to the caller's delay, so the first number stays longer than the later ones, which
    // last 0.4 s.
    static constexpr float FirstWait = 0.7f;

private:
    void OnCreate() override;
    void Step();

    LUM_TYPE(ZoboRacersStartGameCountdown)
};

/// Counts 3, 2, 1 after a crash in real time, so that it runs whatever the game's speed.
class ZoboRacersResumePlayCountdown : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    int currentValue = 3;
    Ref<Text> numTextField;
    Ref<Dudu::MotionManager> motionManager;

    void Play(float startDelay) { PlayNext(startDelay + FirstWait); }
    void PlayNext(float startDelay);
    // The waits ignore the game's time scale, so only pausing their manager holds them.
    void Pause() override { motionManager->Pause(); }
    void Resume() override { motionManager->Resume(); }

    static constexpr float FirstWait = 0.3f;

private:
    void OnCreate() override;
    void Step();

    LUM_TYPE(ZoboRacersResumePlayCountdown)
};

}
