/*
 * Checks the maze's level data, run timing, saved record and map arithmetic without loading the
 * maze scene. Some tests read the real asset through the fixture, while others build a small asset
 * or session by hand so that ties and limits can be set exactly. The saved record is exercised
 * through its whole life: absent, stored, trimmed against the level data, cleared, and filled with
 * defaults.
 */
#include "engine/platform/device_settings.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using enum DifficultyOption;

class MazeRecordsTest : public EngineTest {
protected:
    // Returns the real asset, so the level counts, ids and scene path expected from it must change
    // together with that data.
    static const MazeNavigationDataAsset& Data() {
        return *Assets::Load<MazeNavigationDataAsset>("minigames/brinkwell/maze/game_data");
    }
};

TEST_F(MazeRecordsTest, EachDifficultyHasItsOwnEnabledMazeWithAMedalTime) {
    const MazeNavigationDataAsset& data = Data();
    EXPECT_EQ(data.GetEnabledLevelsCount(), 3);
    EXPECT_EQ(data.GetMaxLevelId(), 2);
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        const int level = MazeNavigationUtils::GetLevelForDifficulty(difficulty);
        EXPECT_EQ(level, int(difficulty));
        EXPECT_EQ(data.GetDifficulty(difficulty).option, difficulty);
        // The comparison is strict: a medal time equal to the level's total would need a run that
        // used no time at all.
        EXPECT_LT(data.GetLevelResultReward(level, difficulty).remainingTime,
                  data.GetLevel(level).totalTime);
    }
    EXPECT_EQ(MazeNavigationUtils::GetLevelForDifficulty(NONE), 0);
    EXPECT_EQ(data.GetScenePath(data.GetLevel(1)), "minigames/brinkwell/maze/levels/BK_Maze_02");
    // Ids end at 2, so 3 is the first one past the end. Lookups throw there instead of handing
    // back an empty level, and so does asking an asset with no levels for its highest id.
    EXPECT_THROW(data.GetLevel(3), std::runtime_error);
    EXPECT_THROW(data.GetLevelResultReward(3, EASY), std::runtime_error);
    EXPECT_THROW(MazeNavigationDataAsset().GetMaxLevelId(), std::runtime_error);
}

TEST_F(MazeRecordsTest, TheObjectiveIsTheTimeToBeatRoundedHalvesToEven) {
    MazeNavigationDataAsset data;
    data.levels = {{.id = 0, .totalTime = 90}};
    data.levels[0].isEnabled = false;
    // Each label is 90 less the medal's remaining time. 90 - 60 is 30, 90 - 59.5 is 30.5 and goes
    // down to 30, and 90 - 58.5 is 31.5 and goes up to 32. Rounding halves upwards would give 31
    // for the middle one.
    data.levelRewards = {{0, {{EASY, 60, 3}, {MEDIUM, 59.5f, 3}, {HARD, 58.5f, 3}}}};
    EXPECT_EQ(data.GetEnabledLevelsCount(), 0) << "a disabled level is still found";
    EXPECT_EQ(MazeNavigationUtils::GetObjectiveLabel(data, 0, EASY), "30s");
    EXPECT_EQ(MazeNavigationUtils::GetObjectiveLabel(data, 0, MEDIUM), "30s");
    EXPECT_EQ(MazeNavigationUtils::GetObjectiveLabel(data, 0, HARD), "32s");
}

TEST_F(MazeRecordsTest, AResetRunKeepsItsLevelTimeAndFirstPassButNothingElse) {
    MazeNavigationSessionData session;
    session.totalTime = 120;
    // Ten seconds past the total, so a plain subtraction would give -10.
    session.passedTime = 130;
    session.findMeCooldownTime = 0.001f;
    EXPECT_FALSE(session.IsFindMeCooldownReady());
    EXPECT_EQ(session.RemainingTime(), 0) << "never below nothing";
    session.newLevelPassed = true;
    session.isCompleted = true;
    session.resultType = MazeNavigationSessionResultType::FAILED;
    session.startWorldPosition = {3, 0, 4};
    session.Reset();
    EXPECT_EQ(session.totalTime, 120);
    EXPECT_TRUE(session.newLevelPassed);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_FALSE(session.isCompleted);
    EXPECT_EQ(session.resultType, MazeNavigationSessionResultType::UNKNOWN);
    EXPECT_EQ(session.startWorldPosition, Vector3());
    EXPECT_TRUE(session.IsFindMeCooldownReady());
}

TEST_F(MazeRecordsTest, TheRecordLivesInTheDevicesSettingsAndLosesLevelsTheDataLacks) {
    EXPECT_FALSE(MazeNavigationUtils::HasPlayer());
    EXPECT_EQ(MazeNavigationUtils::GetPlayer().selectedDifficulty, NONE);
    MazeNavigationPlayerData stored;
    // Level 1 is in the data and 7 is beyond its highest id, so only the first may survive the
    // trimming.
    stored.levelResults = {{.level = 1, .hasPassed = true}, {.level = 7, .hasPassed = true}};
    stored.selectedDifficulty = MEDIUM;
    stored.selectedLevelId = 1;
    MazeNavigationUtils::SavePlayer(stored);
    EXPECT_TRUE(DeviceSettings::Has("MazeNavigationPlayer"));

    MazeNavigationUtils::InvalidatePlayer(Data());
    const MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 1);
    EXPECT_EQ(player.selectedDifficulty, MEDIUM);

    // With no record left, the same call has to replace NONE with a playable choice.
    MazeNavigationUtils::ClearPlayer();
    MazeNavigationUtils::InvalidatePlayer(Data());
    EXPECT_EQ(MazeNavigationUtils::GetPlayer().selectedDifficulty, EASY) << "and saved so";
    EXPECT_EQ(MazeNavigationUtils::GetPlayer().selectedLevelId, 0);
}

TEST_F(MazeRecordsTest, AMapPositionRunsFromTheMapsTopLeft) {
    const Vector2 map{400, 300};
    const Vector3 bounds{40, 2, 30};
    // World x and z are scaled by the bounds and y, the height, is ignored. The maze's centre
    // lands half way across and half way down: 400 / 2 is 200, and 300 / 2 becomes -150 because
    // map y falls below zero going down.
    EXPECT_EQ(MazeNavigationUtils::GetMapPositionForWorldPosition({0, 0, 0}, bounds, map),
              Vector2(200, -150));
    EXPECT_EQ(MazeNavigationUtils::GetMapPositionForWorldPosition({-20, 0, 15}, bounds, map),
              Vector2(0, 0));
    EXPECT_EQ(MazeNavigationUtils::GetMapPositionForWorldPosition({20, 5, -15}, bounds, map),
              Vector2(400, -300));
}

}
}
