#pragma once

#include "minigames/framework/motion/motion.h"

namespace Engine {
class SpriteRenderer;
}

// The power panels of the mission games' hazards: bars that light up as a hazard charges, over a
// background that can pulse.
namespace Dudu::Vantrix {

/// One bar of a power panel, which lights up as its hazard charges.
class MissionPowerPanelBar : public Behaviour {
public:
    Color onColor = Color::White;
    Color blinkColor = Color::White;
    Ref<SpriteRenderer> renderer;
    bool isOn = false;

    void TurnOn();
    void TurnOff();
    void PlayTurnOn();
    void PlayTurnOff();
    void PlayBlink();
    void StopBlink();

private:
    void OnCreate() override;
    void AddMotion(MotionPtr motion);
    void RemoveMotions();

    LUM_TYPE(MissionPowerPanelBar)
};

/// A hazard's bars, which fill as it charges.
class MissionPowerPanel : public Behaviour {
public:
    std::vector<Ref<MissionPowerPanelBar>> bars;
    Ref<SpriteRenderer> chargedBackground;
    /// The charged pulse runs.
    bool isActive = false;

    /// The first `barValue` bars lit, the others off.
    void SetPowerValue(int barValue);
    void TurnPowerOn();
    void TurnPowerOff();
    void PlayChargedPulse();
    void StopChargedPulse(bool isAnimated);

private:
    LUM_TYPE(MissionPowerPanel)
};

}
