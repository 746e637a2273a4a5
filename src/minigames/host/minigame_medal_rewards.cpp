/*
 * Turns stored amounts of tokens and experience into what a game pays. A caller takes a game's row
 * from the table, already doubled if it is the game of the day, and then asks it for the payment
 * of a medal or a number of stars.
 */
#include "minigames/host/minigame_medal_rewards.h"

#include "minigames/host/minigame_info.h"

// The field description and DoubleValues both expand this list, so an amount added to
// RewardAmounts has to be named here too, or it is neither described nor doubled.
#define REWARD_AMOUNTS                                                                             \
    NoMedalTokens, BrozeMedalTokens, SilverMedalTokens, GoldMedalTokens, NoMedalXP, BronzeMedalXP, \
        SilverMedalXP, GoldMedalXP, ClueTokens, ClueXP, Star0Token, Star1Token, Star2Token,        \
        Star3Token, RepeatStar0Token, RepeatStar1Token, RepeatStar2Token, RepeatStar3Token,        \
        Star0XP, Star1XP, Star2XP, Star3XP, RepeatStar0XP, RepeatStar1XP, RepeatStar2XP,           \
        RepeatStar3XP, ParticipationTokens, ParticipationXP

LUM_DESCRIBE_RECORD(Minigames::RewardAmounts, Fields(REWARD_AMOUNTS))
LUM_DESCRIBE_RECORD(Minigames::SubMinigameReward, Base(Minigames::RewardAmounts),
                    Fields(SubMinigameRewardName))
LUM_DESCRIBE_RECORD(Minigames::MinigameReward, Base(Minigames::RewardAmounts),
                    Fields(MinigameType, SubGameRewards))
LUM_DESCRIBE(Minigames::MinigameMedalRewards, Engine::DataAsset, Fields(MinigameRewards))

namespace Minigames {

Payment RewardAmounts::ForMedal(MinigameMedal medal) const {
    switch (medal) {
    case MinigameMedal::GOLD:
        return {GoldMedalTokens, GoldMedalXP};
    case MinigameMedal::SILVER:
        return {SilverMedalTokens, SilverMedalXP};
    case MinigameMedal::BRONZE:
        return {BrozeMedalTokens, BronzeMedalXP};
    // The no-medal amounts come from the data and need not be zero.
    default:
        return {NoMedalTokens, NoMedalXP};
    }
}

Payment RewardAmounts::ForStars(int stars, bool isRepeat) const {
    const Payment first[] = {
        {Star0Token, Star0XP}, {Star1Token, Star1XP}, {Star2Token, Star2XP}, {Star3Token, Star3XP}};
    // Has to stay as long as `first`, because the range check below measures that array alone and
    // then guards both.
    const Payment repeat[] = {{RepeatStar0Token, RepeatStar0XP},
                              {RepeatStar1Token, RepeatStar1XP},
                              {RepeatStar2Token, RepeatStar2XP},
                              {RepeatStar3Token, RepeatStar3XP}};
    if (stars < 0 || stars >= std::ssize(first))
        return {};
    return isRepeat ? repeat[stars] : first[stars];
}

void RewardAmounts::DoubleValues() {
    const auto doubleEach = [](auto&... amounts) { ((amounts *= 2), ...); };
    doubleEach(REWARD_AMOUNTS);
}

void MinigameReward::DoubleValues() {
    // The qualified name is needed: a plain DoubleValues() would call this method again without
    // end.
    RewardAmounts::DoubleValues();
    for (SubMinigameReward& subGame : SubGameRewards)
        subGame.DoubleValues();
}

MinigameReward MinigameMedalRewards::GetMinigameReward(MiniGameType type) const {
    const auto row = std::ranges::find(MinigameRewards, type, &MinigameReward::MinigameType);
    if (row == MinigameRewards.end())
        return {};
    // A copy, so the table keeps its base amounts. Doubling the row itself would add up over
    // calls: 10 would become 20, then 40.
    MinigameReward reward = *row;
    if (type == MinigameInfo::GetGOTDMinigameNow())
        reward.DoubleValues();
    return reward;
}

}
