#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/util/game_util.h"

namespace Brinkwell::MazeNavigation {

enum class MazeNavigationSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
enum class MonumentStatueType {
    UNKNOWN = 0,
    TORNADO = 1,
    HALVARD = 2,
    GRIZZLY_BEAR = 3,
    VESSARIN = 4
};
enum class MonumentColorType { UNKNOWN = 0, RED = 1, GREEN = 2, BLUE = 3, PURPLE = 4, YELLOW = 5 };

namespace GameConstants {
/// Added to the play count for the number on the map's test label.
inline constexpr int TEST_NUM_OFFSET = 5000;
/// Seconds that the map shows where the character is after Find Me.
inline constexpr float SHOW_CHARACTER_LOCATION_DURATION = 10;
}

/// What the maze's scene objects are called; the movement ray-casts and triggers go by these.
namespace SceneObjectName {
inline constexpr char ENVIRONMENT[] = "Environment";
inline constexpr char CHARACTER[] = "Character";
inline constexpr char WALL[] = "Wall";
inline constexpr char START_LOCATION[] = "Start Location";
inline constexpr char EXIT_LOCATION[] = "Exit Location";
inline constexpr char EXIT_GATE[] = "Exit Gate";
inline constexpr char INTERSECTION[] = "Intersection Location";
inline constexpr char WAYPOINT_SWITCH[] = "Waypoint Switch";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Escape the maze before lockdown! Using your map, navigate to and activate all fail-safes to "
    "unlock the exit. Complete the challenge within the <color=#FFEB00>time</color> limit to win a "
    "medal and earn a high score.";
}

/// One maze. The game plays level 0 at Easy, 1 at Medium and 2 at Hard.
struct MazeNavigationLevelData {
    int id = 0;
    /// As a level button would show it.
    int num = 0;
    bool isEnabled = true;
    /// Seconds before the lockdown.
    float totalTime = 0;
    std::string name;
    std::string sceneName;
    /// Before the difficulty takes its share off.
    int monumentMin = 0;
    int monumentMax = 0;
    /// The level has time thresholds for medals.
    bool hasResultRewards = false;

    LUM_RECORD(MazeNavigationLevelData)
};

struct MazeNavigationDifficultySettingData {
    DifficultyOption option = DifficultyOption::EASY;
    int colorTypeMin = 0;
    int colorTypeMax = 0;
    int statueTypeMin = 0;
    int statueTypeMax = 0;
    /// Taken off the level's monument range.
    int monumentMin = 0;
    int monumentMax = 0;
    int switchesMin = 0;
    int switchesMax = 0;
    /// Seconds after a use, on top of those in which the map shows the character.
    float findMeCoolDownTime = 0;
    int findMeUseTotal = 0;
    /// After the map closes, the HUD shows how long until it can open again.
    bool isMapCooldownEnabled = false;

    LUM_RECORD(MazeNavigationDifficultySettingData)
};

struct MazeNavigationResultRewardData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// Seconds still on the clock at the exit needed for the medals.
    float remainingTime = 0;
    int medals = 0;

    LUM_RECORD(MazeNavigationResultRewardData)
};

struct MazeNavigationLevelResultRewardData {
    int levelId = 0;
    std::vector<MazeNavigationResultRewardData> items;

    LUM_RECORD(MazeNavigationLevelResultRewardData)
};

/// The mazes, their difficulties and their medal times. An entry that a lookup does not find is a
/// fault of the data, and throws.
class MazeNavigationDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`; the file name of the result is the maze scene's address.
    std::string sceneFolderPath;
    std::vector<MazeNavigationLevelData> levels;
    std::vector<MazeNavigationLevelResultRewardData> levelRewards;
    std::vector<MazeNavigationDifficultySettingData> difficulties;

    std::vector<MazeNavigationLevelData> GetEnabledLevels() const;
    int GetEnabledLevelsCount() const;
    /// Each difficulty plays its one maze: 1 while that maze is enabled, else 0. A difficulty is
    /// finished once this many of its mazes are passed.
    int GetEnabledLevelsCount(DifficultyOption difficulty) const;
    /// The highest id among the enabled levels.
    int GetMaxLevelId() const;
    /// The first level with the id, enabled or not.
    const MazeNavigationLevelData& GetLevel(int id) const;
    const MazeNavigationLevelData* FindLevel(int id) const;
    const MazeNavigationDifficultySettingData& GetDifficulty(DifficultyOption option) const;
    const MazeNavigationResultRewardData& GetLevelResultReward(int levelId,
                                                               DifficultyOption difficulty) const;
    /// Where the level's maze scene is; its file name is the scene's address.
    std::string GetScenePath(const MazeNavigationLevelData& level) const;

    LUM_TYPE(MazeNavigationDataAsset)
};

/// What every part of the maze reads and writes while one run is played. The manager keeps one
/// and reuses it for every run.
struct MazeNavigationSessionData {
    float totalTime = 0;
    /// Never above `totalTime`.
    float passedTime = 0;
    int medals = 0;
    MazeNavigationSessionResultType resultType = MazeNavigationSessionResultType::UNKNOWN;
    int switchUnlockCount = 0;
    int findMeUseCount = 0;
    int findMeUseTotal = 0;
    int switchesActiveTotal = 0;
    int mapShowCount = 0;
    bool isActive = false;
    /// Passed for the first time in this game; never cleared.
    bool newLevelPassed = false;
    /// The last ten seconds have begun.
    bool isTimeRunningOut = false;
    /// The character stands in the maze and play has begun.
    bool isStarted = false;
    bool isCompleted = false;
    float findMeCooldownTime = 0;
    bool showStartingLocation = false;
    Vector3 startWorldPosition;

    float RemainingTime() const { return std::max(0.0f, totalTime - passedTime); }
    bool IsFindMeCooldownReady() const { return findMeCooldownTime == 0; }
    bool IsFindMeAvailable() const { return findMeUseCount < findMeUseTotal; }
    int FindMeRemainCount() const { return findMeUseTotal - findMeUseCount; }
    int RemainSwitchActivaCount() const { return switchesActiveTotal - switchUnlockCount; }
    bool IsResultPassed() const { return resultType == MazeNavigationSessionResultType::PASSED; }

    /// Ready for a new run; the level's time, `newLevelPassed` and `showStartingLocation` stay.
    void Reset();

    LUM_RECORD(MazeNavigationSessionData)
};

/// The maze's progress on this device: area 0, the level's id, the best time as its score (the
/// lower the better) and the most medals as its status score.
using MazeNavigationPlayerData = Dudu::GamePlayerData;

/// The maze's record in this device's settings, under "MazeNavigationPlayer". Every call reads the
/// settings anew.
namespace MazeNavigationUtils {
bool HasPlayer();
/// A new record, not stored, when there is none (or none that can be read).
MazeNavigationPlayerData GetPlayer();
void SavePlayer(const MazeNavigationPlayerData& playerData);
void ClearPlayer();
/// Selects Easy and level 0 where nothing is selected, and drops the results of levels that the
/// data lacks; saves only when that changed something.
void InvalidatePlayer(const MazeNavigationDataAsset& gameData);
/// Each difficulty has a maze of its own: Hard 2, Medium 1, anything else 0.
using Dudu::GameUtil::GetLevelForDifficulty;
/// The time within which the exit must be reached for the medals: "30s".
std::string GetObjectiveLabel(const MazeNavigationDataAsset& gameData, int levelNum,
                              DifficultyOption difficulty);
/// Where a point of the maze lies on a map of `mapRectSize`, from its top left corner.
Vector2 GetMapPositionForWorldPosition(Vector3 worldPosition, Vector3 environmentBoundsSize,
                                       Vector2 mapRectSize);
}

}
