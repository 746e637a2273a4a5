#pragma once

#include "minigames/framework/util/math_util.h"
#include "minigames/vornash/base/vornash_brand.h"

namespace Vornash::How2Make {

using Dudu::LevelContentMode;

enum class How2MakeCharacterType {
    NONE = 0,
    LIL_NUBBIN = 1,
    VORNASH = 2,
    NUBBIN = 3,
    COMMANDER_CRUMPET = 4,
    CHIEF = 5,
    BLOATFIN = 6,
    BRISTLECAP = 7,
    TABBET = 8,
    SPARKBOLT = 9,
    TUPPET = 10,
    DELPHA_ROOKE = 11,
};
enum class How2MakeSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
/// The grade of a whole character.
enum class How2MakeResultStatusType { UNKNOWN = 0, BAD = 1, GOOD = 2, PERFECT = 3 };
/// The grade of one part.
enum class How2MakePartStatusType { NONE = 0, BAD = 1, GOOD = 2, PERFECT = 3 };
enum class How2MakePlayerEventType {
    CHARACTER_UNLOCKED = 0,
    CHARACTER_COMPLETED = 1,
    CHARACTERS_COMPLETE_CHANGED = 2,
    ALL_CHARACTERS_COMPLETED = 3,
};

namespace GameConstants {
inline constexpr float perfectScore = 100;
inline constexpr int maxStars = 3;
/// Closer than this a part earns its angle share and may snap.
inline constexpr float partNearDistance = 0.35f;
/// Degrees; under it a near part snaps, and up to it the angle costs nothing.
inline constexpr float partNearAngle = 5;
/// Beyond the near distance, the distance share falls to nothing over this much.
inline constexpr float partMaxDistance = 1.5f;
/// Degrees beyond the near angle over which the angle share falls to nothing.
inline constexpr float partMaxAngle = 15;
inline constexpr float partMaxScore = 100;
inline constexpr float partDistanceScoreWeight = 0.7f;
inline constexpr float partAngleScoreWeight = 0.3f;
}

namespace SortingLayerName {
inline constexpr char FOREGROUND[] = "Foreground";
inline constexpr char DEFAULT[] = "Default";
}

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
}

namespace CameraName {
inline constexpr char MAIN[] = "Main Camera";
inline constexpr char UI[] = "UI Camera";
}

/// One-time messages, kept in the save's `messagesShown`.
namespace HelpMessageNames {
inline constexpr char DRAG_PART[] = "Drag Part";
inline constexpr char ROTATION_HELP[] = "Rotation Help";
}

/// The nodes of the game's story.
namespace StoryNames {
inline constexpr char SELECT_CHARACTER[] = "Select Character Start";
inline constexpr char REMEMBER_CHARACTER_APPEARANCE[] = "Remember Character Appearance Start";
inline constexpr char MAKING_CHARACTER[] = "Making Character Start";
inline constexpr char FIRST_PIECE_ADDED[] = "First Piece Added Start";
inline constexpr char FIRST_CHARACTER_COMPLETED[] = "First Character Completed Start";
inline constexpr char FIRST_CHARACTER_PERFECT_RESULT[] = "First Character Made Perfect Start";
inline constexpr char FIRST_CHARACTER_GOOD_RESULT[] = "First Character Made Good Start";
inline constexpr char FIRST_CHARACTER_BAD_RESULT[] = "First Character Made Bad Start";
inline constexpr char UNLOCKED_ALL_CHARACTERS[] = "Unlocked All Characters Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Make some of your favorite Vornash characters! Place all correct parts accurately. If you "
    "score high enough, you\u2019ll receive 3 stars!";
}

/// The brand save, whose story keys are this game's.
using How2MakeBrandUtil = VornashUtil<StoryId::HOW_2_MAKE>;

/// A score in percent that earns `stars` once reached.
struct How2MakeResultRewardData {
    float passTarget = 0;
    int stars = 0;

    LUM_RECORD(How2MakeResultRewardData)
};

/// What a character says of a play of one grade.
struct How2MakeResultMessageData {
    How2MakeResultStatusType statusType = How2MakeResultStatusType::UNKNOWN;
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    std::string message;

    LUM_RECORD(How2MakeResultMessageData)
};

/// One character to build: its parts, the decoys beside them, how they start turned, and its
/// star targets.
struct How2MakeLevelData {
    bool isEnabled = true;
    /// Playable levels run without gaps, so the next level is this one plus one.
    int id = 0;
    DifficultyOption difficulty = DifficultyOption::EASY;
    LevelContentMode contentMode = LevelContentMode::Default;
    /// For designers only.
    int num = 0;
    /// The label of the level in the developer's menu.
    std::string name;
    bool isSeedRandomInit = false;
    int seededRandom = 0;
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    /// Passing this character's level unlocks this level's character.
    How2MakeCharacterType unlockedByCharacter = How2MakeCharacterType::NONE;
    /// The ids to place, in set-up order.
    std::vector<std::string> partsUsed;
    /// Decoys laid out besides the used parts, at most.
    int randomPartTotal = 0;
    /// How many used parts start turned; 0 for all.
    int angleNumLimit = 0;
    bool isAnglesEnabled = false;
    bool hasResultRewards = true;
    /// Three, from the highest target to the lowest.
    std::vector<How2MakeResultRewardData> resultRewards;
    std::vector<How2MakeResultMessageData> resultMessages;
    bool isTutorial = false;

    bool IsContentMode(LevelContentMode mode) const { return contentMode == mode; }

    LUM_RECORD(How2MakeLevelData)
};

/// The game's levels, in designer order. A level that a look-up does not find is a fault of the
/// data, and throws.
class How2MakeDataAsset : public DataAsset {
public:
    std::vector<How2MakeLevelData> levels;

    /// Enabled and in the default content mode.
    std::vector<How2MakeLevelData> GetPlayableLevels() const;
    int GetPlayableLevelsCount() const;
    int GetMaxLevelId() const;
    /// Any content mode.
    const How2MakeLevelData& GetLevel(int id, DifficultyOption difficulty) const;
    /// The default content mode only.
    const How2MakeLevelData& GetLevel(How2MakeCharacterType characterType,
                                      DifficultyOption difficulty) const;
    const std::vector<How2MakeResultRewardData>& GetLevelRewards(int id,
                                                                 DifficultyOption difficulty) const;
    bool HasLevelResultRewards(int id, DifficultyOption difficulty) const;

    LUM_TYPE(How2MakeDataAsset)
};

/// How one placed part was judged.
struct How2MakePartResultData {
    std::string id;
    How2MakePartStatusType statusType = How2MakePartStatusType::NONE;
    float distance = 0;
    /// Degrees.
    float angle = 0;
    float score = 0;

    LUM_RECORD(How2MakePartResultData)
};

/// The play under way, kept by the manager for every play of the scene.
struct How2MakeSessionData {
    int stars = 0;
    How2MakeSessionResultType resultType = How2MakeSessionResultType::UNKNOWN;
    How2MakeResultStatusType scoreStatusType = How2MakeResultStatusType::UNKNOWN;
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    /// One for each part on the character, in the character's order.
    std::vector<How2MakePartResultData> partResults;
    int partsAdded = 0;
    std::vector<std::string> partIds;
    int partsTotal = 0;
    /// Percent, with two decimals.
    float score = 0;
    /// The play beat an earlier best of its level.
    bool isBestScore = false;
    bool isActive = false;
    bool isStarted = false;
    /// The results have been seen, which ends the play.
    bool isCompleted = false;
    bool newLevelPassed = false;
    /// Plays finished since the scene was loaded.
    int playCount = 0;

    /// Keeps the character, the first-pass flag and the play count.
    void Reset();
    bool IsResultPassed() const { return resultType == How2MakeSessionResultType::PASSED; }
    int PartsRemaining() const { return partsTotal - partsAdded; }

    LUM_RECORD(How2MakeSessionData)
};

/// Something the menus must still show the player.
struct How2MakePlayerEvent {
    int id = 0;
    How2MakePlayerEventType type = How2MakePlayerEventType::CHARACTER_UNLOCKED;
    /// The character, or 0 when all are completed.
    int value = 0;

    LUM_RECORD(How2MakePlayerEvent)
};

/// The game's saved progress, under "HowToMakePlayer" in this device's settings. Level results use
/// area 0, the score in percent as the best score and the stars as the status score.
struct How2MakePlayerData : Dudu::GamePlayerData {
    using EventTypes = std::vector<How2MakePlayerEventType>;

    /// Oldest first.
    std::vector<How2MakePlayerEvent> events;
    std::vector<How2MakeCharacterType> unlockedCharacters = {How2MakeCharacterType::LIL_NUBBIN,
                                                             How2MakeCharacterType::VORNASH};
    int eventId = 0;

    int GetNextEventId() { return eventId++; }
    void AddEvent(How2MakePlayerEvent event) { events.push_back(event); }
    /// Queues an event with the next id.
    void QueueEvent(How2MakePlayerEventType type, int value);
    bool HasEvent(How2MakePlayerEventType type, int value) const;
    bool HasEvent(const EventTypes& types, int value) const;
    bool HasEvent(const EventTypes& types) const;
    /// The oldest of those types; throws when there is none.
    How2MakePlayerEvent NextEvent(const EventTypes& types) const;
    bool HasEvents() const { return !events.empty(); }
    void RemoveEvents(int id);
    void RemoveEvents(How2MakePlayerEventType type);
    /// Removes each of these, matched by id and content; the others keep their order.
    void RemoveEvents(const std::vector<How2MakePlayerEvent>& removed);
    void ClearEvents() { events.clear(); }
    bool HasUnlockedCharacter(How2MakeCharacterType type) const;
    void AddUnlockedCharacter(How2MakeCharacterType type);

    LUM_RECORD(How2MakePlayerData)
};

/// The game's record in the device settings, and what is worked out from it. Every call reads
/// the store anew; nothing keeps a record between frames.
namespace How2MakeUtils {
bool HasPlayer();
/// A new record when nothing (or nothing readable) is stored; it is not stored.
How2MakePlayerData GetPlayer();
void SavePlayer(const How2MakePlayerData& playerData);
void ClearPlayer();
/// Selects the easy difficulty and level 0 where nothing is and drops the results of levels that
/// the asset lacks; saves only when that changed something.
void InvalidatePlayer(const How2MakeDataAsset& gameData);
/// The score bands that earn three, two and one stars: "100 - 90%", "89 - 70%", "69 - 50%".
std::array<std::string, 3> GetObjectiveLabels(const How2MakeDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty);
/// The first difficulty whose levels are not all passed; `NONE` when all are.
DifficultyOption GetNextDifficultyOption(const How2MakeDataAsset& gameData, bool& allLevelsPassed);
/// Empty for anything but the ten characters.
std::string GetCharacterName(How2MakeCharacterType type);
}

}
