/*
 * Plays tutorial lessons of the submarine mission's story against the real HUD. A made-up story
 * raises a lesson event in its first line; the lesson hides and locks the story, puts a message
 * and an arrow over the HUD, and waits for the player's action. The tests perform that action, or
 * destroy the story instead, and check when the story returns, which controls work and whether the
 * overlays are gone.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/web/web.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hud.h"
#include "minigames/missions/submarine/submarine_story.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Decisions::Story::Vantrix::MineDive {
namespace {

using namespace Dudu::Minedive;

/// The game's real HUD and command items under a manager, and a story of two lines whose first
/// raises the events under test.
class MinediveStoryTest : public EngineTest {
protected:
    // Members are set up before the constructor's body runs, so this is in place before the
    // manager and the HUD are spawned.
    OwnSave m_Save{"profile"};

    MinediveStoryTest() {
        m_Manager = Spawn(R"(
name: GameManager
components:
  Dudu.Minedive.MinediveGameManager: {}
  Dudu.Minedive.MinediveTemplateManager:
    commandListItems:
      - {commandType: RIGHT, Template: minigames/missions/submarine/hud/item_right}
)")
                        ->GetComponent<MinediveGameManager>();
        const Ref<SceneObject> canvas =
            Spawn("{name: Canvas, from: minigames/framework/canvas, children: [{name: Hud, from: "
                  "minigames/missions/submarine/hud/hud}]}");
        m_Manager->canvasTransform = canvas;
        m_Hud = canvas->FindChild("Hud")->GetComponent<MinediveHud>();
        // Three slots with one engaged are enough for the single command a lesson asks for.
        m_Hud->commandList->SetSlots(3);
        m_Hud->commandList->SetEnagedSlots(1);
        // Both controls start enabled, so a button found disabled later was switched off by the
        // lesson.
        m_Hud->commandInputPanel->SetInteractionEnabled(true);
        m_Hud->executeButton->SetInteractionEnabled(true);
    }

    // Puts the given event into the first line of a two-line story and plays it. The second line
    // gives the story somewhere to go on to when the lesson ends.
    void Play(std::string_view events) {
        AddContent("RudoZadaVarod/storys/story_5.json",
                   fmt::format(R"({{"id": 5, "nodes": [{{"type": 3, "dialogue": [
                       {{"text": "first", "events": [{}]}}, {{"text": "second"}}]}}]}})",
                               events));
        m_Story = StoryManager::Play(Assets::Load<Template>("minigames/missions/submarine/story"),
                                     "", {});
        // The story arrives through web calls, so frames and calls are run in turn until it is
        // there. The half second afterwards lets the first line raise its event.
        while (!m_Story->currentStory) {
            RunFrames();
            Web::FinishCalls(5);
        }
        RunFor(0.5);
    }

    std::vector<std::string> TutorialTexts() const {
        std::vector<std::string> texts;
        for (const auto& message :
             m_Hud->GetObject()->GetComponentsInChildren<Dudu::TutorialMessage>(Search::SkipDoomed))
            texts.push_back(message->labelTextField->GetText());
        return texts;
    }

    // Arrows are searched for under the whole canvas, while the messages are searched for under
    // the HUD.
    size_t Arrows() const {
        return m_Manager->canvasTransform
            ->GetComponentsInChildren<Dudu::TutorialUIArrow>(Search::SkipDoomed)
            .size();
    }

    // The story counts as shown when its canvas is enabled. Its object lives on during a lesson,
    // so existence would say nothing.
    bool StoryShown() const {
        return m_Story->canvasTransform->GetComponent<Canvas>()->IsEnabled();
    }

    Ref<MinediveGameManager> m_Manager;
    Ref<MinediveHud> m_Hud;
    Ref<StoryManager> m_Story;
};

TEST_F(MinediveStoryTest, TheCommandLessonEndsAtTheFirstAddedCommandEvenOneTakenOutAgain) {
    Play(fmt::format(R"({{"type": {}}})", EventId::HIGHLIGHT_SELECT_MOVEMENT_COMMAND));
    EXPECT_FALSE(StoryShown());
    EXPECT_TRUE(m_Story->IsLocked());
    ASSERT_EQ(TutorialTexts().size(), 1u);
    EXPECT_THAT(TutorialTexts()[0], testing::HasSubstr("Select a command"));
    EXPECT_EQ(Arrows(), 1u);

    // The command is added and cleared before a frame passes. The lesson must end because of the
    // adding, not because of what the list holds later.
    m_Hud->commandInputPanel->OnEventCommandPress(MinediveCommandType::RIGHT);
    m_Hud->commandList->ClearAllCommands();
    RunFor(0.3);
    // The execute button comes back together with the story, between 0.3 and 0.7 s after the
    // command.
    EXPECT_FALSE(m_Hud->executeButton->isInteractionEnabled) << "not before the story goes on";
    EXPECT_TRUE(m_Story->IsLocked());
    RunFor(0.4);
    EXPECT_TRUE(m_Hud->executeButton->isInteractionEnabled);
    EXPECT_TRUE(StoryShown());
    EXPECT_FALSE(m_Story->IsLocked());
    // The message and the arrow are given another second to leave after the story has returned.
    RunFor(1);
    EXPECT_TRUE(TutorialTexts().empty());
    EXPECT_EQ(Arrows(), 0u);

    m_Hud->commandInputPanel->OnEventCommandPress(MinediveCommandType::RIGHT);
    EXPECT_TRUE(m_Hud->executeButton->isInteractionEnabled) << "a later command changes nothing";
}

TEST_F(MinediveStoryTest, TheExecuteLessonGoesOnASecondAndAHalfAfterThePress) {
    Play(fmt::format(R"({{"type": {}}})", EventId::HIGHLIGHT_EXECUTE_COMMANDS));
    ASSERT_EQ(TutorialTexts().size(), 1u);
    EXPECT_THAT(TutorialTexts()[0], testing::HasSubstr("once the program is ready."));
    EXPECT_TRUE(m_Story->IsLocked());

    m_Hud->executeButton->onPressed();
    // The wait is bracketed: still locked at 1.3 s after the press, open again at 1.7 s.
    RunFor(1.3);
    EXPECT_TRUE(m_Story->IsLocked());
    RunFor(0.4);
    EXPECT_FALSE(m_Story->IsLocked());
    EXPECT_TRUE(StoryShown());
}

TEST_F(MinediveStoryTest, ALessonLeftUnfinishedTakesItsMessageAndArrowWithTheStory) {
    Play(fmt::format(R"({{"type": {}}})", EventId::HIGHLIGHT_SELECT_MOVEMENT_COMMAND));
    // The message and the arrow hang under the HUD and the canvas, not under the story, so
    // destroying the story does not remove them by itself.
    Destroy(m_Story->GetObject());
    RunFrames(2);
    EXPECT_TRUE(TutorialTexts().empty());
    EXPECT_EQ(Arrows(), 0u);
    // Nobody is left to take this command as the end of a lesson, and the execute button must be
    // usable all the same.
    m_Hud->commandInputPanel->OnEventCommandPress(MinediveCommandType::RIGHT);
    RunFor(1);
    EXPECT_TRUE(m_Hud->executeButton->isInteractionEnabled) << "a late command is ignored";
}

}
}
