/*
 * Lets code subscribe to animator states starting and ending, in two ways. An AnimationEvents
 * behaviour carries its own events and is looked up by name. An AnimationEventNode has none: it
 * passes its tag to the manager beside the animator, which raises the events of the entry with
 * that tag, so nodes sharing a tag share subscribers.
 */
#include "hub/animation/animation_events.h"

LUM_DESCRIBE(Hub::AnimationEvents, Engine::StateBehaviour, Fields(name, clearOnCall))
LUM_DESCRIBE(Hub::AnimationEventNode, Engine::StateBehaviour, Fields(m_Tag))
LUM_DESCRIBE_RECORD(Hub::AnimationEventManager::AnimationEvents,
                    Fields(Tag, OnAnimationStarted, OnAnimationEnded))
LUM_DESCRIBE(Hub::AnimationEventManager, Engine::Behaviour, Fields(m_Animator, m_AnimationEvents))

namespace Hub {
namespace {

Ref<AnimationEventManager> FindManager(const Animator& animator) {
    const auto manager = animator.GetComponent<AnimationEventManager>();
    if (!manager)
        Log::Warning(
            "AnimationEventNode exists on an Animator without an AnimationEventManager component");
    return manager;
}

}

Ref<AnimationEvents> AnimationEvents::Find(Ref<Animator> animator, std::string_view name) {
    for (const Ref<AnimationEvents>& events : animator->GetBehaviours<AnimationEvents>()) {
        if (events->name == name)
            return events;
    }
    return {};
}

void AnimationEvents::OnEnter(Animator&, const StateInfo& state) {
    OnAnimationStarted(state.length);
    // Entering clears only the start subscribers; those for the finish stay until the state is
    // left.
    if (clearOnCall)
        OnAnimationStarted.RemoveAll();
}

void AnimationEvents::OnExit(Animator&, const StateInfo&) {
    OnAnimationFinished();
    if (clearOnCall)
        OnAnimationFinished.RemoveAll();
}

void AnimationEventNode::OnEnter(Animator& animator, const StateInfo& state) {
    if (const auto manager = FindManager(animator))
        manager->TriggerStartEvent(*this, state.length);
}

void AnimationEventNode::OnExit(Animator& animator, const StateInfo&) {
    if (const auto manager = FindManager(animator))
        manager->TriggerEndEvent(*this);
}

AnimationEventManager::AnimationEvents&
AnimationEventManager::GetAnimationEvents(std::string_view tag) {
    AnimationEvents* entry = FindEntry(tag);
    // The assignment belongs to the last branch alone. Each miss empties the one shared m_Unknown,
    // so what was subscribed through an earlier miss is gone.
    return entry ? *entry : m_Unknown = {};
}

void AnimationEventManager::TriggerStartEvent(const AnimationEventNode& node, float duration) {
    if (const AnimationEvents* entry = FindEntryToTrigger(node))
        entry->OnAnimationStarted(duration);
}

void AnimationEventManager::TriggerEndEvent(const AnimationEventNode& node) {
    if (const AnimationEvents* entry = FindEntryToTrigger(node))
        entry->OnAnimationEnded();
}

void AnimationEventManager::RefreshEventList() {
    if (!GetAnimator())
        return;
    // The new list is built apart because GetAnimationEvents still reads the old one for the
    // entries to keep.
    std::vector<AnimationEvents> entries;
    for (const Ref<AnimationEventNode>& node : GetAnimator()->GetBehaviours<AnimationEventNode>()) {
        // Nodes tagged A, B, A give the two entries A and B. The tag is written afterwards because
        // a new entry starts as a copy of the blank m_Unknown. Old entries whose tag no node
        // carries are dropped.
        if (std::ranges::count(entries, node->GetTag(), &AnimationEvents::Tag) == 0)
            entries.emplace_back(GetAnimationEvents(node->GetTag())).Tag = node->GetTag();
    }
    m_AnimationEvents = std::move(entries);
}

AnimationEventManager::AnimationEvents* AnimationEventManager::FindEntry(std::string_view tag) {
    const auto found = std::ranges::find(m_AnimationEvents, tag, &AnimationEvents::Tag);
    // Points into the vector, so it must not be kept across RefreshEventList.
    return found == m_AnimationEvents.end() ? nullptr : &*found;
}

AnimationEventManager::AnimationEvents*
AnimationEventManager::FindEntryToTrigger(const AnimationEventNode& node) {
    AnimationEvents* entry = FindEntry(node.GetTag());
    if (!entry)
        Log::Warning(
            "An animation event node has attempted to trigger an event, but isn't recognised by the manager");
    return entry;
}

}
