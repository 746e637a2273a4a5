/*
 * Moves and fades a menu's panel and background, and decides when its keys and buttons count.
 * `ChoiceMenu` joins the single motions into one opening and one closing group, which `Play` hands
 * to the object's motion manager. The slides are measured from the resting place recorded at
 * creation, so an override of `OnCreate` has to call the base before any slide. A closing cuts off
 * input at once, while the dimming requested on opening is released only when the closing is
 * complete.
 */
#include "minigames/framework/menus/menu_panel.h"

#include "engine/input/input.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::MenuPanel, Engine::Behaviour,
             Fields(backgroundImage, panelTransform, canvasGroup, panelCanvasGroup, backgroundAlpha,
                    isInteractionEnabled))
LUM_DESCRIBE(Dudu::ChoiceMenu, Dudu::MenuPanel, Fields(contentTransform),
             Methods(OnEventBackPress, OnEventStartPress, OnEventNextPress, OnEventQuitPress))

namespace Dudu {

void MenuPanel::OnCreate() {
    m_PanelOrigin = panelTransform->GetAnchoredPosition();
}

void MenuPanel::SetPanelOriginPosition(Vector3 position) {
    // Read back after the move, because the local position given and the anchored position used by
    // the slides are measured from different points.
    panelTransform->GetObject()->SetLocalPosition(position);
    m_PanelOrigin = panelTransform->GetAnchoredPosition();
}

MenuPanel::Animation MenuPanel::Play(float startDelay, const std::vector<MotionPtr>& motions,
                                     bool replacesRunning) {
    const Animation group = MakeGroup(motions, GetObject());
    group->startDelay = startDelay;
    group->useUnscaledTime = useUnscaledTime;
    GetMotionManager()->Add(group, replacesRunning);
    // `Open` and `Close` set `onStart` and `onComplete` on the group only after this returns.
    return group;
}

Ref<MotionManager> MenuPanel::GetMotionManager() const {
    return GetComponent<MotionManager>();
}

MotionPtr MenuPanel::FadeBackgroundIn(float seconds) {
    // Set while the motion is being built, so that the background does not show during a start
    // delay.
    backgroundImage->SetAlpha(0);
    return MakeMotion<AlphaImageMotion>({seconds}, backgroundAlpha, backgroundImage);
}

MotionPtr MenuPanel::FadeBackgroundOut(float seconds) {
    return MakeMotion<AlphaImageMotion>({seconds}, 0, backgroundImage);
}

MotionPtr MenuPanel::FadeIn(Ref<CanvasGroup> group, const MotionTiming& timing) {
    group->SetAlpha(0);
    return MakeMotion<AlphaCanvasGroupMotion>(timing, 1, group);
}

MotionPtr MenuPanel::FadeOut(Ref<CanvasGroup> group, const MotionTiming& timing) {
    return MakeMotion<AlphaCanvasGroupMotion>(timing, 0, group);
}

MotionPtr MenuPanel::SlidePanel(float drop, const MotionTiming& timing, float overshoot) {
    // Measured from the stored origin and not from where the panel is, so repeated slides do not
    // drift. An origin at y 50 and a drop of 300 give a target of -250.
    auto slide =
        MakeMotion<UIPositionMotion>(timing, m_PanelOrigin + Vector2::Down * drop, panelTransform);
    slide->easeParamA = overshoot;
    return slide;
}

MotionPtr MenuPanel::SlidePanelIn(float drop, const MotionTiming& timing, float overshoot) {
    panelTransform->SetAnchoredPosition(m_PanelOrigin + Vector2::Down * drop);
    const MotionPtr slide = SlidePanel(0, timing, overshoot);
    // `SlidePanelOut` deactivates the panel at its end, so a menu that is opened again needs it
    // made active. Setting another `onStart` on this slide would lose that.
    slide->onStart = {this, [this] { panelTransform->GetObject()->SetActive(true); }};
    return slide;
}

MotionPtr MenuPanel::SlidePanelOut(float drop, const MotionTiming& timing, float overshoot) {
    const MotionPtr slide = SlidePanel(drop, timing, overshoot);
    slide->onComplete = {this, [this] { panelTransform->GetObject()->SetActive(false); }};
    return slide;
}

Action<> MenuPanel::HideUntilStart() {
    // Hidden at once and shown by the returned action; code that replaces that action must set the
    // alpha to 1 itself.
    canvasGroup->SetAlpha(0);
    return {this, [this] { canvasGroup->SetAlpha(1); }};
}

void MenuPanel::BlockPointer() {
    const Ref<CanvasGroup> group = canvasGroup ? canvasGroup : GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetTakesPointer(false);
}

void MenuPanel::DisableInput() {
    // The flag stops the keys and `Raise`; the canvas group stops the pointer.
    isInteractionEnabled = false;
    BlockPointer();
}

void MenuPanel::Raise(const Action<>& action) const {
    if (isInteractionEnabled)
        action();
}

void MenuPanel::PlaySound(std::string_view name, float volume) {
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio(name, volume);
}

Action<> MenuPanel::SoundAction(std::string name, float volume) {
    return {this, [this, name, volume] { PlaySound(name, volume); }};
}

bool MenuPanel::WasBackPressed() const {
    // The flag is tested first, so that a menu with its input off does not claim the press.
    return isInteractionEnabled && BackKey::Claim(*this);
}

bool MenuPanel::WasConfirmPressed() const {
    return isInteractionEnabled && Input::WasConfirmPressed();
}

void ChoiceMenu::OnCreate() {
    MenuPanel::OnCreate();
    m_BackButton = panelTransform->GetObject()->FindDescendant("Back");
    m_QuitButton = panelTransform->GetObject()->FindDescendant("Quit");
}

void ChoiceMenu::OnFrame() {
    // `onBack` may be set or cleared after creation, so the choice of button is renewed each
    // frame.
    ShowWayOut();
    if (WasBackPressed()) {
        if (onBack)
            onBack();
        else
            BackKey::AskToLeave();
    }
    // Tests the flag anew: if `onBack` has just begun to close the menu, `onNext` does not run in
    // the same frame.
    if (WasConfirmPressed())
        onNext();
}

void ChoiceMenu::OnEventQuitPress() {
    if (isInteractionEnabled)
        BackKey::AskToLeave();
}

void ChoiceMenu::ShowWayOut() {
    // Without a Quit button, the Back button too is left as it is.
    if (!m_QuitButton)
        return;
    const bool hasWayBack = bool(onBack);
    if (m_QuitButton->IsActiveSelf() == hasWayBack)
        m_QuitButton->SetActive(!hasWayBack);
    if (m_BackButton && m_BackButton->IsActiveSelf() != hasWayBack)
        m_BackButton->SetActive(hasWayBack);
}

MenuPanel::Animation ChoiceMenu::Open(float startDelay, float drop, Action<> onComplete,
                                      bool replacesRunning) {
    PopoverContentView::RequestDimming(this, startDelay);
    const MotionPtr slide = SlidePanelIn(drop, {0.8f, Back::easeOut}, GentleOvershoot);
    slide->onComplete = SoundAction("show", SoftVolume);
    const Animation opening = Play(startDelay, {FadeBackgroundIn(1), slide}, replacesRunning);
    opening->onStart = HideUntilStart();
    opening->onComplete = std::move(onComplete);
    PlaySound("whooshIn", SoftVolume);
    return opening;
}

MenuPanel::Animation ChoiceMenu::Close(float startDelay, float drop, Action<> onGone,
                                       bool replacesRunning) {
    // Takes effect before the start delay has passed, so that a second click cannot begin another
    // closing.
    DisableInput();
    const Animation closing =
        Play(startDelay,
             {SlidePanelOut(drop, {0.6f, Back::easeIn}, GentleOvershoot), FadeBackgroundOut(0.6f)},
             replacesRunning);
    closing->onStart = {this, [this] { onAnimateOutStarted(); }};
    closing->onComplete = {this, [this, onGone] {
                               // Released first, since `onGone` may destroy this menu.
                               PopoverContentView::ReleaseDimming(this);
                               onGone();
                           }};
    PlaySound("whooshOut", SoftVolume);
    return closing;
}

}
