#pragma once

#include "minigames/fennick/fennick_brand.h"

namespace Fennick {

enum class LevelUnlockRewardType { CHARACTER_CUSTOMISATION = 0, LEVEL_BLUEPRINT = 1 };
enum class CharacterFeatureType { NONE = -1, OTHER = 0, EYES = 1, MOUTH = 2 };
enum class CharacterBallType { RED = 0, BLUE = 1 };
enum class BallLauncherType { CAR = 0, CANNON = 1, CLAW = 2 };
enum class DrawPathMode { CREATE = 0, ERASE = 1 };
enum class SuperColliderSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

namespace CharacterCustomisationIds {
/// The plain option of each feature.
inline constexpr char DEFAULT[] = "default";
}

namespace BlueprintIds {
inline constexpr char LEVER[] = "lever";
inline constexpr char WHEEL[] = "wheel";
inline constexpr char PULLEY[] = "pulley";
inline constexpr char WEDGE[] = "wedge";
inline constexpr char RAMP[] = "ramp";
inline constexpr char SCREW[] = "screw";
}

namespace GameConstants {
inline constexpr float ballRadius = 0.2075f;
inline constexpr float windForce = 3.5f;
inline constexpr float conveyorForce = 0.2f;
inline constexpr float fixedDeltaTime = 1.0f / 60.0f;
/// Parts that make one blueprint whole.
inline constexpr int levelBlueprintPartsTotal = 2;
}

namespace SceneObjectName {
inline constexpr char CAR[] = "Car";
inline constexpr char CLAY_PATH[] = "ClayPath";
inline constexpr char ENVIRONMENT[] = "Environment";
}

namespace LayerName = Dudu::LayerName;
namespace SortingLayerName = Dudu::SortingLayerName;

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char FLOOR[] = "Floor";
inline constexpr char VEHICLE[] = "Vehicle";
}

namespace CameraName = Dudu::CameraName;

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Make the red and blue ball collide with simple machines! If you use the limited amount of "
    "clay effectively you’ll receive 3 stars!";
inline constexpr char CLAW_LAUNCHER_HELP_MESSAGE[] =
    "Pull the lever on the Fennick Claw Launcher to set where to drop the red ball";
inline constexpr char AIR_BLAST_CANNON_HELP_MESSAGE[] =
    "Pull the lever on the Fennick Air Blast Cannon Launcher to set the firing direction for the "
    "red ball";
}

/// The one-time messages that the game record remembers.
namespace PlayerMessageNames {
inline constexpr char SELECT_BALL_CUSTOMISE_MESSAGE[] = "ball_pick_me_message";
inline constexpr char CLAW_LAUNCHER_HELP[] = "claw_launcher_help_message";
inline constexpr char CANNON_LAUNCHER_HELP[] = "cannon_launcher_help_message";
}

namespace TrophyIds {
inline constexpr char THREE_STARS[] = "FENK_3STAR";
inline constexpr char ALL_CUSTOM[] = "FENK_ALL_CUSTOM";
inline constexpr char NO_CLAY[] = "FENK_NO_CLAY";
inline constexpr char NO_CAR[] = "FENK_NO_CAR";
}

/// A star threshold: at least `passTarget` percent of the clay left earns `stars`.
struct SuperColliderResultRewardData {
    int passTarget = 0;
    int stars = 0;

    LUM_RECORD(SuperColliderResultRewardData)
};

/// What passing a level hands out: a ball option or a blueprint part.
struct SuperColliderRewardUnlockItemData {
    /// Unique among everything a player can be given; remembered once granted.
    int rewardId = 0;
    LevelUnlockRewardType type = LevelUnlockRewardType::CHARACTER_CUSTOMISATION;
    /// A customisation option's or a blueprint's id.
    std::string id;

    LUM_RECORD(SuperColliderRewardUnlockItemData)
};

struct SuperColliderLevelData {
    bool isEnabled = true;
    bool isTutorial = false;
    int difficulty = 0;
    int id = 0;
    /// As the level button shows it.
    int num = 0;
    std::string name;
    std::string sceneName;
    float clayAmount = 5;
    /// Not empty on a blueprint level.
    std::string blueprintLevelName;
    bool hasResultRewards = true;
    bool isClayLimited = false;
    /// Stored for 3, 2 and 1 stars.
    std::vector<SuperColliderResultRewardData> resultRewards;
    std::vector<SuperColliderRewardUnlockItemData> rewardUnlockItems;

    bool IsSpecialLevel() const { return !blueprintLevelName.empty(); }
    bool HasRewardUnlockItems() const { return !rewardUnlockItems.empty(); }

    LUM_RECORD(SuperColliderLevelData)
};

struct SuperColliderCharacterCustomisationData {
    CharacterFeatureType featureType = CharacterFeatureType::NONE;
    std::string id;
    /// Every player owns it from the first visit.
    bool isAvailableAtStart = false;

    LUM_RECORD(SuperColliderCharacterCustomisationData)
};

struct SuperColliderLevelBlueprintData {
    std::string id;
    bool isLocked = false;

    LUM_RECORD(SuperColliderLevelBlueprintData)
};

/// The game's levels, ball options and blueprints. A level that the asset lacks is a fault of its
/// data, and throws.
class SuperColliderDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`.
    std::string sceneFolderPath;
    std::vector<SuperColliderLevelData> levels;
    std::vector<SuperColliderCharacterCustomisationData> characterCustomisationOptions;
    std::vector<SuperColliderLevelBlueprintData> blueprintOptions;

    std::vector<SuperColliderLevelData> GetEnabledLevels() const;
    int GetEnabledLevelsCount() const;
    int GetEnabledLevelsCount(int difficulty) const;
    /// The highest id among the enabled levels.
    int GetMaxLevelId() const;
    int GetMaxLevel() const { return GetMaxLevelId(); }
    /// The first record with that id, enabled or not.
    const SuperColliderLevelData& GetLevel(int id) const;
    const SuperColliderLevelData* FindLevel(int id) const;
    const std::vector<SuperColliderResultRewardData>& GetLevelRewards(int levelId) const;
    /// The first record marked as the tutorial; none when the asset has no tutorial.
    const SuperColliderLevelData* FindTutorialLevel() const;
    std::string GetScenePath(const SuperColliderLevelData& level) const;

    LUM_TYPE(SuperColliderDataAsset)
};

struct SuperColliderPlayerInventoryData {
    std::string id;
    int count = 0;

    LUM_RECORD(SuperColliderPlayerInventoryData)
};

struct SuperColliderPlayerCustomiseOptionStatsData {
    std::string id;
    int usedCount = 0;

    LUM_RECORD(SuperColliderPlayerCustomiseOptionStatsData)
};

/// What one ball wears.
struct SuperColliderPlayerCharacterSettingsData {
    CharacterBallType type = CharacterBallType::RED;
    std::string eyes = CharacterCustomisationIds::DEFAULT;
    std::string mouth = CharacterCustomisationIds::DEFAULT;
    std::string other = CharacterCustomisationIds::DEFAULT;

    /// `NONE` changes nothing.
    void SetFeature(CharacterFeatureType featureType, std::string id);
    /// "default" for `NONE`.
    const std::string& GetFeature(CharacterFeatureType featureType) const;

    LUM_RECORD(SuperColliderPlayerCharacterSettingsData)
};

/// The game's saved progress, under "SuperColliderPlayer". Level results use area 0, the level's
/// id, the best clay left (0 to 1) as the best score and the most stars as the status score.
struct SuperColliderPlayerData : Dudu::GamePlayerData {
    CharacterBallType selectedCharacterType = CharacterBallType::RED;
    CharacterFeatureType selectedFeatureType = CharacterFeatureType::EYES;
    std::vector<SuperColliderPlayerInventoryData> levelBlueprints;
    std::vector<SuperColliderPlayerInventoryData> customisationOptions;
    std::vector<SuperColliderPlayerCustomiseOptionStatsData> customisationStats;
    std::vector<SuperColliderPlayerCharacterSettingsData> characterCustomisationSettings;
    std::vector<int> collectedRewards;

    void AddCollectedRewards(const std::vector<int>& values);
    bool HasCollectedReward(int id) const;
    void AddLevelBlueprintInventory(std::string_view id, int count);
    void AddCustomisationInventory(std::string_view id);
    void AddCustomisationUsedCount(std::string_view id, int amount);
    int GetCustomisationUsedCount(std::string_view id) const;
    /// The record must have been validated, which gives both balls their settings; throws when
    /// the ball has none.
    SuperColliderPlayerCharacterSettingsData&
    GetCharacterCustomisationSettings(CharacterBallType type) &;
    const SuperColliderPlayerCharacterSettingsData&
    GetCharacterCustomisationSettings(CharacterBallType type) const&;
    /// They point into the record, which a fresh copy from its store would not outlive.
    void GetCharacterCustomisationSettings(CharacterBallType) && = delete;
    bool HasCustomisationOption(std::string_view id) const;
    bool HasLevelBlueprintOption(std::string_view id) const;
    int GetLevelBlueprintCollectedCount() const;
    int GetLevelBlueprintCollectedCount(std::string_view id) const;
    int GetCustomisationCollectedCount() const { return int(customisationOptions.size()); }
    /// The ball options that the player has, as a count of the game's options: the three plain
    /// ones share a single inventory entry.
    int GetCustomisationOwnedCount() const { return GetCustomisationCollectedCount() + 2; }
    /// Passed levels over all difficulties.
    int GetPassedLevelCount() const;

    LUM_RECORD(SuperColliderPlayerData)
};

struct SuperColliderSessionUnlockedCharacterCustomisationData {
    CharacterFeatureType featureType = CharacterFeatureType::NONE;
    std::string id;

    LUM_RECORD(SuperColliderSessionUnlockedCharacterCustomisationData)
};

struct SuperColliderSessionUnlockedLevelBlueprintData {
    std::string id;

    LUM_RECORD(SuperColliderSessionUnlockedLevelBlueprintData)
};

/// The level now being played; never saved.
struct SuperColliderSessionData {
    SuperColliderSessionResultType resultType = SuperColliderSessionResultType::UNKNOWN;
    int stars = 0;
    bool isTutorial = false;
    bool isBestScore = false;
    /// From the level's start to the balls' meeting.
    bool isActive = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool isClayLimited = false;
    /// In units of path length: drawing adds, erasing takes away.
    float clayUsed = 0;
    float clayTotal = 0;
    /// Also the drawing order of the next path.
    int clayPathCount = 0;
    bool newLevelPassed = false;
    /// The level this attempt plays. A first pass moves the manager on to the next level before
    /// the result panel opens, so the panel scores against this one.
    int levelId = 0;
    std::vector<SuperColliderSessionUnlockedCharacterCustomisationData>
        unlockedCharacterCustomisations;
    std::vector<SuperColliderSessionUnlockedLevelBlueprintData> unlockedLevelBlueprints;

    /// 0 to 1; a budget of 0 counts as all used.
    float ClayUsedFactor() const;
    float ClayRemainingFactor() const { return 1 - ClayUsedFactor(); }
    float RemainingClayAmount() const { return clayTotal - clayUsed; }
    bool HasClayRemaining() const { return clayUsed < clayTotal || !isClayLimited; }
    bool IsResultPassed() const { return resultType == SuperColliderSessionResultType::PASSED; }
    /// Keeps `isClayLimited`.
    void ResetToStart();

    LUM_RECORD(SuperColliderSessionData)
};

class ClayPath;

/// The game record in the player's save, and what is worked out from it. Every call reads the
/// store anew.
namespace SuperColliderUtils {
bool HasPlayer();
/// A new record when nothing (or nothing readable) is stored.
SuperColliderPlayerData GetPlayer();
void SavePlayer(const SuperColliderPlayerData& playerData);
void ClearPlayer();
/// Selects level 0 at difficulty 0 where nothing is selected, drops the results of levels that
/// the asset lacks, gives the start options and dresses both balls in the plain options.
void InvalidatePlayer(const SuperColliderDataAsset& gameData);
/// A share of the clay as a whole percent, rounded up: 74.9% counts as 75%. The stars awarded and
/// the stars the result counter lights both come from it, so that they always agree.
int RoundUpPercent(float share);
/// "80% or more", "79% - 50%", "49% - 20%" for thresholds 80, 50 and 20.
std::array<std::string, 3> GetObjectiveLabels(const SuperColliderDataAsset& gameData, int levelId);
/// "Lever" for "lever"; empty for an unknown id.
std::string GetBlueprintName(std::string_view id);
/// Whether enough levels are passed with a star to open the first blueprint level.
bool HasUnlockedBLueprintLevel(const SuperColliderDataAsset& gameData, int difficulty);
/// The first difficulty with levels still to pass; NONE, with `allLevelsPassed`, when none has.
DifficultyOption GetNextDifficultyOption(const SuperColliderDataAsset& gameData,
                                         bool& allLevelsPassed);
/// Every clay path of the level, with their erase effects.
void ClearClayPaths();
/// Erase effects along each path, the clay given back, the paths gone; then one change of the
/// clay used.
void RemoveClayPath(const std::vector<Ref<ClayPath>>& clayPaths);
}

}
