#pragma once

#include "minigames/dragon/base/skarnel_brand.h"
#include "minigames/framework/data/game_player_data.h"

/// The dragon race: six dragons fly laps of a course from left to right, climbing and diving
/// through speed boosts, round obstacles and out of storms.
namespace DragonRacing {

using namespace Lumtree;
using Dudu::DifficultyOption;
using Dudu::LevelContentMode;
using Skarnel::GameType;

/// The brand record with the race's story keys.
using BrandUtil = Skarnel::SkarnelUtil<Skarnel::StoryId::RACING>;

enum class DragonCharacterType { SELVANE = 0, PELLIM, OSTRABEL, VARNELLE, TUSKARI, MORWENNA };

inline constexpr std::array AllCharacterTypes = {
    DragonCharacterType::SELVANE,  DragonCharacterType::PELLIM,  DragonCharacterType::OSTRABEL,
    DragonCharacterType::VARNELLE, DragonCharacterType::TUSKARI, DragonCharacterType::MORWENNA};

enum class TrackType { RAINFOREST = 1, VILLAGE = 2, EARTHQUAKE = 3, CRYSTALS = 4, TEMPLE = 5 };

/// The race's frame-rate compensation: every speed of a flying dragon is multiplied by it.
struct GameConstants {
    static inline float timeFactor = 1;
};

namespace CameraName {
inline constexpr char MAIN[] = "Main Camera";
inline constexpr char UI[] = "UI Camera";
}
namespace SortingLayerName {
inline constexpr char FOREGROUND[] = "Foreground";
inline constexpr char DEFAULT[] = "Default";
}
namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
}
/// Course objects are known by words in their names.
namespace SceneObjectName {
inline constexpr char TRACK_PART[] = "TrackPart";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char PLATFORM[] = "Platform";
inline constexpr char STORM[] = "Storm";
inline constexpr char SPEED_BOOST[] = "Speed Boost";
}
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char HIT_OBSTACLE[] = "Hit Obstacle Start";
inline constexpr char GOT_GOLD_MEDAL[] = "Got Gold Medals Start";
inline constexpr char FINISHED_DEMO_LEVEL[] = "Finished Demo Race Start";
}
namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Complete the race in first place to win a gold medal and earn a high score";
}

struct DragonRacingLevelRewardData {
    /// A finishing place.
    int position = 0;
    /// 1 bronze, 2 silver, 3 gold.
    int medals = 0;

    LUM_RECORD(DragonRacingLevelRewardData)
};

struct DragonRacingLevelData {
    int id = 0;
    TrackType trackType = TrackType::RAINFOREST;
    DifficultyOption difficulty = DifficultyOption::EASY;
    LevelContentMode contentMode = LevelContentMode::Default;
    bool isEnabled = true;
    /// Shown on the level button.
    int num = 0;
    /// May hold "{lapNum}".
    std::string name;
    /// A track part's path, "{0}" being its name.
    std::string sceneFilePath;
    /// The part with the start and finish line.
    std::string startEndSceneName;
    std::vector<std::string> trackSceneNames;
    /// Parts drawn after the start part; below 1, every part of `trackSceneNames` in order.
    int trackLength = 0;
    int opponentTotal = 4;
    /// Mapped from 0..1 onto 0.7..1 of the opponents' speed.
    float opponentSpeedFactor = 1;
    float startVelocity = 0;
    int lapTotal = 3;
    bool hasResultRewards = false;
    bool isTutorial = false;
    bool isSeedRandomInit = false;
    int seededRandom = 0;
    std::vector<DragonRacingLevelRewardData> resultRewards;

    bool IsContentMode(LevelContentMode mode) const { return contentMode == mode; }
    /// Enabled, not the demo and not the tutorial.
    bool IsPlayable() const;

    LUM_RECORD(DragonRacingLevelData)
};

struct DragonRacingTrackData {
    TrackType type = TrackType::RAINFOREST;
    /// Shown as the race begins.
    std::string name;

    LUM_RECORD(DragonRacingTrackData)
};

struct DragonRacingCharacterData {
    DragonCharacterType type = DragonCharacterType::SELVANE;
    std::string characterName;
    std::string categoryName;
    /// Each from 0.25 to 1.
    float speed = 1;
    float acceleration = 1;
    float recovery = 1;
    float strength = 1;

    LUM_RECORD(DragonRacingCharacterData)
};

/// The race's levels, tracks and dragons. A lookup of something missing is a fault of the data
/// and throws.
class DragonRacingDataAsset : public DataAsset {
public:
    std::vector<DragonRacingLevelData> levels;
    std::vector<DragonRacingTrackData> tracks;
    std::vector<DragonRacingCharacterData> characters;

    const DragonRacingTrackData& GetTrack(TrackType type) const;
    const DragonRacingCharacterData& GetCharacter(DragonCharacterType type) const;
    /// By id only, whatever its difficulty.
    const DragonRacingLevelData& GetLevel(int id) const;
    const DragonRacingLevelData& GetLevel(int id, DifficultyOption difficulty) const;
    const std::vector<DragonRacingLevelRewardData>&
    GetLevelRewards(int id, DifficultyOption difficulty) const;
    std::vector<const DragonRacingLevelData*> GetPlayableLevels() const;
    int GetTutorialLevel(DifficultyOption difficulty) const;
    /// The first level whose content mode is the demo.
    int GetDemoLevel() const;
    /// Of the playable levels of the difficulty.
    int GetMinLevel(DifficultyOption difficulty) const;
    int GetMaxLevel(DifficultyOption difficulty) const;
    bool HasLevel(int id) const;

    LUM_TYPE(DragonRacingDataAsset)
};

/// One lap of one racer.
struct PlayerLapRaceInfo {
    int num = 0;
    /// The racer's place as it completed the lap; -1 while the lap is open.
    int position = -1;
    /// On the race clock, in seconds.
    float startTime = 0;
    float endTime = 0;
    bool isComplete = false;

    float PassedTime() const { return endTime - startTime; }

    LUM_RECORD(PlayerLapRaceInfo)
};

/// Race time: the completed laps of a list, each counted once.
float SumCompletedLaps(const std::vector<PlayerLapRaceInfo>& laps);

/// The race in progress.
struct DragonRacingGameSessionData {
    /// The local racer's laps, set at its finish.
    std::vector<PlayerLapRaceInfo> raceLapsInfo;
    bool hasBestLapTime = false;
    bool hasBestRaceTime = false;
    /// The race clock, in seconds.
    float passedTime = 0;
    /// The local racer's finishing place.
    int position = 0;
    int medals = 0;
    bool isStarted = false;
    bool isCompleted = false;
    /// Races started in this visit outside the tutorial.
    int playCount = 0;
    bool newLevelPassed = false;

    /// Everything but `playCount`.
    void Reset();
    /// The completed laps of `raceLapsInfo`; the open lap a finished racer begins is not one.
    float RaceTime() const;
    /// Throws without a completed lap.
    float BestLapTime() const;
    /// Places 1 to 3 pass, whatever the rewards say.
    bool IsResultPassed() const { return position < 4; }

    LUM_RECORD(DragonRacingGameSessionData)
};

struct DragonRacingPlayerRaceStatData {
    int area = 0;
    int level = 0;
    DifficultyOption difficulty = DifficultyOption::EASY;
    float bestFinishTime = 0;
    float bestLapTime = 0;
    int bestPosition = -1;

    LUM_RECORD(DragonRacingPlayerRaceStatData)
};

/// The race's progress on this device, "DragonRacingPlayer" in its settings.
struct DragonRacingPlayerData : Dudu::GamePlayerData {
    DragonCharacterType preferredCharacter = DragonCharacterType::SELVANE;
    std::vector<DragonRacingPlayerRaceStatData> stats;

    bool HasLevelStats(int area, int level, DifficultyOption difficulty) const;
    /// Throws without a match. Points into the record, so a fresh copy cannot be asked.
    const DragonRacingPlayerRaceStatData& GetLevelStats(int area, int level,
                                                        DifficultyOption difficulty) const&;
    void GetLevelStats(int, int, DifficultyOption) && = delete;
    /// A new entry, or the better of old and new for each time and for the place.
    void AddLevelStats(int area, int level, DifficultyOption difficulty, float finishTime,
                       float bestLapTime, int position);

    LUM_RECORD(DragonRacingPlayerData)
};

/// The race record and the race's texts. Every call reads the store anew; a caller changes what
/// it got and saves it in the same step.
namespace DragonRacingUtils {
DragonRacingPlayerData GetPlayer();
bool HasPlayer();
void SavePlayer(const DragonRacingPlayerData& record);
void ClearPlayer();
/// Selects the easy difficulty and level 0 where none is, and drops the results of levels the
/// data no longer has; saves only when that changed something.
void InvalidatePlayer(const DragonRacingDataAsset& gameData);
/// "01:15.50"; the hundredths never reach 100.
std::string GetTime(float seconds);
/// "ST", "ND", "RD", else "TH".
std::string GetPlaceString(int num);
/// "1<voffset=0.3em><size=70%>ST</size></voffset>".
std::string GetPlaceLabel(int num);
/// The first three places of the level's rewards, ordered by place.
std::array<std::string, 3> GetObjectiveLabels(const DragonRacingDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty);
/// The first three places of the rewards as they are stored.
std::array<std::string, 3> GetStoredObjectiveLabels(const DragonRacingLevelData& level);
/// 1 at the centre of the main camera's screen, falling to 0 at half its larger side; the depth
/// counts too.
float GetDistanceRange(Vector3 position);
/// The medals of the first reward, by place, whose place is at least `position`; 0 for none.
int MedalsFor(const DragonRacingLevelData& level, int position);
/// The part names of a course after its start part: all in order, or `trackLength` drawn at
/// random with no name twice in a row. A level that cannot be drawn so throws. Seeds the game's
/// chance for the draw when the level asks, and with 0 afterwards in any case.
std::vector<std::string> MakeTrackPartList(const DragonRacingLevelData& level);
}

}
