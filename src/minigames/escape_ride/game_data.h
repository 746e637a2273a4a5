#pragma once

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Dudu::Gorvane {

using namespace Lumtree;

/// The brand's games, as the brand record stores them.
enum class GameType { NONE = -1, ESCAPE_QUELMONT = 0 };

/// Each game's story id, which starts the keys of its played story nodes.
namespace StoryId {
inline constexpr char ESCAPE_QUELMONT[] = "ZV_EscapeQuelmont";
}

/// The one-time messages that the brand record's `messagesShown` holds.
namespace PlayerMessageNames {
inline constexpr char ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN[] =
    "escape_quelmont_tap_to_restart_shown";
}

/// What the brand's games remember on this device: tutorials done, story nodes told, messages
/// shown.
using GorvanePlayerGameData = BrandPlayerGameData;

/// The brand record in this device's settings, under "GorvanePlayer".
using GorvaneUtil = BrandUtil<GameType, PlayerPrefNames::GORVANE_PLAYER, RecordStore::Device,
                              StoryId::ESCAPE_QUELMONT>;

}

namespace Dudu::Gorvane::EscapeQuelmont {

namespace GameConstants {
/// From world units to the distance units of the readouts.
inline constexpr float distanceToUnits = 12.8f;
/// Feet from the exit at which the ride warns that it is near.
inline constexpr float nearGoalDistance = 500;
/// Distance units in a foot.
inline constexpr float distanceScaleFactor = 5;
/// Crashes within one section that shut the systems down.
inline constexpr int systemShutdownDeathCount = 3;
}

namespace SceneObjectName {
inline constexpr char TRACK_PART[] = "TrackPart";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char VEHICLE[] = "Vehicle";
}

/// The help markers that a story places over the track.
namespace GameMessageId {
inline constexpr char LASER_HERE[] = "laser";
inline constexpr char VORPUFFS_HERE[] = "vorpuff";
}

/// The story nodes of the ride's chapter.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char FIRST_TIME_CRASHED[] = "First Time Crashed Start";
inline constexpr char FIRST_TIME_SYSTEMS_OFFLINE_START[] = "Systems Offline Start";
inline constexpr char COMPLETED_ALL_LEVELS[] = "Completed All Levels Start";
inline constexpr char LEVEL_COMPLETE[] = "Level Complete Start";
inline constexpr char GOT_FULL_STARS[] = "Got Full Stars Start";
inline constexpr char BEAT_LEVEL_RECORD[] = "Beat Level Score Record Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Ride a motorcycle to escape Quelmont Inc. within the limited time. Perform tricks and use "
    "your speed to collect enough <color=#FF0000>points</color> to earn a high score and 3 stars.";
}

/// The rider.
enum class CharacterType { NONE = 0, AGENT_VELLO = 1, MR_TORVIN = 2 };

/// One group of track-part scenes from which the middle of a track is drawn.
struct EscapeQuelmontLevelTrackPartData {
    int id = 0;
    bool canRepeatScenes = false;
    bool isLimited = false;
    bool isRandom = true;
    int limitMin = 1;
    int limitMax = 1;
    std::vector<std::string> sceneNames;
    /// Scenes placed after each scene drawn from this group.
    std::vector<std::string> betweenSceneNames;

    LUM_RECORD(EscapeQuelmontLevelTrackPartData)
};

struct EscapeQuelmontLevelData {
    bool isEnabled = true;
    bool isTutorial = false;
    /// Ids run 0 to n-1 in list order; the tutorial is -1.
    int id = 0;
    std::string name;
    /// Shown to the player.
    int num = 0;
    std::string startSceneName;
    std::string endSceneName;
    /// Seconds added to the sum of the parts' times.
    float extraTime = 0;
    /// Seconds left below which the time bonus starts to fall.
    float bonusTimeLimit = 30;
    int bonusScore = 2000;
    std::vector<EscapeQuelmontLevelTrackPartData> trackParts;
    /// The scene list is used as it stands, without a draw.
    bool isLocked = false;
    std::vector<std::string> sceneNames;
    int randomSeed = 1;
    /// The fewest scenes drawn between the start and the end.
    int trackLength = 0;
    bool hasResultRewards = false;

    LUM_RECORD(EscapeQuelmontLevelData)
};

/// The points of one trick unit, and of a ride without a crash.
struct EscapeQuelmontGameScoreValueData {
    float backflipUnitScore = 0;
    float frontflipUnitScore = 0;
    /// Per foot.
    float wheelieDistanceUnitScore = 0;
    /// Per second.
    float airTimeUnitScore = 0;
    float noCrashScore = 0;

    LUM_RECORD(EscapeQuelmontGameScoreValueData)
};

/// At least `score` points earn `stars`.
struct EscapeQuelmontResultRewardData {
    int score = 0;
    int stars = 0;

    LUM_RECORD(EscapeQuelmontResultRewardData)
};

struct EscapeQuelmontLevelResultRewardDifficultyData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// One row for each of 1, 2 and 3 stars, in that order.
    std::vector<EscapeQuelmontResultRewardData> items;

    LUM_RECORD(EscapeQuelmontLevelResultRewardDifficultyData)
};

struct EscapeQuelmontLevelResultRewardData {
    int levelId = 0;
    std::vector<EscapeQuelmontLevelResultRewardDifficultyData> items;

    LUM_RECORD(EscapeQuelmontLevelResultRewardData)
};

/// The ride's levels, score values and star thresholds. A level or row that the asset lacks is a
/// fault of its data, and throws.
class EscapeQuelmontDataAsset : public DataAsset {
public:
    /// "{0}" takes a track-part scene's name.
    std::string sceneFilePath;
    /// Every level, the tutorial included.
    std::vector<EscapeQuelmontLevelData> levels;
    EscapeQuelmontGameScoreValueData scoreValues;
    std::vector<EscapeQuelmontLevelResultRewardData> levelRewards;

    /// Enabled and not the tutorial, in list order.
    std::vector<EscapeQuelmontLevelData> GetPlayableLevels() const;
    /// The tutorial counts when it is enabled.
    int GetEnabledLevelsCount() const;
    const EscapeQuelmontLevelData* FindLevel(int id) const;
    const EscapeQuelmontLevelData& GetLevel(int id) const;
    const EscapeQuelmontLevelData* FindTutorialLevel() const;
    /// The largest id among the enabled levels.
    int GetMaxLevel() const;
    const std::vector<EscapeQuelmontResultRewardData>&
    GetLevelRewards(int levelId, DifficultyOption difficulty) const;

    LUM_TYPE(EscapeQuelmontDataAsset)
};

/// The ride's progress record in this device's settings, under "EscapeQuelmontPlayer".
struct EscapeQuelmontPlayerGameData : GamePlayerData {
    CharacterType preferredCharacter = CharacterType::NONE;
    /// Restarts by a tap after a crash.
    int tapToReplayInteractionCount = 0;

    bool HasPreferredCharacter() const { return preferredCharacter != CharacterType::NONE; }

    LUM_RECORD(EscapeQuelmontPlayerGameData)
};

namespace EscapeQuelmontUtils {
/// What is stored, or a new record (not stored) when nothing is or it cannot be read. Every call
/// reads afresh.
EscapeQuelmontPlayerGameData GetPlayer();
bool HasPlayer();
void SavePlayer(const EscapeQuelmontPlayerGameData& playerData);
void ClearPlayer();
/// Chooses a rider, the first difficulty and level where none is, drops the results of levels
/// that the asset lacks, and saves when the selection or the results changed.
void InvalidatePlayer(const EscapeQuelmontDataAsset& gameData);
/// Holds a record read back from any store to the asset as `InvalidatePlayer` does, noting each
/// change in `repairs`.
void RepairPlayer(EscapeQuelmontPlayerGameData& playerData, const EscapeQuelmontDataAsset& gameData,
                  RecordRepairs& repairs);
/// The points of three, two and one stars: "3,000pts or more", "2,999pts - 2,000pts", ...
std::array<std::string, 3> GetObjectiveLabels(const EscapeQuelmontDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty);
/// The level after the highest passed at the difficulty, that one when it is the last, 0 when
/// none is passed.
int GetMaxPassedLevel(const EscapeQuelmontDataAsset& gameData,
                      const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty);
/// Whether the last level of the difficulty is passed.
bool IsDifficultyCompleted(const EscapeQuelmontDataAsset& gameData,
                           const EscapeQuelmontPlayerGameData& playerData,
                           DifficultyOption difficulty);
/// The first difficulty whose last level is not yet passed; `NONE` and `allLevelsPassed` when
/// every difficulty's is.
DifficultyOption GetNextDifficultyOption(const EscapeQuelmontDataAsset& gameData,
                                         const EscapeQuelmontPlayerGameData& playerData,
                                         bool& allLevelsPassed);
/// The playable levels passed with stars at the difficulty; the level menu opens the buttons up
/// to that position.
int GetUnlockedCount(const EscapeQuelmontDataAsset& gameData,
                     const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty);
/// The level that the level menu preselects: the saved one, or the last open level when the
/// saved one is locked at this difficulty.
int GetLevelMenuSelection(const EscapeQuelmontDataAsset& gameData,
                          const EscapeQuelmontPlayerGameData& playerData,
                          DifficultyOption difficulty);
/// The first-time reward flag of a level's stars in the player's save: this game's type name,
/// the level id, then "_3Star" down to "_0Star".
std::string GetStarFlagKey(int levelId, int stars);
/// "Tap" on a touch device, else "Press"; "Tapping" or "Pressing".
std::string GetPressTypeString();
std::string GetPressVerbString();
}

}
