#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

/// Raises `OnClick` when it is pressed and released.
class Button : public Widget, public ClickHandler {
public:
    Button() { ReactLikeButton(); }

    Event<> OnClick;

    /// As a tap would: nothing happens unless the button is usable. To click regardless, raise
    /// `OnClick()`.
    void Click();

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(Button)
};

}
