#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/menus/breathing_button.h"
#include "minigames/framework/pauseable.h"
#include "minigames/runafair/book.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
}

namespace Dudu {
class MaskTransition;
class MotionManager;
}

// The fair game's on-screen controls and the panels that open its play.
namespace RunAFair {

/// A frame that pulses over a control that the tutorial points out. Whether it shows is its
/// canvas group's business.
class RunAFairUIHighlightArea : public Behaviour, public Dudu::IPauseable {
public:
    float position = 0;
    float pulseSpeed = 6;
    float alphaOffset = 0.3f;
    float startAlpha = 0.6f;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> currentImage;
    Color currentColor;

    /// By its canvas group alone; the pulse goes on either way.
    void SetVisible(bool value);
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(RunAFairUIHighlightArea)
};

/// One of the two on-screen buttons, dash and action, that the player's input listens to.
class RunAFairPlayerControlButton : public Behaviour, public PressHandler {
public:
    Event<> onPressDown;
    Event<> onPressUp;
    bool isPressed = false;
    bool isInteractionEnabled = true;
    Ref<Image> backgroundImage;
    Ref<RunAFairUIHighlightArea> highlightArea;
    Color defaultColor = Color::White;
    Color pressedColor = Color::Grey;
    float pressScale = 0.95f;
    float defaultScale = 1;

    /// Released, taking presses, and with no listeners.
    void ResetToStart();
    /// Looks released, and says nothing.
    void ReleasePressed() { ShowPressed(false); }

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    void ShowPressed(bool pressed);

    LUM_TYPE(RunAFairPlayerControlButton)
};

/// The bar of touch buttons at the foot of the screen.
class RunAFairPlayerControls : public Behaviour {
public:
    Ref<RunAFairPlayerControlButton> actionButton;
    Ref<RunAFairPlayerControlButton> dashButton;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void ResetToStart();
    void ReleasePressed();

    LUM_TYPE(RunAFairPlayerControls)
};

/// A help message that slides in over the play and away again.
class RunAFairPlayerInteractionHelpMessage : public Behaviour {
public:
    virtual void AnimateIn(float startDelay, Action<> onComplete) = 0;
    virtual void AnimateOut(float startDelay, Action<> onComplete) = 0;

    LUM_TYPE(RunAFairPlayerInteractionHelpMessage)
};

/// Shows how to move by touch, with a hint that loops, until the player has moved.
class RunAFairTouchControlsHelpMessage : public RunAFairPlayerInteractionHelpMessage,
                                         public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Ref<RunAFairUIHighlightArea> highlightArea;
    Ref<SceneObject> panelTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isAnimatingOut = false;
    Vector3 originPosition;

    void AnimateIn(float startDelay, Action<> onComplete) override;
    /// Only the first does anything; the caller destroys the message when it is out.
    void AnimateOut(float startDelay, Action<> onComplete) override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairTouchControlsHelpMessage)
};

/// The title card's breathing start button, which springs in and shrinks away; a pause holds its
/// motions.
class RunAFairStartButton : public Dudu::BreathingButton {
public:
    static constexpr float HiddenScale = 0.3f;

    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;

    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairStartButton)
};

/// The game's title card. It opens behind the iris, waits for the start button or Space, Return
/// or Enter, and hides before it says that it is closed.
class RunAFairTitleScreen : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float MaskDelay = 0.1f;
    static constexpr float MaskTime = 0.5f;
    static constexpr float StartButtonDelay = 0.25f;

    Action<> onAmimateOutStarted;
    Action<> onAmimateInCompleted;
    Action<> onAmimateOutCompleted;
    Action<> onClosed;
    Ref<Template> MaskTransitionTemplate;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;
    Ref<RunAFairStartButton> startButton;
    bool isAnimatingOut = false;
    bool isInteractionEnabled = false;

    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    void OnEventStartPress();
    void OnAnimEventTransitionInStarted() {}
    void OnAnimEventTransitionInComplete() { onAmimateInCompleted(); }
    void OnAnimEventTransitionOutStarted() {}
    void OnAnimEventTransitionOutComplete();
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void Open();
    void Hide();

    Ref<Dudu::MaskTransition> m_Mask;

    LUM_TYPE(RunAFairTitleScreen)
};

/// Slides in when a counter cools down, with the picture of the book that has to wait.
class RunAFairBookWaitMessage : public Behaviour, public Dudu::IPauseable, public ClickHandler {
public:
    static constexpr float SlideDistance = 300;

    std::vector<BookTemplateItem> BookTemplates;
    bool isInteractionEnabled = true;
    bool isAnimatingOut = false;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> bookContainerTransform;
    Vector3 contentOriginPosition;

    void SetContent(BookType bookType);
    void AnimateIn(float startDelay, Action<> onComplete);
    /// Only the first does anything; the message is gone when it is out.
    void AnimateOut(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override {}
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairBookWaitMessage)
};

}
