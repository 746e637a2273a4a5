#pragma once

#include "engine/animation/animator/state_info.h"
#include "engine/object/object.h"

namespace Engine {

class Animator;

/// Game code on a state of an animator graph, listed under the state's `behaviours:`. Every
/// animator has copies of its own. A state is left before the next is entered, at the start of a
/// fade.
class StateBehaviour : public Object {
protected:
    virtual void OnEnter(Animator& animator, const StateInfo& state) {}
    /// After each step of the animator that ends in this state.
    virtual void OnUpdate(Animator& animator, const StateInfo& state) {}
    /// Not when the animator is deactivated, destroyed or given another graph.
    virtual void OnExit(Animator& animator, const StateInfo& state) {}

    friend class Animator;

    LUM_TYPE(StateBehaviour)
};

}
