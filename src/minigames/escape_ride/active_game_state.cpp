/*
 * Runs one ride of a level from the player's first spawn to the hand-over at the exit. Startup
 * resets the shared session, reads the loaded track parts into it, creates the player and starts
 * play; the reload after the tutorial takes the same steps with a fresh track load in between. The
 * player's events arrive here, change the session's counts and flags, and are mostly passed on
 * through the manager's events. Every frame the session flags decide whether time, bonus, distance
 * and near-end music advance, and a completed flag ends the ride. Set-up must follow the reset and
 * the track load, because it fills the session from the current parts.
 */
#include "minigames/escape_ride/active_game_state.h"

#include "engine/runtime/time.h"
#include "minigames/escape_ride/complete_game_state.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/systems_shutdown.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontActiveGameState,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameState,
             Methods(LoadGame, Pause, Resume, OnPlayerGameStarted, OnGoalReachedEnd,
                     OnPlayerRestartStart, OnPlayerRestartDone, OnPlayerThrottleApplied,
                     OnPlayerTrickLanded, OnPlayerBrakeApplied, OnPlayerSpinApplied,
                     OnPlayerCrashed, OnPlayerCheckpointReached, OnTutorialLevelCompleted))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// The music's share of its volume.
constexpr float CrashMusic = 0.35f;
constexpr float CrashFadeTime = 1;
constexpr float ExpiringMusic = 0.5f;
// Seconds. It serves both the return of the music after a crash and its drop when the time bonus
// starts to expire.
constexpr float RestartFadeTime = 3;
constexpr float BridgeMusicVolume = 0.25f;

// The time bonus label.
constexpr float BonusWideWidth = 335;
constexpr float BonusNarrowWidth = 284;
constexpr float BonusWidthDelay = 0.1f;
constexpr float BonusWidthTime = 0.2f;
constexpr float BonusOutDelay = 0.4f;
constexpr float BonusInDelay = 1;

constexpr float ExitNoticeDelay = 1;
constexpr float TutorialEndDelay = 3;
constexpr float IrisCloseTime = 0.3f;
// The key under which the delayed load of the first level is scheduled; Shutdown cancels it by the
// same key.
constexpr char TutorialEndCallback[] = "tutorial end";

}

// The manager is read after the base class has had its turn. Without a manager the camera stays
// null, which is why the other methods test gameCamera before using it.
void EscapeQuelmontActiveGameState::OnCreate() {
    EscapeQuelmontGameState::OnCreate();
    if (gameManager)
        gameCamera = gameManager->gameCamera;
}

// Works in the exit's own space, where positive x lies beyond the exit. A local point of (-3, 4,
// 0) is 5 away, while (0.1, 50, 0) counts as past it and gives 0, however far off to the side it
// is. A missing exit also gives 0.
float EscapeQuelmontActiveGameState::DistanceToExit(Vector3 point,
                                                    const Ref<SceneObject>& endLocation) {
    if (!endLocation)
        return 0;
    const Vector3 local = endLocation->InverseTransformPoint(point);
    return local.x > 0 ? 0 : local.Length();
}

// Expects the track to be loaded already. The order matters: SetUpLevel writes totals into the
// session that ResetForPlay has just cleared, and StartPlay uses the player that SetUpLevel
// creates.
void EscapeQuelmontActiveGameState::Startup() {
    ResetForPlay();
    SetUpLevel();
    StartPlay();
}

void EscapeQuelmontActiveGameState::ResetForPlay() {
    // Each ride steps its physics, draws its chance and counts the real time its sounds keep apart
    // by from its own start, however long the island, the menus, the track's load and the rides
    // before it ran, so that a ride that is ridden alike goes alike.
    Time::RestartPhysicsSteps();
    // The seed is text made from the level's id, so id 3 gives "Escape ride level 3" on each ride
    // and another level gets a different sequence. It has to be set before the scenery is laid
    // below, which draws from it. The id comes from the manager's level data, so that must be
    // chosen before the reset.
    Random::Reseed(fmt::format("Escape ride level {}", gameManager->levelData.id));
    gameManager->sessionData.ResetToStart();
    gameManager->sessionData.audioInfo.RestartClock();
    if (gameCamera)
        gameCamera->ResetToStart();
    // The scenery draws its pieces from the same chance, as the view reaches their places.
    if (gameManager->sceneBackgroundObject)
        for (const Ref<BackgroundParralaxLayer>& layer :
             gameManager->sceneBackgroundObject->GetComponentsInChildren<BackgroundParralaxLayer>())
            layer->LayAfresh();
    // Leaves the HUD emptied, hidden and in its animated-out pose. OnGameStarted makes it visible
    // again, and OnPlayerGameStarted plays its entrance.
    if (hud) {
        hud->ClearMessages();
        hud->ClearContents();
        hud->ResetToStart();
        hud->SetVisible(false);
        if (hud->playerControls)
            hud->playerControls->SetVisible(false);
        hud->SetAnimatedOut();
        if (hud->clock && hud->clock->scoreInfo)
            hud->clock->scoreInfo->SetAnimatedOut();
    }
    gameManager->ClearStoryScenes();
}

// Without an audio manager or a clip it returns quietly, so a level that lacks a clip still plays.
// A looping clip goes through the music member, which is what lets FadeMusicTo and ReachNearEnd
// reach it later.
void EscapeQuelmontActiveGameState::PlayMusic(Ref<AudioClip> clip, float volume, bool loops) {
    if (!AudioManager::IsAvailable() || !clip)
        return;
    // Only a loop is the track to fade; a clip that plays once runs out by itself.
    if (loops)
        music.Play(gameManager->audioObject, clip, volume, true, false);
    else
        AudioManager::Instance()->PlayAudioOn(gameManager->audioObject, clip, volume,
                                              AudioLayerType::MUSIC, 1, 0, false, true);
}

// Turns the loaded track parts and the manager's level data into a ready session and a new player.
// It runs once per load, from Startup or from OnTrackReloaded.
void EscapeQuelmontActiveGameState::SetUpLevel() {
    EscapeQuelmontGameManager& manager = *gameManager;
    EscapeQuelmontGameSessionData& session = manager.sessionData;
    if (AudioManager::IsAvailable() && manager.audioObject)
        AudioManager::Instance()->StopAll(manager.audioObject, AudioLayerType::MUSIC);
    PlayMusic(manager.gameMusicAudioClip, manager.musicVolume, true);
    const std::vector<Ref<TrackPart>>& parts = manager.currentTracks;
    // The ride runs from the first part's start to the last part's end. With no parts the
    // manager's own start is used and there is no exit, so the distance to it reads 0.
    startLocation = parts.empty() ? manager.startLocation : parts.front()->startLocation;
    endLocation = parts.empty() ? Ref<SceneObject>() : parts.back()->endLocation;

    const EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    levelData = manager.levelData;
    session.isTutorial = levelData.isTutorial;
    session.characterType = record.preferredCharacter;
    // The time limit is the level's extra time plus that of each part: an extra 10 with parts of
    // 20 and 30 gives 60. Null parts add nothing.
    session.totalTime = levelData.extraTime;
    for (const Ref<TrackPart>& part : parts)
        if (part)
            session.totalTime += part->totalTime;
    session.bonusTimeLimit = levelData.bonusTimeLimit;
    session.bonusLevelScore = float(levelData.bonusScore);
    session.bonusTimeStatus = EscapeQuelmontBonusTimeStatus::ACTIVE;

    const Ref<EscapeQuelmontTemplateManager> templates = EscapeQuelmontTemplateManager::Instance();
    localPlayer = Instantiate(templates->PlayerTemplate, manager.environmentTransform)
                      ->GetComponent<Player>();
    manager.localPlayer = localPlayer;
    // With no preferred character in the record, the player keeps the type its template came with.
    if (session.characterType != CharacterType::NONE)
        localPlayer->characterType = session.characterType;
    const Ref<SceneObject> start = startLocation ? startLocation : manager.environmentTransform;
    // The start is recorded as checkpoint -1, which gives CreateCharacterAtLastCheckpoint a place
    // before any real checkpoint is reached. Lacking a start object, the environment's root stands
    // in for it, and after that the origin.
    localPlayer->CheckpointCollected(-1, start ? start->GetPosition() : Vector3::Zero,
                                     start ? start->GetRotation() : Quaternion(),
                                     parts.empty() ? 0 : parts.front()->startSpeed);
    if (manager.environmentTransform)
        if (const auto decal =
                manager.environmentTransform->GetComponentInChildren<LevelSectionDecal>(
                    Search::WithInactive))
            decal->SetNumText(fmt::format("{:0>2}", levelData.num));
    // Subscribing comes after the starting checkpoint is recorded, so that call cannot reach
    // OnPlayerCheckpointReached.
    ListenToPlayer(true);
}

// The tutorial is saved as complete as soon as it starts, so leaving it halfway still counts; its
// end saves it again. Its story comes between the spawn and OnGameStarted, while other levels go
// straight there.
void EscapeQuelmontActiveGameState::StartPlay() {
    if (levelData.isTutorial) {
        GorvaneUtil::SaveTutorialComplete(GameType::ESCAPE_QUELMONT);
        GorvaneUtil::SetStoryPlayed(StoryNames::TUTORIAL);
        StartGame({this, &EscapeQuelmontActiveGameState::OnTutorialStarted});
        gameManager->onLevelCompleted.Add(this,
                                          &EscapeQuelmontActiveGameState::OnTutorialLevelCompleted);
    } else {
        StartGame({this, &EscapeQuelmontActiveGameState::OnGameStarted});
    }
    // The story listeners are added only while their story is unplayed, so a player who has seen
    // both gets neither.
    if (!GorvaneUtil::HasPlayedStory(StoryNames::FIRST_TIME_CRASHED))
        gameManager->onPlayerCrashed.Add(this, &EscapeQuelmontActiveGameState::OnFirstCrash);
    if (!GorvaneUtil::HasPlayedStory(StoryNames::FIRST_TIME_SYSTEMS_OFFLINE_START))
        gameManager->onSystemsOfflineStarted.Add(
            this, &EscapeQuelmontActiveGameState::OnFirstSystemsOffline);
}

// OnGameStarted is handed over as the story's callback, so the HUD and the controls stay hidden
// until the story calls it.
void EscapeQuelmontActiveGameState::OnTutorialStarted() {
    gameManager->PlayStoryScene(StoryNames::TUTORIAL,
                                {this, &EscapeQuelmontActiveGameState::OnGameStarted});
}

// Spawns the character first, because the distance is measured from it. That first measurement
// becomes the ride's whole distance, against which later ones can be compared. The clock and the
// bonus label get their values here, while the HUD is still hidden. The callback comes last, once
// the player is in its starting state.
void EscapeQuelmontActiveGameState::StartGame(Action<> onComplete) {
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    localPlayer->CreateCharacterAtLastCheckpoint();
    UpdateDistance();
    session.distanceGoalTotal = session.distanceToGoalRemain;
    if (hud) {
        if (hud->clock) {
            hud->clock->SetCurrentValue(session.RemainingTime());
            if (hud->clock->scoreInfo)
                hud->clock->scoreInfo->SetCurrentValue(session.BonusTimeScore());
        }
    }
    localPlayer->SetState<PlayerGameStartingState>();
    if (onComplete)
        onComplete();
}

// Marks the game as being played, but the clock does not run yet: OnFrame waits for isStarted,
// which OnPlayerGameStarted sets. The play count is raised before the test below, so a first ride
// reads 1 there and shows the control labels, unless it is the tutorial.
void EscapeQuelmontActiveGameState::OnGameStarted() {
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    gameManager->isPlayingGame = true;
    ++session.playCount;
    if (!hud)
        return;
    hud->SetVisible(true);
    if (hud->playerControls) {
        hud->playerControls->SetVisible(true);
        if (session.playCount == 1 && !levelData.isTutorial)
            hud->playerControls->ShowInfoLabels();
    }
}

// Takes itself off the event and marks the story as played before opening it. A second crash
// therefore does not open it again, and the next StartPlay does not add the listener back.
void EscapeQuelmontActiveGameState::OnFirstCrash() {
    gameManager->onPlayerCrashed.Remove(this, &EscapeQuelmontActiveGameState::OnFirstCrash);
    GorvaneUtil::SetStoryPlayed(StoryNames::FIRST_TIME_CRASHED);
    gameManager->PlayStoryScene(StoryNames::FIRST_TIME_CRASHED);
}

// Works as OnFirstCrash does, for the first time the systems go offline.
void EscapeQuelmontActiveGameState::OnFirstSystemsOffline() {
    gameManager->onSystemsOfflineStarted.Remove(
        this, &EscapeQuelmontActiveGameState::OnFirstSystemsOffline);
    GorvaneUtil::SetStoryPlayed(StoryNames::FIRST_TIME_SYSTEMS_OFFLINE_START);
    gameManager->PlayStoryScene(StoryNames::FIRST_TIME_SYSTEMS_OFFLINE_START);
}

// The player's events.

void EscapeQuelmontActiveGameState::ListenToPlayer(bool listens) {
    if (!localPlayer)
        return;
    using State = EscapeQuelmontActiveGameState;
    // One table serves both adding and removing, so the two cannot drift apart. A new player event
    // needs a row here and an entry in ForgetPlayerListeners.
    const std::pair<Event<>*, void (State::*)()> links[] = {
        {&localPlayer->onPlayStarted, &State::OnPlayerGameStarted},
        {&localPlayer->onReachedEndGoal, &State::OnGoalReachedEnd},
        {&localPlayer->onRestartStart, &State::OnPlayerRestartStart},
        {&localPlayer->onRestartDone, &State::OnPlayerRestartDone},
        {&localPlayer->onThrottleApplied, &State::OnPlayerThrottleApplied},
        {&localPlayer->onTrickLanded, &State::OnPlayerTrickLanded},
        {&localPlayer->onBrakeApplied, &State::OnPlayerBrakeApplied},
        {&localPlayer->onSpinApplied, &State::OnPlayerSpinApplied},
        {&localPlayer->onCrashed, &State::OnPlayerCrashed},
        {&localPlayer->onCheckpointReached, &State::OnPlayerCheckpointReached},
    };
    for (const auto& [event, handler] : links) {
        if (listens)
            event->Add(this, handler);
        else
            event->Remove(this, handler);
    }
}

// Empties the player's events altogether, including listeners that other objects have added, not
// just this state's own.
void EscapeQuelmontActiveGameState::ForgetPlayerListeners() {
    if (!localPlayer)
        return;
    for (Event<>* event :
         {&localPlayer->onPlayStarted, &localPlayer->onReachedEndGoal, &localPlayer->onRestartStart,
          &localPlayer->onRestartDone, &localPlayer->onThrottleApplied, &localPlayer->onTrickLanded,
          &localPlayer->onBrakeApplied, &localPlayer->onSpinApplied, &localPlayer->onCrashed,
          &localPlayer->onCheckpointReached})
        event->RemoveAll();
}

// Does the same for the manager's events, so anyone who wants to hear them after this state has
// shut down must subscribe again.
void EscapeQuelmontActiveGameState::ForgetAllListeners() {
    ForgetPlayerListeners();
    EscapeQuelmontGameManager& manager = *gameManager;
    for (Event<>* event :
         {&manager.onLevelCompleted, &manager.onPlayerGameStarted, &manager.onPlayerTrickLanded,
          &manager.onPlayerRestartStarted, &manager.onPlayerRestartDone, &manager.onPlayerCrashed,
          &manager.onCharacterCreated, &manager.onPlayerThrottleApplied,
          &manager.onPlayerBrakeApplied, &manager.onPlayerSpinApplied,
          &manager.onPlayerCheckpointReached, &manager.onSystemsOfflineStarted,
          &manager.onSystemsOfflineEnded, &manager.onVorpuffAddedToVehicle,
          &manager.onVorpuffRemovedFromVehicle, &manager.onVorpuffDamaged,
          &manager.onVorpuffKilled})
        event->RemoveAll();
}

// The moment the ride really begins: isStarted lets OnFrame do its work from the next frame. The
// HUD is put in its animated-out pose before it is shown, so that the entrance starts from there.
// The manager's listeners are told last, with the HUD in place.
void EscapeQuelmontActiveGameState::OnPlayerGameStarted() {
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    session.isStarted = true;
    if (hud) {
        hud->SetAnimatedOut();
        hud->SetVisible(true);
        if (hud->playerControls)
            hud->playerControls->SetVisible(true);
        hud->AnimateIn();
        // The tutorial has no clock, score, tricks or distance on show. They are set either way,
        // so a normal level loaded after it gets them back.
        const bool shows = !levelData.isTutorial;
        if (hud->clock)
            hud->clock->SetVisible(shows);
        if (hud->scoreInfo)
            hud->scoreInfo->SetVisible(shows);
        if (hud->tricksInfo)
            hud->tricksInfo->SetVisible(shows);
        if (hud->distanceInfo)
            hud->distanceInfo->SetVisible(shows);
        if (shows && hud->clock && hud->clock->scoreInfo)
            hud->clock->scoreInfo->AnimateIn(BonusInDelay);
    }
    gameManager->onPlayerGameStarted();
}

// Only records the result. OnFrame sees the flag and carries out the hand-over, so the player's
// own event handling finishes before the state changes.
void EscapeQuelmontActiveGameState::OnGoalReachedEnd() {
    gameManager->sessionData.isCompleted = true;
    gameManager->sessionData.resultType = EscapeQuelmontSessionResultType::PASSED;
}

// The section count goes back to 0 at each checkpoint and drives the systems shutdown; the total
// is left alone there. Both are raised before the manager's event, so its listeners see counts
// that include this crash.
void EscapeQuelmontActiveGameState::OnPlayerCrashed() {
    FadeMusicTo(CrashMusic, CrashFadeTime);
    ++gameManager->sessionData.crashSectionCount;
    ++gameManager->sessionData.crashTotal;
    gameManager->onPlayerCrashed();
}

// Brings the music back from its crash level, to full volume or to half while the bonus is
// expiring. The crash count is compared for equality, so the shutdown is added once per run of
// crashes: if the limit were 3, the third crash would add it and the fourth would not. A
// checkpoint clears the count and allows it again.
void EscapeQuelmontActiveGameState::OnPlayerRestartStart() {
    const EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    FadeMusicTo(session.IsBonusTimeStatusExpiring() ? ExpiringMusic : 1, RestartFadeTime);
    if (!levelData.isTutorial &&
        session.crashSectionCount == GameConstants::systemShutdownDeathCount)
        gameManager->AddBehaviour<SystemsShutdownBehaviour>();
    gameManager->onPlayerRestartStarted();
}

// This and the other plain relays let listeners subscribe to the manager, which outlives the
// player that each load creates anew.
void EscapeQuelmontActiveGameState::OnPlayerRestartDone() {
    gameManager->onPlayerRestartDone();
}

void EscapeQuelmontActiveGameState::OnPlayerCheckpointReached() {
    gameManager->sessionData.crashSectionCount = 0;
    gameManager->onPlayerCheckpointReached();
}

void EscapeQuelmontActiveGameState::OnPlayerThrottleApplied() {
    gameManager->onPlayerThrottleApplied();
}

void EscapeQuelmontActiveGameState::OnPlayerTrickLanded() {
    gameManager->onPlayerTrickLanded();
}

void EscapeQuelmontActiveGameState::OnPlayerBrakeApplied() {
    gameManager->onPlayerBrakeApplied();
}

void EscapeQuelmontActiveGameState::OnPlayerSpinApplied() {
    gameManager->onPlayerSpinApplied();
}

// The volume is a share of the manager's music volume: 0.35 of a music volume of 0.8 fades to
// 0.28. Only the looping track is affected, not a clip that plays once.
void EscapeQuelmontActiveGameState::FadeMusicTo(float volume, float duration, float startDelay) {
    music.FadeTo(*this, gameManager->musicVolume * volume,
                 {duration, Quadratic::easeOut, startDelay});
}

// Every frame.

void EscapeQuelmontActiveGameState::OnFrame() {
    // Nothing advances until the session is active and the player's start has been reported.
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    if (!session.isActive || !session.isStarted)
        return;
    // Tested before isPlayerActive, so that a finish is noticed even if the player is no longer
    // active.
    if (session.isCompleted) {
        // The complete state is in place before anyone hears of the completion.
        if (!levelData.isTutorial)
            gameManager->SetState<EscapeQuelmontCompleteGameState>();
        // Cleared before the event is raised, so this branch runs once. The tutorial keeps this
        // state, and its listener arranges the load of the first level.
        session.isActive = false;
        gameManager->onLevelCompleted();
        return;
    }
    if (!session.isPlayerActive)
        return;
    // The cap makes the passed time land exactly on the total: 59.99 of 60 plus a frame of 0.02
    // gives 60, not 60.01. UpdateBonusTime compares the remaining time with exactly 0 and relies
    // on this.
    if (session.isTimerActive)
        session.passedTime = std::min(session.passedTime + Time::Delta(), session.totalTime);
    UpdateBonusTime();
    if (hud && hud->clock)
        hud->clock->SetCurrentValue(session.RemainingTime());
    UpdateDistance();
    // The distance is turned into the HUD's units and then divided by the scale factor before it
    // meets the limit. With factors of 2 and 4, a distance of 100 is compared as 50. The isNearEnd
    // flag keeps the switch from repeating.
    if (!session.isNearEnd && session.distanceToGoalRemain * GameConstants::distanceToUnits /
                                      GameConstants::distanceScaleFactor <=
                                  GameConstants::nearGoalDistance)
        ReachNearEnd();
}

// Moves the bonus from ACTIVE to EXPIRING when its own time is used up, and from there to EXPIRED
// when the whole ride's time is. The status advances even if there is no HUD, since the clock and
// its label are optional.
void EscapeQuelmontActiveGameState::UpdateBonusTime() {
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    const Ref<EscapeQuelmontGameClock> clock = hud ? hud->clock : Ref<EscapeQuelmontGameClock>();
    const auto label = clock ? clock->scoreInfo : Ref<EscapeQuelmontGameClockTimeBonusScoreInfo>();
    if (session.bonusTimeStatus == EscapeQuelmontBonusTimeStatus::ACTIVE) {
        // While the bonus is active the label keeps the score StartGame gave it; it starts to
        // follow the score on the frame after the change to EXPIRING.
        if (session.BonusRemainTime() != 0)
            return;
        session.bonusTimeStatus = EscapeQuelmontBonusTimeStatus::EXPIRING;
        if (clock)
            clock->BeginSirenPulse();
        if (label)
            label->AnimateWidthTo(BonusWideWidth, BonusWidthDelay, BonusWidthTime);
        FadeMusicTo(ExpiringMusic, RestartFadeTime);
        return;
    }
    if (label)
        label->SetCurrentValue(session.BonusTimeScore());
    // The remaining time stays at 0 once it gets there, so the status test is what stops the
    // siren's end and the label's exit from being started again every frame.
    if (session.RemainingTime() != 0 || !session.IsBonusTimeStatusExpiring())
        return;
    session.bonusTimeStatus = EscapeQuelmontBonusTimeStatus::EXPIRED;
    if (clock)
        clock->EndSirenPulse();
    if (label) {
        label->AnimateWidthTo(BonusNarrowWidth, BonusWidthDelay, BonusWidthTime);
        label->AnimateOut(BonusOutDelay);
    }
}

// Without a character the last known distance is kept, so the HUD does not jump and the near-end
// test does not fire by mistake.
void EscapeQuelmontActiveGameState::UpdateDistance() {
    EscapeQuelmontGameSessionData& session = gameManager->sessionData;
    if (localPlayer && localPlayer->character)
        session.distanceToGoalRemain =
            DistanceToExit(localPlayer->character->SpinePosition(), endLocation);
    if (hud && hud->distanceInfo)
        hud->distanceInfo->SetCurrentValue(session.distanceToGoalRemain *
                                           GameConstants::distanceToUnits);
}

// The flag is set before the tutorial returns, so OnFrame does not call this again on each frame
// near the exit. The tutorial keeps its music and shows no notice.
void EscapeQuelmontActiveGameState::ReachNearEnd() {
    EscapeQuelmontGameManager& manager = *gameManager;
    manager.sessionData.isNearEnd = true;
    if (levelData.isTutorial)
        return;
    music.Stop();
    if (AudioManager::IsAvailable() && manager.audioObject)
        AudioManager::Instance()->StopAll(manager.audioObject, AudioLayerType::MUSIC);
    // The bridge and the closing loop start together, the bridge once at a fixed volume and the
    // loop at the manager's. The loop becomes the track that later fades act on.
    PlayMusic(manager.gameBridgeMusicAudioClip, BridgeMusicVolume, false);
    PlayMusic(manager.gameEndMusicAudioClip, manager.musicVolume, true);
    if (hud)
        hud->ShowDistanceToExitMessage(ExitNoticeDelay);
}

// The tutorial's end and a reload.

void EscapeQuelmontActiveGameState::OnTutorialLevelCompleted() {
    // The tutorial's hand-over: the player's listeners go first, so nothing it still does during
    // the delay reaches this state.
    ForgetPlayerListeners();
    EscapeQuelmontGameManager& manager = *gameManager;
    // The one-shot story listener of the systems going offline goes with the others, so that the
    // level loaded next, which adds its own, does not open that story twice.
    for (Event<>* event :
         {&manager.onLevelCompleted, &manager.onPlayerCrashed, &manager.onPlayerRestartStarted,
          &manager.onPlayerGameStarted, &manager.onPlayerThrottleApplied,
          &manager.onPlayerSpinApplied, &manager.onPlayerBrakeApplied, &manager.onPlayerTrickLanded,
          &manager.onPlayerCheckpointReached, &manager.onVorpuffKilled,
          &manager.onSystemsOfflineStarted})
        event->RemoveAll();
    gameManager->ClearStoryScenes();
    GorvaneUtil::SaveTutorialComplete(GameType::ESCAPE_QUELMONT);
    // Three seconds pass before the load. OnFrame stays idle meanwhile, as the session is no
    // longer active.
    ComponentExtensions::DelayCallback(Ref(this), TutorialEndCallback, TutorialEndDelay,
                                       {this, &EscapeQuelmontActiveGameState::LoadFirstLevel});
}

// Saves level 0 as the selection and keeps a difficulty already chosen, with EASY in place of
// none. The manager's level data must be replaced before LoadGame, which seeds from its id and
// later copies it into this state.
void EscapeQuelmontActiveGameState::LoadFirstLevel() {
    EscapeQuelmontGameManager& manager = *gameManager;
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    record.selectedLevelId = 0;
    if (record.selectedDifficulty == DifficultyOption::NONE)
        record.selectedDifficulty = DifficultyOption::EASY;
    EscapeQuelmontUtils::SavePlayer(record);
    manager.currentLevel = record.selectedLevelId;
    manager.currentDifficulty = record.selectedDifficulty;
    manager.levelData = manager.gameData->GetLevel(0);
    if (!hud) {
        LoadGame();
        return;
    }
    // The iris closes over the old level first and calls LoadGame when done, so the swap happens
    // out of sight. Without a HUD the load starts at once.
    const Ref<MaskTransition> iris = hud->CreateMaskTransition();
    iris->SetAnimatedOut();
    iris->AnimateIn(0, IrisCloseTime, {}, {this, &EscapeQuelmontActiveGameState::LoadGame});
}

// The reset comes before the old track and environment are cleared, and the rest of the set-up
// waits in OnTrackReloaded until the new parts exist.
void EscapeQuelmontActiveGameState::LoadGame() {
    ResetForPlay();
    gameManager->ClearAllTracks();
    gameManager->ClearEnvironment();
    // Puts a mask in its closed pose at once, so the reload is covered even when LoadGame is
    // called without the closing animation. OnTrackReloaded opens the iris again.
    if (hud)
        hud->CreateMaskTransition()->SetAnimatedIn();
    gameManager->LoadTrack({this, &EscapeQuelmontActiveGameState::OnTrackReloaded});
}

// Listeners to the game's load are told before SetUpLevel, so at that point the new player does
// not exist yet.
void EscapeQuelmontActiveGameState::OnTrackReloaded() {
    gameManager->OpenIris();
    if (gameManager->OnGameLoad.HasListeners())
        gameManager->OnGameLoad(Minigames::MinigameInputData());
    SetUpLevel();
    StartPlay();
}

// Cancels the pending tutorial load, which would otherwise start a level in a state that has been
// left. Removing the behaviours also ends a systems shutdown still attached to the manager.
void EscapeQuelmontActiveGameState::Shutdown() {
    ComponentExtensions::StopDelayCallback(Ref(this), TutorialEndCallback);
    gameManager->RemoveAllBehaviours();
    if (gameCamera)
        gameCamera->RemoveState();
    ForgetAllListeners();
}

}
