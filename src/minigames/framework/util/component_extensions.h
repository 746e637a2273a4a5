#pragma once

#include "minigames/framework/motion/motion_manager.h"

/// Operations on the object of a component. With `withinChildren` the motion operations reach
/// inactive descendants too, and the update operations only active ones.
namespace Dudu::ComponentExtensions {

inline void DestroyObject(Ref<Object> object, bool doImmediately) {
    doImmediately ? DestroyNow(object) : Destroy(object);
}

template <class T>
bool ContainsComponent(Ref<Component> component, bool withinChildren = false) {
    return bool(withinChildren ? component->GetComponentInChildren<T>(Search::WithInactive)
                               : component->GetComponent<T>());
}

/// The object itself does not count.
template <class T>
bool ContainsComponentInParent(Ref<Component> component) {
    const Ref<SceneObject> parent = component->GetObject()->GetParent();
    return parent && parent->GetComponentInParent<T>(Search::WithInactive);
}

template <class T>
Ref<T> AddComponent(Ref<Component> component) {
    return component->AddComponent<T>();
}

template <class T>
void DestroySceneObjectWithComponent(Ref<Component> component, bool doImmediately = false) {
    if (ContainsComponent<T>(component))
        DestroyObject(component->GetObject(), doImmediately);
}

template <class T>
void RemoveComponent(Ref<Component> component, bool doImmediately = false) {
    DestroyObject(component->GetComponent<T>(Search::SkipDoomed), doImmediately);
}

template <class T>
void RemoveComponents(Ref<Component> component, bool doImmediately = false) {
    for (const Ref<T>& found : component->GetComponents<T>())
        DestroyObject(found, doImmediately);
}

/// Without children, asks only the object's first update behaviour.
bool HasUpdateBehaviour(Ref<Component> component, std::string_view id, bool withChildren = false);
Ref<UpdateBehaviour> AddUpdateBehaviour(Ref<Component> component, Action<> callback,
                                        std::string id = {});
void RemoveUpdateBehaviour(Ref<Component> component, std::string_view id,
                           bool withinChildren = false);
void RemoveUpdateBehaviours(Ref<Component> component, bool withinChildren = false);

Ref<MotionBehaviour> AddMotionBehaviour(Ref<Component> component, MotionPtr motion,
                                        std::string id = {}, bool removeIfOverlaps = true,
                                        bool isPauseable = true);
bool HasMotionBehvaiourById(Ref<Component> component, std::string_view id,
                            bool withinChildren = false);
void RemoveMotionBehaviours(Ref<Component> component, bool withinChildren = false);
void RemoveMotionBehaviours(Ref<Component> component, const RefBase& target,
                            bool withinChildren = false);
void RemoveMotionBehavioursById(Ref<Component> component, std::string_view id,
                                bool withinChildren = false);

/// A pause holds these up.
Ref<DelayedCallbackBehaviour> DelayCallback(Ref<Component> component, float time = 0,
                                            Action<> onComplete = {});
Ref<DelayedCallbackBehaviour> DelayCallback(Ref<Component> component, std::string id,
                                            float time = 0, Action<> onComplete = {});
/// On the object and its active descendants.
void StopDelayCallback(Ref<Component> component, std::string_view id);
/// On the object alone.
void StopAllDelayCallbacks(Ref<Component> component);

/// A routine, which goes on through a pause. With no time it waits for the end of the frame.
RoutineHandle DelayAction(Ref<Behaviour> component, float time = 0, Action<> onComplete = {});
RoutineHandle WaitForFrameEnd(Ref<Behaviour> component, Action<> onComplete = {});
RoutineHandle WaitForFixedUpdate(Ref<Behaviour> component, Action<> onComplete = {});

void StopAllAudioChannels(Ref<Component> component);

}
