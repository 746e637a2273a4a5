/*
 * Checks how a finished level turns cash into stars, stars into a payment, and the outcome into
 * the player's saved record. StarsFor, PayStars and HasAllStars are called directly with made-up
 * input, while Finish sends the manager through the real complete state. Payments and results are
 * saved as they are made, so the calls within a test build on each other and their order matters.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/job_board/complete_state.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tullova {
namespace {

// Needs only the manager and its game data: no HUD, board or canvas is given to it.
class CompleteTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    CompleteTest() {
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        RunFrames();
    }

    /// Ends the level with that cash, as the active state does.
    void Finish(int level, int cash) {
        m_Game->currentLevel = level;
        m_Game->levelData = m_Game->gameData->GetLevel(level);
        // The reset goes before the cash, or it would wipe the amount just given; the state is set
        // last because it works from all of these values on entry.
        m_Game->sessionData.ResetToStart();
        m_Game->sessionData.cash = cash;
        m_Game->SetState<BabysitterHeroesCompleteState>();
    }

    Ref<BabysitterHeroesGameManager> m_Game;
};

TEST_F(CompleteTest, TheHighestTierThatTheCashReachesGivesTheStarsWhateverTheirOrder) {
    // The tiers are out of order on purpose. Cash of 89 reaches 20 and 60 but not 90, so it gives
    // 2 stars; a target counts as reached when the cash equals it.
    const std::vector<BabysitterHeroesResultRewardData> tiers = {{60, 2}, {20, 1}, {90, 3}};
    for (const auto& [cash, stars] : std::vector<std::pair<int, int>>{
             {0, 0}, {19, 0}, {20, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {500, 3}})
        EXPECT_EQ(BabysitterHeroesCompleteState::StarsFor(tiers, cash), stars) << cash;
    // Without tiers there is nothing to reach, so any cash gives no star.
    EXPECT_EQ(BabysitterHeroesCompleteState::StarsFor({}, 100), 0);
}

TEST_F(CompleteTest, FirstTimeStarsPayOnceAndARepeatPaysItsOwn) {
    Minigames::RewardAmounts row;
    row.Star1Token = 10;
    row.Star2Token = 20;
    row.Star3Token = 30;
    row.RepeatStar2Token = 4;
    row.Star1XP = 1;
    row.Star2XP = 2;
    row.RepeatStar2XP = 7;
    using State = BabysitterHeroesCompleteState;
    // Two new stars pay together: 10 + 20 tokens and 1 + 2 XP.
    EXPECT_EQ(State::PayStars(0, 2, row), (Minigames::Payment{30, 3}));
    EXPECT_TRUE(vyxPrefs::HasKey("TOLV_BabysitterHeroes0_2Star"));
    // Stars one and two are already flagged for level 0, so only the third pays: 30 tokens, and no
    // XP since the row sets none for it.
    EXPECT_EQ(State::PayStars(0, 3, row), (Minigames::Payment{30, 0}));
    // Nothing is new now, so the repeat amounts for two stars are paid, and those alone.
    EXPECT_EQ(State::PayStars(0, 2, row), (Minigames::Payment{4, 7}));
    EXPECT_EQ(State::PayStars(0, 0, row), (Minigames::Payment{0, 0}));
    EXPECT_FALSE(vyxPrefs::HasKey("TOLV_BabysitterHeroes1_1Star")) << "each level has its own";
}

TEST_F(CompleteTest, AFirstPassSelectsTheNextLevelAndAFirstPlayIsNeverANewBest) {
    // In the game's data 100 reaches the top tier of level 0, and the checks can follow at once
    // because the state does its reckoning on entry.
    Finish(0, 100);
    EXPECT_EQ(m_Game->sessionData.stars, 3);
    EXPECT_TRUE(m_Game->sessionData.IsResultPassed());
    EXPECT_TRUE(m_Game->sessionData.newLevelPassed);
    EXPECT_FALSE(m_Game->sessionData.isBestScore);
    BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    const int highest = m_Game->gameData->GetMaxLevelId();
    // The min keeps the test true for game data whose highest level is 0.
    EXPECT_EQ(player.selectedLevelId, std::min(1, highest));
    EXPECT_EQ(m_Game->currentLevel, 0) << "the level just played stays until the result is left";

    // One more than the last cash is a new best, but the level was passed before, so it does not
    // count as newly passed.
    Finish(0, 101);
    EXPECT_TRUE(m_Game->sessionData.isBestScore);
    EXPECT_FALSE(m_Game->sessionData.newLevelPassed);
    Finish(0, 5);
    EXPECT_FALSE(m_Game->sessionData.isBestScore);
    EXPECT_EQ(m_Game->sessionData.resultType, BabysitterHeroesSessionResultType::FAILED);
    player = BabysitterHeroesUtils::GetPlayer();
    const auto* result = player.FindLevelResult(0, 0, DifficultyOption::EASY);
    ASSERT_TRUE(result);
    // The failed third play is counted, yet best score and stars keep their highest values: 101
    // and 3.
    EXPECT_EQ(result->playCount, 3);
    EXPECT_EQ(result->bestScore, 101);
    EXPECT_EQ(result->statusScore, 3);
    m_Game->RemoveState();
}

TEST_F(CompleteTest, AllStarsNeedsTheTopTierOnEveryPlayableLevel) {
    const BabysitterHeroesDataAsset& data = *m_Game->gameData;
    BabysitterHeroesPlayerData player;
    // The last tier is read as the top one, so the asset must list its tiers with the highest
    // target at the end.
    for (const BabysitterHeroesLevelData& level : data.GetLevels())
        player.levelResults.push_back(
            {.level = level.id, .bestScore = float(level.resultRewards.back().passTarget)});
    EXPECT_TRUE(BabysitterHeroesCompleteState::HasAllStars(data, player, DifficultyOption::EASY));
    // One dollar short on a single level is enough to lose the claim.
    player.levelResults.back().bestScore -= 1;
    EXPECT_FALSE(BabysitterHeroesCompleteState::HasAllStars(data, player, DifficultyOption::EASY));
    // With its entry gone the level counts as unplayed, which must fail as well instead of being
    // skipped.
    player.levelResults.pop_back();
    EXPECT_FALSE(BabysitterHeroesCompleteState::HasAllStars(data, player, DifficultyOption::EASY));
}

}
}
