/*
 * Plays one room through its active state and checks when the doors open and shut, when warnings
 * show and how the level ends. The fixture builds manager, HUD, environment, player and character,
 * then adds the state and connects its listeners by hand, as though the level had already begun.
 * Tests change counts or health, raise the matching event, let time run and read doors, banners,
 * camera or sessionData. Two tests destroy that state and enter a new one through SetState, so
 * that the real start runs.
 */
#include "core/save/vyx_save_parser.h"
#include "engine/input/input_feed.h"
#include "minigames/brinkwell/fire_rescue/active_game_state.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/fire.h"
#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/hud_fixtures.h"
#include "minigames/brinkwell/fire_rescue/level_end_states.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/manager_fixture.h"
#include "minigames/brinkwell/fire_rescue/messages.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

using Result = FireRescueSessionResultType;
using Reason = FireRescueSessionFailedReasonOption;
using Door = RoomDoor::StatusType;

/// A status banner of the given kind.
std::string BannerFixture(std::string_view kind) {
    // fmt reads doubled braces as single ones, so only the bare pair after "FireRescue." takes
    // `kind`. FireRescueStatusMessage, for example, yields the component
    // Brinkwell.FireRescue.FireRescueStatusMessage.
    return fmt::format(R"(
name: Banner
rect: fill
components:
  CanvasGroup: {{}}
  Brinkwell.FireRescue.{}:
    {{canvasGroup: ., contentCanvasGroup: ./Content, contentTransform: ./Content}}
children:
  - {{name: Content, rect: {{at: [0, 100], size: [500, 80]}}, components: {{CanvasGroup: {{}}}}}}
)",
                       kind);
}

/// A room played by the active state, caught after its start: two bins, one of them limited to
/// one barrel, three barrels, two doors, the character and the danger manager of the state.
class ActiveStateTest : public EngineTest {
protected:
    // Members are initialised before the constructor's body, so the save is in place before the
    // manager is spawned.
    OwnSave m_Save{"profile"};

    ActiveStateTest() {
        manager = SpawnManagerWithCanvas();
        const Ref<SceneObject> canvas = manager->canvasTransform;
        manager->gameCamera =
            Spawn("{name: Main Camera, position: [0, 17, -9], components: {Camera: {}, "
                  "Brinkwell.FireRescue.GameCamera: {}}}")
                ->GetComponent<GameCamera>();
        // One Top object serves as top, right and bottom panel alike, since no test here tells
        // them apart.
        hud = Spawn(R"(
name: Hud
rect: fill
components:
  CanvasGroup: {}
  Brinkwell.FireRescue.FireRescueHud:
    {topContentsTransform: ./Top, rightContentsTransform: ./Top, bottomContentsTransform: ./Top,
     topContentsCanvasGroup: ./Top, rightContentsCanvasGroup: ./Top, bottomContentsCanvasGroup: ./Top,
     messagesTransform: ./Messages, contentsTransform: ./Contents, ignitionTimerBar: ./Bar,
     dangerCategoryInfo: ./Danger, lockdownDoors: ./Lockdown Doors, playerControls: ./Controls,
     characterStatusInfo: ./Status, characterPickupInfo: ./Pickup,
     DifficultySelectMenuTemplate: minigames/framework/menus/difficulty,
     ObjectivesInfoMessageTemplate: minigames/framework/messages/objectives_requirement_card}
children:
  - {name: Top, rect: {size: [100, 100]}, components: {CanvasGroup: {}}}
  - {name: Bar, rect: {size: [100, 20]}, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescueIgnitionTimerBar: {containerTransform: .}}}
  - {name: Danger, rect: {size: [100, 20]}, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescueDangerCategoryInfo: {containerTransform: .}}}
  - {name: Status, rect: {size: [100, 20]}, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescueCharacterStatusInfo: {containerTransform: .}}}
  - {name: Pickup, rect: {size: [100, 20]}, components: {Brinkwell.FireRescue.FireRescueCharacterPickupInfo: {}}}
  - {name: Messages, rect: fill}
  - {name: Contents, rect: fill}
  - {name: Controls, rect: fill, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescuePlayerControls: {canvasGroup: .}}}
  - {name: Lockdown Doors, from: minigames/brinkwell/base/lockdown_doors}
)",
                    canvas)
                  ->GetComponent<FireRescueHud>();
        // All three banners carry the same component, so Shown<FireRescueStatusMessage>() counts
        // any of them and can't tell which one is up.
        for (Ref<Template>* banner :
             {&hud->ExitRoomInfoMessageTemplate, &hud->DangerStatusWarningMessageTemplate,
              &hud->HealthLowWarningMessageTemplate})
            *banner = Template::Parse(BannerFixture("FireRescueStatusMessage"));
        hud->GetToExitMessageTemplate =
            Template::Parse(BannerFixture("FireRescueGetToExitMessage"));
        manager->hud = hud;
        environment = Spawn(R"(
name: Environment
components: {Brinkwell.FireRescue.SceneEnvironment: {}}
children:
  - {name: Red Bin, components: {Brinkwell.FireRescue.PickupDropArea: {category: 0}}}
  - {name: Blue Bin, components: {Brinkwell.FireRescue.PickupDropArea: {category: 1, isLimited: true, limitTotal: 1}}}
  - {name: Red Barrel 1, components: {Brinkwell.FireRescue.Bomb: {category: 0}}}
  - {name: Red Barrel 2, position: [30, 0, 30], components: {Brinkwell.FireRescue.Bomb: {category: 0}}}
  - {name: Blue Barrel, components: {Brinkwell.FireRescue.Bomb: {category: 1}}}
  - {name: North Door, position: [0, 0, 10], components: {Brinkwell.FireRescue.RoomDoor: {}}}
  - {name: East Door, position: [10, 0, 0], components: {Brinkwell.FireRescue.RoomDoor: {}}}
  - {name: Exit, components: {Brinkwell.FireRescue.LevelCompleteAreaTrigger: {}}}
)")
                          ->GetComponent<SceneEnvironment>();
        // Gathers the children into the lists that the tests index: bin 0 is red, bin 1 is blue,
        // and bombs[1] is Red Barrel 2. It has to run after the children exist and again when some
        // are added.
        environment->Invalidate();
        // The bounds keep what the camera looks at within 5 of the origin, which leaves Red Barrel
        // 2 at (30, 0, 30) well outside them.
        environment->cameraBounds = Bounds({0, 0, 0}, {5, 5, 5});
        manager->sceneEnvironment = environment;
        player = Spawn("{name: Player, components: {Brinkwell.FireRescue.LocalPlayer: {}}}")
                     ->GetComponent<LocalPlayer>();
        character = Spawn("{name: PlayerCharacter, position: [9, 0, 1], components: "
                          "{Brinkwell.FireRescue.PlayerCharacter: {}}}")
                        ->GetComponent<PlayerCharacter>();
        player->character = character;
        manager->localPlayer = player;
        manager->levelData = manager->gameData->GetLevel(0);
        RunFrames(1);
        // The state as its level has begun: the start itself makes the player and shows menus.
        state = manager->AddComponent<FireRescueActiveGameState>();
        // The level's start would fill these in, but it is passed over here. The danger manager is
        // switched off so that the tests decide the number of fires themselves.
        state->levelData = manager->levelData;
        state->dangerStatusManager = manager->AddComponent<SceneDangerStatusManager>();
        state->dangerStatusManager->SetDeactivated();
        // Without these three connections the events raised by the tests would not reach the
        // state.
        manager->onBombDropAreaCollected.Add(state,
                                             &FireRescueActiveGameState::OnBombDropAreaCollected);
        manager->onBombExploded.Add(state, &FireRescueActiveGameState::OnBombExploded);
        character->onHealthRemoved.Add(state,
                                       &FireRescueActiveGameState::OnPlayerCharacterHealthRemoved);
        manager->sessionData.isStarted = true;
        RunFrames(1);
    }

    Ref<PickupDropArea> Bin(int index) const { return environment->bombDropAreas[index]; }
    // Gives an empty Ref for an unknown name. The tests use the result without a check, so the
    // name must match a door of the environment.
    Ref<RoomDoor> DoorNamed(std::string_view name) const {
        for (const Ref<RoomDoor>& door : environment->roomDoors)
            if (door->GetObject()->GetName() == name)
                return door;
        return {};
    }
    // Counts the messages of one kind that exist under the HUD at this moment, so a banner that
    // has gone no longer counts.
    template <class T>
    size_t Shown() const {
        return hud->messagesTransform->GetComponentsInChildren<T>().size();
    }
    /// Every bin has taken in all that it takes.
    void FillBins() {
        // Every count is set before the single event, so the state sees all the bins full at its
        // first look.
        for (const Ref<PickupDropArea>& area : environment->bombDropAreas)
            area->collectedCount = area->collectTotal;
        manager->onBombDropAreaCollected();
    }
    void PutOutLastFire() {
        // The count has to change before the event, because the state reads it while handling the
        // call. The tile passed along is empty: the number of fires decides, not which tile went
        // out.
        state->dangerStatusManager->activeFireCount = 0;
        manager->onFloorTileFireDeactivated(Ref<FloorTile>());
    }
    /// The fire of the room spreads with its doors open.
    void Intensify() { manager->onRoomFireIntensify(); }

    Ref<FireRescueGameManager> manager;
    Ref<FireRescueHud> hud;
    Ref<SceneEnvironment> environment;
    Ref<LocalPlayer> player;
    Ref<PlayerCharacter> character;
    Ref<FireRescueActiveGameState> state;
};

TEST_F(ActiveStateTest, TheStartSetsTheBinsUpAndOpensTheDifficultyMenu) {
    // The fixture's state goes first, so that SetState below brings in a new one whose start runs
    // in full.
    Destroy(state);
    manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
    // Leaves a finished, failed session behind, so the checks below can show that the start clears
    // it.
    manager->sessionData.Complete(Result::FAILED, Reason::HEALTH_EMPTY);
    RunFrames(1);
    const Ref<FireRescueActiveGameState> started = manager->SetState<FireRescueActiveGameState>();
    // The totals come from the barrels in the room: two red ones for the bin without a limit, and
    // one for the blue bin, whose limit is also one.
    EXPECT_EQ(Bin(0)->collectTotal, 2) << "both red barrels";
    EXPECT_EQ(Bin(1)->collectTotal, 1) << "its limit";
    EXPECT_FALSE(manager->sessionData.isCompleted) << "the record starts afresh";
    EXPECT_FALSE(manager->sessionData.isStarted);
    EXPECT_FALSE(manager->isPlayingGame);
    EXPECT_TRUE(hud->contentsTransform->GetComponentInChildren<Dudu::DifficultySelectMenu>());
    EXPECT_EQ(started->defaultScreen, SettingsMenuScreen::DIFFICULTY);
}

TEST_F(ActiveStateTest, TheDoorsOpenOnceEveryBinIsFullAndTheLastFireIsOutAndShutWhenItSpreads) {
    // The start that works out these totals hasn't run in this fixture, so they are set by hand.
    // Red then stands at 2 of 2 and blue at 0 of 1, which keeps the doors shut.
    Bin(0)->collectTotal = 2;
    Bin(1)->collectTotal = 1;
    Bin(0)->collectedCount = 2;
    manager->onBombDropAreaCollected();
    EXPECT_EQ(DoorNamed("North Door")->statusType, Door::CLOSED) << "a bin still waits";

    // Set before the bins are filled, or the room would count as finished at that event.
    state->dangerStatusManager->activeFireCount = 2;
    FillBins();
    EXPECT_EQ(DoorNamed("North Door")->statusType, Door::CLOSED) << "fires still burn";
    RunFor(2.1);
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 1u) << "the exit-room warning";
    state->dangerStatusManager->activeFireCount = 1;
    manager->onFloorTileFireDeactivated(Ref<FloorTile>());
    EXPECT_EQ(DoorNamed("North Door")->statusType, Door::CLOSED) << "one still burns";

    // The fixture left the danger manager off; it is switched on so that its going off with the
    // last fire can be seen.
    state->dangerStatusManager->SetActivated();
    PutOutLastFire();
    EXPECT_FALSE(state->dangerStatusManager->isActive) << "the room stops its fire";
    // The character stands at (9, 0, 1), about 1.4 from the East Door and 12.7 from the North
    // Door, so the camera goes to x = 10. It gets there first, and the doors open only later, by
    // 1.45 seconds.
    RunFor(0.35);
    EXPECT_NEAR(manager->gameCamera->WorldPosition().x, 10, 0.01) << "to the nearest door";
    RunFor(1.1);
    for (const Ref<RoomDoor>& door : environment->roomDoors)
        EXPECT_EQ(door->statusType, Door::OPENING) << "every door opens";
    RunFor(1);
    EXPECT_TRUE(manager->gameCamera->GetCurrentState().As<GameCameraFollowTargetState>())
        << "back with the character";

    // Whenever the fire spreads again the doors shut, and open once it is out; over and over.
    for (int round = 0; round < 2; ++round) {
        // Shutting is immediate, so no time runs before the check, while opening again waits for
        // the camera and needs the 2.5 seconds. The bins stay full throughout, so putting the fire
        // out is enough each round.
        Intensify();
        for (const Ref<RoomDoor>& door : environment->roomDoors)
            EXPECT_EQ(door->statusType, Door::CLOSING) << round;
        PutOutLastFire();
        RunFor(2.5);
        for (const Ref<RoomDoor>& door : environment->roomDoors)
            EXPECT_EQ(door->statusType, Door::OPENING) << round;
    }
}

TEST_F(ActiveStateTest, ARoomWithoutDoorsNeverOpens) {
    environment->roomDoors.clear();
    FillBins();
    // Longer than the 2.1 seconds after which a room with doors shows its exit warning, so a late
    // banner would be caught too.
    RunFor(2.5);
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 0u);
    EXPECT_FALSE(manager->gameCamera->GetCurrentState());
}

TEST_F(ActiveStateTest, AnExplosionShowsTheBarrelAtOnceAndFailsTheLevelTwoSecondsLater) {
    const Ref<Bomb> far = environment->bombs[1];
    // An inactive session still takes a result, but isn't handed on to the state that ends the
    // level, so the result can be read undisturbed.
    manager->sessionData.isActive = false;
    manager->onBombExploded(far);
    RunFor(0.45);
    const Vector3 camera = manager->gameCamera->WorldPosition();
    // The barrel's x of 30 is first held to 5 and the follow offset is added afterwards. The
    // bounds thus limit the point looked at, not the camera's own position.
    EXPECT_NEAR(camera.x, 5 + manager->gameCamera->followOffset.x, 0.01) << "kept in the bounds";
    EXPECT_NEAR(camera.z, 5 + manager->gameCamera->followOffset.z, 0.01);
    // 0.45 + 1.4 makes 1.85 seconds, just short of two; the next 0.3 brings it to 2.15, just past.
    RunFor(1.4);
    EXPECT_FALSE(manager->sessionData.isCompleted) << "not at the moment of the explosion";
    RunFor(0.3);
    EXPECT_TRUE(manager->sessionData.isCompleted);
    EXPECT_EQ(manager->sessionData.resultType, Result::FAILED);
    EXPECT_EQ(manager->sessionData.failedReasonOption, Reason::EXPLODED_BOMB);
}

TEST_F(ActiveStateTest, ALevelEndedBeforeAnExplosionFailsItKeepsItsResult) {
    manager->onBombExploded(environment->bombs[0]);
    // The pass comes while the explosion's two seconds are still running. When they are over, the
    // failure must replace neither the result nor the reason.
    manager->sessionData.Complete(Result::PASSED);
    // Held here: the passed state would follow.
    manager->sessionData.isActive = false;
    RunFor(2.5);
    EXPECT_EQ(manager->sessionData.resultType, Result::PASSED);
    EXPECT_EQ(manager->sessionData.failedReasonOption, Reason::NONE);
}

TEST_F(ActiveStateTest, LowHealthWarnsOnceInTwentySecondsAndEmptyHealthFailsAtOnce) {
    // A fifth of 5 is 1: health of 1.5 is still above it, and exactly 1 already counts as low.
    character->healthTotal = 5;
    character->health = 1.5f;
    character->onHealthRemoved();
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 0u) << "still above a fifth";
    character->health = 1;
    character->onHealthRemoved();
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 1u);
    RunFor(3);
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 0u) << "the warning went";
    character->health = 0.5f;
    character->onHealthRemoved();
    RunFor(0.1);
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 0u) << "not again so soon";
    EXPECT_FALSE(manager->sessionData.isCompleted);
    // 3 + 0.1 + 17.1 makes 20.2 seconds since the first warning. Health is still 0.5, so only the
    // time that has passed lets the banner return.
    RunFor(17.1);
    character->onHealthRemoved();
    EXPECT_EQ(Shown<FireRescueStatusMessage>(), 1u) << "twenty seconds on";

    character->health = 0;
    // No time runs between this call and the checks: empty health ends the level inside the event,
    // without the delay of an explosion.
    character->onHealthRemoved();
    EXPECT_TRUE(manager->sessionData.isCompleted);
    EXPECT_EQ(manager->sessionData.failedReasonOption, Reason::HEALTH_EMPTY);
}

TEST_F(ActiveStateTest, AnEndedLevelHandsOverToThePlayersEndOnce) {
    int completed = 0;
    manager->onLevelCompleted.Add(Forever, [&completed] { ++completed; });
    manager->sessionData.Complete(Result::PASSED);
    // One frame could show the handover; the further ones would show a second call if the ended
    // session were taken up again.
    RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->sessionData.isActive);
    EXPECT_TRUE(player->GetCurrentState().As<PlayerPassedLevelState>());
}

TEST_F(ActiveStateTest, PlayStartsEachWallCycleOnceSoItsWallsMove) {
    Destroy(state);
    const Ref<BarrierWall> wall =
        Spawn("{name: Wall, components: {Brinkwell.FireRescue.BarrierWall: {isClosed: true}}}",
              environment->GetObject())
            ->GetComponent<BarrierWall>();
    const Ref<BarrierWallGroupSequenceManager> walls =
        Spawn("{name: Walls, components: "
              "{Brinkwell.FireRescue.BarrierWallGroupSequenceManager: {isActive: false}}}",
              environment->GetObject())
            ->GetComponent<BarrierWallGroupSequenceManager>();
    // The wall belongs to the first step only. The second step has no walls and waits 10 seconds,
    // which keeps the cycle from coming back to the wall while the test looks.
    walls->sequenceItems = {{.walls = {wall}, .waitTime = 2}, {.walls = {}, .waitTime = 10}};
    // The wall and its cycle were added after the fixture had gathered its lists, so the
    // environment has to gather them again before the start.
    environment->Invalidate();
    // Unlike the other tests, this one goes through the start into play, so the templates for the
    // player and the HUD parts have to be there beforehand.
    Spawn("{name: Templates, components: {Brinkwell.FireRescue.FireRescueTemplateManager: "
          "{PlayerTemplate: minigames/brinkwell/fire_rescue/player}}}");
    manager->environmentTransform = Spawn("{name: Rooms}");
    hud->HowToPlayInfoMessageTemplate =
        Assets::Load<Template>("minigames/brinkwell/fire_rescue/hud/how_to_play");
    hud->GameStartMessageTemplate =
        Assets::Load<Template>("minigames/framework/messages/game_start");
    hud->CharacterProfileStatusTemplate = Template::Parse(
        "{name: Profile, components: {Brinkwell.FireRescue.CharacterHudStatusProfile: {}}}");
    hud->FireTargetLocationManagerTemplate = Template::Parse(
        "{name: Markers, components: {Brinkwell.FireRescue.FireRescueTargetLocationMarkerManager: {}}}");
    // With no menu options set, the difficulty menu doesn't stand between the start and play, so
    // the difficulty is given directly.
    manager->menuOptions = 0;
    manager->currentDifficulty = DifficultyOption::EASY;
    RunFrames(1);
    manager->SetState<FireRescueActiveGameState>();
    RunFor(1);
    InputFeed::PressKey(Key::Space);
    RunFrames(1);
    InputFeed::ReleaseKey(Key::Space);
    // Ends as soon as the cycle runs, so the times below count from the beginning of play and not
    // from the key press.
    ASSERT_TRUE(RunUntil([&] { return walls->isActive; }, 10)) << "play began";
    // Just past the first step's wait of 2 seconds. A cycle started twice would run that step on
    // the same wall again, and the wall might not stay open.
    RunFor(2.1);
    EXPECT_FALSE(wall->isClosed) << "its first step opens the wall, and nothing shuts it again";
    // 2.1 + 3.5 makes 5.6 seconds, still within the 12 of both steps together, so the wall has had
    // time to slide down by 1 and isn't due to move again.
    RunFor(3.5);
    EXPECT_NEAR(wall->GetObject()->GetLocalPosition().y, -1, 0.01) << "it slid open";
}

}
}
