/*
 * Enters the complete state as a level's end would and checks what it leaves in the session, the
 * stored record and the manager's current level and difficulty. The End helper prepares the
 * manager and sets the state, which records the result straight away, so no frames run between the
 * call and the checks.
 */
#include "minigames/brinkwell/fire_rescue/complete_state.h"
#include "minigames/brinkwell/fire_rescue/manager_fixture.h"

namespace Brinkwell::FireRescue {
namespace {

using enum DifficultyOption;

/// The manager, at the end of a level of Easy.
class ResultsTest : public ManagerTest {
protected:
    ResultsTest() { RunFrames(1); }

    /// Ends `level` at Easy and leaves the state there, its story not yet due.
    Ref<FireRescueCompleteState> End(int level, bool passed) {
        manager->currentLevel = level;
        // Set afresh for each end, since finishing a difficulty moves the manager on to another.
        manager->currentDifficulty = EASY;
        manager->levelData = manager->gameData->GetLevel(level);
        // The reset has to come before Complete, because it would wipe the result. It also clears
        // the medals and the new-pass flag of the previous end.
        manager->sessionData.Reset();
        manager->sessionData.Complete(passed ? FireRescueSessionResultType::PASSED
                                             : FireRescueSessionResultType::FAILED);
        return manager->SetState<FireRescueCompleteState>();
    }
};

TEST_F(ResultsTest, AFailureCountsOnlyAsPlayedAndAFirstPassWinsTheMedalAndMovesOn) {
    End(0, false);
    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    EXPECT_EQ(player.GetLevelResult(0, 0, EASY).playCount, 1);
    EXPECT_FALSE(player.HasPassedLevel(0, 0, EASY));
    EXPECT_EQ(manager->sessionData.medals, 0);
    EXPECT_EQ(manager->currentLevel, 0);

    const Ref<FireRescueCompleteState> passed = End(0, true);
    player = FireRescueUtils::GetPlayer();
    EXPECT_EQ(manager->sessionData.medals, 1) << "bronze at Easy";
    EXPECT_TRUE(manager->sessionData.newLevelPassed);
    EXPECT_EQ(player.GetLevelResult(0, 0, EASY).statusScore, 1);
    EXPECT_EQ(player.selectedLevelId, 1);
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_EQ(manager->levelData.id, 1);
    EXPECT_EQ(passed->ChoosePlayAgainScreen(), SettingsMenuScreen::LEVEL)
        << "Easy still has levels to pass";
    manager->RemoveState();
}

TEST_F(ResultsTest, FinishingADifficultyOpensTheNextOneAtItsFirstLevel) {
    const int last = manager->gameData->GetMaxLevel();
    // Each first pass moves the manager one level on, so after the pass of the level before the
    // last it stands at the last.
    for (int level = 0; level < last; ++level)
        End(level, true);
    EXPECT_EQ(manager->currentLevel, last);
    const Ref<FireRescueCompleteState> ended = End(last, true);
    EXPECT_EQ(manager->currentLevel, last) << "the last level is its own next";
    // The return to level 0 comes with this call, not with the end of the level: the manager is
    // still at the last level just before it. The checks below therefore have to follow it.
    EXPECT_EQ(ended->ChoosePlayAgainScreen(), SettingsMenuScreen::DIFFICULTY);
    EXPECT_EQ(manager->currentDifficulty, MEDIUM);
    EXPECT_EQ(manager->currentLevel, 0);
    const FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    EXPECT_EQ(player.selectedDifficulty, MEDIUM);
    EXPECT_EQ(player.selectedLevelId, 0);
    EXPECT_EQ(CompletedAllLevelsStory(EASY), "Completed All Levels Bronze Start");
    EXPECT_EQ(CompletedAllLevelsStory(NONE), "");
    manager->RemoveState();
}

}
}
