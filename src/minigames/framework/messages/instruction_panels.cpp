/*
 * Runs the opening and closing of two panels, a card shown before play and a paged instruction
 * screen, and leads taps and keys to their closing. Each animating method hands a list of motions
 * to `Play` and hangs what must follow on the returned animation's `onStart` and `onComplete`. The
 * taps and keys handled here first take down `isInteractionEnabled`, so they start a closing once.
 * A closing ends by telling the listeners and then destroying the panel's object, which therefore
 * can't be shown again.
 */
#include "minigames/framework/messages/instruction_panels.h"

#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::HowToPlayInfoMessage, Dudu::MenuPanel,
             Fields(startTextField, tapToStartMessageObject, keyboardControlsObject,
                    isKeyboardControlsVisible, isTouchEnabled))
LUM_DESCRIBE(Dudu::InstructionScreenPanel, Dudu::MenuPanel,
             Fields(PageButtonTemplate, scrollRect, pageButtonContainerTransform,
                    keyboardControlsInfoObject, labelTextFields),
             Methods(OnEventClosePress, OnEventShowNextPress, OnEventShowPreviousPress))

namespace Dudu {

namespace {

constexpr float CardRise = 300;
constexpr float CardFall = 900;
/// The card follows its background by this many seconds.
constexpr float CardDelay = 0.1f;
// The third component is 0, so the prompt swells in the plane of the screen only.
constexpr Vector3 PromptSwell{0.05f, 0.05f, 0};
constexpr float PromptPulseTime = 0.8f;
constexpr float InstructionsVolume = 0.7f;

}

// Reads both flags once, so a change to them after this has no effect on the text or the keys'
// picture. Touch wins: with touch on, the keyboard controls stay hidden even if
// `isKeyboardControlsVisible` is set.
void HowToPlayInfoMessage::OnStart() {
    startTextField->SetText(isTouchEnabled ? "TAP TO START" : "HIT SPACE KEY TO START");
    const bool showsKeys = !isTouchEnabled && isKeyboardControlsVisible;
    keyboardControlsObject->SetActive(showsKeys);
    // The card grows to make room for the controls: a panel 400 high with controls 120 high
    // becomes 520. The height is added to the current one, so running this twice would add it
    // twice.
    if (showsKeys)
        panelTransform->SetHeight(panelTransform->GetHeight() +
                                  keyboardControlsObject->GetRect()->GetHeight());
}

void HowToPlayInfoMessage::OnFrame() {
    // The card has no other way back: Escape, or a phone's back key, puts it away as a tap does.
    if (WasBackPressed() || WasConfirmPressed())
        Dismiss();
}

// The exchange lets only the first tap or key through; a second one during the closing finds false
// and can't start another animation, with its second round of callbacks and `Destroy`.
void HowToPlayInfoMessage::Dismiss() {
    if (std::exchange(isInteractionEnabled, false))
        AnimateOut();
}

// The motions run in the motion manager and not in this behaviour's `OnFrame`, so both have to be
// halted here and both set going again in `Resume`.
void HowToPlayInfoMessage::Pause() {
    SetEnabled(false);
    GetMotionManager()->Pause();
}

void HowToPlayInfoMessage::Resume() {
    SetEnabled(true);
    GetMotionManager()->Resume();
}

void HowToPlayInfoMessage::AnimateIn(float startDelay, Action<> onComplete) {
    PopoverContentView::RequestDimming(this, startDelay);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    panel->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 10)});
    backgroundImage->SetColor(Color::Clear);
    // Keeps the whole card unseen and unresponsive through `startDelay`; `onStart` below undoes
    // both. The gradual fade comes from `panelCanvasGroup` and the background, not from this
    // group.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetAlpha(0);

    // Counted from the start, the tilt is gone at 0.4 seconds and the card is opaque at 0.3, while
    // the slide (0.1 + 0.4) and the background (0.5) end together at 0.5.
    const Animation opening = Play(
        startDelay,
        {SlidePanelIn(CardRise, {0.4f, Back::easeOut, CardDelay}),
         MakeMotion<RotationMotion>({0.3f, Back::easeOut, CardDelay}, Vector3::Zero, panel, true),
         FadeBackgroundIn(0.5f),
         FadeIn(panelCanvasGroup, {.duration = 0.2f, .startDelay = CardDelay})});
    opening->onStart = {this, [this] {
                            canvasGroup->SetInteractable(true);
                            canvasGroup->SetAlpha(1);
                        }};
    // The prompt starts to pulse only once the card has arrived. `AnimateOut` has to remove this
    // motion by its target object.
    opening->onComplete = {this, [this, onComplete] {
                               GetMotionManager()->Add(MotionUtil::ScalePulse(
                                   PromptSwell, PromptPulseTime, -1, tapToStartMessageObject));
                               onComplete();
                           }};
}

void HowToPlayInfoMessage::AnimateOut(float startDelay, Action<> onComplete) {
    BlockPointer();
    // The pulse can be stopped at any size, so the prompt is put back to full scale for the way
    // out.
    tapToStartMessageObject->SetLocalScale(Vector3::One);
    GetMotionManager()->Remove(tapToStartMessageObject);

    const MotionPtr spin = MakeMotion<SpinMotion>({.duration = 0.4f, .startDelay = CardDelay},
                                                  Vector3(0, 0, RandomUtil::GetDirection(1)),
                                                  panelTransform->GetObject(), true);
    // The card falls for 0.6 seconds and fades only from 0.5 to 0.6, so it stays opaque for nearly
    // the whole fall.
    const Animation closing = Play(
        startDelay, {SlidePanelOut(CardFall, {0.6f, Back::easeIn}), spin, FadeBackgroundOut(0.5f),
                     FadeOut(panelCanvasGroup, {.duration = 0.1f, .startDelay = 0.5f})});
    // Dimming is released before the listeners run, and `Destroy` comes last. The object is
    // captured beforehand, so destroying it needs nothing from this panel after the callbacks.
    closing->onComplete = {this, [this, onComplete, object = GetObject()] {
                               PopoverContentView::ReleaseDimming(this);
                               onAnimateOutCompleted();
                               onComplete();
                               Destroy(object);
                           }};
}

void InstructionScreenPanel::OnCreate() {
    MenuPanel::OnCreate();
    if (keyboardControlsInfoObject)
        keyboardControlsInfoObject->SetActive(false);
    // A list that is already filled is kept as it is. Otherwise the index that `SetLabel` takes is
    // the position among the texts found under the content, after those with other names are
    // dropped.
    if (labelTextFields.empty()) {
        labelTextFields = scrollRect->contentTransform->GetComponentsInChildren<Text>();
        std::erase_if(labelTextFields, [](Ref<Text> text) { return text->GetName() != "Label"; });
    }
}

void InstructionScreenPanel::OnStart() {
    Layout::Rebuild(scrollRect->contentTransform->GetObject());
    scrollRect->AddPageButtons(PageButtonTemplate, pageButtonContainerTransform);
}

void InstructionScreenPanel::OnFrame() {
    if (WasBackPressed() || WasConfirmPressed())
        OnEventClosePress();
}

void InstructionScreenPanel::SetLabel(int index, std::string value) {
    // With three labels, 0 to 2 pass; -1 and 3 are logged and dropped.
    if (index < 0 || static_cast<size_t>(index) >= labelTextFields.size()) {
        Log::Error("The instructions {} have {} labels and no label {} to show \"{}\"",
                   GetObject()->GetPath(), labelTextFields.size(), index, value);
        return;
    }
    labelTextFields[index]->SetText(std::move(value));
}

// Stricter than `SetLabel`: `at` throws `std::out_of_range` for a label that isn't there.
Ref<SceneObject> InstructionScreenPanel::GetLabelContainer(int index) const {
    return labelTextFields.at(index)->GetObject()->GetParent();
}

void InstructionScreenPanel::OnEventClosePress() {
    if (std::exchange(isInteractionEnabled, false))
        AnimateOut();
}

void InstructionScreenPanel::AnimateIn(float startDelay) {
    const Animation opening = Play(
        startDelay, {FadeBackgroundIn(0.8f),
                     SlidePanelIn(GetScreenHeight() / 4, {0.5f, Back::easeOut}, GentleOvershoot)});
    // `HideUntilStart` runs here, while the callback is being built, so the panel is hidden during
    // the delay; the action it returns brings the panel back when the opening starts.
    opening->onStart = {this, [this, show = HideUntilStart()] {
                            show();
                            PlaySound("whooshIn", InstructionsVolume);
                        }};
    opening->onComplete = SoundAction("show", InstructionsVolume);
}

void InstructionScreenPanel::AnimateOut(float startDelay) {
    const Animation closing =
        Play(startDelay, {FadeBackgroundOut(0.6f),
                          SlidePanelOut(GetScreenHeight(), {0.3f, Back::easeIn}, GentleOvershoot)});
    closing->onStart = {this, [this] { onAnimateOutStarted(); }};
    closing->onComplete = {this, [this, object = GetObject()] {
                               onClosed();
                               onAnimateOutCompleted();
                               Destroy(object);
                           }};
    // Sounds at the call, whereas `onAnimateOutStarted` waits for `startDelay` to pass.
    PlaySound("whooshOut", InstructionsVolume);
}

}
