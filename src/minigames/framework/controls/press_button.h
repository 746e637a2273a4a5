#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "floors.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}

namespace Dudu {

class ColorGraphicPulse;
class ControlsInfoLabel;

/// An on-screen button that is held: it says when it goes down and when it comes up, dips and
/// darkens while it is held, and can name itself with a caption and call for attention with a
/// pulse. Any finger works it, so it can be held while another finger steers. Its pause reaches
/// what is beneath it, so a tutorial can bring its pulse and caption back to life in a pause.
class PressButton : public Behaviour, public PressHandler, public IPauseable {
public:
    Event<> onPressDown;
    Event<> onPressUp;
    bool isPressed = false;
    bool isInteractionEnabled = true;
    /// Their alpha is not used: the background keeps its own.
    Color defaultColor = Color::White;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    float pressScale = 0.95f;
    float defaultScale = 1;
    Ref<ControlsInfoLabel> infoLabel;
    Ref<ColorGraphicPulse> highlightPulse;
    Ref<RectTransform> iconTransform;
    Ref<Graphic> backgroundGraphic;
    Ref<CanvasGroup> canvasGroup;

    /// The released look, without the event.
    void ReleasePressed();
    /// Released, interactive, caption and pulse put away, and every listener added by code gone.
    void ResetToStart();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void SetVisible(bool value);
    void AnimateInInfoLabel(float startDelay = 0);
    void AnimateOutInfoLabel(float startDelay = 0);
    void PlayHighlightPulse();
    void StopHighlightPulse();
    /// Every pausable beneath it, the button aside.
    void Pause() override;
    void Resume() override;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void ShowPressed(bool pressed);
    void PauseBeneath(bool isPaused);

    LUM_TYPE(PressButton)
};

}
