#include "core/save/vyx_save_parser.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/job_board/active_state.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/story_resolver.h"
#include "support/engine_test.h"

namespace Tullova {
namespace {

using Decisions::Story::StoryManager;

/// The game as its scene holds it, for a new player, whose first day is the tutorial.
class TutorialTest : public EngineTest {
protected:
    TutorialTest() {
        vyxSaveParser::CreateSave("profile");
        Spawn("{from: minigames/job_board/board/templates}");
        const auto hud =
            Spawn("{from: minigames/job_board/hud/hud}")->GetComponent<BabysitterHeroesHud>();
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data, StorySceneTemplate: "
                       "minigames/job_board/story}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        m_Game->hud = hud;
        m_Game->levelContainerTransform = Spawn("{name: Level}");
        m_Game->canvasTransform =
            Spawn("{name: Menus, from: minigames/framework/canvas, order: 200}");
        RunFrames();
    }

    /// What a child does: reads on, and drags each sitter where the help says.
    void PlayAFrame() {
        // While the story talks, its canvas covers the board.
        if (const auto story = StoryManager::Instance(); story && !story->IsLocked()) {
            story->OnInteractionPress();
            return;
        }
        const Ref<JobsBook> book = m_Game->jobsBook;
        if (!book)
            return;
        // A child follows the help that the story shows.
        if (!m_Game->hud->GetHelpMessage())
            return;
        for (const Ref<JobItem>& job : book->JobItems()) {
            if (!job->IsStatusWaitingResources() || !job->GetCurrentState() || job->isPrompted)
                continue;
            for (const Ref<ResourceSlot>& slot : job->ResourceSlots()) {
                for (const Ref<ResourceItem>& item : book->ResourceItems()) {
                    if (!slot->isAllocated && item->IsStatusAvailable() &&
                        !item->IsAllocatedToTarget() && slot->IsMatch(*item) &&
                        item->isInteractionEnabled) {
                        item->Pickup();
                        item->Drop(slot);
                    }
                }
            }
        }
    }

    Ref<BabysitterHeroesGameManager> m_Game;
};

TEST_F(TutorialTest, TheTutorialBooksBothFamiliesTeachesAndLeadsToTheFirstDay) {
    m_Game->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
    BabysitterHeroesPlayerData player;
    player.levelResults = {{.level = 0, .statusScore = 1, .hasPassed = true}};
    BabysitterHeroesUtils::SavePlayer(player);
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    ASSERT_TRUE(RunUntil(
        [&] { return m_Game->levelData.isTutorial && bool(StoryManager::Instance()); }, 10));
    int added = 0;
    m_Game->onJobAdded.Add(m_Game, [&added](Ref<JobItem>) { ++added; });
    ASSERT_TRUE(RunUntil(
        [&] {
            PlayAFrame();
            return !m_Game->levelData.isTutorial && m_Game->sessionData.isStarted;
        },
        240))
        << "added " << added << " story " << bool(StoryManager::Instance()) << " locks "
        << (StoryManager::Instance() ? StoryManager::Instance()->lockCount : -1) << " says "
        << (StoryManager::Instance() && StoryManager::Instance()->currentDialogueNode
                ? StoryManager::Instance()->currentDialogueNode->text
                : std::string());
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(
        TullovaUtil::IsTutorialComplete(TullovaUtil::GetPlayer(), GameType::BABYSITTER_HEROES));
    EXPECT_EQ(m_Game->currentLevel, 0);
    EXPECT_TRUE(TullovaUtil::HasPlayedStory(StoryNames::TUTORIAL));
}

}
}
