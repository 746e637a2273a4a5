/*
 * Holds a story in memory: the speakers, and chapters made of nodes plus numbered lists of names.
 * Entries refer to each other by id and not by pointer, and the look-ups turn an id or a name into
 * a pointer that is null when nothing matches. The adding methods number the new entry themselves
 * and return a reference to it, so that the caller can fill in the rest. Lines are numbered across
 * the whole chapter, while each list of names has a numbering of its own.
 */
#pragma once

#include "minigames/host/story/data/story_node_data.h"

namespace Decisions::Story {

using StoryCharacterData = StoryNamedData;
using StoryCharacterExtraData = StoryNamedData;
using StoryInventoryItemData = StoryNamedData;
using StoryAnimationData = StoryNamedData;
using StorySoundData = StoryNamedData;
using StoryTriggerEventData = StoryNamedData;
using StoryCharacterSpeakAlignmentData = StoryNamedData;
using StoryCharacterAppearanceData = StoryNamedData;
using StoryNarratorExpressionData = StoryNamedData;
using StoryEnvironmentData = StoryNamedData;
using StoryConditionData = StoryNamedData;
using StoryDialogueFormatData = StoryNamedData;
using StoryDecisionFormatData = StoryNamedData;
using StoryImageData = StoryNamedData;

/// The four operations of one of a chapter's vocabularies. Look-ups give null for no match.
#define STORY_VOCABULARY(list, idOfFirst, Has, GetById, GetByName, Add)                            \
    bool Has() const {                                                                             \
        return !list.empty();                                                                      \
    }                                                                                              \
    StoryNamedData* GetById(int wanted) {                                                          \
        return FindById(list, wanted);                                                             \
    }                                                                                              \
    StoryNamedData* GetByName(std::string_view wanted) {                                           \
        return FindEntry(list, wanted, &StoryNamedData::name);                                     \
    }                                                                                              \
    StoryNamedData& Add(std::string entryName) {                                                   \
        return list.emplace_back(NextId(list, idOfFirst), std::move(entryName));                   \
    }

/// One chapter: a graph of nodes, and the names of the things that they refer to by number.
struct StoryChapterData {
    // Stands for "no entry node" in defaultEntryNodeId and for "no node" in the results of the
    // line methods.
    static constexpr int NoNode = -1;

    int id = 0;
    std::string name;
    std::string packageName;
    // The default of 0 is also the id that AddNode gives to the first node of an empty chapter.
    int defaultEntryNodeId = 0;
    // Ids need not match positions, so a node is to be found with GetNodeById and not by index.
    StoryList<StoryNodeData> nodes;
    // Numbered apart from StoryData::characters. Both numberings start at 0, so an id means
    // nothing without knowing which list it belongs to.
    StoryList<StoryCharacterExtraData> extraCharacters;
    // Apart from `events`, the lists from here to `images` hold the same C++ type under different
    // names. The compiler therefore does not notice when an entry of one is used as an entry of
    // another.
    StoryList<StoryInventoryItemData> inventory;
    StoryList<StoryAnimationData> actions;
    StoryList<StorySoundData> sounds;
    StoryList<StoryTriggerEventData> triggerEvents;
    StoryList<StoryCharacterSpeakAlignmentData> characterSpeakAlignments;
    StoryList<StoryCharacterAppearanceData> characterOutfits;
    StoryList<StoryNarratorExpressionData> narratorExpressions;
    StoryList<StoryEnvironmentData> environments;
    // Has no adding method and no look-up by name here, unlike the vocabularies around it.
    StoryList<StoryEventData> events;
    // The one vocabulary whose first id is 1; the others start at 0.
    StoryList<StoryConditionData> conditions;
    // AddStory puts an entry with id 0 here, so the first AddDialogueFormat on such a chapter
    // gives 1.
    StoryList<StoryDialogueFormatData> dialogueFormats;
    StoryList<StoryDecisionFormatData> decisionFormats;
    StoryList<StoryImageData> images;
    std::vector<std::string> metadata;

    // The whole tag has to match, including case.
    bool HasMetadata(std::string_view tag) const { return std::ranges::count(metadata, tag) > 0; }

    bool HasNodes() const { return !nodes.empty(); }
    StoryNodeData* GetNodeById(int nodeId) { return FindById(nodes, nodeId); }
    // Ignores case unless told otherwise. AddNode does not check for a name in use, so two nodes
    // can share one, and the earlier is then found.
    StoryNodeData* GetNodeByName(std::string_view nodeName, bool caseSensitive = false);
    bool HasNodeByName(std::string_view nodeName) { return GetNodeByName(nodeName); }
    // Tells whether an id is set, not whether a node has it, so the result of GetEntryNode still
    // needs a null check.
    bool HasEntryNode() const { return defaultEntryNodeId != NoNode; }
    // Goes by the stored id, whereas GetAllEntryNodes goes by what each node says of itself.
    StoryNodeData* GetEntryNode() { return GetNodeById(defaultEntryNodeId); }
    // In the order of the list. The pointers lead into `nodes`, so they must not be kept over a
    // removal.
    std::vector<StoryNodeData*> GetAllEntryNodes();
    /// The first node becomes the entry.
    StoryNodeData& AddNode(std::string nodeName);
    // An unknown id changes nothing.
    void RemoveNodeById(int nodeId);

    bool HasExtraCharacters() const { return !extraCharacters.empty(); }
    StoryCharacterExtraData* GetExtraCharacterById(int wanted);
    // Has no default for case, unlike GetNodeByName, so each caller has to choose.
    StoryCharacterExtraData* GetExtraCharacterByName(std::string_view wanted, bool caseSensitive);
    /// Its id is the length of the list.
    StoryCharacterExtraData& AddExtraCharacter(std::string characterName);

    bool HasEvents() const { return !events.empty(); }
    // The pointer from the look-up becomes the result: null gives false.
    bool HasEvent(int eventId) const { return FindById(events, eventId); }
    StoryEventData* GetEventById(int eventId) { return FindById(events, eventId); }

    // clang-format off
    STORY_VOCABULARY(inventory, 0, HasInventory, GetInventoryById, GetInventoryByName, AddInventoryItem)
    STORY_VOCABULARY(conditions, 1, HasConditions, GetConditionById, GetConditionByName, AddCondition)
    STORY_VOCABULARY(actions, 0, HasActions, GetActionById, GetActionByName, AddAction)
    STORY_VOCABULARY(sounds, 0, HasSounds, GetSoundById, GetSoundByName, AddSound)
    STORY_VOCABULARY(images, 0, HasImages, GetImageById, GetImageByName, AddImage)
    STORY_VOCABULARY(triggerEvents, 0, HasTriggerEvents, GetTriggerEventById,
                     GetTriggerEventByName, AddTriggerEvent)
    STORY_VOCABULARY(decisionFormats, 0, HasDecisionFormats, GetDecisionFormatById,
                     GetDecisionFormatByname, AddDecisionFormat)
    STORY_VOCABULARY(dialogueFormats, 0, HasDialogueFormats, GetDialogueFormatById,
                     GetDialogueFormatByname, AddDialogueFormat)
    STORY_VOCABULARY(characterOutfits, 0, HasCharacterOutfits, GetCharacterOutfitById,
                     GetCharacterOutfitByName, AddCharacterOutfit)
    STORY_VOCABULARY(characterSpeakAlignments, 0, HasCharacterSpeakAlignments,
                     GetCharacterSpeakAlignmentById, GetCharacterSpeakAlignmentByName,
                     AddCharacterSpeakAlignment)
    STORY_VOCABULARY(narratorExpressions, 0, HasNarratorExpressions, GetNarratorExpressionById,
                     GetNarratorExpressionByName, AddNarratorExpression)
    STORY_VOCABULARY(environments, 0, HasEnvironments, GetEnvironmentById, GetEnvironmentByName,
                     AddEnvironment)
    // clang-format on

    // Lines, the lines of decisions, and options share one space of ids.

    bool HasDialogueId(int dialogueId) { return FindNodeOfLine(dialogueId); }
    /// `nodeId` is -1 when no node has it.
    bool HasDialogueId(int dialogueId, int& nodeId);
    // Gives back `dialogueId` itself when it is free. The id is not reserved: two calls without
    // adding a line in between give the same number.
    int GetNextAvailableDialogueId(int dialogueId);
    /// Empty for an unknown id.
    std::string GetDialogueFromId(int dialogueId);
    /// Whether the text changed.
    bool SetDialogueFromId(int dialogueId, const std::string& text);
    /// A decision's line is only emptied.
    void DeleteDialogueFromId(int dialogueId);
    /// Imports one line of a spreadsheet. Gives the id of the node if it added one, otherwise -1.
    int AddNewDialogue(const std::string& lastNodeName, int lastDialogueId, int referenceDialogueId,
                       int characterId, bool isExtra, std::string dialogue, bool isNewNode);

    // Null when no node has the id. Walks the nodes and their lines at each call, so the cost
    // grows with the chapter, and more so in GetNextAvailableDialogueId, which repeats it for each
    // id it tries.
    StoryNodeData* FindNodeOfLine(int dialogueId);

    // A member added to this struct also has to be named in the Fields list in story_data.cpp to
    // be part of the description.
    LUM_RECORD(StoryChapterData)
};

#undef STORY_VOCABULARY

/// The speakers file.
struct StoryCharacterListData {
    StoryList<StoryCharacterData> characters;

    LUM_RECORD(StoryCharacterListData)
};

/// The speakers, and the chapters that were loaded.
struct StoryData {
    StoryList<StoryCharacterData> characters;
    // A reference from AddStory stays valid while further chapters are appended.
    StoryList<StoryChapterData> stories;

    bool HasCharacters() const { return !characters.empty(); }
    // Searches the shared speakers only; a chapter's extra characters are found through the
    // chapter.
    StoryCharacterData* GetCharacterById(int id) { return FindById(characters, id); }
    StoryCharacterData* GetCharacterByName(std::string_view name, bool caseSensitive);
    // Does not look for an existing speaker of that name, so a caller who wants no duplicates has
    // to ask GetCharacterByName first.
    StoryCharacterData& AddCharacter(std::string name);

    bool HasStories() const { return !stories.empty(); }
    bool HasStoryDataWithId(int id) const { return FindById(stories, id); }
    // Null for an unknown id, where GetDefaultStory would fall back to another chapter.
    StoryChapterData* GetStoryDataById(int id) { return FindById(stories, id); }
    // Case has to match, unlike the default for nodes.
    StoryChapterData* GetStoryByName(std::string_view name);
    /// The first chapter when none has that id.
    StoryChapterData* GetDefaultStory(int defaultStoryId);
    // The first chapter gets id 0, later ones get one more than the highest id.
    StoryChapterData& AddStory(std::string name);
};

}
