/*
 * Takes the ride's game manager from the hub's launch through loading and menus into the ride, on
 * a tiny set of levels. The fixture writes that content itself: a data asset with two levels and
 * three track scenes, which the manager joins into one track. A test spawns the manager with a
 * HUD, launches it, runs time until the track stands or a menu appears, and calls the menus'
 * handlers in place of a player. The saved player record influences what the manager chooses, so
 * tests that depend on it write or clear it before they spawn the manager.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/character_select.h"
#include "minigames/escape_ride/developer_menu.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/settings_state.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class ManagerTest : public EngineTest {
protected:
    ManagerTest() {
        // Level 0 has its list drawn: a start, an end and a pool for the middle. The pool holds
        // one scene, so the draw comes out the same whatever the seed: Start, Hill, End. Level 1
        // is locked and gives its list outright.
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
sceneFilePath: "Test/{0}"
levels:
  - {id: 0, startSceneName: Ride Start, endSceneName: Ride End, trackLength: 1, randomSeed: 3,
     trackParts: [{canRepeatScenes: true, sceneNames: [Ride Hill]}]}
  - {id: 1, isLocked: true, sceneNames: [Ride Start, Ride End]}
levelRewards:
  - {levelId: 0, items: [{difficulty: EASY, items: [{score: 1000, stars: 1}, {score: 2000, stars: 2}, {score: 3000, stars: 3}]}]}
  - {levelId: 1, items: [{difficulty: EASY, items: [{score: 1000, stars: 1}, {score: 2000, stars: 2}, {score: 3000, stars: 3}]}]}
)");
        // The farther checkpoint is written first, so the test can tell numbering by position from
        // numbering by order of creation.
        AddPart("Ride Start", "[[0, 0], [10, 0]]", {9, 2});
        AddPart("Ride Hill", "[[0, 0], [4, 2], [8, 0]]", {1});
        AddPart("Ride End", "[[0, 0], [6, -1]]", {});
    }

    /// A part of the track with checkpoints at those distances along it.
    static void AddPart(std::string_view name, std::string_view spline,
                        std::vector<int> checkpoints) {
        std::string children;
        // The entries are indented to stand beside Ground and End as children of the track part.
        // An empty list adds nothing, and the text that follows still starts at the right depth.
        for (const int x : checkpoints)
            children +=
                fmt::format("      - {{name: Checkpoint {0}, position: [{0}, 1, 0], components: "
                            "{{Dudu.Gorvane.EscapeQuelmont.CheckpointTrigger: {{}}}}}}\n",
                            x);
        // Doubled braces come out as single ones after formatting. End is written without a
        // position although the next part is expected at the spline's last point. Left Behind is a
        // second root object, outside the track part, and serves to show that such objects are
        // dropped.
        AddContent(fmt::format("escape_ride_test/{}.scene.yaml", name),
                   fmt::format(R"(
name: {0}
objects:
  - name: TrackPart
    components:
      Dudu.TrackPart: {{startSurface: ./Ground, endSurface: ./Ground, endLocation: ./End}}
    children:
      - {{name: Ground, from: minigames/escape_ride/tracks/ground, spline: {1}}}
      - {{name: End}}
{2}  - {{name: Left Behind}}
)",
                               name, spline, children));
    }

    /// The hub's launch, which starts the game as soon as its load has begun.
    static void HubLoad(const Ref<EscapeQuelmontGameManager>& manager) {
        // The qualified name calls the base class's function itself, without virtual dispatch. The
        // input data is empty, so this launch carries no save id.
        manager->Minigames::MiniGameBase::LoadGame(Minigames::MinigameInputData());
    }

    /// With the templates a ride needs.
    static Ref<EscapeQuelmontGameManager> SpawnRidingManager() {
        const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
        // The templates are added after the manager's first frame, which is early enough because
        // nothing uses them until a load leads into the menus and the ride.
        manager->CharacterSelectMenuTemplate =
            Template::Parse("{from: minigames/escape_ride/hud/character_select}");
        const auto templates = manager->GetObject()->AddComponent<EscapeQuelmontTemplateManager>();
        templates->PlayerTemplate = Template::Parse("{from: minigames/escape_ride/player}");
        // Both riders are given, since the menu test changes from one to the other before it
        // starts.
        templates->characterTemplateItems = {
            {CharacterType::AGENT_VELLO,
             Template::Parse("{from: minigames/escape_ride/riders/vello}")},
            {CharacterType::MR_TORVIN,
             Template::Parse("{from: minigames/escape_ride/riders/torvin}")}};
        return manager;
    }

    /// `fields` are more of the manager's, written as YAML.
    static Ref<EscapeQuelmontGameManager> SpawnManager(std::string_view fields = "") {
        // The extra fields are pasted straight after the last one here, so text that is not empty
        // must begin with a comma.
        const Ref<SceneObject> game = Spawn(fmt::format(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager:
    {{gameData: escape_ride_test/game_data, startLocation: ./Start, environmentTransform: ./Environment{}}}
children:
  - {{name: Start, position: [-5, 1, 0]}}
  - {{name: Environment, components: {{Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {{}}}}}}
)",
                                                        fields));
        Spawn(
            "{name: Screen, components: {Canvas: {}}, children: [{from: minigames/escape_ride/hud/hud}]}");
        const Ref<EscapeQuelmontGameManager> manager =
            game->GetComponent<EscapeQuelmontGameManager>();
        // Assigned before the first frame is run, so the manager already has its HUD when it
        // starts. The screen is a root object of its own and does not go when the game object is
        // destroyed.
        manager->hud = FindComponent<EscapeQuelmontHud>();
        RunFrames();
        return manager;
    }
};

TEST_F(ManagerTest, TheRideSetsItsPhysicsAndPutsTheHubsBack) {
    // Taken before the manager exists, as it changes the global physics settings when it starts.
    // The whole set is compared at the end, not just the four values checked in between.
    const PhysicsSettings before = Physics2D::Settings();
    const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
    EXPECT_EQ(Physics2D::Settings().gravity, Vector3(0, -11, 0));
    EXPECT_EQ(Physics2D::Settings().positionIterations, 12);
    EXPECT_EQ(Physics2D::Settings().velocityIterations, 10);
    EXPECT_FLOAT_EQ(Physics2D::Settings().baumgarteScale, 0.7f);
    Destroy(manager->GetObject());
    RunFrames();
    EXPECT_EQ(Physics2D::Settings(), before);
}

TEST_F(ManagerTest, TheSavedChoiceTakesTheLevelAndDifficultyNoHigherThanTheLastLevel) {
    struct Case {
        const char* what;
        bool isPreferred;
        int savedLevel;
        int expectedLevel;
    };
    // The data ends at level 1, so a saved 7 is brought down to 1. Without the preference neither
    // the level nor the difficulty is taken from the record, although HARD is saved in all three
    // cases.
    for (const Case& each :
         {Case{"the saved level", true, 0, 0}, Case{"above the last level, the last", true, 7, 1},
          Case{"without the preference, the scene's own", false, 1, 0}}) {
        EscapeQuelmontPlayerGameData record;
        record.selectedLevelId = each.savedLevel;
        record.selectedDifficulty = DifficultyOption::HARD;
        // Saved before the spawn, because the manager makes its choice as it starts.
        EscapeQuelmontUtils::SavePlayer(record);
        const Ref<EscapeQuelmontGameManager> manager =
            SpawnManager(each.isPreferred ? ", isPlayerPrefenceEnabled: true" : "");
        EXPECT_EQ(manager->currentLevel, each.expectedLevel) << each.what;
        EXPECT_EQ(manager->currentDifficulty,
                  each.isPreferred ? DifficultyOption::HARD : DifficultyOption::EASY)
            << each.what;
        Destroy(manager->GetObject());
        // The screen has to be destroyed separately. If it stayed, the next case's search for a
        // HUD could find this one.
        Destroy(FindObject("Screen"));
        RunFrames();
    }
}

TEST_F(ManagerTest, ClearingTheEnvironmentTakesAllInItAtOnce) {
    const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
    const Ref<SceneObject> rider = Spawn("{name: Rider}", manager->environmentTransform);
    Spawn("{name: Bike}", manager->environmentTransform);
    manager->ClearEnvironment();
    EXPECT_TRUE(manager->environmentTransform->GetChildren().empty());
    // No frame has been run. An ordinary destruction that waits for the end of the frame would
    // leave this reference alive.
    EXPECT_FALSE(rider) << "gone before the frame ends";
}

TEST_F(ManagerTest, ALoadBuildsTheLevelsTrackPartAfterPartOnOneGround) {
    const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
    HubLoad(manager);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoadingTrack(); }, 10));
    EXPECT_THAT(manager->levelData.sceneNames,
                testing::ElementsAre("Ride Start", "Ride Hill", "Ride End"))
        << "the level's own draw";
    RunFrames(2);
    ASSERT_EQ(manager->currentTracks.size(), 3u);
    // The first part stands at the start location. Its spline is 10 long, so the second begins at
    // -5 + 10 = 5, and the hill is 8 wide, so the third begins at 5 + 8 = 13. The hill ends at its
    // starting height, so y stays 1.
    EXPECT_EQ(manager->currentTracks[0]->GetObject()->GetPosition(), Vector3(-5, 1, 0));
    EXPECT_EQ(manager->currentTracks[1]->GetObject()->GetPosition(), Vector3(5, 1, 0));
    EXPECT_EQ(manager->currentTracks[2]->GetObject()->GetPosition(), Vector3(13, 1, 0));
    const auto grounds =
        manager->environmentTransform->GetComponentsInChildren<GroundSurface>(Search::WithInactive);
    ASSERT_EQ(grounds.size(), 1u) << "the later parts' ground is welded onto the first";
    // The last part begins at (13, 1) and its spline ends at (6, -1), which gives (19, 0).
    EXPECT_EQ(grounds[0]->LastVertex(), Vector3(19, 0, 0));
    EXPECT_FALSE(FindObject("Left Behind")) << "the rest of a part's scene goes";
    ASSERT_EQ(manager->checkpointTriggers.size(), 3u);
    std::vector<std::pair<float, int>> checkpoints;
    for (const Ref<CheckpointTrigger>& checkpoint : manager->checkpointTriggers)
        checkpoints.emplace_back(checkpoint->WorldPosition().x, checkpoint->id);
    // Start's checkpoints at 2 and 9 become -5 + 2 = -3 and -5 + 9 = 4, and Hill's at 1 becomes 5
    // + 1 = 6. The ids run from 0 along the track, across the joins between parts.
    EXPECT_THAT(checkpoints,
                testing::ElementsAre(std::pair{-3.0f, 0}, std::pair{4.0f, 1}, std::pair{6.0f, 2}));
    EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty());
}

TEST_F(ManagerTest, ALevelThatTheDataLacksLoadsNothing) {
    const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
    manager->SetLevel(0, 7);
    EXPECT_THROW(HubLoad(manager), std::exception);
    // The failed load must leave no state behind, since the same manager is then given another
    // level and has to load it normally.
    EXPECT_FALSE(manager->GetCurrentState());
    manager->SetLevel(0, 1);
    HubLoad(manager);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoadingTrack(); }, 10));
    EXPECT_EQ(manager->currentTracks.size(), 2u) << "a locked level loads its list as it stands";
}

}
}

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

TEST_F(ManagerTest, TheMenusLeadFromTheTitleThroughTheLevelAndRiderToTheRide) {
    // Both records are cleared before the manager starts, so no earlier choice of level or rider
    // affects the way through the menus.
    GorvaneUtil::ClearPlayer();
    EscapeQuelmontUtils::ClearPlayer();
    const Ref<EscapeQuelmontGameManager> manager = SpawnRidingManager();
    HubLoad(manager);
    // The wait is for the title and not for the track, which may still be loading when the title
    // appears.
    ASSERT_TRUE(RunUntil([&] { return bool(FindComponent<TitleScreen>()); }, 10));
    EXPECT_TRUE(manager->GetCurrentState().As<EscapeQuelmontGameSettingsState>());
    EXPECT_TRUE(RunUntil([&] { return !FindComponent<MaskTransition>(); }, 5))
        << "the iris opens on the title once the track is in, though the menus replaced the load";
    RunFor(1);
    FindComponent<TitleScreen>()->OnEventStartPress();
    ASSERT_TRUE(RunUntil([&] { return bool(FindComponent<ScrollableLevelSelectMenu>()); }, 5))
        << "the level menu by default";
    RunFor(1);
    FindComponent<ScrollableLevelSelectMenu>()->OnEventNextPress();
    // Choosing a level loads its track anew, so this wait is longer than the one for the level
    // menu.
    ASSERT_TRUE(
        RunUntil([&] { return bool(FindComponent<EscapeQuelmontCharacterSelectMenu>()); }, 10))
        << "after the chosen level's track has loaded behind the iris";
    RunFor(1);
    const auto riders = FindComponent<EscapeQuelmontCharacterSelectMenu>();
    riders->OnEventMrTorvinePess();
    // Read back before the start button is pressed, so the choice must be stored by the rider's
    // button itself.
    EXPECT_EQ(EscapeQuelmontUtils::GetPlayer().preferredCharacter, CharacterType::MR_TORVIN)
        << "saved at once";
    riders->OnEventStartPress();
    EXPECT_TRUE(RunUntil(
        [&] { return bool(manager->GetCurrentState().As<EscapeQuelmontActiveGameState>()); }, 5));
    // The rider chosen in the menu has to reach the player that the ride spawns.
    EXPECT_EQ(manager->localPlayer->characterType, CharacterType::MR_TORVIN);

    manager->ShowLevelSelect();
    ASSERT_TRUE(RunUntil([&] { return bool(FindComponent<ScrollableLevelSelectMenu>()); }, 10))
        << "straight back to the level menu";
    EXPECT_FALSE(FindComponent<TitleScreen>()) << "the title shows once a scene";
    std::vector<std::string> errors = m_Log.TakeErrors();
    // The test logs nobody in, so this complaint is expected and taken out. Whatever else was
    // logged as an error fails the test.
    std::erase_if(errors, [](const std::string& line) {
        return line.find("no player is logged in") != std::string::npos;
    });
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ManagerTest, InstructionsWithTooFewPagesSayWhichLabelIsMissingAndStillClose) {
    // The template overrides the panel's pages with two, fewer than the texts the manager has to
    // write.
    const Ref<EscapeQuelmontGameManager> manager =
        SpawnManager(", InstructionsScreenTemplate: {from: "
                     "minigames/framework/menus/instructions, pages: [{from: "
                     "minigames/framework/parts/instruction_page}, {from: "
                     "minigames/framework/parts/instruction_page}]}");
    manager->canvasTransform = FindObject("Screen");
    bool isClosed = false;
    const Ref<InstructionScreenPanel> panel =
        manager->ShowInstructions(0, {manager, [&isClosed] { isClosed = true; }});
    // Exactly one error is expected. Labels count from 0, so two pages offer labels 0 and 1, and
    // label 4 does not exist.
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("have 2 labels and no label 4")));
    EXPECT_EQ(panel->labelTextFields[1]->GetText(),
              "Press the left / right arrow keys to spin and control your balance")
        << "the pages that are there are written";
    RunFor(1);
    // The callback is looked for a second later, which gives the panel time to go; by then its
    // reference must be empty too.
    panel->OnEventClosePress();
    RunFor(1);
    EXPECT_TRUE(isClosed) << "the options menu hears that the instructions closed";
    EXPECT_FALSE(panel);
}

TEST_F(ManagerTest, ADeveloperLevelButtonRidesThatLevelOnceItsTrackStands) {
    GorvaneUtil::ClearPlayer();
    EscapeQuelmontUtils::ClearPlayer();
    const Ref<EscapeQuelmontGameManager> manager = SpawnRidingManager();
    HubLoad(manager);
    // The first level's track is in before the button is pressed, so the load that follows is
    // clearly the button's own.
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoadingTrack(); }, 10));
    const Ref<EscapeQuelmontConfigMenu> menu =
        Spawn("{from: minigames/escape_ride/developer/config_menu}", FindObject("Screen"))
            ->GetComponent<EscapeQuelmontConfigMenu>();
    const std::vector<Ref<LabelButton>> levels =
        menu->containerTransform->GetComponentsInChildren<LabelButton>();
    ASSERT_EQ(levels.size(), 2u) << "a button for each level";
    // The second button stands for level 1, which the data marks as locked. The developer's list
    // loads it all the same.
    levels[1]->onClicked();
    EXPECT_EQ(manager->currentLevel, 1);
    // Checked straight after the press, before a frame has run: the press starts a load and leaves
    // the ride until later.
    EXPECT_TRUE(manager->GetCurrentState().As<EscapeQuelmontLoadGameState>())
        << "no ride before its track stands";
    ASSERT_TRUE(RunUntil(
        [&] { return bool(manager->GetCurrentState().As<EscapeQuelmontActiveGameState>()); }, 10))
        << "straight into the ride, without the menus";
    EXPECT_FALSE(manager->IsLoadingTrack());
    EXPECT_EQ(manager->currentTracks.size(), 2u);
    // The menus are left out for this one start. The option must be set again by the time the ride
    // runs, or later loads would skip them too.
    EXPECT_TRUE(manager->HasMenuOption(GAME_SETTINGS_MENU)) << "the menus come back after it";
    // The menu waits for the load through this event. A listener left on it would act again at the
    // next load.
    EXPECT_FALSE(manager->OnGameLoad.HasListeners());
    EXPECT_FALSE(menu) << "the list goes";

    // The test camera takes the place of the ride's own over the bike, and goes again.
    ASSERT_TRUE(RunUntil([] { return EscapeQuelmontGameManager::HasLocalPlayer(); }, 10));
    const Ref<GameCamera> camera = Spawn("{name: Camera, components: {Camera: {}, "
                                         "Dudu.Gorvane.EscapeQuelmont.GameCamera: {}}}")
                                       ->GetComponent<GameCamera>();
    // A new menu is spawned for each press, so whether the test camera is on must be read from the
    // scene and cannot be remembered by the menu.
    const auto toggle = [] {
        Spawn("{from: minigames/escape_ride/developer/config_menu}", FindObject("Screen"))
            ->GetComponent<EscapeQuelmontConfigMenu>()
            ->OnEventToggleTestCameraPress();
    };
    toggle();
    const Ref<TestGameCamera> test = camera->GetComponent<TestGameCamera>();
    ASSERT_TRUE(test);
    // The test camera has found something to follow, which is why the local player is awaited
    // first.
    EXPECT_TRUE(test->target);
    toggle();
    // The removal is complete after a frame, so the component is not looked for directly after the
    // press.
    RunFrames(1);
    EXPECT_FALSE(camera->GetComponent<TestGameCamera>());
}

TEST_F(ManagerTest, TheDevelopersMenuMusicPlaysOnTheManagersChannelUntilItIsStopped) {
    Spawn("from: minigames/framework/audio_manager");
    const Ref<EscapeQuelmontGameManager> manager =
        SpawnManager(", menuMusicAudioClip: minigames/escape_ride/music/menu, audioObject: .");
    // Called before music has been started, when the manager has no channel yet.
    manager->StopMusic();
    EXPECT_FALSE(manager->musicAudioChannel) << "nothing to stop, and nothing breaks";
    // As with the camera, a fresh menu makes each press, so the second press must learn from the
    // manager that music is playing.
    const auto toggle = [] {
        Spawn("{from: minigames/escape_ride/developer/config_menu}", FindObject("Screen"))
            ->GetComponent<EscapeQuelmontConfigMenu>()
            ->OnEventToggleMenuMusicPress();
    };
    toggle();
    // Held apart from the manager's own field, to tell afterwards whether the channel itself was
    // destroyed or merely forgotten by the manager.
    const Ref<AudioChannel> channel = manager->musicAudioChannel;
    ASSERT_TRUE(channel);
    RunFrames(2);
    EXPECT_TRUE(channel->isPlaying);
    EXPECT_EQ(channel->audioSource->GetClip(), manager->menuMusicAudioClip);
    toggle();
    RunFrames(1);
    EXPECT_FALSE(manager->musicAudioChannel);
    EXPECT_FALSE(channel) << "stopped and gone";
}

TEST_F(ManagerTest, TheDevelopersHubRecordKeepsThisDevicesRecordAndReadsBackWhatTheHubHolds) {
    const OwnSave save{"test"};
    const std::string saveId = Minigames::MiniGameManager::GetMinigameSaveID();
    const Ref<EscapeQuelmontGameManager> manager = SpawnManager();
    // Unlike HubLoad this launch passes a save id, so the manager has a hub record to write to and
    // read from.
    manager->Minigames::MiniGameBase::LoadGame(Minigames::MinigameInputData(saveId));
    const auto menu = [] {
        return Spawn("{from: minigames/escape_ride/developer/config_menu}", FindObject("Screen"))
            ->GetComponent<EscapeQuelmontConfigMenu>();
    };
    const Ref<EscapeQuelmontConfigMenu> reader = menu();
    reader->OnEventReadHubRecordPress();
    // With no record stored the fields show their defaults: no rider, level -1 and zero for both
    // counts.
    EXPECT_EQ(reader->hubRecordTextField->GetText(),
              "Hub record: rider NONE, level -1, 0 results, 0 tap restarts")
        << "the hub holds nothing yet";

    // The fields differ from the defaults, so that each part of the line read back at the end can
    // be told from an empty record.
    EscapeQuelmontPlayerGameData device;
    device.preferredCharacter = CharacterType::AGENT_VELLO;
    device.selectedLevelId = 1;
    device.tapToReplayInteractionCount = 3;
    device.GetOrAddLevelResult(0, 1, DifficultyOption::EASY).hasPassed = true;
    EscapeQuelmontUtils::SavePlayer(device);
    menu()->OnEventKeepHubRecordPress();
    // Read through new input data with the same id, so this looks at what was stored and not at
    // what the manager holds in memory.
    const ValueMap saved = Minigames::MinigameInputData(saveId).GetSavedData();
    ASSERT_TRUE(saved.contains("PlayerData"));
    // The record lies under its key as JSON text and is parsed back into the type before it is
    // compared.
    EXPECT_EQ(
        FromJson<EscapeQuelmontPlayerGameData>(saved.at("PlayerData").AsText()).preferredCharacter,
        CharacterType::AGENT_VELLO);

    // Empties the manager's own copy through the reference it returns. The line below can then
    // show the rider, the level and the counts only if they are fetched from the hub again.
    manager->GetPlayerData() = {};
    reader->OnEventReadHubRecordPress();
    EXPECT_EQ(reader->hubRecordTextField->GetText(),
              "Hub record: rider AGENT_VELLO, level 1, 1 results, 3 tap restarts");
}

}
}
