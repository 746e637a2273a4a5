/*
 * Implements the parts of a node: its lines with their events and narration, and the decision with
 * its options that lead on to other nodes. A node answers for all its texts through FindText,
 * which the chapter uses to find a line by id. Methods that filter give copies, while methods that
 * add give a reference into the list, for the caller to complete. New lines and options come
 * without an id of their own, so whoever adds them has to assign one.
 */
#include "minigames/host/story/data/story_node_data.h"

#include "minigames/host/story/data/story_util.h"

using namespace Decisions;

LUM_DESCRIBE_ENUM(Story::StoryCharacterExpressionType, NONE, DEFAULT)
LUM_DESCRIBE_ENUM(Story::StoryCharacterSpeakSide, NONE, LEFT, CENTER, RIGHT)
LUM_DESCRIBE_ENUM(Story::StoryCharacterFaceDirection, LEFT, RIGHT)
LUM_DESCRIBE_ENUM(Story::StoryMessageHorizAlign, LEFT, CENTER, RIGHT)
LUM_DESCRIBE_ENUM(Story::StoryFontSizeOption, DEFAULT, LARGE)

LUM_DESCRIBE_RECORD(Story::StoryNamedData, Fields(id, name))
LUM_DESCRIBE_RECORD(Story::StoryNodeEventData, Fields(type, sequence, id, value, label))
LUM_DESCRIBE_RECORD(Story::StoryNodeTextEventData, Fields(type, name, value))
LUM_DESCRIBE_RECORD(Story::StoryNodeConditionData, Fields(id, value))
LUM_DESCRIBE_RECORD(Story::StoryEventOwner, Fields(events))
LUM_DESCRIBE_RECORD(Story::StoryText, Base(Story::StoryEventOwner), Fields(text))
LUM_DESCRIBE_RECORD(Story::StoryConditionalText, Base(Story::StoryText), Fields(id, conditions))
LUM_DESCRIBE_RECORD(Story::StoryNarrationData, Base(Story::StoryText), Fields(type, sequence))
LUM_DESCRIBE_RECORD(Story::StoryNodeDialogueData, Base(Story::StoryConditionalText),
                    Fields(startDelay, character, isSecondary, expression, format, tone, narration))
LUM_DESCRIBE_RECORD(Story::StoryNodeConnectionData, Fields(id, option))
LUM_DESCRIBE_RECORD(Story::StoryNodeOptionData, Base(Story::StoryConditionalText),
                    Fields(weight, image, connection))
LUM_DESCRIBE_RECORD(Story::StoryNodeDecisionData,
                    Fields(type, format, isSelectionAlwaysRequired, isTimeLimited, timeLimit,
                           dialogue, options))
LUM_DESCRIBE_RECORD(Story::StoryNodeData, Base(Story::StoryEventOwner),
                    Fields(id, name, connectionOption, type, dialogue, decision, metadata))

namespace Decisions::Story {
namespace {

template <class T>
std::vector<T> WithSequence(const StoryList<T>& list, StorySequenceType sequence) {
    // The entries are copied in list order, so a change to the result does not reach the list.
    std::vector<T> matching;
    std::ranges::copy_if(list, std::back_inserter(matching),
                         [&](const T& entry) { return entry.sequence == sequence; });
    return matching;
}

}

uint64_t StoryNodeEventData::NewIdentity() {
    // One count for the whole process. The first identity is 1, so 0 is not handed out. The count
    // has no lock, so calls must not overlap on several threads.
    static uint64_t count = 0;
    return ++count;
}

StoryEvents StoryEventOwner::GetEvents(StorySequenceType sequence) const {
    return WithSequence(events, sequence);
}

StoryNodeEventData& StoryEventOwner::AddEvent(int eventType) {
    // Only the type is set; the other members keep their defaults until the caller fills them
    // through the reference. If the list is shared with a copied line, the event shows in both.
    return events.emplace_back(StoryNodeEventData{.type = eventType});
}

std::vector<StoryNodeTextData>
StoryText::GetTextData(const StoryList<StoryEventData>* kinds) const {
    return StoryUtil::GetStoryNodeTextData(text, kinds);
}

StoryNodeDialogueData::StoryNodeDialogueData(std::string words, int speaker, bool isExtra, int face)
    : character(speaker), isSecondary(isExtra), expression(face) {
    // `text` belongs to a base class, so it cannot stand in the initializer list above.
    text = std::move(words);
}

int StoryNodeDialogueData::CharacterType() const {
    return StoryUtil::GetCharacterType(character, isSecondary);
}

std::vector<StoryNarrationData> StoryNodeDialogueData::BeforeNarration() const {
    return WithSequence(narration, StorySequenceType::BEFORE);
}

std::vector<StoryNarrationData> StoryNodeDialogueData::AfterNarration() const {
    return WithSequence(narration, StorySequenceType::AFTER);
}

StoryNarrationData& StoryNodeDialogueData::AddNarration(std::string words) {
    // The sequence stays at its default, and it decides whether BeforeNarration or AfterNarration
    // gives this entry.
    narration.emplace_back().text = std::move(words);
    return narration.back();
}

StoryNodeDialogueData StoryNodeDialogueData::Copy() const {
    // Carries over what the constructor takes. The id, start delay, format and tone keep their
    // defaults, so the copy needs an id of its own.
    StoryNodeDialogueData copy(text, character, isSecondary, expression);
    // Plain assignment would give the copy entries of its own. After ShareWith both lines hold the
    // same list: if the original has two events and one is added to the copy, both have three.
    copy.events.ShareWith(events);
    copy.narration.ShareWith(narration);
    copy.conditions.ShareWith(conditions);
    return copy;
}

StoryNodeOptionData& StoryNodeDecisionData::AddOption(std::string text) {
    options.emplace_back().text = std::move(text);
    return options.back();
}

StoryEvents StoryNodeDecisionData::BeginOptionEvents() const {
    // Gathered option by option, in the order of the options.
    StoryEvents all;
    for (const StoryNodeOptionData& option : options)
        std::ranges::copy(option.BeginEvents(), std::back_inserter(all));
    return all;
}

bool StoryNodeData::ContainsMetadata(std::string_view tag) const {
    return std::ranges::count(metadata, tag) > 0;
}

std::vector<int> StoryNodeData::GetConnectedIds() const {
    std::vector<int> ids;
    // An exit node leads nowhere, even if its decision still holds options with connections.
    if (IsExit())
        return ids;
    for (const StoryNodeOptionData& option : decision.options) {
        // Keeps the first mention of each target: options to 3, 5 and 3 give 3, 5. Whether a node
        // with that id exists is not checked here.
        if (option.HasConnection() && std::ranges::count(ids, option.connection.id) == 0)
            ids.push_back(option.connection.id);
    }
    return ids;
}

StoryConditionalText* StoryNodeData::FindText(int lineId) {
    // Lines come first, then the decision's line, then the options, so a line wins if an id occurs
    // twice.
    if (StoryNodeDialogueData* line = FindById(dialogue, lineId))
        return line;
    // The decision of an exit node does not count, so its ids are not found and appear free to the
    // chapter.
    if (IsExit())
        return nullptr;
    if (decision.dialogue.id == lineId)
        return &decision.dialogue;
    return FindById(decision.options, lineId);
}

StoryNodeDialogueData* StoryNodeData::GetDialogueFromId(int lineId) {
    if (StoryNodeDialogueData* line = FindById(dialogue, lineId))
        return line;
    return HasDialogue() && FindText(lineId) ? &dialogue.back() : nullptr;
}

StoryNodeDialogueData& StoryNodeData::AddDialogue(std::string text, int nodeCharacterId,
                                                  bool isExtra, int expression) {
    return dialogue.emplace_back(std::move(text), nodeCharacterId, isExtra, expression);
}

StoryNodeDialogueData& StoryNodeData::AddOrSetDialogue(int index, std::string text, int character,
                                                       bool isSecondary) {
    // Any index past the end appends just one line: with two lines, index 5 gives the line at
    // index 2. A negative index gets past this check and makes at() throw.
    if (index >= std::ssize(dialogue))
        return AddDialogue(std::move(text), character, isSecondary, 0);
    StoryNodeDialogueData& line = dialogue.at(index);
    // The id, expression, events and narration of an existing line stay as they were.
    line.text = std::move(text);
    line.character = character;
    line.isSecondary = isSecondary;
    return line;
}

StoryNodeOptionData& StoryNodeData::GetOrAddOption(int index, std::string text) {
    if (index >= decision.OptionsCount())
        return AddOption(std::move(text));
    StoryNodeOptionData& option = decision.options.at(index);
    // The text is replaced even when the option exists, while its connection, conditions and
    // events are kept.
    option.text = std::move(text);
    return option;
}

}
