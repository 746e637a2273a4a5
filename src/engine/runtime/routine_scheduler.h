#pragma once

#include "engine/runtime/routine.h"

namespace Engine {

class Behaviour;

/// Runs the routines. Game code goes through `Behaviour`.
class RoutineScheduler {
public:
    enum class Kind {
        /// Ends when its host's object is deactivated.
        Routine,
        /// Goes on while the host's object is inactive.
        DelayedCall,
    };

    static RoutineHandle Start(Behaviour& host, Routine routine, std::string_view name, Kind kind);
    /// An empty name stands for all of that kind.
    static void Stop(const Behaviour& host, Kind kind, std::string_view name = {});
    static bool IsRunning(const Behaviour& host, Kind kind, std::string_view name = {});

    /// The host of each routine that runs now, once for each, for a count of what the program
    /// holds.
    static std::vector<const Behaviour*> RunningHosts();

    /// Resumes, in start order, those whose wait ends at this moment.
    static void Resume(Wait::Moment moment);

    /// Makes `routine` the innermost of the running task.
    static void Enter(const Routine& routine);
};

}
