/*
 * Runs the schedule that brings families onto a board of job slots, and checks when a booking
 * lands, which slot it takes and how the slot then counts down. Tests make slots first, attach a
 * schedule with Play and let time run; a booking moves an empty slot to waiting, and its countdown
 * moves it on to ready. Slot state lives in statusInfo, which some tests set directly to arrange a
 * full or part-filled board.
 */
#include "engine/ui/text/text.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/level_events.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tullova {
namespace {

using Option = LevelEventJobSlotSelectionOption;
using SlotStatus = JobSlotStatusInfo::StatusOption;

// The board starts without a schedule: a test calls MakeSlots and then Play, so the slots exist
// before the first event falls due.
class LevelEventsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    LevelEventsTest() {
        Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
              "{gameData: minigames/job_board/game_data}}}");
        Spawn("{from: minigames/job_board/board/templates}");
        m_Board = Spawn("{name: Game Canvas, rect: {size: [2048, 1536]}, components: {Canvas: {}},"
                        " children: [{from: minigames/job_board/board/jobs_list}]}");
        m_List = m_Board->GetComponentInChildren<JobItemList>();
    }

    std::vector<Ref<JobSlot>> MakeSlots(int count) {
        m_List->SetSlots(count);
        RunFrames();
        return m_List->JobSlots();
    }

    Ref<LevelEventsManager> Play(std::vector<BabysitterLevelEventData> events, float speed = 1) {
        const auto manager = m_Board->AddComponent<LevelEventsManager>();
        manager->events = std::move(events);
        manager->timeSpeedFactor = speed;
        return manager;
    }

    // A pause is the same record with hasJob false and no family: it uses up its wait and fills no
    // slot.
    static BabysitterLevelEventData Job(float wait, Option option = Option::AFTER_LAST,
                                        FamilyType family = FamilyType::HOLVERS) {
        return {wait, true, option, family};
    }

    // The family goes in first because SetWaitingState notifies the waiting listeners before it
    // returns, and the slot is then already complete.
    static void Book(const Ref<JobSlot>& slot) {
        slot->statusInfo->familyType = FamilyType::HOLVERS;
        slot->statusInfo->SetWaitingState();
    }

    Ref<SceneObject> m_Board;
    Ref<JobItemList> m_List;
};

TEST_F(LevelEventsTest, TheListStandsCentredAndEachSlotStartsEmpty) {
    const auto slots = MakeSlots(3);
    ASSERT_EQ(slots.size(), 3u);
    // Slots stand 375 apart around zero, so with three the first is at (3 - 1) / 2 * 375 = 375 and
    // the last at -375.
    EXPECT_EQ(slots[0]->GetRect()->GetAnchoredPosition(), Vector2(0, 375));
    EXPECT_EQ(slots[1]->GetRect()->GetAnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(slots[2]->GetRect()->GetAnchoredPosition(), Vector2(0, -375));
    EXPECT_TRUE(m_List->IsSlotsEmpty());
    EXPECT_EQ(slots[2]->statusInfo->index, 2);
    EXPECT_EQ(slots[2]->statusInfo->jobSlot, slots[2]);
}

TEST_F(LevelEventsTest, ACallingFamilyCountsDownWholeSecondsAndThenRings) {
    const auto slots = MakeSlots(1);
    const auto info = slots[0]->statusInfo;
    std::vector<Ref<JobSlot>> heard;
    BabysitterHeroesGameManager::Instance()->onJobSlotWaitingStarted.Add(
        info, [&heard](Ref<JobSlot> slot) { heard.push_back(slot); });
    Book(slots[0]);
    EXPECT_EQ(heard, std::vector{slots[0]});
    EXPECT_EQ(info->status, SlotStatus::WAITING);
    const auto number = info->waitingMessage->timeTextField;
    std::vector<std::string> shown{number->GetText()};
    while (info->IsWaiting()) {
        RunFrames();
        // Recording changes alone keeps the list independent of how many frames show the same
        // second.
        if (shown.back() != number->GetText())
            shown.push_back(number->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(info->status, SlotStatus::READY);
    EXPECT_NEAR(info->passedTime, 0, 1e-6);
}

TEST_F(LevelEventsTest, ALongerWaitAndAQuickerClockShortenTheCountdown) {
    const auto slots = MakeSlots(1);
    const auto info = slots[0]->statusInfo;
    Book(slots[0]);
    info->waitTime = 3;
    info->timeFactor = 1.5f;
    // A wait of 3 seconds at 1.5 times speed lasts 3 / 1.5 = 2 seconds, so 1.9 falls just before
    // the end and 2.1 just after.
    RunFor(1.9);
    EXPECT_TRUE(info->IsWaiting());
    RunFor(0.2);
    EXPECT_EQ(info->status, SlotStatus::READY);
}

TEST_F(LevelEventsTest, AnEmptyBoardHurriesTheNextJobButNotAPause) {
    MakeSlots(2);
    const auto events = Play({{4, false, {}, FamilyType::NONE}, Job(11)});
    RunFor(3.9);
    EXPECT_TRUE(events->HasCurrentEvent());
    EXPECT_FALSE(events->currentEvent->hasJob) << "a pause waits its full time";
    RunFor(0.2);
    ASSERT_TRUE(events->currentEvent->hasJob);
    // The job became current at about 4 seconds. With no slot filled its clock runs 11 times as
    // fast, so by 4.9 it has at most 0.9 * 11 = 9.9 of its 11 seconds, and by 5.05 about 11.5.
    RunFor(0.8);
    EXPECT_EQ(events->FilledJobSlotsCount(), 0);
    RunFor(0.15);
    EXPECT_EQ(events->FilledJobSlotsCount(), 1) << "1 + 10 seconds of clock each second";
    EXPECT_TRUE(events->isDone);
}

TEST_F(LevelEventsTest, SlotsArePickedAfterTheLastOrByTheLongestWait) {
    struct Case {
        Option option;
        std::vector<int> empty;
        int last;
        int picked;
    };
    const auto slots = MakeSlots(4);
    const auto events = Play({});
    // In order: the next empty slot after 2 is 3; past the end the search wraps to 0; with no last
    // slot it starts at the front and finds 1; slot 2 has waited longest, 9 against 1; slots 1 and
    // 3 tie, so the lower index wins, and slot 2 is passed over because it is not empty.
    for (const Case& test :
         {Case{Option::AFTER_LAST, {1, 3}, 2, 3}, Case{Option::AFTER_LAST, {0, 1}, 2, 0},
          Case{Option::AFTER_LAST, {1, 2}, -1, 1}, Case{Option::OLDEST, {0, 2, 3}, -1, 2},
          Case{Option::OLDEST, {1, 3}, -1, 1}}) {
        for (int index = 0; index < 4; ++index) {
            const bool isEmpty = std::ranges::count(test.empty, index) > 0;
            const auto info = slots[index]->statusInfo;
            info->status = isEmpty ? SlotStatus::EMPTY : SlotStatus::WAITING;
            info->passedTime = index == 2 ? 9.0f : 1.0f;
        }
        events->lastSelectedSlot = test.last < 0 ? Ref<JobSlot>() : slots[test.last];
        EXPECT_EQ(events->GetAvailableSlot(test.option), slots[test.picked])
            << int(test.option) << " last " << test.last;
    }
    for (const auto& slot : slots)
        slot->statusInfo->status = SlotStatus::READY;
    // A ready slot still counts as taken, so nothing can be picked and the result is null.
    EXPECT_FALSE(events->GetAvailableSlot(Option::RANDOM));
}

TEST_F(LevelEventsTest, AJobThatFindsEverySlotTakenWaitsForTheFirstToEmpty) {
    const auto slots = MakeSlots(2);
    Book(slots[0]);
    Book(slots[1]);
    int done = 0;
    const auto events = Play({Job(1, Option::OLDEST, FamilyType::QUANTRELLS)});
    events->onDone.Add(events, [&done] { ++done; });
    RunFor(8);
    EXPECT_TRUE(events->HasCurrentEvent());
    EXPECT_FALSE(events->ProcessNextEvent());
    // The event's clock stops at its wait of 1 instead of running on to 8, and the event stays
    // current until a slot empties.
    EXPECT_EQ(events->passedTime, 1);

    slots[1]->statusInfo->SetEmptyState();
    RunFrames();
    EXPECT_EQ(events->lastSelectedSlot, slots[1]);
    EXPECT_EQ(slots[1]->statusInfo->familyType, FamilyType::QUANTRELLS);
    EXPECT_TRUE(events->HasJobSlotForFamily(FamilyType::QUANTRELLS));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(events->ProcessNextEvent()) << "a done schedule books nothing more";
}

TEST_F(LevelEventsTest, AStoppedClockBooksOnlyWhenAskedAndAPausedOneStandsStill) {
    const auto slots = MakeSlots(2);
    const auto events = Play({Job(0), Job(5)});
    events->isPlaying = false;
    RunFor(2);
    // Even an event with no wait stays unbooked while isPlaying is false; ProcessNextEvent then
    // books it by hand.
    EXPECT_EQ(events->FilledJobSlotsCount(), 0);
    EXPECT_TRUE(events->ProcessNextEvent());
    EXPECT_EQ(slots[0]->statusInfo->status, SlotStatus::WAITING);

    events->isPlaying = true;
    events->Pause();
    RunFor(10);
    EXPECT_EQ(events->FilledJobSlotsCount(), 1);
    events->Resume();
    // The ten paused seconds added nothing, so the second job still needs its full 5.
    RunFor(5.1);
    EXPECT_EQ(events->FilledJobSlotsCount(), 2);
}

}
}
