#pragma once

#include "engine/engine.h"

namespace Ui {

class vyxEvent;

/// Something that content can fire. Actions start their routines on `a_runner`.
class vyxEventBase : public DataAsset {
public:
    virtual void FireEvent(Ref<Behaviour> a_runner) = 0;

    LUM_TYPE(vyxEventBase)
};

/// The base of the actions that content can list in an event or wire to a button.
class vyxEventScriptableMethod : public DataAsset {
public:
    virtual std::string Description() const { return {}; }
    /// `a_methodCaller` is none when the action is run directly.
    virtual void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) = 0;

    LUM_TYPE(vyxEventScriptableMethod)
};

class IEventListener {
public:
    virtual void RegisterListener() = 0;
    virtual void UnregisterListener() = 0;
    virtual void OnEventFire(Ref<vyxEvent> a_event, Ref<Behaviour> a_runner) = 0;

protected:
    ~IEventListener() = default;
};

/// Runs its actions, then fires its other events, then tells its listeners: each list from the
/// last entry to the first.
class vyxEvent : public vyxEventBase {
public:
    void FireEvent(Ref<Behaviour> a_runner) override;

    void RegisterListener(Ref<IEventListener> a_listener);
    void UnregisterListener(Ref<IEventListener> a_listener);

    const std::string& GetDescription() const { return m_Description; }
    const std::vector<Ref<vyxEventScriptableMethod>>& GetMethods() const { return m_methods; }
    const std::vector<Ref<vyxEventBase>>& GetEvents() const { return m_otherEventsToFire; }

private:
    std::string m_Description;
    std::vector<Ref<vyxEventScriptableMethod>> m_methods;
    /// Must not lead back to this event.
    std::vector<Ref<vyxEventBase>> m_otherEventsToFire;
    std::vector<Ref<IEventListener>> m_eventListeners;

    LUM_TYPE(vyxEvent)
};

/// Listens to an event while it is enabled.
class ComponentEventListenerBase : public Behaviour, public IEventListener {
public:
    void RegisterListener() override;
    void UnregisterListener() override;

protected:
    void OnEnable() override { RegisterListener(); }
    void OnDisable() override { UnregisterListener(); }

    Ref<vyxEvent> m_event;

    LUM_TYPE(ComponentEventListenerBase)
};

/// Passes an event on to calls that are wired in content.
class vyxEvent_EngineEvents_EventListener : public ComponentEventListenerBase {
public:
    void OnEventFire(Ref<vyxEvent>, Ref<Behaviour>) override { m_events(); }

    Event<> m_events;

    LUM_TYPE(vyxEvent_EngineEvents_EventListener)
};

}
