#include "minigames/brinkwell/constellation/game_data.h"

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

constexpr Dudu::StoredRecord<ConstellationNavigationPlayerData> Record{
    Dudu::PlayerPrefNames::BK_CONSTELLATION_NAVIGATION, Dudu::RecordStore::Device};

}

const ConstellationNavigationLevelData* ConstellationNavigationDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &ConstellationNavigationLevelData::id);
    return found != levels.end() ? &*found : nullptr;
}

const ConstellationNavigationLevelData& ConstellationNavigationDataAsset::GetLevel(int id) const {
    if (const ConstellationNavigationLevelData* level = FindLevel(id))
        return *level;
    throw std::runtime_error(fmt::format("The constellation game's data has no level {}", id));
}

const ConstellationNavigationDifficultySettingData&
ConstellationNavigationDataAsset::GetDifficulty(DifficultyOption option) const {
    const auto found = std::ranges::find(difficulties, option,
                                         &ConstellationNavigationDifficultySettingData::option);
    if (found == difficulties.end())
        throw std::runtime_error(
            fmt::format("The constellation game's data has no settings for {}", EnumName(option)));
    return *found;
}

const ConstellationNavigationResultRewardData&
ConstellationNavigationDataAsset::GetLevelResultReward(int levelId,
                                                       DifficultyOption difficulty) const {
    const auto entry = std::ranges::find(levelRewards, levelId,
                                         &ConstellationNavigationLevelResultRewardData::levelId);
    if (entry != levelRewards.end()) {
        const auto item = std::ranges::find(entry->items, difficulty,
                                            &ConstellationNavigationResultRewardData::difficulty);
        if (item != entry->items.end())
            return *item;
    }
    throw std::runtime_error(
        fmt::format("The constellation game's data has no par time for level {} at {}", levelId,
                    EnumName(difficulty)));
}

int ConstellationNavigationDataAsset::GetMaxLevelId() const {
    std::optional<int> highest;
    for (const ConstellationNavigationLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The constellation game's data has no enabled level");
    return *highest;
}

std::vector<ConstellationNavigationLevelData>
ConstellationNavigationDataAsset::GetEnabledLevels() const {
    std::vector<ConstellationNavigationLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found),
                         &ConstellationNavigationLevelData::isEnabled);
    return found;
}

int ConstellationNavigationDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &ConstellationNavigationLevelData::isEnabled));
}

std::string ConstellationNavigationDataAsset::GetScenePath(
    const ConstellationNavigationLevelData& level) const {
    return fmt::format(fmt::runtime(sceneFolderPath), level.sceneName);
}

const ConstellationNavigationConstellationData&
ConstellationNavigationInfoDataAsset::GetConstellation(int id) const {
    const auto found = std::ranges::find(items, id, &ConstellationNavigationConstellationData::id);
    if (found == items.end())
        throw std::runtime_error(fmt::format("No constellation has the id {}", id));
    return *found;
}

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

bool ConstellationNavigationSessionData::HasConstellationComplete(int id) const {
    const auto found =
        std::ranges::find(constellations, id, &ConstellationNavigationConstellationSessionData::id);
    return found != constellations.end() && found->isComplete;
}

void ConstellationNavigationSessionData::SetConstellationComplete(int id) {
    const auto found =
        std::ranges::find(constellations, id, &ConstellationNavigationConstellationSessionData::id);
    if (found != constellations.end())
        found->isComplete = true;
}

bool ConstellationNavigationUtils::HasPlayer() {
    return Record.Exists();
}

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
    Record.GetRepaired([&](int level) { return gameData.FindLevel(level) != nullptr; });
}

std::string
ConstellationNavigationUtils::GetObjectiveLabel(const ConstellationNavigationDataAsset& gameData,
                                                int levelId, DifficultyOption difficulty) {
    // Halves go to the even neighbour: 90.5 seconds reads "90s".
    return fmt::format(
        "{}s",
        int(std::nearbyint(gameData.GetLevelResultReward(levelId, difficulty).completionTime)));
}

std::string ConstellationNavigationUtils::GetHemisphereName(Hemisphere hemisphere) {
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
    return "";
}

std::string ConstellationNavigationUtils::GetConstellationName(
    const ConstellationNavigationInfoDataAsset& infoData, int id) {
    return infoData.GetConstellation(id).name;
}

DifficultyOption ConstellationNavigationUtils::GetNextDifficultyOption(
    const ConstellationNavigationDataAsset& gameData, bool& allLevelsPassed) {
    const ConstellationNavigationPlayerData player = GetPlayer();
    const int enabled = gameData.GetEnabledLevelsCount();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        if (player.GetLevelCompleteCount(0, difficulty) < enabled) {
            allLevelsPassed = false;
            return difficulty;
        }
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

}
