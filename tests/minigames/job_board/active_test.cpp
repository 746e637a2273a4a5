/*
 * Plays whole days of the job board through the real active state, from the first booking to the
 * result message, and tries the developer's menu on the same game. The fixture wires a HUD, a
 * level container and a menu canvas into the manager, and every test but the last then enters
 * BabysitterHeroesActiveGameState. A test that wants a certain day writes currentLevel and
 * levelData before it sets the state. Waiting is done by polling with a time limit, since cards,
 * prompts and messages come some frames after what causes them.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/job_board/active_state.h"
#include "minigames/job_board/complete_state.h"
#include "minigames/job_board/developer_menu.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/level_events.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tullova {
namespace {

/// The game as its scene holds it, started on its first level with the tutorial done.
class ActiveTest : public EngineTest {
protected:
    // Members are built before the constructor's body runs, so this save is in place by the time
    // the body writes the tutorial and story flags.
    OwnSave m_Save{"profile"};

    // The flags and templates come first and the manager is spawned after the HUD and both
    // containers, so that it can be given all three at once.
    ActiveTest() {
        TullovaUtil::SaveTutorialComplete(GameType::BABYSITTER_HEROES);
        // The scene's story is not on this stage.
        TullovaUtil::SetStoryPlayed(StoryNames::COMPLETED_ALL_LEVELS);
        TullovaUtil::SetStoryPlayed(StoryNames::GOT_FULL_STARS);
        Spawn("{from: minigames/job_board/board/templates}");
        const auto hud =
            Spawn("{from: minigames/job_board/hud/hud}")->GetComponent<BabysitterHeroesHud>();
        const auto level = Spawn("{name: Level}");
        const auto menus = Spawn("{name: Menus, from: minigames/framework/canvas, order: 200}");
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data, ResultMessageTemplate: "
                       "minigames/job_board/hud/result}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        m_Game->hud = hud;
        m_Game->levelContainerTransform = level;
        m_Game->canvasTransform = menus;
        // No frame runs until the manager has its references, so nothing it does in its first
        // frames meets an empty hud or canvas.
        RunFrames();
    }

    /// Puts every waiting job's places filled with the first free items of their kind.
    void StaffWaitingJobs() {
        // Made to be called again and again: jobs that are not waiting and places already filled
        // are passed over, so a repeat call only adds what is still lacking.
        for (const Ref<JobItem>& job : m_Game->jobsBook->JobItems()) {
            if (!job->IsStatusWaitingResources() || !job->GetCurrentState())
                continue;
            for (const Ref<ResourceSlot>& slot : job->ResourceSlots()) {
                if (slot->isAllocated)
                    continue;
                for (const Ref<ResourceItem>& item : m_Game->jobsBook->ResourceItems()) {
                    // The allocation test keeps one sitter from being dropped on two places in the
                    // same pass; the slot's own match then decides whether this item suits it,
                    // beyond being of the right resource type.
                    if (item->IsStatusAvailable() && !item->IsAllocatedToTarget() &&
                        item->resourceType == slot->resourceType && slot->IsMatch(*item)) {
                        // Pickup comes before Drop, as in a drag, but without a pointer, so the
                        // test does not depend on where things stand on the screen.
                        item->Pickup();
                        item->Drop(slot);
                        // One item fills the place; without the break the next match would be
                        // dropped on it as well.
                        break;
                    }
                }
            }
        }
    }

    Ref<BabysitterHeroesGameManager> m_Game;
};

TEST_F(ActiveTest, ADaySetsUpItsBoardBooksItsFamiliesAndEndsInTheResult) {
    // With no menu option set, the state goes straight to the day in levelData instead of opening
    // a menu.
    m_Game->menuOptions = 0;
    m_Game->currentLevel = 0;
    m_Game->levelData = m_Game->gameData->GetLevel(0);
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    // The book must exist as soon as SetState returns, since no frame has been run in between.
    ASSERT_TRUE(m_Game->jobsBook);
    const auto sitters = m_Game->jobsBook->GetComponentInChildren<ResourceCharacterSlotList>();
    ASSERT_EQ(sitters->slots.size(), 2u) << "Jovette for both families, Tavina for the Quantrells";
    EXPECT_EQ(sitters->slots[0]->characterType, ResourceCharacterType::JOVETTE);
    EXPECT_EQ(sitters->slots[0]->ResourcesCount(), 1);
    EXPECT_FALSE(m_Game->jobsBook->GetComponentInChildren<ResourceKidKitSlotList>()->IsVisible());
    EXPECT_EQ(m_Game->jobsBook->jobsList->JobSlots().size(), 2u);

    // The level's events start some time after the board is set up, so the session counts as
    // started only once their manager exists.
    ASSERT_TRUE(RunUntil([&] { return LevelEventsManager::Instance() != nullptr; }, 10));
    EXPECT_TRUE(m_Game->sessionData.isStarted);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Staffing inside the condition means that each poll also serves the families booked
            // since the last one; a single call before the wait would leave the later jobs to
            // expire.
            StaffWaitingJobs();
            return m_Game->IsState<BabysitterHeroesCompleteState>();
        },
        200));
    // Four jobs have passed through the two slots counted above, so each slot's emptying and
    // refilling is covered too.
    EXPECT_EQ(m_Game->sessionData.jobsRemoved, 4);
    EXPECT_EQ(m_Game->sessionData.jobsExpired, 0);
    EXPECT_GT(m_Game->sessionData.cash, 0);
    EXPECT_EQ(m_Game->sessionData.stars, 3) << "every job staffed at once earns every star";
    ASSERT_TRUE(RunUntil(
        [&] {
            return bool(m_Game->canvasTransform->GetComponentInChildren<Dudu::ResultMessage>());
        },
        5));
    // Nobody has signed in on this stage to count the day's goals and trophies.
    m_Log.TakeErrors();
}

TEST_F(ActiveTest, ANewFamilyComesForwardUntilThePlayerPressesAndOnlyTheFirstOfADay) {
    m_Game->menuOptions = 0;
    m_Game->currentLevel = 0;
    m_Game->levelData = m_Game->gameData->GetLevel(0);
    // levelData is the manager's own value, so new events here change this run and leave the level
    // in gameData as it was.
    m_Game->levelData.events = {{0, true, {}, FamilyType::FORTESCAS},
                                {1, true, {}, FamilyType::VALDRINOS}};
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    // Searches afresh at each call and gives an empty Ref while the family has no card, which lets
    // the waits below poll it.
    const auto card = [&](FamilyType type) {
        for (const Ref<JobItem>& job : m_Game->jobsBook->JobItems()) {
            if (job->IsFamilyType(type))
                return job;
        }
        return Ref<JobItem>();
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<JobItem> job = card(FamilyType::FORTESCAS);
            return job && job->isPrompted;
        },
        40));
    const Ref<JobItem> first = card(FamilyType::FORTESCAS);
    const auto help = m_Game->hud->GetHelpMessage();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->labelTextField->GetText(), "Press To Continue");
    EXPECT_TRUE(help->isPulsing);

    // The day stands still behind the prompt: the next family is not booked.
    RunFor(3);
    EXPECT_TRUE(first->isPrompted);
    EXPECT_FALSE(card(FamilyType::VALDRINOS));
    InputFeed::PressMouse();
    // Frames run between press and release so that the game sees the button down before it goes
    // up.
    RunFrames();
    InputFeed::ReleaseMouse();
    ASSERT_TRUE(RunUntil([&] { return !first->isPrompted; }, 5));
    // Ending the prompt must leave the card an ordinary waiting job, ready for its sitters.
    EXPECT_TRUE(first->IsStatusWaitingResources());
    EXPECT_TRUE(RunUntil([&] { return !m_Game->hud->GetHelpMessage(); }, 2));

    ASSERT_TRUE(RunUntil([&] { return card(FamilyType::VALDRINOS) != nullptr; }, 10));
    RunFor(2);
    // This family's message is new to the player as well, so the missing prompt shows the limit of
    // one a day. The two seconds leave time for a wrong prompt to appear.
    EXPECT_FALSE(card(FamilyType::VALDRINOS)->isPrompted);
    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // Both are recorded, the second one too although it came without a prompt.
    EXPECT_TRUE(player.HasShownFamilyMessage(FamilyType::FORTESCAS));
    EXPECT_TRUE(player.HasShownFamilyMessage(FamilyType::VALDRINOS));
    // The day is still running at this point, so the state is taken off by hand before the fixture
    // goes.
    m_Game->RemoveState();
}

TEST_F(ActiveTest, APlayerWhoPassedALevelWithoutTheTutorialIsSentToIt) {
    // Takes back the tutorial flag that the fixture's constructor set; without this the player
    // would not count as one who skipped it.
    TullovaUtil::ClearPlayer();
    BabysitterHeroesPlayerData player;
    player.levelResults = {{.level = 0, .statusScore = 1, .hasPassed = true}};
    BabysitterHeroesUtils::SavePlayer(player);
    // A menu is asked for on purpose: the tutorial has to win over it.
    m_Game->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    ASSERT_TRUE(RunUntil([&] { return bool(m_Game->jobsBook); }, 5));
    EXPECT_TRUE(m_Game->levelData.isTutorial);
    EXPECT_TRUE(m_Game->sessionData.isTutorial);
    EXPECT_FALSE(m_Game->jobsBook->progressInfo->IsVisible());
    m_Game->RemoveState();
}

TEST_F(ActiveTest, TheDevelopersMenuListsThePlayableDaysAndStartsOneAtOnce) {
    m_Game->SetState<BabysitterHeroesActiveGameState>();
    RunFrames();
    const auto menu = Spawn(R"(
name: Menus
from: minigames/framework/canvas
children: [{from: minigames/job_board/developer/config_menu}]
)")
                          ->GetComponentInChildren<BabysitterHeroesConfigMenu>();
    // Only buttons under the menu's container are read, so that others, such as a reset button,
    // cannot upset the count.
    std::vector<std::string> names;
    for (const Ref<Dudu::LabelButton>& option :
         menu->containerTransform->GetComponentsInChildren<Dudu::LabelButton>())
        names.push_back(option->labelTextField->GetText());
    const std::vector<BabysitterHeroesLevelData> levels = m_Game->gameData->GetEnabledLevels();
    ASSERT_EQ(names.size(), levels.size()) << "the tutorial is not among them";
    EXPECT_EQ(names.front(), levels.front().name);

    // The last level is chosen so that a menu which ignored its argument and started the first
    // would fail.
    menu->Choose(levels.back());
    RunFrames();
    // A Ref reads as empty once its object is destroyed, so this tells that choosing closes the
    // menu.
    EXPECT_FALSE(menu);
    EXPECT_EQ(m_Game->currentLevel, levels.back().id);
    EXPECT_TRUE(m_Game->IsState<BabysitterHeroesActiveGameState>());
    ASSERT_TRUE(RunUntil([&] { return m_Game->sessionData.isStarted; }, 10))
        << "the day plays without the level menu";
    EXPECT_EQ(m_Game->levelData.id, levels.back().id);
    EXPECT_TRUE(m_Game->HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU)) << "for the next time";
    m_Game->RemoveState();
}

TEST_F(ActiveTest, TheDevelopersResetLeavesTheFirstDayChosenAndTheTutorialToDo) {
    BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // Any id other than 0 would do, so that the reset has something to change.
    player.selectedLevelId = 3;
    BabysitterHeroesUtils::SavePlayer(player);
    const auto menu = Spawn("{from: minigames/job_board/developer/config_menu}")
                          ->GetComponent<BabysitterHeroesConfigMenu>();
    menu->OnEventResetPlayerDataPress();
    // Clearing the record would not be enough: an empty one reads -1 here, so the reset must also
    // choose level 0.
    EXPECT_EQ(BabysitterHeroesUtils::GetPlayer().selectedLevelId, 0);
    EXPECT_FALSE(
        TullovaUtil::IsTutorialComplete(TullovaUtil::GetPlayer(), GameType::BABYSITTER_HEROES));
}

}
}
