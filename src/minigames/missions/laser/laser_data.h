#pragma once

#include "minigames/missions/hub/vantrix_data.h"

// The laser-room game's levels, its run record and the values that its whole world shares.
namespace Dudu::MissionLaser {

/// The droid models.
enum class CharacterType { A7 = 0, B2 = 1, H10 = 2 };
enum class MissionLaserSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

/// A star tier: the most rooms that may be left unpassed for its stars.
struct MissionLaserLevelResultRewardData {
    int roomOffset = 0;
    int stars = 0;

    LUM_RECORD(MissionLaserLevelResultRewardData)
};

struct MissionLaserRoomData {
    /// The room scene's key.
    std::string sceneName;

    LUM_RECORD(MissionLaserRoomData)
};

struct MissionLaserLevelData {
    int id = 0;
    /// Shown on the terminal and the room's decoration.
    int num = 0;
    std::string name = "Level";
    std::string clueName;
    /// Lives.
    int attemptTotal = 3;
    bool isTutorial = false;
    CharacterType characterType = CharacterType::A7;
    std::vector<MissionLaserLevelResultRewardData> resultRewards;
    /// In chain order.
    std::vector<MissionLaserRoomData> rooms;

    bool HasResultRewards() const { return !resultRewards.empty(); }
    bool HasClue() const {
        return !clueName.empty() && clueName != Vantrix::ClueNameConstants::NONE;
    }

    LUM_RECORD(MissionLaserLevelData)
};

struct MissionLaserAreaData {
    int id = 0;
    /// "Challenges" marks the challenge area.
    std::string name;
    std::string filePath;
    bool hasClues = false;
    bool hasResultRewards = false;
    std::vector<MissionLaserLevelData> levels;

    LUM_RECORD(MissionLaserAreaData)
};

/// The game's areas; the training is in the first. Asking for an area or a level that it lacks is
/// a fault of its data, and throws.
class MissionLaserDataAsset : public DataAsset {
public:
    std::vector<MissionLaserAreaData> areas;

    const MissionLaserAreaData& GetArea(int id) const;
    const MissionLaserLevelData& GetLevel(int area, int level) const;

    LUM_TYPE(MissionLaserDataAsset)
};

/// One run of a level.
struct MissionLaserGameSessionData {
    /// The intro is over.
    bool isStarted = false;
    /// Over: the play state hands over to the completion.
    bool isCompleted = false;
    /// Seconds; this game keeps no clock.
    float passedTime = 0;
    /// Lives lost.
    int attempts = 0;
    int attemptTotal = 0;
    /// Rooms passed, of `roomTotal`.
    int currentRoom = 0;
    int roomTotal = 0;
    int stars = 0;
    MissionLaserSessionResultType resultType = MissionLaserSessionResultType::UNKNOWN;

    bool IsResultPassed() const { return resultType == MissionLaserSessionResultType::PASSED; }
    /// Leaves the totals.
    void Reset();

    LUM_RECORD(MissionLaserGameSessionData)
};

/// What the whole laser world shares, for as long as the program runs.
struct GameConstants {
    /// The world's speed: the hazards' clocks, their particles and the camera's creep.
    static inline float timeFactor = 0.5f;
    /// Off while the game runs slowly; hazards then leave out what is only for show.
    static inline bool effectsEnabled = true;
};

/// The names under which the record marks this game's stories as told.
struct StoryNames {
    static constexpr std::string_view TUTORIAL = "missionlaser_tutorial";
};

/// The droid's tag, by which hazards, triggers and doors know it.
inline constexpr std::string_view CharacterTag = "Character";

inline bool IsCharacter(const SceneObject& object) {
    return object.GetTag() == CharacterTag;
}

}
