/*
 * Answers questions about the fire rescue's levels, reads and writes the player's record, and sets
 * the state of a level in play. The asset's look-ups go through the shared LevelTables helpers,
 * and FireRescueUtils reaches the stored record through the one Record constant. Overloads that
 * take no player load the record and pass it to those that do. RecordLevelEnd changes just the
 * record it is given, so its result lasts only if the caller goes on to SavePlayer.
 */
#include "minigames/brinkwell/fire_rescue/game_data.h"

#include "minigames/brinkwell/base/level_tables.h"

using namespace Brinkwell::FireRescue;

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::FireRescueSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::FireRescueSessionFailedReasonOption, NONE, EXPLODED_BOMB,
                  HEALTH_EMPTY)
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::FireRescueLevelData,
                    Fields(id, num, name, sceneName, isEnabled, isTutorial, hasResultRewards))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::FireRescueLevelDifficultySettingData,
                    Fields(option, ignitionTimeFactor, healthDamageFactor, healthRecoverFactor))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::FireRescueResultRewardData, Fields(difficulty, medals))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::FireRescueLevelResultRewardData, Fields(levelId, items))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels, levelRewards, difficultySettings))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::FireRescueSessionData,
                    Fields(dangerCategory, isDangerMax, dangerPassedTime, ignitionPassedTime,
                           intensifyPassedTime, ignitionWaitTime, healthLowMessageCooldownTime,
                           playCount, medals, hasIgnitionStarted, newLevelPassed, resultType,
                           failedReasonOption, isStarted, isActive, isCompleted, playedLevelId,
                           playedDifficultyOption))

namespace Brinkwell::FireRescue {
namespace {

constexpr char DataName[] = "The fire rescue's data";

// The key and the store are named once here, so that loading, saving, clearing and repairing all
// reach the same record.
constexpr Dudu::StoredRecord<FireRescuePlayerData> Record{Dudu::PlayerPrefNames::BK_FIRE_RESCUE,
                                                          Dudu::RecordStore::Device};

/// This game keeps all its results in one area.
constexpr int Area = 0;

// The one test behind the playable list, its count and the highest level, so that the three agree
// on which levels they mean.
bool IsPlayable(const FireRescueLevelData& level) {
    return level.isEnabled && !level.isTutorial;
}

}

int GetDangerCategoryForActiveFires(int count) {
    // Five burning tiles still give CAUTION and six give HAZARDOUS; zero or a negative count gives
    // SAFE.
    constexpr int HazardousAbove = 5;
    if (count > HazardousAbove)
        return DangerCategoryValue::HAZARDOUS;
    return count > 0 ? DangerCategoryValue::CAUTION : DangerCategoryValue::SAFE;
}

const FireRescueLevelData* FireRescueDataAsset::FindLevel(int id) const {
    return LevelTables::FindLevel(levels, id);
}

const FireRescueLevelData& FireRescueDataAsset::GetLevel(int id) const {
    return LevelTables::GetLevel(levels, id, DataName);
}

const FireRescueLevelData& FireRescueDataAsset::GetTutorialLevel() const {
    // Takes the first tutorial level in list order, whether or not it is enabled; a second one
    // would be passed over.
    const auto found = std::ranges::find_if(levels, &FireRescueLevelData::isTutorial);
    if (found == levels.end())
        throw std::runtime_error("The fire rescue's data has no tutorial level");
    // Refers to an element of `levels`, so it holds only as long as that list is not changed.
    return *found;
}

std::vector<FireRescueLevelData> FireRescueDataAsset::GetEnabledLevels() const {
    return LevelTables::LevelsWhere(levels, &FireRescueLevelData::isEnabled);
}

// Uses the playable test, so it can differ from the size of GetEnabledLevels: with an enabled
// tutorial and five other enabled levels, that list has six entries and this gives 5.
int FireRescueDataAsset::GetEnabledLevelsCount() const {
    return GetPlayableLevelsCount();
}

std::vector<FireRescueLevelData> FireRescueDataAsset::GetPlayableLevels() const {
    return LevelTables::LevelsWhere(levels, IsPlayable);
}

int FireRescueDataAsset::GetPlayableLevelsCount() const {
    return LevelTables::CountWhere(levels, IsPlayable);
}

// An id and not a count or a position: playable ids 1, 2 and 7 give 7.
int FireRescueDataAsset::GetMaxLevel() const {
    return LevelTables::MaxLevelIdWhere(levels, IsPlayable, DataName, "playable level");
}

const FireRescueLevelDifficultySettingData&
FireRescueDataAsset::GetLevelDifficultySetting(DifficultyOption difficulty) const {
    return LevelTables::GetDifficulty(difficultySettings, difficulty, DataName);
}

const FireRescueResultRewardData&
FireRescueDataAsset::GetLevelResultReward(int levelId, DifficultyOption difficulty) const {
    return LevelTables::GetLevelResultReward(levelRewards, levelId, difficulty, DataName, "medals");
}

std::string FireRescueDataAsset::GetScenePath(const FireRescueLevelData& level) const {
    return LevelTables::ScenePath(sceneFolderPath, level);
}

void FireRescueSessionData::Reset() {
    resultType = FireRescueSessionResultType::UNKNOWN;
    failedReasonOption = FireRescueSessionFailedReasonOption::NONE;
    medals = 0;
    // The same start as the field's own default, CAUTION and not SAFE.
    dangerCategory = DangerCategoryValue::CAUTION;
    isStarted = false;
    // A session that was just reset is active but not yet started, so the two flags must be read
    // apart.
    isActive = true;
    isCompleted = false;
    isDangerMax = false;
    hasIgnitionStarted = false;
    newLevelPassed = false;
    dangerPassedTime = 0;
    ignitionPassedTime = 0;
    intensifyPassedTime = 0;
}

// Sets the outcome alone; isActive, medals and newLevelPassed keep their values, so a caller that
// needs them changed does that itself.
void FireRescueSessionData::Complete(FireRescueSessionResultType result,
                                     FireRescueSessionFailedReasonOption reason) {
    isCompleted = true;
    resultType = result;
    failedReasonOption = reason;
}

bool FireRescueUtils::HasPlayer() {
    return Record.Exists();
}

FireRescuePlayerData FireRescueUtils::GetPlayer() {
    return Record.Get();
}

void FireRescueUtils::SavePlayer(const FireRescuePlayerData& playerData) {
    Record.Save(playerData);
}

void FireRescueUtils::ClearPlayer() {
    Record.Clear();
}

void FireRescueUtils::InvalidatePlayer(const FireRescueDataAsset& gameData) {
    // The record that comes back is not used: the call is made for the repair of the stored one.
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

// Works from the stored record, so a caller holding changes that it has not saved must use the
// overload that takes a player, or they are missed. The same goes for GetNextDifficultyOption.
int FireRescueUtils::GetMaxPassedLevel(const FireRescueDataAsset& gameData,
                                       DifficultyOption difficulty) {
    return GetMaxPassedLevel(GetPlayer(), gameData, difficulty);
}

int FireRescueUtils::GetMaxPassedLevel(const FireRescuePlayerData& player,
                                       const FireRescueDataAsset& gameData,
                                       DifficultyOption difficulty) {
    // Every level goes in, the tutorial and disabled ones too, unlike the look-ups that go by
    // playable levels.
    std::vector<int> ids;
    for (const FireRescueLevelData& level : gameData.levels)
        ids.push_back(level.id);
    // The data may list its levels in any order, while the scan and the upper_bound below both
    // rely on rising ids.
    std::ranges::sort(ids);

    std::optional<int> highestPassed;
    // Does not stop at a level that was not passed, so the last hit is the highest pass even with
    // gaps below it: with 1 and 3 passed but not 2, it is 3.
    for (const int id : ids) {
        if (player.HasPassedLevel(Area, id, difficulty))
            highestPassed = id;
    }
    if (!highestPassed)
        return 0;
    // With ids 1, 2 and 5, a highest pass of 2 gives 5; a highest pass of 5 has nothing after it
    // and gives 5 itself.
    const auto after = std::ranges::upper_bound(ids, *highestPassed);
    return after != ids.end() ? *after : *highestPassed;
}

DifficultyOption FireRescueUtils::GetNextDifficultyOption(const FireRescueDataAsset& gameData,
                                                          bool& allLevelsPassed) {
    return GetNextDifficultyOption(GetPlayer(), gameData, allLevelsPassed);
}

DifficultyOption FireRescueUtils::GetNextDifficultyOption(const FireRescuePlayerData& player,
                                                          const FireRescueDataAsset& gameData,
                                                          bool& allLevelsPassed) {
    // A difficulty is finished once its last level is passed, not merely unlocked.
    const int lastLevel = gameData.GetMaxLevel();
    // Only the last level is asked about, so a lower level left unpassed does not hold a
    // difficulty back. The flag is written on both ways out, so the caller need not set it
    // beforehand.
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        if (!player.HasPassedLevel(Area, lastLevel, difficulty)) {
            allLevelsPassed = false;
            return difficulty;
        }
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

FireRescueLevelEnd FireRescueUtils::RecordLevelEnd(FireRescuePlayerData& player,
                                                   const FireRescueDataAsset& gameData, int level,
                                                   DifficultyOption difficulty, bool hasPassed,
                                                   int medals) {
    const int highestLevel = gameData.GetMaxLevel();
    // The medals go in as the shared record's stars, and the highest playable id tells it where
    // the levels end. The record is changed in place; what comes back is only what this one level
    // brought about.
    const Dudu::LevelOutcome outcome = player.RecordLevel(
        {.level = level, .difficulty = difficulty, .hasPassed = hasPassed, .stars = medals},
        {.highestLevel = highestLevel});
    return {.newLevelPassed = outcome.isFirstPass, .nextLevel = outcome.nextLevel};
}

std::string FireRescueUtils::GetDangerConditionLabel(int value) {
    switch (value) {
    case DangerCategoryValue::HAZARDOUS:
        return "HAZARDOUS";
    case DangerCategoryValue::CAUTION:
        return "CAUTION";
    default:
        return "SAFE";
    }
}

std::string FireRescueUtils::GetActiveFiresLabel(int count) {
    // A negative count reads as none, and one fire has its own text because the general form is
    // plural.
    if (count <= 0)
        return "NO FIRES";
    return count == 1 ? "1 FIRE" : fmt::format("{} FIRES", count);
}

}
