// State behaviours that set animator parameters. Only content names them.

#include "engine/animation/animator/animator.h"
#include "engine/engine.h"

namespace Hub {

// Holds the parameter's name and the value to write; each subclass picks the moment and the
// animator call that fits T.
template <class T>
class ParameterSetter : public StateBehaviour {
protected:
    // Reads the current number and writes back the sum: 3 with a value of 2 becomes 5, and a
    // negative value subtracts. As a template member it is compiled only for the types that call
    // it.
    void AddTo(Animator& animator) const {
        animator.SetInt(m_ParamName, animator.GetInt(m_ParamName) + m_Value);
    }

    std::string m_ParamName;
    // The braces start the value at false or zero until content fills it in.
    T m_Value{};
};

// The value may be false, so this can clear a parameter as well as set it. Nothing puts the old
// value back when the state is left.
class SetBoolAnimParamOnStateEnter : public ParameterSetter<bool> {
    void OnEnter(Animator& animator, const StateInfo&) override {
        animator.SetBool(m_ParamName, m_Value);
    }

    LUM_TYPE(SetBoolAnimParamOnStateEnter)
};

class SetBoolAnimParamOnStateExit : public ParameterSetter<bool> {
    void OnExit(Animator& animator, const StateInfo&) override {
        animator.SetBool(m_ParamName, m_Value);
    }

    LUM_TYPE(SetBoolAnimParamOnStateExit)
};

class SetFloatAnimParamOnStateEnter : public ParameterSetter<float> {
    void OnEnter(Animator& animator, const StateInfo&) override {
        animator.SetFloat(m_ParamName, m_Value);
    }

    LUM_TYPE(SetFloatAnimParamOnStateEnter)
};

class SetIntAnimParamOnStateEnter : public ParameterSetter<int> {
    void OnEnter(Animator& animator, const StateInfo&) override {
        animator.SetInt(m_ParamName, m_Value);
    }

    LUM_TYPE(SetIntAnimParamOnStateEnter)
};

class SetIntAnimParamOnStateExit : public ParameterSetter<int> {
    void OnExit(Animator& animator, const StateInfo&) override {
        animator.SetInt(m_ParamName, m_Value);
    }

    LUM_TYPE(SetIntAnimParamOnStateExit)
};

// Repeated visits add up: with a value of 1, a parameter at 0 stands at 3 after the third entry.
class AddIntAnimParamOnStateEnter : public ParameterSetter<int> {
    void OnEnter(Animator& animator, const StateInfo&) override { AddTo(animator); }

    LUM_TYPE(AddIntAnimParamOnStateEnter)
};

// Paired with the enter version and the opposite value, this undoes the change on leaving, so the
// parameter can count while a state is active.
class AddIntAnimParamOnStateExit : public ParameterSetter<int> {
    void OnExit(Animator& animator, const StateInfo&) override { AddTo(animator); }

    LUM_TYPE(AddIntAnimParamOnStateExit)
};

/// Draws a number, both ends included, so that a graph can pick one of several states.
class RandomNumberStateMachineBehaviour : public StateBehaviour {
    void OnEnter(Animator& animator, const StateInfo&) override {
        // The upper bound is exclusive, hence the added one: 1 and 3 become a range of 1 to 4,
        // which draws 1, 2 or 3. The default ends of 0 draw only 0. m_Max must stay below the
        // largest int for the sum to fit.
        animator.SetInt(m_ParameterName, Random::Range(m_Min, m_Max + 1));
    }

    std::string m_ParameterName;
    int m_Min = 0;
    int m_Max = 0;

    LUM_TYPE(RandomNumberStateMachineBehaviour)
};

/// Acts on the animator of another object, which it finds by name.
class OtherAnimatorBehaviour : public StateBehaviour {
protected:
    Ref<Animator> FindAnimator() {
        // The search by name runs only while no animator is held and a name is given. A failed
        // search stores nothing, so the next call tries again.
        if (const Ref<SceneObject> object =
                m_Animator || m_ObjectName.empty() ? nullptr : FindObject(m_ObjectName))
            m_Animator = object->GetComponentInChildren<Animator>();
        return m_Animator;
    }

private:
    std::string m_ObjectName;
    // Found at run time and left out of the described fields, unlike the object's name.
    Ref<Animator> m_Animator;

    LUM_TYPE(OtherAnimatorBehaviour)
};

class SetIntOnAnimatorOnStateEnter : public OtherAnimatorBehaviour {
    void OnEnter(Animator&, const StateInfo&) override {
        // A missing animator or an empty parameter name makes this do nothing, without a warning.
        if (const Ref<Animator> other = FindAnimator(); other && !m_IntName.empty())
            other->SetInt(m_IntName, m_IntValue);
    }

    std::string m_IntName;
    int m_IntValue = 0;

    LUM_TYPE(SetIntOnAnimatorOnStateEnter)
};

class SetTriggerOnAnimatorOnStateEnter : public OtherAnimatorBehaviour {
    void OnEnter(Animator&, const StateInfo&) override {
        if (const Ref<Animator> other = FindAnimator(); other && !m_TriggerName.empty())
            other->SetTrigger(m_TriggerName);
    }

    std::string m_TriggerName;

    LUM_TYPE(SetTriggerOnAnimatorOnStateEnter)
};

}

// The template has no description of its own, so each subclass lists the inherited name and value
// itself.
LUM_DESCRIBE(Hub::SetBoolAnimParamOnStateEnter, Engine::StateBehaviour,
             Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::SetBoolAnimParamOnStateExit, Engine::StateBehaviour, Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::SetFloatAnimParamOnStateEnter, Engine::StateBehaviour,
             Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::SetIntAnimParamOnStateEnter, Engine::StateBehaviour, Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::SetIntAnimParamOnStateExit, Engine::StateBehaviour, Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::AddIntAnimParamOnStateEnter, Engine::StateBehaviour, Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::AddIntAnimParamOnStateExit, Engine::StateBehaviour, Fields(m_ParamName, m_Value))
LUM_DESCRIBE(Hub::RandomNumberStateMachineBehaviour, Engine::StateBehaviour,
             Fields(m_ParameterName, m_Min, m_Max))
LUM_DESCRIBE(Hub::OtherAnimatorBehaviour, Engine::StateBehaviour, Fields(m_ObjectName))
LUM_DESCRIBE(Hub::SetIntOnAnimatorOnStateEnter, Hub::OtherAnimatorBehaviour,
             Fields(m_IntName, m_IntValue))
LUM_DESCRIBE(Hub::SetTriggerOnAnimatorOnStateEnter, Hub::OtherAnimatorBehaviour,
             Fields(m_TriggerName))
