/*
 * Plays the job board with its stories by script, checking which story comes when and what it does
 * to the cards. The fixture builds the manager with its hud and containers, and a test then picks
 * a level, enters the active state and runs frames until a condition holds. The conditions do the
 * playing too: they press the story on while it is unlocked and otherwise act on the board.
 * Progress is read back from the save, so each test starts with one of its own.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/job_board/active_state.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/story_resolver.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/story_locks.h"

namespace Tullova {
namespace {

using Decisions::Story::StoryManager;

/// The game as its scene holds it, for a new player, whose first day is the tutorial.
class TutorialTest : public EngineTest {
protected:
    // Members are set up before the constructor's body runs, so the save is in place before
    // anything is spawned.
    OwnSave m_Save{"profile"};

    TutorialTest() {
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
        // The hud and both containers are handed over first, so the manager has them when these
        // frames run.
        RunFrames();
    }

    /// What a child does: reads on, and drags each sitter where the help says.
    void PlayAFrame() {
        // While the story talks, its canvas covers the board.
        if (const auto story = StoryManager::Instance(); story && !story->IsLocked()) {
            story->OnInteractionPress();
            return;
        }
        // There is no book until the active state has brought one up, and this is called from
        // before then.
        const Ref<JobsBook> book = m_Game->jobsBook;
        if (!book)
            return;
        // A child follows the help that the story shows.
        if (!m_Game->hud->GetHelpMessage())
            return;
        for (const Ref<JobItem>& job : book->JobItems()) {
            // Leaves alone the cards that want no sitter, those that have not entered a state yet
            // and those that are flashing for attention.
            if (!job->IsStatusWaitingResources() || !job->GetCurrentState() || job->isPrompted)
                continue;
            for (const Ref<ResourceSlot>& slot : job->ResourceSlots()) {
                for (const Ref<ResourceItem>& item : book->ResourceItems()) {
                    // The slot is asked again for each item, so once a drop has filled it, the
                    // remaining items are passed over.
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
    // The save holds a passed level 0 but no finished tutorial. The tutorial must come first all
    // the same, and level 0 after it.
    player.levelResults = {{.level = 0, .statusScore = 1, .hasPassed = true}};
    BabysitterHeroesUtils::SavePlayer(player);
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    ASSERT_TRUE(RunUntil(
        [&] { return m_Game->levelData.isTutorial && bool(StoryManager::Instance()); }, 10));
    int added = 0;
    // Counting starts once the tutorial is under way and the run below stops when the first day
    // has started, so the two cards expected are the tutorial's own, one for each family.
    m_Game->onJobAdded.Add(m_Game, [&added](Ref<JobItem>) { ++added; });
    ASSERT_TRUE(RunUntil(
        [&] {
            PlayAFrame();
            // Both are needed: leaving the tutorial level does not by itself mean that the next
            // day has begun.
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

TEST_F(TutorialTest, KidKitsComeOutForADelavinsCardThatIsNotIntroduced) {
    // The account has met the Delavins elsewhere, but this device never told their story.
    TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES);
    BabysitterHeroesPlayerData player;
    // Only the account's mark is set. The story's own record, which HasPlayedStory reads, stays
    // empty, and that difference is what this test is about.
    player.AddShownFamilyMessage(FamilyType::DELAVINS);
    BabysitterHeroesUtils::SavePlayer(player);
    const BabysitterHeroesLevelData* kitsDay = nullptr;
    for (const BabysitterHeroesLevelData& level : m_Game->gameData->levels) {
        // The day is found by its num, whereas currentLevel below takes its id; the two are not
        // interchangeable.
        if (level.num == 3)
            kitsDay = &level;
    }
    // Checked up front, since on a day without the Delavins the run below would only wait out its
    // time.
    ASSERT_TRUE(kitsDay && kitsDay->BooksFamily(FamilyType::DELAVINS));
    m_Game->menuOptions = 0;
    m_Game->currentLevel = kitsDay->id;
    // levelData is set along with currentLevel, before the state is entered, so that the state
    // starts on this day.
    m_Game->levelData = *kitsDay;
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    // The list is hidden at this point, and a search without inactive objects could miss it.
    const auto kits =
        m_Game->jobsBook->GetComponentInChildren<ResourceKidKitSlotList>(Search::WithInactive);
    ASSERT_FALSE(kits->IsVisible()) << "kept for the story to bring out";

    Ref<JobItem> delavins;
    ASSERT_TRUE(RunUntil(
        [&] {
            PlayAFrame();
            for (const Ref<JobItem>& job : m_Game->jobsBook->JobItems()) {
                // The card is kept outside the condition, so the checks after the run can still
                // look at it.
                if (job->IsFamilyType(FamilyType::DELAVINS))
                    delavins = job;
            }
            // Waits for the story to have gone as well as to have been recorded, so the checks
            // below see the board after it has let go.
            return delavins && TullovaUtil::HasPlayedStory(StoryNames::NEW_FAMILY_KID_KITS) &&
                   !StoryManager::Instance();
        },
        120))
        << "the story waits for a kid kit on the card";
    EXPECT_FALSE(delavins->isPrompted);
    EXPECT_TRUE(kits->IsVisible());
    EXPECT_TRUE(delavins->IsResourceTypeAllocated(ResourceType::KID_KIT));
    m_Game->RemoveState();
    m_Log.TakeErrors();
}

TEST_F(TutorialTest, ADelavinsCardBookedWhileAnotherStoryHoldsTheDayGetsItsKidKitsStoryAfter) {
    TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES);
    const BabysitterHeroesLevelData* kitsDay = nullptr;
    for (const BabysitterHeroesLevelData& level : m_Game->gameData->levels) {
        if (level.num == 3)
            kitsDay = &level;
    }
    ASSERT_TRUE(kitsDay);
    m_Game->menuOptions = 0;
    m_Game->currentLevel = kitsDay->id;
    // A copy, so the events replaced below change this game's day and not the level data that the
    // other levels are read from.
    m_Game->levelData = *kitsDay;
    // A first card left waiting until it flashes, and the Delavins while its story talks.
    m_Game->levelData.events = {{0, true, {}, FamilyType::QUANTRELLS},
                                {30, true, {}, FamilyType::DELAVINS}};
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    const auto kits =
        m_Game->jobsBook->GetComponentInChildren<ResourceKidKitSlotList>(Search::WithInactive);
    // Noted at the moment of booking, because by the end of the run the story that held the day is
    // over and isPlayingStory no longer tells.
    bool heldWhenBooked = false;
    m_Game->onJobAdded.Add(m_Game, [&](Ref<JobItem> job) {
        if (job->IsFamilyType(FamilyType::DELAVINS))
            heldWhenBooked = m_Game->isPlayingStory;
    });
    // Unlike PlayAFrame this drags no sitter, so the first card stays unfilled until it flashes.
    // It then presses the mouse to answer the card, which lets its story go on.
    const auto readOrPress = [&] {
        if (const auto story = StoryManager::Instance(); story && !story->IsLocked()) {
            story->OnInteractionPress();
            return;
        }
        for (const Ref<JobItem>& job : m_Game->jobsBook->JobItems()) {
            if (job->isPrompted && job->isInteractionEnabled) {
                InputFeed::PressMouse();
                // Frames must run between press and release, or the game would have no frame in
                // which the button is down.
                RunFrames();
                InputFeed::ReleaseMouse();
            }
        }
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            readOrPress();
            // The story's record alone is not enough: the kits must also have come out on the
            // board.
            return TullovaUtil::HasPlayedStory(StoryNames::NEW_FAMILY_KID_KITS) &&
                   kits->IsVisible();
        },
        180))
        << "booked while held: " << heldWhenBooked
        << ", expiring told: " << TullovaUtil::HasPlayedStory(StoryNames::JOB_EXPIRING);
    EXPECT_TRUE(heldWhenBooked) << "the Delavins came while the flashing card's story talked";
    m_Game->RemoveState();
    m_Log.TakeErrors();
}

TEST_F(TutorialTest, ACompletedStoryTakesOffOneLockAtATime) {
    using Resolver = BabysitterHeroesEventResolver;
    m_Game->menuOptions = 0;
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    ASSERT_TRUE(RunUntil([] { return bool(StoryManager::Instance()); }, 60));
    const Ref<StoryManager> story = StoryManager::Instance();
    // The resolver sits on the same object as the story manager, and the shared check needs both
    // from the same telling.
    const Ref<Resolver> resolver = story->GetComponent<Resolver>();
    ExpectEachCompletionTakesOffOneLock(story, resolver);
    m_Game->RemoveState();
    m_Log.TakeErrors();
}

TEST_F(TutorialTest, AChosenCardIsLiftedIntoTheStoryInFrontOfItsFiguresAndBackToItsSlot) {
    using Resolver = BabysitterHeroesEventResolver;
    m_Game->menuOptions = 0;
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    ASSERT_TRUE(RunUntil(
        [&] {
            PlayAFrame();
            // The card must have entered a state and a story must exist, since the steps below
            // move that card into that story's canvas.
            return m_Game->jobsBook && !m_Game->jobsBook->JobItems().empty() &&
                   m_Game->jobsBook->JobItems().front()->GetCurrentState() &&
                   StoryManager::Instance();
        },
        60));
    const Ref<Resolver> resolver = StoryManager::Instance()->GetComponent<Resolver>();
    const Ref<JobItem> card = m_Game->jobsBook->JobItems().front();
    // Remembered before the move, because afterwards the card's parent is the story and the way
    // back could not be checked.
    const Ref<SceneObject> slot = card->GetObject()->GetParent();
    const Ref<SceneObject> story = StoryManager::Instance()->canvasTransform;
    // The event carries no card; the resolver moves whichever one is selected, so this has to come
    // before Resolve.
    resolver->selectedJobItem = card;
    resolver->Resolve({.type = Resolver::MOVE_SELECTED_JOB_TO_STORY});
    EXPECT_EQ(card->GetObject()->GetParent(), story);
    // The count already includes the card. With five children it sits at index 3, leaving only the
    // one at index 4 to be drawn over it.
    EXPECT_EQ(card->GetObject()->GetSiblingIndex(), int(story->GetChildren().size()) - 2)
        << "behind the front-most figure only";
    ASSERT_TRUE(card->currentCanvas);
    EXPECT_EQ(card->currentCanvas->GetSortingLayer(), SortingLayer::Foreground);
    EXPECT_EQ(card->currentCanvas->GetSortingOrder(), 110);
    // The layer is read from a child, as changing the card's own object alone would leave its
    // parts on the old layer.
    EXPECT_EQ(card->GetObject()->GetChildren().front()->GetLayer(), Layers::FromName("UI"));
    // The story holds the board as it goes on telling; here it lets the card move.
    for (int frame = 0; frame < 90; ++frame) {
        card->Resume();
        RunFrames();
    }
    // The card glides to its place in the story, so its height is checked after the frames and
    // with some tolerance.
    EXPECT_NEAR(card->GetRect()->GetAnchoredPosition().y, 250, 0.5f);

    resolver->Resolve({.type = Resolver::MOVE_SELECTED_JOB_TO_SLOT});
    // The parent changes within the call, while the card still has its way to travel; the canvas
    // therefore stays until it lands.
    EXPECT_EQ(card->GetObject()->GetParent(), slot);
    EXPECT_EQ(card->currentCanvas->GetSortingOrder(), 6) << "over its neighbours on the way";
    EXPECT_EQ(card->GetObject()->GetChildren().front()->GetLayer(), Layers::Default);
    for (int frame = 0; frame < 60; ++frame) {
        card->Resume();
        RunFrames();
    }
    EXPECT_FALSE(card->currentCanvas) << "drawn among its neighbours once it has landed";
    // Here the match is exact: the card must end at its slot's very origin, with no offset left
    // over from the story.
    EXPECT_EQ(card->GetRect()->GetAnchoredPosition(), Vector2());
    m_Game->RemoveState();
    m_Log.TakeErrors();
}

}
}
