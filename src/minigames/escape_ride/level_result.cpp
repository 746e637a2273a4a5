/*
 * Works out what a finished ride is worth: its stars, what it changes in the player's record, the
 * tokens and XP it pays, and the difficulty to offer next. Record goes first, since the gained
 * stars and the first pass it reports are what PayStars and NextDifficulty work from. Record
 * changes the playerData it is handed, while PayStars keeps its once-only flags in vyxPrefs, apart
 * from that record.
 */
#include "minigames/escape_ride/level_result.h"

#include "core/save/vyx_prefs.h"

namespace Dudu::Gorvane::EscapeQuelmont::LevelResult {
namespace {

constexpr int Area = 0;
constexpr int FullStars = 3;

}

// The rows may come in any order: the copy is sorted by stars, highest first, and the first row
// within the total wins. With 1, 2 and 3 stars at 100, 200 and 300, a total of 250 passes over 300
// and stops at 200, giving 2; exactly 300 gives 3.
int StarsFor(std::vector<EscapeQuelmontResultRewardData> rows, float total) {
    std::ranges::stable_sort(rows, std::greater(), &EscapeQuelmontResultRewardData::stars);
    const auto reached =
        std::ranges::find_if(rows, [total](const auto& row) { return float(row.score) <= total; });
    return reached == rows.end() ? 0 : reached->stars;
}

LevelCompletion Record(const EscapeQuelmontDataAsset& gameData,
                       EscapeQuelmontPlayerGameData& playerData,
                       const EscapeQuelmontLevelData& level, DifficultyOption difficulty,
                       bool hasPassed, float total) {
    LevelCompletion completion;
    if (hasPassed && level.hasResultRewards)
        completion.stars = StarsFor(gameData.GetLevelRewards(level.id, difficulty), total);

    GamePlayerLevelResultData& result = playerData.GetOrAddLevelResult(Area, level.id, difficulty);
    // Compared before the bests below are raised, or nothing would ever count as gained. It is the
    // whole star count, not the difference: 3 stars over an earlier 1 give 3, and 1 over 1 gives
    // 0.
    completion.gainedStars = completion.stars > result.statusScore ? completion.stars : 0;
    completion.isBestScore = result.playCount >= 1 && total > result.bestScore;
    ++result.playCount;
    result.bestScore = std::max(result.bestScore, total);
    result.statusScore = std::max(result.statusScore, completion.stars);

    if (result.hasPassed || !hasPassed)
        return completion;
    completion.isFirstPass = true;
    result.hasPassed = true;
    // On the last level the cap makes next equal to this level, so a first pass there is reported
    // without moving the selection.
    const int next = std::min(level.id + 1, gameData.GetMaxLevel());
    const int statusScore = result.statusScore;
    if (next == level.id || playerData.HasPassedLevel(Area, next, difficulty))
        return completion;
    completion.newLevelPassed = statusScore > 0;
    if (completion.newLevelPassed)
        completion.nextLevel = playerData.selectedLevelId = next;
    return completion;
}

bool HasFastCompletedAll(const EscapeQuelmontDataAsset& gameData,
                         const EscapeQuelmontPlayerGameData& playerData,
                         DifficultyOption difficulty) {
    const int levelCount = gameData.GetEnabledLevelsCount();
    int fastCount = 0;
    for (int id = 0; id < levelCount; ++id) {
        const GamePlayerLevelResultData* result = playerData.FindLevelResult(Area, id, difficulty);
        // A level without a record ends the count early, which leaves fastCount short and the
        // answer false.
        if (!result)
            break;
        const std::vector<EscapeQuelmontResultRewardData>& rows =
            gameData.GetLevelRewards(id, difficulty);
        // The rows run from one star to three: the last that the best beats says the stars.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (float(row->score) < result->bestScore) {
                fastCount += row->stars >= FullStars ? 1 : 0;
                break;
            }
        }
    }
    return levelCount > 0 && fastCount >= levelCount;
}

Minigames::Payment PayStars(int levelId, int gainedStars, int stars,
                            const Minigames::RewardAmounts& row) {
    struct FirstTime {
        int stars;
        int tokens;
        int xp;
    };
    Minigames::Payment payment;
    // The tiers add up: 2 stars gained with no flag set pay tiers 2, 1 and 0 together, and gaining
    // 3 later pays tier 3 alone. Each flag is set as its tier is added, so the same tier is not
    // added again.
    for (const FirstTime& tier :
         {FirstTime{3, row.Star3Token, row.Star3XP}, FirstTime{2, row.Star2Token, row.Star2XP},
          FirstTime{1, row.Star1Token, row.Star1XP}, FirstTime{0, row.Star0Token, row.Star0XP}}) {
        const std::string key = EscapeQuelmontUtils::GetStarFlagKey(levelId, tier.stars);
        if (gainedStars >= tier.stars && !vyxPrefs::HasKey(key)) {
            vyxPrefs::Set(key, true);
            payment.tokens += tier.tokens;
            payment.xp += tier.xp;
        }
    }
    // The flags are the level's over every difficulty: stars gained where they are all set
    // earn what a replay earns, not nothing.
    if (payment.tokens == 0) {
        const std::array<Minigames::Payment, 3> repeats = {
            Minigames::Payment{row.RepeatStar1Token, row.RepeatStar1XP},
            Minigames::Payment{row.RepeatStar2Token, row.RepeatStar2XP},
            Minigames::Payment{row.RepeatStar3Token, row.RepeatStar3XP}};
        // Star counts start at 1 and the array at 0: 2 stars take repeats[1]. A ride without stars
        // earns no repeat reward.
        if (stars >= 1)
            payment = repeats[size_t(std::min(stars, FullStars) - 1)];
        else
            payment = {};
    }
    return payment;
}

std::optional<std::pair<DifficultyOption, int>>
NextDifficulty(const EscapeQuelmontDataAsset& gameData,
               const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty,
               bool wasFirstPass) {
    // A first pass of the last level leaves nothing new to select, so the play's first pass,
    // not the moved selection, says that a difficulty has just been finished.
    if (!wasFirstPass ||
        playerData.GetLevelCompleteCount(Area, difficulty) != gameData.GetEnabledLevelsCount())
        return std::nullopt;
    bool allLevelsPassed = false;
    const DifficultyOption next =
        EscapeQuelmontUtils::GetNextDifficultyOption(gameData, playerData, allLevelsPassed);
    if (allLevelsPassed)
        return std::nullopt;
    return std::pair{next, EscapeQuelmontUtils::GetMaxPassedLevel(gameData, playerData, next)};
}

}
