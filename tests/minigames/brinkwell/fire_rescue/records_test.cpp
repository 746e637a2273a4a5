/*
 * Checks which levels count, what a session reset keeps, where play continues and how results
 * reach the stored record. Results are added to a player record, the utility functions read that
 * record against the level data, and RecordLevelEnd both updates it and reports the next level.
 * The shipped asset serves one test; the others that need levels use a small one built in memory,
 * whose ids and levels they can change freely.
 */
#include "engine/platform/device_settings.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {
namespace {

using enum DifficultyOption;

class FireRescueRecordsTest : public EngineTest {
protected:
    static const FireRescueDataAsset& Data() {
        return *Assets::Load<FireRescueDataAsset>("minigames/brinkwell/fire_rescue/game_data");
    }

    FireRescueRecordsTest() {
        small.levels = {{.id = -1, .isTutorial = true}, {.id = 0}, {.id = 1}, {.id = 2}};
        // The disabled level has the highest id and leaves a gap, as no level has an id from 3 to
        // 6. A search for the highest playable id therefore has to skip it.
        small.levels.push_back({.id = 7});
        small.levels.back().isEnabled = false;
    }

    // Builds the record in memory without saving it. Ids are taken as given, so a case can include
    // one that the data lacks, such as 9 or 40.
    static FireRescuePlayerData Passed(DifficultyOption difficulty, std::vector<int> levels) {
        FireRescuePlayerData player;
        for (const int level : levels)
            player.AddLevelResult({.level = level, .difficulty = difficulty, .hasPassed = true});
        return player;
    }

    /// A tutorial, playable ids 0 to 2 and a disabled level 7.
    FireRescueDataAsset small;
};

TEST_F(FireRescueRecordsTest, TheAuthoredDataHasATutorialAndMedalsForEveryRoomAndDifficulty) {
    const FireRescueDataAsset& data = Data();
    EXPECT_EQ(data.GetTutorialLevel().id, -1);
    EXPECT_EQ(data.GetLevel(0).num, 1) << "level 0 follows the tutorial";
    ASSERT_GT(data.GetPlayableLevelsCount(), 0);
    EXPECT_EQ(data.GetMaxLevel(), data.GetPlayableLevelsCount() - 1) << "playable ids run from 0";
    for (const FireRescueLevelData& level : data.GetPlayableLevels()) {
        for (const DifficultyOption difficulty : Dudu::Difficulties) {
            EXPECT_EQ(data.GetLevelDifficultySetting(difficulty).option, difficulty);
            EXPECT_GT(data.GetLevelResultReward(level.id, difficulty).medals, 0);
        }
    }
    EXPECT_EQ(data.GetScenePath(data.GetLevel(1)),
              "minigames/brinkwell/fire_rescue/levels/BK_FireRescue_02");
}

TEST_F(FireRescueRecordsTest, TheTutorialAndDisabledLevelsCountNowhereButAreStillFound) {
    FireRescueDataAsset& data = small;
    // Index 2 held id 1, since the tutorial takes index 0. The playable ids are now 0, 5 and 2, so
    // the highest is neither the last in the list nor the count less one.
    data.levels[2].id = 5; // ids need not be consecutive
    EXPECT_EQ(data.GetEnabledLevels().size(), 4u) << "the tutorial among them";
    EXPECT_EQ(data.GetEnabledLevelsCount(), 3);
    EXPECT_EQ(data.GetPlayableLevelsCount(), 3);
    EXPECT_EQ(data.GetMaxLevel(), 5) << "the highest id, not the count, and never the disabled 7";
    EXPECT_FALSE(data.GetLevel(7).isEnabled);

    // Id 3 falls in the gap. The small asset is filled with levels alone, so asking it for a
    // difficulty setting or a reward throws as well, rather than giving a default.
    EXPECT_THROW(data.GetLevel(3), std::runtime_error);
    EXPECT_THROW(data.GetLevelDifficultySetting(EASY), std::runtime_error);
    EXPECT_THROW(data.GetLevelResultReward(0, EASY), std::runtime_error);
    EXPECT_THROW(FireRescueDataAsset().GetTutorialLevel(), std::runtime_error);
    // With the tutorial alone there is no playable id, and the lookup throws instead of answering
    // -1.
    FireRescueDataAsset onlyTutorial;
    onlyTutorial.levels = {{.id = -1, .isTutorial = true}};
    EXPECT_THROW(onlyTutorial.GetMaxLevel(), std::runtime_error);
}

TEST_F(FireRescueRecordsTest, AResetReadiesALevelButKeepsTheVisitsCountsAndTimes) {
    FireRescueSessionData session;
    session.ignitionWaitTime = 14;
    session.healthLowMessageCooldownTime = 12;
    session.playCount = 3;
    session.playedLevelId = 2;
    // The danger, the flags and the passed times are moved off their cleared values first, so that
    // one the reset leaves alone would show.
    session.dangerCategory = DangerCategoryValue::HAZARDOUS;
    session.isDangerMax = session.hasIgnitionStarted = session.newLevelPassed = true;
    session.ignitionPassedTime = session.intensifyPassedTime = session.dangerPassedTime = 4;
    session.medals = 3;
    session.Complete(FireRescueSessionResultType::FAILED,
                     FireRescueSessionFailedReasonOption::EXPLODED_BOMB);
    // Switched off by hand because the reset has to turn this flag on, while it turns the others
    // off.
    session.isActive = false;
    EXPECT_TRUE(session.IsResultFailed());

    session.Reset();
    EXPECT_EQ(session.dangerCategory, DangerCategoryValue::CAUTION);
    EXPECT_FALSE(session.isDangerMax || session.hasIgnitionStarted || session.newLevelPassed);
    EXPECT_FALSE(session.isCompleted || session.isStarted || session.IsResultFailed());
    EXPECT_TRUE(session.isActive);
    EXPECT_EQ(session.failedReasonOption, FireRescueSessionFailedReasonOption::NONE);
    // Three times of 4 add up to 12 before the reset; a single one left over would still give 4.
    EXPECT_EQ(session.ignitionPassedTime + session.intensifyPassedTime + session.dangerPassedTime,
              0);
    EXPECT_EQ(session.medals, 0);
    EXPECT_EQ(session.ignitionWaitTime, 14);
    EXPECT_EQ(session.healthLowMessageCooldownTime, 12);
    EXPECT_EQ(session.playCount, 3);
    EXPECT_EQ(session.playedLevelId, 2);
}

TEST_F(FireRescueRecordsTest, TheLevelToContinueAtFollowsTheHighestPassedInIdOrder) {
    const FireRescueDataAsset& data = small;
    struct Case {
        std::vector<int> passed;
        int expected;
    };
    // Passing 2 and 0 gives 7: the highest pass counts whatever the order, and the next id in the
    // data is the disabled 7. Passing 7 stays at 7, as nothing lies above it. Passing 1 leads to 2
    // even with 0 unpassed, and the tutorial's -1 leaves the start at 0.
    const std::vector<Case> cases = {
        {{}, 0},   {{0}, 1},       {{1}, 2}, {{2, 0}, 7}, {{7}, 7},
        {{-1}, 0}, {{0, 1, 2}, 7}, {{9}, 0}, // a passed level the data lacks counts for nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FireRescueUtils::GetMaxPassedLevel(Passed(EASY, c.passed), data, EASY),
                  c.expected)
            << c.passed.size() << " passed, last " << (c.passed.empty() ? 0 : c.passed.back());
        // The passes are recorded at Easy, so Hard still begins at 0.
        EXPECT_EQ(FireRescueUtils::GetMaxPassedLevel(Passed(EASY, c.passed), data, HARD), 0);
    }
}

TEST_F(FireRescueRecordsTest, ADifficultyIsFinishedOnlyOnceItsLastLevelIsPassed) {
    FireRescueDataAsset& data = small;
    data.levels.pop_back(); // no disabled level above the last
    // Starts true so that the check after the first call holds only if the call wrote false to it.
    bool allPassed = true;

    // Passing level 1 unlocks the last level 2, which is what continuing at 2 says; Easy is still
    // the difficulty to play until 2 itself is passed.
    FireRescuePlayerData player = Passed(EASY, {0, 1});
    ASSERT_EQ(FireRescueUtils::GetMaxPassedLevel(player, data, EASY), 2);
    EXPECT_EQ(FireRescueUtils::GetNextDifficultyOption(player, data, allPassed), EASY);
    EXPECT_FALSE(allPassed);

    player.AddLevelResult({.level = 2, .difficulty = EASY, .hasPassed = true});
    EXPECT_EQ(FireRescueUtils::GetNextDifficultyOption(player, data, allPassed), MEDIUM);
    // Medium and Hard get a pass of level 2 alone, with 0 and 1 still open. That is enough to
    // finish them, because the last level decides.
    for (const DifficultyOption difficulty : {MEDIUM, HARD})
        player.AddLevelResult({.level = 2, .difficulty = difficulty, .hasPassed = true});
    EXPECT_EQ(FireRescueUtils::GetNextDifficultyOption(player, data, allPassed), NONE);
    EXPECT_TRUE(allPassed);
}

TEST_F(FireRescueRecordsTest, ALevelEndCountsThePlayKeepsTheBestMedalsAndMovesOnOnlyAtAFirstPass) {
    const FireRescueDataAsset& data = small;
    FireRescuePlayerData player;
    player.selectedLevelId = 0;

    FireRescueLevelEnd end = FireRescueUtils::RecordLevelEnd(player, data, 0, EASY, false, 0);
    EXPECT_FALSE(end.newLevelPassed);
    EXPECT_EQ(player.selectedLevelId, 0) << "a failure moves nothing";
    EXPECT_EQ(player.GetLevelResult(0, 0, EASY).playCount, 1);

    end = FireRescueUtils::RecordLevelEnd(player, data, 0, EASY, true, 3);
    EXPECT_TRUE(end.newLevelPassed);
    EXPECT_EQ(end.nextLevel, 1);
    EXPECT_EQ(player.selectedLevelId, 1);

    player.selectedLevelId = 0;
    // The third play of this level, after a failure and a pass with 3 medals. The count rises to
    // 3, while the single medal of this pass does not lower the score.
    end = FireRescueUtils::RecordLevelEnd(player, data, 0, EASY, true, 1);
    EXPECT_FALSE(end.newLevelPassed);
    EXPECT_EQ(player.selectedLevelId, 0) << "passing again keeps the selection";
    EXPECT_EQ(player.GetLevelResult(0, 0, EASY).statusScore, 3) << "the best medals stay";
    EXPECT_EQ(player.GetLevelResult(0, 0, EASY).playCount, 3);

    // Level 2 is passed ahead of level 1. The first pass of level 1 is therefore new but has no
    // open level to lead to, so the next level is empty and the selection stays at 0 instead of
    // jumping to 2.
    player.AddLevelResult({.level = 2, .difficulty = EASY, .hasPassed = true});
    end = FireRescueUtils::RecordLevelEnd(player, data, 1, EASY, true, 1);
    EXPECT_TRUE(end.newLevelPassed);
    EXPECT_FALSE(end.nextLevel) << "the next level is passed already";
    EXPECT_EQ(player.selectedLevelId, 0);

    // The pass of level 2 at Easy does not count at Medium. The disabled level 7 is not offered as
    // the next one here, although GetMaxPassedLevel does step on to it.
    end = FireRescueUtils::RecordLevelEnd(player, data, 2, MEDIUM, true, 2);
    EXPECT_EQ(end.nextLevel, 2) << "the last level is its own next";
    EXPECT_EQ(player.selectedLevelId, 2);
}

TEST_F(FireRescueRecordsTest, TheRecordLivesInTheDevicesSettingsAndLosesLevelsTheDataLacks) {
    EXPECT_FALSE(FireRescueUtils::HasPlayer());
    // Without a stored record the call still returns one, with no difficulty chosen.
    EXPECT_EQ(FireRescueUtils::GetPlayer().selectedDifficulty, NONE);
    FireRescuePlayerData stored = Passed(MEDIUM, {1, 40});
    stored.selectedDifficulty = MEDIUM;
    stored.selectedLevelId = 1;
    FireRescueUtils::SavePlayer(stored);
    EXPECT_TRUE(DeviceSettings::Has("FireRescuePlayer"));

    // Checking the record against the small asset drops the result for level 40, which the asset
    // lacks, and keeps level 1 and the chosen difficulty.
    FireRescueUtils::InvalidatePlayer(small);
    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 1);
    EXPECT_EQ(player.selectedDifficulty, MEDIUM);
    // This overload takes no record and works from the stored one, where the pass of level 1 leads
    // on to 2.
    EXPECT_EQ(FireRescueUtils::GetMaxPassedLevel(small, MEDIUM), 2);

    FireRescueUtils::ClearPlayer();
    // With nothing stored, the same call settles on a first choice, so the difficulty read back is
    // Easy at level 0 and no longer NONE.
    FireRescueUtils::InvalidatePlayer(small);
    player = FireRescueUtils::GetPlayer();
    EXPECT_EQ(player.selectedDifficulty, EASY) << "and saved so";
    EXPECT_EQ(player.selectedLevelId, 0);
}

TEST_F(FireRescueRecordsTest, BurningTilesMakeTheDangerAndItsLabels) {
    // The cases sit on both sides of each border: 0 and 1 fires part SAFE from CAUTION, 5 and 6
    // part CAUTION from HAZARDOUS. A negative count reads as no fires, and one fire takes the
    // singular.
    const std::vector<std::tuple<int, int, std::string, std::string>> cases = {
        {-1, DangerCategoryValue::SAFE, "SAFE", "NO FIRES"},
        {0, DangerCategoryValue::SAFE, "SAFE", "NO FIRES"},
        {1, DangerCategoryValue::CAUTION, "CAUTION", "1 FIRE"},
        {5, DangerCategoryValue::CAUTION, "CAUTION", "5 FIRES"},
        {6, DangerCategoryValue::HAZARDOUS, "HAZARDOUS", "6 FIRES"},
    };
    for (const auto& [fires, category, label, firesLabel] : cases) {
        EXPECT_EQ(GetDangerCategoryForActiveFires(fires), category) << fires;
        EXPECT_EQ(FireRescueUtils::GetDangerConditionLabel(category), label);
        EXPECT_EQ(FireRescueUtils::GetActiveFiresLabel(fires), firesLabel);
    }
    // A value outside the known categories falls back to the SAFE label.
    EXPECT_EQ(FireRescueUtils::GetDangerConditionLabel(9), "SAFE");
}

}
}
