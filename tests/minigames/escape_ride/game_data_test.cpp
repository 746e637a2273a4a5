/*
 * Loads the ride's real data asset and checks the rules that its levels must keep: the tutorial
 * stays out of the playable levels, ids and reward rows follow a fixed pattern, and each scene
 * named by a level exists. An edit to the asset alone can therefore fail these tests.
 */
#include "minigames/escape_ride/game_data.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The ride's own data asset, as the level menu, the track loader and the result screen read it.
class GameDataTest : public EngineTest {
protected:
    static const EscapeQuelmontDataAsset& Data() {
        return *Assets::Load<EscapeQuelmontDataAsset>("minigames/escape_ride/game_data");
    }

    /// Every part scene that the level may load.
    static std::vector<std::string> ScenesOf(const EscapeQuelmontLevelData& level) {
        // Gathers both the fixed list and the pools, whichever the level uses. A start or end
        // scene that is also in sceneNames appears twice, which does not matter when checking that
        // it exists.
        std::vector<std::string> names = level.sceneNames;
        names.push_back(level.startSceneName);
        names.push_back(level.endSceneName);
        for (const EscapeQuelmontLevelTrackPartData& pool : level.trackParts) {
            names.insert(names.end(), pool.sceneNames.begin(), pool.sceneNames.end());
            names.insert(names.end(), pool.betweenSceneNames.begin(), pool.betweenSceneNames.end());
        }
        return names;
    }
};

TEST_F(GameDataTest, TheTutorialIsDisabledAndRidesItsOwnLockedTrack) {
    const EscapeQuelmontLevelData* tutorial = Data().FindTutorialLevel();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->id, -1);
    EXPECT_FALSE(tutorial->isEnabled) << "enabled, it would be offered and counted as a level";
    EXPECT_TRUE(tutorial->isLocked);
    ASSERT_GE(tutorial->sceneNames.size(), 2u);
    EXPECT_EQ(tutorial->sceneNames.front(), tutorial->startSceneName);
    EXPECT_EQ(tutorial->sceneNames.back(), tutorial->endSceneName);
}

TEST_F(GameDataTest, PlayableLevelsRunFromZeroInListOrderWithThreeRisingRowsAtEachDifficulty) {
    const std::vector<EscapeQuelmontLevelData> levels = Data().GetPlayableLevels();
    ASSERT_GE(levels.size(), 11u) << "enough for the level menu to turn a page";
    for (size_t index = 0; index < levels.size(); ++index) {
        const EscapeQuelmontLevelData& level = levels[index];
        // Ids count from 0 and num from 1, so the third playable level has id 2 and num 3.
        EXPECT_EQ(level.id, int(index));
        EXPECT_EQ(level.num, int(index) + 1);
        EXPECT_TRUE(level.hasResultRewards) << level.name;
        // A locked level lists its scenes in order and an unlocked one has pools of parts, so only
        // the list that applies is checked.
        EXPECT_FALSE(level.isLocked ? level.sceneNames.empty() : level.trackParts.empty())
            << level.name << " has nothing between its start and its end";
        for (const DifficultyOption difficulty : Difficulties) {
            const auto& rows = Data().GetLevelRewards(level.id, difficulty);
            // Has to be an assert: with fewer than three rows the indexing below would read past
            // the end.
            ASSERT_EQ(rows.size(), 3u) << level.name;
            for (int star = 0; star < 3; ++star)
                EXPECT_EQ(rows[star].stars, star + 1) << level.name;
            EXPECT_LT(rows[0].score, rows[1].score) << level.name;
            EXPECT_LT(rows[1].score, rows[2].score) << level.name;
        }
    }
}

TEST_F(GameDataTest, EveryPartSceneThatALevelNamesExists) {
    // Goes through the whole list and not just the playable levels, so the tutorial's scenes are
    // checked as well.
    for (const EscapeQuelmontLevelData& level : Data().levels)
        for (const std::string& name : ScenesOf(level))
            EXPECT_TRUE(Scenes::Exists(name)) << level.name << ": " << name;
}

}
}
