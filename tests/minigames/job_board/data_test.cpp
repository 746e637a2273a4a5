/*
 * Checks the job board's data without a running game: lookups over levels and families, objective
 * labels, the saved player record and the wording of prompts. The fixture builds a small data
 * asset by hand, with gaps chosen to tell the lookups apart. Some tests save a player first and
 * then ask BabysitterHeroesUtils, which reads that record itself, so the save has to come before
 * the question.
 */
#include "core/save/vyx_prefs.h"
#include "engine/input/input_feed.h"
#include "minigames/job_board/game_data.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tullova {
namespace {

class JobBoardDataTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    JobBoardDataTest() {
        // Levels 0, 1 and 3 are enabled; the tutorial, with id -1, and level 2 are not. A level's
        // index is its id plus one, so levels[1] is level 0.
        m_Data.levels = {Level(-1, false), Level(0), Level(1), Level(2, false), Level(3)};
        m_Data.levels[0].isTutorial = true;
        BabysitterFamilyData holvers;
        holvers.type = FamilyType::HOLVERS;
        holvers.name = "The Holvers";
        m_Data.families = {holvers};
    }

    // Gives each level three tiers, so that a test has to state only what it changes.
    static BabysitterHeroesLevelData Level(int id, bool enabled = true) {
        BabysitterHeroesLevelData level;
        level.id = id;
        level.num = id + 1;
        level.isEnabled = enabled;
        level.resultRewards = {{500, 3}, {300, 2}, {100, 1}};
        return level;
    }

    BabysitterHeroesDataAsset m_Data;
};

TEST_F(JobBoardDataTest, LookupsCountEnabledLevelsAndLeaveTheTutorialOutOfTheMenu) {
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(), 3);
    EXPECT_EQ(m_Data.GetLevels().size(), 3u);
    EXPECT_EQ(m_Data.GetMinLevel(), 0);
    EXPECT_EQ(m_Data.GetMaxLevel(), 3);
    EXPECT_EQ(m_Data.FindTutorialLevel()->id, -1);
    // A lookup by id finds disabled levels too; only an id that is not in the data throws.
    EXPECT_FALSE(m_Data.GetLevel(2).isEnabled);
    EXPECT_EQ(m_Data.GetFamily(FamilyType::HOLVERS).name, "The Holvers");
    EXPECT_THROW(m_Data.GetFamily(FamilyType::GRULLS), std::runtime_error);
    EXPECT_THROW(m_Data.GetLevel(9), std::runtime_error);

    // Enabling the tutorial raises the count to 4 and lowers the smallest id to -1, while
    // GetLevels still leaves it out. Code that sizes a menu must therefore not use the enabled
    // count.
    m_Data.levels[0].isEnabled = true;
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(), 4);
    EXPECT_EQ(m_Data.GetLevels().size(), 3u);
    EXPECT_EQ(m_Data.GetMinLevel(), -1);
}

TEST_F(JobBoardDataTest, ALevelKnowsItsJobsAndItsFamiliesInTheOrderOfTheirFirstBooking) {
    BabysitterHeroesLevelData level;
    // Four events but three jobs, as the second books nobody. The Marbletons come twice and must
    // be listed once, in the place of their first booking.
    level.events = {{1, true, {}, FamilyType::MARBLETONS},
                    {2, false, {}, FamilyType::NONE},
                    {1, true, {}, FamilyType::HOLVERS},
                    {1, true, {}, FamilyType::MARBLETONS}};
    EXPECT_EQ(level.JobsTotal(), 3);
    EXPECT_EQ(level.Families(), (std::vector{FamilyType::MARBLETONS, FamilyType::HOLVERS}));
    // An event does carry NONE, but that stands for no family and must not be found as one.
    EXPECT_FALSE(level.BooksFamily(FamilyType::NONE));
}

TEST_F(JobBoardDataTest, ObjectiveLabelsGoFromThreeStarsDownWhateverTheOrder) {
    // Each range ends one dollar below the tier above it: 1250 gives 1249 as the top of the next,
    // and 300 gives 299.
    m_Data.levels[1].resultRewards = {{100, 1}, {1250, 3}, {300, 2}};
    EXPECT_EQ(BabysitterHeroesUtils::GetObjectiveLabels(m_Data, 0),
              (std::array<std::string, 3>{"$1,250 or more", "$1,249 - $300", "$299 - $100"}));
    // Two tiers are left, and the labels need all three, so the call throws instead of leaving one
    // blank.
    m_Data.levels[1].resultRewards.pop_back();
    EXPECT_THROW(BabysitterHeroesUtils::GetObjectiveLabels(m_Data, 0), std::runtime_error);
}

TEST_F(JobBoardDataTest, TheRecordIsRepairedAtStartAndKeepsEachFamilyOnce) {
    BabysitterHeroesPlayerData player;
    // Level 7 is not in the data and its result has to go, while level 1 stays.
    player.levelResults = {{.level = 1, .hasPassed = true}, {.level = 7, .hasPassed = true}};
    player.AddShownFamilyMessage(FamilyType::DELAVINS);
    player.AddShownFamilyMessage(FamilyType::DELAVINS);
    BabysitterHeroesUtils::SavePlayer(player);

    // The repair works on the saved record, so it is read back from the save afterwards and not
    // from the local player.
    BabysitterHeroesUtils::InvalidatePlayer(m_Data);
    const BabysitterHeroesPlayerData repaired = BabysitterHeroesUtils::GetPlayer();
    // The record was saved with no level chosen, which reads -1; the repair picks level 0.
    EXPECT_EQ(repaired.selectedLevelId, 0);
    EXPECT_EQ(repaired.selectedDifficulty, DifficultyOption::EASY);
    ASSERT_EQ(repaired.levelResults.size(), 1u);
    EXPECT_EQ(repaired.levelResults[0].level, 1);
    EXPECT_EQ(repaired.hasShownFamilies, std::vector{FamilyType::DELAVINS});
    EXPECT_TRUE(vyxPrefs::HasKey("BabysitterHeroesPlayer"));

    BabysitterHeroesUtils::ClearPlayer();
    EXPECT_FALSE(BabysitterHeroesUtils::HasPlayer());
    EXPECT_EQ(BabysitterHeroesUtils::GetPlayer().selectedLevelId, -1);
}

TEST_F(JobBoardDataTest, TheBrandRecordLivesOnTheDeviceAndTheStarFlagsCarryThisGamesName) {
    TullovaUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    EXPECT_TRUE(TullovaUtil::HasPlayedStory("Tutorial Start"));
    EXPECT_EQ(TullovaUtil::StoryKey("Tutorial Start"), "TLV_BabysitterHeroes Tutorial Start");
    // The story can be read back although this key is absent, so that record is not kept in
    // vyxPrefs.
    EXPECT_FALSE(vyxPrefs::HasKey("TullovaPlayer"));
    // These keys are names in players' saves: change one letter and stars already paid are no
    // longer found and would pay again.
    EXPECT_EQ(BabysitterHeroesUtils::GetStarFlagKey(0, 3), "TOLV_BabysitterHeroes0_3Star");
    EXPECT_EQ(BabysitterHeroesUtils::GetStarFlagKey(11, 1), "TOLV_BabysitterHeroes11_1Star");
}

TEST_F(JobBoardDataTest, PromptsSayTapOnATouchScreenAndPressElsewhere) {
    // Both cases set the touch support themselves, so the result does not hang on the machine that
    // runs the test.
    InputFeed::SetTouchSupported(false);
    EXPECT_EQ(BabysitterHeroesUtils::GetPressTypeString(), "Press");
    EXPECT_EQ(BabysitterHeroesUtils::GetPressVerbString(), "Pressing");
    InputFeed::SetTouchSupported(true);
    EXPECT_EQ(BabysitterHeroesUtils::GetPressTypeString(), "Tap");
    EXPECT_EQ(BabysitterHeroesUtils::GetPressVerbString(), "Tapping");
}

TEST_F(JobBoardDataTest, TheNextDifficultyIsTheFirstWithALevelLeftToPass) {
    // Starts as true so that the first call has to write false, and not merely leave it alone.
    bool allPassed = true;
    EXPECT_EQ(BabysitterHeroesUtils::GetNextDifficultyOption(m_Data, allPassed),
              DifficultyOption::EASY);
    EXPECT_FALSE(allPassed);
    BabysitterHeroesPlayerData player;
    for (DifficultyOption difficulty : Dudu::Difficulties) {
        // Level 2 is left unpassed: it is disabled and must not hold the player back.
        for (int id : {0, 1, 3})
            player.levelResults.push_back(
                {.level = id, .difficulty = difficulty, .hasPassed = true});
    }
    BabysitterHeroesUtils::SavePlayer(player);
    EXPECT_EQ(BabysitterHeroesUtils::GetNextDifficultyOption(m_Data, allPassed),
              DifficultyOption::NONE);
    EXPECT_TRUE(allPassed);
}

}
}
