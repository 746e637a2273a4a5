/*
 * Checks the game's data asset against what the game code expects of it: levels, rewards, pacing,
 * the tutorial and the customers' settings. No scene is played; each test loads the asset and
 * looks entries up through its own search functions, so a wrong edit to the data shows up here.
 */
#include "minigames/runafair/game_data.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

class FairDataTest : public EngineTest {
protected:
    static const RunAFairDataAsset& Data() {
        return *Assets::Load<RunAFairDataAsset>("minigames/runafair/game_data");
    }
};

TEST_F(FairDataTest, EachDifficultyHasOneLevelOfItsOwnIdWithAMedalToWin) {
    const RunAFairDataAsset& data = Data();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        EXPECT_EQ(data.GetEnabledLevelsCount(difficulty), 1);
        const RunAFairLevelData& level =
            data.GetLevel(RunAFairUtils::GetLevelForDifficulty(difficulty));
        EXPECT_EQ(level.difficulty, difficulty);
        EXPECT_TRUE(level.isEnabled);
        EXPECT_GT(level.totalTime, 60) << level.name << ": both warnings must show";
        EXPECT_FALSE(level.pacingOptions.empty());
        EXPECT_FALSE(level.frenzyCustomerOptions.empty());
        // Rewards are looked up for each level at each difficulty, not just the level's own.
        // Medals rise with the enum's value, so value 0 gives 1 medal.
        for (const DifficultyOption other : Dudu::Difficulties) {
            const RunAFairResultRewardData& reward = data.GetLevelResultReward(level.id, other);
            EXPECT_EQ(reward.medals, int(other) + 1) << level.name;
            EXPECT_GT(reward.passTarget, 0);
        }
        for (const RunAFairLevelPaceData& pace : level.pacingOptions) {
            EXPECT_GE(pace.maxCustomers, pace.minCustomers) << pace.name;
            for (const RunAFairLevelPaceSegmentData& segment : pace.segments) {
                for (const RunAFairLevelPaceCustomerData& customer : segment.customers) {
                    EXPECT_FALSE(customer.customerTypes.empty()) << pace.name;
                    EXPECT_LE(customer.waitMinTime, customer.waitMaxTime) << pace.name;
                }
            }
        }
    }
    // The search returns a pointer, which is checked before anything reads through it.
    const RunAFairLevelData* tutorial = data.FindTutorialLevel();
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->isEnabled);
    EXPECT_TRUE(tutorial->pacingOptions.empty()) << "the tutorial sends its own customer";
    // Getting the same entry back by its id shows that the lookup doesn't find another level with
    // that id instead.
    EXPECT_EQ(data.FindLevel(tutorial->id), tutorial) << "its id is its own";
}

TEST_F(FairDataTest, EveryCustomerWaitsLongerThanTheLowTimeForBooksOfTheFourBrands) {
    const RunAFairDataAsset& data = Data();
    // Covers the types with values 0 to 5; a type added after them needs a higher limit here.
    for (int type = 0; type < 6; ++type) {
        const RunAFairCustomerSettingData& setting =
            data.GetCustomerSetting(static_cast<CustomerType>(type));
        // The limit is strict, so a customer starts above the low mark and the warning comes
        // during the wait.
        EXPECT_GT(setting.orderTotalTime, GameConstants::lowTime) << type;
        EXPECT_FALSE(setting.bookTypes.empty()) << type;
    }
    EXPECT_EQ(data.GetCustomerSetting(CustomerType::TYPE_1).bookTypes,
              (std::vector{BookType::VORNASH, BookType::VORNASH}))
        << "the tutorial's customer";
}

}
}
