/*
 * Checks the rules that decide what a run is worth and what it asks of the player: medals, the
 * kept record, story prompts, the choice of switches and landmarks, and the texts of goal and
 * clock. The rules are called as static functions on hand-made data or on bare spawned objects, so
 * no maze scene or running game state is needed. Choices that involve chance are repeated over
 * fixed seeds, which keeps failures repeatable.
 */
#include "minigames/brinkwell/maze/active_game_state.h"
#include "minigames/brinkwell/maze/complete_state.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/brinkwell/maze/story_resolver.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using enum DifficultyOption;
using Result = MazeNavigationSessionResultType;

class ResultsTest : public EngineTest {
protected:
    // Builds a finished run from the three values the result rules read here. Medals are left at
    // their default, so a test that wants some sets them afterwards.
    static MazeNavigationSessionData Run(float total, float passed, Result result) {
        MazeNavigationSessionData session;
        session.totalTime = total;
        session.passedTime = passed;
        session.resultType = result;
        return session;
    }
};

TEST_F(ResultsTest, MedalsNeedTheMedalTimeStillOnTheClock) {
    MazeNavigationDataAsset data;
    data.levels = {{.id = 0, .totalTime = 100, .hasResultRewards = true}};
    data.levelRewards = {{0, {{EASY, 40, 3}}}};
    const MazeNavigationLevelData& level = data.levels[0];
    // 100 - 60 leaves exactly the 40 seconds asked for, and that still earns the medals. A tenth
    // of a second more on the run leaves 39.9 and earns none.
    EXPECT_EQ(
        MazeNavigationCompleteState::MedalsFor(data, level, EASY, Run(100, 60, Result::PASSED)), 3);
    EXPECT_EQ(
        MazeNavigationCompleteState::MedalsFor(data, level, EASY, Run(100, 60.1f, Result::PASSED)),
        0);
    // This run has 90 seconds left, far more than 40, so only its failed result can be what
    // withholds the medals.
    EXPECT_EQ(
        MazeNavigationCompleteState::MedalsFor(data, level, EASY, Run(100, 10, Result::FAILED)), 0);
    // The reward entry for level 0 is still in the data. The level's own flag has to be enough to
    // turn it off.
    MazeNavigationLevelData plain = level;
    plain.hasResultRewards = false;
    EXPECT_EQ(
        MazeNavigationCompleteState::MedalsFor(data, plain, EASY, Run(100, 10, Result::PASSED)), 0);
}

TEST_F(ResultsTest, TheRecordKeepsTheQuickestPassAndTheMostMedals) {
    MazeNavigationPlayerData player;
    // The score kept is the time used, so lower is better. A failed first run still counts as
    // played and leaves 150 as the score to beat.
    MazeNavigationSessionData failed = Run(150, 150, Result::FAILED);
    EXPECT_FALSE(MazeNavigationCompleteState::RecordResult(player, 0, EASY, failed));
    const Dudu::GamePlayerLevelResultData* result = player.FindLevelResult(0, 0, EASY);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::tuple(result->playCount, result->hasPassed, result->bestScore),
              std::tuple(1, false, 150.0f))
        << "the clock stopped at the end";

    MazeNavigationSessionData pass = Run(150, 90, Result::PASSED);
    pass.medals = 3;
    // The flag returned is true for this pass, which beats 150, and false for the failure before
    // it and the slower pass after it.
    EXPECT_TRUE(MazeNavigationCompleteState::RecordResult(player, 0, EASY, pass));
    MazeNavigationSessionData slower = Run(150, 120, Result::PASSED);
    EXPECT_FALSE(MazeNavigationCompleteState::RecordResult(player, 0, EASY, slower));
    // The failure counts among the three plays. The last run is slower and has no medals set, so
    // 90 seconds and 3 medals must both come from the run before it.
    result = player.FindLevelResult(0, 0, EASY);
    EXPECT_EQ(
        std::tuple(result->playCount, result->hasPassed, result->bestScore, result->statusScore),
        std::tuple(3, true, 90.0f, 3));
}

TEST_F(ResultsTest, TheStoriesAskForTheFirstDifficultyNotYetFinished) {
    using Resolver = MazeNavigationStoryEventResolver;
    using Conditions = std::vector<std::pair<int, int>>;
    // The flags stand for easy, medium and hard in that order. The first one unset picks the
    // single prompt given 1, and the completed condition goes along with 0.
    EXPECT_EQ(
        Resolver::Conditions(false, false, false),
        (Conditions{{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::BRONZE_LEVELS_PROMPT, 1}}));
    EXPECT_EQ(
        Resolver::Conditions(false, true, false),
        (Conditions{{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::BRONZE_LEVELS_PROMPT, 1}}))
        << "easy first, whatever else is done";
    EXPECT_EQ(
        Resolver::Conditions(true, false, false),
        (Conditions{{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::SILVER_LEVELS_PROMPT, 1}}));
    EXPECT_EQ(Resolver::Conditions(true, true, false),
              (Conditions{{Resolver::ALL_LEVELS_COMPLETED, 0}, {Resolver::GOLD_LEVELS_PROMPT, 1}}));
    EXPECT_TRUE(Resolver::Conditions(true, true, true).empty()) << "not even a completed one";
}

TEST_F(ResultsTest, SwitchesInPlayAreSpreadOutAndTheNotesCountThem) {
    const Ref<SceneObject> maze = Spawn("{name: Maze}");
    std::vector<Ref<WaypointSwitch>> pool;
    // Two clusters, 0 to 4 and 30 to 32. Switches inside a cluster are at most 4 apart and those
    // in different clusters at least 26, so whichever is drawn first, a partner beyond 15 exists.
    for (const float x : {0.0f, 2.0f, 4.0f, 30.0f, 32.0f}) {
        const Ref<SceneObject> each = Spawn("{name: Waypoint Switch}", maze);
        each->SetPosition({x, 0, 0});
        const Ref<SceneObject> wall = Spawn("{name: Wall Plug}", maze);
        const Ref<WaypointSwitch> lever = each->AddComponent<WaypointSwitch>();
        lever->wallObject = wall;
        pool.push_back(lever);
    }
    // One seed could pass by a lucky draw. The same pool serves all twenty, so a choice must not
    // spoil the pool for the next one.
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        const std::vector<Ref<WaypointSwitch>> chosen =
            MazeNavigationActiveGameState::ChooseSwitches(pool, 2);
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_GT(Vector3::Distance(chosen[0]->GetObject()->GetPosition(),
                                    chosen[1]->GetObject()->GetPosition()),
                  MazeNavigationActiveGameState::FarSwitchDistance)
            << "the second lies farther than 15 from the first whenever one can";
    }
    // Asking for more than the pool holds gives the whole pool, not an error or repeats.
    EXPECT_EQ(MazeNavigationActiveGameState::ChooseSwitches(pool, 9).size(), 5u) << "capped";
    // The noun follows the number, singular for 1 and plural for 3.
    EXPECT_EQ(MazeNavigationActiveGameState::GoalText(1),
              "<color=#ffef00>1</color> FAIL-SAFE TO ACTIVATE");
    EXPECT_EQ(MazeNavigationActiveGameState::GoalText(3),
              "<color=#ffef00>3</color> FAIL-SAFES TO ACTIVATE");
    // Whole seconds are written without a decimal part, while a fraction such as 12.5 is kept.
    EXPECT_EQ(MazeNavigationActiveGameState::TimeLimitText(150),
              "ESCAPE LOCKDOWN IN <color=#ffef00>150s</color>");
    EXPECT_EQ(MazeNavigationActiveGameState::TimeLimitText(12.5f),
              "ESCAPE LOCKDOWN IN <color=#ffef00>12.5s</color>");
}

TEST_F(ResultsTest, EachFailSafeInPlayBringsItsLandmarkInTheMazesOrderOfSwitches) {
    const Ref<SceneObject> maze = Spawn("{name: Maze}");
    // The component type appears only in the lambda's return, so it can't be deduced from the
    // arguments. That is why the calls below name it through operator().
    const auto place = [&maze]<class T>(const char* name, float x) {
        const Ref<SceneObject> each = Spawn(fmt::format("{{name: {}}}", name), maze);
        each->SetPosition({x, 0, 0});
        return each->AddComponent<T>();
    };
    // The maze's order: the switch at 0 first, though a run may draw the one at 100 first.
    const std::vector<Ref<WaypointSwitch>> switches = {
        place.operator()<WaypointSwitch>("Waypoint Switch A", 0),
        place.operator()<WaypointSwitch>("Waypoint Switch B", 100),
        place.operator()<WaypointSwitch>("Waypoint Switch C", 200)};
    // Closest to switch A at 3 units, yet it must be passed over for the one at 10. The monuments
    // for B and C also stand 10 away from their switches.
    const Ref<LandmarkMonument> besideA = place.operator()<LandmarkMonument>("Beside A", 3);
    const Ref<LandmarkMonument> nearA = place.operator()<LandmarkMonument>("Near A", 10);
    const Ref<LandmarkMonument> nearB = place.operator()<LandmarkMonument>("Near B", 110);
    const Ref<LandmarkMonument> nearC = place.operator()<LandmarkMonument>("Near C", 190);
    const std::vector<Ref<LandmarkMonument>> pool = {besideA, nearA, nearB, nearC};
    using List = std::vector<Ref<LandmarkMonument>>;
    for (int seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        EXPECT_EQ(MazeNavigationActiveGameState::ChooseMonuments(switches, pool, 1), List{nearA})
            << "the first switch of the maze, and never the monument right beside it";
    }
    // With A unavailable, B and C are the only switches in play, and their landmarks come in the
    // order of the switch list.
    switches[0]->isAvailable = false;
    EXPECT_EQ(MazeNavigationActiveGameState::ChooseMonuments(switches, pool, 2),
              (List{nearB, nearC}))
        << "a switch out of play brings no landmark";
    Random::Seed(3);
    // Two switches supply two landmarks and the other two are drawn from what remains of the pool.
    // This is also how the monument right beside a switch can still be picked.
    const List four = MazeNavigationActiveGameState::ChooseMonuments(switches, pool, 4);
    ASSERT_EQ(four.size(), 4u) << "the rest from the pool, each taken once";
    EXPECT_EQ(List(four.begin(), four.begin() + 2), (List{nearB, nearC}));
    // The drawn pair may come in either order, so the test counts them and doesn't compare
    // positions.
    EXPECT_EQ(std::ranges::count(four, besideA) + std::ranges::count(four, nearA), 2);
}

TEST_F(ResultsTest, TheClockReadsWholeSecondsOrMinutesToTheThousandth) {
    // The plain text drops the fraction and stops at 999, so 9.9 reads 9 and 1000 reads 999. The
    // other form has no such cap here: 1000 is 16 minutes (960 seconds) and 40 seconds.
    const std::tuple<float, const char*, const char*> cases[] = {{1000, "999s", "16:40.000"},
                                                                 {65.5f, "65s", "01:05.500"},
                                                                 {0, "0s", "00:00.000"},
                                                                 {9.9f, "9s", "00:09.900"}};
    for (const auto& [seconds, plain, lockdown] : cases) {
        EXPECT_EQ(MazeNavigationClock::SecondsText(seconds), plain);
        EXPECT_EQ(MazeNavigationClock::LockdownText(seconds), lockdown);
    }
}

}
}
