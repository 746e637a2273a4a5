/*
 * Runs callbacks after a delay. The functions all end in RunAfter, started as a routine on the
 * given component, and differ in the wait they pass to it.
 */
#include "core/events/component_extentions.h"

namespace Core {
namespace {

// Takes both by value, so the routine has its own copies after the caller has returned.
Routine RunAfter(Wait wait, Action<> callback) {
    co_await wait;
    callback();
}

}

void ComponentExtentions::RunNextFrame(Ref<Behaviour> component, Action<> a_Callback) {
    RunAfterFrames(component, 1, a_Callback);
}

void ComponentExtentions::RunAfterFrames(Ref<Behaviour> component, int a_DelayFrames,
                                         Action<> a_Callback) {
    component->StartRoutine(RunAfter(Frames(a_DelayFrames), a_Callback));
}

void ComponentExtentions::RunAfterSeconds(Ref<Behaviour> component, float a_Seconds,
                                          Action<> a_Callback) {
    component->StartRoutine(RunAfter(Seconds(a_Seconds), a_Callback));
}

void ComponentExtentions::RunAfterSecondsRealtime(Ref<Behaviour> component, float a_Seconds,
                                                  Action<> a_Callback) {
    component->StartRoutine(RunAfter(RealSeconds(a_Seconds), a_Callback));
}

void ComponentExtentions::RunWhenReady(Ref<Behaviour> component, std::function<bool()> a_Predicate,
                                       Action<> a_Callback) {
    // Testing the callback first ends the wait once its owner is gone, and keeps the predicate,
    // which may capture that owner, from being called.
    const Wait ready =
        WaitUntil([a_Predicate, a_Callback] { return !a_Callback || a_Predicate(); });
    component->StartRoutine(RunAfter(ready, a_Callback));
}

}
