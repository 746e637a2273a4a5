/*
 * Checks the data behind the stories: splitting texts at inline JSON events, generating names,
 * editing chapters, copying lines and loading chapter files. Segments and LoadChapters turn what
 * the code under test hands back into values that are easy to compare. Most tests build their own
 * data or add made-up content files. The test of the written chapters instead loads the chapter
 * files it finds and follows their connections, and the last one runs the content check over
 * scenes made for it.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/content_check.h"
#include "engine/content/content_folder.h"
#include "minigames/host/story/data/story_util.h"
#include "support/engine_test.h"

using namespace Decisions::Story;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StoryDataTest = EngineTest;

/// "text<type,id>|text", or the number of the failure.
std::string Segments(std::string_view text, const StoryList<StoryEventData>* kinds = nullptr) {
    std::vector<StoryNodeTextData> segments;
    const auto result = StoryUtil::GetStoryNodeTextData(text, kinds, segments);
    if (result != StoryNodeTextResultCode::SUCCESS)
        return fmt::format("failure {}", int(result));
    std::string written;
    // Only a segment with an event gets the brackets and the bar, so words after the last event
    // are written bare.
    for (const auto& [words, event] : segments)
        written += words + (event ? fmt::format("<{},{}>|", event->type, event->id) : "");
    return written;
}

TEST_F(StoryDataTest, TextsSplitAtInlineEvents) {
    const StoryList<StoryEventData> kinds{{7, "door_open"}};
    // The spaces around the words are trimmed, and the number in "value" becomes the event's id.
    EXPECT_EQ(Segments(R"( Hello {"type":4,"value":1} there )"), "Hello<4,1>|there");
    // The é is dropped from the words, and an event without a value gets id 0.
    EXPECT_EQ(Segments(R"(Café{"type":4})"), "Caf<4,0>|");
    // The space between two events makes no segment of its own; each event comes with empty words.
    EXPECT_EQ(Segments(R"({"type":4} {"type":5})"), "<4,0>|<5,0>|");
    // A brace that is never closed is plain text, whereas the closed "{b}" further down is taken
    // for an event and fails.
    EXPECT_EQ(Segments("an open { brace"), "an open { brace");
    // "Door Open" finds the kind "door_open", so a display name matches its generated form and
    // yields type 7.
    EXPECT_EQ(Segments(R"({"name":"Door Open","value":2})", &kinds), "<7,2>|");
    // A name that the list lacks is failure 1. A name with no list to look in, or a type that the
    // given list lacks, is failure 2; without a list, types such as 4 pass unchecked.
    EXPECT_EQ(Segments(R"({"name":"Window"})", &kinds), "failure 1");
    EXPECT_EQ(Segments(R"({"name":"Door Open"})"), "failure 2");
    EXPECT_EQ(Segments(R"({"type":8})", &kinds), "failure 2");
    EXPECT_EQ(Segments("a {b} c"), "failure 3");

    // The form that returns its segments has no result code, so it answers a failure with an empty
    // list and a warning. The failures above left no warning, or the log would hold more than this
    // one.
    EXPECT_TRUE(StoryUtil::GetStoryNodeTextData("a {b} c", nullptr).empty());
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre("Unable to parse text event from JSON."));
}

TEST_F(StoryDataTest, NamesAreGeneratedFromDisplayNames) {
    // The dot and the inner space each become an underscore, which makes two in a row; the outer
    // spaces and the exclamation mark leave none.
    EXPECT_EQ(StoryUtil::GetConstantGeneratedString(" Mr. Quellan! "), "MR__QUELLAN");
    // This form keeps case and the dot and drops the space; a leading digit gets an underscore in
    // front, as the next line shows.
    EXPECT_EQ(StoryUtil::GetGeneratedString("Mr. Quellan"), "Mr.Quellan");
    EXPECT_EQ(StoryUtil::GetGeneratedString("3 pigs"), "_3pigs");
    EXPECT_THROW(StoryUtil::GetGeneratedString(""), std::invalid_argument);
    EXPECT_EQ(Decisions::StoryEditor::ReplaceLast("a-b-c", "-", "+"), "a-b+c");
}

TEST_F(StoryDataTest, AbsentKeysKeepTheirDefaults) {
    // An empty event reads as type -1 and a missing speaker as -1, so neither is mistaken for a
    // valid 0. The unknown key "other" is ignored.
    const auto node = FromJson<StoryNodeData>(
        R"({"events":[{}],"decision":{"dialogue":{"text":"?"},"options":[{}]},"other":1})");
    EXPECT_EQ(node.events[0].type, -1);
    EXPECT_EQ(node.decision.dialogue.character, -1);
    EXPECT_FALSE(node.decision.FirstOption().HasConnection());
}

TEST_F(StoryDataTest, EditingKeepsIdsAndOrder) {
    StoryData story;
    StoryChapterData& chapter = story.AddStory("Tale");
    EXPECT_FALSE(chapter.HasEntryNode());
    // The first condition gets id 1, but the first sound gets id 0.
    EXPECT_EQ(chapter.AddCondition("Brave").id, 1);
    EXPECT_EQ(chapter.AddSound("Ding").id, 0);

    // There is no node "Start" yet, so the call fails with -1 unless its last argument lets it
    // make one. The second and third arguments are the ids of the lines before and after the new
    // one: "three" goes after 1, "two" between 1 and 2, and "zero", with neither, to the front.
    // Ids follow the order of adding, not the place, hence 4, 1, 3, 2. "renamed" still lands in
    // this node although no node has that name.
    EXPECT_EQ(chapter.AddNewDialogue("Start", -1, -1, 2, false, "one", false), -1);
    EXPECT_EQ(chapter.AddNewDialogue("Start", -1, -1, 2, false, "one", true), 0);
    chapter.AddNewDialogue("START", 1, -1, 2, false, "three", false);
    chapter.AddNewDialogue("renamed", 1, 2, 2, false, "two", false);
    chapter.AddNewDialogue("Start", -1, -1, 2, false, "zero", false);
    std::vector<std::string> lines;
    for (const StoryNodeDialogueData& line : chapter.GetEntryNode()->dialogue)
        lines.push_back(fmt::format("{} {}", line.id, line.text));
    EXPECT_THAT(lines, ElementsAre("4 zero", "1 one", "3 two", "2 three"));

    StoryNodeData& second = chapter.AddNode("Second");
    EXPECT_EQ(second.type, StoryNodeType::CONVERSATION);
    // Two options lead to node 4 and one nowhere, so the connected ids hold a single 4: duplicates
    // are merged and -1 is left out.
    for (const int target : {4, 4, -1})
        second.AddOption("go").ConnectTo(target);
    second.decision.options[0].id = 9;
    EXPECT_THAT(second.GetConnectedIds(), ElementsAre(4));
    // Setting the text it already has reports false, so true means a real change. Ids of options
    // are searched too, and deleting 9 takes the option itself, leaving two of three.
    EXPECT_FALSE(chapter.SetDialogueFromId(9, "go"));
    EXPECT_TRUE(chapter.SetDialogueFromId(9, "run"));
    chapter.DeleteDialogueFromId(9);
    EXPECT_EQ(second.decision.OptionsCount(), 2);
    EXPECT_EQ(chapter.GetDialogueFromId(9), "");
}

TEST_F(StoryDataTest, ACopiedLineSharesItsListsButAPlainCopyDoesNot) {
    StoryNodeDialogueData line("hello", 2, true, 3);
    line.id = 5;
    line.startDelay = 1;
    line.AddEvent(4);
    // Copy keeps the text, speaker and expression but starts again with id 0 and no delay.
    StoryNodeDialogueData copy = line.Copy();
    EXPECT_EQ(copy.text, "hello");
    EXPECT_EQ(copy.CharacterType(), line.CharacterType());
    EXPECT_EQ(copy.expression, 3);
    EXPECT_EQ(copy.id, 0);
    EXPECT_EQ(copy.startDelay, 0);

    // Additions on either side after the copy show up on the other, so both hold the same lists.
    // The plain copy below has its own: event 7 stays out of line, which keeps its two.
    line.AddEvent(6);
    copy.AddNarration("aside");
    line.AddCondition(1, 1);
    EXPECT_EQ(copy.events.size(), 2u);
    EXPECT_EQ(line.narration.size(), 1u);
    EXPECT_EQ(copy.conditions.size(), 1u);

    StoryNodeDialogueData plain = line;
    plain.AddEvent(7);
    EXPECT_EQ(line.events.size(), 2u);
}

// The callback that ran fills its field, so a failed load leaves story empty and errors set.
struct Loaded {
    std::optional<StoryData> story;
    std::optional<std::string> errors;
};

Loaded LoadChapters(const std::vector<int>& ids) {
    Loaded loaded;
    const RoutineHandle routine =
        SceneObject::Create("Host")->AddComponent<Behaviour>()->StartRoutine(
            StoryUtil::LoadStoryData({Forever, [&](StoryData story) { loaded.story = story; }},
                                     {Forever, [&](std::string text) { loaded.errors = text; }},
                                     ids));
    // The callbacks write to loaded by reference, so the routine must have ended before this
    // function returns.
    while (routine.IsRunning())
        FrameLoop::RunFrames(1);
    return loaded;
}

TEST_F(StoryDataTest, MissingAndDamagedChaptersFailTheWholeLoad) {
    AddContent("RudoZadaVarod/storys/story_97.json", R"({"id": 97})");
    AddContent("RudoZadaVarod/storys/story_98.json", "{not JSON");
    const Loaded loaded = LoadChapters({98, 97, 99});
    EXPECT_FALSE(loaded.story);
    // Chapter 98 does not parse and 99 has no file, which gives two lines of errors; the sound 97
    // is not handed over on its own.
    EXPECT_EQ(std::ranges::count(loaded.errors.value(), '\n'), 2);
    EXPECT_THAT(m_Log.TakeInfos(), testing::Contains(HasSubstr("story_99.json")));
}

bool ReachesExit(StoryChapterData& chapter, int nodeId, std::set<int>& visited) {
    const StoryNodeData* node = chapter.GetNodeById(nodeId);
    // A node already visited counts as a dead end, which stops loops. The set is shared by the
    // whole search, since a node that led to no exit once need not be tried again. An id that the
    // chapter lacks also leads nowhere.
    if (!node || !visited.insert(nodeId).second)
        return false;
    return node->IsExit() || std::ranges::any_of(node->GetConnectedIds(), [&](int next) {
               return ReachesExit(chapter, next, visited);
           });
}

TEST_F(StoryDataTest, TheSpeakersAndEveryWrittenChapterAreSound) {
    std::vector<int> ids;
    for (int id = 0; id <= StoryChapterType::TULLOVA_BABYSITTERHEROES; ++id) {
        // Ids without a file are left out, because one missing chapter would fail the whole load.
        if (ContentFolder::FindFile(fmt::format("RudoZadaVarod/storys/story_{}.json", id)))
            ids.push_back(id);
    }
    StoryData story = LoadChapters(ids).story.value();
    // The loop below looks only at the speakers that were loaded, so the sizes must agree first or
    // a missing one would go unnoticed.
    ASSERT_EQ(story.characters.size(), StoryCharacterNames.size());
    for (const auto& [id, name] : story.characters)
        EXPECT_EQ(name, StoryCharacterNames.at(id));

    for (StoryChapterData& chapter : story.stories) {
        for (const StoryNodeData& node : chapter.nodes) {
            SCOPED_TRACE(chapter.name + ": " + node.name);
            // Each node starts with a fresh set, so the exit must be reachable from every node and
            // not just from the entry.
            std::set<int> visited;
            EXPECT_TRUE(ReachesExit(chapter, node.id, visited));
            for (const StoryNodeDialogueData& line : node.dialogue) {
                // The speaker's number has two meanings: a secondary speaker is looked up in the
                // chapter, others in the story.
                EXPECT_TRUE(line.isSecondary ? chapter.GetExtraCharacterById(line.character)
                                             : story.GetCharacterById(line.character));
                // The games fill these into a line before it is told: a family's name, a race's
                // place and the parts still to add to a build.
                StoryNodeDialogueData told = line;
                // Closed braces are read as an inline event, as "a {b} c" shows above, so the
                // placeholders must be gone before the text is split.
                for (const auto& [placeholder, value] :
                     {std::pair("{name}", "Arndell"), {"{num}", "3rd"}, {"{info}", "2 more parts"}})
                    told.text = Strings::Replace(told.text, placeholder, value);
                EXPECT_FALSE(told.GetTextData().empty()) << line.text;
            }
        }
    }
}

TEST_F(StoryDataTest, TheContentCheckFindsAStoryNodeThatItsChapterLacks) {
    AddContent("RudoZadaVarod/storys/story_77.json",
               R"({"id": 77, "nodes": [{"id": 0, "name": "Start"}, {"id": 1, "name": "Later"}]})");
    const auto scene = [](std::string_view name, std::string_view manager) {
        AddContent(fmt::format("story_node_check_test/{}.template.yaml", name),
                   fmt::format("components: {{Decisions.Story.StoryManager: {}}}", manager));
    };
    // START finds the node "Start", so case does not matter here, and the checkpoint's node exists
    // as well.
    scene("sound", "{storyId: 77, defaultEntryNodeName: START, "
                   "storyCheckpoints: [{id: 1, nodeName: Later}]}");
    // Naming no entry node is not a fault.
    scene("own_entry", "{storyId: 77}");
    scene("typo", "{storyId: 77, defaultEntryNodeName: Strat}");
    scene("checkpoint", "{storyId: 77, storyCheckpoints: [{id: 4, nodeName: Latr}]}");
    scene("no_chapter", "{storyId: 78, defaultEntryNodeName: Start}");

    std::vector<std::string> faults = ContentFaultsNaming("story_node_check_test/");
    // Sorting makes the order fixed: checkpoint, no_chapter, typo. The match is exact in number,
    // so it also proves that the two sound scenes raise nothing.
    std::ranges::sort(faults);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("checkpoint: checkpoint checkpoint 4 names story "
                                              "node 'Latr', which chapter 77 does not have"),
                                    HasSubstr("no_chapter: no_chapter defaultEntryNodeName names "
                                              "story node 'Start' of chapter 78, which cannot be "
                                              "read"),
                                    HasSubstr("typo: typo defaultEntryNodeName names story node "
                                              "'Strat', which chapter 77 does not have")));
}

}
