/*
 * Opens and closes a game's title screen as a set of overlapping motions. AnimateIn needs the mask
 * height that OnCreate has stored, since it grows the mask from zero to that height. A confirm
 * press goes through OnEventStartPress, which switches off the listed components and hands over to
 * AnimateOut. That runs the closing motions, destroys the screen's object and then reports to its
 * caller, here by raising onClosed.
 */
#include "minigames/framework/menus/title_screen.h"

#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Dudu::TitleScreen, Dudu::MenuPanel,
             Fields(maskTransform, playButtonObject, onPressDisableBehaviours),
             Methods(OnEventStartPress))

namespace Dudu {

namespace {

/// The mask, the panel, the button and the background each take this long.
constexpr float StepTime = 0.5f;
constexpr float SmallButtonScale = 0.6f;
// Full width but no height, so the panel unfolds vertically to scale 1.
constexpr Vector3 ShutPanelScale{1, 0, 1};
constexpr Vector3 LeavingPanelScale{1, 0.7f, 1};

}

void TitleScreen::OnCreate() {
    MenuPanel::OnCreate();
    m_MaskYSize = maskTransform->GetSizeDelta().y;
}

void TitleScreen::OnFrame() {
    if (WasConfirmPressed())
        OnEventStartPress();
}

void TitleScreen::OnEventStartPress() {
    if (!isInteractionEnabled)
        return;
    for (const Ref<Component>& component : onPressDisableBehaviours) {
        if (component)
            component->SetEnabled(false);
    }
    AnimateOut({this, [this] { onClosed(); }});
}

// The button's motion waits 1 s and switches the button on only when it starts, so the button
// stays inactive until then. The scale motions name only the scale they end at; the lines after
// Play set the one they begin from.
void TitleScreen::AnimateIn(float startDelay, Action<> onComplete) {
    PopoverContentView::RequestDimming(this, startDelay);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const MotionPtr button = ScalePlayButton(1, {StepTime, Elastic::easeOut, 1});
    button->onComplete = {this, [this] { SetPlayButtonPulsing(true); }};
    const Animation opening =
        Play(startDelay, {ResizeMask(0, m_MaskYSize, 0),
                          MakeMotion<ScaleMotion>({StepTime, Back::easeOut}, 1, panel), button,
                          FadeBackgroundIn(StepTime)});
    opening->onComplete = std::move(onComplete);

    // The pulse stays off until the button has finished growing, so that the two do not both drive
    // its scale.
    SetPlayButtonPulsing(false);
    playButtonObject->SetActive(false);
    playButtonObject->SetLocalScale(Vector3::One * SmallButtonScale);
    panel->SetLocalScale(ShutPanelScale);
}

void TitleScreen::AnimateOut(Action<> onComplete) {
    onAmimateOutStarted();
    DisableInput();
    CalmPlayButton();
    const MotionPtr panel = MakeMotion<ScaleMotion>({.duration = 0.3f, .startDelay = 0.7f},
                                                    LeavingPanelScale, panelTransform->GetObject());
    const MotionPtr button = ScalePlayButton(SmallButtonScale, {StepTime, Back::easeIn});
    button->onComplete = {this, [this] { playButtonObject->SetActive(false); }};
    const MotionPtr background = FadeBackgroundOut(StepTime);
    background->startDelay = 1;

    // The button shrinks from 0 to 0.5 s, the mask closes from 0.5 to 1 s, the panel flattens from
    // 0.7 to 1 s and the background fades from 1 to 1.5 s. The mask starts from its present
    // height, so closing a half-opened screen causes no jump.
    const Animation closing = Play(
        0, {ResizeMask(maskTransform->GetSizeDelta().y, 0, StepTime), panel, button, background});
    closing->onComplete = {this, [this, onComplete] {
                               PopoverContentView::ReleaseDimming(this);
                               Destroy(GetObject());
                               onComplete();
                           }};
}

MotionPtr TitleScreen::ResizeMask(float from, float to, float startDelay) {
    auto height =
        MakeMotion<NumberMotion>({.duration = StepTime, .startDelay = startDelay}, from, to);
    // Only the height is replaced; the width is read back on each step and kept.
    height->onApply.Add(maskTransform, [mask = maskTransform](float value) {
        mask->SetSizeDelta(mask->GetSizeDelta().WithY(value));
    });
    return height;
}

MotionPtr TitleScreen::ScalePlayButton(float scale, const MotionTiming& timing) {
    const MotionPtr motion = MakeMotion<ScaleMotion>(timing, scale, playButtonObject);
    motion->onStart = {this, [this] { playButtonObject->SetActive(true); }};
    return motion;
}

void TitleScreen::SetPlayButtonPulsing(bool isPulsing) {
    if (const Ref<ScalePulse> pulse = playButtonObject->GetComponent<ScalePulse>())
        pulse->SetEnabled(isPulsing);
}

// The scale pulse is destroyed because the button does not return after closing, while the colour
// pulse is stopped and put back to its start.
void TitleScreen::CalmPlayButton() {
    Destroy(playButtonObject->GetComponent<ScalePulse>());
    if (const auto pulse = playButtonObject->GetComponentInChildren<ColorGraphicPulse>()) {
        pulse->SetEnabled(false);
        pulse->ResetToStart();
    }
}

}
