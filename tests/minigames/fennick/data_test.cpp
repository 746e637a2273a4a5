/*
 * Checks the shipped game data for rules that the data file itself cannot enforce. One test goes
 * through the enabled levels and the tutorial, the other through the unlocks of all levels,
 * disabled ones included. The unlocks are compared both ways with the options on offer: what is
 * not there from the start must be unlocked somewhere, and what is unlocked must exist.
 */
#include "minigames/fennick/game_data.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class BallDataTest : public EngineTest {
protected:
    static const SuperColliderDataAsset& Data() {
        return *Assets::Load<SuperColliderDataAsset>("minigames/fennick/game_data");
    }
};

TEST_F(BallDataTest, LevelIdsRunWithoutGapsAndEachCanBeScored) {
    const SuperColliderDataAsset& data = Data();
    const std::vector<SuperColliderLevelData> levels = data.GetEnabledLevels();
    ASSERT_GE(levels.size(), 12u);
    for (size_t i = 0; i < levels.size(); ++i) {
        const SuperColliderLevelData& level = levels[i];
        // The id has to equal the position among the enabled levels, so a gap, a duplicate or a
        // wrong order fails here.
        EXPECT_EQ(level.id, int(i));
        EXPECT_EQ(level.difficulty, 0) << level.name;
        EXPECT_GT(level.clayAmount, 0) << level.name;
        EXPECT_FALSE(level.isTutorial) << level.name;
        ASSERT_EQ(level.resultRewards.size(), 3u) << level.name;
        // The rewards are listed from three stars down to one, and their targets must fall
        // strictly with them; two equal targets would leave one star count out of reach.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(level.resultRewards[k].stars, 3 - k) << level.name;
        EXPECT_GT(level.resultRewards[0].passTarget, level.resultRewards[1].passTarget);
        EXPECT_GT(level.resultRewards[1].passTarget, level.resultRewards[2].passTarget);
    }
    const SuperColliderLevelData* tutorial = data.FindTutorialLevel();
    ASSERT_TRUE(tutorial);
    // The tutorial is kept out of the enabled levels, so it takes no place in the run of ids
    // checked above.
    EXPECT_FALSE(tutorial->isEnabled);
    EXPECT_GT(tutorial->clayAmount, 4.5f) << "the tutorial asks for 4.5 units of clay";
    EXPECT_FALSE(data.FindLevel(tutorial->id)->isEnabled) << "its id is its own";
}

TEST_F(BallDataTest, EveryUnlockIsUniqueAndNamesSomethingTheGameHas) {
    const SuperColliderDataAsset& data = Data();
    std::set<int> rewardIds;
    std::map<std::string, int> blueprintParts;
    std::set<std::string> unlockedOptions;
    for (const SuperColliderLevelData& level : data.levels) {
        int blueprintItems = 0;
        for (const SuperColliderRewardUnlockItemData& item : level.rewardUnlockItems) {
            // A reward id may appear once in the whole game, even where two rewards are parts of
            // the same blueprint and share an item id.
            EXPECT_TRUE(rewardIds.insert(item.rewardId).second) << item.rewardId;
            if (item.type == LevelUnlockRewardType::LEVEL_BLUEPRINT) {
                ++blueprintItems;
                ++blueprintParts[item.id];
            } else {
                unlockedOptions.insert(item.id);
            }
        }
        EXPECT_LE(blueprintItems, 1) << level.name << ": only the first is shown";
    }
    ASSERT_EQ(data.blueprintOptions.size(), 6u);
    for (const SuperColliderLevelBlueprintData& blueprint : data.blueprintOptions) {
        // Indexing the map gives 0 for a blueprint that no level hands out, so a missing one fails
        // just as a wrong number of parts does.
        EXPECT_EQ(blueprintParts[blueprint.id], GameConstants::levelBlueprintPartsTotal)
            << blueprint.id;
        EXPECT_FALSE(SuperColliderUtils::GetBlueprintName(blueprint.id).empty());
    }
    int plain = 0;
    std::set<std::string> ids;
    for (const SuperColliderCharacterCustomisationData& option :
         data.characterCustomisationOptions) {
        // The default options share one id, so they are counted apart and kept out of the check
        // for duplicates.
        if (option.id == CharacterCustomisationIds::DEFAULT) {
            ++plain;
            EXPECT_TRUE(option.isAvailableAtStart);
            continue;
        }
        EXPECT_TRUE(ids.insert(option.id).second) << option.id;
        // An option that is neither there at the start nor unlocked by a level could not be had at
        // all.
        EXPECT_TRUE(option.isAvailableAtStart || unlockedOptions.contains(option.id)) << option.id;
    }
    EXPECT_EQ(plain, 3);
    for (const std::string& id : unlockedOptions)
        EXPECT_TRUE(ids.contains(id)) << id << " is unlocked but not an option";
}

}
}
