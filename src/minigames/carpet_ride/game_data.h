#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Tellmoor::MagicCarpetRide {

using Dudu::DifficultyOption;

/// The two riders.
enum class CharacterType { NONE = 0, MAELIS = 1, PERRIN = 2 };
enum class MagicCarpetRideTimeWarningType { WARNING_FINAL = 0 };
enum class MagicCarpetRideSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

namespace GameConstants {
/// Combo progress that one gem adds; ten make the next factor.
inline constexpr float comboProgressPerGem = 0.1f;
/// Seconds a crash adds to the time used.
inline constexpr int collisionPenaltyTime = 5;
/// Gems left at which the off-screen markers appear.
inline constexpr int enableOffScreenCollectableLimit = 5;
/// Seconds of safety after a crash.
inline constexpr float invulnerableTime = 3.0f;
/// The streak from which each tenth gem pays a streak bonus.
inline constexpr int gemStreamBonusLimit = 30;
inline constexpr int gemStreamBonusScore = 500;
/// Points for each second left when the last gem is taken.
inline constexpr int bonusTimeScore = 20;
/// Points for a gem, before the combo factor.
inline constexpr int gemScore = 10;
}

namespace SceneObjectName {
inline constexpr char ENVIRONMENT[] = "Environment";
inline constexpr char GROUND[] = "Ground";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char BULLET[] = "Bullet";
}

/// Bullets keep to a layer of their own, which the riders' layer meets.
namespace GameLayerName {
inline constexpr const char* DEFAULT = Dudu::LayerName::DEFAULT;
inline constexpr char CHARACTER[] = "Character";
inline constexpr char BULLET[] = "AvatarCustomiser";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char WALL[] = "Wall";
inline constexpr char BULLET[] = "Bullet";
}

namespace CameraName = Dudu::CameraName;

/// The story nodes that the game plays.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char GOT_FULL_STARS[] = "Got Full Stars Start";
inline constexpr char FIRST_TIME_CRASHED[] = "First Time Crashed Start";
inline constexpr char LEVEL_COMPLETE[] = "Level Complete Start";
inline constexpr char COMPLETED_ALL_LEVELS[] = "Completed All Levels Start";
inline constexpr char BEAT_LEVEL_RECORD[] = "Beat Level Time Record Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Fly the magic carpet through Sundhar's cave, avoid the nasties and collect fruit gems to earn "
    "points within the limited <color=#08AA94>time</color> to earn a high score and 3 stars.";
}

namespace TrophyIds {
/// Counts the rides that leave every level but one at three stars.
inline constexpr char CARPET_COMPLETE[] = "TLMR_CARPET_COMPLETE";
}

/// A star threshold: a total of at least `score` earns `stars`.
struct MagicCarpetRideResultRewardData {
    int score = 0;
    int stars = 0;

    LUM_RECORD(MagicCarpetRideResultRewardData)
};

struct MagicCarpetRideLevelData {
    int id = 0;
    /// As the level button and the result title show it.
    int num = 0;
    bool isEnabled = true;
    bool isTutorial = false;
    /// The label of its button in the developer menu.
    std::string name;
    /// Seconds.
    float totalTime = 30;
    int noCrashBonus = 500;
    /// The first is the room that is loaded.
    std::vector<std::string> roomSceneNames;
    bool hasResultRewards = false;
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// Normally for 3, 2 and 1 stars.
    std::vector<MagicCarpetRideResultRewardData> resultRewards;

    int RoomsCount() const { return int(roomSceneNames.size()); }

    LUM_RECORD(MagicCarpetRideLevelData)
};

/// Every level of the ride, the tutorial among them. A lookup that finds nothing is a fault of the
/// data, and throws.
class MagicCarpetRideDataAsset : public DataAsset {
public:
    /// Below the minigames' scene folder; "{0}" takes a room scene name.
    std::string sceneFolderPath;
    std::vector<MagicCarpetRideLevelData> levels;

    const MagicCarpetRideLevelData& GetTutorialLevel() const;
    /// Enabled and not the tutorial, in the asset's order.
    std::vector<MagicCarpetRideLevelData> GetEnabledLevels() const;
    /// Counts an enabled tutorial too.
    int GetEnabledLevelsCount() const;
    const MagicCarpetRideLevelData& GetLevel(int id) const;
    /// The largest id among the enabled levels that are not the tutorial.
    int GetMaxLevel() const;
    const std::vector<MagicCarpetRideResultRewardData>&
    GetLevelRewards(int levelId, DifficultyOption difficulty) const;
    /// The address of a level's first room.
    /// The scene of the level's room `room`, the first by default.
    std::string GetScenePath(const MagicCarpetRideLevelData& level, int room = 0) const;

    LUM_TYPE(MagicCarpetRideDataAsset)
};

/// The ride's saved progress, under "MagicCarpetRidePlayer". A level result of area 0 keeps the
/// completed plays, the best total score, the best gem streak as its one other score, the best
/// stars as its status score, and whether the level was ever passed.
struct MagicCarpetRidePlayerGameData : Dudu::GamePlayerData {
    CharacterType preferredCharacter = CharacterType::NONE;

    bool HasPreferredCharacter() const { return preferredCharacter != CharacterType::NONE; }

    LUM_RECORD(MagicCarpetRidePlayerGameData)
};

/// The ride's record in the player's save, and the level questions that need the record and the
/// level data together.
namespace MagicCarpetRideUtils {

bool HasPlayer();
/// A new record when none is stored; nothing is stored then.
MagicCarpetRidePlayerGameData GetPlayer();
void SavePlayer(const MagicCarpetRidePlayerGameData& playerData);
void ClearPlayer();
/// Selects easy and level 0 where nothing is selected and drops the results of levels that the
/// asset does not have, and saves when either changed. A record without a rider gets Maelis in
/// the copy read, which alone is not saved.
MagicCarpetRidePlayerGameData InvalidatePlayer(const MagicCarpetRideDataAsset& gameData);
/// The three star-range labels of the objectives panels: "3,000pts or More" and two ranges.
std::array<std::string, 3> GetObjectiveLabels(const MagicCarpetRideDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty);
/// The highest level id that the player may pick: the one after the highest passed level, of
/// every level of the asset; 0 before any is passed.
int GetMaxPassedLevel(const MagicCarpetRideDataAsset& gameData,
                      const MagicCarpetRidePlayerGameData& playerData, DifficultyOption difficulty);
/// The first difficulty not yet finished; `NONE` when all are, with `allLevelsPassed` set.
DifficultyOption GetNextDifficultyOption(const MagicCarpetRideDataAsset& gameData,
                                         const MagicCarpetRidePlayerGameData& playerData,
                                         bool& allLevelsPassed);

}

}
