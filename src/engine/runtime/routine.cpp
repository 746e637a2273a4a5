/*
 * Runs coroutines as tasks, each a stack of nested routines of which only the innermost is
 * resumed. Start advances a new task at once to its first wait; after that Resume, called at set
 * moments of the frame, advances those whose wait is over. Awaiting a Wait records its deadline in
 * RunningTask, and awaiting a Routine pushes it on that task's stack. Stopping only marks a task;
 * its coroutine frames are destroyed in the pass at the frame's end.
 */
#include "engine/runtime/routine.h"

#include "engine/runtime/routine_scheduler.h"
#include "engine/runtime/time.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// One started routine, with the routines that it is awaiting.
struct RoutineTask {
    // Owns the outermost coroutine frame; destroying it also destroys the nested ones, held by
    // Routine objects inside it.
    Routine root;
    Ref<Behaviour> host;
    std::string name;
    RoutineScheduler::Kind kind;
    /// Outermost first. Each is owned by the frame of the one before it.
    std::vector<Routine::Handle> stack;
    Wait wait;
    int wakeFrame = 0;
    double wakeTime = 0;
    uint64_t waitingSincePass = 0;
    bool isWaiting = false;
    bool hasEnded = false;
};

namespace {

/// Keeps a wait that ends exactly on a frame from slipping to the next through rounding.
constexpr double TimeTolerance = 1e-6;

/// Never destroyed: unwinding suspended routines after `main` would touch a dismantled game.
std::vector<std::shared_ptr<RoutineTask>>& Tasks = *new std::vector<std::shared_ptr<RoutineTask>>;
// Set only while Advance runs. Both await_suspend functions rely on it, so a routine must be
// resumed through Advance.
RoutineTask* RunningTask = nullptr;
uint64_t Pass = 0;

double NowOn(Wait::Clock clock) {
    return clock == Wait::Clock::Game ? Time::Now() : Time::RealNow();
}

// One dead object anywhere on the stack ends the whole task, its outer routines too.
bool IsAlive(const RoutineTask& task) {
    return !task.hasEnded && task.host &&
           std::ranges::all_of(
               task.stack, [](Routine::Handle frame) { return frame.promise().self.IsAlive(); });
}

bool Matches(const RoutineTask& task, const Behaviour& host, RoutineScheduler::Kind kind,
             std::string_view name) {
    return task.host == &host && task.kind == kind && (name.empty() || task.name == name);
}

/// Runs the task up to its next wait.
void Advance(RoutineTask& task) {
    // A routine may start another in the middle of its step, which nests Advance, so the outer
    // task is put back at the end.
    RoutineTask* const outer = std::exchange(RunningTask, &task);
    task.isWaiting = false;
    while (!task.isWaiting && IsAlive(task)) {
        const Routine::Handle innermost = task.stack.back();
        innermost.resume();
        // Not done means that it reached a Wait, which ends the loop, or pushed a routine, which
        // the next round resumes.
        if (!innermost.done())
            continue;
        // The next round resumes the waiter, whose await_resume rethrows this routine's error. The
        // outermost has no waiter, so its error goes to Guarded instead.
        task.stack.pop_back();
        if (task.stack.empty()) {
            task.hasEnded = true;
            if (const std::exception_ptr error = innermost.promise().error)
                Guarded([&] { std::rethrow_exception(error); });
        }
    }
    RunningTask = outer;
}

bool IsDue(RoutineTask& task, Wait::Moment moment) {
    const Wait& wait = task.wait;
    if (!task.isWaiting || wait.moment != moment || task.waitingSincePass == Pass)
        return false;
    if (moment == Wait::Moment::Frame && Time::FrameCount() < task.wakeFrame)
        return false;
    // For Seconds(0.1) begun at 2.0, a frame at 2.0999999 already counts as 2.1.
    if (wait.clock != Wait::Clock::None && NowOn(wait.clock) + TimeTolerance < task.wakeTime)
        return false;
    // Comes before the condition, which may refer to objects that no longer exist. A doomed host's
    // task is passed over here, not marked as ended.
    if (!IsAlive(task) || task.host->IsDoomed())
        return false;
    try {
        return !wait.condition || wait.condition();
    } catch (...) {
        Log::CurrentException();
        task.hasEnded = true;
        return false;
    }
}

void RemoveEnded() {
    // Destroying a routine's locals may start or stop others, so the list is settled first.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    std::erase_if(Tasks, [&](const std::shared_ptr<RoutineTask>& task) {
        if (IsAlive(*task))
            return false;
        task->hasEnded = true;
        ended.push_back(task);
        return true;
    });
}

}

void Wait::await_suspend(std::coroutine_handle<>) {
    RoutineTask& task = *RunningTask;
    // Frames(3) awaited in frame 10 gives 13. Seconds keeps the default of one frame, so even
    // Seconds(0) resumes in the next frame at the earliest.
    task.wakeFrame = Time::FrameCount() + frames;
    task.wakeTime = clock == Clock::None ? 0 : NowOn(clock) + seconds;
    task.waitingSincePass = Pass;
    task.isWaiting = true;
    task.wait = *this;
}

Wait NextFrame() {
    return {};
}
Wait Frames(int count) {
    return {.frames = count};
}
Wait EndOfFrame() {
    return {.moment = Wait::Moment::FrameEnd};
}
Wait NextPhysicsStep() {
    return {.moment = Wait::Moment::PhysicsStep};
}
Wait Seconds(double seconds) {
    return {.clock = Wait::Clock::Game, .seconds = seconds};
}
Wait RealSeconds(double seconds) {
    return {.clock = Wait::Clock::Real, .seconds = seconds};
}
Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    RoutineScheduler::Enter(*this);
}

void Routine::await_resume() const {
    if (m_Handle && m_Handle.promise().error)
        std::rethrow_exception(m_Handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> task = m_Task.lock();
    return task && IsAlive(*task);
}

// The coroutine is not destroyed here, because it may be the one now running.
void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineTask> task = m_Task.lock())
        task->hasEnded = true;
}

Wait RoutineHandle::operator co_await() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

// The routine has run to its first wait, or to its end, before this returns, so the handle may
// already be finished.
RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine, std::string_view name,
                                      Kind kind) {
    const Routine::Handle frame = routine.m_Handle;
    const std::shared_ptr<RoutineTask> task(
        new RoutineTask{std::move(routine), &host, std::string(name), kind, {frame}});
    Tasks.push_back(task);
    Advance(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const Behaviour& host, Kind kind, std::string_view name) {
    for (const std::shared_ptr<RoutineTask>& task : Tasks) {
        if (Matches(*task, host, kind, name))
            task->hasEnded = true;
    }
}

bool RoutineScheduler::IsRunning(const Behaviour& host, Kind kind, std::string_view name) {
    return std::ranges::any_of(Tasks, [&](const auto& task) {
        return Matches(*task, host, kind, name) && IsAlive(*task);
    });
}

std::vector<const Behaviour*> RoutineScheduler::RunningHosts() {
    std::vector<const Behaviour*> hosts;
    for (const std::shared_ptr<RoutineTask>& task : Tasks) {
        if (IsAlive(*task))
            hosts.push_back(task->host.Get());
    }
    return hosts;
}

void RoutineScheduler::Resume(Wait::Moment moment) {
    ++Pass;
    // Fixing the count leaves out tasks started during this pass, which Start has already
    // advanced. The list may grow meanwhile; the reference below stays valid because it is to the
    // task, not to the list's slot.
    for (size_t i = 0, count = Tasks.size(); i < count; ++i) {
        RoutineTask& task = *Tasks[i];
        if (IsDue(task, moment))
            Advance(task);
    }
    if (moment == Wait::Moment::FrameEnd)
        RemoveEnded();
}

void RoutineScheduler::Enter(const Routine& routine) {
    RunningTask->stack.push_back(routine.m_Handle);
}

}
