/*
 * Follows one job card through its life: booked, staffed by a real drag, worked, paid in coins or
 * left to expire. The fixture builds the board with one slot and one Jovette; Book brings the
 * Holvers' card and DragOnto moves a sitter with the pointer. Fixture counters record removals and
 * coins, since the card's Ref goes empty once it is removed. Further tests cover sitters at work,
 * sorting, the jobs counter, coin trails and card movement. Times are simulated, so each wait
 * states how long a step may take.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_item_parts.h"
#include "minigames/job_board/job_item_states.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/level_events.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/time_bar.h"
#include "support/own_save.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"

namespace Tullova {
namespace {

using Status = JobItem::StatusOption;

/// The real board with one Jovette, and the game's Holvers, who ask for her.
class JobItemTest : public PointerTest {
protected:
    OwnSave m_Save{"profile"};

    JobItemTest() {
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        // The templates are spawned ahead of the board, so they are there for whatever the board
        // makes from them.
        Spawn("{from: minigames/job_board/board/templates}");
        m_Board = Spawn("{name: Board, components: {Canvas: {}},"
                        " children: [{from: minigames/job_board/board/jobs_book}]}");
        RunFrames();
        m_Book = m_Board->GetComponentInChildren<JobsBook>();
        m_Game->jobsBook = m_Book;
        const auto panel = m_Board->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>();
        // The stock is set by hand, one Jovette and no kid kits, so that each test knows exactly
        // who is free.
        panel->resourceCharacterList->CreateSlot(ResourceCharacterType::JOVETTE, 1);
        panel->resourceCharacterList->UpdateLayout();
        panel->resourceKidKitList->SetVisible(false);
        panel->UpdateLayout();
        m_Book->jobsList->SetSlots(1);
        // Two frames let the new layout settle; the drags take their screen positions from it.
        RunFrames(2);
        m_Game->onJobRemoved.Add(m_Game, [this](Ref<JobItem>) { ++m_Removed; });
        m_Game->onCashAdded.Add(m_Game, [this] { ++m_CashAdded; });
    }

    /// Books the Holvers and waits for their card.
    Ref<JobItem> Book() {
        // The family is written before the slot starts waiting, because the card that comes is
        // made for it.
        const auto slot = m_Book->jobsList->JobSlots()[0];
        slot->statusInfo->familyType = FamilyType::HOLVERS;
        slot->statusInfo->SetWaitingState();
        // An EXPECT, as googletest's ASSERT cannot be used in a function that returns a value.
        // Callers must therefore check the returned job themselves before using it.
        EXPECT_TRUE(
            RunUntil([&] { return slot->jobItem && slot->jobItem->GetCurrentState(); }, 10));
        RunFrames();
        return slot->jobItem;
    }

    Ref<ResourceCharacterItem> Jovette() const {
        // Takes the first sitter who is free, whatever her character, so it fits only a board with
        // Jovette alone. It gives an empty Ref while she is at work, which the tests use as a
        // check.
        for (const auto& item : m_Book->ResourceCharacterItems()) {
            if (item->IsStatusAvailable())
                return item;
        }
        return {};
    }

    void DragOnto(const Ref<ResourceItem>& item, const Ref<ResourceSlot>& slot) {
        // Both points are read before the press, because the item moves with the pointer from then
        // on.
        const Vector2 from = ScreenPoints::GetScreenRect(item->GetRect()).Center();
        const Vector2 to = ScreenPoints::GetScreenRect(slot->GetRect()).Center();
        Press(from);
        for (int step = 1; step <= 10; ++step)
            MoveTo(Vector2::Lerp(from, to, float(step) / 10));
        // The pointer rests on the slot for a while, so that the release does not come straight
        // after the last move.
        RunFor(0.5);
        Release();
    }

    Ref<BabysitterHeroesGameManager> m_Game;
    Ref<SceneObject> m_Board;
    Ref<JobsBook> m_Book;
    int m_Removed = 0;
    // Counts the events and not the money: each one stands for a coin that has arrived.
    int m_CashAdded = 0;
};

TEST_F(JobItemTest, AStaffedJobRunsPaysInCoinsAndLeavesItsSlotEmpty) {
    const auto job = Book();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->status, Status::WAITING_RESOURCES);
    EXPECT_EQ(job->cashInfo->valueTextField->GetText(), "$20");
    const auto jovette = Jovette();
    DragOnto(jovette, job->ResourceSlots()[0]);
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusInProgress(); }, 3));
    EXPECT_EQ(jovette->statusOption, ResourceItem::StatusOption::IN_USE);
    const auto standIn = Jovette();
    EXPECT_FALSE(standIn) << "the stand-in waits while Jovette works";

    // Each tap takes a second and a half off the job.
    RunFor(1);
    // Read right before the tap, since the job's clock is running; the tolerance below covers the
    // frames that the tap takes.
    const float before = job->passedTime;
    Tap(ScreenPoints::GetScreenRect(job->GetRect()).Center() + Vector2(-150, 0));
    EXPECT_NEAR(job->passedTime, before + 1.5f, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return job->IsStatusCompleted(); }, 8));
    // The pay is read now because the card is destroyed before the coins have landed.
    const int pay = job->cash.Total();
    EXPECT_GE(pay, 25) << "the flat rate of a job staffed in its grace, and the match's bonus";
    ASSERT_TRUE(RunUntil([&] { return m_Removed == 1; }, 5));
    EXPECT_FALSE(job);
    EXPECT_TRUE(m_Book->jobsList->JobSlots()[0]->statusInfo->IsEmpty());
    // The session's cash grows as coins arrive, so it reaches the full pay some time after the
    // card has gone.
    ASSERT_TRUE(RunUntil([&] { return m_Game->sessionData.cash == pay; }, 5));
    // One coin for every five dollars, rounded up: a pay of 25 makes 29 / 5 = 5 coins, and 27
    // would make 31 / 5 = 6.
    EXPECT_EQ(m_CashAdded, (pay + 4) / 5);
    EXPECT_EQ(m_Book->cashInfo->currentValue, pay);
    EXPECT_TRUE(Jovette()) << "Jovette's stand-in is back";
    EXPECT_EQ(m_Game->sessionData.jobsCompleted, 1) << "its tick reached the jobs left";
}

TEST_F(JobItemTest, ASitterAtWorkAndHerStandInShakeWhenPressed) {
    const auto job = Book();
    ASSERT_TRUE(job);
    const auto jovette = Jovette();
    DragOnto(jovette, job->ResourceSlots()[0]);
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusInProgress(); }, 3));
    RunFor(0.5);
    Ref<ResourceItem> standIn;
    for (const auto& item : m_Book->ResourceCharacterItems()) {
        if (item->statusOption == ResourceItem::StatusOption::RESETTING)
            standIn = item;
    }
    ASSERT_TRUE(standIn);
    // A shake swings both ways, so only the size of the turn is compared.
    const auto turn = [](const Ref<SceneObject>& contents) {
        return std::abs(contents->GetLocalEulerAngles().z);
    };
    const auto screenOf = [](const Ref<ResourceItem>& item) {
        return ScreenPoints::GetScreenRect(item->GetRect()).Center();
    };
    Press(screenOf(standIn));
    // Looks while the shake is still going; after a longer wait the contents would stand straight
    // again.
    RunFor(0.05);
    EXPECT_GT(turn(standIn->contentsTransform), 0.1f) << "the stand-in says she is busy";
    EXPECT_GT(turn(standIn->ownerSlot->statusInfo->contentsTransform), 0.1f)
        << "and so does her place in the panel";
    Release();
    // Gives the first shake time to die down before the next press.
    RunFor(1);
    Press(screenOf(jovette));
    RunFor(0.05);
    EXPECT_GT(turn(jovette->contentsTransform), 0.1f) << "Jovette at work says so too";
    Release();
    RunFor(1);
    EXPECT_TRUE(job->IsStatusInProgress());
    EXPECT_EQ(standIn->statusOption, ResourceItem::StatusOption::RESETTING);
}

TEST_F(JobItemTest, APressOnAJobDrawsOnlyItsBounceOfTheGamesChanceAndNotItsSound) {
    // Without the audio manager there would be no sound, and so no draw to tell apart.
    Spawn("from: minigames/framework/audio_manager");
    const auto job = Book();
    ASSERT_TRUE(job);
    DragOnto(Jovette(), job->ResourceSlots()[0]);
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusInProgress(); }, 3));
    // The state handles the press itself, so the test calls it directly and no pointer frames can
    // add draws of their own.
    const auto working = job->GetCurrentState().As<JobItemInProgressState>();
    ASSERT_TRUE(working);
    // Its burst of hearts or stars is the other draw of the game's own.
    job->PressParticleSystemTemplates.clear();
    // The gamesOwn callback makes the one draw that the bounce is allowed. If the press took
    // anything more from the game's chance, as for its pitch, the two would no longer agree.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] { static_cast<PressHandler&>(*working).OnPointerDown(PointerEvent{}); },
        {.gamesOwn = [] { Dudu::RandomUtil::GetRange(0.3f, 0.5f); }}))
        << "the press's pitch is the sounds' own draw";
}

TEST_F(JobItemTest, TheJobsLeftRollOneAfterAnotherAndTheDaysEndLeavesByItself) {
    const auto jobsLeft = m_Book->progressInfo;
    // Set without animation, so that the roll starts from a known number.
    jobsLeft->SetCurrentValue(3);
    int done = 0;
    jobsLeft->onValueChangeDone = {jobsLeft, [&done] { ++done; }};
    // Two changes are asked for at once and must queue. The done callback comes once, after the
    // last, and not once for each number.
    jobsLeft->AnimateValueTo(2, 0);
    jobsLeft->AnimateValueTo(1, 0);
    RunFor(0.5);
    EXPECT_EQ(done, 0) << "the second number waits for the first";
    RunFor(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(jobsLeft->labelTextField->GetComponent<Text>()->GetText(), "1");
    // Each roll needs an extra text for a moment; more than two at the end would mean that old
    // numbers were left behind.
    EXPECT_EQ(jobsLeft->GetComponentsInChildren<Text>().size(), 2u) << "the label and its number";

    int leaving = 0;
    const auto message = m_Book->ShowCompleteMessage(0, 1, {m_Book, [&leaving] { ++leaving; }});
    EXPECT_TRUE(message->trainingDoneMessageObject->IsActiveSelf());
    // The message stays for more than a second and a half and has called back by three, when it is
    // gone as well.
    RunFor(1.5);
    EXPECT_EQ(leaving, 0);
    RunFor(1.5);
    EXPECT_EQ(leaving, 1);
    EXPECT_FALSE(message);
}

TEST_F(JobItemTest, AnUnstaffedJobHurriesThenExpiresAndSendsItsSitterHome) {
    const auto job = Book();
    ASSERT_TRUE(job);
    const auto jovette = Jovette();
    // Her home is noted before the drag, since being dropped on a card changes the slot she is
    // allocated to.
    const auto home = jovette->ownerSlot;
    // A copy, so that the figures do not depend on the card, which is destroyed later in the test.
    const BabysitterFamilyData family = job->familyData;
    // The card hurries for its last five seconds. With a grace of 10 and a wait of 20, say, that
    // would begin at 25 seconds.
    const float untilHurry = family.waitStartDelayTime + family.waitTime - 5;
    RunFor(untilHurry - 0.5);
    EXPECT_FALSE(job->isExpiring);
    // The pay has already begun to fall from its maximum, well before the card hurries.
    EXPECT_LT(job->cash.flatRate, int(family.cashReward.max));

    // A sitter on the card that is not enough does not start it, and goes home when it expires.
    job->expireTimeSpeed = 1;
    ASSERT_TRUE(RunUntil([&] { return job->isExpiring; }, 2));
    EXPECT_EQ(job->expiredHeaderMessage->messageTextField->GetText(), "HURRY UP");
    // A place that is not available refuses the drop, so Jovette is sent back while the card goes
    // on running out.
    job->ResourceSlots()[0]->isAvailable = false;
    DragOnto(jovette, job->ResourceSlots()[0]);
    RunFor(1);
    EXPECT_EQ(jovette->allocatedSlot, home);
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusExpired(); }, 11));
    // The fall in pay ends exactly at the family's minimum when the time is up.
    EXPECT_EQ(job->cash.flatRate, int(family.cashReward.min));
    ASSERT_TRUE(RunUntil([&] { return m_Removed == 1; }, 3));
    RunFor(0.2);
    EXPECT_EQ(m_Game->sessionData.jobsExpired, 1) << "counted a moment after the card goes";
    EXPECT_EQ(m_Game->sessionData.cash, 0);
}

TEST_F(JobItemTest, ASitterHeldOnACardThatRunsOutLetsTheOthersBeDraggedAgain) {
    const auto panel = m_Board->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>();
    // The Quantrells need two sitters, so a Tavina is added to the stock and the panel is laid out
    // again.
    panel->resourceCharacterList->CreateSlot(ResourceCharacterType::TAVINA, 1);
    panel->resourceCharacterList->UpdateLayout();
    panel->UpdateLayout();
    const auto slot = m_Book->jobsList->JobSlots()[0];
    // Booked by hand, because Book() only ever asks for the Holvers.
    slot->statusInfo->familyType = FamilyType::QUANTRELLS;
    slot->statusInfo->SetWaitingState();
    ASSERT_TRUE(RunUntil([&] { return slot->jobItem && slot->jobItem->GetCurrentState(); }, 10));
    RunFrames();
    const Ref<JobItem> job = slot->jobItem;
    Ref<ResourceCharacterItem> jovette, tavina;
    // Sorts the two sitters by character; anyone who is not Jovette is taken to be Tavina, which
    // holds for this stock of two.
    for (const auto& item : m_Book->ResourceCharacterItems())
        (item->characterType == ResourceCharacterType::JOVETTE ? jovette : tavina) = item;
    DragOnto(jovette, job->ResourceSlots()[0]);
    RunFor(1);
    ASSERT_TRUE(jovette->IsAllocatedToTarget());
    ASSERT_TRUE(job->IsStatusWaitingResources()) << "half staffed";

    // Jovette is held on the card as its time runs out.
    job->passedTime = job->familyData.waitStartDelayTime + job->familyData.waitTime - 5.5f;
    ASSERT_TRUE(RunUntil([&] { return job->isExpiring; }, 2));
    const Vector2 on = ScreenPoints::GetScreenRect(jovette->GetRect()).Center();
    Press(on);
    MoveTo(on + Vector2(30, 0));
    ASSERT_TRUE(jovette->isDragging);
    // The card runs out while the pointer still holds her, so no drop has ended the drag at that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusExpired(); }, 12));
    Release();
    RunFor(1);
    // The book keeps the item being dragged. If it still held Jovette after her card had gone, no
    // other sitter could be picked up.
    EXPECT_FALSE(m_Book->selectedResourceItem);
    Press(ScreenPoints::GetScreenRect(tavina->GetRect()).Center());
    EXPECT_TRUE(tavina->isDragging) << "another sitter can be picked up";
    Release();
    RunFor(1);
}

TEST_F(JobItemTest, AFrozenWaitNeverExpiresAndAStoppedClockStopsEverything) {
    const auto job = Book();
    ASSERT_TRUE(job);
    // Speed 0 stops only the wait: the card stays, and its pay stays at the full 20 too.
    job->expireTimeSpeed = 0;
    RunFor(60);
    EXPECT_TRUE(job->IsStatusWaitingResources());
    EXPECT_EQ(job->cash.flatRate, 20);

    // A time factor of 0 stops the job's own clock but not the drag or the change of state, so the
    // job starts and then stays at zero.
    job->timeFactor = 0;
    DragOnto(Jovette(), job->ResourceSlots()[0]);
    ASSERT_TRUE(RunUntil([&] { return job->IsStatusInProgress(); }, 3));
    RunFor(20);
    EXPECT_EQ(job->passedTime, 0);
}

TEST_F(JobItemTest, TheRewardStatusGoesByTheMatchAndHowLateTheJobStarted) {
    struct Case {
        float waited;
        JobRewardResultStatus status;
    };
    const auto job = Book();
    ASSERT_TRUE(job);
    // The match counts towards the status, so a fitting sitter must be on the card before it is
    // asked for.
    DragOnto(Jovette(), job->ResourceSlots()[0]);
    RunFrames();
    const float duration = job->familyData.jobDurationTime;
    const float grace = job->familyData.waitStartDelayTime;
    // Lateness is counted from the end of the grace, as a share of the job's own duration. With a
    // grace of 10 and a duration of 8, a start at 12 would be PERFECT, at 13.2 GOOD and at 17.2
    // OK.
    for (const Case& test : {Case{0, JobRewardResultStatus::PERFECT},
                             Case{grace + duration * 0.25f, JobRewardResultStatus::PERFECT},
                             Case{grace + duration * 0.4f, JobRewardResultStatus::GOOD},
                             Case{grace + duration * 0.9f, JobRewardResultStatus::OK}}) {
        // The waiting time is written straight in, so all four cases can use one card without
        // playing the waits.
        job->waitingTime = test.waited;
        EXPECT_EQ(job->GetRewardResultStatus(), test.status) << test.waited;
    }
}

TEST_F(JobItemTest, ACardLiftedAboveItsNeighboursDrawsOnItsOwnLayerAndComesBackAsItWas) {
    const Ref<JobItem> card = Book();
    ASSERT_TRUE(card);
    // A burst of sparkles on the card, as a press leaves.
    Spawn("{name: Sparkles, components: {SpriteRenderer: {sortingOrder: 3}}}")
        ->SetParent(card->GetObject());
    // Inactive renderers are included, as the card saves those too; the sizes compared below would
    // differ otherwise.
    const std::vector<Ref<Renderer>> renderers =
        card->GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive);
    // The test keeps its own record of each layer and order, so that the card's restoring is not
    // checked against its own dictionary.
    std::vector<SortOrder> before;
    for (const Ref<Renderer>& renderer : renderers)
        before.push_back(renderer->GetSortOrder());
    // Saving has to come before any change, for these are the values that the restore puts back.
    card->SaveRenderingSortingValues();
    ASSERT_FALSE(renderers.empty());
    EXPECT_EQ(card->renderingSortingDictionary.size(), renderers.size());
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetSortingLayer(SortingLayer::Foreground);
        // Raised by a fixed step, so the renderers keep their order among themselves: the sparkles
        // go from 3 to 111.
        renderer->SetSortingOrder(renderer->GetSortingOrder() + 108);
    }
    card->SetRenderingSortingOverride("Foreground", 110);
    const Ref<Canvas> own = card->currentCanvas;
    // A second override while the first is in force must change the canvas already there, and the
    // order becomes 111.
    card->SetRenderingSortingOverride("Foreground", 111);
    EXPECT_EQ(card->currentCanvas, own) << "one canvas of its own";
    EXPECT_EQ(card->GetObject()->GetComponent<Canvas>(), own);
    EXPECT_TRUE(own->OverridesSorting());
    EXPECT_EQ(own->GetSortingLayer(), SortingLayer::Foreground);
    EXPECT_EQ(own->GetSortingOrder(), 111);

    // Restoring covers the renderers alone; the card's added canvas stays until the override is
    // cleared in its own step.
    card->RestoreRenderingSortingValues();
    for (size_t i = 0; i < renderers.size(); ++i) {
        EXPECT_EQ(renderers[i]->GetSortingLayer(), before[i].layer);
        EXPECT_EQ(renderers[i]->GetSortingOrder(), before[i].order);
    }
    card->ClearRenderingSortingOverride();
    EXPECT_FALSE(card->currentCanvas);
    EXPECT_FALSE(card->GetObject()->GetComponent<Canvas>());

    const Ref<SceneObject> parent = card->GetObject()->GetParent();
    // Two siblings are added after the card, so it starts behind them and has to move to reach the
    // front.
    Spawn("{name: Other, rect: {size: [10, 10]}}")->SetParent(parent);
    Spawn("{name: Another, rect: {size: [10, 10]}}")->SetParent(parent);
    // Later siblings are drawn on top, so 0 from the front is the last index and -1 the one just
    // behind it.
    card->SetSiblingFromFront(0);
    EXPECT_EQ(card->GetObject()->GetSiblingIndex(), int(parent->GetChildren().size()) - 1);
    card->SetSiblingFromFront(-1);
    EXPECT_EQ(card->GetObject()->GetSiblingIndex(), int(parent->GetChildren().size()) - 2);
}

TEST_F(JobItemTest, APaidCoinsTrailStandsStillInThePauseAndOutlastsTheCoinsArrival) {
    const Ref<CashIcon> icon =
        Instantiate<CashIcon>(Assets::Load<Template>("minigames/job_board/board/coin"), m_Board);
    ASSERT_TRUE(icon->trailRenderer);
    // Read before the coin plays, because the pause overwrites the renderer's lifetime and this is
    // the value that must return.
    const float trailTime = icon->trailRenderer->GetLifetime();
    EXPECT_EQ(icon->defaultTrailTime, trailTime);
    // The target is set before Play, which starts the flight towards it.
    icon->targetPosition = icon->GetObject()->GetPosition() + Vector3{600, 300, 0};
    icon->Play();
    RunFrames(3);
    icon->Pause();
    // With an endless lifetime no part of the streak fades while the coin stands still; resuming
    // must put the old value back or it would never fade at all.
    EXPECT_EQ(icon->trailRenderer->GetLifetime(), Math::Infinity);
    icon->Resume();
    EXPECT_EQ(icon->trailRenderer->GetLifetime(), trailTime);
    ASSERT_TRUE(RunUntil([&] { return icon->atTarget; }, 3));
    RunFrames();
    EXPECT_TRUE(icon) << "the streak behind it is still fading";
    // The coin may go only when its trail has had time to fade, so the limit is that time and a
    // second more.
    EXPECT_TRUE(RunUntil([&] { return !icon; }, trailTime + 1));
}

TEST_F(JobItemTest, ACardMovesAndGrowsToWhereItIsToldAndSaysWhenItStartsAndArrives) {
    const Ref<JobItem> card = Book();
    ASSERT_TRUE(card);
    int started = 0;
    int arrived = 0;
    // The move waits 0.1 seconds and lasts 0.5, so it has arrived by 0.6; the scaling below starts
    // at once and runs beside it.
    card->MoveTo({120, 250, 0}, Dudu::Back::easeOut, 0.1f, 0.5f, {Forever, [&] { ++started; }},
                 {Forever, [&] { ++arrived; }});
    card->ScaleTo({1.2f, 1.2f, 1}, Dudu::Quadratic::easeOut, 0, 0.3f);
    RunFor(0.05);
    EXPECT_EQ(started, 0) << "not before its delay";
    // Long enough for both animations to end, so a callback made twice would show in the counts.
    RunFor(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(arrived, 1);
    // A Back ease overshoots its target on the way, yet the card must finish exactly on it.
    EXPECT_EQ(card->GetRect()->GetAnchoredPosition(), Vector2(120, 250));
    EXPECT_NEAR(card->GetObject()->GetLocalScale().x, 1.2f, 1e-4);
}

}
}
