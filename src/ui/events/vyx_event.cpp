/*
 * Fires an event by walking its actions, its chained events and its listeners, passing the same
 * runner to all of them. Listener components add and remove themselves through the event they are
 * assigned.
 */
#include "ui/events/vyx_event.h"

LUM_DESCRIBE(Ui::vyxEventBase, Engine::DataAsset, Methods(FireEvent))
LUM_DESCRIBE(Ui::vyxEventScriptableMethod, Engine::DataAsset)
LUM_DESCRIBE(Ui::vyxEvent, Ui::vyxEventBase, Fields(m_Description, m_methods, m_otherEventsToFire))
LUM_DESCRIBE(Ui::ComponentEventListenerBase, Engine::Behaviour, Fields(m_event))
LUM_DESCRIBE(Ui::vyxEvent_EngineEvents_EventListener, Ui::ComponentEventListenerBase,
             Fields(m_events))

namespace Ui {

namespace {

/// Walks a copy, as an entry may change the list.
template <class T, class Visit>
void ForEachBackwards(std::vector<Ref<T>> entries, Visit visit) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // Empty entries are skipped, so a list may have gaps.
        if (*entry)
            visit(**entry);
    }
}

}

void vyxEvent::FireEvent(Ref<Behaviour> a_runner) {
    ForEachBackwards(m_methods, [&](auto& method) { method.Run(this, a_runner); });
    ForEachBackwards(m_otherEventsToFire, [&](auto& event) { event.FireEvent(a_runner); });
    // Copied when its turn comes, so a listener that an action above has registered is still told
    // in this firing. One removed during the walk itself is still visited.
    ForEachBackwards(m_eventListeners,
                     [&](auto& listener) { listener.OnEventFire(this, a_runner); });
}

void vyxEvent::RegisterListener(Ref<IEventListener> a_listener) {
    // Clears out empty references first, so they do not pile up. A listener that is already held
    // is not added again and keeps its place.
    std::erase(m_eventListeners, nullptr);
    if (std::ranges::count(m_eventListeners, a_listener) == 0)
        m_eventListeners.push_back(a_listener);
}

void vyxEvent::UnregisterListener(Ref<IEventListener> a_listener) {
    std::erase(m_eventListeners, a_listener);
}

void ComponentEventListenerBase::RegisterListener() {
    if (m_event)
        m_event->RegisterListener(this);
}

void ComponentEventListenerBase::UnregisterListener() {
    if (m_event)
        m_event->UnregisterListener(this);
}

}
