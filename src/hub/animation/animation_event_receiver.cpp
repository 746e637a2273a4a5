/*
 * Routes ids fired by animations to the components that handle them. Fire finds the receiver
 * beside the animator, and the receiver looks the id up in a map from id to component. The map is
 * filled from the object's own components on start and can grow through RegisterAnimationEvent;
 * both ways share the checks in Add.
 */
#include "hub/animation/animation_event_receiver.h"

#include "engine/animation/animator/animator.h"

LUM_DESCRIBE(Hub::AnimationEventBase, Engine::Behaviour, Fields(m_EventID))
LUM_DESCRIBE(Hub::AnimationEventReceiver, Engine::Behaviour, Fields(m_RequireEventIDsBeValid),
             Methods(FireAnimationEvent))
LUM_DESCRIBE(Hub::FireAnimationEventBehaviour, Engine::StateBehaviour, Fields(m_EventID))
LUM_DESCRIBE(Hub::FireAnimationEvent_OnEnter, Hub::FireAnimationEventBehaviour)
LUM_DESCRIBE(Hub::FireAnimationEvent_OnExit, Hub::FireAnimationEventBehaviour)

namespace Hub {

void AnimationEventReceiver::FireAnimationEvent(const std::string& eventID) {
    if (eventID.empty())
        return Log::Error("[{}] AnimationEvent key {} is invalid!", GetName(), eventID);
    // Only the part before the first delimiter is the key: "door:open" looks up "door" but passes
    // on "door:open". Without a delimiter the whole id is the key.
    const std::string key = eventID.substr(0, eventID.find(Delimiter));
    // The check must come first, since indexing the map with an unknown key would insert an empty
    // entry.
    if (IsEventIdValid(key))
        m_AnimationEvents[key]->InvokeEvent(eventID);
}

bool AnimationEventReceiver::IsEventIdValid(const std::string& id) const {
    const auto found = m_AnimationEvents.find(id);
    if (id.empty())
        Log::Error("[{}] AnimationEvent key is invalid!", GetName());
    else if (found != m_AnimationEvents.end() && found->second)
        return true;
    else if (found != m_AnimationEvents.end())
        Log::Error("[{}] AnimationEvent with key [{}] was deleted!", GetName(), id);
    else if (m_RequireEventIDsBeValid)
        Log::Error("[{}] Dict contains no AnimationEvent with key [{}]!", GetName(), id);
    return false;
}

bool AnimationEventReceiver::RegisterAnimationEvent(Ref<AnimationEventBase> event) {
    return event && Add(event, "Passed");
}

void AnimationEventReceiver::PopulateAnimationEventDict() {
    // A rebuild forgets registered events that are not attached to this object.
    m_AnimationEvents.clear();
    for (const Ref<AnimationEventBase>& event :
         GetComponents<AnimationEventBase>(Search::SkipDoomed))
        Add(event, "Attached");
}

bool AnimationEventReceiver::Add(Ref<AnimationEventBase> event, std::string_view origin) {
    if (event->GetEventID().empty()) {
        Log::Error("[{}] {} AnimationEvent has no ID!", GetName(), origin);
        return false;
    }
    // The first component to claim an id keeps it. Adding the same one again returns false without
    // an error.
    const auto [entry, isNew] = m_AnimationEvents.emplace(event->GetEventID(), event);
    if (entry->second != event)
        Log::Error("[{}] Attempting to add AnimationEvent to dict using duplicate key!", GetName());
    return isNew;
}

void FireAnimationEventBehaviour::Fire(const Animator& animator) const {
    if (const auto receiver = animator.GetComponent<AnimationEventReceiver>())
        receiver->FireAnimationEvent(m_EventID);
    else
        Log::Error(
            "Animation state machine behaviour {} is trying to fire animation event but the target animator doesn't have AnimationEventReceiver component attached!",
            GetType().GetShortName());
}

}
