#pragma once

#include "engine/engine.h"

namespace Dudu {

/// The one state component that an actor has at a time. A state is a component with `Startup` and
/// `Shutdown`; switching shuts the old one down and destroys it, adds the new one to the actor's
/// object, lets the caller fill it in, and then starts it.
template <class Base>
class StateSlot {
public:
    template <std::derived_from<Base> T>
    Ref<T> Set(Component& owner, const std::function<void(T&)>& onBeforeStartup = {}) {
        Remove();
        const Ref<T> state = owner.AddComponent<T>();
        m_Current = state;
        if (onBeforeStartup)
            onBeforeStartup(*state);
        state->Startup();
        return state;
    }

    void Remove() {
        if (const Ref<Base> state = std::exchange(m_Current, {})) {
            state->Shutdown();
            Destroy(state);
        }
    }

    Ref<Base> Get() const { return m_Current; }
    template <class T>
    bool Is() const {
        return m_Current && dynamic_cast<const T*>(m_Current.Get()) != nullptr;
    }
    /// Whether `state` is the current one, so that a state that has been replaced does nothing.
    bool IsCurrent(const Base* state) const { return m_Current && m_Current.Get() == state; }

private:
    Ref<Base> m_Current;
};

/// Adds a behaviour that runs beside an actor's state: the caller fills it in, then it starts.
template <class T>
Ref<T> AddStartedBehaviour(Component& owner, const std::function<void(T&)>& onBeforeStartup) {
    const Ref<T> behaviour = owner.AddComponent<T>();
    if (onBeforeStartup)
        onBeforeStartup(*behaviour);
    behaviour->Startup();
    return behaviour;
}

}
