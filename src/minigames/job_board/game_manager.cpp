/*
 * Runs the job board around the actual play: it chooses the level, loads and reloads it, and
 * handles music, story scenes, menus and questions. A load sets levelData from currentLevel and
 * enters the load state, which wipes the last session and then fires OnGameLoad. The handler
 * waiting there decides how play begins: OnFirstLoad just starts the game, while ReloadWith also
 * runs the caller's follow-up. A handler therefore has to be in place before DoLoadGame is called.
 * Panels that interrupt play pause the game, and the way each one closes decides whether it
 * resumes.
 */
#include "minigames/job_board/game_manager.h"
#include "minigames/framework/menus/options_menu.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/job_board/active_state.h"
#include "minigames/job_board/hud.h"

LUM_DESCRIBE(Tullova::TullovaMiniGamesBaseManager, Dudu::BrandMiniGameBaseManager)
LUM_DESCRIBE(Tullova::BabysitterHeroesGameState, Engine::Behaviour)
LUM_DESCRIBE(Tullova::LocalPlayer, Engine::Behaviour, Watched(isInteractionEnabled))
LUM_DESCRIBE_ENUM(Tullova::GameMenuOption, TITLE_SCREEN_ON_START, GAME_SETTINGS_MENU)
LUM_DESCRIBE(Tullova::BabysitterHeroesGameManager, Tullova::TullovaMiniGamesBaseManager,
             Fields(onStoryCompleted, onLevelCompleted, onJobsChanged, onCashAdded,
                    OptionsMenuTemplate, StorySceneTemplate, ObjectivesMessageTemplate,
                    InstructionsScreenTemplate, ResultMessageTemplate, gameData, hud,
                    canvasTransform, levelContainerTransform, currentLevel, currentDifficulty,
                    menuIntroMusicAudioClip, menuLoopMusicAudioClip, gameIntroMusicAudioClip,
                    gameLoopMusicAudioClip, gameBridgeMusicAudioClip,
                    gameResultsBridgeMusicAudioClip, gameResultsLoopMusicAudioClip, musicVolume,
                    audioPlayer, menuOptions, isPlayerPrefenceEnabled),
             Watched(levelData, sessionData, musicLayerVolume, isPlayingStory, isPlayingGame,
                     isTouchEnabled),
             Methods(ShowOptionsMenu, ShowLevelSelect, RestartGame))
LUM_DESCRIBE(Tullova::BabysitterHeroesLoadGameState, Tullova::BabysitterHeroesGameState)

namespace Tullova {

using namespace Dudu::ComponentExtensions;

namespace {

constexpr int TargetFrameRate = 60;
// Setting and fading the layer volume share this id, so either one can find and stop a fade that
// is still running.
constexpr char MusicFadeId[] = "musicLayerVolume";

}

// The load state's Startup uses gameManager without a check, so a state has to sit where this
// lookup finds the manager.
void BabysitterHeroesGameState::OnCreate() {
    gameManager = GetComponent<BabysitterHeroesGameManager>();
}

void BabysitterHeroesGameManager::OnCreate() {
    TullovaMiniGamesBaseManager::OnCreate();
    // Frame rate, step length and time scale belong to the whole application, so values left by an
    // earlier scene are replaced here.
    Application::SetTargetFrameRate(TargetFrameRate);
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    Time::SetScale(1);
    isTouchEnabled = Input::IsTouchSupported();
    // A launch from the hub leaves the hub's scene loaded beside this one too; only a game that
    // the hub did not launch goes to the start scene when it is left.
    isStandalone = Minigames::MiniGameManager::GetCurrentMinigame() == nullptr &&
                   Minigames::MiniGameManager::GetCurrentMinigameType() !=
                       Minigames::MiniGameType::TOLV_BabysitterHeroes;
}

void BabysitterHeroesGameManager::OnStart() {
    PrepareFirstLoad();
}

void BabysitterHeroesGameManager::OnDestroy() {
    ForgetInstance(this);
    // Step and scale outlive this object; without the reset, a scale changed during play would
    // carry over into the next scene.
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    Time::SetScale(1);
    MiniGameBase::OnDestroy();
}

void BabysitterHeroesGameManager::PrepareFirstLoad() {
    // Both OnStart and DoLoadGame come here, and exchange lets only the first call through. A
    // second pass would put the saved level back over currentLevel and replace the handler that
    // ReloadWith has just installed.
    if (std::exchange(m_IsPrepared, true))
        return;
    if (Dudu::AudioManager::IsAvailable())
        Dudu::AudioManager::ApplyPlayerPreferences();
    // The repair comes before the read, so that the copy below holds a selection that fits the
    // asset.
    BabysitterHeroesUtils::InvalidatePlayer(*gameData);
    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // When this is off, currentLevel and currentDifficulty keep the values they already have. When
    // it is on, the saved id is held within the enabled range: with levels 1 to 12, a saved 0
    // becomes 1 and a saved 15 becomes 12.
    if (isPlayerPrefenceEnabled) {
        currentLevel =
            std::clamp(player.selectedLevelId, gameData->GetMinLevel(), gameData->GetMaxLevel());
        currentDifficulty = player.selectedDifficulty;
    }
    levelData = gameData->GetLevel(currentLevel);
    // Leaves exactly one handler, so the first load starts the game once.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, &BabysitterHeroesGameManager::OnFirstLoad);
}

// Takes itself off before starting, so that a later load does not start the game through it again.
void BabysitterHeroesGameManager::OnFirstLoad(const Minigames::MinigameInputData&) {
    OnGameLoad.RemoveAll();
    StartGame();
}

// Moves only currentLevel; levelData follows at the next DoLoadGame.
void BabysitterHeroesGameManager::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetValue(gameData->levels).id;
}

void BabysitterHeroesGameManager::DoLoadGame() {
    // The hub may load the game before its first frame.
    PrepareFirstLoad();
    // Read again on every load, because currentLevel may have changed since the preparation.
    levelData = gameData->GetLevel(currentLevel);
    SetState<BabysitterHeroesLoadGameState>();
}

void BabysitterHeroesGameManager::DoStartGame() {
    SetState<BabysitterHeroesActiveGameState>();
}

// Does nothing while there is no local player, so the value is not remembered for one that appears
// later.
void BabysitterHeroesGameManager::SetInteractionEnabled(bool value) {
    if (localPlayer)
        localPlayer->SetInteractionEnabled(value);
}

void BabysitterHeroesGameManager::ClearLevelContainer() {
    if (levelContainerTransform)
        levelContainerTransform->DestroyChildren();
}

Ref<Dudu::AudioChannel> BabysitterHeroesGameManager::PlayMusic(Ref<AudioClip> audioClip,
                                                               float volume, bool looping,
                                                               bool stopCurrent,
                                                               Action<> onComplete) {
    // Three factors make the volume: a musicVolume of 0.5, a layer volume of 0.8 and a clip volume
    // of 0.5 give 0.2.
    const Ref<Dudu::AudioChannel> channel =
        music.Play(audioPlayer, audioClip, musicVolume * musicLayerVolume * volume, looping,
                   stopCurrent, std::move(onComplete), !looping);
    // Keeps the clip's own volume, not the product, because ApplyMusicVolume multiplies the other
    // two in again. In the example above, a layer volume lowered to 0.4 gives 0.5 * 0.4 * 0.5 =
    // 0.1; a stored 0.2 would give 0.04.
    if (channel)
        channel->baseVolume = volume;
    return channel;
}

// With no channel there is nothing to adjust; the layer volume stays in its field and PlayMusic
// applies it to the next clip.
void BabysitterHeroesGameManager::ApplyMusicVolume() {
    if (music.channel)
        music.channel->SetVolume(music.channel->baseVolume * musicLayerVolume * musicVolume);
}

void BabysitterHeroesGameManager::SetMusicLayerVolume(float volume) {
    // A fade left running would overwrite the new volume at its next update.
    RemoveMotionBehavioursById(this, MusicFadeId);
    musicLayerVolume = volume;
    ApplyMusicVolume();
}

void BabysitterHeroesGameManager::FadeMusicLayerVolume(float volume, float duration,
                                                       float startDelay, Action<> onComplete) {
    RemoveMotionBehavioursById(this, MusicFadeId);
    // The start value is taken now, not after the delay. A fade that replaces another begins where
    // that one stopped, say at 0.6, so the volume does not jump.
    const auto fade = Dudu::MakeMotion<Dudu::NumberMotion>(
        {.duration = duration, .startDelay = startDelay}, musicLayerVolume, volume);
    // The callback is stored inside the motion, so it holds a plain pointer; an owning one would
    // make the motion keep itself alive.
    Dudu::NumberMotion* fading = fade.get();
    fade->onUpdate = {this, [this, fading] {
                          musicLayerVolume = fading->currentValue;
                          ApplyMusicVolume();
                      }};
    fade->onComplete = std::move(onComplete);
    AddMotionBehaviour(this, fade, MusicFadeId, false, true);
}

Ref<Decisions::Story::StoryManager>
BabysitterHeroesGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete,
                                            Action<> onStarted) {
    // Paused before the scene is created, so that no play time runs while it opens.
    Pause();
    return PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, onStoryCompleted,
                               std::move(onComplete), std::move(onStarted));
}

void BabysitterHeroesGameManager::InvalidatePlayingStoryScene() {
    // Waits for the end of the frame and then asks about all story managers, so a scene that
    // follows another within the same frame keeps the flag set.
    WaitForFrameEnd(this, {this, [this] {
                               using Decisions::Story::StoryManager;
                               isPlayingStory = StoryManager::IsAnyTelling();
                           }});
}

void BabysitterHeroesGameManager::ShowTitleScreen(Action<> onComplete) {
    // While this is false, ShowOptionsMenu disables its level select and restart buttons.
    isPlayingGame = false;
    ShowBrandTitleScreen(this, TitleDelay, std::move(onComplete));
}

// The current level needs at least three star tiers, or GetObjectiveLabels throws. The options
// menu offers the objectives only where hasResultRewards is set.
void BabysitterHeroesGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRangeMessage(this,
                               BabysitterHeroesUtils::GetObjectiveLabels(*gameData, currentLevel),
                               SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void BabysitterHeroesGameManager::ShowInstructions(float startDelay, Action<> onAnimateOutStarted,
                                                   Action<> onClosed) {
    Pause();
    // The two callers' actions go to the panel here, which leaves onAnimateOutCompleted free for
    // deciding about the resume.
    const auto panel = ShowInstructionScreen(this, startDelay, std::move(onAnimateOutStarted),
                                             std::move(onClosed));
    panel->onAnimateOutCompleted = {
        this, [this] {
            // Opened from the options, which come back by
            // themselves, the game stays paused.
            if (!canvasTransform->GetComponentInChildren<Dudu::OptionsMenu>())
                Resume();
        }};
}

void BabysitterHeroesGameManager::ShowOptionsMenu() {
    const auto menu =
        Dudu::ShowBrandOptionsMenu(this,
                                   {.hasObjectives = levelData.hasResultRewards,
                                    .dimmedAlpha = DimmedAlpha,
                                    .reopenDelay = ReopenDelay},
                                   [this](float startDelay, Action<> onClosed) {
                                       ShowInstructions(startDelay, {}, std::move(onClosed));
                                   });
    if (!isPlayingGame) {
        Dudu::OptionsMenu::ShowDisabled(menu->levelSelectButton);
        Dudu::OptionsMenu::ShowDisabled(menu->restartLevelButton);
    }
    // Level select goes ahead without a question, while restart and quit ask first. In all three
    // the menu animates out before the next step, so the question does not open on top of it.
    menu->onLevelSelectPress = {this,
                                [this, menu] { menu->AnimateOut({this, &Self::ShowLevelSelect}); }};
    menu->onRestartPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  AskToLeave(
                                      Dudu::GlobalSharedStrings::RESTART_LEVEL_ACCEPT_MESSAGE,
                                      {this, &Self::RestartGame});
                              }});
        }};
    menu->onQuitPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  AskToLeave(Dudu::GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE,
                                             {this, &Self::QuitGame});
                              }});
        }};
}

// Expects a paused game: cancelling resumes it, while accepting runs only onYes, which must resume
// by itself if play goes on, as RestartGame does.
void BabysitterHeroesGameManager::AskToLeave(std::string_view question, Action<> onYes) {
    const auto message = Instantiate<Dudu::AcceptMessage>(AcceptMessageTemplate, canvasTransform);
    message->SetLabelText(std::string(question));
    message->onOk = std::move(onYes);
    message->onCancel = {this, &Self::Resume};
    message->AnimateIn();
}

void BabysitterHeroesGameManager::ReloadWith(Action<> afterStart) {
    SetInteractionEnabled(true);
    OnGameLoad.RemoveAll();
    // Installed before DoLoadGame, since the load state fires the event. The follow-up runs after
    // StartGame, so what it sets has the last word over what the start sets.
    OnGameLoad.Add(this, [this, afterStart](const Minigames::MinigameInputData&) {
        OnGameLoad.RemoveAll();
        StartGame();
        afterStart();
    });
    DoLoadGame();
}

void BabysitterHeroesGameManager::RestartGame() {
    hud->AnimateInMaskTransition({this, [this] {
                                      // Cleared only once the mask transition calls back, and kept
                                      // at 0 through StartGame; the settings menu option returns
                                      // in the follow-up. ShowLevelSelect sets that option before
                                      // the reload instead, so its start already sees it.
                                      menuOptions = 0;
                                      ReloadWith({this, [this] {
                                                      SetInteractionEnabled(true);
                                                      isPlayLocked = false;
                                                      Resume();
                                                      menuOptions =
                                                          int(GameMenuOption::GAME_SETTINGS_MENU);
                                                  }});
                                  }});
}

void BabysitterHeroesGameManager::ShowLevelSelect() {
    isPlayingGame = false;
    hud->AnimateInMaskTransition({this, [this] {
                                      menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                                      ReloadWith({this, [this] {
                                                      // Set a second time because the start in between may
                                                      // have turned it on, and the level menu does not
                                                      // count as play.
                                                      isPlayingGame = false;
                                                      SetInteractionEnabled(true);
                                                      isPlayLocked = false;
                                                      Resume();
                                                  }});
                                  }});
}

void BabysitterHeroesLoadGameState::Startup() {
    // The wipe comes before the event, because its handler starts the new game and would otherwise
    // meet old counters and cards. After the reset IsAllJobsShown is true, as 0 == 0, and means
    // nothing until jobsTotal is filled.
    gameManager->sessionData.ResetToStart();
    gameManager->ClearLevelContainer();
    if (gameManager->hud) {
        gameManager->hud->ClearContent();
        gameManager->hud->ClearMessages();
    }
    // Without a handler the level is only cleared and nothing starts.
    if (gameManager->OnGameLoad.HasListeners())
        gameManager->OnGameLoad(Minigames::MinigameInputData());
}

}
