/*
 * Takes a laser level from loading through play to its result. The load state resets the session,
 * rebuilds the rooms and hands over through LoadGameAction; the active state listens to the
 * manager's events and records the outcome in the session; the complete state turns that session
 * into a MissionRun. The states share the manager's sessionData, so the reset must come first and
 * the result must be written before the complete state starts. Event handlers only set
 * isCompleted, and OnFrame makes the change of state.
 */
#include "minigames/missions/laser/laser_states.h"

#include <cmath>

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_camera.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_hud.h"
#include "minigames/missions/laser/laser_player.h"
#include "minigames/missions/laser/laser_rooms.h"

LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserLoadGameState,
             Dudu::MissionLaser::MissionLaserGameState, Fields(gameManager))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserActiveState, Dudu::MissionLaser::MissionLaserGameState,
             Fields(gameManager, hud, player, gameCamera, frameRateMonitor))
LUM_DESCRIBE(Dudu::MissionLaser::MisisonLaserCompleteState,
             Dudu::MissionLaser::MissionLaserGameState, Fields(gameManager))

namespace Dudu::MissionLaser {

namespace {

namespace VantrixPlayerUtil = Vantrix::VantrixPlayerUtil;

constexpr float FaderDelay = 0.1f;
constexpr float FaderSeconds = 1;
constexpr float InstructionsDelay = 1;
// Average frames per second below which the lower time factor applies and the effects go off.
constexpr float SlowFrameRate = 45;
constexpr float SlowTimeFactor = 0.3f;
constexpr float NormalTimeFactor = 0.5f;
constexpr std::string_view TutorialNode = "Tutorial Start";
constexpr std::string_view RoomWallName = "roomWall";

// Pads to at least two digits: 7 becomes "07", while 123 stays "123".
std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

}

void MissionLaserLoadGameState::OnCreate() {
    gameManager = GetComponent<MissionLaserGameManager>();
}

// Clears what an earlier run left behind, then loads the rooms; the rest of the setup waits for
// OnRoomsLoaded. The black fader is put up before the old rooms go, so the exchange happens behind
// it.
void MissionLaserLoadGameState::Startup() {
    MissionLaserGameManager& manager = *gameManager;
    manager.sessionData.Reset();
    const Ref<MissionLaserHud> hud = FindComponent<MissionLaserHud>();
    const Ref<Player> player = FindComponent<Player>();
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    hud->messagesTransform->DestroyChildren();
    manager.RemoveStoryScenes();
    hud->SetVisible(false);
    player->RemoveCharacter();
    player->RemoveState();
    camera->ResetToStart();
    camera->RemoveState();
    m_Fader = Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.ClearRooms();
    manager.LoadAllRooms({this, &MissionLaserLoadGameState::OnRoomsLoaded});
}

void MissionLaserLoadGameState::OnRoomsLoaded() {
    MissionLaserGameManager& manager = *gameManager;
    const MissionLaserLevelData& level = manager.levelData;
    if (const Ref<DataUploadTerminal> terminal = manager.GetDataUploadTerminal())
        terminal->SetNumText(TwoDigits(level.num));
    // Doors are numbered from 01 in the order the manager returns them.
    int doorNumber = 0;
    for (const Ref<ExitDoor>& door : manager.GetExitDoors())
        door->SetNumText(TwoDigits(++doorNumber));
    // The steps below need a room before the last one. With fewer than two rooms the load ends
    // here, before the fade and before LoadGameAction.
    if (manager.LoadedRoomCount() < 2) {
        Log::Error("The laser level {} has fewer than two rooms", level.id);
        return;
    }
    const Ref<Room> beforeLast = manager.GetRoomFromLast(1);
    const Ref<SceneObject> wall = beforeLast->GetObject()->FindChild(RoomWallName);
    const Ref<RoomCompleteCheckpoint> checkpoint =
        beforeLast->GetComponentInChildren<RoomCompleteCheckpoint>(Search::WithInactive);
    // As a child of the room, the trigger moves and disappears with it.
    const Ref<SceneObject> stop =
        Instantiate(manager.StopCameraScrollingTriggerTemplate, beforeLast->GetObject());
    // One unit back from the room's end, measured along the end marker's own axes so that a turned
    // room works too. For an unturned, unscaled marker at z 40 this is z 39.
    stop->SetPosition(beforeLast->end->TransformPoint({0, 0, -1}));
    if (!level.isTutorial) {
        if (const Ref<RoomLevelDecoration> decoration =
                manager.environmentTransform->GetComponentInChildren<RoomLevelDecoration>(
                    Search::WithInactive))
            decoration->SetValue(level.num);
    }
    // The room before the last opens straight into it, and the terminal counts it instead of
    // its checkpoint; the count at play start still sees the checkpoint, as it goes at the
    // frame's end.
    if (wall)
        Destroy(wall);
    if (checkpoint)
        Destroy(checkpoint->GetObject());
    const auto fader = m_Fader->GetComponent<BlackFader>();
    // The fader destroys its own object when the fade is over, since each load makes a new one.
    fader->FadeOut(FaderDelay, FaderSeconds, {fader, [fader] { Destroy(fader->GetObject()); }});
    // Called outside the fade's callback, so play is set up without waiting for the black to
    // clear.
    manager.LoadGameAction();
}

// Also covers leaving in the middle of a load, when rooms are still on their way.
void MissionLaserLoadGameState::Shutdown() {
    gameManager->StopAllRoomLoading();
}

void MissionLaserActiveState::OnCreate() {
    gameManager = GetComponent<MissionLaserGameManager>();
    // The manager keeps one monitor for every play, so a restart goes on with its measurement.
    if (!gameManager->frameRateMonitor)
        gameManager->frameRateMonitor = gameManager->AddComponent<FrameRateMonitor>();
    frameRateMonitor = gameManager->frameRateMonitor;
}

// Connects the session to the HUD and the manager's events, then creates the droid and starts its
// ride. The totals are set before the HUD shows them, and the start state is in place before
// PlayIntro, which may pause the game at once.
void MissionLaserActiveState::Startup() {
    MissionLaserGameManager& manager = *gameManager;
    hud = FindComponent<MissionLaserHud>();
    player = FindComponent<Player>();
    gameCamera = FindComponent<GameCamera>();
    manager.onLifeLost.Add(this, &MissionLaserActiveState::OnLifeLost);
    manager.onRoomCompleted.Add(this, &MissionLaserActiveState::OnRoomCompleted);
    MissionLaserGameSessionData& session = Session();
    // Has to run in the frame in which OnRoomsLoaded destroyed the checkpoint. If four rooms have
    // one, the total is 4: three are counted by checkpoints and the fourth by the terminal. A
    // frame later the total would be 3, and the terminal's count of 4 would no longer match it in
    // OnRoomCompleted.
    session.roomTotal = manager.RoomCheckpointCount();
    session.attemptTotal = Level().attemptTotal;
    hud->roomProgress->SetValues(session.currentRoom, session.roomTotal);
    hud->livesInfo->SetCurrentValue(session.attemptTotal);
    hud->SetVisible(true);
    // Only the first two rooms begin active; ShowNextRoomTrigger brings in the others as the droid
    // advances.
    manager.ActivateRooms(2);
    // The factor is set at once here, while OnFrame eases it. Without a finished measurement the
    // earlier values stay.
    if (const std::optional<float> target = TargetTimeFactor()) {
        GameConstants::timeFactor = *target;
        GameConstants::effectsEnabled = frameRateMonitor->lastAverageFPS >= SlowFrameRate;
    }
    Vantrix::PlayerGameData& record = VantrixPlayerUtil::GetPlayer();
    player->characterType = Level().characterType;
    player->branchType = record.branchType;
    player->CreateCharacter();
    player->SetState<PlayerStartLevelState>();
    PlayIntro();
    manager.LetLoadCoverFade();
    VantrixPlayerUtil::SavePlayer(VantrixPlayerUtil::GetPlayer());
    manager.PlayGameMusic();
    manager.StartGameAction();
    Minigames::MiniGameManager::LogMinigameStart();
}

// Ends the pause that PlayIntro took, and from now on OnFrame listens to the pause key.
void MissionLaserActiveState::BeginPlay() {
    gameManager->Resume();
    Session().isStarted = true;
}

// Chooses what comes before play: nothing for a tutorial already completed, instructions and a
// story scene for a new one, the clue's scene for a level with a clue, otherwise the objectives.
// The first case returns before the pause; each of the others must lead to a Resume, or the game
// stays paused.
void MissionLaserActiveState::PlayIntro() {
    MissionLaserGameManager& manager = *gameManager;
    const MissionLaserLevelData& level = Level();
    Vantrix::PlayerGameData& record = VantrixPlayerUtil::GetPlayer();
    if (level.isTutorial && record.GetTrainingComplete(Vantrix::GameType::MISSION_LASER)) {
        Session().isStarted = true;
        return;
    }
    manager.Pause();
    if (level.isTutorial) {
        manager.ShowInstructions(InstructionsDelay,
                                 {this, [this] {
                                      // Runs later, when PlayIntro's own reference is out of
                                      // scope, so the record is fetched again. It is saved before
                                      // the scene begins, so the mark does not depend on the scene
                                      // being watched to its end. The game resumes only after the
                                      // scene.
                                      auto& record = VantrixPlayerUtil::GetPlayer();
                                      record.SetStoryPlayed(StoryNames::TUTORIAL);
                                      VantrixPlayerUtil::SavePlayer(record);
                                      Session().isStarted = true;
                                      gameManager->PlayStoryScene(
                                          std::string(TutorialNode),
                                          {gameManager, &MissionLaserGameManager::Resume});
                                  }});
        return;
    }
    if (level.HasClue()) {
        // The clue's number selects the story node where its intro starts.
        const int num = manager.appData->GetClueInfo(level.clueName).num;
        manager.PlayMissionStoryScene(
            Decisions::Story::Vantrix::Missions::StoryNodeName::ClueIntroStart(num),
            {this, &MissionLaserActiveState::BeginPlay});
        return;
    }
    manager.ShowObjectivesMessage(0, {this, &MissionLaserActiveState::BeginPlay});
}

// Empty until the monitor has a measurement. An average of 44.9 gives 0.3, and exactly 45 already
// gives 0.5, the same boundary that effectsEnabled uses.
std::optional<float> MissionLaserActiveState::TargetTimeFactor() const {
    if (!frameRateMonitor || !frameRateMonitor->isReady)
        return std::nullopt;
    return frameRateMonitor->lastAverageFPS < SlowFrameRate ? SlowTimeFactor : NormalTimeFactor;
}

void MissionLaserActiveState::EaseTimeFactor(float share) {
    const std::optional<float> target = TargetTimeFactor();
    if (!target)
        return;
    GameConstants::timeFactor += (*target - GameConstants::timeFactor) * share;
    GameConstants::effectsEnabled = frameRateMonitor->lastAverageFPS >= SlowFrameRate;
}

void MissionLaserActiveState::OnFrame() {
    // Runs before the isStarted test, so the factor also adapts during the intro. A frame of 0.05
    // seconds gives a share of 0.1; without the cap, one of 0.8 seconds would give 1.6 and
    // overshoot the target.
    EaseTimeFactor(std::min(2 * Time::Delta(), 1.0f));
    MissionLaserGameSessionData& session = Session();
    if (!session.isStarted)
        return;
    if (Dudu::BackKey::WasPauseKeyPressed())
        gameManager->ShowOptionsMenu();
    // Polled here so that the state does not change inside the very events whose listeners
    // Shutdown removes.
    if (session.isCompleted)
        gameManager->SetState<MisisonLaserCompleteState>();
}

// Acts only on the last room, and only if the droid is already in its victory state, so that state
// has to be set before the room is counted. The session is completed when the victory ends, which
// leaves time for the dance.
void MissionLaserActiveState::OnRoomCompleted() {
    MissionLaserGameSessionData& session = Session();
    if (session.currentRoom != session.roomTotal)
        return;
    const Ref<CharacterVictoryState> victory =
        player->character ? player->character->GetStateAs<CharacterVictoryState>()
                          : Ref<CharacterVictoryState>();
    if (!victory)
        return;
    victory->onComplete.Add(this, [this] {
        Session().isCompleted = true;
        Session().resultType = MissionLaserSessionResultType::PASSED;
        Minigames::MiniGameManager::LogMinigameComplete();
        player->RemoveState();
    });
}

// With three attempts the first loss leaves 2, the second leaves 1 and shows the last-chance
// message, and the third leaves 0 and fails the level without a respawn. The clamp keeps the HUD
// from going below 0.
void MissionLaserActiveState::OnLifeLost() {
    MissionLaserGameSessionData& session = Session();
    ++session.attempts;
    const int left = std::max(session.attemptTotal - session.attempts, 0);
    hud->livesInfo->SetCurrentValue(left);
    hud->livesInfo->PlayPulse();
    if (left == 1)
        hud->ShowLastChanceMessage(0);
    if (left == 0) {
        session.isCompleted = true;
        session.resultType = MissionLaserSessionResultType::FAILED;
        Minigames::MiniGameManager::LogMinigameComplete();
        player->RemoveState();
        return;
    }
    gameManager->Respawn();
}

// The player and the camera are tested because they are found only in Startup and may be empty.
void MissionLaserActiveState::Shutdown() {
    MissionLaserGameManager& manager = *gameManager;
    manager.StopAllRoomLoading();
    if (player) {
        player->RemoveState();
        if (player->character)
            player->character->RemoveState();
    }
    if (gameCamera)
        gameCamera->RemoveState();
    // Drops all listeners of both events, not just this state's. Left in place, they would join
    // those of the next Startup, and one lost life would count twice.
    manager.onLifeLost.RemoveAll();
    manager.onRoomCompleted.RemoveAll();
}

void MisisonLaserCompleteState::OnCreate() {
    gameManager = GetComponent<MissionLaserGameManager>();
}

// Collects the session's outcome in the form the shared mission code takes. The score is the
// number of rooms left, so lower is better: 6 of 8 rooms gives 2, and a full clear gives 0. A
// result other than passed or failed becomes NONE.
Vantrix::MissionRun MisisonLaserCompleteState::RunOf(const MissionLaserGameManager& manager) {
    const MissionLaserGameSessionData& session = manager.sessionData;
    Vantrix::MissionRun run{.levelId = manager.levelData.id,
                            .areaId = manager.areaData.id,
                            .areaHasResultRewards = manager.areaData.hasResultRewards,
                            .isTutorial = manager.levelData.isTutorial,
                            .clueName = manager.levelData.clueName,
                            .score = float(session.roomTotal - session.currentRoom),
                            .stars = session.stars};
    for (const MissionLaserLevelResultRewardData& tier : manager.levelData.resultRewards)
        run.thresholds.push_back({float(tier.roomOffset), tier.stars});
    run.result = session.resultType == MissionLaserSessionResultType::PASSED
                     ? Vantrix::MissionResultType::PASSED
                 : session.resultType == MissionLaserSessionResultType::FAILED
                     ? Vantrix::MissionResultType::FAILED
                     : Vantrix::MissionResultType::NONE;
    // The row is left out when no time was recorded. Part seconds are cut off, so 75.9 is shown as
    // 75 seconds in words.
    if (session.passedTime > 0)
        run.resultRows.emplace_back("Passed Time", Dudu::GameUtil::GetSecondsInWords(
                                                       int64_t(std::floor(session.passedTime))));
    run.resultRows.emplace_back("Rooms Cleared",
                                fmt::format("{}/{}", session.currentRoom, session.roomTotal));
    return run;
}

// The stars are read back only after the completion has started with the run, then stored in the
// session in place of the value that RunOf passed in.
void MisisonLaserCompleteState::Startup() {
    m_Completion.emplace(Vantrix::LaserCompletion, gameManager, Ref<Behaviour>(this));
    m_Completion->Startup(RunOf(*gameManager));
    gameManager->sessionData.stars = m_Completion->GetStars();
}

}
