#pragma once

#include "minigames/brinkwell/fire_rescue/pickups.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Animator;
}

namespace Brinkwell::FireRescue {

class Bomb;
class PickupDropArea;
class PickupDropAreaStatusInfo;

/// A step of a drop area.
class BombDropAreaState : public Behaviour {
public:
    Ref<PickupDropArea> dropArea;

    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(BombDropAreaState)
};

/// Waits for a barrel.
class BombDropAreaActiveState : public BombDropAreaState {
public:
    void Startup() override;

    LUM_TYPE(BombDropAreaActiveState)
};

/// Out of use for a while.
class BombDropAreaInActiveState : public BombDropAreaState, public Dudu::IPauseable {
public:
    float passedTime = 0;

    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(BombDropAreaInActiveState)
};

/// Takes one barrel in: it sinks into the bin, the doors close, and it is counted.
class BombDropAreaRecieveState : public BombDropAreaState {
public:
    Ref<Bomb> bomb;
    /// Kept, not called: the area's count is what callers wait for.
    Action<> onComplete;

    void Startup() override;
    void CollectStarted();
    void DoorsClosed();

private:
    bool m_IsClosing = false;

    LUM_TYPE(BombDropAreaRecieveState)
};

/// A bin into which the player delivers barrels. It is complete once it has taken its total, and
/// stays open after: a further barrel is thrown back out.
class PickupDropArea : public InteractionArea {
public:
    enum class StatusType { WAITING = 0, RECIEVING = 1, INACTIVE = 2 };

    struct AnimatorTriggerNames {
        static constexpr char BOUNCE[] = "Bounce";
        static constexpr char OPEN_DOORS[] = "Open Doors";
        static constexpr char CLOSE_DOORS[] = "Close Doors";
        static constexpr char RECIEVE_BOMB[] = "Recieve Bomb";
        static constexpr char UNAVAILABLE[] = "Unavailable";
    };
    struct AudioNames {
        static constexpr char OPEN_DOORS[] = "open doors";
        static constexpr char CLOSE_DOORS[] = "close doors";
        static constexpr char COLLECTED[] = "collected";
    };
    static constexpr float DoorsVolume = 0.4f;
    static constexpr float CollectedVolume = 0.7f;
    static constexpr float InfoRise = 1.5f;

    Event<> onBombCollectStarted;
    Event<> onBombCollectDone;
    Event<> onStatusInfoAdded;
    Ref<Template> StatusInfoTemplate;
    StatusType statusType = StatusType::WAITING;
    /// The barrels of the same category are its to take.
    int category = 0;
    float cooldownWaitTime = 1;
    /// The set-down action is offered only while set.
    bool isActive = true;
    /// Takes `limitTotal` barrels rather than all of its category.
    bool isLimited = false;
    int limitTotal = 0;
    int collectedCount = 0;
    int collectTotal = 0;
    /// Where a delivered barrel rests.
    Ref<SceneObject> objectContainer;
    Ref<PickupDropAreaStatusInfo> statusInfo;

    bool IsCollectCompleted() const { return collectedCount == collectTotal; }
    bool IsInactive() const { return statusType == StatusType::INACTIVE; }
    bool IsStatusReceiving() const { return statusType == StatusType::RECIEVING; }
    bool HasStatusInfo() const { return bool(statusInfo); }

    void ShowInfo(float startDelay = 0);
    void SetInfoVisible(bool value);
    /// Shows the count and the total on the status panel, and the badge once complete.
    void UpdateInfo();
    void PlayBounce();
    void PlayOpenDoors();
    void PlayCloseDoors();
    void PlayRecieveBomb();
    void DropItem(Ref<Bomb> bomb, Action<> onComplete);

    /// Sent by name.
    void PlayerEnter();
    void PlayerLeave();
    /// The animation's events.
    void OnAnimEventDoorsOpened() {}
    void OnAnimEventDoorsClosed();
    void OnAnimEventBombCollectStarted();
    void OnAnimEventBombCollectCompleted() {}

    template <std::derived_from<BombDropAreaState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, [&](T& state) {
            state.dropArea = this;
            if (onBeforeStartup)
                onBeforeStartup(state);
        });
    }
    void RemoveState() { m_State.Remove(); }
    Ref<BombDropAreaState> GetCurrentState() const { return m_State.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class BombDropAreaRecieveState;

    Dudu::StateSlot<BombDropAreaState> m_State;

    LUM_TYPE(PickupDropArea)
};

}
