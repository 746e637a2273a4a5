#pragma once

#include "engine/object/registration.h"

namespace Engine {

/// The moments of a frame at which the engine's systems do their work, in order.
enum class FramePhase {
    /// Loads finish and web replies arrive.
    Receive,
    Input,
    Pointer,
    // -- start hooks; then for each physics step that is due:
    PhysicsBegin,
    // -- physics-step hooks
    Physics,
    // -- routines that wait for a physics step
    PhysicsEnd,
    // -- frame hooks, routines
    Navigation,
    Animation,
    // -- late hooks
    Cameras,
    Layout,
    Draw,
    // -- destruction, routines that wait for the frame's end
    FrameEnd,
};

class FrameLoop {
public:
    /// Runs one frame that lasted `realSeconds`.
    static void Step(double realSeconds);
    /// The frames that fit in `seconds`, at the target frame rate.
    static void RunFor(double seconds);
    static void RunFrames(int count);

    /// Whether real time moves only with the frames, as in tests and under the driver.
    static bool IsClockStepped();

    /// Systems of one phase run in the order they were added.
    static bool AddSystem(FramePhase phase, void (*system)());
};

}

/// At file scope: `LUM_FRAME_STEP(Animation, &Engine::Animator::UpdateAll)`.
#define LUM_FRAME_STEP(Phase, ...)                                                                 \
    LUM_AT_LOAD(::Engine::FrameLoop::AddSystem(::Engine::FramePhase::Phase, __VA_ARGS__))
