#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/engine.h"

namespace Hub {

/// Raises events when its state is entered and left. Code finds it by name on an animator.
class AnimationEvents : public StateBehaviour {
public:
    /// With the state's length in seconds.
    Event<float> OnAnimationStarted;
    Event<> OnAnimationFinished;

    /// The first of that name; none when the graph has none.
    static Ref<AnimationEvents> Find(Ref<Animator> animator, std::string_view name);

    const std::string& GetName() const { return name; }

private:
    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

    std::string name;
    /// Every subscription then fires once.
    bool clearOnCall = false;

    LUM_TYPE(AnimationEvents)
};

/// Reports its state's start and end to the `AnimationEventManager` of the animated object.
class AnimationEventNode : public StateBehaviour {
public:
    const std::string& GetTag() const { return m_Tag; }

private:
    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

    std::string m_Tag = "Untagged";

    LUM_TYPE(AnimationEventNode)
};

/// Gathers the start and end events of an animator's tagged states, one entry for each tag.
class AnimationEventManager : public Behaviour {
public:
    struct AnimationEvents {
        std::string Tag;
        /// With the state's length in seconds.
        Event<float> OnAnimationStarted;
        Event<> OnAnimationEnded;

        LUM_RECORD(AnimationEvents)
    };

    Ref<Animator> GetAnimator() const { return m_Animator ? m_Animator : GetComponent<Animator>(); }
    /// For an unknown tag, an entry that is never raised.
    AnimationEvents& GetAnimationEvents(std::string_view tag);
    void TriggerStartEvent(const AnimationEventNode& node, float duration);
    void TriggerEndEvent(const AnimationEventNode& node);
    /// Makes one entry for each tag of the animator's nodes, keeping the entries that there are.
    void RefreshEventList();

private:
    AnimationEvents* FindEntry(std::string_view tag);
    AnimationEvents* FindEntryToTrigger(const AnimationEventNode& node);

    Ref<Animator> m_Animator;
    std::vector<AnimationEvents> m_AnimationEvents;
    AnimationEvents m_Unknown;

    LUM_TYPE(AnimationEventManager)
};

}
