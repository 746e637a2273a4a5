/*
 * Checks the minigame's level data and its records: lookups in the data asset, repair of the
 * player's record, the choice of the next difficulty, the brand record and the session. The
 * fixture builds one small data asset whose odd entries, a disabled level and a second reward
 * entry for level 0, would show up in a wrong lookup. Player data is read as a copy, changed and
 * saved back, so the tests and the helpers meet in the saved record and not in a shared object.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/runafair/game_data.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace RunAFair {
namespace {

class FairRecordsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    FairRecordsTest() {
        // One enabled level for each difficulty, and a disabled one whose id is higher than
        // theirs.
        m_Data.levels = {Level(0, DifficultyOption::EASY), Level(1, DifficultyOption::MEDIUM),
                         Level(2, DifficultyOption::HARD), Level(7, DifficultyOption::HARD, false)};
        // The first number is the level. Level 0 comes twice, and the 99 in its second entry would
        // tell that a lookup took the wrong one. Level 2 has no entry.
        m_Data.levelRewards = {
            {0, {{DifficultyOption::EASY, 4, 1}, {DifficultyOption::MEDIUM, 6, 2}}},
            {0, {{DifficultyOption::EASY, 99, 9}}},
            {1, {{DifficultyOption::MEDIUM, 8, 2}}},
        };
        m_Data.customerSettings = {{CustomerType::TYPE_2, 40, {BookType::SKARNEL}}};
    }

    static RunAFairLevelData Level(int id, DifficultyOption difficulty, bool enabled = true) {
        RunAFairLevelData level;
        level.id = id;
        level.difficulty = difficulty;
        level.isEnabled = enabled;
        return level;
    }

    static void Pass(int level, DifficultyOption difficulty) {
        // This is a copy: without the save below, the pass would be lost.
        RunAFairPlayerData player = RunAFairUtils::GetPlayer();
        player.GetOrAddLevelResult(0, level, difficulty).hasPassed = true;
        RunAFairUtils::SavePlayer(player);
    }

    RunAFairDataAsset m_Data;
};

TEST_F(FairRecordsTest, LookupsFindDisabledLevelsTakeTheFirstEntryAndThrowOnWhatIsMissing) {
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(), 3);
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(DifficultyOption::HARD), 1);
    // The highest enabled id. Level 7 is left out here, though GetLevel still finds it by its id.
    EXPECT_EQ(m_Data.GetMaxLevelId(), 2);
    EXPECT_FALSE(m_Data.GetLevel(7).isEnabled);
    EXPECT_EQ(m_Data.GetLevelResultReward(0, DifficultyOption::EASY).passTarget, 4);
    EXPECT_EQ(m_Data.GetLevelResultReward(0, DifficultyOption::MEDIUM).medals, 2);
    EXPECT_EQ(RunAFairUtils::GetObjectiveLabel(m_Data, 1, DifficultyOption::MEDIUM), "8");
    EXPECT_EQ(RunAFairUtils::GetObjectiveText(m_Data, 1, DifficultyOption::MEDIUM), "8 CUSTOMERS");
    EXPECT_EQ(m_Data.GetCustomerSetting(CustomerType::TYPE_2).orderTotalTime, 40);

    EXPECT_THROW(m_Data.GetLevel(3), std::runtime_error);
    // Level 1 has rewards but none for HARD, while level 5 below has no entry whatever; both throw
    // instead of returning a default.
    EXPECT_THROW(m_Data.GetLevelResultReward(1, DifficultyOption::HARD), std::runtime_error);
    EXPECT_THROW(m_Data.GetLevelResultReward(5, DifficultyOption::EASY), std::runtime_error);
    EXPECT_THROW(m_Data.GetCustomerSetting(CustomerType::TYPE_6), std::runtime_error);
    RunAFairDataAsset empty;
    EXPECT_THROW(empty.GetMaxLevelId(), std::runtime_error);

    m_Data.sceneFolderPath = "minigames/runafair/shops/{0}";
    // The folder pattern does not enter the result: it is the level's scene name alone, and empty
    // while that is unset.
    EXPECT_EQ(m_Data.GetSceneName(m_Data.GetLevel(0)), "");
    m_Data.levels[0].sceneName = "FAIR_Shop";
    EXPECT_EQ(m_Data.GetSceneName(m_Data.GetLevel(0)), "FAIR_Shop");
}

TEST_F(FairRecordsTest, TheRecordIsRepairedOnceAndKeepsTheResultsOfLevelsThatExist) {
    RunAFairPlayerData player;
    player.GetOrAddLevelResult(0, 7, DifficultyOption::HARD).playCount = 2;
    // No level has the id 4, so the repair drops this result. The other two keep their order.
    player.GetOrAddLevelResult(0, 4, DifficultyOption::EASY);
    player.GetOrAddLevelResult(0, 1, DifficultyOption::MEDIUM);
    RunAFairUtils::SavePlayer(player);

    RunAFairUtils::InvalidatePlayer(m_Data);
    const RunAFairPlayerData repaired = RunAFairUtils::GetPlayer();
    EXPECT_EQ(repaired.selectedDifficulty, DifficultyOption::EASY);
    EXPECT_EQ(repaired.selectedLevelId, 0);
    ASSERT_EQ(repaired.levelResults.size(), 2u);
    EXPECT_EQ(repaired.levelResults[0].level, 7) << "a disabled level keeps its results";
    EXPECT_EQ(repaired.levelResults[1].level, 1);

    RunAFairUtils::ClearPlayer();
    EXPECT_FALSE(RunAFairUtils::HasPlayer());
    RunAFairUtils::InvalidatePlayer(m_Data);
    EXPECT_EQ(RunAFairUtils::GetPlayer().selectedLevelId, 0) << "a new player is saved selected";
}

TEST_F(FairRecordsTest, TheNextDifficultyIsTheFirstWhoseOwnLevelIsUnpassed) {
    // Starts as the opposite of the first answer, so the call has to write it.
    bool allPassed = true;
    EXPECT_EQ(RunAFairUtils::GetNextDifficultyOption(m_Data, allPassed), DifficultyOption::EASY);
    EXPECT_FALSE(allPassed);
    Pass(0, DifficultyOption::EASY);
    Pass(1, DifficultyOption::MEDIUM);
    EXPECT_EQ(RunAFairUtils::GetNextDifficultyOption(m_Data, allPassed), DifficultyOption::HARD);
    Pass(2, DifficultyOption::HARD);
    // Level 7 is HARD and unpassed too, but it does not hold this back: HARD is judged by level 2
    // alone.
    EXPECT_EQ(RunAFairUtils::GetNextDifficultyOption(m_Data, allPassed), DifficultyOption::NONE);
    EXPECT_TRUE(allPassed);

    for (const auto [difficulty, level] : {std::pair{DifficultyOption::EASY, 0},
                                           {DifficultyOption::MEDIUM, 1},
                                           {DifficultyOption::HARD, 2},
                                           {DifficultyOption::NONE, 0}})
        EXPECT_EQ(RunAFairUtils::GetLevelForDifficulty(difficulty), level);
}

TEST_F(FairRecordsTest, TheBrandRecordLivesInTheSaveUnderItsOldKey) {
    StallmereUtil::SaveTutorialComplete(GameType::RUN_A_FAIR);
    StallmereUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    // Records are kept under this key, so renaming it would leave those already saved unread.
    EXPECT_TRUE(vyxPrefs::HasKey("VornashPlayer"));
    // The helper takes the short name, while the record holds it with the game's prefix, so a
    // query on the record itself needs the full name.
    EXPECT_TRUE(StallmereUtil::HasPlayedStory("Tutorial Start"));
    EXPECT_TRUE(StallmereUtil::GetPlayer().HasPlayedStory("SM_RunAFair Tutorial Start"));
    EXPECT_TRUE(
        StallmereUtil::IsTutorialComplete(StallmereUtil::GetPlayer(), GameType::RUN_A_FAIR));
}

TEST_F(FairRecordsTest, ASessionStartsAfreshWithNoWarningShown) {
    RunAFairSessionData session;
    session.totalTime = 60;
    session.passedTime = 75;
    session.isTutorial = true;
    session.resultType = RunAFairSessionResultType::PASSED;
    session.timeWarniningValues[RunAFairTimeWarningType::WARNING_1] = true;
    // 60 - 75 would be -15; the remaining time stops at 0.
    EXPECT_EQ(session.RemainingTime(), 0);
    EXPECT_TRUE(session.IsResultPassed());

    // This also clears `isTutorial`, so a session has to be marked as a tutorial after the reset,
    // not before.
    session.ResetToStart();
    EXPECT_FALSE(session.isTutorial);
    EXPECT_EQ(session.totalTime, 0);
    EXPECT_EQ(session.resultType, RunAFairSessionResultType::UNKNOWN);
    // The warning raised above is put back, not removed: both entries are still there afterwards.
    EXPECT_EQ(session.timeWarniningValues, RunAFairSessionData::NewWarnings());
    EXPECT_EQ(session.timeWarniningValues.size(), 2u);
}

}
}
