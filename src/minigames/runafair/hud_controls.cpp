/*
 * Drives the on-screen play buttons, the balloon that explains them, the title screen with its
 * start button, and the message that shows a picture of a book. The sliding and scaling pieces
 * build motions and hand them to a MotionManager on their own object, so pausing that manager
 * holds them mid-move. The title screen runs on its animator and delayed callbacks instead: it
 * opens for input, takes one start press, hides, and ends when its exit event arrives. The two
 * messages read their resting positions on creation, before a slide can move them. Exits guarded
 * by isAnimatingOut run once.
 */
#include "minigames/runafair/hud_controls.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE(RunAFair::RunAFairUIHighlightArea, Engine::Behaviour,
             Fields(position, pulseSpeed, alphaOffset, startAlpha, canvasGroup, currentImage),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairPlayerControlButton, Engine::Behaviour,
             Fields(isInteractionEnabled, backgroundImage, highlightArea, defaultColor,
                    pressedColor, pressScale, defaultScale),
             Watched(isPressed), Methods(ResetToStart, ReleasePressed))
LUM_DESCRIBE(RunAFair::RunAFairPlayerControls, Engine::Behaviour, Fields(actionButton, dashButton),
             Methods(ResetToStart, ReleasePressed))
LUM_DESCRIBE(RunAFair::RunAFairPlayerInteractionHelpMessage, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::RunAFairTouchControlsHelpMessage,
             RunAFair::RunAFairPlayerInteractionHelpMessage,
             Fields(currentAnimator, highlightArea, panelTransform, canvasGroup),
             Watched(isAnimatingOut), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairStartButton, Dudu::BreathingButton,
             Fields(containerTransform, canvasGroup), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairTitleScreen, Engine::Behaviour,
             Fields(MaskTransitionTemplate, currentAnimator, canvasGroup, startButton),
             Watched(isAnimatingOut, isInteractionEnabled),
             Methods(OnEventStartPress, OnAnimEventTransitionInStarted,
                     OnAnimEventTransitionInComplete, OnAnimEventTransitionOutStarted,
                     OnAnimEventTransitionOutComplete, Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairBookWaitMessage, Engine::Behaviour,
             Fields(BookTemplates, canvasGroup, contentTransform, bookContainerTransform),
             Watched(isInteractionEnabled, isAnimatingOut), Methods(Pause, Resume))

namespace RunAFair {

using namespace Dudu;
using namespace UiMotions;

// Keeps the image's own colour as the base. OnFrame rebuilds the colour from it and changes only
// the alpha.
void RunAFairUIHighlightArea::OnCreate() {
    if (currentImage)
        currentColor = currentImage->GetColor();
}

void RunAFairUIHighlightArea::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// The alpha swings around startAlpha by alphaOffset: with 0.5 and 0.2 it runs between 0.3 and 0.7,
// and is at 0.7 when position is 0. SetVisible works on the canvas group instead, so hiding the
// area and pulsing it don't overwrite each other. While paused the phase stands still, so the
// pulse picks up without a jump.
void RunAFairUIHighlightArea::OnFrame() {
    if (m_IsPaused)
        return;
    position += pulseSpeed * Time::Delta();
    if (currentImage)
        currentImage->SetColor(
            currentColor.WithAlpha(startAlpha + std::cos(position) * alphaOffset));
}

void RunAFairPlayerControlButton::ShowPressed(bool pressed) {
    isPressed = pressed;
    if (backgroundImage) {
        // The image's present alpha is carried over, so a button faded by other code stays faded
        // when pressed. The alpha of pressedColor and defaultColor has no effect.
        const float alpha = backgroundImage->GetAlpha();
        backgroundImage->SetColor((pressed ? pressedColor : defaultColor).WithAlpha(alpha));
    }
    GetObject()->SetLocalScale(Vector3::One * (pressed ? pressScale : defaultScale));
}

void RunAFairPlayerControlButton::OnPointerDown(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // The pressed look and isPressed change before the listeners run, so a listener that reads the
    // button sees its new state.
    ShowPressed(true);
    onPressDown();
}

void RunAFairPlayerControlButton::OnPointerUp(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    ShowPressed(false);
    onPressUp();
}

// Goes straight to ShowPressed, so a held button is let go without onPressUp being sent. The
// listeners are dropped too: whoever uses the button must subscribe again after a reset, not
// before.
void RunAFairPlayerControlButton::ResetToStart() {
    ShowPressed(false);
    isInteractionEnabled = true;
    onPressDown.RemoveAll();
    onPressUp.RemoveAll();
}

void RunAFairPlayerControls::ResetToStart() {
    for (const Ref<RunAFairPlayerControlButton>& button : {actionButton, dashButton}) {
        if (button)
            button->ResetToStart();
    }
}

void RunAFairPlayerControls::ReleasePressed() {
    for (const Ref<RunAFairPlayerControlButton>& button : {actionButton, dashButton}) {
        if (button)
            button->ReleasePressed();
    }
}

// Both slides are measured from this point rather than from wherever the panel is at the time, so
// repeated moves can't drift.
void RunAFairTouchControlsHelpMessage::OnCreate() {
    const Vector2 anchored = AnchoredOf(panelTransform);
    originPosition = {anchored.x, anchored.y, 0};
}

Ref<MotionManager> RunAFairTouchControlsHelpMessage::Motions() {
    return GetObject()->GetOrAddComponent<MotionManager>();
}

void RunAFairTouchControlsHelpMessage::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetTrigger(currentAnimator, "Loop");
    IfPresent::SetAlpha(canvasGroup, 0);
    const Vector2 origin = originPosition.XY();
    PlaceAnchored(panelTransform, origin - Vector2(0, 400));
    const auto group = MakeGroup({
        SlideTo(panelTransform, origin, {0.3f, Back::easeOut}),
        FadeTo(canvasGroup, 1, {.duration = 0.4f, .startDelay = 0.1f}),
    });
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

// A repeated call returns at once and its onComplete is never run. The fade waits 0.3 s and takes
// 0.1 s, ending together with the 0.4 s slide, so the drop is seen before the panel vanishes. The
// object isn't destroyed here.
void RunAFairTouchControlsHelpMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    IfPresent::SetTrigger(currentAnimator, "Idle");
    const auto group = MakeGroup({
        SlideTo(panelTransform, originPosition.XY() - Vector2(0, 50), {0.4f, Back::easeIn}),
        FadeTo(canvasGroup, 0, {.duration = 0.1f, .startDelay = 0.3f}),
    });
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

// The animator and the motions run separately, so both have to be stopped. Resume sets the
// animator's speed to 1, whatever it was before.
void RunAFairTouchControlsHelpMessage::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
    Motions()->Pause();
}

void RunAFairTouchControlsHelpMessage::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
    Motions()->Resume();
}

// The manager is added on first use, so a Pause that comes before any animation is also enough to
// create it.
Ref<MotionManager> RunAFairStartButton::Motions() {
    return GetObject()->GetOrAddComponent<MotionManager>();
}

void RunAFairStartButton::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    container->SetLocalScale(Vector3::One * HiddenScale);
    const auto grow = MakeMotion<ScaleMotion>(
        {.duration = 0.5f, .ease = Elastic::easeOut, .startDelay = startDelay}, 1.0f, container);
    // The button stays invisible through startDelay and appears at full alpha as the growth
    // begins, so it isn't seen waiting at HiddenScale.
    grow->onStart = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    grow->onComplete = std::move(onComplete);
    Motions()->Add(grow);
}

void RunAFairStartButton::AnimateOut(float startDelay, Action<> onComplete) {
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    const auto shrink = MakeMotion<ScaleMotion>(
        {.duration = 0.2f, .ease = Back::easeIn, .startDelay = startDelay}, HiddenScale, container);
    // The alpha drops only once the shrink is over, to keep the shrink visible, and the caller is
    // told last.
    shrink->onComplete = {this, [this, onComplete] {
                              IfPresent::SetAlpha(canvasGroup, 0);
                              onComplete();
                          }};
    Motions()->Add(shrink);
}

void RunAFairStartButton::Pause() {
    Motions()->Pause();
}

void RunAFairStartButton::Resume() {
    Motions()->Resume();
}

void RunAFairTitleScreen::OnStart() {
    if (startButton)
        startButton->onPressed.Add(this, &RunAFairTitleScreen::OnEventStartPress);
}

// Input is shut until Open runs. The mask is made right away but kept hidden through startDelay.
void RunAFairTitleScreen::AnimateIn(float startDelay, Action<> onComplete) {
    onAmimateInCompleted = std::move(onComplete);
    isInteractionEnabled = false;
    if (MaskTransitionTemplate) {
        const Ref<SceneObject> transition = Instantiate(MaskTransitionTemplate, GetObject());
        m_Mask = transition->GetComponent<MaskTransition>();
        if (m_Mask)
            m_Mask->SetMaskVisible(false);
    }
    // The screen's animator and the start button begin along with the mask, not after it; only
    // input waits for the mask to finish. With no mask, Open is called directly, or the screen
    // would never accept a press.
    ComponentExtensions::DelayCallback(
        Ref(this), startDelay, {this, [this] {
                                    if (m_Mask) {
                                        m_Mask->SetMaskVisible(true);
                                        m_Mask->AnimateOut(MaskDelay, MaskTime, {},
                                                           {this, &RunAFairTitleScreen::Open});
                                    } else {
                                        Open();
                                    }
                                    IfPresent::SetTrigger(currentAnimator, "Show");
                                    if (startButton)
                                        startButton->AnimateIn(StartButtonDelay, {});
                                }});
}

void RunAFairTitleScreen::Open() {
    if (m_Mask)
        Destroy(m_Mask->GetObject());
    m_Mask = {};
    isInteractionEnabled = true;
}

void RunAFairTitleScreen::OnFrame() {
    if (isInteractionEnabled && (Input::WasPressed(Key::Space) || Input::WasPressed(Key::Return) ||
                                 Input::WasPressed(Key::KeypadEnter)))
        OnEventStartPress();
}

// The start button calls this without passing OnFrame's check, so the flag is tested again. It is
// cleared before the exit begins, so a second click or key press during the exit does nothing.
void RunAFairTitleScreen::OnEventStartPress() {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0, {this, [this] { onClosed(); }});
}

// Only stores onComplete: it runs from OnAnimEventTransitionOutComplete, after Hide has set off
// the animator. The start button shrinks and stops responding at once, even when startDelay holds
// back the rest.
void RunAFairTitleScreen::AnimateOut(float startDelay, Action<> onComplete) {
    if (isAnimatingOut)
        return;
    onAmimateOutCompleted = std::move(onComplete);
    isAnimatingOut = true;
    if (startButton) {
        startButton->AnimateOut(0, {});
        startButton->isInteractionEnabled = false;
    }
    ComponentExtensions::DelayCallback(Ref(this), startDelay, {this, &RunAFairTitleScreen::Hide});
}

// Runs after the delay, so onAmimateOutStarted marks the real start of the exit rather than the
// call to AnimateOut.
void RunAFairTitleScreen::Hide() {
    onAmimateOutStarted();
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    IfPresent::SetTrigger(currentAnimator, "Hide");
}

void RunAFairTitleScreen::OnAnimEventTransitionOutComplete() {
    // Copied to a local first, so the call after Destroy doesn't read a member of the destroyed
    // screen.
    const Action<> complete = onAmimateOutCompleted;
    Destroy(GetObject());
    complete();
}

void RunAFairTitleScreen::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void RunAFairTitleScreen::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

void RunAFairBookWaitMessage::OnCreate() {
    const Vector2 anchored = AnchoredOf(contentTransform);
    contentOriginPosition = {anchored.x, anchored.y, 0};
}

Ref<MotionManager> RunAFairBookWaitMessage::Motions() {
    return GetObject()->GetOrAddComponent<MotionManager>();
}

// Takes the first entry for the book type. If there is none, or it has no template, the error is
// logged and the message carries on without a picture.
void RunAFairBookWaitMessage::SetContent(BookType bookType) {
    const auto item = std::ranges::find(BookTemplates, bookType, &BookTemplateItem::bookType);
    if (item == BookTemplates.end() || !item->Template) {
        Log::Error("{}: no picture for {} books.", GetObject()->GetPath(), EnumName(bookType));
        return;
    }
    Instantiate(item->Template, bookContainerTransform ? bookContainerTransform : GetObject());
}

void RunAFairBookWaitMessage::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const Vector2 origin = contentOriginPosition.XY();
    PlaceAnchored(contentTransform, origin - Vector2(SlideDistance, 0));
    const MotionPtr slide =
        SlideTo(contentTransform, origin,
                {.duration = 0.5f, .ease = Back::easeOut, .startDelay = startDelay});
    // Alpha is 0 until the slide begins, which hides the content while it waits out startDelay at
    // its offset position.
    slide->onStart = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

// Leaves towards the side it came from. Pointer input is cut off immediately, even if startDelay
// is still to run.
void RunAFairBookWaitMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    const MotionPtr slide =
        SlideTo(contentTransform, contentOriginPosition.XY() - Vector2(SlideDistance, 0),
                {.duration = 0.3f, .ease = Back::easeIn, .startDelay = startDelay});
    slide->onComplete = {this, [this, onComplete] {
                             // The message destroys itself, so callers should let go of it by the
                             // time onComplete runs.
                             Destroy(GetObject());
                             onComplete();
                         }};
    Motions()->Add(slide);
}

void RunAFairBookWaitMessage::Pause() {
    Motions()->Pause();
}

void RunAFairBookWaitMessage::Resume() {
    Motions()->Resume();
}

}
