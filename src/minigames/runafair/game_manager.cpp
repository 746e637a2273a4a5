/*
 * Carries the shop game from set-up to leaving: it changes the engine's physics, lighting and
 * quality settings, picks a level, loads that level's scene and hands control to one state at a
 * time. A load runs from DoLoadGame through the load state to the LoadEnvironment routine, whose
 * end raises OnGameLoad; OnGameLoaded then runs the action kept in m_OnLoaded, which is StartGame
 * unless RestartGame or LoadGameThen replaced it. Both of those set the action and listen before
 * they start the load. The states share levelData, sessionData, sceneEnvironment and localPlayer
 * through the manager.
 */
#include "minigames/runafair/game_manager.h"
#include "minigames/framework/messages/prompt_messages.h"

#include "engine/base/text.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/runafair/game_camera.h"
#include "minigames/runafair/game_states.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/runafair_base.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE_ENUM(RunAFair::GameMenuOption, TITLE_SCREEN_ON_START, GAME_SETTINGS_MENU,
                  DIFFICULTY_SETTINGS_MENU)
LUM_DESCRIBE(RunAFair::RunAFairGameState, Engine::Behaviour, Watched(gameManager))
LUM_DESCRIBE(RunAFair::RunAFairLoadGameState, RunAFair::RunAFairGameState)
LUM_DESCRIBE(RunAFair::RunAFairGameManager, RunAFair::StallmereMiniGameBaseManager,
             Fields(OptionsMenuTemplate, StorySceneTemplate, ObjectivesMessageTemplate,
                    InstructionsScreenTemplate, ResultMessageTemplate, BlackFaderTemplate, gameData,
                    hud, canvasTransform, environmentContainerTransform, gameCamera,
                    characterLayerMask, environmentCollisionLayerMask, currentLevel,
                    currentDifficulty, mainMenuIntroAudioClip, menuMusicLoop1AudioClip,
                    menuMusicLoop2AudioClip, resultsMusicAudioClip, gameMusicIntroAudioClip,
                    gameMusicLoopAudioClip, gameFrenzyIntroMusicAudioClip,
                    gameFrenzyLoopMusicAudioClip, musicVolume, audioPlayer, audioObject,
                    menuOptions, isPlayerPrefenceEnabled),
             Watched(levelData, sessionData, sceneEnvironment, localPlayer, isPlayingStory,
                     isTouchEnabled, AngryCustomers, HasSetFrenzyState, isUnloadingEnvironment,
                     lastSceneName),
             Methods(ShowOptionsMenu, RestartGame))

namespace RunAFair {
namespace {

constexpr float TitleDelay = 0.5f;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.15f;
constexpr char QuitAccept[] = "QUIT";
constexpr char MoveInstruction[] = "Press an arrow key to move your character in that direction";
constexpr char DashInstruction[] = "Press the F or any Shift key to dash and move faster";
constexpr char ActInstruction[] =
    "When you\u2019re near a highlighted object, press the Space key.\nThis performs an action "
    "such as to order, pick up, and place books and using the cash register";
// The position here is the label's index in ShowInstructions: 0 is moving, 1 dashing and 2 acting.
// Reordering the entries moves the texts to other labels.
constexpr const char* KeyboardInstructions[] = {MoveInstruction, DashInstruction, ActInstruction};

}

// The manager is looked up on the state's own object, so a state has to be attached there. The
// states' Startup methods use gameManager without testing it.
void RunAFairGameState::OnCreate() {
    gameManager = GetComponent<RunAFairGameManager>();
}

void RunAFairLoadGameState::Startup() {
    RunAFairGameManager& manager = *gameManager;
    if (manager.gameCamera) {
        manager.gameCamera->ResetToStart();
        manager.gameCamera->RemoveState();
    }
    // The camera's state is already dropped here, as a play leaves it following the character, and
    // ClearEnvironment destroys the shop and forgets the player.
    manager.ClearStoryScenes();
    manager.ClearEnvironment();
    if (manager.hud) {
        manager.hud->ResetToStart();
        manager.hud->ClearContent();
        manager.hud->ClearMessages();
        manager.hud->SetAnimatedOut();
    }
    // The cover goes up before the load begins and is kept in m_Fader, so that OnLoaded can fade
    // it once the new shop is in place.
    m_Fader = Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.StartLoadingEnvironment({this, &RunAFairLoadGameState::OnLoaded});
}

void RunAFairLoadGameState::OnLoaded() {
    if (m_Fader)
        if (const Ref<Dudu::BlackFader> fader = m_Fader->GetComponent<Dudu::BlackFader>())
            fader->FadeOut(FadeOutDelay, FadeOutTime);
    // Raising the event comes last because it can start play, which replaces this state. By now
    // LoadEnvironment has dropped its routine handle, so OnGameLoaded no longer sees a load under
    // way and lets the start through.
    gameManager->OnGameLoad(Minigames::MinigameInputData());
}

void RunAFairGameManager::OnCreate() {
    StallmereMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    isTouchEnabled = Input::IsTouchSupported();
    // The whole of the physics settings, the automatic stepping with them, so that the island
    // gets its own physics back.
    SavePhysicsSettings();
    defaultLightingSettings.SaveCurrentLightingSettings();
    // Only an existing shadow map is resized: a size of zero stays zero instead of becoming
    // ShadowMapSize.
    Quality::Settings& quality = Quality::GetSettings();
    quality.shadowEdge = Quality::ShadowEdge::Hard;
    quality.shadowDistance = ShadowDistance;
    if (quality.shadowMapSize > 0)
        quality.shadowMapSize = ShadowMapSize;
    // This and the gravity below have to follow SavePhysicsSettings, or OnDestroy would restore
    // the game's own values instead of the ones found on entry.
    IgnoreEnvironmentCollisions();
    PhysicsSettings& physics = Physics3D::Settings();
    physics.steppedByScript = true;
    physics.gravity = Gravity;
    // True when a single scene is loaded; with a second scene beside it the game counts as hosted.
    isStandalone = Scenes::GetLoaded().size() == 1;
}

// The environment's own colliders stop the characters and nothing else.
void RunAFairGameManager::IgnoreEnvironmentCollisions() {
    Dudu::PhysicsSettingData::CollideOnlyWith(environmentCollisionLayerMask, characterLayerMask);
}

void RunAFairGameManager::OnStart() {
    Dudu::AudioManager::ApplyPlayerPreferences();
    // The cached player is invalidated first, so that the read below does not work from a record
    // kept from before this start.
    RunAFairUtils::InvalidatePlayer(*gameData);
    // With the preference on, the saved difficulty and its level replace the values set on the
    // component. levelData is not filled here: DoLoadGame looks it up from currentLevel.
    if (isPlayerPrefenceEnabled) {
        const RunAFairPlayerData player = RunAFairUtils::GetPlayer();
        const DifficultyOption saved = player.SelectedDifficultyOrEasy();
        currentDifficulty = saved;
        currentLevel = RunAFairUtils::GetLevelForDifficulty(saved);
    }
    m_OnLoaded = {this, &Self::StartGame};
    OnGameLoad.Add(this, &RunAFairGameManager::OnGameLoaded);
}

void RunAFairGameManager::OnDestroy() {
    ForgetInstance(this);
    Physics3D::Settings().steppedByScript = false;
    RestorePhysicsSettings();
    defaultLightingSettings.ApplySavedLightingSettings();
    StallmereMiniGameBaseManager::OnDestroy();
}

void RunAFairGameManager::OnGameLoaded(const Minigames::MinigameInputData&) {
    // An event that arrives while the shop is still loading is ignored, and the listener stays in
    // place for the one the load state raises afterwards.
    if (IsLoadingEnvironment())
        return;
    // The listener is removed and the action taken out before the action runs. It therefore runs
    // once, and an action that itself calls RestartGame or LoadGameThen keeps the new listener and
    // action it registers.
    OnGameLoad.Remove(this, &RunAFairGameManager::OnGameLoaded);
    if (const Action<> loaded = std::exchange(m_OnLoaded, {}))
        loaded();
}

// Fills levelData at once, unlike SetLevel and SetDifficulty, because the play state's LoadGame
// reads it directly without passing through DoLoadGame.
void RunAFairGameManager::SelectLevelForDifficulty(DifficultyOption difficulty) {
    currentDifficulty = difficulty;
    currentLevel = RunAFairUtils::GetLevelForDifficulty(difficulty);
    levelData = gameData->GetLevel(currentLevel);
}

// The area is ignored. Only the level number changes here; levelData keeps the former level until
// DoLoadGame looks up the new one.
void RunAFairGameManager::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetEvenRandomId(gameData->levels, currentLevel);
}

// Resets the counters for what was received, keeps the input and logs the load. It does not bring
// in a shop, which is why LoadGameThen calls DoLoadGame after it.
void RunAFairGameManager::LoadGame(const Minigames::MinigameInputData& data) {
    m_TokensReceived = 0;
    m_XPReceived = 0;
    m_InputData = data;
    Minigames::MiniGameManager::LogMinigameLoad();
}

void RunAFairGameManager::DoLoadGame() {
    levelData = gameData->GetLevel(currentLevel);
    SetState<RunAFairLoadGameState>();
}

void RunAFairGameManager::DoStartGame() {
    SetState<RunAFairActiveGameState>();
}

void RunAFairGameManager::DoEndGame() {
    RaiseGameEnd();
}

void RunAFairGameManager::DoQuitGame() {
    // The results set it for a leaderboard that no screen of this game opens: the next game
    // must not find it.
    Minigames::MiniGameManager::LeaderboardSuffix.clear();
    LeaveGame();
}

// Drops a load still running before starting the next, so the earlier load's onComplete is not
// called. The folder path is a format pattern that takes the scene name: a pattern of "shops/{}"
// with the scene "Corner" gives "shops/Corner".
void RunAFairGameManager::StartLoadingEnvironment(Action<> onComplete) {
    StopLoadingEnvironment();
    const std::string path =
        fmt::format(fmt::runtime(gameData->sceneFolderPath), levelData.sceneName);
    m_LoadEnvironment = StartRoutine(LoadEnvironment(path, std::move(onComplete)));
}

void RunAFairGameManager::StopLoadingEnvironment() {
    m_LoadEnvironment.Stop();
    m_LoadEnvironment = {};
}

// Both parameters are taken by value because the routine outlives the call that starts it, and
// references to the caller's locals would dangle after the first wait.
Routine RunAFairGameManager::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    // A scene still unloading is waited for before lastSceneName is overwritten, so that the old
    // and new shops do not overlap, even when both are the same scene.
    while (isUnloadingEnvironment)
        co_await NextFrame();
    // Keeps what follows the last slash, for ClearEnvironment to find the scene by. Without a
    // slash, npos + 1 wraps to 0 and the whole path is kept. It has to be read before scenePath is
    // moved from below.
    lastSceneName = scenePath.substr(scenePath.find_last_of('/') + 1);
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    loaded->requiredRoots = {SceneObjectName::MAIN_CAMERA, SceneObjectName::DIRECTIONAL_LIGHT};
    co_await Dudu::LoadLevelRoot(std::move(scenePath), SceneObjectName::ENVIRONMENT,
                                 environmentContainerTransform, "The fair's shop", loaded);
    if (!loaded->root)
        co_return;
    // Woken again, so that its components start under the game's container.
    loaded->root->SetActive(false);
    sceneEnvironment = loaded->root->GetComponent<SceneEnvironment>();
    loaded->root->SetActive(true);
    // The handle is cleared before onComplete because IsLoadingEnvironment must already be false
    // when the callback raises OnGameLoad. It also leaves the handle free for a callback that
    // starts another load.
    m_LoadEnvironment = {};
    onComplete();
}

// Destroys the shop's objects and drops the references to them, which the states test before use.
// The scene they came from is unloaded only if one was loaded before and is still there; on the
// first load the name is empty.
void RunAFairGameManager::ClearEnvironment() {
    if (environmentContainerTransform)
        environmentContainerTransform->DestroyChildren();
    sceneEnvironment = {};
    localPlayer = {};
    if (!lastSceneName.empty() && Scenes::Find(lastSceneName))
        StartRoutine(UnloadScene());
}

Routine RunAFairGameManager::UnloadScene() {
    const Operation unload = Scenes::Unload(lastSceneName);
    isUnloadingEnvironment = true;
    while (!unload.IsDone())
        co_await NextFrame();
    isUnloadingEnvironment = false;
}

Ref<Dudu::AudioChannel> RunAFairGameManager::PlayMusic(Ref<AudioClip> audioClip, float volume,
                                                       bool looping, bool stopCurrent,
                                                       Action<> onComplete) {
    return music.Play(audioObject, audioClip, volume, looping, stopCurrent, std::move(onComplete));
}

void RunAFairGameManager::FadeMusicTo(float target, float duration, float startDelay,
                                      Action<> onComplete) {
    music.FadeTo(*this, target, {.duration = duration, .startDelay = startDelay},
                 std::move(onComplete));
}

void RunAFairGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, onStoryCompleted,
                        std::move(onComplete));
}

void RunAFairGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowBrandTitleScreen(this, TitleDelay, std::move(onComplete));
}

void RunAFairGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRequirementMessage(
        this, RunAFairUtils::GetObjectiveText(*gameData, currentLevel, currentDifficulty),
        SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void RunAFairGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel = ShowInstructionScreen(this, startDelay, {}, std::move(onClosed));
    // With touch the panel keeps its template's labels; otherwise the keyboard texts replace them.
    if (!isTouchEnabled) {
        for (int index = 0; index < int(std::size(KeyboardInstructions)); ++index)
            panel->SetLabel(index, KeyboardInstructions[index]);
    }
}

void RunAFairGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // Quitting from the menu asks for confirmation first instead of leaving at once.
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitAccept); }};
}

void RunAFairGameManager::RestartGame() {
    // Removing before adding keeps a single registration when a start or restart is already
    // waiting, and the new action below replaces the one that waited. Resume follows StartGame
    // because a restart can be chosen from a paused game.
    OnGameLoad.Remove(this, &RunAFairGameManager::OnGameLoaded);
    m_OnLoaded = {this, [this] {
                      StartGame();
                      Resume();
                  }};
    OnGameLoad.Add(this, &RunAFairGameManager::OnGameLoaded);
    DoLoadGame();
}

void RunAFairGameManager::LoadGameThen(Action<> onLoaded) {
    OnGameLoad.Remove(this, &RunAFairGameManager::OnGameLoaded);
    m_OnLoaded = std::move(onLoaded);
    OnGameLoad.Add(this, &RunAFairGameManager::OnGameLoaded);
    // The listener is already in place when the load begins. LoadGame resets the counters and
    // logs, which RestartGame leaves out, and DoLoadGame then brings in the shop.
    LoadGame(Minigames::MinigameInputData());
    DoLoadGame();
}

}
