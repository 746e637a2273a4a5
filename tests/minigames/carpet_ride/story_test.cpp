/*
 * Plays a chapter of two lines whose first carries tutorial events, and checks that the story
 * stays locked until the lesson is done and then goes on to the second line. The fixture sets up
 * the manager, HUD, player and tutorial room before a test calls Play, since the events act on
 * them. The tests raise the player's, manager's and gem group's events by hand in place of real
 * play. They read the outcome from the messages under the HUD and from the story's current line.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/web/web.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/story_resolver.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

using Decisions::Story::StoryManager;
using Resolver = MagicCarpetRideStoryEventResolver;

class CarpetStoryTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    CarpetStoryTest() {
        m_Manager = Spawn<MagicCarpetRideGameManager>();
        const auto data = CreateAsset<MagicCarpetRideDataAsset>();
        MagicCarpetRideLevelData level;
        level.roomSceneNames = {"Room"};
        data->levels.push_back(level);
        m_Manager->gameData = data;
        const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
components: {Canvas: {}}
children:
  - name: Hud
    rect: fill
    components:
      CanvasGroup: {}
      Tellmoor.MagicCarpetRide.MagicCarpetRideHud: {canvasGroup: ., topContentsTransform: ./Top, bottomContentsTransform: ./Bottom, rightContentsTransform: ./Right, topContentsCanvasGroup: ./Top, bottomContentsCanvasGroup: ./Bottom, rightContentsCanvasGroup: ./Right, messagesTransform: ./Messages, contentsTransform: ./Contents}
    children:
      - {name: Top, rect: {size: [400, 100]}, components: {CanvasGroup: {}}}
      - {name: Bottom, rect: {size: [400, 100]}, components: {CanvasGroup: {}}}
      - {name: Right, rect: {size: [100, 400]}, components: {CanvasGroup: {}}}
      - {name: Messages, rect: fill}
      - {name: Contents, rect: fill}
)");
        m_Manager->canvasTransform = canvas;
        m_Manager->hud = canvas->FindChild("Hud")->GetComponent<MagicCarpetRideHud>();
        m_Manager->localPlayer = Spawn<Player>();
        // The only gem group here is gems1; a lesson that asks for gems2 has nothing to wait for.
        m_Room = Spawn(R"(
name: Tutorial Room
components: {Tellmoor.MagicCarpetRide.SceneEnvironment: {}}
children:
  - {name: Gems, components: {Tellmoor.MagicCarpetRide.CollectableGroup: {id: gems1}}}
)");
        // The story scene of the host is used as it is, except that its event resolver gives way
        // to the one of this game, which knows the lesson events.
        AddContent("test/carpet_story.template.yaml", R"(
from: minigames/host/story/scene
chapter: 1
remove: Decisions.Story.StoryEventResolver
components:
  Tellmoor.MagicCarpetRide.MagicCarpetRideStoryEventResolver: {storyManager: ., TutorialMessageTemplate: minigames/framework/tutorial/message}
)");
    }

    /// Starts a chapter of two lines whose first carries `events`, written as JSON.
    void Play(std::string_view events) {
        // The content has to be in place before the story starts loading it. The events are JSON
        // objects parted by commas, and the doubled braces are how fmt writes single ones.
        AddContent("RudoZadaVarod/storys/story_1.json",
                   fmt::format(R"({{"id": 1, "nodes": [{{"type": 3, "dialogue": [
                       {{"text": "first", "events": [{}]}}, {{"text": "second"}}]}}]}})",
                               events));
        m_Story = StoryManager::Play(Assets::Load<Template>("test/carpet_story"), "", {});
        // The chapter arrives through web calls, so frames and calls are run in turn until it is
        // there; before that there is no line to look at.
        while (!m_Story->currentStory) {
            RunFrames();
            Web::FinishCalls(5);
        }
        // This gives the first line time to appear and its events time to start, so the tests find
        // the lesson already waiting.
        RunFor(0.5);
    }

    std::string Line() const {
        // With no message up the result is an empty text, so a check of the line fails plainly
        // instead of reading through null.
        const auto message = m_Story->messagesList->GetCurrentMessage();
        return message
                   ? message->GetObject()->FindDescendant("Words")->GetComponent<Text>()->GetText()
                   : "";
    }

    std::vector<std::string> TutorialTexts() const {
        std::vector<std::string> texts;
        // Messages already marked for destruction are skipped, or one that is being replaced would
        // be counted beside its successor.
        for (const auto& message :
             m_Manager->hud->messagesTransform->GetObject()
                 ->GetComponentsInChildren<Dudu::TutorialMessage>(Search::SkipDoomed))
            texts.push_back(message->labelTextField->GetText());
        return texts;
    }

    bool StoryShown() const {
        // The story is hidden by switching off its canvas, so the canvas is what gets asked.
        return m_Story->canvasTransform->GetComponent<Canvas>()->IsEnabled();
    }

    Ref<MagicCarpetRideGameManager> m_Manager;
    Ref<SceneObject> m_Room;
    Ref<StoryManager> m_Story;
};

TEST_F(CarpetStoryTest, TheWishLessonWaitsForASecondOfWishingInOneGoOrSeveral) {
    // Event types are written into the chapter as the numbers of the enum.
    Play(fmt::format(R"({{"type": {}}})", int(Resolver::WAIT_FOR_WISH_USED)));
    EXPECT_FALSE(StoryShown());
    EXPECT_TRUE(m_Story->IsLocked());
    ASSERT_EQ(TutorialTexts().size(), 1u);
    EXPECT_THAT(TutorialTexts()[0], testing::HasSubstr("space key"));

    const Ref<Player> player = m_Manager->localPlayer;
    player->onSpecialStarted();
    RunFor(0.6);
    player->onSpecialEnded();
    // The pause must not count: if it did, the 2 seconds would complete the lesson. Only 0.6
    // seconds of wishing have been gathered so far.
    RunFor(2);
    EXPECT_TRUE(m_Story->IsLocked()) << "not yet a second";
    player->onSpecialStarted();
    // 0.6 + 0.5 = 1.1 seconds, just over the second that is asked for. The lesson's message goes
    // first, and the story is back after the further run below.
    RunFor(0.5);
    EXPECT_TRUE(TutorialTexts().empty());
    RunFor(1.5);
    EXPECT_TRUE(StoryShown());
    EXPECT_FALSE(m_Story->IsLocked());
    EXPECT_EQ(Line(), "second");
}

TEST_F(CarpetStoryTest, TheGemLessonsWaitForTheirGroupAndCheerTheFirstGem) {
    // The first event only shows the message; it is the second that holds the story.
    Play(fmt::format(R"({{"type": {}}}, {{"type": {}}})", int(Resolver::SHOW_COLLECT_GEMS_MESSAGE),
                     int(Resolver::WAIT_FOR_GEMS_COLLECTED_1)));
    EXPECT_TRUE(m_Story->IsLocked());
    EXPECT_EQ(TutorialTexts(), std::vector<std::string>{"Collect the gems!"});
    // The gem events of the manager change only the message. The wait ends with the event of the
    // group itself, raised further down.
    m_Manager->onPlayerGemCollected();
    RunFor(0.5);
    EXPECT_EQ(TutorialTexts(), std::vector<std::string>{"That's it! Collect more gems!"});
    m_Manager->onPlayerGemCollected();
    RunFor(0.1);
    EXPECT_TRUE(TutorialTexts().empty()) << "the second gem takes the cheer away";

    m_Room->FindChild("Gems")->GetComponent<CollectableGroup>()->onAllGemsCollected();
    RunFor(1.5);
    EXPECT_FALSE(m_Story->IsLocked());
    EXPECT_EQ(Line(), "second");
}

TEST_F(CarpetStoryTest, AMissingLessonPieceIsNamed) {
    Play(fmt::format(R"({{"type": {}}})", int(Resolver::WAIT_FOR_GEMS_COLLECTED_2)));
    // The error must carry the id of the group, so that the log tells which piece the room lacks.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Contains(testing::HasSubstr("'gems2'")));
}

}
}
