#pragma once

#include "minigames/vornash/base/vornash_brand.h"

namespace Vornash::ZoboRacers {

namespace GameConstants {
/// In the bank at the start of every race.
inline constexpr int totalCash = 10000000;
/// From scene units to the distance that the player is shown.
inline constexpr float distanceToUnits = 12.8f;
/// Pickups that fill the power bar once.
inline constexpr int zoboPowFillCount = 60;
/// The engine's physics step as the manager found it, which slow motion scales and the pause,
/// the race's end and the manager's end put back.
inline float fixedDeltaTime = 1.0f / 60.0f;
}

enum class CharacterType { NONE = 0, TABBET = 1, BRISTLECAP = 2, QUENNA = 3 };
enum class ZoboRacersSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
/// Which menus the settings state opens.
enum GameMenuOption { TITLE_SCREEN_ON_START = 1, GAME_SETTINGS_MENU = 2 };

/// The story nodes of the race's chapter.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char ZOBO_POW_FILLED[] = "Zobo Pow Filled Start";
inline constexpr char DR_GRIBBLE_ROBBED_BANK[] = "Dr Gribble Robbed Bank Start";
inline constexpr char DR_GRIBBLE_ROBBERY_PREVENTED[] = "Dr Gribble Robbery Prevented Start";
inline constexpr char DR_GRIBBLE_ROBBING_BANK[] = "Dr Gribble Robbing Bank Start";
inline constexpr char COMPLETED_ALL_LEVELS[] = "Completed All Levels Start";
}

namespace SceneObjectName {
inline constexpr char TRACK_PART[] = "TrackPart";
inline constexpr char GROUND[] = "Ground";
inline constexpr char DR_GRIBBLE_PLAYER[] = "DrGribble Player";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char VEHICLE[] = "Vehicle";
inline constexpr char FLOOR[] = "Floor";
}

/// The camera values that a motion drives; a newer motion on one replaces the older.
namespace CameraMotionNames {
inline constexpr char FOLLOW_SPEED_X[] = "Follow Speed X";
inline constexpr char FOLLOW_SPEED_Y[] = "Follow Speed Y";
inline constexpr char SCREEN_OFFSET[] = "Screen Offset";
inline constexpr char SCREEN_OFFSET_X[] = "Screen Offset X";
}

/// The brand save, whose story keys are the race's.
using ZoboRacersBrandUtil = VornashUtil<StoryId::ZOBO_RACERS>;

/// One star tier: at most `stolenCash` taken earns `stars`.
struct ZoboRacersResultRewardData {
    int stolenCash = 0;
    int stars = 0;

    LUM_RECORD(ZoboRacersResultRewardData)
};

struct ZoboRacersLevelResultRewardDifficultyData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// Three tiers.
    std::vector<ZoboRacersResultRewardData> items;

    LUM_RECORD(ZoboRacersLevelResultRewardDifficultyData)
};

struct ZoboRacersLevelResultRewardData {
    int levelId = 0;
    std::vector<ZoboRacersLevelResultRewardDifficultyData> items;

    LUM_RECORD(ZoboRacersLevelResultRewardData)
};

struct ZoboRacersLevelData {
    bool isEnabled = true;
    int id = 0;
    std::string name;
    /// The level with number 1 carries the tutorial.
    int num = 0;
    /// Seconds until the robber reaches the bank, and until he has emptied it.
    float robberTravelTime = 0;
    int robberStealingTime = 0;
    /// "{0}" takes a track scene's name.
    std::string sceneFilePath;
    std::string startSceneName;
    /// A name may repeat.
    std::vector<std::string> trackSceneNames;
    std::string endSceneName;
    bool hasResultRewards = true;

    LUM_RECORD(ZoboRacersLevelData)
};

/// The race's levels and star tiers. A level or tier that the asset lacks is a fault of its data,
/// and throws.
class ZoboRacersDataAsset : public DataAsset {
public:
    std::vector<ZoboRacersLevelData> levels;
    std::vector<ZoboRacersLevelResultRewardData> levelRewards;

    std::vector<ZoboRacersLevelData> GetEnabledLevels() const;
    int GetEnabledLevelsCount() const;
    /// The first with that id, enabled or not.
    const ZoboRacersLevelData& GetLevel(int id) const;
    /// The largest id among the enabled levels.
    int GetMaxLevel() const;
    const std::vector<ZoboRacersResultRewardData>&
    GetLevelRewards(int levelId, DifficultyOption difficulty) const;

    LUM_TYPE(ZoboRacersDataAsset)
};

/// The race now being run; never saved.
struct ZoboRacersGameSessionData {
    float robberTravelTime = 0;
    float robberStealingTime = 0;
    int totalCash = 0;
    /// Still in the bank.
    int remainingCash = 0;
    /// The distance to the bank as the player is shown it.
    float distanceToGoalRemain = 0;
    float distanceGoalTotal = 0;
    int stars = 0;
    CharacterType characterType = CharacterType::NONE;
    ZoboRacersSessionResultType resultType = ZoboRacersSessionResultType::UNKNOWN;
    bool newLevelPassed = false;
    /// The vehicle has left the start.
    bool isStarted = false;
    bool isBestScore = false;
    /// The race clock runs.
    bool isActive = true;
    bool isCompleted = false;
    /// The level of this race. A first pass moves the manager on to the next level before the
    /// result opens, so the result scores against this one.
    int levelId = 0;

    bool AllCashInBank() const { return totalCash == remainingCash; }
    bool AllCashStolen() const { return remainingCash == 0; }
    int StolenCash() const { return totalCash - remainingCash; }
    bool IsResultPassed() const { return resultType == ZoboRacersSessionResultType::PASSED; }
    /// Keeps the rider, the first-pass flag and the cash.
    void ResetToStart();

    LUM_RECORD(ZoboRacersGameSessionData)
};

/// The race's saved progress, under "ZoboRacersPlayer" in the device settings. Level results use
/// area 0, the cash left as the best score and the stars as the status score.
struct ZoboRacersPlayerGameData : Dudu::GamePlayerData {
    CharacterType preferredCharacter = CharacterType::NONE;

    bool HasPreferredCharacter() const { return preferredCharacter != CharacterType::NONE; }

    LUM_RECORD(ZoboRacersPlayerGameData)
};

/// The race's record in the device settings, and what is worked out from it. Every call reads
/// the store anew.
namespace ZoboRacersUtils {
bool HasPlayer();
/// A new record when nothing (or nothing readable) is stored.
ZoboRacersPlayerGameData GetPlayer();
void SavePlayer(const ZoboRacersPlayerGameData& playerData);
void ClearPlayer();
/// Selects the easy difficulty and level 0 where nothing is, gives Bristlecap to a player without
/// a rider, and drops the results of levels that the asset lacks; saves when the selection or
/// the results changed.
void InvalidatePlayer(const ZoboRacersDataAsset& gameData);
/// The bands of cash left in the bank that earn three, two and one stars.
std::array<std::string, 3> GetObjectiveLabels(const ZoboRacersDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty);
/// Millions, with one decimal where there is a fraction: "10", "9.9".
std::string GetCashValue(int value);
/// The level to play next at the difficulty: the first above the highest passed, or that one
/// when it is the last; 0 when none is passed.
int GetMaxPassedLevel(const ZoboRacersDataAsset& gameData, DifficultyOption difficulty);
/// The first difficulty whose levels are not all passed; `NONE` when all are.
DifficultyOption GetNextDifficultyOption(const ZoboRacersDataAsset& gameData,
                                         bool& allLevelsPassed);
/// "Tabbet", "Bristlecap", "Quenna"; empty for anything else.
std::string GetCharacterName(CharacterType type);
}

}
