#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/job_board/job_item.h"

namespace Dudu {
class ColorGraphicPulse;
class GroupMotion;
class JobItemNewFamilyMessage;
}

namespace Tullova {

class BabysitterHeroesGameManager;
class BabysitterHeroesHelpMessage;

/// A state that stands still while the game is paused.
class PausedJobItemState : public JobItemState, public Dudu::IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    /// Once every place is filled and nothing on the card is dragged, the job starts.
    bool StartIfStaffed();
    /// The pay that the wait has left, counted on the card when it changes.
    void UpdateFlatRate();

    LUM_TYPE(PausedJobItemState)
};

/// The family waits for its sitters and kits; its pay falls while it waits past its grace.
class JobItemWaitingState : public PausedJobItemState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(JobItemWaitingState)
};

/// The last seconds of the wait, at half speed, with the card shaking and the ring pulsing.
class JobItemExpiringState : public PausedJobItemState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void TakeBarPulse();

    Ref<Dudu::ColorGraphicPulse> m_BarPulse;

    LUM_TYPE(JobItemExpiringState)
};

/// The family gave up: its sitters and kits go home, and the card leaves after a moment, or at
/// once when it is pressed.
class JobItemExpiredState : public PausedJobItemState, public PressHandler {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnLeaveStarted();
    void OnLeft();

    std::shared_ptr<Dudu::GroupMotion> m_Leaving;

    LUM_TYPE(JobItemExpiredState)
};

/// The job runs for the family's time; each press on it takes a second and a half off.
class JobItemInProgressState : public PausedJobItemState, public PressHandler {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void HandOverResources();

    std::vector<Ref<ResourceItem>> m_NextResourceItems;

    LUM_TYPE(JobItemInProgressState)
};

/// The job is done: the card pays, shows how well it went, and leaves. It finishes even while
/// the game is paused.
class JobItemCompleteState : public JobItemState {
public:
    std::vector<Ref<ResourceItem>> nextResourceItems;

    void Startup() override;
    void Shutdown() override {}

    /// Cash that one coin carries at most.
    static constexpr int CoinValue = 5;
    static constexpr float CoinInterval = 0.1f;

private:
    void PayOut();
    void FlyTick();
    void OnCoinArrived(int value);
    void OnLeaveStarted();
    void OnLeft();

    int m_Total = 0;

    LUM_TYPE(JobItemCompleteState)
};

/// A new family's first card comes forward over the dimmed board with its news, holding the
/// game until the player presses.
class JobItemPromptNewFamilyState : public JobItemState {
public:
    bool isInteractionEnabled = false;
    bool isAnimatedIn = false;
    bool isAnimatingOut = false;
    Ref<Dudu::JobItemNewFamilyMessage> newFamilyMessage;
    Ref<BabysitterHeroesHelpMessage> helpMessage;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void AnimateIn();
    void AnimateOut();

    LUM_TYPE(JobItemPromptNewFamilyState)
};

}
