#pragma once

#include "minigames/dragon/base/skarnel_brand.h"
#include "minigames/framework/data/record_repair.h"

/// The dart game: a dragon with a blowpipe shoots sleeping darts at wooden targets.
namespace VenomTargets {

using namespace Lumtree;
using Skarnel::GameType;

/// The brand record with the dart game's story keys.
using BrandUtil = Skarnel::SkarnelUtil<Skarnel::StoryId::VENOM_TARGETS>;

/// The fixed numbers of the game's world.
namespace WorldConstants {
/// The x speed is multiplied by this per second of flight.
inline constexpr float velocityDampingX = 0.8f;
/// Units per second per second.
inline constexpr float gravityAmount = 20;
/// From drag distance in world units to shot power.
inline constexpr float firePowerMultiplier = 10;
/// Points for each shot left over at a completed target.
inline constexpr int bonusShotScoreValue = 50;
/// Points that one score orb carries.
inline constexpr int orbScoreValue = 10;
/// Seconds between score orbs, and an orb's flight.
inline constexpr float orbInterval = 0.1f;
inline constexpr float orbDuration = 0.7f;
/// The camera's depth nearest the scene and farthest from it.
inline constexpr float cameraMinZoom = -10;
inline constexpr float cameraMaxZoom = -40;
}

namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char HIT_BULLSEYE[] = "Hit Bullseye Start";
inline constexpr char BONUS_SCORE_RING_LEVEL[] = "Bonus Score Ring Start";
inline constexpr char GOT_GOLD_MEDAL[] = "Got Gold Medals Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Shoot sleeping darts at the targets and hit the bullseye. Collect as many "
    "<color=#F55121>points</color> as you can to win a gold medal and earn a high score";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
}

/// The root of every environment scene, spelt as the scenes spell it.
inline constexpr char ENVIRONMENT_ROOT_NAME[] = "Envrionment";

namespace TrophyIds {
inline constexpr char POINT_VENOM[] = "SKRL_POINT_VENOM";
inline constexpr char VENOM_SHARP[] = "SKRL_VENOM_SHARP";
}

struct VenomTargetsLevelResultRewardData {
    /// The lowest total that earns it.
    int targetScore = 0;
    /// 1 bronze, 2 silver, 3 gold.
    int medals = 0;

    LUM_RECORD(VenomTargetsLevelResultRewardData)
};

struct VenomTargetsLevelData {
    /// Every level has medals, so the options menu always offers its objectives.
    static constexpr bool hasResultRewards = true;

    /// Gold, silver and bronze first; the medal rule orders them by score itself.
    std::vector<VenomTargetsLevelResultRewardData> resultRewards;
    /// The environment scenes in the order of play.
    std::vector<std::string> sceneNames;
    int id = 0;
    std::string name = "Map";

    LUM_RECORD(VenomTargetsLevelData)
};

struct VenomTargetsAreaData {
    int id = 0;
    std::string name;
    /// "{0}" is replaced by a scene name; the file-name part of the result is its address.
    std::string filePath;
    std::vector<VenomTargetsLevelData> levels;

    LUM_RECORD(VenomTargetsAreaData)
};

/// The game's areas and levels.
class VenomTargetsDataAsset : public DataAsset {
public:
    std::vector<VenomTargetsAreaData> areas;

    /// The first with that id; none throws.
    const VenomTargetsAreaData& GetArea(int id) const;
    static const VenomTargetsLevelData& GetLevel(const VenomTargetsAreaData& area, int id);

    LUM_TYPE(VenomTargetsDataAsset)
};

enum class VenomTargetsSessionResultType { UNKNOWN = 0, PASSED = 1, FAILED = 2 };

struct VenomTargetScoreData {
    int targetIndex = 0;
    float score = 0;

    LUM_RECORD(VenomTargetScoreData)
};

/// The current run.
struct VenomTargetsSessionData {
    VenomTargetsSessionResultType resultType = VenomTargetsSessionResultType::UNKNOWN;
    std::vector<VenomTargetScoreData> targetScores;
    /// Of the current scene.
    int numTargets = 0;
    /// At the current target.
    int shotsTaken = 0;
    int shotsRemaining = 0;
    int bestShotIndex = 0;
    int totalScore = 0;
    int medals = 0;
    /// Completed in the current scene.
    int targetsHit = 0;
    bool isShotCompleted = false;
    bool isBestTotalScore = false;
    /// Misses use up shots and the last chance may be told.
    bool hasLimitedShots = true;
    bool isStarted = false;
    bool isCompleted = false;

    void Reset() { *this = VenomTargetsSessionData(); }
    bool IsResultPassed() const { return resultType == VenomTargetsSessionResultType::PASSED; }

    LUM_RECORD(VenomTargetsSessionData)
};

struct VenomTargetsPlayerLevelResultData {
    int levelId = 0;
    int bestScore = 0;

    LUM_RECORD(VenomTargetsPlayerLevelResultData)
};

/// The best score of each level played, on this device.
struct VenomTargetsPlayerGameData {
    /// By level id, in the order first played.
    std::vector<VenomTargetsPlayerLevelResultData> areaResults;

    /// Keeps the higher of the stored and the new score.
    void AddLevelResult(int levelId, int score);
    bool HasLevelResult(int levelId) const;
    /// None throws. Points into the record, so a fresh copy cannot be asked.
    const VenomTargetsPlayerLevelResultData& GetLevelResult(int levelId) const&;
    void GetLevelResult(int) && = delete;

    /// For the game's start: drops the results of levels that the game does not have and a
    /// level's later results after its first, which is the one that is read, and brings a score
    /// below zero up to zero.
    void Repair(const Dudu::RecordRules& rules, Dudu::RecordRepairs& repairs);

    LUM_RECORD(VenomTargetsPlayerGameData)
};

/// The dart record, "VenomTargetsPlayer" in the device's settings. Every call reads it anew.
namespace VenomTargetsUtil {
/// Reads the record back and puts right what does not fit the game's levels, saving it if
/// anything changed.
void InvalidatePlayer(const VenomTargetsDataAsset& gameData);
VenomTargetsPlayerGameData GetPlayer();
void SavePlayer(const VenomTargetsPlayerGameData& record);
bool HasPlayer();
void ClearPlayer();
void AddPlayerResults(int levelId, int score);
bool HasPlayerResult(int levelId);
/// Ask `HasPlayerResult` first.
int GetPlayerLevelBestScore(int levelId);
/// The whole seconds, rounded down.
int GetTime(float seconds);
}

/// The medal of a total: the highest threshold that it reaches, 0 for none.
int MedalsFor(const VenomTargetsLevelData& level, int totalScore);

/// The objectives' three labels: "600 or More", "400 - 599", "200 - 399".
std::vector<std::string> ObjectiveLabels(const VenomTargetsLevelData& level);

}
