#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"

namespace Tullova {

class JobSlot;

/// Plays a level's schedule: each event waits its time on the event clock and then books its
/// family into an empty job slot. The clock runs eleven times as fast while the board has no
/// booking at all, so that the player never waits long for the next job. It stands still while
/// the game is paused, and does not run at all on the tutorial, whose story books each job.
class LevelEventsManager : public Dudu::DisabledWhilePaused {
public:
    Event<> onDone;
    /// Still to come; the first is the one waited for.
    std::vector<BabysitterLevelEventData> events;
    float passedTime = 0;
    float timeSpeedFactor = 1;
    std::optional<BabysitterLevelEventData> currentEvent;
    bool isPlaying = true;
    bool isDone = false;
    Ref<JobSlot> lastSelectedSlot;
    /// The slots of the jobs list beneath this component's object, in list order.
    std::vector<Ref<JobSlot>> jobSlots;

    /// The one on the level's game canvas.
    static Ref<LevelEventsManager> Instance();

    /// Books the waited-for event and moves on to the next; false when it could not be applied:
    /// the schedule is done, or no slot is empty for its booking.
    bool ProcessNextEvent();
    bool HasCurrentEvent() const { return currentEvent.has_value(); }
    int FilledJobSlotsCount() const;
    bool HasJobSlotForFamily(FamilyType familyType) const;
    /// An empty slot by the event's rule; none when every slot is taken.
    Ref<JobSlot> GetAvailableSlot(LevelEventJobSlotSelectionOption option) const;

    /// How much faster than the level's own speed the clock runs while no slot is booked.
    static constexpr float EmptyBoardSpeed = 10;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(LevelEventsManager)
};

}
