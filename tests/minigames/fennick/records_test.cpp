/*
 * Checks the rules behind the game's data: which level a lookup returns, how star targets become
 * labels, what a stored player keeps, how much clay a session has left and how many stars that
 * earns. Most cases start from one small level asset built in memory, or a level made the same
 * way, so no content is loaded for them. Cases about the player write a record through the utility
 * functions and read it back, which tests storing as well as the rule. The last case does the same
 * for the brand's own record of stories and tutorials.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/fennick/game_data.h"
#include "minigames/fennick/game_states.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

class BallRecordsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    BallRecordsTest() { Fill(m_Data); }

    // Each level has the same budget and star targets, so levels differ only by id, number and
    // whether they are enabled. With 10 units of clay, one unit is 10 percent.
    static SuperColliderLevelData Level(int id, bool enabled = true) {
        SuperColliderLevelData level;
        level.id = id;
        level.num = id + 1;
        level.isEnabled = enabled;
        level.clayAmount = 10;
        level.resultRewards = {{80, 3}, {50, 2}, {20, 1}};
        return level;
    }

    static void Fill(SuperColliderDataAsset& data) {
        // Id 1 occurs twice and level 2 is disabled, so three of the four records are enabled
        // while the highest enabled id is 1.
        data.levels = {Level(0), Level(1), Level(2, false), Level(1)};
        // The name is what tells the two records of id 1 apart. The first keeps its empty name.
        data.levels[3].name = "second record of one";
        // The first three options share one id and differ only in their feature. Counting by id
        // therefore gives one, and counting by option gives three.
        data.characterCustomisationOptions = {
            {CharacterFeatureType::EYES, "default", true},
            {CharacterFeatureType::MOUTH, "default", true},
            {CharacterFeatureType::OTHER, "default", true},
            {CharacterFeatureType::EYES, "star eyes", false},
        };
    }

    SuperColliderDataAsset m_Data;
};

TEST_F(BallRecordsTest, LookupsSkipDisabledLevelsButStillFindThemAndTakeTheFirstOfTwo) {
    const SuperColliderDataAsset& data = m_Data;
    // The count is of records, not of distinct ids: 0, 1 and 1 again.
    EXPECT_EQ(data.GetEnabledLevelsCount(), 3);
    EXPECT_EQ(data.GetEnabledLevels().size(), 3u);
    EXPECT_EQ(data.GetMaxLevelId(), 1) << "the disabled level 2 is never the highest";
    EXPECT_FALSE(data.GetLevel(2).isEnabled);
    EXPECT_EQ(data.GetLevelRewards(2).size(), 3u);
    EXPECT_EQ(data.GetLevel(1).name, "");
    // An unknown id throws instead of giving a default level, and so does asking an asset without
    // levels for its highest id.
    EXPECT_THROW(data.GetLevel(7), std::runtime_error);
    EXPECT_THROW(SuperColliderDataAsset().GetMaxLevelId(), std::runtime_error);
}

TEST_F(BallRecordsTest, ObjectiveLabelsRunFromTheHighestStarsDown) {
    SuperColliderDataAsset& data = m_Data;
    // The targets now run 20, 50, 80, so the labels come out right only if they do not rely on the
    // asset's order. Each lower range ends one below the next target, as 80 gives 79.
    std::ranges::reverse(data.levels[0].resultRewards);
    EXPECT_EQ(SuperColliderUtils::GetObjectiveLabels(data, 0),
              (std::array<std::string, 3>{"80% or more", "79% - 50%", "49% - 20%"}));
    // After the reversal the last entry is the three-star target. With two targets left, three
    // labels cannot be made.
    data.levels[0].resultRewards.pop_back();
    EXPECT_THROW(SuperColliderUtils::GetObjectiveLabels(data, 0), std::runtime_error);
}

TEST_F(BallRecordsTest, ValidationGivesANewPlayerTheStartOptionsAndDropsUnknownLevels) {
    SuperColliderPlayerData stored;
    // The asset has no level 9, so of these two results only that of level 1 may survive.
    stored.levelResults = {{.level = 1, .hasPassed = true}, {.level = 9, .hasPassed = true}};
    SuperColliderUtils::SavePlayer(stored);
    SuperColliderUtils::InvalidatePlayer(m_Data);
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    EXPECT_EQ(player.selectedLevelId, 0);
    EXPECT_EQ(player.selectedDifficulty, DifficultyOption::EASY);
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 1);
    EXPECT_EQ(player.GetCustomisationCollectedCount(), 1) << "the three plain options share an id";
    EXPECT_EQ(player.GetCustomisationUsedCount("default"), 1);
    EXPECT_FALSE(player.HasCustomisationOption("star eyes"));
    // One entry for each ball, with the plain looks already chosen.
    ASSERT_EQ(player.characterCustomisationSettings.size(), 2u);
    EXPECT_EQ(player.characterCustomisationSettings[0].type, CharacterBallType::RED);
    EXPECT_EQ(player.GetCharacterCustomisationSettings(CharacterBallType::BLUE)
                  .GetFeature(CharacterFeatureType::MOUTH),
              "default");
}

TEST_F(BallRecordsTest, InventoriesCountAndNeverDuplicate) {
    SuperColliderPlayerData player;
    player.AddLevelBlueprintInventory("lever", 1);
    player.AddLevelBlueprintInventory("lever", 1);
    player.AddLevelBlueprintInventory("ramp", 3);
    player.AddCustomisationInventory("star eyes");
    player.AddCustomisationInventory("star eyes");
    // Rewards are kept as a set in order of arrival: the second 4 is dropped. Blueprints above add
    // up instead, 1 and 1 levers and 3 ramps making 5.
    player.AddCollectedRewards({4, 4, 5});
    EXPECT_EQ(player.GetLevelBlueprintCollectedCount("lever"), 2);
    EXPECT_EQ(player.GetLevelBlueprintCollectedCount(), 5);
    EXPECT_EQ(player.GetCustomisationCollectedCount(), 1);
    EXPECT_EQ(player.collectedRewards, (std::vector<int>{4, 5}));
    // A record made by hand has no ball settings until validation adds them, and asking for them
    // throws.
    EXPECT_THROW(player.GetCharacterCustomisationSettings(CharacterBallType::RED),
                 std::runtime_error);
    SuperColliderUtils::SavePlayer(player);
    EXPECT_EQ(SuperColliderUtils::GetPlayer().GetLevelBlueprintCollectedCount("lever"), 2);
}

TEST_F(BallRecordsTest, TheClaySharesStayWithinTheBudget) {
    SuperColliderSessionData session;
    session.clayTotal = 10;
    // Two units over the budget would give a share of -0.2, which has to be held at 0.
    session.clayUsed = 12;
    session.isClayLimited = true;
    EXPECT_FLOAT_EQ(session.ClayRemainingFactor(), 0);
    EXPECT_FALSE(session.HasClayRemaining());
    // Without a limit there is clay to draw with even though 12 of 10 units are used.
    session.isClayLimited = false;
    EXPECT_TRUE(session.HasClayRemaining());
    session.ResetToStart();
    EXPECT_FALSE(session.isClayLimited) << "kept as it was";
    EXPECT_EQ(session.clayUsed, 0);
    // The share divides by the total, so an empty budget needs its own answer.
    session.clayTotal = 0;
    EXPECT_FLOAT_EQ(session.ClayRemainingFactor(), 1) << "nothing drawn on an empty budget";
}

TEST_F(BallRecordsTest, StarsFollowTheClayLeftRoundedUp) {
    const SuperColliderLevelData level = Level(0);
    struct Case {
        float used;
        int stars;
    };
    // The share left is rounded up to a whole percent before it meets the targets: 7.99 used
    // leaves 20.1 percent, counted as 21, for one star. At 8.1 used, 19 percent is left, which
    // misses the lowest target and gives -1, not 0.
    for (const Case& c : {Case{0, 3}, Case{2, 3}, Case{2.5f, 2}, Case{2.51f, 2}, Case{5, 2},
                          Case{7.99f, 1}, Case{8.1f, -1}, Case{12, -1}}) {
        SuperColliderSessionData session;
        session.clayTotal = 10;
        session.clayUsed = c.used;
        EXPECT_EQ(SuperColliderCompleteState::GetStars(level, session.ClayRemainingFactor()),
                  c.stars)
            << c.used;
    }
}

TEST_F(BallRecordsTest, TheBrandRecordKeepsTheTutorialAndStoriesOnce) {
    EXPECT_FALSE(FennickUtil::HasPlayer());
    EXPECT_FALSE(
        FennickUtil::IsTutorialComplete(FennickUtil::GetPlayer(), GameType::SUPER_COLLIDER));
    EXPECT_FALSE(FennickUtil::HasPlayer()) << "reading writes nothing";
    // Playing the story twice must leave one entry, stored with the game's prefix before the name
    // given here.
    FennickUtil::SetStoryPlayed("Tutorial Start");
    FennickUtil::SetStoryPlayed("Tutorial Start");
    FennickUtil::SaveTutorialComplete(GameType::SUPER_COLLIDER);
    const FennickPlayerGameData brand = FennickUtil::GetPlayer();
    EXPECT_EQ(brand.storysPlayed, (std::vector<std::string>{"SM_SuperCollider Tutorial Start"}));
    EXPECT_TRUE(FennickUtil::IsTutorialComplete(brand, GameType::SUPER_COLLIDER));
}

}
}
