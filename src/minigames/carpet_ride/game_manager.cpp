/*
 * Carries the ride from the host's load and start hooks through its states. A load sets levelData
 * from currentLevel and enters the load state, which brings in the room and raises OnGameLoad. A
 * listener placed there beforehand calls StartGame, and the start then reads menuOptions to choose
 * between the menus and the ride itself. Room loads are routines that share a counter, so a newer
 * request overrules an older one. The physics settings are global, so they are saved and changed
 * on creation and put back on destruction.
 */
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/brand/tellmoor_base.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/carpet_ride/game_camera.h"
#include "minigames/carpet_ride/game_states.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/special_behaviours.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/manual_simulation.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideGameState, Engine::Behaviour)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideGameManager,
             Tellmoor::TellmoorMiniGameBaseManager,
             Fields(onCharacterEnteredRoom, onLevelCompleted, onPlayerCrashed, onPlayerGemCollected,
                    onPlayerCharacterAdded, onEnvirionmentSceneChanged, LevelResultMessageTemplate,
                    LevelResultFailedMessageTemplate, OptionsMenuTemplate,
                    InstructionsScreenTemplate, ObjectivesMessageTemplate, StorySceneTemplate,
                    CharacterSelectMenuTemplate, BlackFaderTemplate, gameData, hud, gameCamera,
                    canvasTransform, environmentTransform, menuMusicAudioClip,
                    gameBridgeMusicAudioClip, gameMusicAudioClip, musicVolume, audioPlayer,
                    menuOptions, isDifficultyLocked, isPlayerPrefenceEnabled, gravity),
             Watched(currentLevel, currentDifficulty, isTouchEnabled, isPlayingStory, sessionData,
                     levelData),
             Methods(ShowOptionsMenu, ShowLevelSelect, RestartGame))

namespace Tellmoor::MagicCarpetRide {

namespace {

constexpr int TargetFrameRate = 60;
constexpr int SolverIterations = 10;
constexpr float TitleDelay = 0.5f;
constexpr float ObjectivesDimmedAlpha = 0.6f;
constexpr float ReopenDelay = 0.5f;

Ref<MagicCarpetRideGameManager> s_Instance;

}

void MagicCarpetRideGameState::OnCreate() {
    // The manager is looked up on the state's own scene object, so a state has to be created there
    // to have one.
    gameManager = GetComponent<MagicCarpetRideGameManager>();
}

Ref<MagicCarpetRideGameManager> MagicCarpetRideGameManager::Instance() {
    // Looks the manager up when the slot is empty and keeps it. OnDestroy empties the slot, so the
    // next call searches again and can find the manager of a newly loaded scene.
    if (!s_Instance)
        s_Instance = FindComponent<MagicCarpetRideGameManager>();
    return s_Instance;
}

void MagicCarpetRideGameManager::OnCreate() {
    TellmoorMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    isStandalone = Scenes::GetLoaded().size() == 1;
    // The settings have to be saved before the lines below change them, since OnDestroy applies
    // this copy for whatever runs after the ride.
    m_DefaultPhysicsSettings.SaveCurrentSettings();
    m_HasDefaultPhysicsSettings = true;
    Dudu::PhysicsSettingData::SetAllCollisonEnabled();
    PhysicsSettings& physics = Physics2D::Settings();
    // Bullets pass through one another.
    const int bullets = Layers::FromName(GameLayerName::BULLET);
    physics.layers.SetIgnored(bullets, bullets);
    physics.steppedByScript = true;
    physics.gravity = {gravity.x, gravity.y, 0};
    physics.positionIterations = SolverIterations;
    physics.velocityIterations = SolverIterations;
    isTouchEnabled = Input::IsTouchSupported();
}

void MagicCarpetRideGameManager::OnStart() {
    Dudu::AudioManager::ApplyPlayerPreferences();
    const MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::InvalidatePlayer(*gameData);
    if (isPlayerPrefenceEnabled) {
        // A saved level above the asset's highest is pulled down to it: a saved 12 with a highest
        // id of 8 gives 8.
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevel());
        currentDifficulty = player.selectedDifficulty;
    }
    // This listener works once: it removes itself before it starts the game, so a later load does
    // not start the game through it again.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, [this](const Minigames::MinigameInputData&) {
        OnGameLoad.RemoveAll();
        StartGame();
    });
}

void MagicCarpetRideGameManager::OnDestroy() {
    // Only the manager that the slot holds may empty it, so the end of a second manager leaves the
    // first in place.
    if (s_Instance == this)
        s_Instance = {};
    Physics2D::Settings().steppedByScript = false;
    Time::SetScale(1);
    // Without a saved copy, as when OnCreate never ran, there is nothing to put back, and blank
    // settings must not be applied.
    if (m_HasDefaultPhysicsSettings)
        m_DefaultPhysicsSettings.ApplySavedSettings();
    TellmoorMiniGameBaseManager::OnDestroy();
}

void MagicCarpetRideGameManager::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetEvenRandomId(gameData->levels, currentLevel);
}

void MagicCarpetRideGameManager::SetTutorialLevel() {
    currentLevel = gameData->GetTutorialLevel().id;
}

void MagicCarpetRideGameManager::SetInteractionEnabled(bool value) {
    if (localPlayer)
        localPlayer->SetInteractionEnabled(value);
}

void MagicCarpetRideGameManager::DoLoadGame() {
    // Throws when the asset has no level of this id. It has to come before the change of state,
    // because the load state takes the room's path from levelData.
    levelData = gameData->GetLevel(currentLevel);
    SetState<MagicCarpetRideLoadGameState>();
}

void MagicCarpetRideGameManager::DoStartGame() {
    StartRoutine(StartGameDelayed());
}

Routine MagicCarpetRideGameManager::StartGameDelayed() {
    // Waits frame by frame while a room is loading, so that no state starts without its room. With
    // only the title flag set, value 1, the test below fails and the ride starts with no menu and
    // no title.
    while (m_IsLoadingEnvironment)
        co_await NextFrame();
    if (HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU) ||
        HasMenuOption(GameMenuOption::CHARACTER_SELECT_MENU))
        SetState<MagicCarpetRideGameSettingsState>();
    else
        SetState<MagicCarpetRideActiveGameState>();
}

void MagicCarpetRideGameManager::DoEndGame() {
    RaiseGameEnd();
}

void MagicCarpetRideGameManager::DoQuitGame() {
    if (OnGameQuit.HasListeners())
        OnGameQuit();
}

void MagicCarpetRideGameManager::StartLoadingEnvironment(Action<> onComplete, int room) {
    StopLoadingEnvironment();
    m_IsLoadingEnvironment = true;
    // The path is worked out now and handed over by value, so a later change of levelData does not
    // redirect a load under way.
    StartRoutine(LoadEnvironment(gameData->GetScenePath(levelData, room), std::move(onComplete)));
}

void MagicCarpetRideGameManager::StopLoadingEnvironment() {
    // A load under way is left to finish, and its result dropped.
    ++m_EnvironmentLoad;
    m_IsLoadingEnvironment = false;
}

Routine MagicCarpetRideGameManager::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    // Takes this load's number. The first load gets 2, as StopLoadingEnvironment has already made
    // the counter 1. If another is asked for meanwhile it gets 4, so the first wakes, finds 4
    // instead of 2, destroys its room and returns without calling onComplete.
    const int load = ++m_EnvironmentLoad;
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(scenePath, SceneObjectName::ENVIRONMENT, environmentTransform,
                                 "The carpet ride's room", loaded);
    if (load != m_EnvironmentLoad) {
        if (loaded->root)
            Destroy(loaded->root);
        co_return;
    }
    // Cleared before onComplete, which may start the game or another load: StartGameDelayed then
    // has nothing to wait for, and the flag of a new load is not wiped.
    m_IsLoadingEnvironment = false;
    if (loaded->root) {
        loaded->root->SetLocalPosition({});
        loaded->root->SetLocalScale(Vector3::One);
        sceneEnvironment = loaded->root->GetComponent<SceneEnvironment>();
        if (!sceneEnvironment)
            throw std::runtime_error("The carpet ride's room has no scene environment: " +
                                     scenePath);
        // A room starts at full speed and colour, whatever the last ride left.
        if (const auto simulation = FindComponent<Dudu::Physics2DManualSimulation>())
            simulation->speedFactor = 1;
        RampRoomSpeed(1, 0);
        onEnvirionmentSceneChanged();
    }
    // Runs even when no root came back, so that the caller's fader or wipe still ends. A room
    // without a scene environment throws above and does not get here.
    onComplete();
}

void MagicCarpetRideGameManager::ClearCurrentEnvironment() {
    // The rider goes too, because the active state creates it under this same parent.
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        Destroy(child);
}

Ref<Dudu::AudioChannel> MagicCarpetRideGameManager::PlayMusic(Ref<AudioClip> audioClip,
                                                              float volume, bool looping,
                                                              Action<> onComplete) {
    // The volume is taken as given here, while FadeMusicVolume multiplies by musicVolume: at 0.6,
    // a fade to 0.5 ends at 0.3.
    return music.Play(audioPlayer, audioClip, volume, looping, true, std::move(onComplete));
}

void MagicCarpetRideGameManager::FadeMusicVolume(float volume, float duration, float startDelay) {
    music.FadeTo(*this, musicVolume * volume, {.duration = duration, .startDelay = startDelay});
}

void MagicCarpetRideGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, std::move(onComplete));
}

void MagicCarpetRideGameManager::ShowTitleScreen(Action<> onComplete) {
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleDelay, {this, [this, onComplete] {
                                          // Control returns before onComplete runs, so that the
                                          // callback has the last word on it.
                                          SetInteractionEnabled(true);
                                          onComplete();
                                      }});
}

void MagicCarpetRideGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(
        this, ObjectivesDimmedAlpha, ReopenDelay,
        [this](float startDelay, Action<> onClosed) { ShowInstructions(startDelay, onClosed); });
    menu->onLevelSelectPress = {
        this,
        [this, menu] { menu->AnimateOut({this, &MagicCarpetRideGameManager::ShowLevelSelect}); }};
    menu->onQuitPress = {this, &MagicCarpetRideGameManager::AskToQuit};
}

void MagicCarpetRideGameManager::AskToQuit() {
    AskToQuitGame(this, "QUIT");
}

void MagicCarpetRideGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    const auto message =
        Instantiate<Dudu::ObjectivesRangeMessage>(ObjectivesMessageTemplate, canvasTransform);
    // The labels follow currentLevel and not levelData, which may hold the tutorial while
    // currentLevel names another level.
    const std::array<std::string, 3> labels =
        MagicCarpetRideUtils::GetObjectiveLabels(*gameData, currentLevel, currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
}

void MagicCarpetRideGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<Dudu::InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    if (isTouchEnabled) {
        panel->SetLabel(0, "Press and drag your finger in a direction to move through the cave");
        panel->SetLabel(1, "Press the special button to slow down time\nthis helps to avoid "
                           "collision!");
    } else {
        panel->SetLabel(0, "Press the arrow keys buttons to move through the cave");
        panel->SetLabel(1, "Press the spacebar key to enable your special\nthis slows down time "
                           "to help avoiding collision!");
    }
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

void MagicCarpetRideGameManager::ReloadFromOptions(int menuOptionsOnStart,
                                                   bool enablesInteraction) {
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(
        this, [this, menuOptionsOnStart, enablesInteraction](const Minigames::MinigameInputData&) {
            StartGame();
            // Set after StartGame, because that start has to read the old flags first. RestartGame
            // clears 2 and 4 to skip the menus once, and the 6 it passes here brings them back for
            // the next start; -1 leaves the flags alone.
            if (menuOptionsOnStart >= 0)
                menuOptions = menuOptionsOnStart;
            OnGameLoad.RemoveAll();
            if (enablesInteraction)
                SetInteractionEnabled(true);
            Resume();
        });
    DoLoadGame();
}

void MagicCarpetRideGameManager::ShowLevelSelect() {
    SetInteractionEnabled(false);
    // Gives 2 + 4 = 6. The title flag is left out, so the menus open without the title screen.
    menuOptions =
        int(GameMenuOption::GAME_SETTINGS_MENU) | int(GameMenuOption::CHARACTER_SELECT_MENU);
    ReloadFromOptions(-1, true);
}

void MagicCarpetRideGameManager::RestartGame() {
    ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    ClearMenuOption(GameMenuOption::CHARACTER_SELECT_MENU);
    ReloadFromOptions(int(GameMenuOption::GAME_SETTINGS_MENU) |
                          int(GameMenuOption::CHARACTER_SELECT_MENU),
                      false);
}

}
