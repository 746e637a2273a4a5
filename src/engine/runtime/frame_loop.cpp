/*
 * Runs a frame as a fixed sequence of registered systems, lifecycle hooks, waiting routines, scene
 * requests and destruction. AddSystem files systems by phase, and Step walks the phases, repeating
 * the physics ones for each step that is due. RunFor and RunFrames drive Step with frames of equal
 * length.
 */
#include "engine/runtime/frame_loop.h"

#include "engine/runtime/application.h"
#include "engine/runtime/routine_scheduler.h"
#include "engine/runtime/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

std::vector<void (*)()>& SystemsOf(FramePhase phase) {
    // Built on first use, so systems added during static initialisation find it ready in whatever
    // order source files are initialised.
    static std::array<std::vector<void (*)()>, size_t(FramePhase::FrameEnd) + 1> systems;
    return systems[size_t(phase)];
}

void Run(FramePhase phase) {
    for (size_t i = 0; i < SystemsOf(phase).size(); ++i)
        Guarded(SystemsOf(phase)[i]);
}

void RunPhysicsStep() {
    Lifecycle::RunStartHooks();
    Run(FramePhase::PhysicsBegin);
    Lifecycle::RunHooks(Hook::PhysicsStep);
    Run(FramePhase::Physics);
    RoutineScheduler::Resume(Wait::Moment::PhysicsStep);
    Run(FramePhase::PhysicsEnd);
}

}

bool FrameLoop::AddSystem(FramePhase phase, void (*system)()) {
    SystemsOf(phase).push_back(system);
    return true;
}

void FrameLoop::Step(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Scenes::ApplyRequests();
    Run(FramePhase::Receive);
    Run(FramePhase::Input);
    Run(FramePhase::Pointer);
    Lifecycle::RunStartHooks();
    Scenes::CompleteRequests();

    // With 0.02 s steps and 0.05 s of game time outstanding, two steps run and 0.01 s stays for
    // later frames. The call that returns false also restores the frame's own times for the hooks
    // below.
    while (Time::NextPhysicsStep())
        RunPhysicsStep();

    Lifecycle::RunStartHooks();
    Lifecycle::RunHooks(Hook::Frame);
    RoutineScheduler::Resume(Wait::Moment::Frame);
    // What was made in this frame starts before it is first animated and drawn.
    Lifecycle::RunStartHooks();
    Run(FramePhase::Navigation);
    Run(FramePhase::Animation);
    Lifecycle::RunHooks(Hook::LateFrame);
    Lifecycle::RunStartHooks();
    Run(FramePhase::Cameras);
    Run(FramePhase::Layout);
    Run(FramePhase::Draw);

    Graveyard::FinishDoomed();
    RoutineScheduler::Resume(Wait::Moment::FrameEnd);
    Run(FramePhase::FrameEnd);
    // Takes what the frame-end routines and systems doomed after the first pass.
    Graveyard::FinishDoomed();
    Graveyard::FreeMemory();
}

void FrameLoop::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Application::GetTargetFrameRate())));
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Step(1.0 / Application::GetTargetFrameRate());
}

}
