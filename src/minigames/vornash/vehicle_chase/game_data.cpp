/*
 * Looks up the race's levels and star tiers, turns them into labels, and reads and writes the
 * player's saved progress. The asset's lookups for a single level or set of tiers scan plain
 * vectors in order and throw when nothing matches, so a caller gets a usable result or an
 * exception. The progress helpers share one stored record and keep no copy of it between calls.
 * The level to play next comes from both sides: the ids from the asset, the passes from the
 * record.
 */
#include "minigames/vornash/vehicle_chase/game_data.h"

#include "minigames/framework/data/stored_record.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::CharacterType, NONE, TABBET, BRISTLECAP, QUENNA)
LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::ZoboRacersSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersResultRewardData, Fields(stolenCash, stars))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersLevelResultRewardDifficultyData,
                    Fields(difficulty, items))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersLevelResultRewardData, Fields(levelId, items))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersLevelData,
                    Fields(isEnabled, id, name, num, robberTravelTime, robberStealingTime,
                           sceneFilePath, startSceneName, trackSceneNames, endSceneName,
                           hasResultRewards))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersDataAsset, Engine::DataAsset,
             Fields(levels, levelRewards))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersGameSessionData,
                    Fields(robberTravelTime, robberStealingTime, totalCash, remainingCash,
                           distanceToGoalRemain, distanceGoalTotal, stars, characterType,
                           resultType, newLevelPassed, isStarted, isBestScore, isActive,
                           isCompleted, levelId))
LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::ZoboRacersPlayerGameData, Base(Dudu::GamePlayerData),
                    Fields(preferredCharacter))

namespace Vornash::ZoboRacers {

namespace {

constexpr Dudu::StoredRecord<ZoboRacersPlayerGameData> Record{Dudu::PlayerPrefNames::VN_ZOBO_RACERS,
                                                              Dudu::RecordStore::Device};

/// The bands of the objectives are this much apart.
constexpr int BandStep = 100000;
constexpr int Million = 1000000;

}

// Returns copies in the asset's order, so changing the result leaves the asset as it was. Empty
// when no level is enabled.
std::vector<ZoboRacersLevelData> ZoboRacersDataAsset::GetEnabledLevels() const {
    std::vector<ZoboRacersLevelData> enabled;
    for (const ZoboRacersLevelData& level : levels)
        if (level.isEnabled)
            enabled.push_back(level);
    return enabled;
}

int ZoboRacersDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &ZoboRacersLevelData::isEnabled));
}

// The reference points into `levels`, so it holds only as long as that vector isn't changed.
const ZoboRacersLevelData& ZoboRacersDataAsset::GetLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &ZoboRacersLevelData::id);
    if (found == levels.end())
        throw std::runtime_error(fmt::format("The race has no level {}", id));
    return *found;
}

int ZoboRacersDataAsset::GetMaxLevel() const {
    // Starts empty rather than at 0, so that "no enabled level" can't be mistaken for an id. The
    // first enabled level is compared with itself: ids 3, 7 and 5 give 3, then 7, then 7 again.
    std::optional<int> most;
    for (const ZoboRacersLevelData& level : levels)
        if (level.isEnabled)
            most = std::max(most.value_or(level.id), level.id);
    if (!most)
        throw std::runtime_error("The race has no enabled level");
    return *most;
}

const std::vector<ZoboRacersResultRewardData>&
ZoboRacersDataAsset::GetLevelRewards(int levelId, DifficultyOption difficulty) const {
    const auto level =
        std::ranges::find(levelRewards, levelId, &ZoboRacersLevelResultRewardData::levelId);
    // A level without an entry and an entry without the difficulty both fall through to the same
    // exception. Only the first entry with the level's id is searched.
    if (level != levelRewards.end()) {
        const auto tiers = std::ranges::find(
            level->items, difficulty, &ZoboRacersLevelResultRewardDifficultyData::difficulty);
        if (tiers != level->items.end())
            return tiers->items;
    }
    throw std::runtime_error(fmt::format("The race has no star tiers for level {} at {}", levelId,
                                         EnumName(difficulty)));
}

// A new session has `isActive` true, but a reset one has it false, so the race clock must be
// switched on again afterwards. The robber's times and `levelId` are also left as they were.
void ZoboRacersGameSessionData::ResetToStart() {
    resultType = ZoboRacersSessionResultType::UNKNOWN;
    distanceToGoalRemain = 0;
    distanceGoalTotal = 0;
    stars = 0;
    isStarted = false;
    isBestScore = false;
    isActive = false;
    isCompleted = false;
}

bool ZoboRacersUtils::HasPlayer() {
    return Record.Exists();
}

ZoboRacersPlayerGameData ZoboRacersUtils::GetPlayer() {
    return Record.Get();
}

void ZoboRacersUtils::SavePlayer(const ZoboRacersPlayerGameData& playerData) {
    Record.Save(playerData);
}

void ZoboRacersUtils::ClearPlayer() {
    Record.Clear();
}

void ZoboRacersUtils::InvalidatePlayer(const ZoboRacersDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels),
                       [](ZoboRacersPlayerGameData& player, Dudu::RecordRepairs& repairs) {
                           Dudu::RepairEnum(player.preferredCharacter, CharacterType::BRISTLECAP,
                                            "preferredCharacter", repairs);
                           // NONE is a proper value of the enum, so it needs this check of its own
                           // beside the enum repair.
                           if (player.preferredCharacter == CharacterType::NONE)
                               player.preferredCharacter = CharacterType::BRISTLECAP;
                       });
}

std::string ZoboRacersUtils::GetCashValue(int value) {
    const double millions = double(value) / Million;
    // Whole millions are printed without a decimal: 7000000 gives "7" and 6900000 gives "6.9". The
    // fraction is rounded to one place, so 9960000 gives "10.0".
    if (millions == std::floor(millions))
        return fmt::format("{}", int64_t(millions));
    return fmt::format("{:.1f}", millions);
}

std::array<std::string, 3> ZoboRacersUtils::GetObjectiveLabels(const ZoboRacersDataAsset& gameData,
                                                               int levelId,
                                                               DifficultyOption difficulty) {
    // A copy, because the sort below must not reorder the tiers in the asset.
    std::vector<ZoboRacersResultRewardData> tiers = gameData.GetLevelRewards(levelId, difficulty);
    // The labels read tiers 0 to 2, so a shorter list has to stop here. Tiers beyond the third,
    // after sorting, are ignored.
    if (tiers.size() < 3)
        throw std::runtime_error(
            fmt::format("Level {} of the race has fewer than three star tiers", levelId));
    // Most stars first, whatever order the asset lists them in, since the labels are built from
    // the best tier down.
    std::ranges::stable_sort(tiers, std::greater<>(), &ZoboRacersResultRewardData::stars);
    const auto band = [](int upper, int lower) {
        return fmt::format("<size=150%>$</size>{}<voffset=-0.15em><size=90%>M</size></voffset> - "
                           "{}<voffset=-0.15em><size=90%>M</size></voffset>",
                           GetCashValue(upper), GetCashValue(lower));
    };
    const int top = GameConstants::totalCash;
    // The tiers hold cash stolen, while the labels show cash left. With tiers of 0, 3000000 and
    // 6000000 stolen, the labels read 10M, then 9.9M - 7M, then 6.9M - 4M. Each lower band starts
    // one `BandStep` under the end of the band above, so that no amount shown belongs to two
    // bands.
    return {fmt::format("<size=150%>$</size>{}<voffset=-0.15em><size=90%>M</size></voffset>",
                        GetCashValue(top - tiers[0].stolenCash)),
            band(top - BandStep - tiers[0].stolenCash, top - tiers[1].stolenCash),
            band(top - BandStep - tiers[1].stolenCash, top - tiers[2].stolenCash)};
}

int ZoboRacersUtils::GetMaxPassedLevel(const ZoboRacersDataAsset& gameData,
                                       DifficultyOption difficulty) {
    std::vector<int> ids;
    for (const ZoboRacersLevelData& level : gameData.levels)
        ids.push_back(level.id);
    // Both the search for the highest pass and `upper_bound` below rely on ascending ids; the
    // asset's own order doesn't matter.
    std::ranges::sort(ids);
    const ZoboRacersPlayerGameData player = GetPlayer();
    std::optional<int> highest;
    // Runs through every id without stopping at a gap, so the last match is the highest pass: with
    // 1 and 3 passed out of 1 to 4, `highest` is 3 and the result is 4.
    for (const int id : ids)
        if (player.HasPassedLevel(0, id, difficulty))
            highest = id;
    if (!highest)
        return 0;
    const auto next = std::ranges::upper_bound(ids, *highest);
    // Past the last id there is nothing further to play, so the highest passed level is returned
    // again.
    return next == ids.end() ? *highest : *next;
}

DifficultyOption ZoboRacersUtils::GetNextDifficultyOption(const ZoboRacersDataAsset& gameData,
                                                          bool& allLevelsPassed) {
    // The flag is written on both ways out, so the caller needn't set it first.
    allLevelsPassed = false;
    for (const DifficultyOption difficulty : Dudu::Difficulties)
        if (GetMaxPassedLevel(gameData, difficulty) != gameData.GetMaxLevel())
            return difficulty;
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

std::string ZoboRacersUtils::GetCharacterName(CharacterType type) {
    switch (type) {
    case CharacterType::TABBET:
        return "Tabbet";
    case CharacterType::BRISTLECAP:
        return "Bristlecap";
    case CharacterType::QUENNA:
        return "Quenna";
    default:
        return {};
    }
}

}
