#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"

namespace Brinkwell::FireRescue {

enum class FireRescueSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
enum class FireRescueSessionFailedReasonOption { NONE = 0, EXPLODED_BOMB = 1, HEALTH_EMPTY = 2 };

/// How dangerous the room is, from how many of its floor tiles burn.
namespace DangerCategoryValue {
inline constexpr int SAFE = 0;
inline constexpr int CAUTION = 1;
inline constexpr int HAZARDOUS = 2;
}

/// Above five burning tiles the room is hazardous; any fire at all calls for caution.
int GetDangerCategoryForActiveFires(int count);

/// What the fire rescue's scene objects are called; fire and the character are recognised by name.
namespace SceneObjectName {
inline constexpr char ENVIRONMENT[] = "Environment";
inline constexpr char MAIN_CAMERA[] = "Main Camera";
inline constexpr char DIRECTIONAL_LIGHT[] = "Directional Light";
inline constexpr char PLAYER_CHARACTER[] = "PlayerCharacter";
inline constexpr char FLOOR[] = "Floor";
inline constexpr char FIRE[] = "Fire";
inline constexpr char BOMB[] = "Bomb";
inline constexpr char EXTINGUISHER[] = "Extinguisher";
inline constexpr char FLOOR_TILE[] = "FloorTile";
inline constexpr char FIRE_TARGET[] = "FireTarget";
inline constexpr char MOVEMENT_INFLUENCE_AREA[] = "MovementInfluenceArea";
}

namespace LayerName {
inline constexpr char DEFAULT[] = "Default";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char WALL[] = "Wall";
inline constexpr char GROUND[] = "Ground";
}

namespace SortingLayerName {
inline constexpr char FOREGROUND[] = "Foreground";
inline constexpr char DEFAULT[] = "Default";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char FLOOR[] = "Floor";
inline constexpr char WALL[] = "Wall";
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char PROP[] = "Prop";
}

namespace CameraName {
inline constexpr char MAIN[] = "Main Camera";
inline constexpr char UI[] = "UI Camera";
inline constexpr char OVERLAY[] = "Overlay Camera";
}

/// The shader properties through which burning and selected things are tinted.
namespace MaterialPropertyName {
inline constexpr char replaceColor[] = "_ReplaceColor";
inline constexpr char replaceColorAmount[] = "_ReplaceColorAmount";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "<color=#FFEB00>Protect all the barrels</color> from fire, move 'n' drop them at the safe "
    "points off points.\n\n<color=#FFEB00>Put out all the fires</color> to keep you safe from "
    "smoke. Get to the exit to win a medal and earn a high score.";
}

namespace MotionId {
/// The HUD container's anchors drawing in at the highest danger.
inline constexpr char ANCHOR_OFFSET[] = "anchorOffset";
}

namespace GameConstants {
/// Seconds in fire before it starts to burn a thing.
inline constexpr float fireDamageStartDelayTime = 1;
inline constexpr float characterFireDamageSpeed = 1;
inline constexpr float maxDangerUpdateTime = 0.3f;
inline constexpr float dangerCooldownSpeed = 6;
/// Seconds that the ignition alarm rings before the fire spreads.
inline constexpr float intensifyWaitTime = 2;
/// Health a second that the character loses at one burning tile, and at `activeFireMaxDamageCount`.
inline constexpr float dangerCharacterHealthDamageMin = 0.05f;
inline constexpr float dangerCharacterHealthDamageMax = 0.15f;
/// Health a second that the character regains in a safe room.
inline constexpr float characterHealthRecoverySpeed = 0.2f;
/// Metres from the character within which its extinguisher reaches a fire.
inline constexpr float fireExtinguisherAttackRange = 0.9f;
/// Below this speed the character counts as standing still to spray.
inline constexpr float fireExtinguisherMoveSpeed = 0.2f;
inline constexpr float extinguisherFuelDecay = 0.25f;
inline constexpr float extinguisherFireStrength = 1;
/// Degrees within which the character faces what it turns to.
inline constexpr float facingTargetAngleBetween = 5;
inline constexpr int maxDangerCategory = 2;
inline constexpr int activeFireMaxDamageCount = 15;
}

/// One room of the fire rescue, or its tutorial.
struct FireRescueLevelData {
    int id = 0;
    /// As the level menu shows it; even and odd numbers play different music.
    int num = 0;
    std::string name;
    std::string sceneName;
    bool isEnabled = true;
    bool isTutorial = false;
    /// A pass wins the medals of `levelRewards`.
    bool hasResultRewards = false;

    LUM_RECORD(FireRescueLevelData)
};

/// How fast the fire and the smoke work at one difficulty.
struct FireRescueLevelDifficultySettingData {
    DifficultyOption option = DifficultyOption::EASY;
    float ignitionTimeFactor = 1;
    float healthDamageFactor = 1;
    float healthRecoverFactor = 1;

    LUM_RECORD(FireRescueLevelDifficultySettingData)
};

struct FireRescueResultRewardData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// More than two is gold.
    int medals = 0;

    LUM_RECORD(FireRescueResultRewardData)
};

struct FireRescueLevelResultRewardData {
    int levelId = 0;
    std::vector<FireRescueResultRewardData> items;

    LUM_RECORD(FireRescueLevelResultRewardData)
};

/// The rooms, their medals and the difficulties. A look-up that finds nothing is a fault of the
/// data, and throws.
class FireRescueDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`; the file name of the result is the room scene's address.
    std::string sceneFolderPath;
    std::vector<FireRescueLevelData> levels;
    std::vector<FireRescueLevelResultRewardData> levelRewards;
    std::vector<FireRescueLevelDifficultySettingData> difficultySettings;

    /// The first level with the id, enabled or not.
    const FireRescueLevelData& GetLevel(int id) const;
    const FireRescueLevelData* FindLevel(int id) const;
    const FireRescueLevelData& GetTutorialLevel() const;
    /// The tutorial among them.
    std::vector<FireRescueLevelData> GetEnabledLevels() const;
    /// Without the tutorial.
    int GetEnabledLevelsCount() const;
    /// Enabled and not the tutorial.
    std::vector<FireRescueLevelData> GetPlayableLevels() const;
    int GetPlayableLevelsCount() const;
    /// The highest id among the playable levels.
    int GetMaxLevel() const;
    const FireRescueLevelDifficultySettingData&
    GetLevelDifficultySetting(DifficultyOption difficulty) const;
    const FireRescueResultRewardData& GetLevelResultReward(int levelId,
                                                           DifficultyOption difficulty) const;
    std::string GetScenePath(const FireRescueLevelData& level) const;

    LUM_TYPE(FireRescueDataAsset)
};

/// What every part of a room reads and writes while it is played. The manager keeps one for the
/// whole visit and resets it at each level's start.
struct FireRescueSessionData {
    int dangerCategory = DangerCategoryValue::CAUTION;
    bool isDangerMax = false;
    /// Seconds at the highest danger.
    float dangerPassedTime = 0;
    /// The ignition timer, never above `ignitionWaitTime`.
    float ignitionPassedTime = 0;
    /// Seconds since the ignition alarm began to ring.
    float intensifyPassedTime = 0;
    float ignitionWaitTime = 10;
    float healthLowMessageCooldownTime = 0;
    /// Levels started in this visit; never reset.
    int playCount = 0;
    int medals = 0;
    /// The ignition timer has run out and the alarm rings until the fire spreads.
    bool hasIgnitionStarted = false;
    bool newLevelPassed = false;
    FireRescueSessionResultType resultType = FireRescueSessionResultType::UNKNOWN;
    FireRescueSessionFailedReasonOption failedReasonOption =
        FireRescueSessionFailedReasonOption::NONE;
    bool isStarted = false;
    bool isActive = true;
    bool isCompleted = false;
    int playedLevelId = 0;
    DifficultyOption playedDifficultyOption = DifficultyOption::NONE;

    bool IsResultPassed() const { return resultType == FireRescueSessionResultType::PASSED; }
    bool IsResultFailed() const { return resultType == FireRescueSessionResultType::FAILED; }
    /// Ready for a level; the wait time, the low-health cool-down, the play count and what was
    /// last played stay.
    void Reset();
    /// Ends the level with that result.
    void Complete(
        FireRescueSessionResultType result,
        FireRescueSessionFailedReasonOption reason = FireRescueSessionFailedReasonOption::NONE);

    LUM_RECORD(FireRescueSessionData)
};

/// The fire rescue's progress on this device: area 0, a level's best medal count as its status
/// score.
using FireRescuePlayerData = Dudu::GamePlayerData;

/// What a finished level did to the record.
struct FireRescueLevelEnd {
    /// Passed for the first time at that difficulty.
    bool newLevelPassed = false;
    /// The level that the record now selects, where the pass moved it on.
    std::optional<int> nextLevel;
};

/// The fire rescue's record in this device's settings, under "FireRescuePlayer". Every call reads
/// the settings anew.
namespace FireRescueUtils {
bool HasPlayer();
/// A new record, not stored, when there is none (or none that can be read).
FireRescuePlayerData GetPlayer();
void SavePlayer(const FireRescuePlayerData& playerData);
void ClearPlayer();
/// Selects Easy and level 0 where nothing is selected, and drops the results of levels that the
/// data lacks, enabled or not; saves only when that changed something.
void InvalidatePlayer(const FireRescueDataAsset& gameData);
/// The level to continue at: the first level after the highest one passed at the difficulty, in
/// id order, or that one when it is the last; 0 with nothing passed.
int GetMaxPassedLevel(const FireRescueDataAsset& gameData, DifficultyOption difficulty);
int GetMaxPassedLevel(const FireRescuePlayerData& player, const FireRescueDataAsset& gameData,
                      DifficultyOption difficulty);
/// The first of Easy, Medium and Hard whose highest playable level is not yet passed; NONE, and
/// `allLevelsPassed`, when every one is.
DifficultyOption GetNextDifficultyOption(const FireRescueDataAsset& gameData,
                                         bool& allLevelsPassed);
DifficultyOption GetNextDifficultyOption(const FireRescuePlayerData& player,
                                         const FireRescueDataAsset& gameData,
                                         bool& allLevelsPassed);
/// Counts a finished level in the record, keeps its best medals and, after a first pass, selects
/// the next level unless that is passed already. The caller saves.
FireRescueLevelEnd RecordLevelEnd(FireRescuePlayerData& player, const FireRescueDataAsset& gameData,
                                  int level, DifficultyOption difficulty, bool hasPassed,
                                  int medals);
/// "HAZARDOUS", "CAUTION", and "SAFE" for anything else.
std::string GetDangerConditionLabel(int value);
/// "NO FIRES", "1 FIRE", "3 FIRES".
std::string GetActiveFiresLabel(int count);
}

}
