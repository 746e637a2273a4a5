/*
 * Checks when a trigger for a scheduled game goes off. The fixture seeds a schedule with a game
 * every ten minutes, loads a small scene holding an events manager and one trigger, and the test
 * then moves the clock towards noon and asks the trigger.
 */
#include "hub/progress/world_events/world_events_manager.h"
#include "support/signed_in_test.h"
#include "world/map_games/map_game_triggers.h"

namespace {

const DateTime Noon(2026, 6, 15, 12, 0, 0, DateTime::Kind::Utc);

/// Trivia at noon and every ten minutes after, with a trigger watching for it.
class WorldEventTriggerTest : public SignedInTest {
protected:
    // Prepare runs before the base class is built, so schedule, scene and clock are in place
    // before the game starts. It is static because the fixture's own members do not exist yet.
    WorldEventTriggerTest() : SignedInTest(Prepare()) {
        StartGame();
        PlayAs("bluefox1");
        Scenes::LoadNow("Trigger Island");
        Play();
        trigger = FindComponent<World::MapGame_WorldEventTrigger>();
    }

    static Services::LocalServicesOptions Prepare() {
        Services::LocalServicesOptions options = WithSeed("events.yaml", R"(
mapGames:
  everyMinutes: 10
  games: [{id: trivia, game: 1, title: Trivia, description: Quiz}]
authorVisits: []
featuredEvents: []
)");
        AddContent("trigger_island.scene.yaml", R"(
name: Trigger Island
objects:
  - {from: hub/progress/world_events/manager}
  - {components: {World.MapGame_WorldEventTrigger: {m_MapGameType: BRKW_TRIVIA}}})");
        Time::SetUtcNow(Noon.AddMinutes(-2));
        options.heldAtSeconds = Noon.AddMinutes(-2).ToUnixSeconds();
        return options;
    }

    Ref<World::MapGame_WorldEventTrigger> trigger;
};

}

TEST_F(WorldEventTriggerTest, GoesOffWhenTheNextGameIsLessThanEightySecondsAway) {
    // The two times lie on either side of the 80 s limit, the earlier first, so the clock moves
    // forward.
    for (const auto& [secondsBefore, triggered] : {std::pair(81, false), {79, true}}) {
        Time::SetUtcNow(Noon.AddSeconds(-secondsBefore));
        Play(0.3);
        EXPECT_EQ(trigger->CheckTrigger(), triggered) << secondsBefore;
    }
    ASSERT_TRUE(trigger->GetWorldEvent());
    EXPECT_EQ(trigger->GetWorldEvent()->StartTime, Noon);
}
