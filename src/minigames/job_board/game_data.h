#pragma once

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/util/math_util.h"

namespace Tullova {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Tullova brand.
enum class GameType { NONE = -1, BABYSITTER_HEROES = 0 };

/// The families that book sitters.
enum class FamilyType {
    NONE = -1,
    HOLVERS = 0,
    QUANTRELLS = 1,
    DELAVINS = 2,
    FORTESCAS = 3,
    MARBLETONS = 4,
    ESKELIDES = 5,
    WEXLEY_DORNS = 6,
    VALDRINOS = 7,
    OSWINDS = 8,
    GRULLS = 9,
};

enum class ResourceType { NONE = -1, CHARACTER = 0, KID_KIT = 1 };
enum class ResourceCharacterType { NONE = -1, JOVETTE = 0, OLISSA = 1, PERELLE_JO = 2, TAVINA = 3 };
enum class ResourceKidKitType {
    NONE = -1,
    ARTS_CRAFT = 0,
    NATURE = 1,
    THEATRE = 2,
    LITERATURE = 3,
};

/// How a booking picks its empty job slot.
enum class LevelEventJobSlotSelectionOption { RANDOM = 0, OLDEST = 1, AFTER_LAST = 2 };

enum class BabysitterHeroesSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

/// How well a job was done; it picks the card's closing message, not the pay.
enum class JobRewardResultStatus { UNKNOWN = -1, OK = 0, GOOD = 1, PERFECT = 2 };

namespace StoryId {
/// Starts the keys of the job board's played story scenes.
inline constexpr char BABYSITTER_HEROES[] = "TLV_BabysitterHeroes";
}

namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char COMPLETED_ALL_LEVELS[] = "Completed All Levels Start";
inline constexpr char GOT_FULL_STARS[] = "Got Full Stars Start";
inline constexpr char JOB_EXPIRING[] = "Job Expiring Start";
inline constexpr char SITTER_NOT_AVAILABLE[] = "Sitter Not Available Start";
inline constexpr char NEW_FAMILY_KID_KITS[] = "New Family Kid Kits Start";
}

namespace SharedStrings {
/// The zero-width space keeps the full stop from ending a line on its own.
inline constexpr char OBJECTIVES_INFO[] =
    "Manage a babysitting club by completing jobs for each Wendlow family's specific needs"
    "\u200B.\n\nCollect cash from jobs to earn a high score and 3 stars.";
}

namespace SceneObjectName {
inline constexpr char MENU_BACKGROUND[] = "Menu Background";
}

namespace LayerName = Dudu::LayerName;
namespace SortingLayerName = Dudu::SortingLayerName;
namespace CameraName = Dudu::CameraName;

namespace TrophyIds {
inline constexpr char ALL_STARS[] = "TOLV_ALL_STARS";
}

/// Seconds, and canvas units for distances.
namespace GameConstants {
inline constexpr float fixedDeltaTime = 1.0f / 60;
inline constexpr float dragTargetTime = 0.03f;
inline constexpr float snapTargetTime = 0.1f;
inline constexpr float magneticSnapTime = 0.1f;
inline constexpr float dragOffsetTime = 0.05f;
inline constexpr float dragMagneticAngleBetween = 120;
inline constexpr float dragSnapWaitTime = 0.2f;
inline constexpr float dragSnapMaxWaitTime = 1;
inline constexpr float jobStartWaitTime = 5;
inline constexpr float jobExpireWarningTime = 5;
inline constexpr float jobExpiredWaitTime = 2;
inline constexpr float jobCompleteWaitTime = 2;
inline constexpr float jobInteractionAddTime = 1.5f;
inline constexpr float magneticSlotDistance = 200;
inline constexpr float nearSlotDistance = 5;
inline constexpr float expiringTimeFactor = 0.5f;
inline constexpr float moveMaxSpeed = 12000;
}

/// One step of a level's schedule: a wait, then perhaps a family's booking.
struct BabysitterLevelEventData {
    /// Of the event clock, from the step before or the start.
    float waitTime = 0;
    bool hasJob = false;
    LevelEventJobSlotSelectionOption selectionOption = LevelEventJobSlotSelectionOption::RANDOM;
    FamilyType jobType = FamilyType::NONE;

    LUM_RECORD(BabysitterLevelEventData)
};

/// A star tier: at least `passTarget` cash earns `stars`.
struct BabysitterHeroesResultRewardData {
    int passTarget = 0;
    int stars = 0;

    LUM_RECORD(BabysitterHeroesResultRewardData)
};

/// One level: a timed schedule of bookings and the cash its stars need.
struct BabysitterHeroesLevelData {
    bool isEnabled = true;
    bool isTutorial = false;
    DifficultyOption difficulty = DifficultyOption::EASY;
    int id = 0;
    /// As the level button shows it.
    int num = 0;
    std::string name;
    float timeSpeedFactor = 0;
    bool hasResultRewards = true;
    std::vector<BabysitterHeroesResultRewardData> resultRewards;
    /// The job slots of the level's list.
    int maxJobsInQueue = 0;
    std::vector<BabysitterLevelEventData> events;

    int JobsTotal() const;
    /// The families that the level books, in the order of their first booking.
    std::vector<FamilyType> Families() const;
    bool BooksFamily(FamilyType type) const;

    LUM_RECORD(BabysitterHeroesLevelData)
};

/// A family: how long it waits and how long its job runs, what it pays and whom it asks for.
struct BabysitterFamilyData {
    FamilyType type = FamilyType::NONE;
    std::string name;
    /// Known from the start: no new-family prompt.
    bool isDefault = false;
    /// Seconds of grace before the wait counts.
    float waitStartDelayTime = 0;
    float waitTime = 0;
    float jobDurationTime = 0;
    /// Of its job card in the slot.
    Vector2 sizeDelta;
    /// What each matching sitter or kit adds.
    int cashResourceBonus = 0;
    /// The job's flat cash, from a wait run out to none waited.
    Dudu::MinMaxRange cashReward;
    /// A type may stand more than once.
    std::vector<ResourceCharacterType> preferredCharacters;
    std::vector<ResourceKidKitType> preferredKidKits;

    int ResourcesCount() const { return int(preferredCharacters.size() + preferredKidKits.size()); }

    LUM_RECORD(BabysitterFamilyData)
};

/// The counters of the level being played; reset at every level's start.
struct BabysitterHeroesSessionData {
    BabysitterHeroesSessionResultType resultType = BabysitterHeroesSessionResultType::UNKNOWN;
    int cash = 0;
    int stars = 0;
    int jobsAdded = 0;
    int jobsRemoved = 0;
    int jobsExpired = 0;
    int jobsCompleted = 0;
    int jobsTotal = 0;
    bool isTutorial = false;
    bool isBestScore = false;
    bool isActive = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool newLevelPassed = false;
    bool hasShownNewFamily = false;

    int JobsRemain() const { return jobsTotal - jobsCompleted - jobsExpired; }
    bool IsResultPassed() const { return resultType == BabysitterHeroesSessionResultType::PASSED; }
    bool IsAllJobsShown() const { return jobsTotal == jobsRemoved; }
    void ResetToStart() { *this = {}; }

    LUM_RECORD(BabysitterHeroesSessionData)
};

/// The game's saved progress, under "BabysitterHeroesPlayer" in the player's save: the level
/// results (area 0, the level's id, the best cash and the most stars), the selection and the
/// families already introduced.
struct BabysitterHeroesPlayerData : Dudu::GamePlayerData {
    std::vector<FamilyType> hasShownFamilies;

    void AddShownFamilyMessage(FamilyType type);
    bool HasShownFamilyMessage(FamilyType type) const;

    LUM_RECORD(BabysitterHeroesPlayerData)
};

/// The brand's record: the tutorials done and the story scenes told, on this device.
using TullovaPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in this device's settings, under "TullovaPlayer"; its story keys are the job
/// board's.
using TullovaUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::TULLOVA_PLAYER,
                                    Dudu::RecordStore::Device, StoryId::BABYSITTER_HEROES>;

/// The job board's levels and families. A level or family that the asset lacks is a fault of its
/// data, and throws.
class BabysitterHeroesDataAsset : public DataAsset {
public:
    /// Every level, the tutorial included.
    std::vector<BabysitterHeroesLevelData> levels;
    std::vector<BabysitterFamilyData> families;

    std::vector<BabysitterHeroesLevelData> GetEnabledLevels() const;
    /// Enabled and not the tutorial: what the level menu offers.
    std::vector<BabysitterHeroesLevelData> GetLevels() const;
    int GetEnabledLevelsCount() const;
    int GetEnabledLevelsCount(DifficultyOption difficulty) const;
    /// Among the enabled levels.
    int GetMinLevel() const;
    int GetMaxLevel() const;
    int GetMaxLevelId() const { return GetMaxLevel(); }
    /// The first record with that id, enabled or not.
    const BabysitterHeroesLevelData& GetLevel(int id) const;
    const BabysitterHeroesLevelData* FindLevel(int id) const;
    const BabysitterHeroesLevelData* FindTutorialLevel() const;
    const std::vector<BabysitterHeroesResultRewardData>& GetLevelRewards(int levelId) const;
    const BabysitterFamilyData& GetFamily(FamilyType type) const;
    const BabysitterFamilyData* FindFamily(FamilyType type) const;

    LUM_TYPE(BabysitterHeroesDataAsset)
};

/// The game record's helpers and the small texts that several parts share. Every read of the
/// record is a fresh copy: a change lasts only through `SavePlayer`.
namespace BabysitterHeroesUtils {
bool HasPlayer();
BabysitterHeroesPlayerData GetPlayer();
void SavePlayer(const BabysitterHeroesPlayerData& playerData);
void ClearPlayer();
/// Selects the first difficulty and level where none is, drops the results of levels that the
/// asset does not have, and saves when that changed anything.
void InvalidatePlayer(const BabysitterHeroesDataAsset& gameData);
/// The cash of three, two and one stars: "$500 or more", "$499 - $300", "$299 - $100".
std::array<std::string, 3> GetObjectiveLabels(const BabysitterHeroesDataAsset& gameData,
                                              int levelId);
/// "Tap" on a touch device, else "Press".
std::string GetPressTypeString();
/// "Tapping" on a touch device, else "Pressing".
std::string GetPressVerbString();
std::string GetFamilyName(const BabysitterHeroesDataAsset& gameData, FamilyType type);
/// The first difficulty with a level left to pass; `NONE` and `allLevelsPassed` when every one
/// is passed.
DifficultyOption GetNextDifficultyOption(const BabysitterHeroesDataAsset& gameData,
                                         bool& allLevelsPassed);
/// The first-time star flags of a level in the player's save: this game's type name, the level
/// id, then "_3Star", "_2Star" or "_1Star".
std::string GetStarFlagKey(int levelId, int stars);
}

}
