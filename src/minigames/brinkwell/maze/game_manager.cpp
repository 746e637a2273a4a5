/*
 * Drives the maze from loading to result by swapping state components on the manager. The hub's
 * Do... hooks select the state, the load state covers the screen and starts the loading routine,
 * and that routine reports back through a callback and then the onMapLoaded event. States, HUD and
 * messages share the manager's level, difficulty, session and current environment. The level must
 * therefore be chosen before a load begins, and a run's result must still be in the session when
 * the game ends.
 */
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "engine/base/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/brinkwell/maze/active_game_state.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationGameState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationLoadGameState,
             Brinkwell::MazeNavigation::MazeNavigationGameState)
LUM_DESCRIBE(
    Brinkwell::MazeNavigation::MazeNavigationGameManager, Brinkwell::BrinkwellMiniGameBaseManager,
    Fields(onMazeMapOpened, onMazeMapShown, onMazeMapHidden, onExitReached, onWayointActivated,
           onMapLoaded, OptionsMenuTemplate, InstructionsScreenTemplate, ObjectivesMessageTemplate,
           StorySceneTemplate, BlackFaderTemplate, PlayerTemplate, ResultPassedMessageTemplate,
           ResultFailedMessageTemplate, gameData, hud, environmentContainer, canvasTransform,
           gameCamera, currentLevel, currentDifficulty, menuMusicAudioClip, gameMusicAudioClip,
           musicVolume, audioPlayer, audioObject, isPlayerPrefenceEnabled),
    Watched(levelData, sessionData, isPlayingStory, isTouchEnabled, timesLookedAtMap),
    Methods(ShowOptionsMenu))

namespace Brinkwell::MazeNavigation {
namespace {

using namespace NavigationPacing;

constexpr float DimmedAlpha = 0.15f;
constexpr char NoNormalMapTrophy[] = "BRKV_NO_NORMALMAP";
constexpr char QuitAccept[] = "QUIT";
// The shadows that suit the maze's low walls, where the quality level draws any.
constexpr float ShadowDistance = 40;
constexpr int ShadowMapSize = 1024;

}

// A state looks for the manager on its own object, so it has to be added there; Startup relies on
// this reference.
void MazeNavigationGameState::OnCreate() {
    gameManager = GetComponent<MazeNavigationGameManager>();
}

// The fader comes first so that the screen is covered while the HUD, the old maze and the camera
// are put back. The load is started last, into a container that has already been cleared. The
// fader is kept in a member because OnLoaded hands it to FinishLoad much later.
void MazeNavigationLoadGameState::Startup() {
    MazeNavigationGameManager& manager = *gameManager;
    m_Fader = Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.hud->ResetToStart();
    manager.hud->SetVisible(false);
    manager.hud->ClearMessages();
    manager.ClearEnvironment();
    manager.ClearStoryScenes();
    manager.gameCamera->ResetToStart();
    manager.StartLoadingEnvironment({this, &MazeNavigationLoadGameState::OnLoaded});
}

void MazeNavigationLoadGameState::OnLoaded() {
    gameManager->FinishLoad(m_Fader);
}

void MazeNavigationGameManager::OnCreate() {
    // The hub's step that keeps the manager across the game's own scene loads: the pause walk
    // reaches it there.
    BrinkwellMiniGameBaseManager::OnCreate();
    isTouchEnabled = Input::IsTouchSupported();
    // Taken before a maze scene can bring its own lighting, so that OnDestroy can put back what
    // was there before the game.
    defaultLightingSettings.SaveCurrentLightingSettings();
    Quality::Settings& quality = Quality::GetSettings();
    quality.shadowEdge = Quality::ShadowEdge::Hard;
    quality.shadowDistance = ShadowDistance;
    // A size of 0 is left alone, since setting one would ask for shadows that the quality level
    // leaves out; 2048, for example, becomes 1024.
    if (quality.shadowMapSize > 0)
        quality.shadowMapSize = ShadowMapSize;
    // Has to be in place before the first load finishes, or nothing would call StartGame for it.
    onMapLoaded.Add(this, &MazeNavigationGameManager::OnFirstMapLoaded);
    isStandalone = false;
}

void MazeNavigationGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    // A layer that the player switched off stays silent.
    Dudu::AudioManager::ApplyPlayerPreferences();
    OnFirstFrame();
}

// The repair runs before the read, so the selected difficulty is one that the record rules accept.
void MazeNavigationGameManager::OnFirstFrame() {
    MazeNavigationUtils::InvalidatePlayer(*gameData);
    // Without the preference the record has still been repaired, but level and difficulty keep the
    // values they were given elsewhere.
    if (!isPlayerPrefenceEnabled)
        return;
    const MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    // The level's data too, or a saved Hard would play the first maze.
    SelectLevelForDifficulty(player.selectedDifficulty);
}

// The base is torn down last, mirroring OnCreate, where it is set up first.
void MazeNavigationGameManager::OnDestroy() {
    ForgetInstance(this);
    defaultLightingSettings.ApplySavedLightingSettings();
    BrinkwellMiniGameBaseManager::OnDestroy();
}

// Works once: with the listeners gone, later loads raise the event without starting the game
// again. This clears the whole event, so another listener has to be added after the first load to
// stay.
void MazeNavigationGameManager::OnFirstMapLoaded() {
    onMapLoaded.RemoveAll();
    StartGame();
}

// Sets difficulty, level id and level data together, while SetDifficulty and SetLevel each change
// one field. NONE, for example, becomes Easy, which gives level 0 and its data; a level that the
// data lacks throws.
void MazeNavigationGameManager::SelectLevelForDifficulty(DifficultyOption difficulty) {
    currentDifficulty = difficulty == DifficultyOption::NONE ? DifficultyOption::EASY : difficulty;
    currentLevel = MazeNavigationUtils::GetLevelForDifficulty(currentDifficulty);
    levelData = gameData->GetLevel(currentLevel);
}

// The area is ignored. Only the id changes here; levelData catches up in DoLoadGame.
void MazeNavigationGameManager::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetRandomId(gameData->levels, currentLevel);
}

void MazeNavigationGameManager::DoLoadGame() {
    // SetLevel, SetRandomLevel and SetTutorialLevel change only the id, so the data is fetched
    // again here, before the load state builds the scene path from it.
    levelData = gameData->GetLevel(currentLevel);
    SetState<MazeNavigationLoadGameState>();
}

void MazeNavigationGameManager::DoStartGame() {
    // Cleared before play begins, so that the trophy counts the looks of this run alone.
    timesLookedAtMap = 0;
    SetState<MazeNavigationActiveGameState>();
}

// Any difficulty other than Hard or Medium gets the Easy suffix.
void MazeNavigationGameManager::DoEndGame() {
    Minigames::MiniGameManager::LeaderboardSuffix =
        currentDifficulty == DifficultyOption::HARD     ? LEADERBOARD_HARD
        : currentDifficulty == DifficultyOption::MEDIUM ? LEADERBOARD_MEDIUM
                                                        : LEADERBOARD_EASY;
    // Must come before the count is cleared below. A pass with two looks still earns the trophy;
    // one with three does not.
    if (sessionData.IsResultPassed() && timesLookedAtMap <= NoNormalMapLooks)
        Hub::TrophyProgress::Add(NoNormalMapTrophy, 1);
    timesLookedAtMap = 0;
}

// Does nothing while there is no player, as before a character has been placed.
void MazeNavigationGameManager::SetInteractionEnabled(bool value) {
    if (const Ref<Player> player = Player::Current())
        player->SetInteractionEnabled(value);
}

// Walks its own list of the children, last to first, so that destroying them cannot upset the
// loop.
void MazeNavigationGameManager::ClearEnvironment() {
    const std::vector<Ref<SceneObject>> children = environmentContainer->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Destroy(*child);
}

// Ends a load still under way, so that two mazes cannot arrive in the same container and report
// completion twice.
void MazeNavigationGameManager::StartLoadingEnvironment(Action<> onComplete) {
    StopLoadingEnvironment();
    m_LoadEnvironment =
        StartRoutine(LoadEnvironment(gameData->GetScenePath(levelData), std::move(onComplete)));
}

void MazeNavigationGameManager::StopLoadingEnvironment() {
    m_LoadEnvironment.Stop();
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's temporary path would dangle after the first wait.
Routine MazeNavigationGameManager::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    // Shared with the loader, which fills it in; root is read only after the wait.
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(std::move(scenePath), SceneObjectName::ENVIRONMENT,
                                 environmentContainer, "The maze", loaded);
    if (loaded->root) {
        // Woken again, so that its components start under the game's container.
        loaded->root->SetActive(false);
        // Set while the root is inactive, so components that wake on the next line can already
        // find their environment through the manager.
        currentEnvironment = loaded->root->GetComponent<SceneEnvironment>();
        loaded->root->SetActive(true);
    }
    // The callback goes before the event: on the first load, FinishLoad is called before
    // StartGame.
    if (onComplete)
        onComplete();
    onMapLoaded();
}

void MazeNavigationGameManager::PlayMusic(Ref<AudioClip> clip) {
    StopMusic();
    if (audioPlayer)
        audioPlayer->StopAll();
    // Starts looping at volume 0; the fade then waits out its delay and rises to musicVolume.
    music.Play(audioObject, clip, 0, true);
    music.FadeTo(*this, musicVolume, {.duration = MusicFadeSeconds, .startDelay = MusicFadeDelay});
}

// Pitch and layer change places in the call to the audio player, so take care when adding
// arguments. Without a player the sound is skipped.
void MazeNavigationGameManager::PlayAudio(const std::string& name, float volume, float pitch,
                                          Dudu::AudioLayerType layerType) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, layerType, pitch);
}

void MazeNavigationGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, std::move(onComplete));
}

// Interaction is still off when this returns; the code that begins play has to turn it on again.
void MazeNavigationGameManager::ShowTitleScreen(Action<> onComplete) {
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleDelay, {}, std::move(onComplete));
}

// The time in the label comes from the current level and difficulty, so both must be settled first
// and have a medal time in the data.
void MazeNavigationGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRequirementMessage(
        this, MazeNavigationUtils::GetObjectiveLabel(*gameData, currentLevel, currentDifficulty),
        SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void MazeNavigationGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    ShowInstructionScreen(this, startDelay, {}, std::move(onClosed));
}

// The menu supplies the delay and the close callback with which the instructions open from it.
// Quitting goes through a question first.
void MazeNavigationGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitAccept); }};
}

}
