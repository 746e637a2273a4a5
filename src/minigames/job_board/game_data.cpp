/*
 * Answers questions about the job board's levels and families and keeps the player's saved record.
 * The asset's finders return a null pointer on a miss, and the getters built on them throw
 * instead, so a caller chooses whether a gap in the data is tolerable. The utilities read the
 * record as a copy and write it back whole through one shared handle. GetNextDifficultyOption
 * joins the two sides, setting the player's results against the asset's levels. The entries at the
 * top name the enumerators and fields of the header's types, so the two have to change together.
 */
#include "minigames/job_board/game_data.h"

#include "core/save/vyx_prefs.h"
#include "engine/input/input.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE_ENUM(Tullova::GameType, NONE, BABYSITTER_HEROES)
LUM_DESCRIBE_ENUM(Tullova::FamilyType, NONE, HOLVERS, QUANTRELLS, DELAVINS, FORTESCAS, MARBLETONS,
                  ESKELIDES, WEXLEY_DORNS, VALDRINOS, OSWINDS, GRULLS)
LUM_DESCRIBE_ENUM(Tullova::ResourceType, NONE, CHARACTER, KID_KIT)
LUM_DESCRIBE_ENUM(Tullova::ResourceCharacterType, NONE, JOVETTE, OLISSA, PERELLE_JO, TAVINA)
LUM_DESCRIBE_ENUM(Tullova::ResourceKidKitType, NONE, ARTS_CRAFT, NATURE, THEATRE, LITERATURE)
LUM_DESCRIBE_ENUM(Tullova::LevelEventJobSlotSelectionOption, RANDOM, OLDEST, AFTER_LAST)
LUM_DESCRIBE_ENUM(Tullova::BabysitterHeroesSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(Tullova::JobRewardResultStatus, UNKNOWN, OK, GOOD, PERFECT)
LUM_DESCRIBE_RECORD(Tullova::BabysitterLevelEventData,
                    Fields(waitTime, hasJob, selectionOption, jobType))
LUM_DESCRIBE_RECORD(Tullova::BabysitterHeroesResultRewardData, Fields(passTarget, stars))
LUM_DESCRIBE_RECORD(Tullova::BabysitterHeroesLevelData,
                    Fields(isEnabled, isTutorial, difficulty, id, num, name, timeSpeedFactor,
                           hasResultRewards, resultRewards, maxJobsInQueue, events))
LUM_DESCRIBE_RECORD(Tullova::BabysitterFamilyData,
                    Fields(type, name, isDefault, waitStartDelayTime, waitTime, jobDurationTime,
                           sizeDelta, cashResourceBonus, cashReward, preferredCharacters,
                           preferredKidKits))
LUM_DESCRIBE_RECORD(Tullova::BabysitterHeroesSessionData,
                    Fields(resultType, cash, stars, jobsAdded, jobsRemoved, jobsExpired,
                           jobsCompleted, jobsTotal, isTutorial, isBestScore, isActive, isStarted,
                           isCompleted, newLevelPassed, hasShownNewFamily))
LUM_DESCRIBE_RECORD(Tullova::BabysitterHeroesPlayerData, Base(Dudu::GamePlayerData),
                    Fields(hasShownFamilies))
LUM_DESCRIBE(Tullova::BabysitterHeroesDataAsset, Engine::DataAsset, Fields(levels, families))

namespace Tullova {
namespace {

// The player helpers below go through this one handle, so key and store are chosen once; a helper
// with another key or store would work on a different record.
constexpr Dudu::StoredRecord<BabysitterHeroesPlayerData> Record{
    Dudu::PlayerPrefNames::TLV_BABYSITTER_HEROES, Dudu::RecordStore::Save};

// Level results have to be recorded under this same area for GetNextDifficultyOption to count
// them.
constexpr int DataArea = 0;

/// The name of the hub's game type that this game is.
constexpr char GameTypeName[] = "TOLV_BabysitterHeroes";

}

// Steps that only wait are left out: a schedule of five steps, two of them without a booking,
// gives 3.
int BabysitterHeroesLevelData::JobsTotal() const {
    return int(std::ranges::count_if(events, &BabysitterLevelEventData::hasJob));
}

std::vector<FamilyType> BabysitterHeroesLevelData::Families() const {
    std::vector<FamilyType> found;
    for (const BabysitterLevelEventData& event : events) {
        // Testing hasJob first keeps a family named in a wait-only step from passing as a booking.
        // The search drops repeats and keeps the order: HOLVERS, GRULLS, HOLVERS gives HOLVERS,
        // GRULLS.
        if (event.hasJob && std::ranges::find(found, event.jobType) == found.end())
            found.push_back(event.jobType);
    }
    return found;
}

bool BabysitterHeroesLevelData::BooksFamily(FamilyType type) const {
    const std::vector<FamilyType> families = Families();
    return std::ranges::find(families, type) != families.end();
}

// Repeated calls for one family leave a single entry. Only this object changes, so a record from
// GetPlayer must go back through SavePlayer for the family to stay introduced.
void BabysitterHeroesPlayerData::AddShownFamilyMessage(FamilyType type) {
    if (!HasShownFamilyMessage(type))
        hasShownFamilies.push_back(type);
}

bool BabysitterHeroesPlayerData::HasShownFamilyMessage(FamilyType type) const {
    return std::ranges::find(hasShownFamilies, type) != hasShownFamilies.end();
}

// The result holds copies, schedules and tiers included, so edits to it do not reach the asset.
// GetLevel, by contrast, refers into the asset.
std::vector<BabysitterHeroesLevelData> BabysitterHeroesDataAsset::GetEnabledLevels() const {
    std::vector<BabysitterHeroesLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found), &BabysitterHeroesLevelData::isEnabled);
    return found;
}

std::vector<BabysitterHeroesLevelData> BabysitterHeroesDataAsset::GetLevels() const {
    std::vector<BabysitterHeroesLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found),
                         [](const auto& level) { return level.isEnabled && !level.isTutorial; });
    return found;
}

// Counts an enabled tutorial too, unlike GetLevels: twelve ordinary levels and a tutorial, all
// enabled, give 13 here and 12 there.
int BabysitterHeroesDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &BabysitterHeroesLevelData::isEnabled));
}

int BabysitterHeroesDataAsset::GetEnabledLevelsCount(DifficultyOption difficulty) const {
    return int(std::ranges::count_if(levels, [difficulty](const auto& level) {
        return level.isEnabled && level.difficulty == difficulty;
    }));
}

int BabysitterHeroesDataAsset::GetMinLevel() const {
    // Empty means that no enabled level has been met, so no id has to serve as a marker. The first
    // enabled level seeds it through value_or: ids 4, 2, 7 take it through 4, 2, 2.
    std::optional<int> lowest;
    for (const BabysitterHeroesLevelData& level : levels) {
        if (level.isEnabled)
            lowest = std::min(lowest.value_or(level.id), level.id);
    }
    if (!lowest)
        throw std::runtime_error("The job board's data has no enabled level");
    return *lowest;
}

// The highest id, not the number of levels: enabled ids 1, 2 and 9 give 9.
int BabysitterHeroesDataAsset::GetMaxLevel() const {
    std::optional<int> highest;
    for (const BabysitterHeroesLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The job board's data has no enabled level");
    return *highest;
}

// The pointer leads into the levels vector and is good only until that vector changes, so keep the
// id for longer use.
const BabysitterHeroesLevelData* BabysitterHeroesDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &BabysitterHeroesLevelData::id);
    return found == levels.end() ? nullptr : &*found;
}

const BabysitterHeroesLevelData& BabysitterHeroesDataAsset::GetLevel(int id) const {
    if (const BabysitterHeroesLevelData* level = FindLevel(id))
        return *level;
    throw std::runtime_error(fmt::format("The job board's data has no level {}", id));
}

// Looks at isTutorial alone, so a tutorial that is not enabled is found as well.
const BabysitterHeroesLevelData* BabysitterHeroesDataAsset::FindTutorialLevel() const {
    const auto found = std::ranges::find_if(levels, &BabysitterHeroesLevelData::isTutorial);
    return found == levels.end() ? nullptr : &*found;
}

// An unknown id throws inside GetLevel, while a level without tiers gives an empty list.
const std::vector<BabysitterHeroesResultRewardData>&
BabysitterHeroesDataAsset::GetLevelRewards(int levelId) const {
    return GetLevel(levelId).resultRewards;
}

const BabysitterFamilyData* BabysitterHeroesDataAsset::FindFamily(FamilyType type) const {
    const auto found = std::ranges::find(families, type, &BabysitterFamilyData::type);
    return found == families.end() ? nullptr : &*found;
}

const BabysitterFamilyData& BabysitterHeroesDataAsset::GetFamily(FamilyType type) const {
    if (const BabysitterFamilyData* family = FindFamily(type))
        return *family;
    throw std::runtime_error(fmt::format("The job board's data has no family {}", EnumName(type)));
}

namespace BabysitterHeroesUtils {

bool HasPlayer() {
    return Record.Exists();
}

BabysitterHeroesPlayerData GetPlayer() {
    return Record.Get();
}

void SavePlayer(const BabysitterHeroesPlayerData& playerData) {
    Record.Save(playerData);
}

void ClearPlayer() {
    Record.Clear();
}

// Run this before GetPlayer: a copy read earlier still holds the unrepaired values, and saving it
// would bring them back.
void InvalidatePlayer(const BabysitterHeroesDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

std::array<std::string, 3> GetObjectiveLabels(const BabysitterHeroesDataAsset& gameData,
                                              int levelId) {
    // A copy, because the sort below must not reorder the asset's own tiers.
    std::vector<BabysitterHeroesResultRewardData> tiers = gameData.GetLevelRewards(levelId);
    if (tiers.size() < 3)
        throw std::runtime_error(
            fmt::format("The job board's level {} needs three star tiers", levelId));
    // Most stars first, whatever order the asset lists them in. With more than three tiers, only
    // the first three after the sort get a label.
    std::ranges::stable_sort(tiers, std::greater(), &BabysitterHeroesResultRewardData::stars);
    const auto cash = [](int value) { return Dudu::StringUtil::ToNumber(float(value)); };
    // Cash is whole, so a range that starts one below the next higher target leaves no amount
    // between two labels: targets 500, 300 and 100 give 500 - 1 = 499 down to 300, then 300 - 1 =
    // 299 down to 100.
    return {fmt::format("${} or more", cash(tiers[0].passTarget)),
            fmt::format("${} - ${}", cash(tiers[0].passTarget - 1), cash(tiers[1].passTarget)),
            fmt::format("${} - ${}", cash(tiers[1].passTarget - 1), cash(tiers[2].passTarget))};
}

std::string GetPressTypeString() {
    return Input::IsTouchSupported() ? "Tap" : "Press";
}

std::string GetPressVerbString() {
    return Input::IsTouchSupported() ? "Tapping" : "Pressing";
}

std::string GetFamilyName(const BabysitterHeroesDataAsset& gameData, FamilyType type) {
    return gameData.GetFamily(type).name;
}

// Tries the difficulties in the order of Dudu::Difficulties and stops at the first that qualifies.
// The flag is written on both ways out, so the caller need not set it beforehand.
DifficultyOption GetNextDifficultyOption(const BabysitterHeroesDataAsset& gameData,
                                         bool& allLevelsPassed) {
    const BabysitterHeroesPlayerData player = GetPlayer();
    for (DifficultyOption difficulty : Dudu::Difficulties) {
        if (player.GetLevelCompleteCount(DataArea, difficulty) < gameData.GetEnabledLevelsCount()) {
            allLevelsPassed = false;
            return difficulty;
        }
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

// No separator stands between type name and id: level 3 with two stars gives
// TOLV_BabysitterHeroes3_2Star. Another format would no longer match flags already saved.
std::string GetStarFlagKey(int levelId, int stars) {
    return fmt::format("{}{}_{}Star", GameTypeName, levelId, stars);
}

}

}
