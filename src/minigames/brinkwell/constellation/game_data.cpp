/*
 * Describes the constellation game's data types to the engine, and implements the lookups in its
 * level and name assets, the changes to one attempt's session and the access to the stored player
 * record. Level lookups pass the asset's own lists to the shared LevelTables helpers, while
 * constellations are searched for here by id. The player functions all go through one record
 * object. Choosing the next difficulty joins both sides, comparing the player's passed levels with
 * the enabled levels in the asset.
 */
#include "minigames/brinkwell/constellation/game_data.h"

#include "minigames/brinkwell/base/level_tables.h"

using namespace Brinkwell::ConstellationNavigation;

LUM_DESCRIBE_ENUM(Brinkwell::ConstellationNavigation::ConstellationNavigationSessionResultType,
                  UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(Brinkwell::ConstellationNavigation::Hemisphere, SOUTHERN, NORTHERN)
LUM_DESCRIBE_ENUM(Brinkwell::ConstellationNavigation::Season, SUMMER, AUTUMN, WINTER, SPRING)
LUM_DESCRIBE_RECORD(Brinkwell::ConstellationNavigation::ConstellationNavigationLevelData,
                    Fields(isEnabled, id, num, name, sceneName, hemisphere, season,
                           hasResultRewards))
LUM_DESCRIBE_RECORD(
    Brinkwell::ConstellationNavigation::ConstellationNavigationDifficultySettingData,
    Fields(option, isStarMapCooldownEnabled, starDensityFactor, connstellationsToFindFactor))
LUM_DESCRIBE_RECORD(Brinkwell::ConstellationNavigation::ConstellationNavigationResultRewardData,
                    Fields(difficulty, completionTime, medals))
LUM_DESCRIBE_RECORD(
    Brinkwell::ConstellationNavigation::ConstellationNavigationLevelResultRewardData,
    Fields(levelId, items))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationDataAsset,
             Engine::DataAsset, Fields(sceneFolderPath, levels, difficulties, levelRewards))
LUM_DESCRIBE_RECORD(Brinkwell::ConstellationNavigation::ConstellationNavigationConstellationData,
                    Fields(id, name))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationInfoDataAsset,
             Engine::DataAsset, Fields(items))
LUM_DESCRIBE_RECORD(
    Brinkwell::ConstellationNavigation::ConstellationNavigationConstellationSessionData,
    Fields(id, isComplete))
LUM_DESCRIBE_RECORD(Brinkwell::ConstellationNavigation::ConstellationNavigationSessionData,
                    Fields(passedTime, medals, constellations, resultType, isActive, isStarted,
                           isCompleted, newLevelPassed))

namespace Brinkwell::ConstellationNavigation {
namespace {

// Goes to the lookups that must produce a result. FindLevel, GetEnabledLevels and
// GetEnabledLevelsCount can express "none" in what they return and do without it.
constexpr char DataName[] = "The constellation game's data";

// Holds where the record is kept, not the player's progress itself, which is why it can be a
// constant.
constexpr Dudu::StoredRecord<ConstellationNavigationPlayerData> Record{
    Dudu::PlayerPrefNames::BK_CONSTELLATION_NAVIGATION, Dudu::RecordStore::Device};

}

const ConstellationNavigationLevelData* ConstellationNavigationDataAsset::FindLevel(int id) const {
    return LevelTables::FindLevel(levels, id);
}

const ConstellationNavigationLevelData& ConstellationNavigationDataAsset::GetLevel(int id) const {
    return LevelTables::GetLevel(levels, id, DataName);
}

const ConstellationNavigationDifficultySettingData&
ConstellationNavigationDataAsset::GetDifficulty(DifficultyOption option) const {
    return LevelTables::GetDifficulty(difficulties, option, DataName);
}

const ConstellationNavigationResultRewardData&
ConstellationNavigationDataAsset::GetLevelResultReward(int levelId,
                                                       DifficultyOption difficulty) const {
    return LevelTables::GetLevelResultReward(levelRewards, levelId, difficulty, DataName,
                                             "par time");
}

// An id, not a count: with ids 1 and 4 enabled and 7 disabled this gives 4, while
// GetEnabledLevelsCount gives 2.
int ConstellationNavigationDataAsset::GetMaxLevelId() const {
    return LevelTables::MaxLevelIdWhere(levels, &ConstellationNavigationLevelData::isEnabled,
                                        DataName, "enabled level");
}

// The levels are copied out, so changing the returned list leaves the asset as it was.
std::vector<ConstellationNavigationLevelData>
ConstellationNavigationDataAsset::GetEnabledLevels() const {
    return LevelTables::LevelsWhere(levels, &ConstellationNavigationLevelData::isEnabled);
}

int ConstellationNavigationDataAsset::GetEnabledLevelsCount() const {
    return LevelTables::CountWhere(levels, &ConstellationNavigationLevelData::isEnabled);
}

std::string ConstellationNavigationDataAsset::GetScenePath(
    const ConstellationNavigationLevelData& level) const {
    return LevelTables::ScenePath(sceneFolderPath, level);
}

// The result refers into `items`, so it must not be kept across a change to that list. Should an
// id occur twice, the first entry wins.
const ConstellationNavigationConstellationData&
ConstellationNavigationInfoDataAsset::GetConstellation(int id) const {
    const auto found = std::ranges::find(items, id, &ConstellationNavigationConstellationData::id);
    if (found == items.end())
        throw std::runtime_error(fmt::format("No constellation has the id {}", id));
    return *found;
}

// The `isComplete` marks stay along with the list, so a constellation found in the last attempt
// still reads as complete until its entry is replaced.
void ConstellationNavigationSessionData::Reset() {
    resultType = ConstellationNavigationSessionResultType::UNKNOWN;
    passedTime = 0;
    medals = 0;
    isStarted = false;
    isCompleted = false;
}

bool ConstellationNavigationSessionData::HasConstellation(int id) const {
    return std::ranges::find(constellations, id,
                             &ConstellationNavigationConstellationSessionData::id) !=
           constellations.end();
}

// With 2 complete and 5 still open, this is true for 2 and false for both 5 and 9.
// HasConstellation tells the last two apart.
bool ConstellationNavigationSessionData::HasConstellationComplete(int id) const {
    const auto found =
        std::ranges::find(constellations, id, &ConstellationNavigationConstellationSessionData::id);
    // The end check must come first, as there is no entry to read when the id is absent.
    return found != constellations.end() && found->isComplete;
}

// Marking the same constellation twice changes nothing more. Only the first entry with the id is
// marked, which relies on each id being listed once.
void ConstellationNavigationSessionData::SetConstellationComplete(int id) {
    const auto found =
        std::ranges::find(constellations, id, &ConstellationNavigationConstellationSessionData::id);
    if (found != constellations.end())
        found->isComplete = true;
}

bool ConstellationNavigationUtils::HasPlayer() {
    return Record.Exists();
}

// The caller gets its own copy; changes to it reach the settings only through SavePlayer.
ConstellationNavigationPlayerData ConstellationNavigationUtils::GetPlayer() {
    return Record.Get();
}

void ConstellationNavigationUtils::SavePlayer(const ConstellationNavigationPlayerData& playerData) {
    Record.Save(playerData);
}

void ConstellationNavigationUtils::ClearPlayer() {
    Record.Clear();
}

void ConstellationNavigationUtils::InvalidatePlayer(
    const ConstellationNavigationDataAsset& gameData) {
    // Called for its effect on the stored record; the result is not needed. Passing all levels
    // instead of the enabled ones keeps a player's results when a level is switched off.
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

// Rounding comes before the cast because the cast alone would cut the fraction off: 89.7 reads
// "90s", not "89s".
std::string
ConstellationNavigationUtils::GetObjectiveLabel(const ConstellationNavigationDataAsset& gameData,
                                                int levelId, DifficultyOption difficulty) {
    // Halves go to the even neighbour: 90.5 seconds reads "90s".
    return fmt::format(
        "{}s",
        int(std::nearbyint(gameData.GetLevelResultReward(levelId, difficulty).completionTime)));
}

std::string ConstellationNavigationUtils::GetHemisphereName(Hemisphere hemisphere) {
    // Any value other than NORTHERN reads as "Southern", unlike an unknown season, which gives an
    // empty name.
    return hemisphere == Hemisphere::NORTHERN ? "Northern" : "Southern";
}

std::string ConstellationNavigationUtils::GetSeasonName(Season season) {
    switch (season) {
    case Season::SUMMER:
        return "Summer";
    case Season::AUTUMN:
        return "Autumn";
    case Season::WINTER:
        return "Winter";
    case Season::SPRING:
        return "Spring";
    }
    // Reached only by a number outside the enum, for instance one cast from bad data.
    return "";
}

// An unknown id throws from GetConstellation and does not yield an empty name.
std::string ConstellationNavigationUtils::GetConstellationName(
    const ConstellationNavigationInfoDataAsset& infoData, int id) {
    return infoData.GetConstellation(id).name;
}

// The order of Dudu::Difficulties decides which unfinished difficulty is offered. With 6 enabled
// levels and 6, 4 and 0 passed, the first is skipped because 6 < 6 is false, and the second is
// returned. Both ways out set `allLevelsPassed`, so its value beforehand does not matter.
DifficultyOption ConstellationNavigationUtils::GetNextDifficultyOption(
    const ConstellationNavigationDataAsset& gameData, bool& allLevelsPassed) {
    // Read once before the loop, so every difficulty is judged by the same record.
    const ConstellationNavigationPlayerData player = GetPlayer();
    const int enabled = gameData.GetEnabledLevelsCount();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        // The 0 is the area that this game's progress is stored under. With no level enabled, no
        // count is below 0 and the result is NONE with everything passed.
        if (player.GetLevelCompleteCount(0, difficulty) < enabled) {
            allLevelsPassed = false;
            return difficulty;
        }
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

}
