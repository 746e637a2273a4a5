#pragma once

#include "engine/engine.h"

namespace Core {

inline namespace ComponentExtentions {

template <class T>
void GetComponentIfNull(const Component* component, Ref<T>& field) {
    if (!field)
        field = component->GetComponent<T>();
}

template <class T>
void GetComponentInParentIfNull(const Component* component, Ref<T>& field) {
    if (!field)
        field = component->GetComponentInParent<T>();
}

template <class T>
void GetComponentInChildrenIfNullRecursive(Ref<SceneObject> parent, Ref<T>& field) {
    if (!field)
        field = parent->GetComponentInChildren<T>(Search::WithInactive);
}

template <class T>
void GetComponentInChildrenIfNull(const Component* component, Ref<T>& field) {
    GetComponentInChildrenIfNullRecursive(component->GetObject(), field);
}

// These wait in a routine on `component`, so they stop with it.

void RunNextFrame(Ref<Behaviour> component, Action<> a_Callback);
/// Inside the call for a count below 1.
void RunAfterFrames(Ref<Behaviour> component, int a_DelayFrames, Action<> a_Callback);
void RunAfterSeconds(Ref<Behaviour> component, float a_Seconds, Action<> a_Callback);
void RunAfterSecondsRealtime(Ref<Behaviour> component, float a_Seconds, Action<> a_Callback);
/// The predicate is asked only while the callback's owner lives, so it may capture that owner.
void RunWhenReady(Ref<Behaviour> component, std::function<bool()> a_Predicate, Action<> a_Callback);

}

}
