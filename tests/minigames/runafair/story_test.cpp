/*
 * Loads the game's chapter through the story player's own loader and checks it against the
 * resolver that acts on its events. EventsOf flattens a node into one list of event types, each
 * paired with the touch condition of its line, and both tests work on that list. The first test
 * looks at each named story for its speaker, handled events and proper ending; the second pins
 * down the order of the tutorial's steps.
 */
#include "minigames/host/story/data/story_util.h"
#include "minigames/runafair/runafair_brand.h"
#include "minigames/runafair/story_resolver.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

using namespace Decisions::Story;
using Resolver = RunAFairStoryEventResolver;

/// The game's own chapter, as the story player loads it.
class FairStoryTest : public EngineTest {
protected:
    // Runs the loading routine on a fresh behaviour and steps frames until it ends, so the
    // callbacks may safely write to the local story. Errors are recorded as failures without
    // stopping the test. If nothing was loaded, the caller gets an empty chapter.
    StoryChapterData LoadChapter() {
        std::optional<StoryData> story;
        const RoutineHandle routine = Spawn<Behaviour>()->StartRoutine(StoryUtil::LoadStoryData(
            {Forever, [&](StoryData loaded) { story = std::move(loaded); }},
            {Forever, [&](std::string errors) { ADD_FAILURE() << errors; }},
            {StoryChapterType::STALLMERE_RUNAFAIR}));
        while (routine.IsRunning())
            RunFrames();
        EXPECT_TRUE(story && story->stories.size() == 1);
        return story ? story->stories.front() : StoryChapterData();
    }

    /// The node's events in the order they come, each with the touch condition of its line
    /// (-1 for none).
    static std::vector<std::pair<int, int>> EventsOf(const StoryNodeData& node) {
        // The node's own events come first, then those of each line. A node with event 5 and one
        // line with event 7 and touch condition 1 gives (5, -1), (7, 1).
        std::vector<std::pair<int, int>> events;
        for (const StoryNodeEventData& event : node.events)
            events.emplace_back(event.type, -1);
        for (const StoryNodeDialogueData& line : node.dialogue) {
            // Starts afresh for each line, so a condition never carries over to the next. Should a
            // line have two touch conditions, the last one counts.
            int touch = -1;
            for (const StoryNodeConditionData& condition : line.conditions) {
                if (condition.id == Resolver::TOUCH_CONTROLS)
                    touch = condition.value;
            }
            for (const StoryNodeEventData& event : line.events)
                events.emplace_back(event.type, touch);
        }
        return events;
    }
};

TEST_F(FairStoryTest, EveryStoryTheGamePlaysIsToldByTamsenWithEventsThatTheResolverHandles) {
    StoryChapterData chapter = LoadChapter();
    const auto resolver =
        Instantiate(Assets::Load<Template>("minigames/runafair/story"))->GetComponent<Resolver>();
    ASSERT_TRUE(resolver);
    // Comes before the check on eventItems, so the list is read from a resolver that has been
    // started.
    resolver->Startup();
    for (const char* name :
         {StoryNames::TUTORIAL, StoryNames::FIRST_CUSTOMER_FRUSTRATED,
          StoryNames::FIRST_CUSTOMER_ANGRY, StoryNames::EARNED_FIRST_BRONZE_MEDAL,
          StoryNames::EARNED_FIRST_SILVER_MEDAL, StoryNames::EARNED_FIRST_GOLD_MEDAL}) {
        SCOPED_TRACE(name);
        const StoryNodeData* node = chapter.GetNodeByName(name, true);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->IsExit()) << "one scene each";
        for (const StoryNodeDialogueData& line : node->dialogue)
            EXPECT_EQ(line.character, StoryCharacterType::TAMSEN) << line.text;
        const std::vector<std::pair<int, int>> events = EventsOf(*node);
        for (const auto& [type, touch] : events)
            EXPECT_TRUE(resolver->eventItems.contains(type)) << type;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().first, Resolver::STORY_COMPLETED) << "the canvas goes at the end";
        // Counts unconditional events alone. A pause that came on touch screens only would not be
        // matched with a resume for everyone.
        const auto has = [&](int wanted) {
            return std::ranges::any_of(events, [&](const auto& event) {
                return event.first == wanted && event.second == -1;
            });
        };
        // Equality also holds for a story with neither event; what fails is one without the other.
        EXPECT_EQ(has(Resolver::PAUSE_GAME), has(Resolver::RESUME_GAME))
            << "a story that pauses the shop lets it go on";
    }
}

TEST_F(FairStoryTest, TheTutorialAsksForEachDeedInTheOrderTheShopAllows) {
    StoryChapterData chapter = LoadChapter();
    std::vector<int> holds;
    for (const auto& [type, touch] : EventsOf(*chapter.GetNodeByName(StoryNames::TUTORIAL, true))) {
        if (type == Resolver::WAIT_FOR_PLAYER_TOUCH_MOVED_CHARACTER)
            EXPECT_EQ(touch, 1) << "only a touch screen has nothing to press before moving";
        // Speech placement and story playback may come anywhere between the steps, so they are
        // left out and the list holds just the steps whose order matters.
        if (type != Resolver::CHARACTER_SPEAK_ALIGNMENTS && type != Resolver::STORY_PLAY)
            holds.push_back(type);
    }
    // The counters close first; the customer must be in before the till step listens to it; the
    // level must be asked for before the story ends.
    EXPECT_EQ(holds,
              (std::vector<int>{
                  Resolver::START_TUTORIAL, Resolver::WAIT_FOR_PLAYER_TOUCH_MOVED_CHARACTER,
                  Resolver::WAIT_FOR_CUSTOMER_ENTER_STORE, Resolver::HIGHLIGHT_BOOK_PICKUP_AREA,
                  Resolver::HIGHLIGHT_BOOK_STAND_AREA, Resolver::WAIT_FOR_NEXT_BOOK_DELAY,
                  Resolver::COLLECT_ANOTHER_BOOK, Resolver::MOVE_TO_CASH_REGISTER_AREA,
                  Resolver::PLAY_LEVEL, Resolver::STORY_COMPLETED}));
}

}
}
