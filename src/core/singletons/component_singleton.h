#pragma once

#include "engine/engine.h"

namespace Core {

namespace Detail {
/// Makes `candidate` the instance unless it is of the wrong type or there is one already.
void RegisterSingleton(Ref<Component>& instance, Component& candidate, const Type& type,
                       std::string_view baseName);
Ref<SceneObject> CreateSingletonHost(const Type& type);
bool IsApplicationQuitting();
}

/// The base of a manager that exists once in its scene. A subclass that overrides `OnCreate` calls
/// this one first. Describe it with `Engine::Behaviour` as its base.
template <class T>
class ComponentSingleton : public Behaviour {
public:
    /// None when there is none: nothing is created.
    static Ref<T> Instance() {
        CheckForOneTimeSlowInstance();
        return Registered();
    }

    /// Searches the scenes again each time that there is no instance.
    static Ref<T> SlowAccessInstance() {
        if (!m_Instance)
            m_Instance = FindComponent<T>();
        return Instance();
    }

    /// The very first access may come before the manager's create hook.
    static void CheckForOneTimeSlowInstance() {
        if (!std::exchange(m_AttemptedSlowAccessOnceBool, true) && !m_Instance)
            m_Instance = FindComponent<T>();
    }

protected:
    void OnCreate() override {
        Detail::RegisterSingleton(m_Instance, *this, T::StaticType(), "ComponentSingleton");
    }

    static Ref<T> Registered() {
        return m_Instance ? Ref<T>::FromId(m_Instance.GetObjectId()) : nullptr;
    }

    static inline Ref<Component> m_Instance;

private:
    static inline bool m_AttemptedSlowAccessOnceBool = false;
};

/// The base of a manager that survives scene loads and is made when first asked for.
template <class T>
class ComponentSingletonPersistent : public ComponentSingleton<T> {
    using Base = ComponentSingleton<T>;

public:
    /// None only while the application quits.
    static Ref<T> Instance() {
        Base::CheckForOneTimeSlowInstance();
        if (!Base::m_Instance && !Detail::IsApplicationQuitting()) {
            const Ref<SceneObject> host = Detail::CreateSingletonHost(T::StaticType());
            m_NextAwakeIsAutoCreated = true;
            Base::m_Instance = host->AddComponent(T::StaticType());
        }
        return Base::Registered();
    }

    bool IsAutoCreatedInstance() const { return m_AutoCreatedInstance; }

protected:
    void OnCreate() override {
        Scenes::Keep(this->GetObject());
        m_AutoCreatedInstance = std::exchange(m_NextAwakeIsAutoCreated, false);
        Detail::RegisterSingleton(Base::m_Instance, *this, T::StaticType(),
                                  "ComponentSingletonPersistent");
    }

private:
    static inline bool m_NextAwakeIsAutoCreated = false;
    bool m_AutoCreatedInstance = false;
};

}
