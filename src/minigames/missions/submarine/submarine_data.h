#pragma once

#include "minigames/framework/data/names.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/submarine/submarine_commands.h"

// The submarine game's levels and the record of one play of a level.
namespace Dudu::Minedive {

enum class MinediveSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

/// A star band: a passed level earns `stars` when it took at most `executeCount` executions and
/// no band with fewer executions applies.
struct MinediveLevelResultRewardData {
    int executeCount = 0;
    int stars = 0;

    LUM_RECORD(MinediveLevelResultRewardData)
};

struct MinediveLevelSectionData {
    /// The section scene's key.
    std::string sceneName = "Map Scene";

    LUM_RECORD(MinediveLevelSectionData)
};

struct MinediveLevelData {
    int id = 0;
    std::string name = "Map";
    std::string clueName;
    /// Played in this order.
    std::vector<MinediveLevelSectionData> sections;
    /// Program slots, from the top, that one execution runs.
    int engagedSlotCount = 1;
    /// Program slots that the command list shows.
    int bufferSlotLength = 3;
    int sonarTotal = 2;
    /// Lives.
    int attemptTotal = 3;
    bool isTutorial = false;
    /// The "You" and "Beacon" labels at the first section.
    bool showInfoLabels = false;
    /// Only ATTACK among them matters: it shows the attack panel.
    std::vector<MinediveCommandType> commandTypes;
    /// Fewest executions (most stars) first.
    std::vector<MinediveLevelResultRewardData> resultRewards;

    bool HasResultRewards() const { return !resultRewards.empty(); }
    bool HasClue() const {
        return !clueName.empty() && clueName != Vantrix::ClueNameConstants::NONE;
    }
    bool HasCommandType(MinediveCommandType type) const {
        return std::ranges::find(commandTypes, type) != commandTypes.end();
    }

    LUM_RECORD(MinediveLevelData)
};

struct MinediveAreaData {
    int id = 0;
    /// "Challenges" marks the challenge area.
    std::string name;
    std::string filePath;
    bool hasClues = false;
    bool hasResultRewards = false;
    std::vector<MinediveLevelData> levels;

    LUM_RECORD(MinediveAreaData)
};

/// The game's areas; the training is in the first. Asking for an area or a level that it lacks is
/// a fault of its data, and throws.
class MinediveDataAsset : public DataAsset {
public:
    std::vector<MinediveAreaData> areas;

    const MinediveAreaData& GetArea(int id) const;
    const MinediveLevelData& GetLevel(int area, int level) const;

    LUM_TYPE(MinediveDataAsset)
};

/// The game's help texts.
class MinediveStringDataAsset : public DataAsset {
public:
    std::vector<StringData> helpInfo;

    LUM_TYPE(MinediveStringDataAsset)
};

struct MinediveStringIds {
    static constexpr std::string_view COMMAND_LIST_BEACON = "commandList beacon";
    static constexpr std::string_view COMMAND_LIST_PASSAGEWAY = "commandList passageway";
};

/// One play of a level.
struct MinediveSessionData {
    /// The intro is over: keys and completion are handled.
    bool isStarted = false;
    int stars = 0;
    int sectionCompleteNum = 0;
    int sectionsTotal = 0;
    /// Lives used.
    int attempts = 0;
    /// Executions pressed, failed runs included.
    int executeCount = 0;
    int attemptTotal = 0;
    int sonarUsed = 0;
    int sonarTotal = 3;
    /// The playback speed, 0 or 1; kept across restarts.
    int speedOption = 0;
    /// Over: the play state hands over to the completion.
    bool isCompleted = false;
    MinediveSessionResultType resultType = MinediveSessionResultType::UNKNOWN;

    bool IsResultPassed() const { return resultType == MinediveSessionResultType::PASSED; }

    LUM_RECORD(MinediveSessionData)
};

/// The names under which the record marks this game's stories as told.
struct StoryNames {
    static constexpr std::string_view TUTORIAL = "minedive_tutorial";
    static constexpr std::string_view TUTORIAL_ATTACK_OPTION = "minedive_tutorial_attack_option";
    static constexpr std::string_view TUTORIAL_HIDDEN_MINES = "minedive_tutorial_hidden_mines";
};

}
