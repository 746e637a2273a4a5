#pragma once

#include "engine/object/action.h"

#include <coroutine>
#include <exception>
#include <string>

namespace Engine {

struct RoutineTask;

/// What a routine can `co_await`, besides another routine. A class becomes awaitable with
/// `Wait operator co_await() const { return WaitUntil(...); }`.
struct [[nodiscard]] Wait {
    /// Where in the frame the routine resumes.
    enum class Moment { Frame, PhysicsStep, FrameEnd };
    enum class Clock { None, Game, Real };

    Moment moment = Moment::Frame;
    Clock clock = Clock::None;
    double seconds = 0;
    int frames = 1;
    std::function<bool()> condition;

    bool await_ready() const { return condition ? condition() : frames <= 0; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait NextFrame();
/// Does not wait for a count below 1.
Wait Frames(int count);
/// After this frame's drawing and destruction.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Game time; at least one frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Asked now, and then once a frame. The lambda may capture the routine's locals by reference.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

/// A coroutine that a behaviour hosts. It does nothing until it is given to `StartRoutine` or
/// awaited by a running routine. A routine that is a method of a tracked object ends with that
/// object, whoever hosts it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Tracked*>)
                self = &first;
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        ActionOwner self = Forever;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as part of the waiter, and passes its exception on.
    bool await_ready() const { return !m_Handle; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;

    friend class RoutineScheduler;
};

/// A started routine or a delayed call. Awaiting it waits until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself finishes its step.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> m_Task;
};

}

/// A routine outlives the call that made it, so it may hold no references: its parameters are
/// values, and it is a function or a method, never a lambda. Only the object of a method, which
/// comes first here, is a reference.
template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(!(std::is_reference_v<Rest> || ...) &&
                      !((std::is_same_v<Rest, std::string_view>) || ...) &&
                      !std::is_same_v<First, std::string_view>,
                  "a routine takes its parameters by value");
    static_assert(
        !std::is_reference_v<First> || !std::is_const_v<std::remove_reference_t<First>> ||
            std::is_convertible_v<std::remove_reference_t<First>*, const Engine::Tracked*>,
        "a routine takes its parameters by value, and is not a lambda");
    using promise_type = Engine::Routine::promise_type;
};
