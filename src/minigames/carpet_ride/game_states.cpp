/*
 * Takes a ride from loading through the menus and the flight to its result, by way of states that
 * share the manager's sessionData, levelData and HUD. The settings state leads from level to
 * rider, the active state creates a rider for each room and watches for the end in OnFrame, and
 * the complete state scores and saves. The rider reports gems, crashes and finished rooms through
 * events. Session data has to be reset before a level is set up, and a room has to be loaded
 * before its gems are counted.
 */
#include "minigames/carpet_ride/game_states.h"

#include "core/save/vyx_prefs.h"
#include "engine/base/random.h"
#include "engine/runtime/time.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/carpet_ride/character_select.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/game_camera.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/template_manager.h"
#include "minigames/carpet_ride/transitions.h"
#include "minigames/carpet_ride/widgets.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/messages/game_start_message.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"

namespace States = Tellmoor::MagicCarpetRide;

LUM_DESCRIBE(States::MagicCarpetRideLoadGameState, States::MagicCarpetRideGameState)
LUM_DESCRIBE(States::MagicCarpetRideGameSettingsState, States::MagicCarpetRideGameState)
LUM_DESCRIBE(States::MagicCarpetRideActiveGameState, States::MagicCarpetRideGameState)
LUM_DESCRIBE(States::MagicCarpetRideCompleteState, States::MagicCarpetRideGameState)

namespace Tellmoor::MagicCarpetRide {

namespace {

/// The tutorial's last gem, which waits hidden until Maelis has told every lesson: taken before,
/// it would leave the lessons' last gem to end the tutorial with lessons still untold.
constexpr std::string_view LastGemGroup = "last";
constexpr float LastGemDelay = 0.3f;
/// The wipe between two rooms of a level, each way, in seconds.
constexpr float RoomWipeSeconds = 0.3f;

Ref<Dudu::BlackFader> MakeFader(MagicCarpetRideGameManager& manager) {
    return Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
}

// The fader is held across a load that takes many frames, so it is tested before use.
void FadeOut(Ref<Dudu::BlackFader> fader) {
    if (fader)
        fader->FadeOut(0.1f, 1);
}

// Clears what the last ride left on the camera, the HUD, the session and the room. The manager's
// level, difficulty and levelData stay as they are, so the load that follows still knows which
// room to fetch.
void ResetForLoad(MagicCarpetRideGameManager& manager) {
    if (manager.gameCamera)
        manager.gameCamera->ResetToStart();
    manager.hud->ResetToStart();
    manager.sessionData.ResetToStart();
    manager.ClearCurrentEnvironment();
}

int CountPassed(const MagicCarpetRidePlayerGameData& player, DifficultyOption difficulty) {
    return player.GetLevelCompleteCount(0, difficulty);
}

}

void MagicCarpetRideLoadGameState::Startup() {
    MagicCarpetRideGameManager& manager = *gameManager;
    manager.sessionData.ResetToStart();
    manager.hud->ClearMessages();
    manager.hud->ClearContents();
    if (manager.gameCamera)
        manager.gameCamera->ResetToStart();
    manager.hud->ResetToStart();
    manager.hud->SetVisible(false);
    manager.ClearStoryScenes();
    const Ref<Dudu::BlackFader> fader = MakeFader(manager);
    manager.ClearCurrentEnvironment();
    // The callback is tied to the manager and holds its own reference to it, because the
    // OnGameLoad listeners may start the game and so replace this state while the callback is
    // still running.
    manager.StartLoadingEnvironment({gameManager, [gameManager = gameManager, fader] {
                                         FadeOut(fader);
                                         if (gameManager->OnGameLoad.HasListeners())
                                             gameManager->OnGameLoad(
                                                 Minigames::MinigameInputData());
                                     }});
}

void MagicCarpetRideGameSettingsState::Startup() {
    MagicCarpetRideGameManager& manager = *gameManager;
    if (manager.gameCamera)
        manager.gameCamera->SetState<GameCameraFollowMotionPathsState>();
    // The menu music restarts only when another clip is playing, so coming back from one menu to
    // another does not break it off. It starts silent and fades up to the full musicVolume.
    if (manager.music.GetClip() != manager.menuMusicAudioClip) {
        manager.PlayMusic(manager.menuMusicAudioClip, 0, true);
        manager.FadeMusicVolume(1, 1.5f, 0.3f);
    }
    manager.hud->ClearContents();
    manager.hud->ClearMessages();
    manager.hud->SetVisible(false);
    manager.ClearStoryScenes();
    if (manager.HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        // Cleared before the title shows, so it appears once: the starting flags 7 become 6, and
        // the next visit to the menus goes straight to the level menu.
        manager.ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
        manager.ShowTitleScreen(
            {this, [this] {
                 if (gameManager->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
                     ShowCurrentSettingsMenu();
                 else
                     ShowCharacterSelectMenu();
             }});
    } else if (manager.HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) {
        ShowCurrentSettingsMenu();
    } else {
        ShowCharacterSelectMenu();
    }
}

void MagicCarpetRideGameSettingsState::ShowCurrentSettingsMenu() {
    ShowLevelSelectMenu();
}

void MagicCarpetRideGameSettingsState::ShowLevelSelectMenu() {
    // The number that the menu reports is not used. LoadGame works from the manager's levelData,
    // so the player's choice has to be stored there before this callback runs.
    gameManager->hud->ShowLevelSelectMenu(0, {this, [this](int) { LoadGame(); }}, {});
}

void MagicCarpetRideGameSettingsState::LoadGame() {
    MagicCarpetRideGameManager& manager = *gameManager;
    // Until the tutorial is complete, it takes the place of whatever level was picked. Only
    // levelData changes; currentLevel keeps the pick, so the two can differ from here until the
    // tutorial ends.
    if (!TellmoorUtil::IsTutorialComplete(TellmoorUtil::GetPlayer(), GameType::MAGIC_CARPET_RIDE))
        manager.levelData = manager.gameData->GetTutorialLevel();
    const Ref<Dudu::BlackFader> fader = MakeFader(manager);
    ResetForLoad(manager);
    manager.StartLoadingEnvironment(
        {this, [this, fader] {
             FadeOut(fader);
             // ResetForLoad has put the camera back to its start, so it is set on its motion paths
             // again to show the new room behind the rider menu.
             if (gameManager->gameCamera)
                 gameManager->gameCamera->SetState<GameCameraFollowMotionPathsState>();
             ShowCharacterSelectMenu();
         }});
}

// Next and Back lead to different places, so onClosed is set only when one of them is pressed,
// just before the menu animates out. Next first plays the chosen rider's reaction and goes on to
// the ride; Back returns to the level menu, where another level can be loaded.
void MagicCarpetRideGameSettingsState::ShowCharacterSelectMenu() {
    MagicCarpetRideGameManager& manager = *gameManager;
    characterSelectMenu = Instantiate<MagicCarpetCharacterSelectMenu>(
        manager.CharacterSelectMenuTemplate, manager.hud->contentsTransform->GetObject());
    const Ref<MagicCarpetCharacterSelectMenu> menu = characterSelectMenu;
    menu->onNext = {this, [this, menu] {
                        menu->PlaySelectedCharacterReactionAnimation(
                            {this, [this, menu] {
                                 // Tied to the manager and not to this state, since SetState
                                 // replaces the state that made the callback.
                                 menu->onClosed = {
                                     gameManager, [gameManager = gameManager] {
                                         gameManager->SetState<MagicCarpetRideActiveGameState>();
                                     }};
                                 menu->AnimateOut(1);
                             }});
                    }};
    menu->onBack = {this, [this, menu] {
                        menu->onClosed = {this,
                                          &MagicCarpetRideGameSettingsState::ShowLevelSelectMenu};
                        menu->AnimateOut(0);
                    }};
    menu->AnimateIn(0);
}

// Starts from a clean session and then sets up the level, in that order, because SetupLevel writes
// into the session and a later reset would wipe it. The HUD starts out of view and is brought in
// by LetTheRiderFly, or by GameStarted in the tutorial.
void MagicCarpetRideActiveGameState::Startup() {
    MagicCarpetRideGameManager& manager = *gameManager;
    manager.sessionData.ResetToStart();
    // The HUD reads the manager's own session through this pointer. The session is reset in place
    // and not replaced, so the pointer stays good from ride to ride.
    manager.hud->sessionData = &manager.sessionData;
    manager.hud->SetVisible(true);
    manager.hud->SetAnimatedOut();
    manager.hud->ResetToStart();
    if (manager.gameCamera)
        manager.gameCamera->ResetToStart();
    manager.ClearStoryScenes();
    SetupLevel();
    StartupGame();
}

// Copies what the ride needs from the save, the level and the room into the session. The room has
// to be loaded by now, for the gems are counted in it; without one the total is 0.
void MagicCarpetRideActiveGameState::SetupLevel() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    const MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    s.characterType = player.preferredCharacter;
    s.playedLevelId = manager.levelData.id;
    s.totalTime = manager.levelData.totalTime;
    s.gemsCollected = 0;
    s.gemsTotal = manager.sceneEnvironment ? manager.sceneEnvironment->GemTotal() : 0;
    s.isTutorial = manager.levelData.isTutorial;
    // Starts the best streak from the saved one, so that a crash or the end of the ride can only
    // raise it. A level not played before has no result and keeps the value of the reset.
    if (const auto* result =
            player.FindLevelResult(0, manager.currentLevel, manager.currentDifficulty);
        result && result->HasOtherScores())
        s.gemStreakBest = int(result->otherScores.front());
    manager.StopMusic();
    // The bridge clip plays once, and its end starts the looping game music.
    manager.PlayMusic(manager.gameBridgeMusicAudioClip, manager.musicVolume, false,
                      {gameManager, [gameManager = gameManager] {
                           gameManager->PlayMusic(gameManager->gameMusicAudioClip,
                                                  gameManager->musicVolume, true);
                       }});
}

void MagicCarpetRideActiveGameState::StartupGame() {
    StartGame({this, &MagicCarpetRideActiveGameState::GameStarted});
    // Listens for crashes only while the story is still unplayed, so later rides skip it.
    if (!TellmoorUtil::HasPlayedStory(StoryNames::FIRST_TIME_CRASHED))
        gameManager->onPlayerCrashed.Add(this, &MagicCarpetRideActiveGameState::OnFirstCrash);
}

void MagicCarpetRideActiveGameState::OnFirstCrash() {
    // Removed first, so a second crash during the story does not start it again.
    gameManager->onPlayerCrashed.Remove(this, &MagicCarpetRideActiveGameState::OnFirstCrash);
    TellmoorUtil::SetStoryPlayed(StoryNames::FIRST_TIME_CRASHED);
    gameManager->PlayStoryScene(StoryNames::FIRST_TIME_CRASHED);
}

void MagicCarpetRideActiveGameState::StartGame(Action<> onComplete) {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    // Each ride draws its nasties' balls afresh and steps its physics from its own start, however
    // long the island, the menus and the rides before it ran.
    Random::Reseed("Magic Carpet Ride");
    Time::RestartPhysicsSteps();
    // The session is active from here but its timer is not: OnFrame runs, yet no time is used up
    // until LetTheRiderFly sets isTimerActive. The player can read the opening messages at no
    // cost.
    s.isStarted = s.isActive = true;
    manager.hud->clock->SetCurrentValue(int(s.totalTime));
    CreatePlayer();
    onComplete();
}

// Makes a rider for the room now loaded, under the room's parent, so clearing the room removes the
// rider as well. A later room therefore needs a new rider, with its fields set and its events
// joined again; both the first start and EnterRoom come through here.
Ref<Player> MagicCarpetRideActiveGameState::CreatePlayer() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    const auto templates = MagicCarpetRideTemplateManager::Instance();
    const Ref<Player> player =
        Instantiate<Player>(templates->PlayerTemplate, manager.environmentTransform);
    player->characterType = s.characterType;
    // The rider works on the manager's own session and level, not on copies, so what it changes is
    // seen at once by OnFrame and the HUD.
    player->sessionData = &manager.sessionData;
    player->levelData = &manager.levelData;
    player->gameHud = manager.hud;
    player->gameCamera = manager.gameCamera;
    player->environmentTransform = manager.environmentTransform;
    player->isTouchEnabled = manager.isTouchEnabled;
    player->fadeMusic = {gameManager, [gameManager = gameManager](float volume, float duration) {
                             gameManager->FadeMusicVolume(volume, duration, 0);
                         }};
    manager.localPlayer = player;
    player->onGemCollected.Add(this, &MagicCarpetRideActiveGameState::OnPlayerGemCollected);
    player->onObstacleCollision.Add(this,
                                    &MagicCarpetRideActiveGameState::OnPlayerObstacleCollision);
    player->onRoomCompleted.Add(this, &MagicCarpetRideActiveGameState::OnPlayerRoomCompleted);
    player->onCharacterAdded.Add(this, &MagicCarpetRideActiveGameState::OnPlayerCharacterAdded);
    return player;
}

// Holds the rider still and then opens the ride in one of two ways. The tutorial sends the rider
// in at once and tells its story; another level shows the how-to-play message first and goes on to
// OnCharacterEntered when that closes.
void MagicCarpetRideActiveGameState::GameStarted() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    const Ref<Player> player = manager.localPlayer;
    player->SetInteractionEnabled(false);
    if (manager.gameCamera && manager.sceneEnvironment &&
        manager.sceneEnvironment->startMirrorLocation)
        manager.gameCamera->FollowTarget(manager.sceneEnvironment->startMirrorLocation->GetObject(),
                                         manager.sceneEnvironment->cameraBounds);
    // The tutorial has no clock, score, streak, combo or wish bar. It also does not pass through
    // LetTheRiderFly, which is what starts the timer, so it hands over control itself.
    if (s.isTutorial) {
        manager.hud->SetAnimatedIn();
        manager.hud->clock->SetVisible(false);
        manager.hud->scoreInfo->SetVisible(false);
        manager.hud->scoreStreakInfo->SetVisible(false);
        manager.hud->scoreComboInfo->SetVisible(false);
        manager.hud->wishStatusBar->SetVisible(false);
        player->SetState<PlayerGameStartState>([this](PlayerGameStartState& start) {
            start.onComplete = {
                this, [this] {
                    MagicCarpetRideGameManager& manager = *gameManager;
                    manager.onCharacterEnteredRoom();
                    manager.localPlayer->SetInteractionEnabled(true);
                    manager.localPlayer->SetState<PlayerActiveState>();
                    TellmoorUtil::SetStoryPlayed(StoryNames::TUTORIAL);
                    // The last gem group is shown when the story has ended, which keeps the
                    // tutorial from being finished before its lessons are told.
                    manager.PlayStoryScene(StoryNames::TUTORIAL,
                                           {this, &MagicCarpetRideActiveGameState::ShowLastGem});
                    manager.onLevelCompleted.Add(
                        this, &MagicCarpetRideActiveGameState::OnTutorialLevelCompleted);
                }};
        });
        return;
    }
    if (manager.isTouchEnabled && manager.hud->playerControls) {
        manager.hud->playerControls->ShowInfolabels();
        manager.hud->playerControls->SetVisible(true);
    }
    manager.hud->ShowHowToPlayMessage(0.2f,
                                      {this, &MagicCarpetRideActiveGameState::OnCharacterEntered});
}

// The rider's entry and the start message run side by side. Control is given when the message has
// gone, not when the entry ends; the entry's end only raises onCharacterEnteredRoom.
void MagicCarpetRideActiveGameState::OnCharacterEntered() {
    MagicCarpetRideGameManager& manager = *gameManager;
    manager.localPlayer->SetState<PlayerGameStartState>([this](PlayerGameStartState& start) {
        start.onComplete = {this, [this] { gameManager->onCharacterEnteredRoom(); }};
    });
    manager.hud->ShowGameStartMessage(0.2f,
                                      {this, &MagicCarpetRideActiveGameState::OnStartMessageGone});
}

void MagicCarpetRideActiveGameState::OnStartMessageGone() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    ++s.playCount;
    LetTheRiderFly();
    const Ref<Player> player = manager.localPlayer;
    const auto controls = manager.hud->playerControls;
    // The movement hint is for touch players on the first play of the session, where the HUD has
    // such a message, and it leaves as soon as the rider first moves.
    if (s.playCount == 1 && manager.isTouchEnabled && controls &&
        controls->movementControlnfoMessage) {
        controls->movementControlnfoMessage->AnimateIn(0.5f);
        // Kept in a member because the listener below removes itself while it runs: the steps stay
        // alive even though the listener that called them is gone.
        m_OnRiderMoved = {this, [this] {
                              MagicCarpetRideGameManager& manager = *gameManager;
                              manager.localPlayer->onMovementStarted.RemoveAllOf(this);
                              manager.hud->playerControls->movementControlnfoMessage->AnimateOut(0);
                          }};
        player->onMovementStarted.Add(this, [this] { m_OnRiderMoved(); });
    }
}

// Keeps the clock and decides the end of the ride. A ride ends when isCompleted is set, either
// here when time runs out or by OnPlayerRoomCompleted after the last room; both then take the same
// way out at the bottom.
void MagicCarpetRideActiveGameState::OnFrame() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    if (!s.isStarted || !s.isActive)
        return;
    // Unscaled time is used, so slowing the game down does not also slow the clock.
    if (s.isTimerActive)
        s.passedTime += Time::UnscaledDelta();
    const float remain = s.RemainTime();
    // Rounded down for show only: 12.9 seconds read as 12, and the last 0.9 read as 0 while the
    // ride still goes on.
    manager.hud->clock->SetCurrentValue(int(std::floor(remain)));
    // A reference into the session, so setting it below marks the warning as given and it shows
    // once a ride.
    bool& warned = s.timeWarniningValues[MagicCarpetRideTimeWarningType::WARNING_FINAL];
    if (remain <= HurryTime && !warned) {
        warned = true;
        manager.hud->ShowHurryTimeMessage(0);
    }
    // Compares with exactly 0, so it needs RemainTime to stop at zero and not run below it. A ride
    // already completed in the same frame is not turned into a loss.
    if (remain == 0 && !s.isCompleted) {
        s.isCompleted = true;
        s.totalScore = s.score;
        manager.hud->ClearMessages();
        manager.hud->ShowOutOfTimeMessage(0);
        manager.hud->AnimateOut(0);
        manager.hud->ShowScreenFlash(Color::White, 0.1f, 0.3f);
        if (manager.sceneEnvironment)
            manager.sceneEnvironment->EndPlay();
    }
    if (!s.isCompleted)
        return;
    // Switched off before anything else, so the next frame returns at the top and the ride ends
    // once.
    s.isActive = false;
    manager.localPlayer->SetState<PlayerInActiveState>();
    if (!s.isTutorial)
        manager.SetState<MagicCarpetRideCompleteState>();
    manager.onLevelCompleted();
}

// A crash costs the combo and the streak: the factor falls to 1, its progress to 0, and the HUD
// counters dim to match.
void MagicCarpetRideActiveGameState::OnPlayerObstacleCollision() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    manager.localPlayer->comboFactor = 1;
    manager.localPlayer->comboProgress = 0;
    ++s.crashCount;
    // Has to come before the count is cleared, or the streak would be lost: a best of 12 and a
    // running streak of 18 give a best of 18 and a count of 0.
    s.gemStreakBest = std::max(s.gemStreakBest, s.gemStreakCount);
    s.gemStreakCount = 0;
    s.isGemStreakRecord = false;
    const Ref<MagicCarpetRideHud> hud = manager.hud;
    hud->scoreComboInfo->SetCurrentValue(1);
    hud->scoreComboInfo->SetContentAlphaTo(MagicCarpetRideCountInfo::DimmedAlpha, false, 0, 0);
    hud->scoreComboInfo->isActivated = false;
    hud->scoreStreakInfo->SetCurrentValue(0);
    hud->scoreStreakInfo->SetContentAlphaTo(MagicCarpetRideCountInfo::DimmedAlpha, false, 0, 0);
    hud->scoreStreakInfo->isActivated = false;
    hud->HideGemStreakMessage();
    manager.onPlayerCrashed();
}

void MagicCarpetRideActiveGameState::OnPlayerGemCollected(Ref<Collectable>) {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    manager.onPlayerGemCollected();
    // The event above is raised in the tutorial too, so its listeners still hear of the gem; the
    // markers and the message are for real levels.
    if (s.isTutorial)
        return;
    // Tests for the limit or less and keeps a flag, so a room that starts with fewer gems gets its
    // markers at the first one taken, and gets them once. The message below needs exactly the
    // limit: it shows at 5 left and not at 4.
    if (s.GemRemainCount() <= GameConstants::enableOffScreenCollectableLimit &&
        !s.offScreenCollectableUIEnabled) {
        manager.hud->ShowCollectableMarkers();
        s.offScreenCollectableUIEnabled = true;
    }
    if (s.GemRemainCount() == GameConstants::enableOffScreenCollectableLimit)
        manager.hud->ShowLevelAlmostDoneMessage(0);
}

void MagicCarpetRideActiveGameState::ShowLastGem() {
    MagicCarpetRideGameManager& manager = *gameManager;
    if (!manager.sceneEnvironment)
        return;
    // The search includes inactive objects, because the group waits switched off. It is switched
    // on before it animates in.
    for (const Ref<CollectableGroup>& group :
         manager.sceneEnvironment->GetObject()->GetComponentsInChildren<CollectableGroup>(
             Search::WithInactive)) {
        if (group->id != LastGemGroup)
            continue;
        group->SetActive(true);
        group->AnimateIn(LastGemDelay, {});
    }
}

void MagicCarpetRideActiveGameState::OnPlayerRoomCompleted() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    // The index counts from 0, so in a level of three rooms index 2 is the last: 2 + 1 >= 3 ends
    // the ride, while 0 and 1 go on. The tutorial ends with its first room. Only the flag is set
    // here; OnFrame does the rest.
    if (s.isTutorial || s.roomIndex + 1 >= manager.levelData.RoomsCount()) {
        s.isCompleted = true;
        return;
    }
    ++s.roomIndex;
    manager.hud->RemoveCollectableMarkers();
    // Cleared with the markers so that the next room can show its own when it runs low.
    s.offScreenCollectableUIEnabled = false;
    manager.hud->ShowRoomProgressMessage(
        s.roomIndex, manager.levelData.RoomsCount(), s.characterType,
        {this, [this] {
             // The wipe is optional. Where the HUD has none, the next room is loaded straight
             // away.
             if (const auto iris = gameManager->hud->CreateMaskTransition()) {
                 iris->SetAnimatedOut();
                 iris->AnimateIn(0, RoomWipeSeconds, {},
                                 {this, &MagicCarpetRideActiveGameState::LoadNextRoom});
             } else {
                 LoadNextRoom();
             }
         }});
}

void MagicCarpetRideActiveGameState::LoadNextRoom() {
    MagicCarpetRideGameManager& manager = *gameManager;
    // The combo goes on into the next room with the rider.
    const Ref<Player> before = manager.localPlayer;
    // Both values are copied before the room is cleared, since the rider that holds them is
    // destroyed with it.
    const int combo = before ? before->comboFactor : 1;
    const float progress = before ? before->comboProgress : 0;
    const auto iris = manager.hud->CreateMaskTransition();
    if (iris)
        iris->SetAnimatedIn();
    manager.ClearCurrentEnvironment();
    manager.StartLoadingEnvironment({this,
                                     [this, iris, combo, progress] {
                                         if (iris)
                                             iris->AnimateOut(
                                                 0.1f, RoomWipeSeconds, {},
                                                 {iris, [iris] { Destroy(iris->GetObject()); }});
                                         // The new room is entered while the wipe is still
                                         // opening; the wipe removes itself when it is done.
                                         EnterRoom(combo, progress);
                                     }},
                                    manager.sessionData.roomIndex);
}

void MagicCarpetRideActiveGameState::EnterRoom(int comboFactor, float comboProgress) {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    // Added and not replaced, because the count of collected gems runs through the whole ride:
    // after 20 gems in the first room, a second with 15 makes a total of 35 and leaves 15 to take.
    s.gemsTotal += manager.sceneEnvironment ? manager.sceneEnvironment->GemTotal() : 0;
    const Ref<Player> player = CreatePlayer();
    // A fresh rider starts with a combo of its own, so the one carried over is written in before
    // the rider goes in and can take a gem.
    player->comboFactor = comboFactor;
    player->comboProgress = comboProgress;
    player->SetInteractionEnabled(false);
    if (manager.gameCamera && manager.sceneEnvironment &&
        manager.sceneEnvironment->startMirrorLocation)
        manager.gameCamera->FollowTarget(manager.sceneEnvironment->startMirrorLocation->GetObject(),
                                         manager.sceneEnvironment->cameraBounds);
    player->SetState<PlayerGameStartState>([this](PlayerGameStartState& start) {
        start.onComplete = {this, &MagicCarpetRideActiveGameState::OnRoomEntered};
    });
}

void MagicCarpetRideActiveGameState::OnRoomEntered() {
    gameManager->onCharacterEnteredRoom();
    LetTheRiderFly();
}

// Gives the player control at the start of the first room and of each later one. The timer, the
// spawners and the rider's input are switched on together, so nothing is thrown at a rider who
// cannot steer yet.
void MagicCarpetRideActiveGameState::LetTheRiderFly() {
    MagicCarpetRideGameManager& manager = *gameManager;
    manager.sessionData.isTimerActive = true;
    manager.hud->AnimateIn(0);
    if (manager.sceneEnvironment)
        manager.sceneEnvironment->SetActivatableSpawnersEnabled(true);
    const Ref<Player> player = manager.localPlayer;
    player->SetInteractionEnabled(true);
    player->SetState<PlayerActiveState>();
    player->SetHudVisible(true);
}

void MagicCarpetRideActiveGameState::OnPlayerCharacterAdded() {
    gameManager->onPlayerCharacterAdded();
}

// Drops the listeners of everyone and not just this state's own, so a part that wants these events
// in the next ride has to join them again.
void MagicCarpetRideActiveGameState::RemoveListeners() {
    MagicCarpetRideGameManager& manager = *gameManager;
    for (Event<>* event : {&manager.onCharacterEnteredRoom, &manager.onPlayerGemCollected,
                           &manager.onPlayerCharacterAdded, &manager.onPlayerCrashed,
                           &manager.onLevelCompleted, &manager.onEnvirionmentSceneChanged})
        event->RemoveAll();
    // Stands apart from the loop because its event carries a collectable and is therefore of
    // another type.
    manager.onCollectableRemovedFromScene.RemoveAll();
}

void MagicCarpetRideActiveGameState::OnTutorialLevelCompleted() {
    MagicCarpetRideGameManager& manager = *gameManager;
    // Cleared at once, so this method and the first-crash listener do not stay joined when
    // StartupGame runs again for the real level.
    RemoveListeners();
    manager.ClearStoryScenes();
    // Saved before the delay and the load, so leaving during the wipe does not bring the tutorial
    // back.
    TellmoorUtil::SaveTutorialComplete(GameType::MAGIC_CARPET_RIDE);
    Dudu::ComponentExtensions::DelayCallback(
        this, 1, {this, [this] {
                      MagicCarpetRideGameManager& manager = *gameManager;
                      manager.hud->AnimateOut(0);
                      MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
                      player.selectedLevelId = 0;
                      player.selectedDifficulty = player.SelectedDifficultyOrEasy();
                      MagicCarpetRideUtils::SavePlayer(player);
                      manager.currentLevel = player.selectedLevelId;
                      manager.currentDifficulty = player.selectedDifficulty;
                      // The save, the manager's choice and levelData all move to level 0 together,
                      // since the load takes its room from levelData while SetupLevel looks up the
                      // result by currentLevel.
                      manager.levelData = manager.gameData->GetLevel(0);
                      if (const auto iris = manager.hud->CreateMaskTransition()) {
                          iris->SetAnimatedOut();
                          iris->AnimateIn(0, 0.3f, {},
                                          {this, &MagicCarpetRideActiveGameState::LoadGame});
                      } else {
                          LoadGame();
                      }
                  }});
}

// Goes from the tutorial to the first level without a change of state. Startup does not run again,
// so its resets are repeated here and SetupLevel and StartupGame are called directly once the room
// is in.
void MagicCarpetRideActiveGameState::LoadGame() {
    MagicCarpetRideGameManager& manager = *gameManager;
    const auto iris = manager.hud->CreateMaskTransition();
    if (manager.gameCamera)
        manager.gameCamera->ResetToStart();
    manager.hud->ResetToStart();
    manager.sessionData.ResetToStart();
    if (iris)
        iris->SetAnimatedIn();
    manager.ClearCurrentEnvironment();
    manager.StartLoadingEnvironment(
        {this, [this, iris] {
             if (iris)
                 iris->AnimateOut(0.1f, 0.3f, {}, {iris, [iris] { Destroy(iris->GetObject()); }});
             if (gameManager->OnGameLoad.HasListeners())
                 gameManager->OnGameLoad(Minigames::MinigameInputData());
             SetupLevel();
             StartupGame();
         }});
}

// The rider is not destroyed here, so its events are emptied to keep it from calling into a state
// that has ended. There may be no rider if the state ended early.
void MagicCarpetRideActiveGameState::Shutdown() {
    MagicCarpetRideGameManager& manager = *gameManager;
    if (const Ref<Player> player = manager.localPlayer) {
        for (Event<>* event :
             {&player->onObstacleCollision, &player->onCharacterAdded, &player->onCharacterRemoved,
              &player->onSpecialStarted, &player->onSpecialEnded, &player->onMovementStarted,
              &player->onMovementEnded, &player->onRoomCompleted})
            event->RemoveAll();
        player->onGemCollected.RemoveAll();
    }
    RemoveListeners();
}

// Puts together the minigame's name, the level and the stars: level 4 with three stars ends in
// "4_3Star". The keys are stored, so a change of the format would lose the flags already set.
std::string MagicCarpetRideCompleteState::StarFlagKey(int levelId, int stars) {
    return fmt::format("{}{}_{}Star",
                       EnumName(Minigames::MiniGameManager::GetCurrentMinigameType()), levelId,
                       stars);
}

// Works out the stars, updates the trophy and star flags, then the saved result, and last the
// choice of the next level. The order matters, because several steps compare this ride with the
// old record and have to run before it is overwritten.
void MagicCarpetRideCompleteState::Startup() {
    MagicCarpetRideGameManager& manager = *gameManager;
    MagicCarpetRideSessionData& s = manager.sessionData;
    if (const Ref<Player> player = manager.localPlayer) {
        player->RemoveCharacter();
        player->SetHudVisible(false);
    }
    if (manager.gameCamera)
        manager.gameCamera->RemoveState();
    const MagicCarpetRideLevelData& level = manager.levelData;
    if (level.hasResultRewards) {
        // Sorted as a copy, highest threshold first, so the first one that the total reaches is
        // the best. With 3000, 2000 and 1000 for 3, 2 and 1 stars, a total of 2400 passes over
        // 3000 and stops at 2000, for 2 stars; 900 reaches none and gets 0.
        std::vector<MagicCarpetRideResultRewardData> rewards = level.resultRewards;
        std::ranges::stable_sort(rewards, std::greater<>(),
                                 &MagicCarpetRideResultRewardData::score);
        const auto reached =
            std::ranges::find_if(rewards, [&](const MagicCarpetRideResultRewardData& reward) {
                return reward.score <= s.totalScore;
            });
        s.stars = reached == rewards.end() ? 0 : reached->stars;
    }
    // The stars that count as new: this ride's if they beat the saved ones, else 0. With 2 saved,
    // a ride of 3 gives 3 and another ride of 2 gives 0.
    int newStars = s.stars;
    MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    if (const auto* old =
            player.FindLevelResult(0, manager.currentLevel, manager.currentDifficulty)) {
        if (s.stars <= old->statusScore)
            newStars = 0;
    } else {
        // Adds an empty result for a level played for the first time, so the lookups below find
        // one.
        player.AddLevelResult(
            {.area = 0, .level = manager.currentLevel, .difficulty = manager.currentDifficulty});
    }
    // The levels that count are the enabled ones, the tutorial not among them.
    const int levelCount = int(manager.gameData->GetEnabledLevels().size());
    int threeStarred = 0;
    for (int id = 0; id < manager.gameData->GetEnabledLevelsCount(); ++id) {
        const auto* result = player.FindLevelResult(0, id, manager.currentDifficulty);
        if (!result)
            break;
        if (result->statusScore >= 3)
            ++threeStarred;
    }
    // The record still holds the old stars here, so a level that has just reached three was not
    // counted by the loop and is added now.
    if (newStars >= 3)
        ++threeStarred;
    Log::Info(fmt::format("[MagicCarpet] 3 starred levels {} out of {}", threeStarred,
                          manager.gameData->GetEnabledLevelsCount()));
    if (threeStarred >= manager.gameData->GetEnabledLevelsCount() - 1)
        Hub::TrophyProgress::Add(TrophyIds::CARPET_COMPLETE, 1);
    // The flags are read before any is written. Three new stars then set whichever of the flags 3,
    // 2, 1 and 0 are missing; no new stars can set only the flag for 0.
    std::array<bool, 4> present{};
    for (int stars = 3; stars >= 0; --stars)
        present[stars] = vyxPrefs::HasKey(StarFlagKey(manager.currentLevel, stars));
    for (int stars = 3; stars >= 0; --stars) {
        if (newStars >= stars && !present[stars])
            vyxPrefs::Set(StarFlagKey(manager.currentLevel, stars), true);
    }
    // A reference into the player's record, so the changes below are part of what SavePlayer
    // writes.
    auto& result = player.GetLevelResult(0, manager.currentLevel, manager.currentDifficulty);
    // Read now, because hasPassed may be set further down and the next level must open on the
    // first pass only.
    const bool hadPassed = result.hasPassed;
    ++result.playCount;
    if (result.HasOtherScores())
        result.otherScores.front() = std::max(result.otherScores.front(), float(s.gemStreakBest));
    else
        result.otherScores = {float(s.gemStreakBest)};
    // The best score is the larger one: a repeat play that beats it is a new record.
    s.isBestTime =
        result.playCount >= 2 && result.bestScore > 0 && float(s.totalScore) > result.bestScore;
    if (result.playCount == 1 || result.bestScore == 0)
        result.bestScore = float(s.totalScore);
    else
        result.bestScore = std::max(result.bestScore, float(s.totalScore));
    // Keeps the larger number, so a weaker repeat does not take saved stars away.
    result.statusScore = std::max(s.stars, result.statusScore);
    s.resultType = result.statusScore >= 2 ? MagicCarpetRideSessionResultType::PASSED
                                           : MagicCarpetRideSessionResultType::FAILED;
    if (!hadPassed && s.IsResultPassed()) {
        // Capped at the highest level: from 3 of 8 the next is 4, while from 8 it is 8 again,
        // which the line below takes to mean that no further level opens.
        const int next = std::min(manager.currentLevel + 1, manager.gameData->GetMaxLevel());
        s.isLevelPassed = next != manager.currentLevel && result.statusScore > 0;
        s.newLevelPassed =
            s.isLevelPassed && !player.HasPassedLevel(0, next, manager.currentDifficulty);
        result.hasPassed = true;
        if (s.newLevelPassed) {
            player.selectedLevelId = next;
            // From here currentLevel names the next level and not the one just flown, which the
            // session still holds as playedLevelId.
            manager.currentLevel = next;
            manager.levelData = manager.gameData->GetLevel(next);
        }
    }
    // Counted on the changed record, so this ride's outcome is included.
    s.allLevelsPassed = CountPassed(player, manager.currentDifficulty) == levelCount;
    // Saved before the pause and the stories, so leaving during them does not lose the result.
    MagicCarpetRideUtils::SavePlayer(player);
    Dudu::ComponentExtensions::DelayCallback(
        this, 2, {this, &MagicCarpetRideCompleteState::AttemptPlayCompletedAllLevelsStoryScene});
}

// One link of a chain that runs from all levels done, through level complete and full stars, to
// the beaten record. A link that does not apply passes on to the next; one that does plays its
// story and then goes straight to the results, so a ride shows one story at most.
bool MagicCarpetRideCompleteState::AttemptStory(bool condition, const char* node, Action<> next) {
    if (!condition || TellmoorUtil::HasPlayedStory(node)) {
        next();
        return false;
    }
    // Marked before it plays, so a story that is broken off does not come back.
    TellmoorUtil::SetStoryPlayed(node);
    gameManager->PlayStoryScene(node, {this, &MagicCarpetRideCompleteState::ShowResults});
    return true;
}

void MagicCarpetRideCompleteState::AttemptPlayCompletedAllLevelsStoryScene() {
    const MagicCarpetRideGameManager& manager = *gameManager;
    const int passed = CountPassed(MagicCarpetRideUtils::GetPlayer(), manager.currentDifficulty);
    AttemptStory(passed == int(manager.gameData->GetEnabledLevels().size()),
                 StoryNames::COMPLETED_ALL_LEVELS,
                 {this, &MagicCarpetRideCompleteState::AttemptPlayLevelCompleteStoryScene});
}

void MagicCarpetRideCompleteState::AttemptPlayLevelCompleteStoryScene() {
    AttemptStory(gameManager->sessionData.IsResultPassed(), StoryNames::LEVEL_COMPLETE,
                 {this, &MagicCarpetRideCompleteState::AttemptPlayGotFullStarsStoryScene});
}

void MagicCarpetRideCompleteState::AttemptPlayGotFullStarsStoryScene() {
    AttemptStory(gameManager->sessionData.stars >= 3, StoryNames::GOT_FULL_STARS,
                 {this, &MagicCarpetRideCompleteState::AttemptBeatRecordStoryScene});
}

void MagicCarpetRideCompleteState::AttemptBeatRecordStoryScene() {
    AttemptStory(gameManager->sessionData.isBestTime, StoryNames::BEAT_LEVEL_RECORD,
                 {this, &MagicCarpetRideCompleteState::ShowResults});
}

// Where every path through the stories ends. The panel depends on whether the ride passed, and the
// menu music fades in beneath it.
void MagicCarpetRideCompleteState::ShowResults() {
    MagicCarpetRideGameManager& manager = *gameManager;
    const Ref<Template> shown = manager.sessionData.IsResultPassed()
                                    ? manager.LevelResultMessageTemplate
                                    : manager.LevelResultFailedMessageTemplate;
    const auto panel = Instantiate<Dudu::ResultMessage>(shown, manager.canvasTransform);
    manager.PlayMusic(manager.menuMusicAudioClip, 0, true);
    manager.FadeMusicVolume(1, 1.5f, 0.3f);
    panel->onMainMenuPressed = {this, [this, panel] {
                                    // Quitting is tied to the manager, so it does not depend on
                                    // this state still being there when the panel has gone.
                                    panel->AnimateOut({gameManager, [gameManager = gameManager] {
                                                           gameManager->QuitGame();
                                                       }});
                                }};
    panel->onPlayAgainPressed = {
        this,
        [this, panel] { panel->AnimateOut({this, &MagicCarpetRideCompleteState::PlayAgain}); }};
    panel->AnimateIn();
}

// After a pass the player returns to the menus, where the next level can be chosen. Otherwise the
// same level is loaded again from its first room and flown at once, with the same rider.
void MagicCarpetRideCompleteState::PlayAgain() {
    MagicCarpetRideGameManager& manager = *gameManager;
    if (manager.sessionData.IsResultPassed()) {
        // The function holds the manager itself and not this state, which SetState is about to
        // replace.
        const Ref<MagicCarpetRideGameManager> owner = gameManager;
        manager.SetState<MagicCarpetRideGameSettingsState>([owner](
                                                               MagicCarpetRideGameSettingsState&) {
            MagicCarpetRideGameManager& manager = *owner;
            if (manager.isDifficultyLocked || !manager.sessionData.newLevelPassed)
                return;
            MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
            if (CountPassed(player, manager.currentDifficulty) !=
                int(manager.gameData->GetEnabledLevels().size()))
                return;
            bool allPassed = false;
            const DifficultyOption next =
                MagicCarpetRideUtils::GetNextDifficultyOption(*manager.gameData, player, allPassed);
            if (allPassed)
                return;
            player.selectedDifficulty = manager.currentDifficulty = next;
            player.selectedLevelId = manager.currentLevel =
                MagicCarpetRideUtils::GetMaxPassedLevel(*manager.gameData, player, next);
            MagicCarpetRideUtils::SavePlayer(player);
        });
        return;
    }
    const Ref<Dudu::BlackFader> fader = MakeFader(manager);
    ResetForLoad(manager);
    manager.StartLoadingEnvironment({gameManager, [gameManager = gameManager, fader] {
                                         FadeOut(fader);
                                         gameManager->SetState<MagicCarpetRideActiveGameState>();
                                     }});
}

void MagicCarpetRideCompleteState::Shutdown() {
    // Without this, the pause started in Startup could still run out after the state has ended and
    // open a story or the results over the next screen.
    Dudu::ComponentExtensions::StopAllDelayCallbacks(this);
    gameManager->ClearStoryScenes();
}

}
