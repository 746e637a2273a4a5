/*
 * Hosts routines and delayed calls for a behaviour by handing both to RoutineScheduler, which
 * tells them apart by kind. Delayed calls are small routines that wait and then run an action, so
 * they share the scheduler's timing, but they can be started while the object is inactive and
 * StopAllRoutines leaves them alone.
 */
#include "engine/scene/behaviour.h"

#include "engine/object/describe.h"
#include "engine/runtime/routine_scheduler.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::Behaviour, Engine::Component)

namespace Engine {
namespace {

using Kind = RoutineScheduler::Kind;

Routine CallAfter(float seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(float firstSeconds, float interval, Action<> action) {
    // Each due time counts from the last one, not from the late frame that served it: due at 1.0
    // with an interval of 0.5 and served at 1.02, the next is 1.5. Served at 2.6, the next is 2.6,
    // so one call stands for those of 1.5, 2.0 and 2.5.
    for (double due = Time::Now() + firstSeconds;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Guarded(action);
    }
}

}

Behaviour::~Behaviour() = default;

void Behaviour::EndRoutines() {
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    if (IsDoomed())
        return {};
    if (!GetObject()->IsActive()) {
        Log::Warning("A routine of {} was not started: '{}' is inactive.", GetType().GetName(),
                     GetName());
        return {};
    }
    // Set before Start, which runs the routine to its first wait: a StopAllRoutines reached in
    // that step needs the flag.
    m_HasHostedRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine), name, Kind::Routine);
}

void Behaviour::StopRoutine(std::string_view name) {
    // An empty name would match every routine of this host.
    if (!name.empty())
        RoutineScheduler::Stop(*this, Kind::Routine, name);
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(m_HasHostedRoutines, false))
        RoutineScheduler::Stop(*this, Kind::Routine);
}

RoutineHandle Behaviour::CallLater(float seconds, Action<> action, std::string_view name) {
    return RoutineScheduler::Start(*this, CallAfter(seconds, std::move(action)), name,
                                   Kind::DelayedCall);
}

RoutineHandle Behaviour::CallLater(float seconds, std::string_view method) {
    const Method* found = GetType().FindMethod(method);
    if (!found)
        throw std::logic_error(
            fmt::format("{} declares no method {}.", GetType().GetName(), method));
    // Named after the method, so CancelCalls with that name cancels it.
    return CallLater(seconds, {this, [this, found] { found->Call(*this); }}, method);
}

RoutineHandle Behaviour::CallRepeating(float firstSeconds, float interval, Action<> action,
                                       std::string_view name) {
    return RoutineScheduler::Start(*this, CallEvery(firstSeconds, interval, std::move(action)),
                                   name, Kind::DelayedCall);
}

void Behaviour::CancelCalls(std::string_view name) {
    RoutineScheduler::Stop(*this, Kind::DelayedCall, name);
}

bool Behaviour::HasPendingCall(std::string_view name) const {
    return RoutineScheduler::IsRunning(*this, Kind::DelayedCall, name);
}

void StartReturnedRoutine(Object& host, Routine&& routine, const char* name) {
    // Throws std::bad_cast when the host is not a Behaviour.
    dynamic_cast<Behaviour&>(host).StartRoutine(std::move(routine), name);
}

}
