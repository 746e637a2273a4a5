/*
 * Carries the ride from loading to play: it sets up physics and preferences, swaps game states,
 * and builds and clears the track. `LoadGame` copies the chosen level and enters the load state,
 * which clears the old scene and starts a routine that reads the track's scenes one after another
 * and joins them. When the track stands, the routine's callback opens the iris and raises
 * `OnGameLoad`, to which the manager listens once in order to start the game. The level copy, the
 * environment object and the list of current tracks are shared by these steps, so old content must
 * be cleared before a new track is loaded.
 */
#include "minigames/escape_ride/game_manager.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/runtime/time.h"
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/settings_state.h"
#include "minigames/escape_ride/track_choice.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::GameMenuOption, TITLE_SCREEN_ON_START,
                  GAME_SETTINGS_MENU, DIFFICULTY_SETTINGS_MENU)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameBehaviour, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontLoadGameState,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameManager,
             Dudu::Gorvane::GorvaneMiniGameBaseManager,
             Fields(onLevelCompleted, onPlayerGameStarted, onPlayerTrickLanded,
                    onPlayerRestartStarted, onPlayerRestartDone, onPlayerCrashed,
                    onCharacterCreated, onPlayerThrottleApplied, onPlayerBrakeApplied,
                    onPlayerSpinApplied, onPlayerCheckpointReached, onSystemsOfflineStarted,
                    onSystemsOfflineEnded, onVorpuffAddedToVehicle, onVorpuffRemovedFromVehicle,
                    onVorpuffDamaged, onVorpuffKilled, ResultPassedMessageTemplate,
                    ResultFailedMessageTemplate, OptionsMenuTemplate, InstructionsScreenTemplate,
                    ObjectivesMessageTemplate, StorySceneTemplate, CharacterSelectMenuTemplate,
                    BlackFaderTemplate, gameData, hud, gameCamera, canvasTransform, startLocation,
                    environmentTransform, sceneBackgroundObject, currentLevel, currentDifficulty,
                    menuMusicAudioClip, gameMusicAudioClip, gameBridgeMusicAudioClip,
                    gameEndMusicAudioClip, musicVolume, audioPlayer, audioObject, sceneGravity,
                    menuOptions, isPlayerPrefenceEnabled, isDifficultyLocked),
             Watched(levelData, sessionData, localPlayer, isPlayingGame, isPlayingStory))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

Ref<EscapeQuelmontGameManager> s_Instance;

constexpr int TargetFrameRate = 60;
// These three tune the 2D solver: more passes settle contacts and joints more firmly, and the last
// sets how fast overlaps are pushed apart. They change how the vehicle rides, not just how
// accurate it is.
constexpr int PositionIterations = 12;
constexpr int VelocityIterations = 10;
constexpr float BaumgarteScale = 0.7f;
/// The detail of the ground's baked colliders.
constexpr int ColliderQuality = 8;
/// The iris closes over the scene before a track is built, and opens on one that has loaded.
constexpr float ManagerIrisCloseTime = 0.3f;
constexpr float IrisOpenDelay = 0.1f;
constexpr float IrisOpenTime = 0.3f;
constexpr float MusicFadeDelay = 0.3f;
constexpr float MusicFadeTime = 1.5f;

}

void EscapeQuelmontGameState::OnCreate() {
    // A state finds its manager on its own object, so it has to be added to the manager's. The HUD
    // is taken once here and stays empty if the manager has none at that time.
    gameManager = GetComponent<EscapeQuelmontGameManager>();
    if (gameManager)
        hud = gameManager->hud;
}

void EscapeQuelmontGameBehaviour::OnCreate() {
    gameManager = GetComponent<EscapeQuelmontGameManager>();
}

// Empties the scene before anything new is read: HUD contents, camera, stories, tracks, then
// whatever else is left in the environment. The HUD may be absent, and is checked for at each use.
void EscapeQuelmontLoadGameState::Startup() {
    EscapeQuelmontGameManager& manager = *gameManager;
    if (const Ref<EscapeQuelmontHud> hud = manager.hud) {
        for (const Ref<SceneObject>& container : {hud->messagesTransform, hud->contentsTransform})
            if (container)
                for (const Ref<SceneObject>& child : container->GetChildren())
                    Destroy(child);
    }
    if (manager.gameCamera)
        manager.gameCamera->ResetToStart();
    if (const Ref<EscapeQuelmontHud> hud = manager.hud) {
        hud->ResetToStart();
        hud->SetVisible(false);
        if (hud->playerControls)
            hud->playerControls->SetVisible(false);
    }
    manager.ClearStoryScenes();
    manager.ClearAllTracks();
    manager.ClearEnvironment();
    // Set closed at once, without an animation, so that the empty scene is covered while the track
    // loads.
    if (manager.hud)
        manager.hud->CreateMaskTransition()->SetAnimatedIn();
    // The callback captures the manager and not this state, so it does not depend on the state
    // when the load ends some frames later.
    manager.LoadTrack({gameManager, [manager = gameManager] { OnTrackLoaded(manager); }});
}

void EscapeQuelmontLoadGameState::OnTrackLoaded(const Ref<EscapeQuelmontGameManager>& manager) {
    manager->OpenIris();
    // The manager takes itself off this hook after the first load, so on later loads there may be
    // nobody listening.
    if (manager->OnGameLoad.HasListeners())
        manager->OnGameLoad(Minigames::MinigameInputData());
}

void EscapeQuelmontGameManager::OpenIris() {
    if (!hud)
        return;
    const Ref<MaskTransition> iris = hud->CreateMaskTransition();
    // The closing callback holds the iris by its own reference and destroys its object once it is
    // open, so no caller has to clean up.
    iris->AnimateOut(IrisOpenDelay, IrisOpenTime, {},
                     {iris, [iris] { Destroy(iris->GetObject()); }});
}

void EscapeQuelmontGameManager::ReloadTrackBehindIris(Action<> onLoaded) {
    // Runs only once the iris has closed, so the player does not see the old track vanish.
    // `onLoaded` comes before the iris opens, which lets it place things on the new track unseen.
    const Action<> reload{this, [this, onLoaded] {
                              ClearAllTracks();
                              ClearEnvironment();
                              if (gameCamera)
                                  gameCamera->ResetToStart();
                              LoadTrack({this, [this, onLoaded] {
                                             if (onLoaded)
                                                 onLoaded();
                                             OpenIris();
                                         }});
                          }};
    // Without a HUD there is no iris to wait for, so the reload runs directly, and `OpenIris` then
    // does nothing.
    if (!hud) {
        reload();
        return;
    }
    const Ref<MaskTransition> iris = hud->CreateMaskTransition();
    // Puts the iris in its open position first, so that the closing movement starts from there.
    iris->SetAnimatedOut();
    iris->AnimateIn(0, ManagerIrisCloseTime, {}, reload);
}

Ref<EscapeQuelmontGameManager> EscapeQuelmontGameManager::Instance() {
    // The search runs only while nothing is cached. Inactive objects count, so the manager is
    // found even while its object is switched off.
    if (!s_Instance)
        s_Instance = FindComponent<EscapeQuelmontGameManager>(Search::WithInactive);
    return s_Instance;
}

bool EscapeQuelmontGameManager::IsAvailable() {
    // Searches on each call and leaves the cached instance as it is.
    return bool(FindComponent<EscapeQuelmontGameManager>(Search::WithInactive));
}

bool EscapeQuelmontGameManager::HasLocalPlayer() {
    const Ref<EscapeQuelmontGameManager> manager = Instance();
    return manager && manager->localPlayer;
}

void EscapeQuelmontGameManager::PlayLastingSound(const Component& source, std::string_view name) {
    const Ref<AudioPlayer> audio = source.GetComponent<AudioPlayer>();
    if (!audio)
        return;
    const Ref<EscapeQuelmontGameManager> manager = Instance();
    // The sound is looked up in the source's own player but played on the manager's audio object,
    // so it can outlast a source that is destroyed. Without that object it plays on the source and
    // shares its life.
    audio->PlayAudioOn(manager && manager->audioObject ? manager->audioObject : source.GetObject(),
                       name);
}

void EscapeQuelmontGameManager::OnCreate() {
    GorvaneMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    // Must come before `ConfigurePhysics`: the settings saved here are put back in `OnDestroy`,
    // and saving later would keep the ride's values instead.
    SavePhysicsSettings();
    ConfigurePhysics();
    isTouchEnabled = Input::IsTouchSupported();
}

void EscapeQuelmontGameManager::ConfigurePhysics() {
    // The time-of-impact share is fixed inside the engine's 2D physics; the rest is the game's.
    PhysicsSettings& physics = Physics2D::Settings();
    physics.gravity = {sceneGravity.x, sceneGravity.y, 0};
    physics.steppedByScript = false;
    // Ray casts and overlap tests report trigger areas as well as solid colliders, so a query that
    // wants only ground has to filter them out.
    physics.queriesHitTriggers = true;
    physics.positionIterations = PositionIterations;
    physics.velocityIterations = VelocityIterations;
    physics.baumgarteScale = BaumgarteScale;
}

void EscapeQuelmontGameManager::OnStart() {
    AudioManager::ApplyPlayerPreferences();
    sessionData.scoreValues = gameData->scoreValues;
    // Comes before the read below, so that the level and difficulty taken from the record have
    // been checked against the asset.
    EscapeQuelmontUtils::InvalidatePlayer(*gameData);
    const EscapeQuelmontPlayerGameData player = EscapeQuelmontUtils::GetPlayer();
    // With preferences off, the level and difficulty already set on the manager stand.
    if (isPlayerPrefenceEnabled) {
        // A saved level beyond the last enabled one is brought down to it: 7 becomes 4 when 4 is
        // the highest.
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevel());
        currentDifficulty = player.selectedDifficulty;
    }
    OnGameLoad.Add(this, &EscapeQuelmontGameManager::OnGameLoaded);
}

void EscapeQuelmontGameManager::OnGameLoaded(const Minigames::MinigameInputData&) {
    // Taken off before the start, so only the first load starts the game from here and a load
    // raised during the start cannot do so again.
    OnGameLoad.Remove(this, &EscapeQuelmontGameManager::OnGameLoaded);
    StartGame();
}

void EscapeQuelmontGameManager::OnFrame() {
    // Real time: slow motion and pauses leave the sounds' spacing as it is.
    sessionData.audioInfo.realTime += Time::UnscaledDelta();
}

void EscapeQuelmontGameManager::OnDestroy() {
    // Another manager may already be the cached one, and it must not be cleared by this one going
    // away.
    if (s_Instance == this)
        s_Instance = {};
    RestorePhysicsSettings();
    GorvaneMiniGameBaseManager::OnDestroy();
}

void EscapeQuelmontGameManager::LoadGame(const Minigames::MinigameInputData& data) {
    // The tallies start from zero with each load, so one ride's earnings do not run into the next.
    MiniGameBase::m_TokensReceived = 0;
    MiniGameBase::m_XPReceived = 0;
    m_InputData = data;
    Minigames::MiniGameManager::LogMinigameLoad();
    // The load state calls the hook once the track stands, so that a level started from here
    // starts on its track.
    DoLoadGame();
}

// The argument is not used. This sets only the id; `levelData` still describes the earlier level
// until `DoLoadGame` copies the new one.
void EscapeQuelmontGameManager::SetRandomLevel(int) {
    std::vector<int> ids;
    for (const EscapeQuelmontLevelData& level : gameData->levels)
        ids.push_back(level.id);
    currentLevel = RandomUtil::GetValue(ids);
}

void EscapeQuelmontGameManager::RemoveAllBehaviours() {
    for (const Ref<EscapeQuelmontGameBehaviour>& behaviour :
         GetObject()->GetComponentsInChildren<EscapeQuelmontGameBehaviour>(Search::WithInactive)) {
        // Each behaviour is shut down while it still exists, then destroyed.
        behaviour->Shutdown();
        Destroy(behaviour);
    }
}

void EscapeQuelmontGameManager::DoLoadGame() {
    // This is a copy, which matters because `LoadTrack` writes the drawn scenes into it and the
    // asset must keep its own list. An unknown level throws here, before the state changes.
    levelData = gameData->GetLevel(currentLevel);
    SetState<EscapeQuelmontLoadGameState>();
}

void EscapeQuelmontGameManager::DoStartGame() {
    if (HasMenuOption(GAME_SETTINGS_MENU))
        SetState<EscapeQuelmontGameSettingsState>();
    else
        SetState<EscapeQuelmontActiveGameState>();
}

void EscapeQuelmontGameManager::DoEndGame() {
    RaiseGameEnd();
}

void EscapeQuelmontGameManager::DoQuitGame() {
    LeaveGame();
}

void EscapeQuelmontGameManager::LoadTrack(Action<> onLoadComplete) {
    // Two loads at once would both add parts to `currentTracks` and the environment, so any
    // earlier one is stopped first.
    StopAllTrackLoading();
    // A locked level rides its scene list as written; for others the draw replaces the list in the
    // manager's copy.
    if (!levelData.isLocked)
        levelData.sceneNames = TrackChoice::ChooseScenes(levelData);
    m_LoadingRoutines.push_back(
        StartRoutine(LoadTrackParts(levelData.sceneNames, std::move(onLoadComplete))));
}

// A stopped load does not reach its callback and may leave the environment inactive. The load that
// follows wakes it again.
void EscapeQuelmontGameManager::StopAllTrackLoading() {
    for (const RoutineHandle& routine : m_LoadingRoutines)
        StopRoutine(routine);
    m_LoadingRoutines.clear();
}

// The names and callback are taken by value because the routine is suspended between scenes and
// must not lean on the caller's variables.
Routine EscapeQuelmontGameManager::LoadTrackParts(std::vector<std::string> sceneNames,
                                                  Action<> onLoadComplete) {
    // The last track's bodies are gone, and the 2D world forgets them with the order in which they
    // came, met and went, so that this track rides as it would have first of all.
    Physics2D::StartAfresh();
    TrackJoin join(startLocation->GetPosition(),
                   {.colliderQuality = ColliderQuality, .isFillClampedToEnd = false});
    // Being inactive, the holder keeps each loaded root asleep until it has been joined to the
    // track.
    const Ref<SceneObject> holder = SceneObject::Create("Loading Track Part", environmentTransform);
    holder->SetActive(false);
    // The parts come to life together once all are in, their physics stepped from then on, so that
    // how many frames the files took to read and what ran before moves nothing: no crate settles
    // and no spawner counts down while the rest loads, nor in the moment a part's scene stands.
    environmentTransform->SetActive(false);
    for (const std::string& name : sceneNames) {
        // The path template comes from the asset, so it can be checked only when it is used: "{0}"
        // is replaced by the scene's name, and a malformed template throws.
        const std::string path = std::string(PathNames::SCENES_PATH) +
                                 fmt::format(fmt::runtime(gameData->sceneFilePath), name);
        // Shared, so that the result outlives each suspension for both this routine and the loader
        // that fills it.
        const auto loaded = std::make_shared<LevelSceneLoad>();
        loaded->isTakenAtOnce = true;
        co_await LoadLevelRoot(path, SceneObjectName::TRACK_PART, holder,
                               "The escape ride's track part", loaded);
        // A part that did not load ends the routine without calling `onLoadComplete`. Parts joined
        // before it stay in `currentTracks` until the next clearing.
        if (!loaded->root) {
            environmentTransform->SetActive(true);
            Destroy(holder);
            m_LoadingRoutines.clear();
            co_return;
        }
        currentTracks.push_back(join.Append(loaded->root, environmentTransform));
        Destroy(loaded->root);
    }
    Destroy(holder);
    // Works on the joined parts as a whole, so it waits for the last one and comes before the
    // environment wakes.
    join.FillSurfaces(environmentTransform);
    Time::RestartPhysicsSteps();
    // What the parts draw as they come to life (a spawner's first wait, say) comes from the level,
    // not from what the rides before left of the chance.
    Random::Reseed(fmt::format("Escape ride track {}", levelData.id));
    // Nothing that draws chance may come between the reseed and this line, or every draw of the
    // waking parts would shift.
    environmentTransform->SetActive(true);
    // Has to follow the waking, since it collects only active triggers.
    FinishTrack();
    // Emptied before the callback, which may start another load: clearing afterwards would drop
    // that load's handle, and it could no longer be stopped.
    m_LoadingRoutines.clear();
    if (onLoadComplete)
        onLoadComplete();
}

void EscapeQuelmontGameManager::FinishTrack() {
    checkpointTriggers =
        environmentTransform->GetComponentsInChildren<CheckpointTrigger>(Search::Active);
    // Checkpoints are numbered from left to right whatever order the search found them in: those
    // at x 40, 10 and 25 get ids 2, 0 and 1.
    std::ranges::stable_sort(checkpointTriggers, std::less(),
                             [](const auto& checkpoint) { return checkpoint->WorldPosition().x; });
    for (size_t index = 0; index < checkpointTriggers.size(); ++index)
        checkpointTriggers[index]->id = int(index);
    endGoalTriggers = environmentTransform->GetComponentsInChildren<EndGoalTrigger>(Search::Active);
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->InitialiseReset();
}

void EscapeQuelmontGameManager::ClearAllTracks() {
    for (const Ref<TrackPart>& part : currentTracks) {
        // A part may already be gone with its object, and its entry is then simply dropped.
        if (part)
            Destroy(part->GetObject());
    }
    currentTracks.clear();
}

void EscapeQuelmontGameManager::ClearEnvironment() {
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        DestroyNow(child);
}

void EscapeQuelmontGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, std::move(onComplete));
}

void EscapeQuelmontGameManager::FadeInMusic(const Dudu::MusicTrack& track) {
    // The wait and the fade add up, so the full `musicVolume` is reached 0.3 + 1.5 = 1.8 after the
    // call.
    track.FadeIn(*this, musicVolume, {MusicFadeTime, Quadratic::easeOut, MusicFadeDelay});
}

void EscapeQuelmontGameManager::StopMusic() {
    StopChannel(musicAudioChannel);
}

}
