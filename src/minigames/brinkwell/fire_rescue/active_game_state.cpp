/*
 * Takes the fire rescue from its start menus through loading a room and playing it to the end of
 * the level. Control passes mostly through callbacks: menus, messages, lockdown doors and camera
 * moves are handed the next step, so the order of play is read by following the handlers. A room
 * must be set up before play starts, because setup resets the session that the start then marks as
 * begun. During play, events change the HUD or complete the session, and the frame step turns a
 * completed session into the level's end. Once the drop areas are full, the room doors open when
 * no fire burns, and shut again if the fire grows.
 */
#include "minigames/brinkwell/fire_rescue/active_game_state.h"

#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/fire.h"
#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/load_state.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueActiveGameState,
             Brinkwell::FireRescue::FireRescueGameState, Fields(defaultScreen), Watched(levelData))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

// Gives callers a reference they can use without a null check; with no room loaded it throws
// instead of returning.
SceneEnvironment& Environment(const FireRescueGameManager& manager) {
    if (!manager.sceneEnvironment)
        throw std::runtime_error("the fire rescue has no room loaded");
    return *manager.sceneEnvironment;
}

/// What a drop area takes: its limit, or every barrel of its category in the room.
int CollectTotal(const PickupDropArea& area, const std::vector<Ref<Bomb>>& bombs) {
    // A limited area ignores what the room holds: with limitTotal 3 and five matching barrels the
    // total is 3. An unlimited one would get 5.
    if (area.isLimited)
        return area.limitTotal;
    return int(std::ranges::count_if(
        bombs, [&area](const Ref<Bomb>& bomb) { return bomb && bomb->category == area.category; }));
}

}

// Scans all doors and keeps the closest so far. Null entries are skipped, and an empty list gives
// a null result, which the caller must rule out.
Ref<RoomDoor> FireRescueActiveGameState::NearestDoor(const std::vector<Ref<RoomDoor>>& doors,
                                                     Vector3 position) {
    Ref<RoomDoor> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<RoomDoor>& door : doors) {
        if (!door)
            continue;
        const float distance = Vector3::Distance(door->GetObject()->GetPosition(), position);
        // The strict comparison lets the earlier door win a tie: distances 4, 2, 2 give the second
        // door, not the third.
        if (distance < best) {
            best = distance;
            nearest = door;
        }
    }
    return nearest;
}

// Without a manager on the same object, hud and levelData stay unset, and the other methods, which
// use gameManager unchecked, cannot run.
void FireRescueActiveGameState::OnCreate() {
    gameManager = GetComponent<FireRescueGameManager>();
    if (!gameManager)
        return;
    hud = gameManager->hud;
    levelData = gameManager->levelData;
}

// Sets up the room that is already loaded before any menu shows. The second callback goes straight
// to GameStarted without a load, so this setup is the one that such a game is played with.
void FireRescueActiveGameState::Startup() {
    FireRescueGameManager& manager = *gameManager;
    SetupLevel();
    manager.PlayMusic(manager.menuMusicAudioClip, MenuMusicVolume, true);
    manager.isPlayingGame = false;
    manager.ShowStartMenus({this, &Self::ShowStartupSettingsMenu}, {this, &Self::GameStarted});
}

void FireRescueActiveGameState::ShowStartupSettingsMenu() {
    if (defaultScreen == SettingsMenuScreen::LEVEL)
        ShowLevelSelectMenu();
    else
        ShowDifficultySelectMenu();
}

// After a choice the menu animates out first, and the next step waits for that to end.
void FireRescueActiveGameState::ShowDifficultySelectMenu() {
    // The callback needs the menu that the show call returns, so both share this holder. It is
    // filled when that call returns, and the callback must not run before then.
    const auto menu = std::make_shared<Ref<DifficultySelectMenu>>();
    *menu =
        hud->ShowDifficultySelectMenu(0,
                                      {this,
                                       [this, menu](DifficultyOption) {
                                           (*menu)->AnimateOut(0, {this, [this] {
                                                                       // The tutorial is played in the room already set up,
                                                                       // so it skips the level menu and the load.
                                                                       if (IsTutorial())
                                                                           GameStarted();
                                                                       else
                                                                           ShowLevelSelectMenu();
                                                                   }});
                                       }},
                                      {});
}

// The first callback takes the chosen level on to loading, the second goes back to the difficulty
// menu. Both use the shared holder to animate this menu out first.
void FireRescueActiveGameState::ShowLevelSelectMenu() {
    const auto menu = std::make_shared<Ref<LevelSelectMenu>>();
    *menu = hud->ShowLevelSelectMenu(
        0, {this, [this, menu](int) { (*menu)->AnimateOut(0, {this, &Self::OnLevelChosen}); }},
        {this, [this, menu] { (*menu)->AnimateOut(0, {this, &Self::ShowDifficultySelectMenu}); }});
}

// Hides the change of room behind the lockdown doors: the load starts only when they are shut.
void FireRescueActiveGameState::OnLevelChosen() {
    // The copy taken at creation or setup may be out of date after a choice, so it is read again
    // from the manager.
    levelData = gameManager->levelData;
    BrinkwellLockdownDoors& doors = *hud->lockdownDoors;
    // Doors that are already shut have no closing to wait for, so the load starts at once.
    if (doors.isClosed) {
        LoadGame();
        return;
    }
    doors.SetVisible(true);
    // Set before the doors start to close, so that the end of the closing is not missed. It clears
    // itself, or a later closing would load a room again, and it puts the load off to the end of
    // the frame.
    doors.onCloseComplete = {this, [this] {
                                 hud->lockdownDoors->onCloseComplete = {};
                                 ComponentExtensions::WaitForFrameEnd(this,
                                                                      {this, &Self::LoadGame});
                             }};
    doors.PlayClose();
}

// The old room is cleared before the new one starts loading; play goes on in OnEnvironmentLoaded.
void FireRescueActiveGameState::LoadGame() {
    FireRescueLoadGameState::ClearLevel(*gameManager);
    gameManager->StartLoadingEnvironment({this, &Self::OnEnvironmentLoaded});
}

void FireRescueActiveGameState::OnEnvironmentLoaded() {
    hud->lockdownDoors->PlayOpen();
    // Setup has to come before GameStarted: its session reset would otherwise wipe the started
    // flag and the played level and difficulty.
    SetupLevel();
    GameStarted();
}

// Puts session, HUD and room into their state before play. It runs once for the room present at
// startup and again after each load, and needs a room, or Environment throws.
void FireRescueActiveGameState::SetupLevel() {
    FireRescueGameManager& manager = *gameManager;
    manager.sessionData.Reset();
    hud->ResetToStart();
    hud->SetAnimatedOut();
    hud->SetControlsVisible(false);
    levelData = manager.levelData;
    SceneEnvironment& environment = Environment(manager);
    for (const Ref<PickupDropArea>& area : environment.bombDropAreas) {
        if (!area)
            continue;
        // The total is worked out before play, while the room's list of barrels is whole, and is
        // then handed to the area's progress display if it has one.
        area->collectTotal = CollectTotal(*area, environment.bombs);
        if (area->HasStatusInfo())
            area->statusInfo->SetProgressTotal(area->collectTotal);
    }
    if (const Ref<LevelCompleteAreaTrigger> exit = environment.levelCompleteAreaTrigger) {
        // Removing before adding keeps a single subscription, so setting up the same room twice
        // does not make one entry count twice.
        exit->onCharacterEntered.Remove(this, &Self::OnLevelCompleteAreaEntered);
        exit->onCharacterEntered.Add(this, &Self::OnLevelCompleteAreaEntered);
    }
    // The rest is for the tutorial alone.
    if (!IsTutorial())
        return;
    for (const Ref<FloorTile>& tile : environment.floorTiles) {
        if (tile && !tile->id.empty())
            tile->SetMeshAsDefault();
    }
    // These three widgets stay out during the tutorial; StartLevelZero brings them back in before
    // the first real level.
    hud->ignitionTimerBar->SetAnimatedOut();
    hud->dangerCategoryInfo->SetAnimatedOut();
    hud->characterStatusInfo->SetAnimatedOut();
}

void FireRescueActiveGameState::OnLevelCompleteAreaEntered() {
    if (gameManager->localPlayer)
        gameManager->localPlayer->SetLeavingLevelState();
}

// Starts play in a room that SetupLevel has prepared. The order matters: the camera needs the
// player's character, and both start paths need the player and the danger manager.
void FireRescueActiveGameState::GameStarted() {
    FireRescueGameManager& manager = *gameManager;
    FireRescueSessionData& session = manager.sessionData;
    // Each level's fire spreads from a seed of its own and steps its physics from its start,
    // whatever was played before it.
    Random::Reseed("Fire Rescue");
    Time::RestartPhysicsSteps();
    manager.isPlayingGame = true;
    session.isStarted = true;
    // The session keeps its own copy of level and difficulty, so a later change of the manager's
    // current ones does not alter what was played.
    session.playedLevelId = manager.currentLevel;
    session.playedDifficultyOption = manager.currentDifficulty;
    CreatePlayer();
    manager.gameCamera->FollowTarget(manager.localPlayer->character->GetObject(),
                                     Environment(manager).cameraBounds);
    hud->AddCharacterHudStatusProfile();
    StartDangerStatusManager();
    if (IsTutorial())
        StartTutorial();
    else
        StartLevel();
    // Comes last because it subscribes to the character and the danger manager made above. Events
    // raised while the level starts do not reach these handlers.
    AddListeners();
}

// Makes the player under the room's transform and then its character. A missing template manager
// throws, as there is nothing to make the player from.
void FireRescueActiveGameState::CreatePlayer() {
    FireRescueGameManager& manager = *gameManager;
    const Ref<FireRescueTemplateManager> templates = FireRescueTemplateManager::Instance();
    if (!templates)
        throw std::runtime_error("the fire rescue has no template manager");
    manager.localPlayer =
        Instantiate<LocalPlayer>(templates->PlayerTemplate, manager.environmentTransform);
    const Ref<PlayerCharacter> character = manager.localPlayer->CreateCharacter();
    // Without a start location the character stays where it was created.
    if (const Ref<SceneObject> start = Environment(manager).playerStartLocation)
        character->SetPosition(start->GetPosition(), start->GetRotation());
    // The body is handed to the physics only after it has been placed, so the jump to the start is
    // not made by a moving body.
    character->SetBodyAsKinematic(false);
}

// Replaces the danger manager of an earlier play, so two do not run on one object. The new one
// starts deactivated and, in a normal level, wakes in OnGameStartMessageClosed.
void FireRescueActiveGameState::StartDangerStatusManager() {
    // Destroyed at once rather than later, so the old component is gone before the new one is
    // added.
    if (const Ref<SceneDangerStatusManager> old = GetComponent<SceneDangerStatusManager>())
        DestroyNow(old);
    dangerStatusManager = GetObject()->AddComponent<SceneDangerStatusManager>();
    dangerStatusManager->SetDeactivated();
    hud->AddFireTargetLocationManager();
}

// Hands the flow to the story scene, whose end calls OnTutorialLevelCompleted. Unlike StartLevel,
// it makes the player active right away, with no messages first.
void FireRescueActiveGameState::StartTutorial() {
    FireRescueGameManager& manager = *gameManager;
    hud->SetAnimatedOut();
    manager.FadeMusicTo(QuietMusicVolume, TutorialMusicFadeSeconds);
    // Both factors are zero in the tutorial; StartLevel takes them from the difficulty setting
    // instead.
    dangerStatusManager->healthDamageFactor = 0;
    dangerStatusManager->healthRecoverFactor = 0;
    hud->lockdownDoors->SetVisible(false);
    // Marked as played when it begins, not when it ends; completion is saved separately in
    // OnTutorialLevelCompleted.
    FireRescueBrinkwellUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    manager.PlayStoryScene(StoryNames::TUTORIAL, {this, &Self::OnTutorialLevelCompleted});
    manager.localPlayer->SetActiveState();
}

// Applies the difficulty, then opens a chain of messages: how to play, game start, and only when
// the second closes does play begin.
void FireRescueActiveGameState::StartLevel() {
    FireRescueGameManager& manager = *gameManager;
    const FireRescueLevelDifficultySettingData& setting =
        manager.gameData->GetLevelDifficultySetting(manager.currentDifficulty);
    dangerStatusManager->healthRecoverFactor = setting.healthRecoverFactor;
    dangerStatusManager->healthDamageFactor = setting.healthDamageFactor;
    dangerStatusManager->ignitionTimeFactor = setting.ignitionTimeFactor;
    if (manager.isTouchEnabled) {
        hud->playerControls->ShowInfoLabels();
        hud->SetControlsVisible(true);
    }
    manager.FadeMusicTo(QuietMusicVolume, MusicFadeSeconds);
    hud->ShowHowToPlayMessage(HowToPlayDelay, {this, &Self::OnHowToPlayClosed});
}

void FireRescueActiveGameState::OnHowToPlayClosed() {
    gameManager->PlayMusic(gameManager->gameStartMusicAudioClip, GameMusicVolume, false);
    hud->ShowGameStartMessage(GameStartMessageDelay, {}, {this, &Self::OnGameStartMessageClosed});
}

// The point where a normal level really begins: until here the player has not been made active and
// the danger manager is asleep.
void FireRescueActiveGameState::OnGameStartMessageClosed() {
    FireRescueGameManager& manager = *gameManager;
    hud->lockdownDoors->SetVisible(false);
    // Neighbouring levels get different music: level 2 plays the first clip, level 3 the second.
    manager.PlayMusic(levelData.num % 2 == 0 ? manager.gameMusic1AudioClip
                                             : manager.gameMusic2AudioClip,
                      GameMusicVolume, true);
    ++manager.sessionData.playCount;
    hud->SetControlsVisible(true);
    if (manager.isTouchEnabled)
        hud->ShowTouchControlsHelpMessage(TouchHelpDelay);
    hud->AnimateIn(HudInDelay);
    const SceneEnvironment& environment = Environment(manager);
    for (const Ref<PickupDropArea>& area : environment.bombDropAreas) {
        if (area)
            area->ShowInfo();
    }
    for (const Ref<BarrierWallGroupSequenceManager>& walls :
         environment.wallMovementGroupManagers) {
        // Made active, it plays its next step: a second step now would start a second cycle,
        // whose toggles would undo the first's.
        if (walls)
            walls->SetActivated();
    }
    // Danger and player wake together at the end, so danger does not build up while the messages
    // are still open.
    dangerStatusManager->SetActivated();
    manager.localPlayer->SetActiveState();
}

// Adds without removing first. That works because StopPlay empties the manager's events after the
// tutorial, and because the character and danger manager are new for each play. Calling it twice
// in one play would run the handlers twice.
void FireRescueActiveGameState::AddListeners() {
    FireRescueGameManager& manager = *gameManager;
    manager.onBombDropAreaCollected.Add(this, &Self::OnBombDropAreaCollected);
    manager.onBombExploded.Add(this, &Self::OnBombExploded);
    manager.onRoomFireIntensify.Add(this, &Self::OnRoomFireIntensifyChanged);
    PlayerCharacter& character = *manager.localPlayer->character;
    character.onPickupChanged.Add(this, &Self::OnPlayerCharacterPickupChanged);
    character.onPickupRemoved.Add(this, &Self::OnPlayerCharacterPickupRemoved);
    character.onHealthChanged.Add(this, &Self::OnPlayerCharacterHealthChanged);
    character.onHealthRemoved.Add(this, &Self::OnPlayerCharacterHealthRemoved);
    dangerStatusManager->onMaxDangerCategoryStarted.Add(this, &Self::OnMaxDangerCategoryStarted);
    dangerStatusManager->onMaxDangerCategoryEnded.Add(this, &Self::OnMaxDangerCategoryEnded);
}

// Polls for the end of the level. Handlers only mark the session completed; the player's last
// state and the completion event both come from here.
void FireRescueActiveGameState::OnFrame() {
    FireRescueGameManager& manager = *gameManager;
    FireRescueSessionData& session = manager.sessionData;
    if (!session.isStarted || !session.isActive)
        return;
    // Stops at exactly zero, since OnPlayerCharacterHealthRemoved tests for that value: 0.01 left
    // and a step of 0.02 gives 0, not -0.01.
    session.healthLowMessageCooldownTime =
        std::max(0.0f, session.healthLowMessageCooldownTime - Time::Delta());
    if (!session.isCompleted)
        return;
    // Cleared before the event is raised, so later frames return early and the level does not
    // complete twice.
    session.isActive = false;
    // The player gets its passed or failed state before listeners hear of the end. After the
    // tutorial it is left as it is.
    if (!IsTutorial() && manager.localPlayer) {
        if (session.IsResultPassed())
            manager.localPlayer->SetLevelPassedState();
        else
            manager.localPlayer->SetLevelFailedState();
    }
    manager.onLevelCompleted();
}

// Sends the camera to the explosion and fails the level after a delay, leaving time to see it.
void FireRescueActiveGameState::OnBombExploded(Ref<Bomb> bomb) {
    FireRescueGameManager& manager = *gameManager;
    GameCamera& camera = *manager.gameCamera;
    const SceneEnvironment& environment = Environment(manager);
    // The barrel's place is clamped to the camera bounds first and the offset added afterwards,
    // because the bounds limit the point looked at, not the camera's own place.
    camera.MoveToPosition(GameCamera::ClampPositionToBounds(environment.cameraBounds,
                                                            bomb->GetObject()->GetPosition()) +
                              camera.followOffset,
                          0, ExplosionCameraSeconds);
    ComponentExtensions::DelayCallback(manager.sceneEnvironment, ExplosionFailDelay,
                                       {this, &Self::FailAfterExplosion});
}

// A level ends once: whatever ended it first stands.
void FireRescueActiveGameState::FailAfterExplosion() {
    // The session can end during the delay. If health reaches 0 in that time, HEALTH_EMPTY stays
    // as the reason and the explosion changes nothing.
    FireRescueSessionData& session = gameManager->sessionData;
    if (!session.isCompleted)
        session.Complete(FireRescueSessionResultType::FAILED,
                         FireRescueSessionFailedReasonOption::EXPLODED_BOMB);
}

// Handles both ends of a loss: failure at zero health, and a warning at or below the low mark.
void FireRescueActiveGameState::OnPlayerCharacterHealthRemoved() {
    FireRescueGameManager& manager = *gameManager;
    FireRescueSessionData& session = manager.sessionData;
    const PlayerCharacter& character = *manager.localPlayer->character;
    if (character.health == 0 && !session.isCompleted)
        session.Complete(FireRescueSessionResultType::FAILED,
                         FireRescueSessionFailedReasonOption::HEALTH_EMPTY);
    // While the cooldown runs, further losses give no new warning, so steady damage does not
    // repeat the message on every hit.
    if (character.HealthAmount() > HealthLowAmount || session.healthLowMessageCooldownTime != 0)
        return;
    session.healthLowMessageCooldownTime = HealthLowCooldown;
    if (!IsTutorial())
        hud->ShowHealthLowWarningMessage(0);
}

void FireRescueActiveGameState::OnPlayerCharacterHealthChanged() {
    if (gameManager->localPlayer && gameManager->localPlayer->character)
        hud->characterStatusInfo->healthBar->target =
            gameManager->localPlayer->character->HealthAmount();
}

// Shows the pickup only if the character still holds one when the event arrives.
void FireRescueActiveGameState::OnPlayerCharacterPickupChanged(Ref<Pickup> pickup) {
    const Ref<LocalPlayer> player = gameManager->localPlayer;
    if (!player || !player->character || !player->character->HasPickup() || !pickup)
        return;
    hud->characterPickupInfo->SetContent(pickup->type);
    hud->characterPickupInfo->PlayScaleBounce(0);
}

void FireRescueActiveGameState::OnPlayerCharacterPickupRemoved() {
    hud->characterPickupInfo->ClearContents();
}

void FireRescueActiveGameState::OnRoomFireIntensifyChanged() {
    if (!IsTutorial())
        hud->ShowDangerStatusWarningMessage(DangerWarningDelay);
}

// Shrinks the canvas container so that the damage border and smoke have room around it.
// OnMaxDangerCategoryEnded undoes all three effects.
void FireRescueActiveGameState::OnMaxDangerCategoryStarted() {
    FireRescueGameManager& manager = *gameManager;
    manager.ShowCharacterDamageBorder(0);
    const Vector2 size = manager.canvasTransform->GetRect()->GetSize();
    // Anchors are fractions of the canvas, so the inset is divided by its size. An inset of 20 on
    // a 1000 by 500 canvas gives 0.02 and 0.04, and the far corner becomes 0.98 and 0.96.
    const Vector2 inset{DangerInset / size.x, DangerInset / size.y};
    manager.SetCanvasContainerAnchorOffset(inset, Vector2{1, 1} - inset, true, 0,
                                           DangerInsetSeconds);
    manager.ShowSmokeEffects();
}

void FireRescueActiveGameState::OnMaxDangerCategoryEnded() {
    FireRescueGameManager& manager = *gameManager;
    manager.HideCharacterDamageBorder();
    manager.SetCanvasContainerAnchorOffset({0, 0}, {1, 1}, true, 0, DangerInsetSeconds);
    manager.HideSmokeEffects();
}

// Runs after each area's collection but goes on only when no area is left incomplete. The doors
// then open at once if nothing burns, or else when the last fire is out.
void FireRescueActiveGameState::OnBombDropAreaCollected() {
    FireRescueGameManager& manager = *gameManager;
    const SceneEnvironment& environment = Environment(manager);
    for (const Ref<PickupDropArea>& area : environment.bombDropAreas) {
        if (area && !area->IsCollectCompleted())
            return;
    }
    // OpenRoomDoors needs a door to show, so a room without doors stops here.
    if (environment.roomDoors.empty())
        return;
    if (dangerStatusManager->activeFireCount == 0) {
        OpenRoomDoors();
        return;
    }
    if (!IsTutorial())
        hud->ExitRoomInfoWarningMessage(ExitRoomWarningDelay);
    // Removed first so that a repeated event leaves one subscription, not two.
    manager.onFloorTileFireDeactivated.Remove(this, &Self::OpenRoomDoorsWhenFiresOut);
    manager.onFloorTileFireDeactivated.Add(this, &Self::OpenRoomDoorsWhenFiresOut);
}

// Called for each tile fire that goes out. Counts of 2 and 1 return here; at 0 it unsubscribes and
// opens the doors, so fires put out later do not open them again.
void FireRescueActiveGameState::OpenRoomDoorsWhenFiresOut(Ref<FloorTile>) {
    if (dangerStatusManager->activeFireCount != 0)
        return;
    gameManager->onFloorTileFireDeactivated.Remove(this, &Self::OpenRoomDoorsWhenFiresOut);
    OpenRoomDoors();
}

// Starts a camera trip in three steps: to the door, back again, then following the player. It
// needs at least one door, since the nearest one is used unchecked.
void FireRescueActiveGameState::OpenRoomDoors() {
    FireRescueGameManager& manager = *gameManager;
    GameCamera& camera = *manager.gameCamera;
    const Ref<PlayerCharacter> character = manager.localPlayer->character;
    // The nearest door only decides where the camera goes; OnCameraAtDoor opens all of them.
    const Ref<RoomDoor> door =
        NearestDoor(Environment(manager).roomDoors, character->GetObject()->GetPosition());
    // Saved before the camera moves, so OnCameraAtDoor can send it back to the same place.
    m_CameraPlace = camera.WorldPosition();
    dangerStatusManager->SetDeactivated();
    hud->ignitionTimerBar->StopBellRing();
    hud->ignitionTimerBar->StopColorPulse();
    hud->dangerCategoryInfo->PlayAnimateOut(0, WidgetOutSeconds);
    hud->ignitionTimerBar->PlayAnimateOut(IgnitionBarOutDelay, WidgetOutSeconds);
    camera.MoveToPosition(door->GetObject()->GetPosition() + camera.followOffset, 0,
                          DoorCameraSeconds, {this, &Self::OnCameraAtDoor});
}

void FireRescueActiveGameState::OnCameraAtDoor() {
    FireRescueGameManager& manager = *gameManager;
    for (const Ref<RoomDoor>& door : Environment(manager).roomDoors) {
        door->Open(DoorOpenDelay);
        door->SetStatusActive();
    }
    manager.FadeMusicTo(DoorsOpenMusicVolume, MusicFadeSeconds);
    // Goes back to the saved place, even if the player has moved since; OnCameraBack then takes up
    // following again.
    manager.gameCamera->MoveToPosition(m_CameraPlace, CameraBackDelay, DoorCameraSeconds,
                                       {this, &Self::OnCameraBack});
}

// The player may be gone by the time the camera returns, so following is resumed only if there is
// still a character.
void FireRescueActiveGameState::OnCameraBack() {
    FireRescueGameManager& manager = *gameManager;
    if (manager.localPlayer && manager.localPlayer->character)
        manager.gameCamera->FollowTarget(manager.localPlayer->character->GetObject(),
                                         Environment(manager).cameraBounds);
    if (!IsTutorial())
        hud->ShowGetToExitMessage(GetToExitDelay);
    // Only from now on does a growing fire shut the doors; during the camera trip it does not.
    manager.onRoomFireIntensify.Remove(this, &Self::OnRoomFireIntensifiedWhileOpen);
    manager.onRoomFireIntensify.Add(this, &Self::OnRoomFireIntensifiedWhileOpen);
}

// Shuts the doors once per opening: it unsubscribes itself, then waits for the fires to go out.
// OpenRoomDoors then repeats the camera trip, whose end subscribes this again.
void FireRescueActiveGameState::OnRoomFireIntensifiedWhileOpen() {
    FireRescueGameManager& manager = *gameManager;
    manager.onRoomFireIntensify.Remove(this, &Self::OnRoomFireIntensifiedWhileOpen);
    for (const Ref<RoomDoor>& door : Environment(manager).roomDoors) {
        door->Close(0);
        door->SetStatusInActive();
    }
    manager.FadeMusicTo(DoorsShutMusicVolume, MusicFadeSeconds);
    if (!IsTutorial())
        hud->ExitRoomInfoWarningMessage(ExitRoomWarningAgainDelay);
    manager.onFloorTileFireDeactivated.Remove(this, &Self::OpenRoomDoorsWhenFiresOut);
    manager.onFloorTileFireDeactivated.Add(this, &Self::OpenRoomDoorsWhenFiresOut);
}

// Ends the tutorial and hides the change to level zero behind the lockdown doors. Play is stopped
// first, so events from the old room no longer reach the handlers on the manager.
void FireRescueActiveGameState::OnTutorialLevelCompleted() {
    FireRescueGameManager& manager = *gameManager;
    StopPlay();
    manager.ClearStoryScenes();
    FireRescueBrinkwellUtil::SaveTutorialComplete(GameType::FIRE_RESCUE);
    BrinkwellLockdownDoors& doors = *hud->lockdownDoors;
    doors.onCloseComplete = {this, &Self::OnTutorialDoorsClosed};
    doors.PlayClose();
    doors.SetVisible(true);
}

void FireRescueActiveGameState::OnTutorialDoorsClosed() {
    // Cleared so that a later closing of the doors does not start level zero again.
    hud->lockdownDoors->onCloseComplete = {};
    ComponentExtensions::WaitForFrameEnd(this, {this, &Self::StartLevelZero});
}

// Chooses the level in the player's place, as no menu is shown between the tutorial and level
// zero.
void FireRescueActiveGameState::StartLevelZero() {
    FireRescueGameManager& manager = *gameManager;
    hud->SetAnimatedOut();
    hud->ignitionTimerBar->SetAnimatedIn();
    hud->dangerCategoryInfo->SetAnimatedIn();
    hud->characterStatusInfo->SetAnimatedIn();
    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    player.selectedLevelId = 0;
    // A player who has not chosen a difficulty gets EASY; an earlier choice is kept.
    if (player.selectedDifficulty == DifficultyOption::NONE)
        player.selectedDifficulty = DifficultyOption::EASY;
    FireRescueUtils::SavePlayer(player);
    // The manager has to hold the new level, difficulty and data before the load, because
    // SetupLevel and StartLevel read them from there.
    manager.currentLevel = player.selectedLevelId;
    manager.currentDifficulty = player.selectedDifficulty;
    manager.levelData = manager.gameData->GetLevel(0);
    LoadGame();
}

// Empties the manager's events for all listeners, not just this state's, so anything else that
// still needs them must subscribe again.
void FireRescueActiveGameState::RemoveManagerListeners() {
    FireRescueGameManager& manager = *gameManager;
    // A loop can only hold events of one type, so those with other arguments are emptied
    // separately below.
    for (Event<>* event :
         {&manager.onPlayerCharacterAdded, &manager.onPlayerCharacterRemoved,
          &manager.onBombDropAreaCollected, &manager.onRoomFireIntensify,
          &manager.onDangerCategoryChanged, &manager.onRoomDoorOpened, &manager.onRoomDoorClosed,
          &manager.onLevelCompleteAreaTriggered, &manager.onLevelCompleted})
        event->RemoveAll();
    for (FireRescueGameManager::FloorTileEvent* event :
         {&manager.onFloorTileFireActivated, &manager.onFloorTileFireDeactivated,
          &manager.onFloorTileActiveChanged})
        event->RemoveAll();
    manager.onFireTargetAdded.RemoveAll();
    manager.onFireTargetRemoved.RemoveAll();
    manager.onBombExploded.RemoveAll();
}

// Runs after the tutorial and again at shutdown, so it must cope with a danger manager that is
// already gone or was not yet made.
void FireRescueActiveGameState::StopPlay() {
    RemoveManagerListeners();
    if (dangerStatusManager)
        Destroy(dangerStatusManager);
    // Dropping the reference keeps a second call from destroying the same component again.
    dangerStatusManager = {};
    hud->RemoveFireTargetLocationManager();
    hud->ClearContents();
    hud->ClearMessages();
}

void FireRescueActiveGameState::Shutdown() {
    StopPlay();
}

}
