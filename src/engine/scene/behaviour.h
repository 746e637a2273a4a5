#pragma once

#include "engine/object/event.h"
#include "engine/runtime/routine.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that can host routines and delayed calls.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// Runs the routine up to its first wait inside this call. It goes on while the component is
    /// disabled, and ends when the object is deactivated or the component destroyed. On an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// After `seconds` of game time, and never inside this call. Delayed calls go on while the
    /// object is inactive. `name` serves to cancel them.
    RoutineHandle CallLater(float seconds, Action<> action, std::string_view name = {});
    /// A declared method, by name.
    RoutineHandle CallLater(float seconds, std::string_view method);
    RoutineHandle CallRepeating(float firstSeconds, float interval, Action<> action,
                                std::string_view name = {});
    /// With no name, all of them.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name = {}) const;

private:
    void EndRoutines() final;

    bool m_HasHostedRoutines = false;

    LUM_TYPE(Behaviour)
};

}
