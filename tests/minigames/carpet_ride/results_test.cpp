#include "core/save/vyx_prefs.h"
#include "core/save/vyx_save_parser.h"
#include "minigames/carpet_ride/game_states.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetResultsTest : public EngineTest {
protected:
    CarpetResultsTest() {
        vyxSaveParser::CreateSave("profile");
        const auto data = CreateAsset<MagicCarpetRideDataAsset>();
        data->sceneFolderPath = "{0}";
        for (const int id : {-1, 0, 1, 2}) {
            MagicCarpetRideLevelData level;
            level.id = id;
            level.isTutorial = id < 0;
            level.hasResultRewards = true;
            level.roomSceneNames = {"Room"};
            level.resultRewards = {{3000, 3}, {2000, 2}, {1000, 1}};
            data->levels.push_back(level);
        }
        m_Manager = Spawn<MagicCarpetRideGameManager>();
        m_Manager->gameData = data;
        m_Manager->levelData = data->GetLevel(0);
        m_Manager->currentLevel = 0;
    }

    MagicCarpetRideSessionData& Finish(int totalScore) {
        m_Manager->sessionData.ResetToStart();
        m_Manager->sessionData.totalScore = totalScore;
        m_Manager->SetState<MagicCarpetRideCompleteState>();
        return m_Manager->sessionData;
    }

    static bool Flag(int level, int stars) {
        return vyxPrefs::HasKey(MagicCarpetRideCompleteState::StarFlagKey(level, stars));
    }

    Ref<MagicCarpetRideGameManager> m_Manager;
};

TEST_F(CarpetResultsTest, StarsComeFromTheHighestTargetReachedAndFlagsAreWrittenOnce) {
    const MagicCarpetRideSessionData& first = Finish(3200);
    EXPECT_EQ(first.stars, 3);
    EXPECT_TRUE(first.IsResultPassed());
    EXPECT_TRUE(first.newLevelPassed);
    EXPECT_EQ(m_Manager->currentLevel, 1) << "the next level opens";
    for (const int stars : {0, 1, 2, 3})
        EXPECT_TRUE(Flag(0, stars)) << stars;
    EXPECT_FALSE(Flag(1, 0));
    EXPECT_EQ(MagicCarpetRideCompleteState::StarFlagKey(3, 2).substr(
                  MagicCarpetRideCompleteState::StarFlagKey(3, 2).size() - 7),
              "3_2Star");
}

TEST_F(CarpetResultsTest, TheBestScoreIsTheHigherOneAndBeatingItIsARecord) {
    Finish(1500);
    m_Manager->currentLevel = 0;
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    const MagicCarpetRideSessionData& lower = Finish(1200);
    EXPECT_FALSE(lower.isBestTime);
    EXPECT_EQ(
        MagicCarpetRideUtils::GetPlayer().GetLevelResult(0, 0, DifficultyOption::EASY).bestScore,
        1500);
    const MagicCarpetRideSessionData& higher = Finish(2500);
    EXPECT_TRUE(higher.isBestTime);
    const auto& result =
        MagicCarpetRideUtils::GetPlayer().GetLevelResult(0, 0, DifficultyOption::EASY);
    EXPECT_EQ(result.bestScore, 2500);
    EXPECT_EQ(result.statusScore, 2);
    EXPECT_EQ(result.playCount, 3);
}

TEST_F(CarpetResultsTest, AZeroStarPlayOfALevelOncePassedStillPasses) {
    Finish(2100);
    m_Manager->currentLevel = 0;
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    const MagicCarpetRideSessionData& poor = Finish(10);
    EXPECT_EQ(poor.stars, 0);
    EXPECT_TRUE(poor.IsResultPassed());
}

}
}
