#pragma once

#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Text;
}

namespace Dudu {
class UICircleShape;
}

namespace Camouflage {

/// The hint: its circle fills while it recharges, it bounces once it may be pressed, and a press
/// slides the view to an object still to find.
class CamouflageHintButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    /// Drawn as a fan from its start angle round to 360: 360 draws nothing, 0 the whole disc.
    Ref<Dudu::UICircleShape> maskCircle;
    /// The recharge, set from the level.
    float waitDurationTime = 10;
    float passedTime = 0;
    bool isActive = false;
    bool isReady = false;

    /// Recharges from empty; it cannot be pressed until it is full.
    void StartClock();
    void StopClock() { isActive = isReady = false; }
    void ResetToStart();
    void SetDisabled(bool value) { SetAlpha(value ? 0.5f : 1); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void SetStartAngle(float angle);

    LUM_TYPE(CamouflageHintButton)
};

/// How many objects are still to find.
class CamouflageRemainingItemInfo : public Behaviour {
public:
    Ref<Text> numTextField;

    /// The number is drawn only while some remain.
    void SetCurrentValue(int value);
    void PlayBounce();

    LUM_TYPE(CamouflageRemainingItemInfo)
};

}
