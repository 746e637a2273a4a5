#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"

namespace Brinkwell::ConstellationNavigation {

enum class ConstellationNavigationSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
/// Which half of the sky a level shows.
enum class Hemisphere { SOUTHERN = 0, NORTHERN = 1 };
/// The time of year whose stars a level shows.
enum class Season { SUMMER = 0, AUTUMN = 1, WINTER = 2, SPRING = 3 };

namespace GameConstants {
/// The most constellations that one sky asks the player to find.
inline constexpr int CONSTELLATION_MAX_NUM = 6;
/// Added to the play count for the number on the star map's test label.
inline constexpr int TEST_NUM_OFFSET = 5000;
}

namespace SceneObjectName {
/// The root object of a sky's scene, and the name of its copies that wrap the sky round.
inline constexpr char ENVIRONMENT[] = "Environment";
/// Part of the name of every star object.
inline constexpr char STAR[] = "Star";
}

namespace SharedStrings {
/// "{0}" takes the name of the medal that the par time wins.
inline constexpr char OBJECTIVES_INFO[] =
    "Find all the constellations in the map within the limited <color=#FFEB00>time</color> to win "
    "a {0} medal and earn a high score.";
}

/// One night sky to search.
struct ConstellationNavigationLevelData {
    bool isEnabled = true;
    int id = 0;
    /// The number that the player sees.
    int num = 0;
    std::string name;
    std::string sceneName;
    Hemisphere hemisphere = Hemisphere::SOUTHERN;
    Season season = Season::SUMMER;
    /// Medals are given for meeting this level's par times.
    bool hasResultRewards = false;

    LUM_RECORD(ConstellationNavigationLevelData)
};

struct ConstellationNavigationDifficultySettingData {
    DifficultyOption option = DifficultyOption::EASY;
    /// After the star map closes, the HUD shows how long until it can open again.
    bool isStarMapCooldownEnabled = false;
    /// The share of the sky's background stars that stay visible.
    float starDensityFactor = 1;
    /// The share of the sky's constellations that must be found.
    float connstellationsToFindFactor = 1;

    LUM_RECORD(ConstellationNavigationDifficultySettingData)
};

struct ConstellationNavigationResultRewardData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// The par time: seconds within which every constellation must be found for the medals.
    float completionTime = 0;
    int medals = 0;

    LUM_RECORD(ConstellationNavigationResultRewardData)
};

struct ConstellationNavigationLevelResultRewardData {
    int levelId = 0;
    std::vector<ConstellationNavigationResultRewardData> items;

    LUM_RECORD(ConstellationNavigationLevelResultRewardData)
};

/// The skies, their difficulties and their par times. An entry that a lookup does not find is a
/// fault of the data, and throws.
class ConstellationNavigationDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`; the file name of the result is the sky scene's address.
    std::string sceneFolderPath;
    std::vector<ConstellationNavigationLevelData> levels;
    std::vector<ConstellationNavigationDifficultySettingData> difficulties;
    std::vector<ConstellationNavigationLevelResultRewardData> levelRewards;

    /// The first level with the id, enabled or not.
    const ConstellationNavigationLevelData& GetLevel(int id) const;
    const ConstellationNavigationLevelData* FindLevel(int id) const;
    const ConstellationNavigationDifficultySettingData&
    GetDifficulty(DifficultyOption option) const;
    const ConstellationNavigationResultRewardData&
    GetLevelResultReward(int levelId, DifficultyOption difficulty) const;
    /// The highest id among the enabled levels.
    int GetMaxLevelId() const;
    int GetLevelCount() const { return int(levels.size()); }
    std::vector<ConstellationNavigationLevelData> GetEnabledLevels() const;
    int GetEnabledLevelsCount() const;
    /// Where the level's sky scene is; its file name is the scene's address.
    std::string GetScenePath(const ConstellationNavigationLevelData& level) const;

    LUM_TYPE(ConstellationNavigationDataAsset)
};

struct ConstellationNavigationConstellationData {
    int id = 0;
    std::string name;

    LUM_RECORD(ConstellationNavigationConstellationData)
};

/// The names of the constellations that the skies are drawn with.
class ConstellationNavigationInfoDataAsset : public DataAsset {
public:
    std::vector<ConstellationNavigationConstellationData> items;

    /// Throws when no constellation has the id.
    const ConstellationNavigationConstellationData& GetConstellation(int id) const;

    LUM_TYPE(ConstellationNavigationInfoDataAsset)
};

/// One constellation that the attempt asks for.
struct ConstellationNavigationConstellationSessionData {
    int id = 0;
    bool isComplete = false;

    LUM_RECORD(ConstellationNavigationConstellationSessionData)
};

/// What every part of the game reads and writes while one sky is played. The manager keeps one and
/// reuses it for every attempt.
struct ConstellationNavigationSessionData {
    float passedTime = 0;
    int medals = 0;
    /// The constellations to find, each once.
    std::vector<ConstellationNavigationConstellationSessionData> constellations;
    ConstellationNavigationSessionResultType resultType =
        ConstellationNavigationSessionResultType::UNKNOWN;
    bool isActive = false;
    /// The clock is running.
    bool isStarted = false;
    /// The complete state is due to take over.
    bool isCompleted = false;
    /// Passed for the first time in this game; never cleared.
    bool newLevelPassed = false;

    bool IsResultPassed() const {
        return resultType == ConstellationNavigationSessionResultType::PASSED;
    }
    /// Ready for a new attempt; the constellations to find, `isActive` and `newLevelPassed` stay.
    void Reset();
    bool HasConstellation(int id) const;
    /// False for a constellation that the attempt does not ask for.
    bool HasConstellationComplete(int id) const;
    /// Nothing happens for a constellation that the attempt does not ask for.
    void SetConstellationComplete(int id);

    LUM_RECORD(ConstellationNavigationSessionData)
};

/// The constellation game's progress on this device: area 0, the level's id, the best time as its
/// score (the lower the better) and the most medals as its status score.
using ConstellationNavigationPlayerData = Dudu::GamePlayerData;

/// The game's record in this device's settings, under "ConstellationNavigationPlayer", and the
/// texts made from its data. Every call reads the settings anew.
namespace ConstellationNavigationUtils {
bool HasPlayer();
/// A new record, not stored, when there is none (or none that can be read).
ConstellationNavigationPlayerData GetPlayer();
void SavePlayer(const ConstellationNavigationPlayerData& playerData);
void ClearPlayer();
/// Selects Easy and level 0 where nothing is selected, and drops the results of levels that the
/// data lacks, enabled or not; saves only when that changed something.
void InvalidatePlayer(const ConstellationNavigationDataAsset& gameData);
/// The par time of the level at the difficulty: "90s".
std::string GetObjectiveLabel(const ConstellationNavigationDataAsset& gameData, int levelId,
                              DifficultyOption difficulty);
std::string GetHemisphereName(Hemisphere hemisphere);
/// Empty for a value that is no season.
std::string GetSeasonName(Season season);
std::string GetConstellationName(const ConstellationNavigationInfoDataAsset& infoData, int id);
/// The first difficulty in which fewer levels are passed than are enabled; `NONE`, with
/// `allLevelsPassed` set, once every difficulty has them all.
DifficultyOption GetNextDifficultyOption(const ConstellationNavigationDataAsset& gameData,
                                         bool& allLevelsPassed);
}

}
