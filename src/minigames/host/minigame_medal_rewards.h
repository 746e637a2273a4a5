#pragma once

#include "engine/engine.h"
#include "minigames/host/mini_game_type.h"

namespace Minigames {

/// Tokens and experience that are paid together.
struct Payment {
    int tokens = 0;
    int xp = 0;

    bool operator==(const Payment&) const = default;
};

/// What a game or a sub-game pays. The hub reads the medal amounts; the others are for games that
/// pay their own rewards.
struct RewardAmounts {
    int NoMedalTokens = 0, BrozeMedalTokens = 0, SilverMedalTokens = 0, GoldMedalTokens = 0;
    int NoMedalXP = 0, BronzeMedalXP = 0, SilverMedalXP = 0, GoldMedalXP = 0;
    int ClueTokens = 0, ClueXP = 0;
    int Star0Token = 0, Star1Token = 0, Star2Token = 0, Star3Token = 0;
    int RepeatStar0Token = 0, RepeatStar1Token = 0, RepeatStar2Token = 0, RepeatStar3Token = 0;
    int Star0XP = 0, Star1XP = 0, Star2XP = 0, Star3XP = 0;
    int RepeatStar0XP = 0, RepeatStar1XP = 0, RepeatStar2XP = 0, RepeatStar3XP = 0;
    int ParticipationTokens = 0, ParticipationXP = 0;

    Payment ForMedal(MinigameMedal medal) const;
    /// Nothing for a count outside 0 to 3.
    Payment ForStars(int stars, bool isRepeat) const;
    void DoubleValues();

    LUM_RECORD(RewardAmounts)
};

struct SubMinigameReward : RewardAmounts {
    std::string SubMinigameRewardName;

    LUM_RECORD(SubMinigameReward)
};

struct MinigameReward : RewardAmounts {
    MiniGameType MinigameType{};
    std::vector<SubMinigameReward> SubGameRewards;

    /// Those of the sub-games too.
    void DoubleValues();

    LUM_RECORD(MinigameReward)
};

/// The table of what each minigame pays.
class MinigameMedalRewards : public DataAsset {
public:
    /// Doubled for the game of the day; all zero for a game without a row.
    MinigameReward GetMinigameReward(MiniGameType type) const;

    std::vector<MinigameReward> MinigameRewards;

    LUM_TYPE(MinigameMedalRewards)
};

}
