#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {
class PressButton;
}

namespace Brinkwell::FireRescue {

/// The on-screen controls of a touch screen: one action button; a drag anywhere else moves.
class FireRescuePlayerControls : public Behaviour {
public:
    static constexpr float InfoLabelSeconds = 5;

    Ref<Dudu::PressButton> actionButton;
    Ref<CanvasGroup> canvasGroup;
    bool isVisible = true;

    void SetVisible(bool value);
    /// The button's caption comes in, and goes five seconds later.
    void ShowInfoLabels();
    void ResetToStart();
    /// Only where there is touch.
    void SetAvailble(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(FireRescuePlayerControls)
};

}
