/*
 * Runs the ball puzzle from its arrival in the host to its removal: it takes over the shared
 * physics settings, loads level scenes, dresses the balls from the save and opens the game's
 * screens. Loading and starting are joined by OnGameLoad, whose listener works once:
 * CompleteFirstLoad raises it, and the listener clears the list and calls StartGame. RestartGame
 * swaps in a listener of its own. The selection lives in currentLevel, and levelData is the record
 * looked up from it, so a change of currentLevel reaches levelData only at the next lookup.
 */
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/fennick_base.h"

#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/util/random_util.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/game_camera.h"
#include "minigames/fennick/game_states.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/local_player.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Fennick::SuperColliderGameState, Engine::Behaviour)
LUM_DESCRIBE(Fennick::SuperColliderGameManager, Fennick::FennickMiniGamesBaseManager,
             Fields(onStoryCompleted, onBallCollision, onClayUsedChanged, onClayDrawEmpty,
                    onSimulationStarted, onSimulationEnded, onPlayerAdded, onPlayerRemoved,
                    onLevelCompleted, onSimulationPlayPressed, onLauncherPowerChanged,
                    OptionsMenuTemplate, StorySceneTemplate, ObjectivesMessageTemplate,
                    InstructionsScreenTemplate, ResultMessageTemplate, BlackFaderTemplate,
                    BackgroundSceneTemplate, EraseEffectTemplate, gameData, hud, gameCamera,
                    canvasTransform, environmentContainerTransform, currentLevel, currentDifficulty,
                    menuMusic1AudioClip, menuMusic2AudioClip, gameMusic1AudioClip,
                    gameMusic2AudioClip, resultsIntroMusicAudioClip, resultsMusic1AudioClip,
                    resultsMusic2AudioClip, musicVolume, audioPlayer, sceneGravity, menuOptions,
                    isPlayerPrefenceEnabled),
             Watched(levelData, sessionData, isPlayingStory, m_CarUsed),
             Methods(ShowOptionsMenu, RestartGame))

namespace Fennick {
namespace {

// Goes with GameConstants::fixedDeltaTime, which is 1/60 s. With one step a frame, 30 frames a
// second would play the simulation at half speed, so the two have to change together.
constexpr int TargetFrameRate = 60;
// Used for both position and velocity. More iterations make contacts settle more exactly but cost
// time in every step.
constexpr int SolverIterations = 20;
constexpr float TitleDelay = 0.5f;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.2f;

}

void SuperColliderGameState::OnCreate() {
    // The state has to sit on the same object as the manager for this lookup to find it.
    gameManager = GetComponent<SuperColliderGameManager>();
}

void SuperColliderGameManager::OnCreate() {
    FennickMiniGamesBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    // One physics step a frame from the first run on, as after a slow motion, and not the
    // island's step length until the first collision.
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    // Has to come before the collision, gravity and iteration changes below; saved any later, the
    // game's own values would be what OnDestroy puts back.
    SavePhysicsSettings();
    Dudu::PhysicsSettingData::SetAllCollisonEnabled();
    PhysicsSettings& physics2D = Physics2D::Settings();
    physics2D.gravity = {sceneGravity.x, sceneGravity.y, 0};
    physics2D.steppedByScript = true;
    physics2D.positionIterations = SolverIterations;
    physics2D.velocityIterations = SolverIterations;
    isStandalone = false;
}

void SuperColliderGameManager::OnStart() {
    // A layer that the player switched off stays silent.
    Dudu::AudioManager::ApplyPlayerPreferences();
    OnGameLoad.Add(this, &SuperColliderGameManager::OnGameLoaded);
}

void SuperColliderGameManager::OnDestroy() {
    ForgetInstance(this);
    // The host gives the island back the step length that it had before the game.
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    // The time scale outlives the game, so a slow motion cut short by leaving would otherwise
    // carry on in the host.
    Time::SetScale(1);
    Physics2D::Settings().steppedByScript = false;
    RestorePhysicsSettings();
    MiniGameBase::OnDestroy();
}

void SuperColliderGameManager::OnGameLoaded(const Minigames::MinigameInputData&) {
    // Repairs the stored record first; the copy read on the next line therefore already has a
    // selected level and settings for both balls.
    SuperColliderUtils::InvalidatePlayer(*gameData);
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    if (isPlayerPrefenceEnabled) {
        // Holds a saved selection within the enabled levels: with a highest id of 10, a saved 12
        // becomes 10 and a saved 4 stays 4. With the preference off, the level and difficulty
        // already set on the manager stand.
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevelId());
        currentDifficulty = int(player.selectedDifficulty);
    }
    levelData = gameData->GetLevel(currentLevel);
    // Makes the listener work once. Left registered, it would run again on a later load and put
    // the saved selection back over the current one.
    OnGameLoad.RemoveAll();
    StartGame();
}

void SuperColliderGameManager::SetRandomLevel(int) {
    // The argument is ignored. Only currentLevel changes here; DoLoadGame looks up the matching
    // levelData.
    currentLevel = Dudu::RandomUtil::GetEvenRandomId(gameData->levels, 0);
}

void SuperColliderGameManager::DoLoadGame() {
    levelData = gameData->GetLevel(currentLevel);
    SetState<SuperColliderLoadGameState>();
}

void SuperColliderGameManager::DoStartGame() {
    SetState<SuperColliderActiveGameState>();
}

void SuperColliderGameManager::SetInteractionEnabled(bool value) {
    // The player and the level come and go separately, so each is switched only if present.
    if (localPlayer)
        localPlayer->SetInteractionEnabled(value);
    if (sceneEnvironment)
        sceneEnvironment->SetInteractablesEnabled(value);
}

void SuperColliderGameManager::StartLoadingEnvironment(Action<> onComplete) {
    m_IsLoadingEnvironment = true;
    StartRoutine(LoadEnvironment(gameData->GetScenePath(levelData), std::move(onComplete)));
}

Routine SuperColliderGameManager::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    // Taken before the path is moved into the loader, for the error text below. "Levels/Ramp3"
    // gives "Ramp3"; without a slash, npos + 1 wraps to 0 and the whole string is kept.
    const std::string sceneName = scenePath.substr(scenePath.find_last_of('/') + 1);
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(std::move(scenePath), SceneObjectName::ENVIRONMENT,
                                 environmentContainerTransform, "The ball puzzle's level", loaded);
    // Cleared ahead of the checks, so a load that brought no root does not leave the manager
    // marked as loading.
    m_IsLoadingEnvironment = false;
    // Without a root the routine ends quietly: onComplete is not called and sceneEnvironment keeps
    // its earlier value.
    if (!loaded->root)
        co_return;
    sceneEnvironment = loaded->root->GetComponent<SceneEnvironment>();
    if (!sceneEnvironment)
        throw std::runtime_error(
            fmt::format("The ball puzzle's level \"{}\" has no scene environment", sceneName));
    sceneEnvironment->InitialiseReset();
    onComplete();
}

void SuperColliderGameManager::ClearEnvironment() {
    // Destroys the level's objects but does not touch sceneEnvironment; CompleteFirstLoad empties
    // that reference itself.
    environmentContainerTransform->DestroyChildren();
}

void SuperColliderGameManager::PrepareEnvironment() {
    if (!sceneEnvironment)
        return;
    sceneEnvironment->SetInteractablesVisible(false);
    sceneEnvironment->SetInteractablesEnabled(false);
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    for (const Ref<Character>& ball : sceneEnvironment->GetAll<Character>()) {
        // Searches by hand because GetCharacterCustomisationSettings throws when a ball has no
        // settings. CompleteFirstLoad gets here before OnGameLoaded validates the record, so a
        // ball may have none yet and then keeps the look it has in the scene. The iterator points
        // into the local player copy, which must outlive the loop.
        const auto settings =
            std::ranges::find(player.characterCustomisationSettings, ball->characterType,
                              &SuperColliderPlayerCharacterSettingsData::type);
        if (settings == player.characterCustomisationSettings.end())
            continue;
        ball->SetEyesFeature(settings->eyes);
        ball->SetMouthFeature(settings->mouth);
        ball->SetOtherFeature(settings->other);
    }
}

void SuperColliderGameManager::CompleteFirstLoad(Ref<SceneObject> blackFader) {
    if (blackFader) {
        if (const Ref<Dudu::BlackFader> fader = blackFader->GetComponent<Dudu::BlackFader>()) {
            fader->FadeOut(0.1f, 1);
        }
    }
    // When the title or the level menu is already up, the level that has just arrived would stand
    // in front of the menu's backdrop and share its physics; the level picked next loads anew.
    if (const auto active = GetCurrentState().As<SuperColliderActiveGameState>();
        active && active->backgroundSceneObject) {
        ClearEnvironment();
        // Emptied along with the objects, so that SetInteractionEnabled and PrepareEnvironment
        // skip the level that is gone.
        sceneEnvironment = {};
    } else {
        PrepareEnvironment();
    }
    // Comes after the level is dressed or dropped, because the listener starts the game at once.
    // On later calls the list may be empty, as each listener removes itself.
    if (OnGameLoad.HasListeners())
        OnGameLoad(Minigames::MinigameInputData());
}

Ref<Dudu::AudioChannel> SuperColliderGameManager::PlayMusic(Ref<AudioClip> audioClip, float volume,
                                                            bool looping, bool stopCurrent,
                                                            Action<> onComplete) {
    // The volume is a share of musicVolume: 0.5 with a musicVolume of 0.6 plays at 0.3.
    // FadeInMusic passes musicVolume alone, without such a share.
    return music.Play(audioPlayer, audioClip, musicVolume * volume, looping, stopCurrent,
                      std::move(onComplete));
}

void SuperColliderGameManager::FadeInMusic(float duration, float startDelay) {
    music.FadeIn(*this, musicVolume, {.duration = duration, .startDelay = startDelay});
}

void SuperColliderGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete,
                                              Action<> onStarted) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, onStoryCompleted,
                        std::move(onComplete), std::move(onStarted));
}

void SuperColliderGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowBrandTitleScreen(this, TitleDelay, std::move(onComplete));
}

void SuperColliderGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRangeMessage(this,
                               SuperColliderUtils::GetObjectiveLabels(*gameData, currentLevel),
                               SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void SuperColliderGameManager::ShowInstructions(float startDelay, Action<> onAnimateOutStarted,
                                                Action<> onClosed) {
    ShowInstructionScreen(this, startDelay, std::move(onAnimateOutStarted), std::move(onClosed));
}

void SuperColliderGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(
        this, DimmedAlpha, ReopenDelay, [this](float startDelay, Action<> onClosed) {
            ShowInstructions(startDelay, {}, std::move(onClosed));
        });
    menu->onQuitPress = {this, &Self::AskToQuit};
}

void SuperColliderGameManager::AskToQuit() {
    AskToQuitGame(this);
}

void SuperColliderGameManager::RestartGame() {
    SetInteractionEnabled(true);
    // Drops a listener still waiting, be it OnGameLoaded, which could replace currentLevel with
    // the saved level, or one from an earlier restart, which would start the game twice.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, [this](const Minigames::MinigameInputData&) {
        OnGameLoad.RemoveAll();
        StartGame();
        // Repeated because the first call reached only the old level, while PrepareEnvironment
        // leaves a new level's interactables disabled.
        SetInteractionEnabled(true);
        Resume();
    });
    // Called only once the listener is in place, so that even a load that finishes at once finds
    // it.
    LoadGame(Minigames::MinigameInputData());
}

}
