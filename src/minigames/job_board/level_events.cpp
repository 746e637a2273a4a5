/*
 * Plays a level's events in order, each after its own wait, and for an event with a job sets a
 * family calling in an empty slot. `OnFrame` gathers the time; `ProcessNextEvent` carries the
 * event out, makes the next one current and restarts the clock. A job that finds no empty slot
 * stays current and is tried again each playing frame.
 */
#include "minigames/job_board/level_events.h"

#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/job_slots.h"

LUM_DESCRIBE(Tullova::LevelEventsManager, Dudu::DisabledWhilePaused,
             Fields(onDone, events, timeSpeedFactor, isPlaying),
             Watched(passedTime, isDone, lastSelectedSlot))

namespace Tullova {

namespace {

Ref<LevelEventsManager> s_Instance;

bool IsEmptySlot(const Ref<JobSlot>& slot) {
    return slot && slot->statusInfo && slot->statusInfo->IsEmpty();
}

}

Ref<LevelEventsManager> LevelEventsManager::Instance() {
    if (!s_Instance || s_Instance->GetObject()->IsDoomed())
        s_Instance = FindComponent<LevelEventsManager>();
    return s_Instance;
}

void LevelEventsManager::OnCreate() {
    DisabledWhilePaused::OnCreate();
    if (const Ref<JobItemList> list = GetObject()->GetComponentInChildren<JobItemList>())
        jobSlots = list->JobSlots();
}

void LevelEventsManager::OnStart() {
    if (!events.empty())
        currentEvent = events.front();
}

void LevelEventsManager::OnFrame() {
    if (isDone || !isPlaying || !currentEvent)
        return;
    // Capped at the wait, so an event held up by a full board gathers no extra time.
    passedTime = std::min(passedTime + Time::Delta() * timeSpeedFactor, currentEvent->waitTime);
    // With no slot filled the next job comes sooner; this addition is not scaled by
    // `timeSpeedFactor`.
    if (currentEvent->hasJob && FilledJobSlotsCount() == 0)
        passedTime += Time::Delta() * EmptyBoardSpeed;
    if (passedTime >= currentEvent->waitTime)
        ProcessNextEvent();
}

bool LevelEventsManager::ProcessNextEvent() {
    if (isDone || !currentEvent)
        return false;
    if (currentEvent->hasJob) {
        const Ref<JobSlot> slot = GetAvailableSlot(currentEvent->selectionOption);
        // Nothing has changed yet, so the same event can be tried again later.
        if (!slot)
            return false;
        lastSelectedSlot = slot;
        slot->statusInfo->familyType = currentEvent->jobType;
        slot->statusInfo->SetWaitingState();
    }
    if (!events.empty())
        events.erase(events.begin());
    if (events.empty()) {
        currentEvent.reset();
        // Set before `onDone`, so that a handler calling `ProcessNextEvent` gets false.
        isDone = true;
        onDone();
    } else {
        currentEvent = events.front();
        passedTime = 0;
    }
    return true;
}

// A slot whose status is still `NONE` counts as filled, since only `EMPTY` is empty.
int LevelEventsManager::FilledJobSlotsCount() const {
    return int(std::ranges::count_if(jobSlots, [](const Ref<JobSlot>& slot) {
        return slot && slot->statusInfo && !slot->statusInfo->IsEmpty();
    }));
}

bool LevelEventsManager::HasJobSlotForFamily(FamilyType familyType) const {
    return std::ranges::any_of(jobSlots, [familyType](const Ref<JobSlot>& slot) {
        return slot && slot->statusInfo && slot->statusInfo->familyType == familyType;
    });
}

Ref<JobSlot> LevelEventsManager::GetAvailableSlot(LevelEventJobSlotSelectionOption option) const {
    std::vector<int> candidates;
    for (int index = 0; index < int(jobSlots.size()); ++index) {
        if (IsEmptySlot(jobSlots[index]))
            candidates.push_back(index);
    }
    if (candidates.empty())
        return {};
    switch (option) {
    case LevelEventJobSlotSelectionOption::RANDOM:
        return jobSlots[Dudu::RandomUtil::GetValue(candidates)];
    case LevelEventJobSlotSelectionOption::OLDEST: {
        // The first of the longest empty wins a tie.
        int oldest = candidates.front();
        for (int index : candidates) {
            if (jobSlots[index]->statusInfo->passedTime > jobSlots[oldest]->statusInfo->passedTime)
                oldest = index;
        }
        return jobSlots[oldest];
    }
    case LevelEventJobSlotSelectionOption::AFTER_LAST:
        break;
    }
    const auto last = std::ranges::find(jobSlots, lastSelectedSlot);
    const int lastIndex =
        lastSelectedSlot && last != jobSlots.end() ? int(last - jobSlots.begin()) : -1;
    const int count = int(jobSlots.size());
    // Ranks slots by their distance after the last one used, wrapping round. With 4 slots and last
    // index 1, slots 2, 3, 0, 1 get 1, 2, 4, 5, so the last slot itself is the final choice. With
    // no last slot, index -1 makes the first empty slot win.
    const auto key = [&](int index) {
        return index > lastIndex ? index - lastIndex : count + index;
    };
    return jobSlots[*std::ranges::min_element(candidates, {}, key)];
}

}
