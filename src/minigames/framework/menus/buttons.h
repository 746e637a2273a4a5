#pragma once

#include "engine/engine.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
}

namespace Dudu {

/// Activates the first `count` objects and deactivates the rest: stars, hearts, medals.
void ActivateFirst(const std::vector<Ref<SceneObject>>& objects, int count);

/// What the framework's buttons share. They swell and dip like the kit's, but keep their colours
/// while they are switched off.
class ClickableWidget : public Widget, public ClickHandler {
public:
    ClickableWidget() { ReactLikeButton(); }

    Event<> onClicked;
    bool isInteractionEnabled = true;

    virtual void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void SetVisible(bool value) { GetObject()->SetActive(value); }

protected:
    bool MayClick(const PointerEvent& pointer) const {
        return isInteractionEnabled && Accepts(pointer);
    }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;

    LUM_TYPE(ClickableWidget)
};

/// Plays "click" through the `AudioPlayer` of its object, if that has one.
class DefaultButton : public ClickableWidget {
public:
    void SetAlpha(float value);

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(DefaultButton)
};

/// A button with a look for when it is disabled.
class MenuButton : public DefaultButton {
public:
    Ref<CanvasGroup> disabledCanvasGroup;
    float disabledAlpha = 0.8f;

    using DefaultButton::SetEnabled;
    void SetEnabled() { Show(true); }
    void SetDisabled() { Show(false); }

private:
    void Show(bool isEnabled);

    LUM_TYPE(MenuButton)
};

class LabelButton : public DefaultButton {
public:
    Ref<Text> labelTextField;

    void SetLabelText(std::string text);

    LUM_TYPE(LabelButton)
};

/// Flips before it raises `onClicked`.
class ToggleButton : public ClickableWidget {
public:
    bool isToggled = true;

    void SetIsVisible(bool value) { SetVisible(value); }
    void SetIsToggled(bool value);

protected:
    /// Shows the state.
    virtual void ToggleInvalidate() {}
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(ToggleButton)
};

class SoundOptionButton : public ToggleButton {
public:
    Ref<SceneObject> onIconObject;
    Ref<SceneObject> offIconObject;

private:
    void OnCreate() override { ToggleInvalidate(); }
    void ToggleInvalidate() override;

    LUM_TYPE(SoundOptionButton)
};

/// One of a menu's choices, which glows while it is selected. It needs a `MotionManager`.
class GlowingButton : public DefaultButton {
public:
    Ref<Graphic> selectionImage;
    bool isSelected = false;
    float startPulseAlpha = 0;
    float pulseAlphaOffset = 0.3f;

    void SetSelected(bool value);

    LUM_TYPE(GlowingButton)
};

}
