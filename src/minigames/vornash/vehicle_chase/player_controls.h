#pragma once

#include "minigames/framework/controls/press_button.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class CanvasGroup;
}

namespace Vornash::ZoboRacers {

/// The on-screen drop button, shown on touch screens; the player reads it with the keys.
class ZoboRacersPlayerControls : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::PressButton> dropButton;

    void SetVisible(bool value);
    void ResetToStart();
    bool IsDropPressed() const { return dropButton && dropButton->isPressed; }

    LUM_TYPE(ZoboRacersPlayerControls)
};

}
