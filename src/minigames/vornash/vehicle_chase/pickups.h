#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/render/sorting.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/base/vornash_base.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Vornash::ZoboRacers {

class ZoboPowCollectable;

/// What a pickup is doing: waiting on the track, or flying to the power bar.
class ZoboPowCollectableState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<ZoboPowCollectable> collectable;

    LUM_TYPE(ZoboPowCollectableState)
};

/// On the track, until the racer touches it.
class ZoboPowCollectableActiveState : public ZoboPowCollectableState, public TriggerListener2D {
public:
    void Startup() override {}
    void Shutdown() override {}

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(ZoboPowCollectableActiveState)
};

/// Flies from where it was touched up to the power bar, and goes.
class ZoboPowCollectableCollectedState : public ZoboPowCollectableState, public Dudu::IPauseable {
public:
    std::shared_ptr<Dudu::GroupMotion> animateOutMotion;

    void Startup() override;
    void Shutdown() override {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(ZoboPowCollectableCollectedState)
};

/// A power pickup: sixty fill the power bar.
class ZoboPowCollectable : public Behaviour, public Dudu::IPauseable, public ISceneActivatable {
public:
    bool isCollected = false;
    bool isAvailable = true;
    Ref<Animator> currentAnimator;
    Ref<SortingGroup> sortingGroup;
    float offsetTime = 0;

    void SetIsAvailable(bool value) override { isAvailable = value; }
    template <std::derived_from<ZoboPowCollectableState> T>
    Ref<T> SetState() {
        return m_State.Set<T>(*this);
    }
    void RemoveState() { m_State.Remove(); }
    void Pause() override;
    void Resume() override;
    void OnAnimEventCollectedPlayComplete() {}

private:
    void OnCreate() override { SetState<ZoboPowCollectableActiveState>(); }

    Dudu::StateSlot<ZoboPowCollectableState> m_State;

    LUM_TYPE(ZoboPowCollectable)
};

/// The parent of a run of pickups, whose idle animations it staggers.
class ZoboPowCollectableGroup : public Behaviour {
private:
    void OnCreate() override;

    LUM_TYPE(ZoboPowCollectableGroup)
};

}
