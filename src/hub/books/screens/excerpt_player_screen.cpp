/*
 * Shows the audio excerpt player and keeps it in step with the shared AudioBookExcerptManager.
 * SetupScreen measures the panels, waits for the manager, subscribes to it and then applies the
 * state it finds. Button presses go to the manager alone; the screen changes when onState_Changed
 * comes back through HandleState. The start of playback decides whether the panel grows to hold
 * the reward line, and a first completion opens a separate reward panel for a while. Moving parts
 * keep their tween in a member, so that a new movement can stop the one before it.
 */
#include "hub/books/screens/excerpt_player_screen.h"

#include "core/helpers/helper_functions.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/books/books_controller.h"
#include "hub/books/screens/book_card.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/screen_canvas.h"

LUM_DESCRIBE(Hub::Play_AudioExcerptPlayer_UIScreen, Engine::Behaviour,
             Fields(m_ShrunkMainPanelHeight, m_RewardInfoString, m_FirstCompletionString,
                    m_UIScreen, m_MainPanel, m_RewardInfoSection, m_ExcerptDisplayName,
                    m_RewardInfoText, m_ErrorText, m_FirstCompletionText, m_TokenText, m_PlayButton,
                    m_PauseButton, m_CancelButton, m_LoadingSpinner, m_PlayControls, m_RewardPanel,
                    m_CancelEvent),
             Watched(m_PlayControlsShowing),
             Methods(OnPlayButtonPressed, OnPauseButtonPressed, OnCancelButtonPressed))

namespace Hub {

namespace {

constexpr float PanelSeconds = 0.5f;
constexpr float RewardPanelShowSeconds = 0.7f;
constexpr float OpeningSeconds = 0.75f;
constexpr EaseShape PanelEase{.amplitude = 2};
constexpr EaseShape PopEase{.amplitude = 1.3f};
constexpr EaseShape SpinnerEase{.amplitude = 1.65f};

}

// Looked up at each use and not kept. Callers use the result without a null test; OnDestroy goes
// through Existing and does test it.
Ref<AudioBookExcerptManager> Play_AudioExcerptPlayer_UIScreen::Manager() const {
    return AudioBookExcerptManager::Instance();
}

// Initialise is tied to the open event, so it runs at each opening and not once. SetupScreen is
// the part that runs once.
void Play_AudioExcerptPlayer_UIScreen::OnCreate() {
    if (m_UIScreen)
        m_UIScreen->OnOpenScreenEvent.Add(this, &Play_AudioExcerptPlayer_UIScreen::Initialise);
    StartRoutine(SetupScreen());
}

void Play_AudioExcerptPlayer_UIScreen::OnDestroy() {
    if (const Ref<AudioBookExcerptManager> manager = AudioBookExcerptManager::Existing()) {
        manager->OnPlayEvent.RemoveAllOf(this);
        manager->OnFirstCompletionEvents.RemoveAllOf(this);
        manager->OnCompletionEvents.RemoveAllOf(this);
        manager->onState_Changed.RemoveAllOf(this);
    }
    for (const Ref<Button>& button : {m_PlayButton, m_PauseButton, m_CancelButton})
        if (button)
            button->OnClick.RemoveAll();
}

Routine Play_AudioExcerptPlayer_UIScreen::SetupScreen() {
    // The full heights must be read before the panels are shrunk, or the shrunk height would be
    // taken for the full one and expanding would do nothing.
    m_MainPanelStartHeight = m_MainPanel ? m_MainPanel->GetHeight() : 0;
    m_RewardPanelStartHeight = m_RewardPanel ? m_RewardPanel->GetHeight() : 0;
    HideRewardInfoNoAnimation();
    // The controls come only when the state asks for them.
    if (m_PlayControls)
        m_PlayControls->SetActive(m_PlayControlsShowing);
    // Nothing is subscribed until the manager is ready, so the handlers and buttons below cannot
    // act on it too early.
    while (!Manager()->IsInitialised())
        co_await NextFrame();
    const Ref<AudioBookExcerptManager> manager = Manager();
    manager->OnPlayEvent.Add(this, &Self::OnPlaybackBegin);
    manager->OnFirstCompletionEvents.Add(this, &Self::OnFirstCompletion);
    manager->OnCompletionEvents.Add(this, &Self::OnCompletion);
    manager->onState_Changed.Add(this, &Self::OnAudioBookManagerState_Changed);
    if (m_PlayButton)
        m_PlayButton->OnClick.Add(this, &Self::OnPlayButtonPressed);
    if (m_CancelButton)
        m_CancelButton->OnClick.Add(this, &Self::OnCancelButtonPressed);
    if (m_PauseButton)
        m_PauseButton->OnClick.Add(this, &Self::OnPauseButtonPressed);
    // There is no earlier state to clear up at this point, so `initialising` skips that step and
    // the None passed here has no effect.
    HandleState(AudioBookState::None, true);
    // Playback that began before the subscription raised its event unheard, so the handler is
    // called by hand.
    if (manager->IsDownloading() || manager->IsPlaying())
        OnPlaybackBegin(manager->GetCurrentExcerptKey());
}

// A reward is promised when there is one to give and this book has not earned it yet. With a
// reward of 0, or a book heard to the end before, the line stays hidden.
bool Play_AudioExcerptPlayer_UIScreen::ShowsRewardFor(const std::string& isbn) {
    const Ref<AudioBookExcerptManager> manager = Manager();
    return manager->CompletionTokenReward() != 0 && !manager->HasAudioExcerptBeenCompleted(isbn);
}

std::string Play_AudioExcerptPlayer_UIScreen::RewardText(const std::string& format) const {
    return fmt::format(fmt::runtime(format), Manager()->CompletionTokenReward());
}

// An ISBN without a known book clears the title, so the one from the last excerpt does not linger.
void Play_AudioExcerptPlayer_UIScreen::SetTitle(const std::string& isbn) {
    if (!m_ExcerptDisplayName)
        return;
    const std::optional<BookModel> book = BooksController::Instance()->GetBookByISBN(isbn);
    m_ExcerptDisplayName->SetText(book ? FrontArticle(book->title) : "");
}

void Play_AudioExcerptPlayer_UIScreen::Initialise() {
    HideRewardPanelNoAnimation();
    // Stops an opening still under way, so that a quick reopening grows from zero again without
    // two tweens pulling at one scale.
    m_ScreenTween.Kill();
    GetObject()->SetLocalScale(Vector3::Zero);
    m_ScreenTween =
        Tween::Scale(GetObject(), Vector3::One, OpeningSeconds).SetEase(Ease::OutBack, PopEase);
    const Ref<AudioBookExcerptManager> manager = Manager();
    SetTitle(manager->GetCurrentExcerptKey());
    // While downloading or after a failure the panel stays as HandleState left it, at full height
    // or growing to it, with room for the spinner or the error.
    if (manager->IsDownloading() || manager->State() == AudioBookState::Failed)
        return;
    if (!ShowsRewardFor(manager->GetCurrentExcerptKey()))
        return HideRewardInfoNoAnimation();
    if (m_RewardInfoText)
        m_RewardInfoText->SetText(RewardText(m_RewardInfoString));
    ShowRewardInfoNoAnimation();
}

void Play_AudioExcerptPlayer_UIScreen::OnAudioBookManagerState_Changed(AudioBookState previous) {
    HandleState(previous, false);
}

// Works in three steps: take down what the previous state showed, set up what the manager's
// present state needs, then show or hide the play controls. The new state is read from the
// manager, as the event passes the old one.
void Play_AudioExcerptPlayer_UIScreen::HandleState(AudioBookState previous, bool initialising) {
    if (!initialising) {
        if (previous == AudioBookState::Failed && m_ErrorText)
            m_ErrorText->SetActive(false);
        if (previous == AudioBookState::Downloading && m_LoadingSpinner)
            m_LoadingSpinner->SetActive(false);
    }
    if (m_CancelButton)
        m_CancelButton->GetObject()->SetActive(true);
    // Starts from what is showing, so states that do not set it, such as Finished, leave the
    // controls as they are.
    bool wanted = m_PlayControlsShowing;
    const Ref<AudioBookExcerptManager> manager = Manager();
    switch (manager->State()) {
    case AudioBookState::None:
        if (m_CancelEvent)
            m_CancelEvent->FireEvent(this);
        break;
    case AudioBookState::Downloading:
        if (m_LoadingSpinner) {
            // The shrink begun by OnPlaybackBegin ends by switching the spinner off. Left running,
            // it would take the spinner away from a new download. The scale is set back to one
            // because an earlier shrink leaves it at zero.
            m_SpinnerTween.Kill();
            m_LoadingSpinner->SetLocalScale(Vector3::One);
            m_LoadingSpinner->SetActive(true);
        }
        ExpandMainPanelNoAnimation();
        if (m_RewardInfoSection)
            m_RewardInfoSection->SetActive(false);
        // There is nothing to play or pause yet. The controls come back with Playing or Paused.
        wanted = false;
        break;
    case AudioBookState::Paused:
        if (m_PauseButton)
            m_PauseButton->GetObject()->SetActive(false);
        if (m_PlayButton)
            m_PlayButton->GetObject()->SetActive(true);
        wanted = true;
        break;
    case AudioBookState::Playing:
        if (m_PlayButton)
            m_PlayButton->GetObject()->SetActive(false);
        if (m_PauseButton)
            m_PauseButton->GetObject()->SetActive(true);
        wanted = true;
        break;
    case AudioBookState::Failed:
        if (m_ErrorText)
            m_ErrorText->SetActive(true);
        // The action is empty, so no reward line is revealed when this growth ends.
        ExpandMainPanel({});
        wanted = false;
        break;
    case AudioBookState::Finished:
    case AudioBookState::UnInitialised:
        break;
    }
    // Local playback and the one in control of a network audiobook get the controls.
    if (!manager->IsListeningToNetworkAudiobook() || manager->IsControllingNetworkAudiobook()) {
        if (wanted && !m_PlayControlsShowing)
            ShowPlayControls();
        else if (!wanted && m_PlayControlsShowing)
            HidePlayControls();
        return;
    }
    // Another player has the room's audiobook: this one only listens.
    if (m_CancelButton)
        m_CancelButton->GetObject()->SetActive(manager->State() == AudioBookState::Failed);
    if (m_PlayControlsShowing)
        HidePlayControls();
}

// The reward line waits for the spinner to shrink away. Without a spinner there is no tween to
// wait for, so the next step is called directly.
void Play_AudioExcerptPlayer_UIScreen::OnPlaybackBegin(const std::string& isbn) {
    SetTitle(isbn);
    if (!m_LoadingSpinner)
        return OnSpinnerShrunk();
    m_SpinnerTween.Kill();
    m_SpinnerTween = Tween::Scale(m_LoadingSpinner, Vector3::Zero, PanelSeconds)
                         .SetEase(Ease::InBack, SpinnerEase)
                         .OnComplete({this, &Self::OnSpinnerShrunk});
}

void Play_AudioExcerptPlayer_UIScreen::OnSpinnerShrunk() {
    if (m_LoadingSpinner)
        m_LoadingSpinner->SetActive(false);
    // Read again and not passed along, because the current excerpt may have changed during the
    // half second of shrinking.
    const std::string isbn = Manager()->GetCurrentExcerptKey();
    if (!ShowsRewardFor(isbn))
        return HideRewardInfo();
    // The text is set while the panel is still growing, before RevealRewardLine pops the line up
    // at the end.
    ShowRewardInfo();
    if (m_RewardInfoText)
        m_RewardInfoText->SetText(RewardText(m_RewardInfoString));
}

void Play_AudioExcerptPlayer_UIScreen::OnPlayButtonPressed() {
    // A finished excerpt has to be started again; in other states the manager is asked to go on.
    // The buttons swap when the state change arrives.
    if (Manager()->State() == AudioBookState::Finished)
        Manager()->ReplayCurrentExcerpt();
    else
        Manager()->ResumePlayer();
}

void Play_AudioExcerptPlayer_UIScreen::OnPauseButtonPressed() {
    Manager()->PausePlayer();
}

void Play_AudioExcerptPlayer_UIScreen::OnCancelButtonPressed() {
    Manager()->CancelPlayback();
}

void Play_AudioExcerptPlayer_UIScreen::OnFirstCompletion(const std::string&) {
    if (m_FirstCompletionText)
        m_FirstCompletionText->SetText(RewardText(m_FirstCompletionString));
    if (m_TokenText)
        m_TokenText->SetText(RewardText(m_RewardInfoString));
    // The promise of a reward goes as the panel for the earned one opens. That panel is then
    // closed by a timer, which does not depend on the screen's state.
    HideRewardInfo();
    ShowRewardPanel();
    Core::HelperFunctions::CallFunctionDelayed(RewardPanelSeconds, {this, &Self::HideRewardPanel});
}

void Play_AudioExcerptPlayer_UIScreen::OnCompletion(const std::string&) {
    if (m_CancelEvent)
        m_CancelEvent->FireEvent(this);
}

// Emptying the handle matters as well as stopping the tween: ShowRewardPanel tests the handle to
// learn whether a movement is under way.
void Play_AudioExcerptPlayer_UIScreen::CompleteAndStop(Tween& tween) {
    tween.CompleteInPlace();
    tween = {};
}

void Play_AudioExcerptPlayer_UIScreen::SetMainPanelHeight(float height) {
    if (m_MainPanel)
        m_MainPanel->SetHeight(height);
}

void Play_AudioExcerptPlayer_UIScreen::SetRewardPanelHeight(float height) {
    if (m_RewardPanel)
        m_RewardPanel->SetHeight(height);
}

// Starts from the height at this moment, so a movement that replaces another does not jump to a
// fixed starting point. Without a panel the result is an empty tween.
Tween Play_AudioExcerptPlayer_UIScreen::MainPanelTo(float height, float seconds, Ease ease) {
    if (!m_MainPanel)
        return {};
    return Tween::Number(m_MainPanel, m_MainPanel->GetHeight(), height, seconds,
                         [panel = m_MainPanel](float value) { panel->SetHeight(value); })
        .SetEase(ease, PanelEase);
}

Tween Play_AudioExcerptPlayer_UIScreen::RewardPanelTo(float height, float seconds, Ease ease) {
    if (!m_RewardPanel)
        return {};
    return Tween::Number(m_RewardPanel, m_RewardPanel->GetHeight(), height, seconds,
                         [panel = m_RewardPanel](float value) { panel->SetHeight(value); })
        .SetEase(ease, PanelEase);
}

void Play_AudioExcerptPlayer_UIScreen::ExpandMainPanel(Action<> whenDone) {
    // Comes before the new action is stored: should the old tween's completion run here, it must
    // not find and use up the new action.
    CompleteAndStop(m_MainPanelHeightTween);
    m_AfterExpand = std::move(whenDone);
    m_MainPanelHeightTween =
        MainPanelTo(m_MainPanelStartHeight, PanelSeconds, Ease::InBack)
            .OnComplete({this, [this] {
                             m_MainPanelHeightTween = {};
                             // The action is taken out before it is called, so it runs once, and
                             // if it expands the panel again the action stored by that call is not
                             // wiped.
                             if (const Action<> after = std::exchange(m_AfterExpand, {}))
                                 after();
                         }});
}

void Play_AudioExcerptPlayer_UIScreen::ShrinkMainPanel() {
    CompleteAndStop(m_MainPanelHeightTween);
    m_MainPanelHeightTween = MainPanelTo(m_ShrunkMainPanelHeight, PanelSeconds, Ease::OutBack)
                                 .OnComplete({this, [this] { m_MainPanelHeightTween = {}; }});
}

void Play_AudioExcerptPlayer_UIScreen::ExpandMainPanelNoAnimation() {
    // A tween left running would overwrite the height set next.
    CompleteAndStop(m_MainPanelHeightTween);
    SetMainPanelHeight(m_MainPanelStartHeight);
}

void Play_AudioExcerptPlayer_UIScreen::ShrinkMainPanelNoAnimation() {
    CompleteAndStop(m_MainPanelHeightTween);
    SetMainPanelHeight(m_ShrunkMainPanelHeight);
}

void Play_AudioExcerptPlayer_UIScreen::RevealRewardLine() {
    if (!m_RewardInfoSection)
        return;
    m_RewardInfoSection->SetActive(true);
    // Starts from nothing, so the line pops up and is not seen at full size first.
    m_RewardInfoSection->SetLocalScale(Vector3::Zero);
    m_RewardLineTween = Tween::Scale(m_RewardInfoSection, Vector3::One, PanelSeconds)
                            .SetEase(Ease::OutBack, PopEase);
}

// The panel grows first and the line follows, so the line does not appear in a panel too small for
// it. HideRewardInfo goes the other way round: line off, then shrink.
void Play_AudioExcerptPlayer_UIScreen::ShowRewardInfo() {
    ExpandMainPanel({this, &Self::RevealRewardLine});
}

void Play_AudioExcerptPlayer_UIScreen::ShowRewardInfoNoAnimation() {
    if (m_RewardInfoSection)
        m_RewardInfoSection->SetActive(true);
    ExpandMainPanelNoAnimation();
}

void Play_AudioExcerptPlayer_UIScreen::HideRewardInfo() {
    if (m_RewardInfoSection)
        m_RewardInfoSection->SetActive(false);
    ShrinkMainPanel();
}

void Play_AudioExcerptPlayer_UIScreen::HideRewardInfoNoAnimation() {
    if (m_RewardInfoSection)
        m_RewardInfoSection->SetActive(false);
    ShrinkMainPanelNoAnimation();
}

void Play_AudioExcerptPlayer_UIScreen::ShowRewardPanel() {
    if (!m_RewardPanel)
        return;
    // With no movement under way the panel may still have its full height from last time, so it
    // starts again from 0. This test must come before CompleteAndStop, which empties the handle.
    if (!m_RewardPanelHeightTween)
        SetRewardPanelHeight(0);
    CompleteAndStop(m_RewardPanelHeightTween);
    // Switched on after the old tween is dealt with, since a hide ends by switching the panel off.
    m_RewardPanel->GetObject()->SetActive(true);
    m_RewardPanelHeightTween =
        RewardPanelTo(m_RewardPanelStartHeight, RewardPanelShowSeconds, Ease::OutBack)
            .OnComplete({this, [this] { m_RewardPanelHeightTween = {}; }});
}

void Play_AudioExcerptPlayer_UIScreen::HideRewardPanel() {
    if (!m_RewardPanel)
        return;
    CompleteAndStop(m_RewardPanelHeightTween);
    m_RewardPanelHeightTween = RewardPanelTo(0, PanelSeconds, Ease::InBack)
                                   .OnComplete({this, [this] {
                                                    m_RewardPanelHeightTween = {};
                                                    // The panel is switched off at the end and not at
                                                    // the start, so that its shrinking can be seen.
                                                    m_RewardPanel->GetObject()->SetActive(false);
                                                }});
}

// Used at each opening, so a reward panel left from the last excerpt is gone at once.
void Play_AudioExcerptPlayer_UIScreen::HideRewardPanelNoAnimation() {
    CompleteAndStop(m_RewardPanelHeightTween);
    SetRewardPanelHeight(0);
    if (m_RewardPanel)
        m_RewardPanel->GetObject()->SetActive(false);
}

void Play_AudioExcerptPlayer_UIScreen::ShowPlayControls() {
    if (m_PlayControlsShowing || !m_PlayControls)
        return;
    // A tween still held is stopped and the controls go on from their present scale; otherwise
    // they grow from zero.
    if (m_PlayControlsScaleTween)
        m_PlayControlsScaleTween.Kill();
    else
        m_PlayControls->SetLocalScale(Vector3::Zero);
    // A hide under way ends by hiding the controls, which are shown again here.
    m_PlayControls->SetActive(true);
    m_PlayControlsScaleTween =
        Tween::Scale(m_PlayControls, Vector3::One, PanelSeconds).SetEase(Ease::OutBack, PopEase);
    // Set as the animation starts and not when it ends, so a state change in between sees what the
    // controls are heading for and does not start the same movement again.
    m_PlayControlsShowing = true;
}

void Play_AudioExcerptPlayer_UIScreen::HidePlayControls() {
    if (!m_PlayControlsShowing || !m_PlayControls)
        return;
    // Stops a show still under way, so the two do not work on the same scale. The object itself
    // stays active until OnPlayControlsHidden.
    m_PlayControlsScaleTween.Kill();
    m_PlayControlsScaleTween = Tween::Scale(m_PlayControls, Vector3::One, PanelSeconds)
                                   .SetEase(Ease::OutBack, PopEase)
                                   .OnComplete({this, &Self::OnPlayControlsHidden});
    m_PlayControlsShowing = false;
}

void Play_AudioExcerptPlayer_UIScreen::OnPlayControlsHidden() {
    // Needs no null test, as HidePlayControls returns before making the tween when there are no
    // controls.
    m_PlayControls->SetActive(false);
}

}
