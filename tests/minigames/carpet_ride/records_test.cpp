/*
 * Checks the lookups over the level list, the repair and storage of the player's record, the
 * choice of the next level and difficulty, and the reset of a session. The fixture builds its
 * levels in memory. Records reach the code in two ways: some are handed straight to the utilities,
 * others go through SavePlayer and are read back with GetPlayer. The second way needs a store that
 * starts without a player record.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/carpet_ride/session_data.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetRecordsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    CarpetRecordsTest() {
        m_Data.sceneFolderPath = "Scenes/Tellmoor/{0}";
        // Positions and ids differ by one: the tutorial, id -1, sits at index 0, so levels[1] is
        // level 0. Level 2 is the disabled one.
        m_Data.levels = {Level(-1, true), Level(0), Level(1), Level(2, false, false), Level(3)};
    }

    static MagicCarpetRideLevelData Level(int id, bool isTutorial = false, bool isEnabled = true) {
        MagicCarpetRideLevelData level;
        level.id = id;
        level.num = id + 1;
        level.isTutorial = isTutorial;
        level.isEnabled = isEnabled;
        level.hasResultRewards = true;
        level.roomSceneNames = {fmt::format("TM Carpet Room {}", id)};
        // The rewards are out of order on purpose of the checks below, which expect sorted ranges.
        // The two-star entry is last, so a pop_back takes away just that one.
        level.resultRewards = {{1000, 1}, {3000, 3}, {2000, 2}};
        return level;
    }

    static MagicCarpetRidePlayerGameData Passed(std::initializer_list<int> levels,
                                                DifficultyOption difficulty) {
        MagicCarpetRidePlayerGameData player;
        for (const int level : levels)
            player.AddLevelResult({.level = level, .difficulty = difficulty, .hasPassed = true});
        return player;
    }

    MagicCarpetRideDataAsset m_Data;
};

TEST_F(CarpetRecordsTest, LookupsLeaveTheTutorialOutOfTheLevelsButCountIt) {
    EXPECT_EQ(m_Data.GetTutorialLevel().id, -1);
    // Levels 0, 1 and 3 are enabled and not tutorials, which makes 3; the count below adds the
    // tutorial and gives 4.
    EXPECT_EQ(m_Data.GetEnabledLevels().size(), 3u);
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(), 4);
    // This is the highest id, 3, and not the highest num, which is 4.
    EXPECT_EQ(m_Data.GetMaxLevel(), 3);
    EXPECT_EQ(m_Data.GetScenePath(m_Data.GetLevel(1)),
              "MiniGames/RudoZadaVarod/Scenes/Tellmoor/TM Carpet Room 1");
    EXPECT_THROW(m_Data.GetLevel(9), std::runtime_error);
    // Level 1 exists, but its resultRewards serve EASY; asking for HARD throws instead of falling
    // back to them.
    EXPECT_THROW(m_Data.GetLevelRewards(1, DifficultyOption::HARD), std::runtime_error);
    EXPECT_THROW(MagicCarpetRideDataAsset().GetTutorialLevel(), std::runtime_error);
}

TEST_F(CarpetRecordsTest, ObjectiveLabelsNameTheThreeStarRangesInPoints) {
    // Each upper bound is one point under the next target: 3000 - 1 gives 2,999 and 2000 - 1 gives
    // 1,999.
    EXPECT_EQ(MagicCarpetRideUtils::GetObjectiveLabels(m_Data, 0, DifficultyOption::EASY),
              (std::array<std::string, 3>{"3,000pts or More", "2,999pts - 2,000pts",
                                          "1,999pts - 1,000pts"}));
    m_Data.levels[1].resultRewards.pop_back();
    EXPECT_THROW(MagicCarpetRideUtils::GetObjectiveLabels(m_Data, 0, DifficultyOption::EASY),
                 std::runtime_error);
}

TEST_F(CarpetRecordsTest, RepairSelectsTheFirstLevelAndKeepsOnlyKnownLevels) {
    EXPECT_FALSE(MagicCarpetRideUtils::HasPlayer());
    MagicCarpetRideUtils::InvalidatePlayer(m_Data);
    MagicCarpetRidePlayerGameData fresh = MagicCarpetRideUtils::GetPlayer();
    EXPECT_EQ(fresh.selectedDifficulty, DifficultyOption::EASY);
    EXPECT_EQ(fresh.selectedLevelId, 0);
    EXPECT_EQ(fresh.preferredCharacter, CharacterType::MAELIS);

    // A record whose only defect is its missing rider is not written again.
    fresh.preferredCharacter = CharacterType::NONE;
    // Level 2 is disabled and -1 is the tutorial, yet both are in the asset, so neither result
    // counts as a defect.
    fresh.levelResults = {{.level = 2}, {.level = -1}};
    MagicCarpetRideUtils::SavePlayer(fresh);
    // The repaired rider is in the returned record only; the stored one still holds NONE.
    EXPECT_EQ(MagicCarpetRideUtils::InvalidatePlayer(m_Data).preferredCharacter,
              CharacterType::MAELIS);
    EXPECT_EQ(MagicCarpetRideUtils::GetPlayer().preferredCharacter, CharacterType::NONE);

    // Level 7 is not in the asset. Its result is dropped and this time the record is saved, so
    // three results become two.
    fresh.levelResults.push_back({.level = 7});
    MagicCarpetRideUtils::SavePlayer(fresh);
    MagicCarpetRideUtils::InvalidatePlayer(m_Data);
    EXPECT_EQ(MagicCarpetRideUtils::GetPlayer().levelResults.size(), 2u);
}

TEST_F(CarpetRecordsTest, TheNextLevelOpensOverEveryLevelOfTheAsset) {
    using MagicCarpetRideUtils::GetMaxPassedLevel;
    constexpr DifficultyOption Easy = DifficultyOption::EASY;
    EXPECT_EQ(GetMaxPassedLevel(m_Data, {}, Easy), 0);
    // The next level is the highest passed plus one, even when that level is disabled, as 2 is
    // here. It stops at the last level, so passing 3 gives 3, and each difficulty is counted
    // apart.
    EXPECT_EQ(GetMaxPassedLevel(m_Data, Passed({0, 1}, Easy), Easy), 2);
    EXPECT_EQ(GetMaxPassedLevel(m_Data, Passed({0, 1, 2, 3}, Easy), Easy), 3);
    EXPECT_EQ(GetMaxPassedLevel(m_Data, Passed({-1}, Easy), Easy), 0);
    EXPECT_EQ(GetMaxPassedLevel(m_Data, Passed({0, 1}, Easy), DifficultyOption::MEDIUM), 0);

    // It starts as true so that the false expected below must have been written by the call.
    bool allPassed = true;
    EXPECT_EQ(MagicCarpetRideUtils::GetNextDifficultyOption(m_Data, Passed({0, 1, 2, 3}, Easy),
                                                            allPassed),
              DifficultyOption::MEDIUM);
    EXPECT_FALSE(allPassed);
    MagicCarpetRidePlayerGameData everything;
    // A pass of level 3, the highest, is enough to count a difficulty as done; levels 0 to 2 have
    // no results here.
    for (const DifficultyOption difficulty : Dudu::Difficulties)
        everything.AddLevelResult({.level = 3, .difficulty = difficulty, .hasPassed = true});
    EXPECT_EQ(MagicCarpetRideUtils::GetNextDifficultyOption(m_Data, everything, allPassed),
              DifficultyOption::NONE);
    EXPECT_TRUE(allPassed);
}

TEST_F(CarpetRecordsTest, TheRecordKeepsItsRiderInItsStoredForm) {
    MagicCarpetRidePlayerGameData player;
    player.preferredCharacter = CharacterType::PERRIN;
    MagicCarpetRideUtils::SavePlayer(player);
    const std::string stored = vyxPrefs::GetValue<std::string>("MagicCarpetRidePlayer");
    // The rider is stored as a number, 2 for PERRIN, and comes after the level results in the
    // text.
    EXPECT_LT(stored.find("\"levelResults\""), stored.find("\"preferredCharacter\":2"));
    EXPECT_EQ(MagicCarpetRideUtils::GetPlayer().preferredCharacter, CharacterType::PERRIN);
    MagicCarpetRideUtils::ClearPlayer();
    EXPECT_FALSE(MagicCarpetRideUtils::HasPlayer());
}

TEST_F(CarpetRecordsTest, APlaysResetKeepsTheLevelRiderAndPlayCount) {
    MagicCarpetRideSessionData session;
    session.playedLevelId = 3;
    session.characterType = CharacterType::PERRIN;
    session.playCount = 2;
    session.totalTime = 40;
    // 40 - 45 would be -5; the remaining time stops at 0.
    session.passedTime = 45;
    session.score = 300;
    session.timeWarniningValues[MagicCarpetRideTimeWarningType::WARNING_FINAL] = true;
    EXPECT_EQ(session.RemainTime(), 0);
    session.ResetToStart();
    EXPECT_EQ(session.playedLevelId, 3);
    EXPECT_EQ(session.characterType, CharacterType::PERRIN);
    EXPECT_EQ(session.playCount, 2);
    EXPECT_EQ(session.totalTime, 0);
    EXPECT_EQ(session.score, 0);
    // The lookup by at() needs the entry to exist, so the reset has to turn the flag off and leave
    // its key in place.
    EXPECT_FALSE(session.timeWarniningValues.at(MagicCarpetRideTimeWarningType::WARNING_FINAL));
}

}
}
