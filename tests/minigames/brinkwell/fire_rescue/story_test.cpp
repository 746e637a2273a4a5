/*
 * Plays short made-up stories through the story manager and checks what their events do to the
 * HUD, the session, the player and the story's own lock. The fixture builds the parts that the
 * events act on, and Play supplies a story whose first line carries the event under test,
 * returning once that story is current. From there a test either checks at once or lets a measured
 * time pass. The last test calls static text functions and needs no scene.
 */
#include "core/save/vyx_save_parser.h"
#include "engine/web/web.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/manager_fixture.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/brinkwell/fire_rescue/story_resolver.h"
#include "minigames/framework/tutorial/tutorial_highlight_area.h"
#include "minigames/host/story/story_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

using Decisions::Story::StoryManager;
using Dudu::TutorialPointerArrow;
using Resolver = FireRescueStoryEventResolver;
using enum DifficultyOption;

/// The game's story scene over a room with a character, the HUD's top group and ignition bar,
/// and the room's danger manager, as the drill finds them.
class FireRescueStoryTest : public EngineTest {
protected:
    // Declared first, so it is set up before the members below it and outlives them.
    OwnSave m_Save{"profile"};

    FireRescueStoryTest() {
        manager = SpawnManagerWithCanvas();
        const Ref<SceneObject> canvas = manager->canvasTransform;
        // One Top object fills the top, right and bottom slots alike, so whatever the HUD does to
        // any of those groups acts on it. The ignition bar sits inside it and shares its
        // visibility.
        manager->hud = Spawn(R"(
name: Hud
rect: fill
components:
  CanvasGroup: {}
  Brinkwell.FireRescue.FireRescueHud:
    {canvasGroup: ., topContentsTransform: ./Top, rightContentsTransform: ./Top,
     bottomContentsTransform: ./Top, topContentsCanvasGroup: ./Top,
     rightContentsCanvasGroup: ./Top, bottomContentsCanvasGroup: ./Top,
     messagesTransform: ./Messages, contentsTransform: ./Contents, ignitionTimerBar: ./Top/Bar}
children:
  - name: Top
    rect: {size: [100, 100]}
    components: {CanvasGroup: {}}
    children:
      - {name: Bar, rect: {size: [100, 20]}, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescueIgnitionTimerBar: {containerTransform: .}}}
  - {name: Messages, rect: fill}
  - {name: Contents, rect: fill}
)",
                             canvas)
                           ->GetComponent<FireRescueHud>();
        manager->sceneEnvironment =
            Spawn("{name: Environment, components: {Brinkwell.FireRescue.SceneEnvironment: {}}}")
                ->GetComponent<SceneEnvironment>();
        manager->localPlayer =
            Spawn("{name: Player, components: {Brinkwell.FireRescue.LocalPlayer: {}}}")
                ->GetComponent<LocalPlayer>();
        manager->localPlayer->character =
            Spawn("{name: PlayerCharacter, components: {Brinkwell.FireRescue.PlayerCharacter: {}}}")
                ->GetComponent<PlayerCharacter>();
        manager->levelData = manager->gameData->GetTutorialLevel();
        RunFrames(1);
        // Added only once the HUD, the environment, the player and the level data are in place and
        // a frame has run.
        danger = manager->AddComponent<SceneDangerStatusManager>();
        danger->SetDeactivated();
    }

    /// Starts the chapter with one story of two lines, the first carrying `events` (JSON).
    void Play(std::string_view events = "") {
        // The events are pasted into a JSON array, so a call without an argument gives a first
        // line with no events. The doubled braces are fmt's way to write single ones. The content
        // has to be added before the story manager plays it.
        AddContent("RudoZadaVarod/storys/story_13.json",
                   fmt::format(R"({{"id": 13, "nodes": [{{"type": 3, "dialogue": [
                       {{"text": "first", "events": [{}]}}, {{"text": "second"}}]}}]}})",
                               events));
        story = StoryManager::Play(Assets::Load<Template>("minigames/brinkwell/fire_rescue/story"),
                                   "", {});
        // The story arrives through web calls spread over frames, so running frames and finishing
        // calls alternate until it is current.
        while (!story->currentStory) {
            RunFrames();
            Web::FinishCalls(5);
        }
    }

    /// Saves a record that has passed the first `count` levels at each difficulty given.
    static void Record(const std::vector<std::pair<DifficultyOption, int>>& passes) {
        // Begins from a blank record, so the one saved holds nothing of an earlier case. A count
        // of 3 passes ids 0, 1 and 2.
        FireRescuePlayerData player;
        for (const auto& [difficulty, count] : passes) {
            for (int level = 0; level < count; ++level)
                player.AddLevelResult(
                    {.level = level, .difficulty = difficulty, .hasPassed = true});
        }
        FireRescueUtils::SavePlayer(player);
    }

    Ref<FireRescueGameManager> manager;
    Ref<SceneDangerStatusManager> danger;
    Ref<StoryManager> story;
};

TEST_F(FireRescueStoryTest, TheStoryIsToldWhichDifficultyIsStillToFinish) {
    const int all = manager->gameData->GetEnabledLevelsCount();
    // With a single level, being short by one would be the same as having passed nothing, and
    // those cases would prove no more than the first.
    ASSERT_GT(all, 1);
    struct Case {
        std::string what;
        std::vector<std::pair<DifficultyOption, int>> passes;
        std::map<int, int> conditions;
    };
    // The first unfinished difficulty in the order Easy, Medium, Hard picks the prompt: bronze,
    // silver or gold. The second case shows that finished later ones do not hide an unfinished
    // Easy. Once all three are done, no prompt is set at all.
    const Case cases[] = {
        {"nothing passed",
         {},
         {{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::BRONZE_LEVELS_PROMPT, 1}}},
        {"Easy short by one, the others done",
         {{EASY, all - 1}, {MEDIUM, all}, {HARD, all}},
         {{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::BRONZE_LEVELS_PROMPT, 1}}},
        {"Easy done",
         {{EASY, all}},
         {{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::SILVER_LEVELS_PROMPT, 1}}},
        {"Hard short by one",
         {{EASY, all}, {MEDIUM, all}, {HARD, all - 1}},
         {{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::GOLD_LEVELS_PROMPT, 1}}},
        {"every one done",
         {{EASY, all}, {MEDIUM, all}, {HARD, all}},
         {{Resolver::ALL_LEVELS_COMPLETED, 1}}},
    };
    for (const Case& test : cases) {
        Record(test.passes);
        Play();
        // Comparing the whole map also catches a condition that should not have been set, such as
        // a second prompt.
        std::map<int, int> set;
        for (const auto& condition : story->currentConditions)
            set[condition.id] = condition.value;
        EXPECT_EQ(set, test.conditions) << test.what;
        // The old story goes before the next record is saved, so each case reads the conditions of
        // a story of its own.
        Destroy(story->GetObject());
        RunFrames(2);
    }
}

TEST_F(FireRescueStoryTest, TheAlarmRingsTwoSecondsAfterItsStepStartsWhateverTheRoomsWaitTime) {
    for (const float wait : {6.f, 45.f}) {
        // The same manager serves both rounds, so the session is put back by hand. An ignition
        // flag left on from the first round would end the wait for the alarm at once.
        manager->sessionData.ignitionWaitTime = wait;
        manager->sessionData.ignitionPassedTime = 0;
        manager->sessionData.hasIgnitionStarted = false;
        Play(fmt::format(R"({{"type": {}}})", int(Resolver::WAIT_FOR_FIRE_ALARM_RING)));
        const double started = Time::Now();
        EXPECT_TRUE(story->IsLocked()) << "the story waits for the alarm";
        // The clock is moved forward until two seconds are left. A wait of 6 puts it at 4 and the
        // bar at about 0.67; a wait of 45 puts it at 43 and the bar at about 0.96.
        EXPECT_FLOAT_EQ(manager->sessionData.ignitionPassedTime, wait - 2);
        EXPECT_NEAR(manager->hud->ignitionTimerBar->current, (wait - 2) / wait, 1e-4)
            << "the bar shows how little is left";
        // Ten seconds is a cap for an alarm that does not ring; the check for less than three
        // seconds then fails.
        while (!manager->sessionData.hasIgnitionStarted && Time::Now() - started < 10)
            RunFrames(1);
        const double rung = Time::Now() - started;
        EXPECT_GE(rung, 2) << "at a wait of " << wait;
        EXPECT_LT(rung, 3) << "at a wait of " << wait << ": the top of the HUD slides in first";
        EXPECT_FALSE(manager->localPlayer->character->canTargetFire) << "no spraying yet";

        bool spread = false;
        // Added after the alarm has rung, which is early enough because the fire spreads later.
        // The handler holds a reference to a flag that lives for this round alone.
        manager->onRoomFireIntensify.Add(manager, [&spread] { spread = true; });
        while (!spread && Time::Now() - started < 10)
            RunFrames(1);
        ASSERT_TRUE(spread) << "the alarm spreads the fire";
        EXPECT_FALSE(danger->isActive) << "and the room's fire stops there";
        // Checks at 0.9 and 1.2 seconds enclose the one-second pause from both sides.
        RunFor(0.9);
        EXPECT_TRUE(story->IsLocked()) << "a second to watch the fire";
        RunFor(0.3);
        EXPECT_FALSE(story->IsLocked()) << "the story goes on";
        // The handler has to go before the round ends, since the flag it refers to goes out of
        // scope there and the manager lives on into the next round.
        manager->onRoomFireIntensify.RemoveAll();
        Destroy(story->GetObject());
        RunFrames(2);
    }
}

TEST_F(FireRescueStoryTest, AnArrowBobsOverTheDoorUntilItShutsBehindThePlayer) {
    const Ref<SceneObject> door =
        Spawn("{name: Room Door, components: {Brinkwell.FireRescue.RoomDoor: {}}}",
              manager->sceneEnvironment->GetObject());
    manager->sceneEnvironment->roomDoors = {door->GetComponent<RoomDoor>()};
    Play(fmt::format(R"({{"type": {}}})", int(Resolver::WAIT_FOR_MOVE_TO_EXIT)));
    // Searches again on each call, below the door as well as on it, so it sees arrows come and go.
    const auto arrows = [&] { return door->GetComponentsInChildren<TutorialPointerArrow>(); };
    ASSERT_EQ(arrows().size(), 1u);
    RunFor(1);
    // Counted again after a second to show that the arrow neither vanishes early nor gains a
    // second one.
    EXPECT_EQ(arrows().size(), 1u);
    // Raises the closing event by hand, with no player walking through. The two frames after it
    // give the arrow time to be removed.
    manager->onRoomDoorClosed();
    RunFrames(2);
    EXPECT_TRUE(arrows().empty());
    EXPECT_TRUE(story->IsLocked()) << "the story goes on only once the player is out";
}

TEST_F(FireRescueStoryTest, StoryPlayTakesThePlayersInputAndShowsTheStory) {
    Play();
    const Ref<Canvas> canvas = story->canvasTransform->GetComponent<Canvas>();
    // Hidden first, so that finding the canvas enabled afterwards is the event's doing.
    story->SetCanvasVisible(false);
    // Takes the handler from the resolver's table by its event id and calls it directly, without
    // going through a story line. An id with no handler would throw here.
    story->eventResolver->eventItems.at(Resolver::STORY_PLAY)({});
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_FALSE(manager->localPlayer->isInteractionEnabled);
}

TEST_F(FireRescueStoryTest, TheLitHealthBarComesInAfterTwoSecondsAndStaysUntilTheHighlightsGo) {
    const Ref<PlayerCharacter> character = manager->localPlayer->character;
    // The template is in place before the story plays, because the event needs an info to light
    // up. The glow starts inactive, so its later state comes from the highlight.
    character->InfoTemplate = Template::Parse(R"(
name: Info
components:
  CanvasGroup: {alpha: 0}
  Brinkwell.FireRescue.PlayerCharacterInfo:
    {canvasGroup: ., healthBar: ./Health, healthHighlightObject: ./Health/Glow}
children:
  - name: Health
    components:
      CanvasGroup: {}
      Brinkwell.FireRescue.PlayerCharacterHealthBar: {canvasGroup: .}
    children: [{name: Glow, active: false}]
)");
    Play(fmt::format(R"({{"type": {}}})", int(Resolver::HIGHLIGHT_HEALTH_BAR)));
    const Ref<PlayerCharacterInfo> info = character->info;
    ASSERT_TRUE(info && info->healthBar);
    const Ref<CanvasGroup> bar = info->healthBar->canvasGroup;
    RunFor(1.5);
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 0) << "two seconds first";
    // Brings the total to 7.5 seconds, long after the bar came in, to show that it does not fade
    // out by itself.
    RunFor(6);
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 1) << "still up while Morvik speaks of it";
    EXPECT_TRUE(info->healthHighlightObject->IsActiveSelf());

    // Called directly, as a later story event would be; the bar then has 2.5 seconds to fade out.
    story->eventResolver.As<Resolver>()->HideCharacterInfoHighlights({});
    RunFor(2.5);
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 0);
    EXPECT_FALSE(info->healthHighlightObject->IsActiveSelf());
}

TEST(FireRescueStoryTexts, TheNotesNameTheActionButtonOnTouchAndTheKeysOtherwise) {
    // Static functions of one flag, true for touch and false for keys, so plain function pointers
    // are enough to run them through the same checks.
    const std::pair<std::string, std::string (*)(bool)> notes[] = {
        {"request", &Resolver::RequestText},
        {"pick up the extinguisher", &Resolver::PickupExtinguisherText},
        {"pick up a barrel", &Resolver::PickupBarrelText},
        {"drop", &Resolver::DropText},
        {"deposit", &Resolver::DepositText},
    };
    for (const auto& [what, text] : notes) {
        EXPECT_THAT(text(true), testing::HasSubstr("Press the <color=yellow>action button</color>"))
            << what;
        EXPECT_THAT(text(false), testing::HasSubstr("Press the <color=yellow>SPACE key</color>"))
            << what;
        // The key text must also leave the button out; a text that named both would pass the check
        // before this one.
        EXPECT_THAT(text(false), testing::Not(testing::HasSubstr("button"))) << what;
    }
    EXPECT_THAT(Resolver::MoveText(true), testing::HasSubstr("drag your finger"));
    EXPECT_THAT(Resolver::MoveText(false), testing::HasSubstr("arrow keys"));
    EXPECT_THAT(Resolver::MoveText(false), testing::Not(testing::HasSubstr("finger")));
}

}
}
