/*
 * Plays whole stories, written as JSON in each test, and checks what the player sees and what the
 * game is told. Play adds the chapter, starts it and ties the event types to actions that note a
 * label, lock the story or show a HUD button over it. The tests then let time pass, press keys or
 * tap, and read the words showing, the labels in m_Notes and the count in m_Completions. Lines are
 * written over time and swaps are animated, so the waits between presses are part of what is
 * tested.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/web/web.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/decision_options.h"
#include "minigames/host/story/views/story_background_frame.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"

using namespace Decisions::Story;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Event types, as the chapters below use them.
enum { Note = 1, Hold, Wait, MarkPlayed, Once, ShowMap };

class StoryPlayerTest : public PointerTest {
protected:
    /// Starts a chapter with these nodes, written as JSON with single quotes.
    void Play(std::string nodes) {
        // Every single quote is swapped, so the words of a line cannot contain an apostrophe.
        std::ranges::replace(nodes, '\'', '"');
        AddContent("RudoZadaVarod/storys/story_1.json",
                   fmt::format(R"({{"id": 1, "nodes": [{}]}})", nodes));
        // Play returns before the chapter is loaded, which leaves time to set the resolver's
        // events below.
        m_Story = StoryManager::Play(Assets::Load<Template>("minigames/host/story/scene"), "",
                                     {Forever, [this] { ++m_Completions; }});
        const Ref<StoryEventResolver> resolver = m_Story->eventResolver;
        const auto note = [this](const StoryNodeEventData& event) {
            m_Notes.push_back(event.label);
        };
        // Notes the event before reporting it to StoryStarted; once reported, it is skipped when
        // its line is played again.
        const auto once = [=](const StoryNodeEventData& event) {
            note(event);
            resolver->StoryStarted(event);
        };
        const auto showMap = [this] { m_Story->ShowOverStory(FindObject("Hud/Bottom/Map")); };
        // Set before the loop below lets the chapter load, so that events of the first node and
        // line already find their actions.
        resolver->eventItems = {{Note, {Forever, note}},
                                {Hold, {Forever, [this] { m_Story->SetIsLocked(true); }}},
                                {Wait, {resolver, &StoryEventResolver::SetLocked}},
                                {MarkPlayed, {resolver, &StoryEventResolver::AddPlayedStoryNode}},
                                {Once, {Forever, once}},
                                {ShowMap, {Forever, showMap}}};
        // currentStory stays null until the chapter is there; each turn runs frames and lets
        // pending web calls finish.
        while (!m_Story->currentStory) {
            RunFrames();
            Web::FinishCalls(5);
        }
    }

    // With no message showing this gives an empty string, so a test can compare the words at any
    // time.
    std::string Words() const {
        const auto message = m_Story->messagesList->GetCurrentMessage();
        return message
                   ? message->GetObject()->FindDescendant("Words")->GetComponent<Text>()->GetText()
                   : "";
    }

    /// Lets the line be written, asks for the next, and lets that be written.
    void Advance() {
        // A press during the writing would complete the line instead of moving on, as the tap in
        // the first test does.
        RunFor(1);
        Strike(Key::Space);
        RunFor(1);
    }

    // Tests false once the story has ended and its object is gone.
    Ref<StoryManager> m_Story;
    // Labels of the noted events, in the order in which they ran.
    std::vector<std::string> m_Notes;
    // A count and not a flag, so that ending twice would show.
    int m_Completions = 0;
};

TEST_F(StoryPlayerTest, ATapCompletesALineAndTheNextAdvances) {
    // The escaped quotes in the first line become escaped double quotes after the swap in Play, so
    // the inline event stays inside its JSON string.
    Play(R"({'type': 3, 'dialogue': [
        {'character': 2, 'text': 'Ab<b>bold words</b> {\'type\': 9} and a good many more'},
        {'character': 2, 'text': 'Me again'}, {'character': 8, 'text': 'Another'}]})");
    // Two frames bring only the words before the inline event. The tap then fills in the rest, and
    // the event's JSON never shows.
    RunFrames(2);
    EXPECT_EQ(Words(), "Ab<b>bold words</b>");
    Tap(Vector2(100, 100));
    EXPECT_EQ(Words(), "Ab<b>bold words</b> and a good many more");

    // The second line has the same speaker and reuses the message object. The third has another,
    // so the message is swapped, interaction is off meanwhile, and the old object is destroyed.
    const auto first = m_Story->messagesList->GetCurrentMessage();
    Strike(Key::Return);
    RunFor(1);
    EXPECT_EQ(Words(), "Me again");
    EXPECT_EQ(m_Story->messagesList->GetCurrentMessage(), first);

    Strike(Key::Space);
    EXPECT_FALSE(m_Story->isInteractionEnabled);
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Words(), "Another");
    Strike(Key::Space);
    // The end is animated too: half a second after the last key the game has not been told yet, at
    // 0.7 seconds it has.
    RunFor(0.5);
    EXPECT_EQ(m_Completions, 0);
    RunFor(0.2);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(m_Story);
}

TEST_F(StoryPlayerTest, TheSoundOfALineShowingMovesNoneOfTheGamesDraws) {
    Spawn("from: minigames/framework/audio_manager");
    // Play shows the first line and each Advance one more, which makes the three sounds.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            Play(R"({'type': 3, 'dialogue': [{'character': 2, 'text': 'One'},
            {'character': 8, 'text': 'Two'}, {'character': 2, 'text': 'Three'}]})");
            Advance();
            Advance();
        },
        {.sounds = 3}))
        << "a sound as each line shows";
    EXPECT_EQ(Words(), "Three");
}

TEST_F(StoryPlayerTest, APickRunsTheEventsInOrderAndClearsTheHistory) {
    // The "after" event is listed first, so the order noted below must come from the sequence
    // number and not from the place in the list.
    const auto events = [](std::string_view name) {
        return fmt::format("'events': [{{'type': 1, 'label': '{0} after', 'sequence': 1}},"
                           "{{'type': 1, 'label': '{0} before'}}]",
                           name);
    };
    // "Hidden" needs condition 1 to be 1, which nothing sets, so two options are offered and "Yes"
    // moves up to index 1.
    Play("{'type': 1, 'dialogue': [{'text': 'Hm'}], " + events("node") +
         ", 'decision': {'dialogue': {'character': 2, 'text': 'Well?', " + events("question") +
         "}, 'options': [{'text': 'No', 'connection': {'id': 0}},"
         "{'text': 'Hidden', 'connection': {'id': 0}, 'conditions': [{'id': 1, 'value': 1}]},"
         "{'text': 'Yes', 'connection': {'id': 1}, " +
         events("option") + "}]}}, {'id': 1, 'type': 3, " + events("target") +
         ", 'dialogue': [{'text': 'Good', " + events("line") + "}]}");
    Advance();
    const auto list = FindComponent<DecisionOptionsList>();
    ASSERT_EQ(list->GetCount(), 2);
    // Drops the labels noted on the way to the question, leaving those of the pick alone.
    m_Notes.clear();

    Tap(ScreenPoints::GetScreenRect(list->GetOption(1)->GetRect()).Center());
    // The second tap, on "No", comes after the pick and must not change it: the labels below are
    // those of node 1.
    Tap(ScreenPoints::GetScreenRect(list->GetOption(0)->GetRect()).Center());
    // The picked option's events wait for the animation, so nothing has run after 0.6 seconds and
    // everything has after 1.1.
    RunFor(0.6);
    EXPECT_THAT(m_Notes, testing::IsEmpty());
    RunFor(0.5);
    // What is being left finishes first, the question and then its node. The target and the option
    // begin next, then the target's first line, and the option's own "after" comes last.
    EXPECT_THAT(m_Notes, ElementsAre("question after", "node after", "target before",
                                     "option before", "line before", "option after"));
    // The pick cleared the history, so there is no earlier line to return to and "Good" stays.
    m_Story->PopNodeHistory();
    EXPECT_EQ(Words(), "Good");
}

TEST_F(StoryPlayerTest, ASpeakerSentToAPlaceThatRisesStandsOnItAndGrowsUpward) {
    Play("{'type': 3, 'dialogue': [{'character': 2, 'text': 'Up here'}, "
         "{'character': 2, 'text': 'Down there, and on two lines of words that grow upward'}]}");
    const Ref<DialogueMessageAlignmentPosition> foot =
        m_Story->messagesList->GetAnchor(StoryCharacterSpeakSide::LEFT);
    foot->rises = true;
    RunFor(1);
    // Makes sure the speaker does not stand at this anchor yet, or the move below would prove
    // nothing.
    ASSERT_NE(m_Story->messagesList->GetCurrentMessage()->GetObject()->GetParent(),
              foot->GetObject());

    // The new side is taken up by the next line, even though the speaker stays the same.
    m_Story->SetCharacterSpeakingSide(2, false, StoryCharacterSpeakSide::LEFT);
    Advance();
    const auto moved = m_Story->messagesList->GetCurrentMessage();
    ASSERT_EQ(moved->GetObject()->GetParent(), foot->GetObject());
    RunFor(1);
    const Rect shown = ScreenPoints::GetScreenRect(moved->GetRect());
    const Rect place = ScreenPoints::GetScreenRect(foot->GetRect());
    // The message keeps its corner on the anchor to within a pixel, so its height of more than 100
    // can only have grown away from the anchor.
    EXPECT_NEAR(shown.y, place.y, 1);
    EXPECT_NEAR(shown.x, place.x, 1);
    EXPECT_GT(shown.height, 100);
}

TEST_F(StoryPlayerTest, TheBottomBarSaysHowToGoOnOnlyWhileALineWaitsForThePlayer) {
    // The question has two options because a lone one would be taken without asking, and no list
    // would appear.
    Play("{'type': 1, 'dialogue': [{'text': 'A line long enough to be written for a while'}, "
         "{'text': 'Held', 'events': [{'type': 2}]}], "
         "'decision': {'dialogue': {'character': 2, 'text': 'Well?'}, 'options': ["
         "{'text': 'No', 'connection': {'id': 0}}, {'text': 'Yes', 'connection': {'id': 0}}]}}");
    const Ref<Text> hint = FindComponent<StoryGoOnHint>()->GetComponent<Text>();
    RunFrames(2);
    EXPECT_FALSE(hint->IsEnabled()) << "the line is still being written";
    RunFor(1);
    EXPECT_TRUE(hint->IsEnabled());
    EXPECT_EQ(hint->GetText(), "Click, or press Space, to go on");
    Advance();
    // Its event of type 2 locks the story, so the line is fully written but no key would lead on.
    EXPECT_EQ(Words(), "Held");
    EXPECT_FALSE(hint->IsEnabled()) << "the game holds the story";
    m_Story->UnlockAndPlayNextDialogue();
    RunFor(1);
    ASSERT_EQ(FindComponent<DecisionOptionsList>()->GetCount(), 2);
    EXPECT_FALSE(hint->IsEnabled()) << "an answer is chosen by its button";
}

// While the bars slide in, the bottom bar and its hint lie below the screen: the hint shows only
// once its bar is in place, though a key reads the story on all the while.
TEST_F(StoryPlayerTest, TheHintToGoOnWaitsForItsBarToBeInPlace) {
    Play("{'type': 1, 'dialogue': [{'text': 'Hi'}, {'text': 'Next'}]}");
    const Ref<Text> hint = FindComponent<StoryGoOnHint>()->GetComponent<Text>();
    const Ref<StoryBackgroundFrame> frame = FindComponent<StoryBackgroundFrame>();
    RunFor(1);
    ASSERT_TRUE(hint->IsEnabled());

    // Starts the slide again while the line is already complete, so the bar is the one reason left
    // for the hint to hide.
    frame->AnimateInBars();
    RunFrames(2);
    ASSERT_FALSE(frame->AreBarsIn());
    EXPECT_TRUE(m_Story->messagesList->IsAnimatedInCompleted());
    EXPECT_FALSE(ScreenPoints::GetScreenRect(hint->GetRect()).Overlaps({{}, Screen::GetSize()}))
        << "the hint's bar is still below the screen";
    EXPECT_FALSE(hint->IsEnabled()) << "the bar is still sliding in";
    RunFor(1);
    EXPECT_TRUE(frame->AreBarsIn());
    EXPECT_TRUE(hint->IsEnabled()) << "the bar is in place";

    // A second slide, so that the key falls while the bars are moving.
    frame->AnimateInBars();
    RunFrames(2);
    Strike(Key::Space);
    RunFor(1);
    EXPECT_EQ(Words(), "Next") << "a key reads on while the bars slide";
}

/// A HUD whose bottom row, with its map button, lies under the story's bar.
constexpr char MapHud[] = R"(
name: Hud
from: ui/canvas
order: 10
children:
  - name: Bottom
    rect: {anchor: bottom-row, height: 300}
    children:
      - {name: Map, from: ui/round_button, rect: {anchor: bottom-right, at: [-120, 150], size: [96, 96]}}
      - {name: Clock, from: ui/label, text: "1:00", rect: {anchor: bottom-left, at: [100, 20], size: [120, 40]}}
)";

// Reads the alpha that canvas groups leave the object with, so a veil on the row shows on the
// buttons inside it.
float AlphaOf(const char* path) {
    return CanvasGroup::GetEffectOn(FindObject(path)).alpha;
}

// The button that a line speaks of stands over the story while that line shows, in sight though
// the row that holds it lies under the story's bar, and a tap there reads on; the next line and
// the story's end put it back under, with its row.
TEST_F(StoryPlayerTest, TheHudButtonALineSpeaksOfStandsOverTheStoryForThatLine) {
    Spawn(MapHud);
    int clicks = 0;
    FindObject("Hud/Bottom/Map")->GetComponent<Button>()->OnClick.Add(Forever, [&] { ++clicks; });
    // Lines one, three and four show the map and line two does not, which covers showing it,
    // putting it back, and keeping it from one line to the next.
    Play("{'type': 3, 'dialogue': [{'character': 2, 'text': 'See the map', 'events': "
         "[{'type': 6}]}, {'character': 2, 'text': 'Off you go'}, "
         "{'character': 2, 'text': 'The map again', 'events': [{'type': 6}]}, "
         "{'character': 2, 'text': 'Still the map', 'events': [{'type': 6}]}]}");
    const Ref<Canvas> story = m_Story->canvasTransform->GetComponent<Canvas>();
    // The nearest canvas is the button's own while it stands over the story and that of its HUD
    // otherwise.
    const auto isOverStory = [&story] {
        return FindObject("Hud/Bottom/Map")->GetComponentInParent<Canvas>()->IsDrawnOver(*story);
    };
    const auto alpha = AlphaOf;
    RunFor(1);
    EXPECT_EQ(Words(), "See the map");
    EXPECT_TRUE(isOverStory());
    EXPECT_EQ(alpha("Hud/Bottom/Map"), 1);
    EXPECT_EQ(alpha("Hud/Bottom/Clock"), 0) << "the rest of the row stays veiled under the bar";
    Tap(At("Hud/Bottom/Map"));
    RunFor(1);
    EXPECT_EQ(Words(), "Off you go") << "the tap reads on";
    // The tap lands on the button but goes to the story, so the button's own click must not fire.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(isOverStory());
    // The button's canvas is removed and not merely lowered, and the button is veiled again along
    // with its row.
    EXPECT_FALSE(FindObject("Hud/Bottom/Map")->GetComponent<Canvas>());
    EXPECT_EQ(alpha("Hud/Bottom/Map"), 0);

    Advance();
    EXPECT_EQ(Words(), "The map again");
    EXPECT_TRUE(isOverStory());
    Advance();
    EXPECT_EQ(Words(), "Still the map");
    EXPECT_TRUE(isOverStory()) << "a line after one of the same part keeps it over the story";
    EXPECT_EQ(alpha("Hud/Bottom/Map"), 1);
    Advance();
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(FindObject("Hud/Bottom/Map")->GetComponent<Canvas>());
    EXPECT_EQ(alpha("Hud/Bottom/Map"), 1) << "the whole row back as it was";
}

// A story that lets the game go in the middle of the line, as a wait does, or that goes before
// its end, as with a game left, puts the button back under it at once, and its row as it was.
TEST_F(StoryPlayerTest, AStoryCutShortPutsBackTheButtonItShowedOver) {
    Spawn(MapHud);
    Play("{'type': 3, 'dialogue': [{'character': 2, 'text': 'See the map', 'events': "
         "[{'type': 6}]}, {'character': 2, 'text': 'More'}]}");
    RunFor(1);
    const Ref<SceneObject> map = FindObject("Hud/Bottom/Map");
    ASSERT_TRUE(map->GetComponent<Canvas>());
    // Hiding the story must undo the whole effect: the button loses its canvas and the row its
    // veil.
    m_Story->SetCanvasVisible(false);
    RunFrames(1);
    EXPECT_FALSE(map->GetComponent<Canvas>()) << "hidden for a wait";
    EXPECT_EQ(AlphaOf("Hud/Bottom/Map"), 1);
    EXPECT_EQ(AlphaOf("Hud/Bottom/Clock"), 1);

    m_Story->SetCanvasVisible(true);
    // The line's event has already run, so the button is shown again by hand before the story is
    // destroyed.
    m_Story->ShowOverStory(map);
    RunFrames(1);
    ASSERT_TRUE(map->GetComponent<Canvas>());
    Destroy(m_Story->GetObject());
    RunFrames(1);
    EXPECT_FALSE(map->GetComponent<Canvas>()) << "gone before its last line";
    EXPECT_EQ(AlphaOf("Hud/Bottom/Map"), 1);
    EXPECT_EQ(AlphaOf("Hud/Bottom/Clock"), 1);
    // Destroying the story is not an ending, so the game is not told that it completed.
    EXPECT_EQ(m_Completions, 0);
}

TEST_F(StoryPlayerTest, HoldsAndDelaysKeepTheStoryWaiting) {
    // Both events of type 2 on "one" lock in turn, so the first unlock only reaches the second
    // lock and "one" stays current. The two waits on "two" show that the later value counts: 2
    // seconds, not 9.
    Play(R"({'type': 3, 'dialogue': [
        {'text': 'one', 'events': [{'type': 2, 'sequence': 1}, {'type': 2, 'sequence': 1}]},
        {'text': 'two', 'events': [{'type': 3, 'sequence': 1, 'value': 9},
                                   {'type': 3, 'sequence': 1, 'value': 2}]},
        {'text': 'three'}]})");
    Advance();
    Advance();
    m_Story->UnlockAndPlayNextDialogue();
    EXPECT_EQ(m_Story->currentDialogueNode->text, "one");
    m_Story->UnlockAndPlayNextDialogue();
    Advance();
    EXPECT_EQ(Words(), "");
    // With the second spent inside Advance this makes 2.5 seconds since the key, past the wait of
    // 2 but far short of 9.
    RunFor(1.5);
    EXPECT_EQ(Words(), "three");
    // Long enough for the replaced wait of 9 seconds to run out, which must not push the story
    // past "three".
    RunFor(9);
    EXPECT_TRUE(m_Story->isRunning);
}

TEST_F(StoryPlayerTest, AStepBackRestoresConditionsAndSkipsPlayedEvents) {
    Play(R"({'type': 3, 'dialogue': [
        {'text': 'one', 'events': [{'type': 5, 'label': 'once'}, {'type': 1, 'label': 'always'}]},
        {'text': 'skipped', 'conditions': [{'id': 4, 'value': 2}]},
        {'text': 'two', 'events': [{'type': 5, 'label': 'once'}]}]})");
    // The second line asks for the value 2, so with 1 it is skipped and "two" follows "one".
    m_Story->AddCondition(4, 1);
    Advance();
    EXPECT_EQ(Words(), "two");
    // Changes the condition and locks the story, so that the step back has both to undo.
    m_Story->AddCondition(4, 2);
    m_Story->SetIsLocked(true);
    m_Story->PopNodeHistory();
    EXPECT_EQ(m_Story->GetConditionValue(4), 1);
    EXPECT_FALSE(m_Story->IsLocked());
    // The first two labels come from "one" and the third from "two". Stepping back to "one" runs
    // "always" again but not its "once", which was already reported as played.
    EXPECT_THAT(m_Notes, ElementsAre("once", "always", "once", "always"));

    // Goes in right after the current line, so the next one is "inserted" and not "two".
    m_Story->AddNextDialogueToNode({"inserted", StoryCharacterType::NARRATOR});
    Advance();
    EXPECT_EQ(Words(), "inserted");
}

TEST_F(StoryPlayerTest, ALoneOptionIsTakenUnaskedAndAPlayedNodeIsNotOffered) {
    // Node 0 has no lines and one option, which is followed without a list, and its event marks it
    // as played. The only option of node 1 leads back there, so nothing is left to offer and an
    // error is logged.
    Play(R"({'type': 1, 'events': [{'type': 4, 'sequence': 1}],
             'decision': {'options': [{'connection': {'id': 1}}]}},
            {'id': 1, 'type': 2, 'dialogue': [{'text': 'here'}],
             'decision': {'options': [{'connection': {'id': 0}}]}})");
    Advance();
    EXPECT_EQ(Words(), "here");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("No Decision options for node id : 1"));
}

TEST_F(StoryPlayerTest, NeitherAPausedGameNorAnInterruptedSwapStopsTheStory) {
    Play(
        R"({'type': 3, 'dialogue': [{'character': 2, 'text': 'one'}, {'character': 3, 'text': 'two'},
                                     {'character': 4, 'text': 'three'}, {'text': 'four'}]})");
    // Pausing everything that can be paused must leave the story readable.
    for (const auto& pauseable : FindComponents<Dudu::IPauseable>())
        pauseable->Pause();
    Advance();
    EXPECT_EQ(Words(), "two");
    // The key starts the swap from "two" to "three", and removing the messages cuts it off. The
    // next key must still bring "four".
    Strike(Key::Space);
    m_Story->RemoveCurrentMessages();
    Advance();
    EXPECT_EQ(Words(), "four");
    Advance();
    EXPECT_EQ(m_Completions, 1);
}

struct Ending {
    const char* name;
    const char* nodes;
    // Null for a chapter from which no error is expected; otherwise a part of the one error it
    // must log.
    const char* error;
};

class StoryEndingTest : public StoryPlayerTest, public testing::WithParamInterface<Ending> {};

TEST_P(StoryEndingTest, TheGameIsNeverLeftWaiting) {
    Play(GetParam().nodes);
    // There is no input at all: each chapter has to end by itself and report it exactly once, even
    // when it is broken.
    RunFor(3);
    EXPECT_EQ(m_Completions, 1);
    if (GetParam().error)
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(GetParam().error)));
}

// Nodes without an id count as node 0, the entry, so "NoEntry" gives its only node id 5. Secondary
// speaker 1 appears in the error as 101. The names become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stories, StoryEndingTest,
    testing::Values(
        Ending{"ExitsAtOnce", "{'type': 3}", nullptr},
        Ending{"NoEntry", "{'id': 5, 'type': 3}", "no node 0"},
        Ending{"NoTarget", "{'decision': {'options': [{'connection': {'id': 7}}]}}", "no node 7"},
        Ending{"NoSpeaker", "{'dialogue': [{'character': 1, 'isSecondary': true}]}", "speaker 101"},
        Ending{"NoTemplate", "{'dialogue': [{'format': 4}]}", "format 4"}),
    [](const auto& info) { return info.param.name; });

}
