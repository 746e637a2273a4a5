#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

class Part;

/// One phase of the player's round: choosing, riding to the machine, looking, making, the check.
class PlayerState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<class Player> player;

    LUM_TYPE(PlayerState)
};

/// The player's side of a round of building, as one state at a time, and the events of the parts
/// that the player handles.
class Player : public Behaviour {
public:
    Event<Ref<Part>> onPartDragStarted;
    Event<Ref<Part>> onPartDragUpdated;
    Event<Ref<Part>> onPartDragEnded;
    /// Released on the character; the part is already used.
    Event<Ref<Part>> onPartAdded;
    /// An added part has finished its drop.
    Event<Ref<Part>> onPartDropped;
    Event<> onMakingStarted;
    Event<> onMakingCompleted;
    Event<> onReviewCompleted;
    Event<> onResultsShown;
    Event<> onResultShowComplete;
    /// Parts can be picked up only while this holds.
    bool isInteractionEnabled = false;

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

private:
    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

}
