#pragma once

#include "engine/animation/animator/state_behaviour.h"
#include "engine/engine.h"

namespace Hub {

/// Something that happens when an animation fires its id.
class AnimationEventBase : public Behaviour {
public:
    const std::string& GetEventID() const { return m_EventID; }
    /// Gets the whole text that was fired: the id, and whatever followed a colon.
    virtual void InvokeEvent(const std::string& eventID) = 0;

private:
    std::string m_EventID;

    LUM_TYPE(AnimationEventBase)
};

/// Passes fired ids on to the `AnimationEventBase` components of its object.
class AnimationEventReceiver : public Behaviour {
public:
    static constexpr char Delimiter = ':';

    void FireAnimationEvent(const std::string& eventID);
    bool IsEventIdValid(const std::string& id) const;
    bool RegisterAnimationEvent(Ref<AnimationEventBase> event);
    void PopulateAnimationEventDict();

private:
    void OnStart() override { PopulateAnimationEventDict(); }
    bool Add(Ref<AnimationEventBase> event, std::string_view origin);

    bool m_RequireEventIDsBeValid = true;
    std::map<std::string, Ref<AnimationEventBase>> m_AnimationEvents;

    LUM_TYPE(AnimationEventReceiver)
};

/// Fires an id into the animated object's receiver.
class FireAnimationEventBehaviour : public StateBehaviour {
protected:
    void Fire(const Animator& animator) const;

private:
    std::string m_EventID;

    LUM_TYPE(FireAnimationEventBehaviour)
};

class FireAnimationEvent_OnEnter : public FireAnimationEventBehaviour {
    void OnEnter(Animator& animator, const StateInfo&) override { Fire(animator); }

    LUM_TYPE(FireAnimationEvent_OnEnter)
};

class FireAnimationEvent_OnExit : public FireAnimationEventBehaviour {
    void OnExit(Animator& animator, const StateInfo&) override { Fire(animator); }

    LUM_TYPE(FireAnimationEvent_OnExit)
};

}
