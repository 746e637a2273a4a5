#include "minigames/brinkwell/maze/game_data.h"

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

constexpr Dudu::StoredRecord<MazeNavigationPlayerData> Record{
    Dudu::PlayerPrefNames::BK_MAZE_NAVIGATION, Dudu::RecordStore::Device};

}

std::vector<MazeNavigationLevelData> MazeNavigationDataAsset::GetEnabledLevels() const {
    std::vector<MazeNavigationLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found), &MazeNavigationLevelData::isEnabled);
    return found;
}

int MazeNavigationDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &MazeNavigationLevelData::isEnabled));
}

int MazeNavigationDataAsset::GetEnabledLevelsCount(DifficultyOption difficulty) const {
    const MazeNavigationLevelData* level =
        FindLevel(MazeNavigationUtils::GetLevelForDifficulty(difficulty));
    return level && level->isEnabled ? 1 : 0;
}

int MazeNavigationDataAsset::GetMaxLevelId() const {
    std::optional<int> highest;
    for (const MazeNavigationLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The maze's data has no enabled level");
    return *highest;
}

const MazeNavigationLevelData* MazeNavigationDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &MazeNavigationLevelData::id);
    return found != levels.end() ? &*found : nullptr;
}

const MazeNavigationLevelData& MazeNavigationDataAsset::GetLevel(int id) const {
    if (const MazeNavigationLevelData* level = FindLevel(id))
        return *level;
    throw std::runtime_error(fmt::format("The maze's data has no level {}", id));
}

const MazeNavigationDifficultySettingData&
MazeNavigationDataAsset::GetDifficulty(DifficultyOption option) const {
    const auto found =
        std::ranges::find(difficulties, option, &MazeNavigationDifficultySettingData::option);
    if (found == difficulties.end())
        throw std::runtime_error(
            fmt::format("The maze's data has no settings for {}", EnumName(option)));
    return *found;
}

const MazeNavigationResultRewardData&
MazeNavigationDataAsset::GetLevelResultReward(int levelId, DifficultyOption difficulty) const {
    const auto entry =
        std::ranges::find(levelRewards, levelId, &MazeNavigationLevelResultRewardData::levelId);
    if (entry != levelRewards.end()) {
        const auto item = std::ranges::find(entry->items, difficulty,
                                            &MazeNavigationResultRewardData::difficulty);
        if (item != entry->items.end())
            return *item;
    }
    throw std::runtime_error(fmt::format("The maze's data has no medal time for level {} at {}",
                                         levelId, EnumName(difficulty)));
}

std::string MazeNavigationDataAsset::GetScenePath(const MazeNavigationLevelData& level) const {
    return fmt::format(fmt::runtime(sceneFolderPath), level.sceneName);
}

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
    Record.GetRepaired([&](int level) { return gameData.FindLevel(level) != nullptr; });
}

std::string MazeNavigationUtils::GetObjectiveLabel(const MazeNavigationDataAsset& gameData,
                                                   int levelNum, DifficultyOption difficulty) {
    const float within = gameData.GetLevel(levelNum).totalTime -
                         gameData.GetLevelResultReward(levelNum, difficulty).remainingTime;
    // Halves go to the even neighbour: 30.5 seconds reads "30s".
    return fmt::format("{}s", int(std::nearbyint(within)));
}

Vector2 MazeNavigationUtils::GetMapPositionForWorldPosition(Vector3 worldPosition,
                                                            Vector3 environmentBoundsSize,
                                                            Vector2 mapRectSize) {
    return {mapRectSize.x / 2 + worldPosition.x / environmentBoundsSize.x * mapRectSize.x,
            -(mapRectSize.y / 2 - worldPosition.z / environmentBoundsSize.z * mapRectSize.y)};
}

}
