/*
 * Drives the hunt's menu scenes: it animates the title menu and its frame, passes button presses
 * on, and handles the sign-in panel, timed sounds, listener volume and a scroll bar. The
 * GameManager is looked up at each use, and a call that needs it is skipped when there is none.
 * The title menu works with MenuCameraManager: it asks for the start view, and shows or hides
 * itself through SetEnabled. The smaller behaviours run from their own engine callbacks and share
 * no state with one another.
 */
#include "minigames/word_puzzles/spy_hunt/menus.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/desktop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "minigames/word_puzzles/spy_hunt/dialogs.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"
#include "minigames/word_puzzles/spy_hunt/menu_camera_manager.h"

LUM_DESCRIBE_RECORD(KarvexHunt::StartAnimation, Fields(Animation, OpenClip, CloseClip))
LUM_DESCRIBE(KarvexHunt::MainMenuGUI, Engine::Behaviour, Fields(enabled, m_Animations),
             Methods(ShowGUI, HideGUI, Show, Hide))
LUM_DESCRIBE(KarvexHunt::HuntControls, Engine::Behaviour,
             Methods(QuitButtonPressed, GoToSuspectFilterScreen, BackToTerminal, GoToGlobeScreen,
                     GoToMainMenu, LoadScene))
LUM_DESCRIBE(KarvexHunt::MainMenuFrameManager, Engine::Behaviour,
             Fields(upperFrame, lowerFrames, animationSpeed))
LUM_DESCRIBE(KarvexHunt::StartButtonScript, Engine::Behaviour, Fields(menuGUI),
             Methods(StartButtonPressed))
LUM_DESCRIBE(KarvexHunt::LoadScene, Engine::Behaviour)
LUM_DESCRIBE(KarvexHunt::LoginScript, Engine::Behaviour,
             Fields(m_UsernameField, m_PasswordField, m_LoginParent, m_LoggingInParent,
                    m_GuestLoginButton, m_OfflineModeButton, m_LoggingInText, m_StartButtonScript,
                    m_RemainOpenTime),
             Methods(OnCloseButton, OnClearButton, OnLoginButton, OnOfflineMode))
LUM_DESCRIBE(KarvexHunt::RegisterLink, Engine::Behaviour, Methods(Click))
LUM_DESCRIBE(KarvexHunt::AudioTimer, Engine::Behaviour,
             Fields(m_LinkedAnimation, m_AnimationClip, m_Audio, m_WhenToPlay,
                    m_FitToAnimationLength),
             Watched(m_Played))
LUM_DESCRIBE(KarvexHunt::MuteButton, Engine::Behaviour, Fields(m_CurrentlySetVol),
             Methods(SetVolume))
LUM_DESCRIBE(KarvexHunt::WelcomeTextScript, Engine::Behaviour, Fields(m_ActiveTime))
LUM_DESCRIBE(KarvexHunt::ScrollbarSizeLock, Engine::Behaviour, Fields(scrollRect))

namespace KarvexHunt {

void MainMenuGUI::OnCreate() {
    for (const StartAnimation& entry : m_Animations)
        entry.Animation->GetObject()->SetActive(false);
}

void MainMenuGUI::OnStart() {
    // Only a first visit needs this push. When the scene loads again with another view remembered,
    // the camera manager opens on that view and this menu must not override it.
    if (MenuCameraManager::CurrentState() == MenuCameraManager::State::PreStart)
        StartRoutine(EnterStartView());
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->MainMenu = this;
}

Routine MainMenuGUI::EnterStartView() {
    // Leaves the first view on screen for a frame, so that the start view is reached as a change
    // from it.
    co_await NextFrame();
    MenuCameraManager::SetCurrentState(MenuCameraManager::State::Start);
}

// Within this class only this method writes the flag; calling ShowGUI or HideGUI directly leaves
// it as it was.
void MainMenuGUI::SetEnabled(bool value) {
    if (value == enabled)
        return;
    enabled = value;
    if (value)
        ShowGUI();
    else
        HideGUI();
}

void MainMenuGUI::ShowGUI() {
    // Cancels a HideWhenClosed still waiting from an earlier hide. Without this, a menu shown
    // again 0.4 seconds after hiding would be switched off 0.6 seconds later.
    StopAllRoutines();
    for (const StartAnimation& entry : m_Animations) {
        entry.Animation->GetObject()->SetActive(true);
        entry.Animation->SetSpeed(1);
        entry.Animation->Play(entry.OpenClip);
    }
}

void MainMenuGUI::HideGUI() {
    for (const StartAnimation& entry : m_Animations)
        entry.Animation->Play(entry.CloseClip);
    // The parts must stay active while their closing clips play, so switching them off is left to
    // the routine. Its wait is a fixed second, whatever the clips' lengths, so a longer closing
    // clip is cut short.
    StartRoutine(HideWhenClosed());
}

Routine MainMenuGUI::HideWhenClosed() {
    co_await Seconds(1);
    for (const StartAnimation& entry : m_Animations)
        entry.Animation->GetObject()->SetActive(false);
}

void MainMenuFrameManager::OnStart() {
    upperFrame->GetObject()->SetActive(false);
    for (const Ref<ClipPlayer>& frame : lowerFrames)
        frame->GetObject()->SetActive(false);
}

// Arms the reveal again each time the object is enabled, so the frames play their clips anew.
void MainMenuFrameManager::OnEnable() {
    hasAnimated = false;
    waitOne = false;
}

void MainMenuFrameManager::OnFrame() {
    // The exchange returns the old flag, so the first frame after enabling only sets it and
    // leaves. The parent is tested from the second frame on, by which time a move started along
    // with this object can be seen as playing.
    if (!std::exchange(waitOne, true) || hasAnimated)
        return;
    const Ref<SceneObject> parent = GetObject()->GetParent();
    const Ref<ClipPlayer> parentMove = parent ? parent->GetComponent<ClipPlayer>() : nullptr;
    // A parent that is missing or has no clip player counts as one whose move is over, and the
    // frames appear at once.
    if (parentMove && parentMove->IsPlaying())
        return;
    // Set before the reveal so that later frames leave early and do not restart the clips.
    hasAnimated = true;
    Reveal(upperFrame);
    for (const Ref<ClipPlayer>& frame : lowerFrames)
        Reveal(frame);
}

void MainMenuFrameManager::Reveal(const Ref<ClipPlayer>& frame) {
    const Ref<GameManager> hunt = GameManager::Instance();
    frame->GetObject()->SetActive(true);
    // The hunt's multiplier scales the frame's own speed: 1.5 with a multiplier of 2 plays at 3.
    // With no hunt the factor is 1.
    frame->SetSpeed(animationSpeed * (hunt ? hunt->GlobalAnimationSpeedMultiplier() : 1));
    frame->Play();
}

void HuntControls::QuitButtonPressed() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->QuitButtonPressed();
}

void HuntControls::GoToSuspectFilterScreen() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->GoToSuspectFilterScreen();
}

void HuntControls::BackToTerminal() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    // On the suspect screen the terminal is in the scene already, so moving the camera is enough.
    // From any other state the hunt has to make the move itself.
    if (hunt->State == GameState::SUSPECT_SCREEN)
        MenuCameraManager::SetCurrentState(MenuCameraManager::State::Terminal);
    else
        hunt->GoToSuspectFilterScreen();
}

void HuntControls::GoToGlobeScreen() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->GoToGlobeScreen();
}

void HuntControls::GoToMainMenu() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->GoToMainMenu();
}

void HuntControls::LoadScene(const std::string& name) {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->LoadScene(name);
}

void StartButtonScript::StartButtonPressed() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->StartButtonPressed();
}

void LoadScene::OnStart() {
    // Content assets stay loaded once read, so there is nothing to release between scenes.
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->LoadSceneLoadLevel();
}

void LoginScript::OnCreate() {
    // The first panel keeps the static instance and a later one destroys its whole object.
    // OnDestroy therefore compares before clearing, so that a discarded duplicate leaves the first
    // one registered.
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
}

void LoginScript::OnDestroy() {
    if (s_Instance == Ref<LoginScript>(this))
        s_Instance = nullptr;
}

// Runs on enabling and again after a dialog closes, so the button stays hidden in a browser even
// if something showed it in between. The button is optional.
void LoginScript::HideGuestLoginOnBrowser() {
    if (Application::GetPlatform() == PlatformKind::Browser && m_GuestLoginButton)
        m_GuestLoginButton->SetActive(false);
}

void LoginScript::OnEnable() {
    m_RemainOpenCountdown = m_RemainOpenTime;
    m_LoggingInParent->SetActive(false);
    HideGuestLoginOnBrowser();
}

void LoginScript::OnFrame() {
    if (!m_Closing)
        return;
    m_RemainOpenCountdown -= Time::Delta();
    if (m_RemainOpenCountdown >= 0)
        return;
    GetObject()->SetActive(false);
    if (m_StartButtonScript)
        m_StartButtonScript->StartButtonPressed();
    m_Closing = false;
    m_RemainOpenCountdown = m_RemainOpenTime;
}

void LoginScript::OnCloseButton() {
    GetObject()->SetActive(false);
}

void LoginScript::OnClearButton() {
    m_UsernameField->SetText("");
    m_PasswordField->SetText("");
}

void LoginScript::OnLoginButton() {
    const std::string& name = m_UsernameField->GetText();
    // Either field being empty stops here with a dialog, whose OK button calls CloseDialogue. The
    // password is tested only for being empty; its text is neither logged nor shown.
    if (name.empty() || m_PasswordField->GetText().empty()) {
        if (const Ref<GUIList> gui = GUIList::Instance())
            gui->DialogBox()->Initialise("Error", "Please enter a username and password", "OK",
                                         {this, &LoginScript::CloseDialogue});
        return;
    }
    Log::Info("Logging in to the hunt as {}", name);
    // The two parents are alternatives: the form goes off as the progress text comes on. OnEnable
    // hides the progress part again when the panel is reopened.
    m_LoginParent->SetActive(false);
    m_LoggingInParent->SetActive(true);
    m_LoggingInText->SetText("Logging in as " + name + "...");
}

void LoginScript::CloseDialogue() {
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->DialogBox()->Disable();
    HideGuestLoginOnBrowser();
}

// Closes the panel whether or not a hunt exists; the block on internet use is set only when there
// is one to hold it.
void LoginScript::OnOfflineMode() {
    CloseDialogue();
    GetObject()->SetActive(false);
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->m_BlockInternet = true;
}

void RegisterLink::Click() {
    const Ref<GameManager> hunt = GameManager::Instance();
    // No hunt, no settings and an empty setting all end as an empty address, which skips the open
    // call and gives the same warning as a failed open.
    const std::string address =
        hunt && hunt->Settings() ? hunt->Settings()->m_RegistrationAddress : std::string();
    if (address.empty() || !Desktop::OpenAddress(address))
        Log::Warning("The registration page could not be opened.");
}

void AudioTimer::OnStart() {
    m_Played = false;
    if (!m_FitToAnimationLength)
        return;
    // Fitting starts from a point no earlier than the clip's start, so a negative setting counts
    // as 0.
    m_WhenToPlay = std::max(m_WhenToPlay, 0.f);
    const Ref<AnimationClip> clip = m_LinkedAnimation->FindClip(m_AnimationClip);
    const float clipLength = clip ? clip->GetLength() : 0;
    const float soundLength = m_Audio->GetClip() ? m_Audio->GetClip()->GetLength() : 0;
    // The sound's length is taken as a fraction of the clip's. A 0.5 second sound on a 2 second
    // clip takes 0.25, so a start at 0.9 moves back to 0.75, while a start at 0.6 already fits and
    // stays. A sound longer than the clip gives a negative start, which plays as soon as the clip
    // is seen running. The length test also prevents a division by zero when the clip is not
    // found.
    if (clipLength > 0 && m_WhenToPlay + soundLength / clipLength > 1)
        m_WhenToPlay = 1 - soundLength / clipLength;
}

void AudioTimer::OnFrame() {
    if (!m_LinkedAnimation->IsPlaying(m_AnimationClip))
        return;
    const float time = m_LinkedAnimation->GetNormalizedTime();
    // m_Played keeps the sound from restarting on each frame past the point. When the time falls
    // below the point again, as when the clip loops or is replayed, the flag clears and the next
    // pass plays the sound once more.
    if (!m_Played && time >= m_WhenToPlay) {
        m_Audio->Play();
        m_Played = true;
    } else if (m_Played && time < m_WhenToPlay) {
        m_Played = false;
    }
}

void MuteButton::OnCreate() {
    AudioListener::SetVolume(m_CurrentlySetVol);
    // Applied again after every scene load, so a volume changed during a load returns to this
    // button's value. The handler must be removed in OnDestroy, or the event would keep calling an
    // object that is gone.
    Scenes::OnLoaded.Add(this, &MuteButton::Apply);
}

void MuteButton::OnDestroy() {
    Scenes::OnLoaded.Remove(this, &MuteButton::Apply);
}

void MuteButton::Apply(Ref<Scene>, SceneMode) {
    AudioListener::SetVolume(m_CurrentlySetVol);
}

void MuteButton::SetVolume(float volume) {
    // Stored as well as applied, because the next scene load sets the listener from this field.
    m_CurrentlySetVol = volume;
    AudioListener::SetVolume(volume);
}

void ScrollbarSizeLock::OnStart() {
    Lock();
    // Locking on scroll as well as on every frame undoes a handle size that the view works out
    // from its content. A view without a vertical bar is left alone.
    scrollRect->OnValueChanged.Add(this, [this](Vector2) { Lock(); });
}

void ScrollbarSizeLock::OnFrame() {
    Lock();
}

void ScrollbarSizeLock::Lock() {
    if (const Ref<Scrollbar> bar = scrollRect->GetVerticalBar())
        bar->SetSize(0);
}

}
