#include "minigames/dragon/fruit/game_data.h"
#include "support/engine_test.h"

namespace FindingFruit {
namespace {

using FruitTest = EngineTest;
using namespace FindingFruitUtil;

TEST_F(FruitTest, TheBoardsSlotsLieInRowsAndColumnsOfOneCell) {
    EXPECT_EQ(GetPosition({-4, 3}), (Vector3{-4.4f, -3.3f, 0}));
    EXPECT_EQ(GetPosition({2, GameConstants::spawnRow}), (Vector3{2.2f, 4.4f, 0}));
    const std::pair<GridCoord, bool> bounds[] = {
        {{4, 3}, true}, {{-4, -3}, true}, {{5, 0}, false}, {{0, -4}, false}};
    for (const auto& [coord, within] : bounds)
        EXPECT_EQ(WithinBounds(coord), within) << coord.ToString();
    EXPECT_EQ(LimitToBounds({-7, 5}), (GridCoord{-4, 3}));
    EXPECT_EQ((GridCoord{1, 1}.ToString()), "GridCoord [column:1 , row:1]");
    GridCoord moved{1, -2};
    EXPECT_EQ(moved.Offset({-3, 1}), (GridCoord{-2, -1}));
    EXPECT_EQ(moved.Magnitude(), 3);
}

TEST_F(FruitTest, NeighboursMeetAlongARowOrAColumnOnly) {
    EXPECT_TRUE(IsAdjacent({0, 0}, {0, 1}));
    EXPECT_TRUE(IsAdjacent({0, 0}, {-1, 0}));
    EXPECT_FALSE(IsAdjacent({0, 0}, {1, 1})) << "across a corner";
    EXPECT_FALSE(IsAdjacent({0, 0}, {0, 0}));
    EXPECT_FALSE(IsAdjacent({0, 0}, {2, 0}));
    EXPECT_EQ(DistanceBetween({0, 0}, {1, 1}), 1);
    EXPECT_EQ(DistanceBetween({-2, 1}, {1, 0}), 3);
}

TEST_F(FruitTest, ALevelTellsItsMedalTimesAndAResetKeepsTheJuice) {
    FindingFruitLevelData level;
    level.resultRewards = {{44.6f, 3}, {60, 2}, {89.5f, 1}};
    EXPECT_THAT(ObjectiveLabels(level), testing::ElementsAre("45s", "60s", "90s"));
    level.resultRewards.pop_back();
    EXPECT_THROW(ObjectiveLabels(level), std::out_of_range);

    FindingFruitSessionData session;
    session.currentTime = 30;
    session.totalTime = 120;
    session.passedTime = 12;
    session.medals = 2;
    session.isCompleted = true;
    session.resultType = FindingFruitSessionResultType::PASSED;
    session.Reset();
    EXPECT_EQ(session.currentTime, 30);
    EXPECT_EQ(session.totalTime, 120);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_EQ(session.medals, 0);
    EXPECT_FALSE(session.isCompleted || session.IsResultPassed());
}

}
}
