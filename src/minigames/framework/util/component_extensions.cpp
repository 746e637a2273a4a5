/*
 * Adds, looks up and removes the behaviours that carry a component's updates, motions and delayed
 * calls, and starts routines for one-off waits. Lookups by id, and removals, go through `Find` and
 * `DestroyIf`, so they agree on which behaviours still count. No list is kept here: the components
 * on the scene objects are the only record, and an id is just a field on them that need not be
 * unique.
 */
#include "minigames/framework/util/component_extensions.h"

#include "minigames/framework/audio/audio_manager.h"

namespace Dudu::ComponentExtensions {

namespace {

/// Those that are not already on their way out.
template <class T>
std::vector<Ref<T>> Find(Ref<Component> component, bool withinChildren) {
    // The reach depends on the type and matters only for a search through children: a motion on an
    // inactive child is found, while an update, a delayed callback or an audio channel there is
    // passed over.
    constexpr Search Reach =
        std::is_same_v<T, MotionBehaviour> ? Search::WithInactive : Search::Active;
    // Behaviours already marked for destruction are skipped, so a lookup straight after a removal
    // does not report what was just removed.
    return withinChildren ? component->GetComponentsInChildren<T>(Reach | Search::SkipDoomed)
                          : component->GetComponents<T>(Search::SkipDoomed);
}

// Works on the list that `Find` has already gathered, so destroying a behaviour does not disturb
// the loop. Every match goes, not just the first.
template <class T, class Test>
void DestroyIf(Ref<Component> component, bool withinChildren, Test matches) {
    for (const Ref<T>& behaviour : Find<T>(component, withinChildren)) {
        if (matches(behaviour))
            Destroy(behaviour);
    }
}

constexpr auto Any = [](const auto&) { return true; };

// The test holds a view of the id and not a copy, so it must not outlive the caller's string. The
// uses here finish with it before they return.
auto WithId(std::string_view id) {
    return [id](const auto& behaviour) { return behaviour->id == id; };
}

// Both parameters are taken by value because the routine outlives the call that starts it: they
// live on in its frame, where references would dangle after the first wait.
Routine CallAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

}

bool HasUpdateBehaviour(Ref<Component> component, std::string_view id, bool withChildren) {
    const auto found = Find<UpdateBehaviour>(component, withChildren);
    return withChildren ? std::ranges::any_of(found, WithId(id))
                        : !found.empty() && found.front()->id == id;
}

Ref<UpdateBehaviour> AddUpdateBehaviour(Ref<Component> component, Action<> callback,
                                        std::string id) {
    const auto behaviour = component->AddComponent<UpdateBehaviour>();
    behaviour->id = std::move(id);
    behaviour->callback = std::move(callback);
    return behaviour;
}

void RemoveUpdateBehaviour(Ref<Component> component, std::string_view id, bool withinChildren) {
    DestroyIf<UpdateBehaviour>(component, withinChildren, WithId(id));
}

void RemoveUpdateBehaviours(Ref<Component> component, bool withinChildren) {
    DestroyIf<UpdateBehaviour>(component, withinChildren, Any);
}

Ref<MotionBehaviour> AddMotionBehaviour(Ref<Component> component, MotionPtr motion, std::string id,
                                        bool removeIfOverlaps, bool isPauseable) {
    // Clearing comes before the new behaviour is added, so that it cannot match itself, and before
    // `motion` is moved from, since the test reads it. Only this object's own behaviours are
    // cleared, not those of its children. With a null motion nothing is cleared, yet a behaviour
    // is still added.
    if (removeIfOverlaps && motion) {
        DestroyIf<MotionBehaviour>(component, false, [&](Ref<MotionBehaviour> other) {
            return other->currentMotion && other->currentMotion->Overlaps(*motion);
        });
    }
    const auto behaviour = component->AddComponent<MotionBehaviour>();
    behaviour->id = std::move(id);
    behaviour->currentMotion = std::move(motion);
    behaviour->isPauseable = isPauseable;
    return behaviour;
}

// Asks every motion behaviour it finds, with or without children, unlike `HasUpdateBehaviour`.
bool HasMotionBehvaiourById(Ref<Component> component, std::string_view id, bool withinChildren) {
    return std::ranges::any_of(Find<MotionBehaviour>(component, withinChildren), WithId(id));
}

void RemoveMotionBehaviours(Ref<Component> component, bool withinChildren) {
    DestroyIf<MotionBehaviour>(component, withinChildren, Any);
}

// Matches by what a motion acts on, which need not be the object that holds the behaviour:
// `component` says where to search and `target` which motions to remove.
void RemoveMotionBehaviours(Ref<Component> component, const RefBase& target, bool withinChildren) {
    DestroyIf<MotionBehaviour>(component, withinChildren, [&](Ref<MotionBehaviour> behaviour) {
        return behaviour->GetTargetObject() == MotionTarget(target);
    });
}

void RemoveMotionBehavioursById(Ref<Component> component, std::string_view id,
                                bool withinChildren) {
    DestroyIf<MotionBehaviour>(component, withinChildren, WithId(id));
}

Ref<DelayedCallbackBehaviour> DelayCallback(Ref<Component> component, float time,
                                            Action<> onComplete) {
    return DelayCallback(component, std::string(), time, std::move(onComplete));
}

Ref<DelayedCallbackBehaviour> DelayCallback(Ref<Component> component, std::string id, float time,
                                            Action<> onComplete) {
    const auto behaviour = component->AddComponent<DelayedCallbackBehaviour>();
    behaviour->id = std::move(id);
    behaviour->waitTime = time;
    behaviour->onComplete = std::move(onComplete);
    return behaviour;
}

void StopDelayCallback(Ref<Component> component, std::string_view id) {
    DestroyIf<DelayedCallbackBehaviour>(component, true, WithId(id));
}

void StopAllDelayCallbacks(Ref<Component> component) {
    DestroyIf<DelayedCallbackBehaviour>(component, false, Any);
}

// Zero and negative times both wait for the end of the frame. The wait is a routine and not a
// `DelayedCallbackBehaviour`, so `StopDelayCallback` and `StopAllDelayCallbacks` do not find it;
// keep the returned handle to refer to it later.
RoutineHandle DelayAction(Ref<Behaviour> component, float time, Action<> onComplete) {
    return component->StartRoutine(CallAfter(time > 0 ? Seconds(time) : EndOfFrame(), onComplete));
}

RoutineHandle WaitForFrameEnd(Ref<Behaviour> component, Action<> onComplete) {
    return component->StartRoutine(CallAfter(EndOfFrame(), onComplete));
}

RoutineHandle WaitForFixedUpdate(Ref<Behaviour> component, Action<> onComplete) {
    return component->StartRoutine(CallAfter(NextPhysicsStep(), onComplete));
}

void StopAllAudioChannels(Ref<Component> component) {
    for (const Ref<AudioChannel>& channel : Find<AudioChannel>(component, true)) {
        channel->Stop();
        channel->Destroy();
    }
}

}
