#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/host/minigame_medal_rewards.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// What a finished ride changed in the player's record.
struct LevelCompletion {
    int stars = 0;
    /// The stars above the best the record held before: those that earn first-time rewards.
    int gainedStars = 0;
    /// An earlier play exists and this one's total beat its best.
    bool isBestScore = false;
    /// This play passed a level that the record had not passed at this difficulty.
    bool isFirstPass = false;
    /// The first pass moved the selection on to a level not yet passed.
    bool newLevelPassed = false;
    /// The level now selected, when the first pass moved it.
    std::optional<int> nextLevel;
};

/// The rules by which the end of a ride scores, pays and moves on; none of them saves.
namespace LevelResult {
/// The stars of the highest row whose score the total reaches; 0 when it reaches none.
int StarsFor(std::vector<EscapeQuelmontResultRewardData> rows, float total);
/// Counts the play in the record, keeps its best, and after a first pass selects the next
/// level when this one earned stars.
LevelCompletion Record(const EscapeQuelmontDataAsset& gameData,
                       EscapeQuelmontPlayerGameData& playerData,
                       const EscapeQuelmontLevelData& level, DifficultyOption difficulty,
                       bool hasPassed, float total);
/// Whether every enabled level's best beats its three-star row at the difficulty.
bool HasFastCompletedAll(const EscapeQuelmontDataAsset& gameData,
                         const EscapeQuelmontPlayerGameData& playerData,
                         DifficultyOption difficulty);
/// First-time rewards for the stars gained, each paid once per level, and the repeat reward of
/// the play's stars whenever none of those was due. Sets the flags of what it pays.
Minigames::Payment PayStars(int levelId, int gainedStars, int stars,
                            const Minigames::RewardAmounts& row);
/// After a first pass that finished a difficulty's levels, the difficulty to offer next, with the
/// level to select there; none when the difficulty is not finished or every one is.
std::optional<std::pair<DifficultyOption, int>>
NextDifficulty(const EscapeQuelmontDataAsset& gameData,
               const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty,
               bool wasFirstPass);
}

}
