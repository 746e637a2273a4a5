/*
 * Checks the leaderboard's ordering, its ten places, its stored keys and its single manager. Tests
 * write through SaveHighScore and read the scores back in rank order, looking at DeviceSettings
 * directly where the stored form matters.
 */
#include "minigames/arcade_runners/haunted_house/high_scores.h"

#include "engine/platform/device_settings.h"
#include "support/engine_test.h"

namespace ArcadeRunners::HauntedHouse {

namespace {

class HighScores : public EngineTest {
protected:
    static std::vector<int> Board() {
        std::vector<int> scores;
        for (const Scores& entry : HighScoreManager::Instance()->GetHighScore())
            scores.push_back(entry.score);
        return scores;
    }

    static void Save(std::initializer_list<int> scores) {
        // The name repeats the score, so 500 is saved as "P500" and an entry can be traced to its
        // call.
        for (const int score : scores)
            HighScoreManager::Instance()->SaveHighScore(fmt::format("P{}", score), score);
    }
};

TEST_F(HighScores, AnEqualScoreGoesBelowAndTheBoardKeepsTen) {
    Save({50});
    EXPECT_THAT(Board(), testing::ElementsAre(50));
    EXPECT_TRUE(DeviceSettings::Has("HighScore1score"));
    EXPECT_FALSE(DeviceSettings::Has("HighScore2score"));

    HighScoreManager::Instance()->ClearLeaderBoard();
    Save({500, 300, 100});
    // "New" ties with P300 and lands below it, at index 2.
    HighScoreManager::Instance()->SaveHighScore("New", 300);
    EXPECT_THAT(Board(), testing::ElementsAre(500, 300, 300, 100));
    EXPECT_EQ(HighScoreManager::Instance()->GetHighScore()[2].name, "New");

    Save({90, 80, 70, 60, 10, 20});
    EXPECT_THAT(Board(), testing::ElementsAre(500, 300, 300, 100, 90, 80, 70, 60, 20, 10));
    Save({10});
    EXPECT_EQ(Board().back(), 10);
    EXPECT_EQ(HighScoreManager::Instance()->GetHighScore().back().name, "P10");
    // The board is full, so 11 pushes out the 10 in last place.
    Save({11});
    EXPECT_THAT(Board(), testing::ElementsAre(500, 300, 300, 100, 90, 80, 70, 60, 20, 11));
}

TEST_F(HighScores, AGapEndsTheListAndClearingEmptiesIt) {
    Save({30, 20, 10});
    // Without the second score, reading stops after 30 although the third is still stored.
    // Clearing leaves that third key behind too.
    DeviceSettings::Delete("HighScore2score");
    EXPECT_THAT(Board(), testing::ElementsAre(30));
    HighScoreManager::Instance()->ClearLeaderBoard();
    EXPECT_TRUE(Board().empty());
    EXPECT_TRUE(DeviceSettings::Has("HighScore3score"));
}

TEST_F(HighScores, ASecondManagerGivesWayToTheFirst) {
    const Ref<HighScoreManager> first = HighScoreManager::Instance();
    const Ref<HighScoreManager> second = Spawn<HighScoreManager>();
    // The extra manager is gone once frames have run, which empties its Ref.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(HighScoreManager::Instance(), first);
}

}

}
