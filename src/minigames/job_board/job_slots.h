#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/ease.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class Animator;
class AudioClip;
class CanvasGroup;
class Text;
}

namespace Tullova {

class JobItem;
class JobSlot;
class JobSlotStatusInfo;

/// What a slot shows while nobody has booked it.
class JobSlotEmptyMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);

    LUM_TYPE(JobSlotEmptyMessage)
};

/// The seconds until a calling family's job arrives.
class JobSlotBookingWaitingMessage : public Behaviour {
public:
    Ref<Text> timeTextField;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void SetCurrentTime(int seconds);

    LUM_TYPE(JobSlotBookingWaitingMessage)
};

/// The ringing phone. Its "Ring Phone" animation ends with `OnAnimEventRingPhoneComplete`.
class JobSlotBookingReadyMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onPlayRingPhoneCompleted;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void PlayRingPhone();
    void OnAnimEventRingPhoneComplete();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(JobSlotBookingReadyMessage)
};

/// A step of a slot's booking; each stands still while the game is paused.
class JobItemBookingState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<JobSlotStatusInfo> statusInfo;

    LUM_TYPE(JobItemBookingState)
};

/// Nobody booked: counts how long the slot has stood empty.
class JobSlotEmptyState : public JobItemBookingState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(JobSlotEmptyState)
};

/// A family is calling: counts down, or rings at once when the player presses the slot.
class JobSlotWaitingState : public JobItemBookingState, public PressHandler {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;

    LUM_TYPE(JobSlotWaitingState)
};

/// The phone rings; when it has rung, the family's job card arrives.
class JobSlotReadyState : public JobItemBookingState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnRingPhoneCompleted();

    LUM_TYPE(JobSlotReadyState)
};

/// The booking panel of one job slot: empty, a family calling, the phone ringing. Once the card
/// has come the panel keeps `READY`, with no state, until the card has gone.
class JobSlotStatusInfo : public Behaviour, public Dudu::IPauseable {
public:
    enum class StatusOption { NONE = 0, EMPTY = 1, WAITING = 2, READY = 3 };

    Event<> onWaitStarted;
    Event<> onWaitDone;
    Event<> onReady;
    Event<> onProgressPressed;
    /// The tutorial's pulsing border.
    Ref<Template> HighlightTemplate;
    Ref<AudioClip> appearAudioClip;
    int index = 0;
    StatusOption status = StatusOption::NONE;
    float passedTime = 0;
    float waitTime = GameConstants::jobStartWaitTime;
    float timeFactor = 1;
    /// While set, `SetVisible` changes nothing.
    bool isVisibleLocked = false;
    FamilyType familyType = FamilyType::NONE;
    Ref<JobSlotBookingWaitingMessage> waitingMessage;
    Ref<JobSlotBookingReadyMessage> readyMessage;
    Ref<JobSlotEmptyMessage> emptyMessage;
    Ref<SceneObject> highlight;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentsTransform;
    Ref<JobSlot> jobSlot;
    Vector2 originSizeDelta;

    void SetEmptyState();
    void SetWaitingState();
    void SetReadyState();
    template <std::derived_from<JobItemBookingState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    /// `status` keeps its value.
    void RemoveState() { m_State.Remove(); }
    Ref<JobItemBookingState> GetCurrentState() const { return m_State.Get(); }

    bool IsEmpty() const { return status == StatusOption::EMPTY; }
    bool IsWaiting() const { return status == StatusOption::WAITING; }

    void SetVisible(bool value);
    /// A fade replaces the one before; `onComplete` follows only a fade.
    void SetAlpha(float value, bool isAnimated, float startDelay = 0, float duration = 0.5f,
                  Action<> onComplete = {});
    void SetAllMessagesHidden();
    void PlayBounce(float amount);
    /// To that width, keeping the height.
    void AnimateToSize(float width, float startDelay, float duration,
                       std::optional<Dudu::IEase> ease = {});
    void AnimateResizeToDefault(float startDelay, float duration,
                                std::optional<Dudu::IEase> ease = {});
    void AnimateResizeToFitFamilyJob(float startDelay, float duration,
                                     std::optional<Dudu::IEase> ease = {});
    void ShowHighlight();
    void RemoveHighlight();
    /// The booked family's card comes into the slot; `onComplete` follows its arrival.
    Ref<JobItem> AddJobItemToParentSlot(Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    /// A second card of a family shows another of its members, one that no card shows yet.
    void PickPortrait(const Ref<JobItem>& card) const;

    Dudu::StateSlot<JobItemBookingState> m_State;

    LUM_TYPE(JobSlotStatusInfo)
};

/// One row of the jobs list: its booking panel and, once booked, the family's job card.
class JobSlot : public Behaviour {
public:
    Ref<JobItem> jobItem;
    Ref<JobSlotStatusInfo> statusInfo;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

    LUM_TYPE(JobSlot)
};

/// The column of job slots, centred on its middle. On a board wider than `naturalWidth` the
/// column grows with the board's width, so that its cards keep their share of it, as far as
/// `heightShare` of the board's height allows.
class JobItemList : public Behaviour {
public:
    Ref<Template> JobSlotTemplate;
    Ref<Template> JobSlotStatusInfoTemplate;
    float startOffset = 0;
    float itemHeight = 335;
    float itemPadding = 40;
    float naturalWidth = 2200;
    float heightShare = 0.8f;
    Ref<SceneObject> containerTransform;

    /// Replaces the slots, on a freshly made jobs book.
    void SetSlots(int count);
    void UpdateLayout();
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// Every slot, hidden ones too, in list order.
    std::vector<Ref<JobSlot>> JobSlots() const;
    bool IsSlotsEmpty() const;
    /// How much the column is grown on a board of this size.
    float ColumnScale(Vector2 boardSize, int slotCount) const;

    static constexpr float SlotAnimateInStep = 0.05f;

    LUM_TYPE(JobItemList)

private:
    void OnRectChanged() override { UpdateLayout(); }
};

}
