/*
 * Finds, adds, changes and removes the parts of a story: speakers, chapters, and the nodes and
 * lines of a chapter. Work on a line starts with its id alone: FindNodeOfLine finds the node that
 * holds it, and the node's FindText then gives the text itself. AddNewDialogue builds on these to
 * import lines one after another, each placed by the id of the line before it. Look-ups give
 * pointers into the lists, which appending leaves valid but erasing may not.
 */
#include "minigames/host/story/data/story_data.h"

#include "engine/base/text.h"

LUM_DESCRIBE_RECORD(Decisions::Story::StoryCharacterListData, Fields(characters))
LUM_DESCRIBE_RECORD(Decisions::Story::StoryChapterData,
                    Fields(id, name, packageName, defaultEntryNodeId, nodes, extraCharacters,
                           inventory, actions, sounds, triggerEvents, characterSpeakAlignments,
                           characterOutfits, narratorExpressions, environments, events, conditions,
                           dialogueFormats, decisionFormats, images, metadata))

namespace Decisions::Story {
namespace {

template <class T>
T* FindByName(StoryList<T>& list, std::string_view name, bool caseSensitive) {
    // The test serves as the projection, so the search is for the first entry for which it gives
    // true. Of several entries with the same name, the earliest wins.
    return FindEntry(list, true, [&](const T& entry) {
        return caseSensitive ? entry.name == name : Strings::EqualsIgnoreCase(entry.name, name);
    });
}

template <class T>
bool EraseFirstWithId(StoryList<T>& list, int id) {
    const auto found = std::ranges::find(list, id, &T::id);
    if (found == list.end())
        return false;
    // Erasing from the middle of a deque invalidates pointers to its other entries as well, so
    // callers must look them up again.
    list.erase(found);
    return true;
}

}

StoryNodeData* StoryChapterData::GetNodeByName(std::string_view nodeName, bool caseSensitive) {
    return FindByName(nodes, nodeName, caseSensitive);
}

std::vector<StoryNodeData*> StoryChapterData::GetAllEntryNodes() {
    std::vector<StoryNodeData*> entries;
    for (StoryNodeData& node : nodes) {
        if (node.IsEntry())
            entries.push_back(&node);
    }
    return entries;
}

StoryNodeData& StoryChapterData::AddNode(std::string nodeName) {
    StoryNodeData node;
    // One above the highest id in use: nodes 0, 1 and 4 give 5.
    node.id = NextId(nodes);
    node.name = std::move(nodeName);
    // Has to be asked before the node is appended, or the first node would no longer see an empty
    // list.
    node.type = HasNodes() ? StoryNodeType::CONVERSATION : StoryNodeType::ENTRY;
    if (node.IsEntry())
        defaultEntryNodeId = node.id;
    return nodes.emplace_back(std::move(node));
}

void StoryChapterData::RemoveNodeById(int nodeId) {
    EraseFirstWithId(nodes, nodeId);
}

StoryCharacterExtraData* StoryChapterData::GetExtraCharacterById(int wanted) {
    return FindById(extraCharacters, wanted);
}

StoryCharacterExtraData* StoryChapterData::GetExtraCharacterByName(std::string_view wanted,
                                                                   bool caseSensitive) {
    return FindByName(extraCharacters, wanted, caseSensitive);
}

StoryCharacterExtraData& StoryChapterData::AddExtraCharacter(std::string characterName) {
    return extraCharacters.emplace_back(int(extraCharacters.size()), std::move(characterName));
}

StoryNodeData* StoryChapterData::FindNodeOfLine(int dialogueId) {
    // FindText covers lines, the decision's line and options, so one search serves the whole space
    // of ids. The double negation turns its pointer into the bool that is compared with true.
    return FindEntry(nodes, true, [&](StoryNodeData& node) { return !!node.FindText(dialogueId); });
}

bool StoryChapterData::HasDialogueId(int dialogueId, int& nodeId) {
    const StoryNodeData* node = FindNodeOfLine(dialogueId);
    nodeId = node ? node->id : NoNode;
    return node;
}

int StoryChapterData::GetNextAvailableDialogueId(int dialogueId) {
    // Goes up from the given id past those in use: with 5 and 6 taken, 5 gives 7.
    while (HasDialogueId(dialogueId))
        ++dialogueId;
    return dialogueId;
}

std::string StoryChapterData::GetDialogueFromId(int dialogueId) {
    StoryNodeData* node = FindNodeOfLine(dialogueId);
    // The second FindText cannot give null, since the node was chosen by the same test.
    return node ? node->FindText(dialogueId)->text : std::string();
}

bool StoryChapterData::SetDialogueFromId(int dialogueId, const std::string& text) {
    StoryNodeData* node = FindNodeOfLine(dialogueId);
    // The exchange stores the new text and gives back the old one for the comparison. An unknown
    // id and an unchanged text both give false.
    return node && std::exchange(node->FindText(dialogueId)->text, text) != text;
}

void StoryChapterData::DeleteDialogueFromId(int dialogueId) {
    StoryNodeData* node = FindNodeOfLine(dialogueId);
    if (!node || EraseFirstWithId(node->dialogue, dialogueId))
        return;
    // The decision's line is a member and not a list entry, so it cannot be erased. It keeps its
    // id, which therefore stays taken.
    if (node->decision.dialogue.id == dialogueId)
        node->decision.dialogue.text.clear();
    else
        EraseFirstWithId(node->decision.options, dialogueId);
}

int StoryChapterData::AddNewDialogue(const std::string& lastNodeName, int lastDialogueId,
                                     int referenceDialogueId, int characterId, bool isExtra,
                                     std::string dialogue, bool isNewNode) {
    constexpr int NoLine = -1;
    StoryNodeDialogueData line(std::move(dialogue), characterId, isExtra);
    // With 7 as the last id and 7 and 8 taken, the line gets 9. With -1 the search starts at 1.
    line.id = GetNextAvailableDialogueId(std::max(1, lastDialogueId));

    StoryNodeData* node = GetNodeByName(lastNodeName);
    if (!node && referenceDialogueId != NoLine)
        node = FindNodeOfLine(referenceDialogueId);
    // A node found by name, ignoring case, or through the reference line is used even when the
    // caller says that the node is new.
    const bool addsNode = !node && isNewNode;
    if (addsNode)
        node = &AddNode(lastNodeName);
    if (!node) {
        Log::Info("Unhandled CSV import error when adding new dialogue lines");
        // The same value as for a line put into an existing node, so the result does not tell the
        // caller that the line was dropped.
        return NoNode;
    }

    // The front when there is no previous line, otherwise the end. A previous line found in this
    // node overrides either.
    auto place = lastDialogueId == NoLine ? node->dialogue.begin() : node->dialogue.end();
    if (const StoryNodeDialogueData* previous = node->GetDialogueFromId(lastDialogueId))
        place = std::ranges::find(node->dialogue, previous, [](auto& each) { return &each; }) + 1;
    node->dialogue.insert(place, std::move(line));
    return addsNode ? node->id : NoNode;
}

StoryCharacterData* StoryData::GetCharacterByName(std::string_view name, bool caseSensitive) {
    return FindByName(characters, name, caseSensitive);
}

StoryCharacterData& StoryData::AddCharacter(std::string name) {
    return characters.emplace_back(NextId(characters), std::move(name));
}

StoryChapterData* StoryData::GetStoryByName(std::string_view name) {
    return FindByName(stories, name, true);
}

StoryChapterData* StoryData::GetDefaultStory(int defaultStoryId) {
    StoryChapterData* chapter = GetStoryDataById(defaultStoryId);
    // Null only when there are no chapters at all.
    return chapter || !HasStories() ? chapter : &stories.front();
}

// The entry is set to NoNode, unlike the member's default of 0, so HasEntryNode stays false until
// AddNode adds the first node.
StoryChapterData& StoryData::AddStory(std::string name) {
    return stories.emplace_back(StoryChapterData{.id = NextId(stories),
                                                 .name = std::move(name),
                                                 .defaultEntryNodeId = StoryChapterData::NoNode,
                                                 .dialogueFormats = {{0, "Default"}}});
}

}
