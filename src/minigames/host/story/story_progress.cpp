// What the story manager keeps while it plays: events, conditions, characters and history.

#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/data/story_util.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/character_messages.h"
#include "minigames/host/story/views/story_messages_list.h"

namespace Decisions::Story {
namespace {

// Turns a failed lookup into an exception that names the thing and its id, so callers can use the
// reference without a null test.
template <class T>
T& Existing(T* found, std::string_view what, int id) {
    if (!found)
        throw std::out_of_range(fmt::format("The story has no {} {}", what, id));
    return *found;
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}

// Skips an event whose identity is already in playedEvents. Nothing is recorded here: that takes a
// separate call of AddPlayedEvent.
void StoryManager::ApplyEvent(const StoryNodeEventData& event) {
    if (!Holds(playedEvents, event.identity))
        eventResolver->Resolve(event);
}

void StoryManager::ApplyEvents(const StoryEvents& events, float startDelay) {
    if (startDelay > 0) {
        // The list is captured by value, because the reference may be gone when the delay ends.
        // Whether an event was played is tested at that later time, not now.
        Dudu::ComponentExtensions::DelayAction(this, startDelay,
                                               {this, [this, events] { ApplyEvents(events); }});
        return;
    }
    for (const StoryNodeEventData& event : events)
        ApplyEvent(event);
}

void StoryManager::AddPlayedEvent(const StoryNodeEventData& event) {
    playedEvents.push_back(event.identity);
}

void StoryManager::AddPlayedEvents(const StoryEvents& events) {
    for (const StoryNodeEventData& event : events)
        AddPlayedEvent(event);
}

// Keeps one entry per id, which the counting in HasCondition relies on: setting 5 to 1 and then to
// 2 leaves the single entry 5 = 2.
void StoryManager::AddCondition(int id, int value) {
    if (GameStoryConditionData* condition = FindById(currentConditions, id))
        condition->value = value;
    else
        currentConditions.push_back({id, value});
}

// The value comes first here, the reverse of the overload for a single id.
void StoryManager::AddCondition(int value, const std::vector<int>& ids) {
    for (const int id : ids)
        AddCondition(id, value);
}

void StoryManager::RemoveCondition(int id) {
    std::erase_if(currentConditions, [id](const auto& condition) { return condition.id == id; });
}

// An id that is not held fails for any value, zero included.
bool StoryManager::HasCondition(int id, int value) const {
    const GameStoryConditionData* condition = FindById(currentConditions, id);
    return condition && condition->value == value;
}

// Counts the held conditions that ids lists, whatever their values, and compares that with the
// length of ids. The ids must differ from one another: {3, 3} asks for two matches where one entry
// can give one. An empty list passes.
bool StoryManager::HasCondition(const std::vector<int>& ids) const {
    const auto isListed = [&](const auto& condition) { return Holds(ids, condition.id); };
    return std::ranges::count_if(currentConditions, isListed) == std::ssize(ids);
}

bool StoryManager::HasCondition(int value, const std::vector<int>& ids) const {
    return HasConditionCount(value, ids) == std::ssize(ids);
}

// With 1 = 1, 2 = 0 and 3 = 1 held, value 1 and ids {1, 2} count 1, so the HasCondition above is
// false, as it needs 2.
int StoryManager::HasConditionCount(int value, const std::vector<int>& ids) const {
    return std::ranges::count_if(currentConditions, [&](const GameStoryConditionData& condition) {
        return condition.value == value && Holds(ids, condition.id);
    });
}

const GameStoryConditionData& StoryManager::GetCondition(int id) const {
    return Existing(FindById(currentConditions, id), "condition", id);
}

GameStoryCharacterData* StoryManager::GetCharacter(int characterId, bool isSecondary) {
    return FindEntry(characters, StoryUtil::GetCharacterType(characterId, isSecondary),
                     &GameStoryCharacterData::type);
}

GameStoryCharacterData& StoryManager::GetExistingCharacter(int characterId, bool isSecondary) {
    return Existing(GetCharacter(characterId, isSecondary), "character",
                    StoryUtil::GetCharacterType(characterId, isSecondary));
}

// The pointers lead into characters itself, so changes reach the story's own data. They go stale
// once that list grows or is replaced, as in PopNodeHistory, so do not store them.
std::vector<GameStoryCharacterData*> StoryManager::GetCharacters(StoryCharacterCategory category) {
    std::vector<GameStoryCharacterData*> found;
    for (GameStoryCharacterData& character : characters) {
        if (character.category == category)
            found.push_back(&character);
    }
    return found;
}

std::vector<GameStoryCharacterData*> StoryManager::GetMainCharacters() {
    return GetCharacters(StoryCharacterCategory::MAIN);
}

void StoryManager::AddCharacterCondition(int character, bool isSecondary, int condition) {
    GetExistingCharacter(character, isSecondary).AddCondition(condition);
}

void StoryManager::AddCharacterCondition(StoryCharacterCategory category, int condition) {
    for (GameStoryCharacterData* character : GetCharacters(category))
        character->AddCondition(condition);
}

void StoryManager::RemoveCharacterCondition(int character, bool isSecondary, int condition) {
    GetExistingCharacter(character, isSecondary).RemoveCondition(condition);
}

void StoryManager::RemoveCharacterCondition(StoryCharacterCategory category, int condition) {
    for (GameStoryCharacterData* character : GetCharacters(category))
        character->RemoveCondition(condition);
}

void StoryManager::SetCharacterSpeakingSide(int characterType, bool isSecondary,
                                            StoryCharacterSpeakSide side) {
    GetExistingCharacter(characterType, isSecondary).speakingSide = side;
}

void StoryManager::SetCharactersSpeakingSide(StoryCharacterSpeakSide side,
                                             StoryCharacterCategory category) {
    for (GameStoryCharacterData* character : GetCharacters(category))
        character->speakingSide = side;
}

void StoryManager::SetCharacterExpression(StoryCharacterType type,
                                          StoryCharacterExpressionType expression) {
    GetExistingCharacter(type, false).expression = expression;
}

// Shows the stored expression, which SetCharacterExpression changes without touching the message.
// The test for a last dialogue stands first because LastDialogueNode can return null.
void StoryManager::UpdateCharacterExpression(int characterType) {
    if (!HasLastDialogue() || LastDialogueNode()->character != characterType)
        return;
    const GameStoryCharacterData& character = GetExistingCharacter(characterType, false);
    if (const auto message = messagesList->GetCurrentMessage().As<DialogueCharacterMessage>())
        message->GetPortrait()->SetExpression(character.expression, character.conditions);
}

void StoryManager::AddCurrentNodePlayed() {
    if (currentNode && !Holds(playedNodes, currentNode->id))
        playedNodes.push_back(currentNode->id);
}

// Copies the characters, played nodes and conditions, so later changes leave the snapshot as it
// was. The node and its lines are kept as pointers and must outlive the history.
void StoryManager::AddNodeToHistory() {
    history.push_back({characters, playedNodes, currentConditions, currentNode, currentDialogueNode,
                       currentDialogues});
    onHistoryChanged();
}

void StoryManager::AddActionToHistory(IStoryHistoryActionData action) {
    historyActions.push_back(std::move(action));
}

void StoryManager::ClearNodeHistory() {
    history.clear();
    onHistoryChanged();
}

// Steps back to the latest snapshot and plays from there. Without a snapshot it changes nothing,
// not even the lock count or the completed flag.
void StoryManager::PopNodeHistory() {
    if (history.empty())
        return;
    lockCount = 0;
    isCompleted = false;
    StoryHistoryData& snapshot = history.back();
    characters = std::move(snapshot.characters);
    playedNodes = std::move(snapshot.playedNodes);
    currentConditions = std::move(snapshot.conditions);
    currentNode = snapshot.currentNode;
    currentDialogues = snapshot.currentDialogues;
    currentDialogueNode = snapshot.currentDialogueNode;
    // Comes after the last use of snapshot, which refers to the element removed here.
    history.pop_back();

    OnProgressInvalidate();
    // The fields must be restored by now, since IsNodeLastDialogue filters the restored lines by
    // the restored conditions. On the last valid line, or with none, the decision is played,
    // otherwise the line itself.
    if (currentNode && IsNodeLastDialogue())
        PlayDecisionDialogue(currentNode->decision);
    else if (currentDialogueNode)
        PlayDialogue(*currentDialogueNode);
    onHistoryChanged();
}

bool StoryManager::HasStoryCheckpoint(int checkpointId) const {
    return FindById(storyCheckpoints, checkpointId);
}

const StoryCheckpointData& StoryManager::GetStoryCheckpoint(int checkpointId) const {
    return Existing(FindById(storyCheckpoints, checkpointId), "checkpoint", checkpointId);
}

// Filters anew on each call, so a changed condition can add or drop lines and shift their indexes.
// currentDialogues must be set.
StoryLines StoryManager::CurrentNodeDialogues() const {
    return StoryUtil::GetValid(*currentDialogues, currentConditions);
}

// Gives -1 when there is no current line or the conditions now rule it out; NextDialogueNode then
// starts at the first valid line.
int StoryManager::CurrentDialogueIndex() const {
    const StoryLines lines = CurrentNodeDialogues();
    const auto found = std::ranges::find(lines, currentDialogueNode);
    return found == lines.end() ? -1 : int(found - lines.begin());
}

// A node without valid lines counts as being at its end, which lets PopNodeHistory go on to its
// decision.
bool StoryManager::IsNodeLastDialogue() const {
    const StoryNodeDialogueData* last = LastDialogueInList();
    return !last || last == currentDialogueNode;
}

// Clamps instead of failing: with three valid lines, -1 gives the first and 3 gives the last. Null
// means that no line is valid.
StoryNodeDialogueData* StoryManager::GetValidLineNear(int index) const {
    const StoryLines lines = CurrentNodeDialogues();
    return lines.empty() ? nullptr : lines[std::clamp(index, 0, int(lines.size()) - 1)];
}

// On the last line this returns that same line again, so the end has to be detected with
// IsNodeLastDialogue.
StoryNodeDialogueData* StoryManager::NextDialogueNode() const {
    return GetValidLineNear(CurrentDialogueIndex() + 1);
}

StoryNodeDialogueData* StoryManager::LastDialogueNode() const {
    return GetValidLineNear(CurrentDialogueIndex() - 1);
}

StoryNodeDialogueData* StoryManager::LastDialogueInList() const {
    return GetValidLineNear(std::numeric_limits<int>::max());
}

StoryNodeDecisionData* StoryManager::NextDecisionNode() const {
    return currentNode ? &currentNode->decision : nullptr;
}

bool StoryManager::HasDecisionNodeOptions() const {
    return currentNode && currentNode->decision.HasOptions();
}

}
