#pragma once

// The records that the story player keeps while it plays.

#include "minigames/host/story/data/story_node_data.h"

#include <variant>

namespace Decisions::Story {

/// A speaker as the story has left them.
struct GameStoryCharacterData {
    /// The character number.
    int type = 0;
    StoryCharacterCategory category = StoryCharacterCategory::MAIN;
    std::string name;
    StoryCharacterSpeakSide speakingSide = StoryCharacterSpeakSide::RIGHT;
    StoryCharacterExpressionType expression = StoryCharacterExpressionType::DEFAULT;
    int outfit = 0;
    std::vector<int> conditions;

    void SetOutfit(int value) { outfit = value; }
    void AddCondition(int id) {
        if (std::ranges::count(conditions, id) == 0)
            conditions.push_back(id);
    }
    void RemoveCondition(int id) { std::erase(conditions, id); }
};

/// A condition that holds now.
using GameStoryConditionData = StoryNodeConditionData;
using GameStoryConditions = std::vector<GameStoryConditionData>;

/// Lines of a chapter that outlives the list.
using StoryLines = std::vector<StoryNodeDialogueData*>;

struct StoryCheckpointData {
    int id = 0;
    std::string nodeName;

    LUM_RECORD(StoryCheckpointData)
};

/// All that a step back restores.
struct StoryHistoryData {
    std::vector<GameStoryCharacterData> characters;
    std::vector<int> playedNodes;
    GameStoryConditions conditions;
    StoryNodeData* currentNode = nullptr;
    StoryNodeDialogueData* currentDialogueNode = nullptr;
    /// Shared with the player, so that lines inserted later are still there after a step back.
    std::shared_ptr<StoryLines> currentDialogues;
};

enum class StoryHistoryActionType { CHARACTER_DIALOGUE, PLAYER_DECISION, ACTION_MESSAGE };
enum class StoryHistoryMessageDecisionType { CRITICAL, DEFAULT };
enum class StoryHistoryMessageActionType { COLLECTED_INVENTORY };

struct StoryHistoryDialogueActionData {
    int character = 0;
    bool isSecondary = false;
    std::string message;
};

struct StoryHistoryDecisionActionData {
    StoryHistoryMessageDecisionType decisionType{};
    std::string text;
};

struct StoryHistoryMessageActionData {
    std::string text;
    StoryHistoryMessageActionType actionType{};
};

/// An entry of the log of what was said and chosen. The kinds are in the order of their types.
struct IStoryHistoryActionData
    : std::variant<StoryHistoryDialogueActionData, StoryHistoryDecisionActionData,
                   StoryHistoryMessageActionData> {
    using variant::variant;

    StoryHistoryActionType ActionType() const { return StoryHistoryActionType(index()); }
};

}
