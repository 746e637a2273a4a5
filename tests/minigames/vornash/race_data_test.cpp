/*
 * Tests the race's saved data and level rules without loading a race: both saves on the device,
 * their repair, the next level, the cash bands, the riders' names and the pause. SetUp registers a
 * small data asset, and Pass writes results into the player's save, which the level functions then
 * read together with that asset. Results add up over several calls to Pass within a test.
 */
#include "engine/platform/device_settings.h"
#include "minigames/framework/effects/movers.h"
#include "minigames/vornash/base/vornash_base.h"
#include "minigames/vornash/vehicle_chase/game_data.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

/// A brand game that only pauses, for the walk.
class WalkingManager : public VornashMiniGameBaseManager {
public:
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    void SetDifficulty(DifficultyOption) override {}
    void SetDemoLevel() override {}

    LUM_TYPE(WalkingManager)
};

}
}

// The macro is used with full names outside the namespaces, so they are closed before it and
// opened again after. The class can still be named here because its unnamed namespace belongs to
// this same source file.
LUM_DESCRIBE(Vornash::ZoboRacers::WalkingManager, Vornash::VornashMiniGameBaseManager)

namespace Vornash::ZoboRacers {
namespace {

class RaceDataTest : public EngineTest {
protected:
    void SetUp() override {
        // Level 5 is disabled, and level 2 alone has rewards. Its EASY bands are listed out of
        // order by stars and HARD has a single one, which the objectives test depends on.
        AddContent("test/levels.asset.yaml", R"(class: Vornash.ZoboRacers.ZoboRacersDataAsset
levels:
  - {id: 0, num: 1}
  - {id: 1}
  - {id: 2}
  - {id: 3}
  - {id: 4}
  - {id: 5, isEnabled: false}
levelRewards:
  - levelId: 2
    items:
      - {difficulty: HARD, items: [{stolenCash: 0, stars: 3}]}
      - difficulty: EASY
        items: [{stolenCash: 2000000, stars: 2}, {stolenCash: 500000, stars: 3}, {stolenCash: 6000000, stars: 1}]
)");
        m_Data = Assets::Load<ZoboRacersDataAsset>("test/levels");
    }

    static void Pass(std::initializer_list<int> levels) {
        ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
        for (const int level : levels)
            player.GetOrAddLevelResult(0, level, DifficultyOption::EASY).hasPassed = true;
        ZoboRacersUtils::SavePlayer(player);
    }

    Ref<ZoboRacersDataAsset> m_Data;
};

TEST_F(RaceDataTest, BothSavesStayOnTheDevice) {
    EXPECT_FALSE(ZoboRacersBrandUtil::HasPlayer());
    EXPECT_TRUE(ZoboRacersBrandUtil::GetPlayer().tutorialProgress.empty());
    ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
    // Saving the same tutorial twice must leave one entry, which is why the list below reads [1].
    ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
    ZoboRacersBrandUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    // The exact text pins down the save format, including the odd spelling of storysPlayed. A
    // renamed key would no longer match saves already on a device.
    EXPECT_EQ(DeviceSettings::GetText("VornashPlayer"),
              R"({"tutorialProgress":[1],"storysPlayed":["VN_ZoboRacers Tutorial Start"],)"
              R"("messagesShown":[]})");

    // With nothing saved yet, the repair fills in the defaults: EASY, level 0 and Bristlecap, who
    // is stored as the number 2.
    ZoboRacersUtils::InvalidatePlayer(*m_Data);
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    EXPECT_EQ(player.selectedDifficulty, DifficultyOption::EASY);
    EXPECT_EQ(player.selectedLevelId, 0);
    EXPECT_EQ(player.preferredCharacter, CharacterType::BRISTLECAP);
    EXPECT_THAT(DeviceSettings::GetText("ZoboRacersPlayer"),
                testing::EndsWith(R"("preferredCharacter":2})"));
}

TEST_F(RaceDataTest, RepairDropsTheResultsOfLevelsThatAreGone) {
    // The asset has no level 9, so its result must go while that of level 1 stays.
    Pass({1, 9});
    ZoboRacersUtils::InvalidatePlayer(*m_Data);
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 1);
}

TEST_F(RaceDataTest, NextLevelFollowsTheHighestPassed) {
    // Starts as true so that the false checked below must have been written by the call.
    bool allPassed = true;
    EXPECT_EQ(ZoboRacersUtils::GetMaxPassedLevel(*m_Data, DifficultyOption::EASY), 0);
    EXPECT_EQ(ZoboRacersUtils::GetNextDifficultyOption(*m_Data, allPassed), DifficultyOption::EASY);
    EXPECT_FALSE(allPassed);
    // Despite its name, GetMaxPassedLevel gives the level after the highest one passed: 0 with no
    // results, and 3 once level 2 is passed, even though 0 and 1 are not.
    Pass({2});
    EXPECT_EQ(ZoboRacersUtils::GetMaxPassedLevel(*m_Data, DifficultyOption::EASY), 3);
    Pass({0, 1, 3, 4, 5});
    // Past the last enabled level lies a disabled one, which is the next by id.
    EXPECT_EQ(ZoboRacersUtils::GetMaxPassedLevel(*m_Data, DifficultyOption::EASY), 5);
    EXPECT_EQ(m_Data->GetMaxLevel(), 4);
    // The results were saved for EASY, so MEDIUM still starts at level 0.
    EXPECT_EQ(ZoboRacersUtils::GetMaxPassedLevel(*m_Data, DifficultyOption::MEDIUM), 0);
}

TEST_F(RaceDataTest, ObjectivesGiveTheBandsOfCashLeft) {
    EXPECT_EQ(ZoboRacersUtils::GetCashValue(5000000), "5");
    EXPECT_EQ(ZoboRacersUtils::GetCashValue(9900000), "9.9");
    EXPECT_EQ(ZoboRacersUtils::GetCashValue(0), "0");
    // Bands run from three stars down, whatever their order in the asset, and show the cash left
    // out of 10 million. Stealing 0.5 million leaves 9.5, the floor for three stars. Two stars run
    // from 9.4, one tenth lower, to 10 - 2 = 8, and one star from 7.9 to 10 - 6 = 4.
    const auto labels = ZoboRacersUtils::GetObjectiveLabels(*m_Data, 2, DifficultyOption::EASY);
    EXPECT_EQ(labels[0], "<size=150%>$</size>9.5<voffset=-0.15em><size=90%>M</size></voffset>");
    EXPECT_EQ(labels[1], "<size=150%>$</size>9.4<voffset=-0.15em><size=90%>M</size></voffset> - "
                         "8<voffset=-0.15em><size=90%>M</size></voffset>");
    EXPECT_THAT(labels[2], testing::StartsWith("<size=150%>$</size>7.9<voffset"));
    EXPECT_THAT(labels[2], testing::HasSubstr("- 4<voffset"));
    // HARD has a band for three stars only, level 3 has no rewards and level 7 does not exist.
    // Each throws instead of giving an empty result.
    EXPECT_THROW(ZoboRacersUtils::GetObjectiveLabels(*m_Data, 2, DifficultyOption::HARD),
                 std::runtime_error);
    EXPECT_THROW(m_Data->GetLevelRewards(3, DifficultyOption::EASY), std::runtime_error);
    EXPECT_THROW(m_Data->GetLevel(7), std::runtime_error);
}

TEST_F(RaceDataTest, RidersHaveTheirNames) {
    EXPECT_EQ(ZoboRacersUtils::GetCharacterName(CharacterType::QUENNA), "Quenna");
    // NONE and a bare number without a name both give an empty text and do not throw.
    EXPECT_EQ(ZoboRacersUtils::GetCharacterName(CharacterType::NONE), "");
    EXPECT_EQ(ZoboRacersUtils::GetCharacterName(CharacterType(4)), "");
}

TEST_F(RaceDataTest, PauseReachesShownObjectsOnlyAndSkipsTheManager) {
    const auto manager = Spawn<WalkingManager>();
    const auto shown = Spawn<Dudu::ScrollPosition>();
    const auto disabled = Spawn<Dudu::ScrollPosition>();
    // A disabled component on an active object is still paused. What keeps the last one out is
    // that its whole object is inactive.
    disabled->SetEnabled(false);
    const auto hidden = Spawn<Dudu::ScrollPosition>();
    hidden->GetObject()->SetActive(false);
    manager->Pause();
    EXPECT_TRUE(shown->isPaused);
    EXPECT_TRUE(disabled->isPaused);
    EXPECT_FALSE(hidden->isPaused);
    manager->Resume();
    EXPECT_FALSE(shown->isPaused);
}

}
}
