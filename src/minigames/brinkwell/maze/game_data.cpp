/*
 * Gives the maze its data layer: it describes the enums and records to the engine, answers
 * look-ups on the level tables, and keeps the player's progress on the device. The asset's
 * look-ups hand their own lists to the shared LevelTables helpers, so the rules for matching live
 * there. The player functions go through a single stored record and hold no copy between calls.
 * The remaining functions clear the run record and turn maze data into a label or a map position.
 */
#include "minigames/brinkwell/maze/game_data.h"

#include "minigames/brinkwell/base/level_tables.h"

using namespace Brinkwell::MazeNavigation;

LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MazeNavigationSessionResultType, UNKNOWN, FAILED,
                  PASSED)
LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MonumentStatueType, UNKNOWN, TORNADO, HALVARD,
                  GRIZZLY_BEAR, VESSARIN)
LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MonumentColorType, UNKNOWN, RED, GREEN, BLUE, PURPLE,
                  YELLOW)
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MazeNavigationLevelData,
                    Fields(id, num, isEnabled, totalTime, name, sceneName, monumentMin, monumentMax,
                           hasResultRewards))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MazeNavigationDifficultySettingData,
                    Fields(option, colorTypeMin, colorTypeMax, statueTypeMin, statueTypeMax,
                           monumentMin, monumentMax, switchesMin, switchesMax, findMeCoolDownTime,
                           findMeUseTotal, isMapCooldownEnabled))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MazeNavigationResultRewardData,
                    Fields(difficulty, remainingTime, medals))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MazeNavigationLevelResultRewardData,
                    Fields(levelId, items))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels, levelRewards, difficulties))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MazeNavigationSessionData,
                    Fields(totalTime, passedTime, medals, resultType, switchUnlockCount,
                           findMeUseCount, findMeUseTotal, switchesActiveTotal, mapShowCount,
                           isActive, newLevelPassed, isTimeRunningOut, isStarted, isCompleted,
                           findMeCooldownTime, showStartingLocation, startWorldPosition))

namespace Brinkwell::MazeNavigation {
namespace {

constexpr char DataName[] = "The maze's data";

// The one handle through which the player functions below reach the settings, so they share the
// same key and the same device store.
constexpr Dudu::StoredRecord<MazeNavigationPlayerData> Record{
    Dudu::PlayerPrefNames::BK_MAZE_NAVIGATION, Dudu::RecordStore::Device};

}

// The result is a new list of copies; changing it leaves the asset's own levels as they were.
std::vector<MazeNavigationLevelData> MazeNavigationDataAsset::GetEnabledLevels() const {
    return LevelTables::LevelsWhere(levels, &MazeNavigationLevelData::isEnabled);
}

int MazeNavigationDataAsset::GetEnabledLevelsCount() const {
    return LevelTables::CountWhere(levels, &MazeNavigationLevelData::isEnabled);
}

// Goes through FindLevel, not GetLevel, so a difficulty whose maze is absent from the data counts
// as 0 instead of throwing. Medium, for example, looks up level 1 and gives 1 only if that entry
// exists and is enabled.
int MazeNavigationDataAsset::GetEnabledLevelsCount(DifficultyOption difficulty) const {
    const MazeNavigationLevelData* level =
        FindLevel(MazeNavigationUtils::GetLevelForDifficulty(difficulty));
    return level && level->isEnabled ? 1 : 0;
}

int MazeNavigationDataAsset::GetMaxLevelId() const {
    return LevelTables::MaxLevelIdWhere(levels, &MazeNavigationLevelData::isEnabled, DataName,
                                        "enabled level");
}

const MazeNavigationLevelData* MazeNavigationDataAsset::FindLevel(int id) const {
    return LevelTables::FindLevel(levels, id);
}

const MazeNavigationLevelData& MazeNavigationDataAsset::GetLevel(int id) const {
    return LevelTables::GetLevel(levels, id, DataName);
}

const MazeNavigationDifficultySettingData&
MazeNavigationDataAsset::GetDifficulty(DifficultyOption option) const {
    return LevelTables::GetDifficulty(difficulties, option, DataName);
}

const MazeNavigationResultRewardData&
MazeNavigationDataAsset::GetLevelResultReward(int levelId, DifficultyOption difficulty) const {
    return LevelTables::GetLevelResultReward(levelRewards, levelId, difficulty, DataName,
                                             "medal time");
}

std::string MazeNavigationDataAsset::GetScenePath(const MazeNavigationLevelData& level) const {
    return LevelTables::ScenePath(sceneFolderPath, level);
}

// Afterwards findMeUseTotal and switchesActiveTotal are 0, so whoever sets up the run must fill
// them in: until then IsFindMeAvailable compares 0 < 0 and is false, although the cooldown already
// counts as ready. RemainingTime is back at the full totalTime.
void MazeNavigationSessionData::Reset() {
    passedTime = 0;
    medals = 0;
    resultType = MazeNavigationSessionResultType::UNKNOWN;
    switchUnlockCount = 0;
    findMeUseCount = 0;
    findMeUseTotal = 0;
    switchesActiveTotal = 0;
    mapShowCount = 0;
    findMeCooldownTime = 0;
    startWorldPosition = {};
    isActive = false;
    isTimeRunningOut = false;
    isStarted = false;
    isCompleted = false;
}

bool MazeNavigationUtils::HasPlayer() {
    return Record.Exists();
}

// Returns a value, so a change to it reaches the settings only through SavePlayer.
MazeNavigationPlayerData MazeNavigationUtils::GetPlayer() {
    return Record.Get();
}

void MazeNavigationUtils::SavePlayer(const MazeNavigationPlayerData& playerData) {
    Record.Save(playerData);
}

void MazeNavigationUtils::ClearPlayer() {
    Record.Clear();
}

void MazeNavigationUtils::InvalidatePlayer(const MazeNavigationDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

// levelNum is matched against a level's id, not its num. Both look-ups throw when the data has no
// entry, so the level needs a medal time for this difficulty. With a totalTime of 120 and a
// remainingTime of 90 the label is "30s".
std::string MazeNavigationUtils::GetObjectiveLabel(const MazeNavigationDataAsset& gameData,
                                                   int levelNum, DifficultyOption difficulty) {
    const float within = gameData.GetLevel(levelNum).totalTime -
                         gameData.GetLevelResultReward(levelNum, difficulty).remainingTime;
    // Halves go to the even neighbour: 30.5 seconds reads "30s".
    return fmt::format("{}s", int(std::nearbyint(within)));
}

// Expects the maze to be centred on the world's origin, which lands in the middle of the map;
// height is ignored. With bounds of 40 by 40 and a map of 200 by 100, the point x 10, z 10 gives x
// = 100 + 50 = 150 and y = -(50 - 25) = -25. So y runs from 0 at the top edge down to -100. Points
// outside the bounds are not clamped, and the bounds must not be 0 in x or z.
Vector2 MazeNavigationUtils::GetMapPositionForWorldPosition(Vector3 worldPosition,
                                                            Vector3 environmentBoundsSize,
                                                            Vector2 mapRectSize) {
    return {mapRectSize.x / 2 + worldPosition.x / environmentBoundsSize.x * mapRectSize.x,
            -(mapRectSize.y / 2 - worldPosition.z / environmentBoundsSize.z * mapRectSize.y)};
}

}
