/*
 * Runs a visit to the race from the first load to the player's exit: it picks the level, hands
 * control from one flow state to the next and puts up the menus, messages and music around them. A
 * level is chosen by setting `currentLevel`, from which `levelData` is copied; a load then enters
 * the load state, and a start enters the settings state or the race, as the `LEVEL_SELECT_MENU`
 * bit says. `onMapLoaded` triggers the first start, and the action kept by `ReloadLevel` triggers
 * later ones. Paths that skip the level menu clear the bit before reloading and set it again after
 * `StartGame`, so the order of those calls matters.
 */
#include "minigames/dragon/race/game_manager.h"

#include "core/singletons/component_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/window.h"
#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/util/random_util.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(DragonRacing::RaceGameState, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::DragonRacingGameManager, Skarnel::SkarnelMiniGameBaseManager,
             Fields(onMapLoaded, ResultMessageTemplate, ConfirmMessageTemplate, TrackTemplate,
                    LoadNextTrackTemplate, UnloadLastTrackTemplate, gameData, currentLevel,
                    currentDifficulty, environmentTransform, optionsMenuTransform, gameCamera, hud,
                    sceneContainer, menuMusicAudioClip, raceStartMusicAudioClip, gameMusicAudioClip,
                    frameRateMonitor, settingOptions, isPlayerPrefenceEnabled),
             Methods(ShowOptionsMenu, RestartLevel, ShowLevelSelect, PlayTutorialLevel),
             Watched(sessionData, levelData, isLevelSelected, isPlayingLevel, isTouchEnabled))

namespace DragonRacing {
namespace {

// Filled by the first `Instance()` call that finds a manager and emptied in `OnDestroy`; separate
// from `m_Instance`, which the singleton registration gets.
Ref<DragonRacingGameManager> s_Instance;

}

void RaceGameState::OnCreate() {
    // Looks on the state's own object, so a state has to be a component of the object that carries
    // the manager.
    gameManager = GetComponent<DragonRacingGameManager>();
}

Ref<DragonRacingGameManager> DragonRacingGameManager::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again;
    // `IsAvailable` therefore turns true as soon as a manager exists.
    if (!s_Instance)
        s_Instance = FindComponent<DragonRacingGameManager>(Search::WithInactive);
    return s_Instance;
}

void DragonRacingGameManager::OnCreate() {
    // The race's object goes with its scene, but the hub must still find it as its game.
    Core::Detail::RegisterSingleton(m_Instance, *this, Minigames::MiniGameBase::StaticType(),
                                    "ComponentSingletonPersistent");
    isStandalone = false;
    isTouchEnabled = Input::IsTouchSupported();
    // Turning the preference off keeps `OnStart` from replacing the demo with the record's level.
    // `SetDemoLevel` also clears the option bits, so the first start goes straight to the race
    // instead of the level menu.
    if (World::TutorialFlags::TutorialActive) {
        isPlayerPrefenceEnabled = false;
        SetDemoLevel();
    }
    // Keyed by object name, so of two cameras with the same name the later one found stays.
    // `OnStart` runs the same loop again to take in cameras that have appeared since.
    for (const Ref<Camera>& camera : FindComponents<Camera>(Search::WithInactive))
        cameraDictionary[camera->GetObject()->GetName()] = camera;
}

void DragonRacingGameManager::OnDestroy() {
    // Another manager may be the cached one by now; its reference must survive this object's end.
    if (s_Instance == this)
        s_Instance = {};
    // The racers and their dragons fly in the scene's environment, which outlives this object
    // when the game quits and the scene waits for the island to load: the race ends here.
    for (const Ref<Player>& racer : players) {
        // A racer can be gone before the manager, and its entry is then empty.
        if (!racer)
            continue;
        // The dragon is a separate object reached through its racer, so it is destroyed while the
        // racer can still be asked for it.
        if (racer->character)
            Destroy(racer->character->GetObject());
        Destroy(racer->GetObject());
    }
    players.clear();
}

// The area is ignored, as the race has one list of levels. `currentLevel` is set first because
// `InvalidateLevel` looks the level up by it.
void DragonRacingGameManager::SetLevel(int, int level) {
    currentLevel = level;
    InvalidateLevel();
}

void DragonRacingGameManager::SetRandomLevel(int) {
    std::vector<int> ids;
    for (const DragonRacingLevelData& level : gameData->levels)
        ids.push_back(level.id);
    SetLevel(0, Dudu::RandomUtil::GetValue(ids));
}

// Takes the lowest playable level of the current difficulty, which leaves out the demo, the
// tutorial and disabled levels.
void DragonRacingGameManager::SetLevel(int) {
    SetLevel(0, gameData->GetMinLevel(currentDifficulty));
}

void DragonRacingGameManager::SetTutorialLevel() {
    SetLevel(0, gameData->GetTutorialLevel(currentDifficulty));
}

void DragonRacingGameManager::SetDemoLevel() {
    SetLevel(0, gameData->GetDemoLevel());
}

// Does nothing while no local racer exists, so menus may call it before a course has its racers.
// The setting goes to the racer found now; one created later does not inherit it from here.
void DragonRacingGameManager::SetInteractionEnabled(bool value) {
    if (const Ref<class LocalPlayer> local = LocalPlayer())
        local->SetInteractionEnabled(value);
}

Ref<LocalPlayer> DragonRacingGameManager::LocalPlayer() const {
    // Searched anew on each call, since racers are replaced from race to race. The word `class` is
    // needed: inside this class the plain name means the member function, not the type.
    return FindComponent<class LocalPlayer>(Search::WithInactive);
}

void DragonRacingGameManager::InvalidateLevel() {
    // A copy, found by id alone: `currentDifficulty` plays no part, and later changes to
    // `currentLevel` do not show until this or `DoLoadGame` runs again.
    levelData = gameData->GetLevel(currentLevel);
    if (IsDemoLevel()) {
        ResetPlayerTutorialProgress();
        settingOptions = 0;
    } else {
        // Applies to the tutorial too, so a caller that wants to skip the menu must remove the bit
        // after choosing the level. With the default bits 1 | 2 = 3 nothing changes; after a demo,
        // 0 becomes 2.
        AddSettingOption(LEVEL_SELECT_MENU);
    }
}

void DragonRacingGameManager::ResetPlayerTutorialProgress() {
    // The record is a local copy; without the save at the end the removals would be lost.
    Skarnel::SkarnelGamePlayerData record = BrandUtil::GetPlayer();
    record.RemoveTutorialComplete(int(GameType::RACING));
    record.RemoveStoryPlayed({BrandUtil::StoryKey(StoryNames::HIT_OBSTACLE),
                              BrandUtil::StoryKey(StoryNames::TUTORIAL),
                              BrandUtil::StoryKey(StoryNames::FINISHED_DEMO_LEVEL)});
    BrandUtil::SavePlayer(record);
}

}

// The flow of a visit: the hub's hooks, reloads, menus and music.

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr int TargetFrameRate = 60;
constexpr float TitleDelay = 0.5f;
constexpr float TitleIrisDelay = 0.1f;
constexpr float TitleIrisSeconds = 2;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.5f;
constexpr float TutorialIrisSeconds = 0.5f;
constexpr float TutorialIrisOpenDelay = 0.3f;
constexpr float TutorialIrisOpenSeconds = 1;
constexpr char TouchInstructions[] =
    "Soar upwards or dive downwards by tapping and holding the climb and dive buttons";
constexpr char KeyInstructions[] =
    "Soar upwards or dive downwards by pressing and holding keyboard up and down arrow buttons";

}

void DragonRacingGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    AudioManager::ApplyPlayerPreferences();
    // Every frame waits for the display, so that the dragons fly without tearing.
    Window::SetVerticalSyncCount(1);
    playerStartPositions = GetComponentsInChildren<PlayerStartPosition>(Search::WithInactive);
    for (const Ref<Camera>& camera : FindComponents<Camera>(Search::WithInactive))
        cameraDictionary[camera->GetObject()->GetName()] = camera;
    // Must come before the record is read: it fills in a missing level and difficulty, which the
    // lines below rely on.
    DragonRacingUtils::InvalidatePlayer(*gameData);
    const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    // Caps the saved level at the highest playable one of the saved difficulty: a saved 9 with a
    // highest level of 6 gives 6. With the preference off, the level chosen earlier stays.
    if (isPlayerPrefenceEnabled)
        currentLevel =
            std::min(record.selectedLevelId, gameData->GetMaxLevel(record.selectedDifficulty));
    InvalidateLevel();
    onMapLoaded.Add(this, &DragonRacingGameManager::OnFirstMapLoaded);
}

void DragonRacingGameManager::OnFirstMapLoaded() {
    // The first start of a visit comes once its first course stands, not from the hub's load.
    StartGame();
    // Drops the other listeners of the event as well. Later loads must not start the game from
    // here, because their after-load action calls `StartGame` itself.
    onMapLoaded.RemoveAll();
}

void DragonRacingGameManager::DoLoadGame() {
    // Refreshes the level without calling `InvalidateLevel`, which would set `LEVEL_SELECT_MENU`
    // again. `RestartLevel` and `PlayTutorialLevel` clear that bit before loading and need it
    // still clear when the game starts.
    levelData = gameData->GetLevel(currentLevel);
    SetState<RaceLoadGameState>();
}

void DragonRacingGameManager::DoStartGame() {
    // The bit is read at this moment, so callers may restore it as soon as `StartGame` has
    // returned.
    if (HasSettingOption(LEVEL_SELECT_MENU))
        SetState<RaceGameSettingsState>();
    else
        SetState<RaceActiveGameState>();
}

void DragonRacingGameManager::DoEndGame() {
    OnGameEnd(Minigames::MinigameOutputData());
}

void DragonRacingGameManager::SetOptionsMenuActive(bool value) {
    if (optionsMenuTransform)
        optionsMenuTransform->SetActive(value);
}

Ref<AudioChannel> DragonRacingGameManager::PlayMusic(Ref<AudioClip> clip, float volume,
                                                     bool looping, Action<> onComplete) {
    // The old music stops even when nothing new can be played, so an empty clip serves as silence.
    // Clearing the channel keeps the early return from leaving a stopped one behind.
    StopMusic();
    m_MusicChannel = {};
    if (!AudioManager::IsAvailable() || !clip)
        return {};
    m_MusicChannel = AudioManager::Instance()->PlayAudioOn(
        audioObject, clip, musicVolume * volume, AudioLayerType::MUSIC, 1, 0, looping, true);
    // Without a channel `onComplete` is dropped and does not run, so nothing essential should
    // depend on it when audio may be unavailable.
    if (m_MusicChannel && onComplete)
        m_MusicChannel->onComplete.Add(std::move(onComplete));
    return m_MusicChannel;
}

void DragonRacingGameManager::ShowTitleScreen(Action<> onComplete) {
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleDelay, {}, {this, [this, onComplete] {
                                              SetInteractionEnabled(true);
                                              if (onComplete)
                                                  onComplete();
                                          }});
    const auto iris = hud->CreateMaskTransition();
    // Puts the mask in its closed state at once, so that there is something to open: it waits 0.1
    // s, opens over 2 s and then destroys its own object.
    iris->SetAnimatedIn();
    iris->AnimateOut(TitleIrisDelay, TitleIrisSeconds, {},
                     {iris, [iris] { Destroy(iris->GetObject()); }});
}

void DragonRacingGameManager::RemoveTitleScreen() {
    for (const auto& title : FindComponents<TitleScreen>(Search::WithInactive))
        Destroy(title->GetObject());
}

void DragonRacingGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRangeMessage(this, DragonRacingUtils::GetStoredObjectiveLabels(levelData),
                               SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void DragonRacingGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel = ShowInstructionScreen(this, startDelay, {}, std::move(onClosed));
    panel->SetLabel(0, isTouchEnabled ? TouchInstructions : KeyInstructions);
}

Ref<AcceptMessage> DragonRacingGameManager::ShowAcceptMessage(const std::string& label,
                                                              const std::string& acceptButton,
                                                              const std::string& cancelButton) {
    const auto message = Instantiate<AcceptMessage>(AcceptMessageTemplate, canvasTransform);
    message->SetLabelText(label);
    if (!acceptButton.empty())
        message->SetAcceptButtonText(acceptButton);
    if (!cancelButton.empty())
        message->SetCancelButtonText(cancelButton);
    message->AnimateIn();
    return message;
}

Ref<ConfirmMessage> DragonRacingGameManager::ShowConfirmMessage(const std::string& label) {
    const auto message = Instantiate<ConfirmMessage>(ConfirmMessageTemplate, canvasTransform);
    message->SetLabelText(label);
    message->AnimateIn();
    return message;
}

void DragonRacingGameManager::AskBeforeLeaving(const std::string& label,
                                               const std::string& acceptButton,
                                               const std::string& cancelButton,
                                               Action<> onClosedAfterOk) {
    const auto question = ShowAcceptMessage(label, acceptButton, cancelButton);
    // OK does not run the action itself but hangs it on the closing of the message, so it starts
    // once the question has gone. Cancel leaves `onClose` alone and resumes. The game is still
    // paused when the action runs, so the action has to see to the resuming.
    question->onOk = {this, [question, onClosedAfterOk] { question->onClose = onClosedAfterOk; }};
    question->onCancel = {this, &DragonRacingGameManager::Resume};
}

void DragonRacingGameManager::ShowOptionsMenuAtFrameEnd() {
    StartRoutine(OptionsMenuAtFrameEnd());
}

Routine DragonRacingGameManager::OptionsMenuAtFrameEnd() {
    co_await EndOfFrame();
    ShowOptionsMenu();
}

// Objectives and instructions return here while the game is still paused, so `Pause` can run
// several times before a single `Resume`; the two must not be treated as counted pairs.
void DragonRacingGameManager::ShowOptionsMenu() {
    // The menu is made after the pause, or the pause would hold it too.
    Pause();
    const auto menu = Instantiate<OptionsMenu>(OptionsMenuTemplate, canvasTransform);
    menu->AnimateIn();
    if (!isLevelSelected) {
        OptionsMenu::ShowDisabled(menu->levelSelectButton);
        OptionsMenu::ShowDisabled(menu->objectivesButton);
    }
    if (!isPlayingLevel)
        OptionsMenu::ShowDisabled(menu->restartLevelButton);
    // Dimmed but still pressable, unlike the disabled buttons above: a press explains that the
    // level has no objectives.
    if (!levelData.hasResultRewards && menu->objectivesButton)
        menu->objectivesButton->SetAlpha(DimmedAlpha);

    menu->onObjectivesPress = {
        this, [this, menu] {
            if (!levelData.hasResultRewards) {
                ShowConfirmMessage(GlobalSharedStrings::NO_OBJECTIVES_FOR_TUTORIAL_LEVEL);
                // Leaves the options menu open beneath the message, so nothing has to reopen it.
                return;
            }
            menu->AnimateOut();
            // The menu is on its way out, so the message waits half a second; closing it builds a
            // new options menu.
            ShowObjectivesMessage(ReopenDelay, {this, &DragonRacingGameManager::ShowOptionsMenu});
        }};
    menu->onInstructionsPress = {
        this, [this, menu] {
            menu->AnimateOut();
            ShowInstructions(ReopenDelay, {this, &DragonRacingGameManager::ShowOptionsMenu});
        }};
    menu->onPlayTutorialPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  const Action<> playTutorial{this, [this] {
                                                                  PlayTutorialLevel();
                                                                  Resume();
                                                              }};
                                  // The question is asked just when a race would be lost;
                                  // otherwise the tutorial starts as soon as the menu has gone.
                                  if (isPlayingLevel)
                                      AskBeforeLeaving(GlobalSharedStrings::PLAY_TUTORIAL_MESSAGE,
                                                       {}, {}, playTutorial);
                                  else
                                      playTutorial();
                              }});
        }};
    menu->onRestartPress = {this, [this, menu] {
                                menu->AnimateOut(
                                    {this, [this] {
                                         AskBeforeLeaving(
                                             GlobalSharedStrings::RESTART_LEVEL_ACCEPT_MESSAGE, {},
                                             {}, {this, [this] {
                                                      // Resumes before the reload, whereas
                                                      // `ShowLevelSelect` stays paused until its course is
                                                      // loaded. `RestartLevel` resumes once more after
                                                      // loading.
                                                      Resume();
                                                      RestartLevel();
                                                  }});
                                     }});
                            }};
    menu->onLevelSelectPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  AskBeforeLeaving(
                                      GlobalSharedStrings::LEAVE_LEVEL_ACCEPT_MESSAGE, "OK",
                                      "CANCEL", {this, &DragonRacingGameManager::ShowLevelSelect});
                              }});
        }};
    menu->onQuitPress = {this, [this, menu] {
                             menu->AnimateOut(
                                 {this, [this] {
                                      // Does not go through `AskBeforeLeaving`, because quitting
                                      // happens on the press of OK rather than after the message
                                      // has closed, and without a resume.
                                      const auto question = ShowAcceptMessage(
                                          GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE, "QUIT",
                                          "CANCEL");
                                      question->onOk = {this, &DragonRacingGameManager::QuitGame};
                                      question->onCancel = {this, &DragonRacingGameManager::Resume};
                                  }});
                         }};
    menu->onClosePress = {this, &DragonRacingGameManager::Resume};
}

void DragonRacingGameManager::ReloadLevel(Action<> afterLoad) {
    // Stored before the load begins, so that the load state finds it. A second reload before the
    // first has finished replaces the waiting action.
    m_AfterLoad = std::move(afterLoad);
    LoadGame(Minigames::MinigameInputData());
}

void DragonRacingGameManager::RunAfterLoadAction() {
    // The member is emptied before the action runs, so an action that itself reloads can store a
    // new one without losing it. With nothing waiting, as on the first load of a visit, this does
    // nothing.
    if (Action<> action = std::exchange(m_AfterLoad, {}))
        action();
}

void DragonRacingGameManager::StartActiveStateDelayed() {
    StartRoutine(SetStateActiveDelayed());
}

Routine DragonRacingGameManager::SetStateActiveDelayed() {
    // Waits for as long as the list is empty; there is no time limit.
    while (trackLapTriggers.empty())
        co_await NextFrame();
    co_await NextFrame();
    SetState<RaceActiveGameState>();
}

void DragonRacingGameManager::RestartLevel() {
    // Makes the coming `StartGame` enter the race directly. Traced from 3: removing bit 2 leaves
    // 1, the start sees no menu option, and the action then restores 3 for later starts.
    RemoveSettingOption(LEVEL_SELECT_MENU);
    ReloadLevel({this, [this] {
                     StartGame();
                     AddSettingOption(LEVEL_SELECT_MENU);
                     Resume();
                 }});
}

void DragonRacingGameManager::ShowLevelSelect() {
    // Cleared at once, so that an options menu opened from now on has its restart button disabled.
    isPlayingLevel = false;
    AddSettingOption(LEVEL_SELECT_MENU);
    SetInteractionEnabled(false);
    ReloadLevel({this, [this] {
                     StartGame();
                     SetInteractionEnabled(true);
                     Resume();
                 }});
}

void DragonRacingGameManager::PlayTutorialLevel() {
    // Chosen before the iris closes, so the reload below already finds the tutorial in
    // `currentLevel`.
    SetTutorialLevel();
    ResetPlayerTutorialProgress();
    // The iris closes first and the rest runs from its callback, so the change of course happens
    // out of sight.
    hud->AnimateInMaskTransition(
        0, TutorialIrisSeconds,
        {this, [this] {
             RemoveTitleScreen();
             // The tutorial counts as a choice of level, which keeps the level select and
             // objectives buttons of the options menu enabled.
             isLevelSelected = true;
             isPlayingLevel = false;
             // Has to follow `SetTutorialLevel`, which sets this bit through `InvalidateLevel`.
             RemoveSettingOption(LEVEL_SELECT_MENU);
             ReloadLevel({this, [this] {
                              StartGame();
                              AddSettingOption(LEVEL_SELECT_MENU);
                              // A new mask reveals the started tutorial after 0.3 s, over 1 s. No
                              // `Resume` here, unlike the other reloads: the options menu calls it
                              // right after this method.
                              const auto iris = hud->CreateMaskTransition();
                              iris->AnimateOut(TutorialIrisOpenDelay, TutorialIrisOpenSeconds, {},
                                               {iris, [iris] { Destroy(iris->GetObject()); }});
                          }});
         }});
}

}
