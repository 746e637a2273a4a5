/*
 * Works on the listeners of every event with their argument types erased. A raise reaches each one
 * through `call`, which the typed event supplies to turn the listener back into its own action and
 * pass the arguments behind `context`. A listener whose owner has gone may stay in the list for a
 * while, but does nothing when called.
 */
#include "engine/object/event.h"

#include "engine/object/wired_call.h"

namespace Engine {

void EventBase::AddListener(const ActionBase& listener) {
    if (!listener)
        return;
    // Dead listeners are swept out only when the list is about to grow, which spares most adds the
    // scan. With 4 of 4 places used and one owner gone, the sweep leaves 3 and the new listener
    // fits without reallocation.
    if (m_Listeners.size() == m_Listeners.capacity())
        std::erase_if(m_Listeners, [](const ActionBase& old) { return !old; });
    m_Listeners.push_back(listener);
}

void EventBase::RemoveListener(const ActionBase& listener) {
    for (size_t i = m_Listeners.size(); i-- > 0;) {
        if (m_Listeners[i].IsSameAs(listener)) {
            m_Listeners.erase(m_Listeners.begin() + i);
            return;
        }
    }
}

bool EventBase::ContainsListener(const ActionBase& listener) const {
    return std::ranges::any_of(m_Listeners, [&](auto& old) { return old.IsSameAs(listener); });
}

void EventBase::RemoveAllOf(const ActionOwner& owner) {
    std::erase_if(m_Listeners, [&](auto& listener) { return listener.IsOwnedBy(owner); });
}

void EventBase::RemoveAll() {
    m_Listeners.clear();
}

bool EventBase::HasListeners() const {
    return GetWiredCount() > 0 ||
           std::ranges::any_of(m_Listeners, [](auto& listener) { return bool(listener); });
}

size_t EventBase::GetWiredCount() const {
    return m_Wired ? m_Wired->calls.size() : 0;
}

bool EventBase::IsWiredTo(std::string_view methodName) const {
    return m_Wired && std::ranges::any_of(m_Wired->calls, [&](const WiredCall& call) {
               return call.method && call.method->name == methodName;
           });
}

void EventBase::Raise(const void* firstArgument, void (*call)(const ActionBase&, void*),
                      void* context, bool guarded) const {
    if (!m_Wired && m_Listeners.empty())
        return;
    // A callee may change or destroy this event, so both lists are held locally and no member is
    // read after this.
    const std::shared_ptr<const WiredCalls> wired = m_Wired;
    const std::vector<ActionBase> listeners = m_Listeners;
    const auto run = [guarded](auto&& step) { guarded ? Guarded(step) : step(); };

    for (size_t i = 0; wired && i < wired->calls.size(); ++i) {
        const WiredCall& wiredCall = wired->calls[i];
        if (!wiredCall.target)
            continue;
        const Argument passed = Argument::Borrow(wired->eventArgument, firstArgument);
        run([&] {
            // An argument fixed in the wiring wins over the one raised.
            wiredCall.method->Call(*wiredCall.target, wiredCall.fixed ? wiredCall.fixed : passed);
        });
    }
    for (const ActionBase& listener : listeners)
        run([&] { call(listener, context); });
}

}
