#pragma once

#include "minigames/job_board/game_manager.h"

namespace Tullova {

/// A regular level's end: the day's cash becomes stars, the saved result and the next level, the
/// one-time stories of all levels passed and of full stars play, the result shows, the all-stars
/// trophy moves, and the player's tokens and experience are paid here rather than by the hub.
class BabysitterHeroesCompleteState : public BabysitterHeroesGameState {
public:
    void Startup() override;
    void Shutdown() override;

    void AttemptPlayCompletedAllLevelsStoryScene();
    void AttemptPlayGotFullStarsScene();
    void ShowResults();

    /// Seconds between the level's end and the stories or the result.
    static constexpr float StoryDelay = 0.5f;

    /// The stars that a day's cash earns: the highest tier that the cash reaches, whatever the
    /// tiers' order; 0 below them all.
    static int StarsFor(std::vector<BabysitterHeroesResultRewardData> tiers, int cash);
    /// The level's first-time star flags that are still unset are set, and paid; a level that
    /// pays nothing new pays its repeat amount.
    static Minigames::Payment PayStars(int levelId, int stars, const Minigames::RewardAmounts& row);
    /// Whether every playable level has reached its three-star tier.
    static bool HasAllStars(const BabysitterHeroesDataAsset& gameData,
                            const BabysitterHeroesPlayerData& player, DifficultyOption difficulty);

private:
    void LeaveResults();

    /// The level that the record selected after a first pass, taken on when the result is left.
    std::optional<BabysitterHeroesLevelData> m_NextLevel;

    LUM_TYPE(BabysitterHeroesCompleteState)
};

}
