/*
 * Runs the race's life around its states: sets up physics, picks the level, builds the track,
 * opens the menus and puts the engine's settings back at the end. Loading starts in `DoLoadGame`,
 * which fixes the level data and enters the load state. That state clears the last race and calls
 * `LoadTrack`, whose routine loads the scenes as templates and joins copies of them into a track.
 * When the track stands, `OnGameLoad` is raised, and whichever listener was put there, by
 * `OnStart` or by `RestartGame`, starts the game.
 */
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/vornash/base/vornash_base.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_states.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/scene_environment.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersGameState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersLoadGameState, Vornash::ZoboRacers::ZoboRacersGameState)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersGameManager, Vornash::VornashMiniGameBaseManager,
             Fields(onPlayerGameStarted, onPlayerZoboPowCollected, onPlayerZoboPowFilled,
                    ResultPassedMessageTemplate, ResultFailedMessageTemplate, OptionsMenuTemplate,
                    InstructionsScreenTemplate, ObjectivesMessageTemplate, StorySceneTemplate,
                    CharacterSelectMenuTemplate, BlackFaderTemplate, SceneBackgroundTemplate,
                    HelicopterSpawnerTemplate, GliderSpawnerTemplate, AirPlaneSpawnerTemplate,
                    gameData, hud, gameCamera, vehicleLayerMask, characterLayerMask,
                    obstacleLayerMask, uiLayerMask, canvasTransform, startLocation,
                    environmentTransform, menuMusicAudioClip, gameIntroMusicAudioClip,
                    gameMusicAudioClip, sceneGravity, menuOptions, isPlayerPrefenceEnabled),
             Watched(currentLevel, currentDifficulty, sessionData),
             Methods(ShowOptionsMenu, RestartGame))

namespace Vornash::ZoboRacers {

namespace {

Ref<ZoboRacersGameManager> s_Instance;

constexpr float TitleScreenDelay = 0.5f;
constexpr int TargetFrameRate = 60;
constexpr int PositionIterations = 12;
constexpr int VelocityIterations = 10;
constexpr float BaumgarteScale = 0.7f;
constexpr float DimmedAlpha = 0.5f;
constexpr float ReopenDelay = 0.5f;
constexpr float FadeDelay = 0.1f;
constexpr float FadeTime = 1;
/// Where the track's scenes are found; a level's path names the scene within it.
constexpr char SceneRoot[] = "MiniGames/RudoZadaVarod/";
constexpr char OBJECTIVES_INFO[] =
    "Stop Dr. Gribble from robbing the bank!\nIf you manage to stop him, you’ll receive 3 stars!";
constexpr char KEYS_INSTRUCTION[] =
    "Press the spacebar when going downhill to perform a zobo-dive to increase your speed";

}

void ZoboRacersGameState::OnCreate() {
    gameManager = GetComponent<ZoboRacersGameManager>();
}

// Searches the scene only while the cached reference is empty. `OnDestroy` empties it, so the
// manager of a later race is found afresh. Inactive objects count, so a manager that is switched
// off is still returned.
Ref<ZoboRacersGameManager> ZoboRacersGameManager::Instance() {
    if (!s_Instance)
        s_Instance = FindComponent<ZoboRacersGameManager>(Search::WithInactive);
    return s_Instance;
}

// Searches each time and leaves the cached instance alone.
bool ZoboRacersGameManager::IsAvailable() {
    return bool(FindComponent<ZoboRacersGameManager>(Search::WithInactive));
}

void ZoboRacersGameManager::OnCreate() {
    VornashMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    // Must come before `ConfigurePhysics`: what is saved here is what `OnDestroy` restores, and
    // saving later would keep the race's own values.
    m_DefaultPhysicsSettings.SaveCurrentSettings();
    m_HasDefaultPhysicsSettings = true;
    ConfigurePhysics();
    // Taken while the step is still at its normal length. `Pause` and `OnDestroy` return to this
    // value after slow motion.
    GameConstants::fixedDeltaTime = Time::GetStepLength();
    isTouchEnabled = Input::IsTouchSupported();
}

void ZoboRacersGameManager::ConfigurePhysics() {
    // Starts from a matrix where everything collides, so that pairs ignored earlier don't linger
    // and only the ones set below are left out.
    Dudu::PhysicsSettingData::SetAllCollisonEnabled();
    PhysicsSettings& physics = Physics2D::Settings();
    const int vehicle = Dudu::PhysicsSettingData::LayerOf(vehicleLayerMask);
    const int character = Dudu::PhysicsSettingData::LayerOf(characterLayerMask);
    const int obstacle = Dudu::PhysicsSettingData::LayerOf(obstacleLayerMask);
    const int ui = Dudu::PhysicsSettingData::LayerOf(uiLayerMask);
    // A negative index means that the mask gave no layer, and the pair is then skipped rather than
    // used as an index.
    if (vehicle >= 0 && obstacle >= 0)
        physics.layers.SetIgnored(vehicle, obstacle);
    if (character >= 0 && obstacle >= 0)
        physics.layers.SetIgnored(character, obstacle);
    // The interface layer is cut off from every layer, itself included.
    if (ui >= 0)
        for (int layer = 0; layer < Layers::Count; ++layer)
            physics.layers.SetIgnored(ui, layer);
    physics.gravity = {sceneGravity.x, sceneGravity.y, 0};
    physics.queriesHitTriggers = true;
    physics.positionIterations = PositionIterations;
    physics.velocityIterations = VelocityIterations;
    physics.baumgarteScale = BaumgarteScale;
}

void ZoboRacersGameManager::OnStart() {
    Dudu::AudioManager::ApplyPlayerPreferences();
    // Comes before `GetPlayer`, which reads the store anew and so picks up a repair that was
    // saved.
    ZoboRacersUtils::InvalidatePlayer(*gameData);
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    if (isPlayerPrefenceEnabled) {
        // A saved level above the largest enabled id is brought down to it: 5 becomes 3 when 3 is
        // the largest. With the preference switched off, the level and difficulty already set on
        // the manager stand.
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevel());
        currentDifficulty = player.selectedDifficulty;
    }
    // Leaves `OnGameLoaded` as the sole listener, so that one finished load starts the game once.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, &Self::OnGameLoaded);
}

void ZoboRacersGameManager::OnGameLoaded(const Minigames::MinigameInputData&) {
    // The listener drops out after its first call. A later load starts a game only if someone
    // listens again, as `RestartGame` does.
    OnGameLoad.RemoveAll();
    StartGame();
}

void ZoboRacersGameManager::OnDestroy() {
    // Clears the cache only if it holds this manager, so that another one already found there is
    // kept.
    if (s_Instance == this)
        s_Instance = {};
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    Time::SetScale(1);
    Physics2D::Settings().steppedByScript = false;
    // Without the flag, a manager destroyed before `OnCreate` had saved anything would apply
    // settings that were never taken.
    if (m_HasDefaultPhysicsSettings)
        m_DefaultPhysicsSettings.ApplySavedSettings();
    MiniGameBase::OnDestroy();
}

// Step length and time scale go back together, because slow motion alters the step too. They are
// set after the base call, so these values stand whatever it did to them.
void ZoboRacersGameManager::Pause() {
    VornashMiniGameBaseManager::Pause();
    Time::SetStepLength(GameConstants::fixedDeltaTime);
    Time::SetScale(1);
}

void ZoboRacersGameManager::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetRandomId(gameData->levels, 0);
}

void ZoboRacersGameManager::SetDemoLevel() {
    throw std::logic_error("The vehicle chase has no demo level");
}

void ZoboRacersGameManager::DoLoadGame() {
    // A copy of the level, taken before the state changes: the load state's startup goes straight
    // on to `LoadTrack`, which reads the scene names from it. An unknown level throws here, before
    // anything of the old race is cleared.
    levelData = gameData->GetLevel(currentLevel);
    SetState<ZoboRacersLoadGameState>();
}

void ZoboRacersGameManager::DoStartGame() {
    SetState<ZoboRacersGameSettingsState>();
}

void ZoboRacersGameManager::LoadTrack(Action<> onLoadComplete, Ref<Dudu::BlackFader> fader) {
    // A load still under way is dropped. Its routine will never reach its `onLoadComplete`, which
    // would have faded its black screen out, so that is done here instead.
    if (IsLoadingTrack()) {
        StopAllTrackLoading();
        if (m_LoadingFader)
            m_LoadingFader->FadeOut(FadeDelay, FadeTime);
    }
    m_LoadingFader = fader;
    // The order of driving: start, track parts, end. Start S, parts A, B, A and end E give S, A,
    // B, A, E.
    std::vector<std::string> sceneNames{levelData.startSceneName};
    sceneNames.insert(sceneNames.end(), levelData.trackSceneNames.begin(),
                      levelData.trackSceneNames.end());
    sceneNames.push_back(levelData.endSceneName);
    // Templates of a load that was stopped halfway may still be here; the dictionary is emptied
    // with them so that no entry refers to a destroyed template.
    if (environmentTrackTemplatesTransform)
        Destroy(environmentTrackTemplatesTransform);
    trackTemplateDictionary.clear();
    environmentTrackTemplatesTransform =
        SceneObject::Create("Track Templates", environmentTransform);
    m_LoadingRoutines.push_back(
        StartRoutine(LoadTrackParts(std::move(sceneNames), std::move(onLoadComplete))));
}

void ZoboRacersGameManager::StopAllTrackLoading() {
    for (const RoutineHandle& routine : m_LoadingRoutines)
        StopRoutine(routine);
    m_LoadingRoutines.clear();
}

// Both parameters are taken by value, because the routine outlives the call that starts it and a
// reference could dangle after the first wait.
Routine ZoboRacersGameManager::LoadTrackParts(std::vector<std::string> sceneNames,
                                              Action<> onLoadComplete) {
    // Each scene is loaded once however often the track uses it. S, A, B, A, E needs four loads
    // for five parts.
    std::vector<std::string> unique;
    for (const std::string& name : sceneNames)
        if (std::ranges::find(unique, name) == unique.end())
            unique.push_back(name);
    for (const std::string& name : unique) {
        // The path pattern comes from the level's data, so it can only be checked at run time; a
        // malformed one makes `fmt` throw.
        const std::string path =
            SceneRoot + fmt::format(fmt::runtime(levelData.sceneFilePath), name);
        // Shared with the loading routine, which leaves the loaded root in it for the lines after
        // the wait.
        const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
        co_await Dudu::LoadLevelRoot(path, SceneObjectName::TRACK_PART,
                                     environmentTrackTemplatesTransform, "The race's track part",
                                     loaded);
        // One missing part ends the whole load: no track is assembled and `onLoadComplete` isn't
        // called.
        if (!loaded->root) {
            m_LoadingRoutines.clear();
            co_return;
        }
        // The template waits switched off, so that it takes no part in the scene before its copies
        // are made.
        loaded->root->SetActive(false);
        trackTemplateDictionary[name] = loaded->root;
    }
    AssembleTrack(sceneNames);
    m_LoadingRoutines.clear();
    m_LoadingFader = {};
    // Comes last: if the callback were to call `LoadTrack`, clearing the routines and fader after
    // it would wipe those of the new load.
    onLoadComplete();
}

// Lays the parts end to end from the start location, in the order of `sceneNames`, and a repeated
// name gets a copy of its own each time. Every name must already be in the dictionary, as `at`
// throws otherwise.
void ZoboRacersGameManager::AssembleTrack(const std::vector<std::string>& sceneNames) {
    Dudu::TrackJoin join(startLocation->GetPosition(), {});
    for (const std::string& name : sceneNames)
        currentTracks.push_back(
            join.Append(trackTemplateDictionary.at(name), environmentTransform));
    // Needs the complete chain of parts, so it follows the last `Append`.
    join.FillSurfaces(environmentTransform);
    if (SceneBackgroundTemplate)
        Instantiate(SceneBackgroundTemplate, environmentTransform);
    // Two full passes: everything has been invalidated before the first object is told that it is
    // ready.
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current()) {
        for (ISceneInvalidatable* each : environment->Collect<ISceneInvalidatable>())
            each->Invalidate();
        for (ISceneObject* each : environment->Collect<ISceneObject>())
            each->SetIsReady();
    }
    for (const Ref<Template>& spawner :
         {HelicopterSpawnerTemplate, AirPlaneSpawnerTemplate, GliderSpawnerTemplate})
        if (spawner)
            Instantiate(spawner, environmentTransform)->SetName(spawner->GetRoot()->GetName());
    // The templates can go only now that every copy has been made; the copies hang under the
    // environment and stay.
    Destroy(environmentTrackTemplatesTransform);
    environmentTrackTemplatesTransform = {};
    trackTemplateDictionary.clear();
}

void ZoboRacersGameManager::ClearAllTracks() {
    // A part may already be gone, since the load state clears the environment that holds the parts
    // just before this.
    for (const Ref<Dudu::TrackPart>& part : currentTracks)
        if (part)
            Destroy(part->GetObject());
    currentTracks.clear();
}

void ZoboRacersGameManager::ClearEnvironment() {
    environmentTransform->DestroyChildren();
}

void ZoboRacersGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    Decisions::Story::StoryManager::Play(StorySceneTemplate, nodeName, std::move(onComplete));
}

void ZoboRacersGameManager::ShowTitleScreen(Action<> onComplete) {
    // Interaction is switched on before `onComplete`, so the next step already finds it enabled.
    hud->ShowTitleScreen(TitleScreenDelay, {}, {this, [this, onComplete] {
                                                    SetInteractionEnabled(true);
                                                    onComplete();
                                                }});
}

void ZoboRacersGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    const auto message =
        Instantiate<Dudu::ObjectivesRangeMessage>(ObjectivesMessageTemplate, canvasTransform);
    // Read from the current level and difficulty, so both must be settled before the message is
    // shown. The labels run from three stars down to one.
    const std::array<std::string, 3> labels =
        ZoboRacersUtils::GetObjectiveLabels(*gameData, currentLevel, currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->SetInfoText(OBJECTIVES_INFO);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
}

void ZoboRacersGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<Dudu::InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // Players without a touch screen get the text about the spacebar in the first label. A panel
    // that has no labels is left as it is.
    if (!isTouchEnabled && !panel->labelTextFields.empty())
        panel->SetLabel(0, KEYS_INSTRUCTION);
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

void ZoboRacersGameManager::ShowOptionsMenu() {
    // The menu opens the instructions through this callback and passes in `onClosed`, by which it
    // learns that the panel has been closed.
    const auto menu = ShowBrandOptionsMenu(
        this, DimmedAlpha, ReopenDelay,
        [this](float startDelay, Action<> onClosed) { ShowInstructions(startDelay, onClosed); });
    menu->onQuitPress = {this, &Self::AskToQuit};
    menu->onAnimateInDone = {this, [this] { onOptionMenuShown(); }};
    menu->onAnimateOutDone = {this, [this] { onOptionMenuHidden(); }};
}

void ZoboRacersGameManager::AskToQuit() {
    AskToQuitGame(this);
}

void ZoboRacersGameManager::RestartGame() {
    // Drops whoever was waiting for a load, including the first start's listener, so that the new
    // load doesn't start the game twice.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, [this](const Minigames::MinigameInputData&) {
        // The flag is off just while `StartGame` runs, so that a restart goes past the settings
        // menu; it is set again for later starts.
        ClearMenuOption(GAME_SETTINGS_MENU);
        StartGame();
        SetMenuOption(GAME_SETTINGS_MENU);
        OnGameLoad.RemoveAll();
        Resume();
    });
    // Called once the listener is in place, because the end of the load raises the event only for
    // those already listening.
    LoadGame(Minigames::MinigameInputData());
}

void ZoboRacersLoadGameState::Startup() {
    if (const Ref<ZoboRacersHud> hud = gameManager->hud) {
        hud->ResetToStart();
        hud->ClearMessages();
        hud->ClearContents();
        hud->SetVisible(false);
    }
    if (gameManager->gameCamera)
        gameManager->gameCamera->ResetToStart();
    // The old race is cleared before `LoadTrack`, which puts its templates under the same
    // environment; clearing afterwards would destroy them.
    gameManager->ClearStoryScenes();
    gameManager->ClearEnvironment();
    gameManager->ClearAllTracks();
    const Ref<Dudu::BlackFader> fader = Instantiate<Dudu::BlackFader>(
        gameManager->BlackFaderTemplate, gameManager->canvasTransform);
    // The manager owns the end of the load: it outlives this state, which a quick player may
    // replace before the track stands.
    const Ref<ZoboRacersGameManager> manager = gameManager;
    manager->LoadTrack({manager,
                        [manager, fader] {
                            // The fader may have been destroyed by the time the load ends, so it
                            // is checked first.
                            if (fader)
                                fader->FadeOut(FadeDelay, FadeTime);
                            if (manager->OnGameLoad.HasListeners())
                                manager->OnGameLoad(Minigames::MinigameInputData());
                        }},
                       fader);
}

}
