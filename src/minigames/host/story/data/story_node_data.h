#pragma once

#include "engine/engine.h"
#include "minigames/host/story/data/story_list.h"
#include "minigames/host/story/data/story_types.h"

namespace Decisions::Story {

/// An entry of the speakers, or of one of a chapter's vocabularies.
struct StoryNamedData {
    int id = 0;
    std::string name;

    LUM_RECORD(StoryNamedData)
};
using StoryEventData = StoryNamedData;

/// Something that the story asks of its game; the game's resolver gives it its meaning.
struct StoryNodeEventData {
    int type = -1;
    StorySequenceType sequence = StorySequenceType::BEFORE;
    int id = 0;
    float value = 0;
    std::string label;
    /// Tells this record, and its copies, from others of equal content.
    uint64_t identity = NewIdentity();

    static uint64_t NewIdentity();

    LUM_RECORD(StoryNodeEventData)
};
using StoryEvents = std::vector<StoryNodeEventData>;

/// A stretch of text, and the inline event that ends it.
struct StoryNodeTextData {
    std::string text;
    std::optional<StoryNodeEventData> textEvent;

    bool HasText() const { return !text.empty(); }
    bool HasTextEvent() const { return textEvent.has_value(); }
};

/// An inline event as it is written.
struct StoryNodeTextEventData {
    int type = -1;
    std::string name;
    int value = 0;

    LUM_RECORD(StoryNodeTextEventData)
};

struct StoryNodeConditionData {
    int id = 0;
    int value = 0;

    LUM_RECORD(StoryNodeConditionData)
};

/// Whatever carries events: a node, a line, a narration or an option.
struct StoryEventOwner {
    StoryList<StoryNodeEventData> events;

    bool HasEvents() const { return !events.empty(); }
    StoryEvents BeginEvents() const { return GetEvents(StorySequenceType::BEFORE); }
    StoryEvents ExitEvents() const { return GetEvents(StorySequenceType::AFTER); }
    bool HasBeginEvents() const { return !BeginEvents().empty(); }
    bool HasExitEvents() const { return !ExitEvents().empty(); }
    StoryEvents GetEvents(StorySequenceType sequence) const;
    StoryNodeEventData& AddEvent(int eventType);

    LUM_RECORD(StoryEventOwner)
};

struct StoryText : StoryEventOwner {
    /// May hold inline events.
    std::string text;

    bool HasText() const { return !text.empty(); }
    std::vector<StoryNodeTextData> GetTextData(const StoryList<StoryEventData>* kinds = {}) const;

    LUM_RECORD(StoryText)
};

/// A line or an option: it has a line id, and is used only while its conditions hold.
struct StoryConditionalText : StoryText {
    int id = 0;
    StoryList<StoryNodeConditionData> conditions;

    bool HasConditions() const { return !conditions.empty(); }
    void AddCondition(int conditionId, int value) { conditions.push_back({conditionId, value}); }
    StoryNodeConditionData* GetConditionById(int wanted) { return FindById(conditions, wanted); }

    LUM_RECORD(StoryConditionalText)
};

struct StoryNarrationData : StoryText {
    StoryNarrationType type = StoryNarrationType::ACTION;
    StorySequenceType sequence = StorySequenceType::BEFORE;

    LUM_RECORD(StoryNarrationData)
};

/// One line.
struct StoryNodeDialogueData : StoryConditionalText {
    float startDelay = 0;
    int character = 0;
    bool isSecondary = false;
    int expression = 0;
    int format = 0;
    StoryDialogueMessageToneType tone = StoryDialogueMessageToneType::DEFAULT;
    StoryList<StoryNarrationData> narration;

    StoryNodeDialogueData() = default;
    StoryNodeDialogueData(std::string words, int speaker, bool isExtra = false, int face = 0);

    int CharacterType() const;
    bool IsNarrator() const { return character == StoryCharacterType::NARRATOR; }
    bool HasNarration() const { return !narration.empty(); }
    std::vector<StoryNarrationData> BeforeNarration() const;
    std::vector<StoryNarrationData> AfterNarration() const;
    bool HasBeforeNarration() const { return !BeforeNarration().empty(); }
    bool HasAfterNarration() const { return !AfterNarration().empty(); }
    StoryNarrationData& AddNarration(std::string words);
    /// Without its id, start delay, format and tone; it shares the events, narration and conditions
    /// of this line, so that one added to either shows in both.
    StoryNodeDialogueData Copy() const;

    LUM_RECORD(StoryNodeDialogueData)
};

struct StoryNodeConnectionData {
    static constexpr int None = -1;

    int id = None;
    StoryNodeConnectionOption option = StoryNodeConnectionOption::DEFAULT;

    LUM_RECORD(StoryNodeConnectionData)
};

struct StoryNodeOptionData : StoryConditionalText {
    float weight = 0;
    int image = -1;
    StoryNodeConnectionData connection;

    bool HasConnection() const { return connection.id != StoryNodeConnectionData::None; }
    void ConnectTo(int nodeId) { connection = {.id = nodeId}; }

    LUM_RECORD(StoryNodeOptionData)
};
using StoryOptions = std::vector<StoryNodeOptionData>;

struct StoryNodeDecisionData {
    StoryDecisionType type = StoryDecisionType::TEXT;
    int format = DecisionFormatOption::DEFAULT;
    bool isSelectionAlwaysRequired = false;
    bool isTimeLimited = false;
    float timeLimit = 0;
    StoryNodeDialogueData dialogue{"", StoryCharacterType::NONE};
    StoryList<StoryNodeOptionData> options;

    StoryNodeOptionData& AddOption(std::string text);
    int OptionsCount() const { return int(options.size()); }
    bool HasOptions() const { return !options.empty(); }
    bool IsCriticalFormat() const { return format == DecisionFormatOption::CRITICAL; }
    bool IsNarrator() const { return dialogue.IsNarrator(); }
    /// These two throw without an option.
    const StoryNodeOptionData& FirstOption() const { return options.at(0); }
    int FirstConnection() const { return FirstOption().connection.id; }
    StoryEvents BeginOptionEvents() const;

    LUM_RECORD(StoryNodeDecisionData)
};

/// Some lines, and the decision that leads on from them.
struct StoryNodeData : StoryEventOwner {
    int id = 0;
    std::string name;
    StoryNodeConnectionOption connectionOption = StoryNodeConnectionOption::DEFAULT;
    StoryNodeType type{};
    StoryList<StoryNodeDialogueData> dialogue;
    /// An exit node's is ignored.
    StoryNodeDecisionData decision;
    std::vector<std::string> metadata;

    bool IsEntry() const { return type == StoryNodeType::ENTRY; }
    bool IsExit() const { return type == StoryNodeType::EXIT; }
    bool HasDecision() const { return !IsExit(); }
    bool HasOptions() const { return !IsExit() && decision.HasOptions(); }
    bool HasDialogue() const { return !dialogue.empty(); }
    bool HasMetadata() const { return !metadata.empty(); }
    bool ContainsMetadata(std::string_view tag) const;
    /// The nodes that the options lead to, once each.
    std::vector<int> GetConnectedIds() const;

    /// The line, the decision's line or the option with that id.
    StoryConditionalText* FindText(int lineId);
    /// For an id of the decision, the node's last line.
    StoryNodeDialogueData* GetDialogueFromId(int lineId);
    bool HasDialogueAtIndex(float index) const { return index >= 0 && index < dialogue.size(); }

    StoryNodeDialogueData& AddDialogue(std::string text, int nodeCharacterId, bool isExtra,
                                       int expression);
    StoryNodeDialogueData& AddOrSetDialogue(int index, std::string text, int character,
                                            bool isSecondary);
    StoryNodeOptionData& AddOption(std::string text) { return decision.AddOption(std::move(text)); }
    StoryNodeOptionData& GetOrAddOption(int index, std::string text);

    LUM_RECORD(StoryNodeData)
};

}
