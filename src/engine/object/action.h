#pragma once

#include "engine/base/log.h"
#include "engine/object/ref.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>

namespace Engine {

struct ForeverTag {};
/// The owner to name for a lambda that captures only values, references (`Ref`) and shared records.
inline constexpr ForeverTag Forever;

/// Whose callback it is: a tracked thing, or `Forever`.
class ActionOwner {
public:
    constexpr ActionOwner(ForeverTag) {}
    ActionOwner(const Tracked* owner) : ActionOwner(Ref<const Tracked>(owner)) {}
    ActionOwner(const RefBase& owner) : m_Id(owner.GetObjectId()), m_IsMortal(true) {}
    template <class T>
    ActionOwner(const std::shared_ptr<T>& owner) : ActionOwner(owner.get()) {}

    bool IsAlive() const { return !m_IsMortal || m_Id.Find(); }
    bool operator==(const ActionOwner&) const = default;

private:
    ObjectId m_Id;
    bool m_IsMortal = false;
};

/// What every `Action` is, whatever its arguments.
class ActionBase {
public:
    constexpr ActionBase() = default;
    ActionBase(const ActionBase& other);
    ActionBase(ActionBase&& other) noexcept;
    ActionBase& operator=(const ActionBase& other);
    ActionBase& operator=(ActionBase&& other) noexcept;
    ~ActionBase();

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return m_Body && m_Owner.IsAlive(); }
    /// The same method of the same owner, the same function, or copies of one lambda.
    bool IsSameAs(const ActionBase& other) const;
    bool IsOwnedBy(const ActionOwner& owner) const { return m_Owner == owner; }

protected:
    struct Body {
        virtual ~Body();
        std::atomic<int> users = 1;
        /// The bytes of the method or function pointer; zero for a lambda.
        std::array<uintptr_t, 2> identity{};
    };

    ActionBase(ActionOwner owner, Body* body) : m_Owner(owner), m_Body(body) {}

    ActionOwner m_Owner = Forever;
    Body* m_Body = nullptr;
};

/// A callback that is skipped when it is empty or its owner is gone. Write one as
/// `{this, &Class::Method}`, `{this, [this] {...}}`, `{Forever, [copy] {...}}`, a plain function or
/// a lambda that captures nothing. The callee may take all of the arguments or none.
template <class... Args>
class Action : public ActionBase {
    template <class F>
    static constexpr bool Fits = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    constexpr Action() = default;
    constexpr Action(std::nullptr_t) {}

    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) && Fits<F>
    Action(F function) : ActionBase(Forever, new Closure<F>(function)) {
        if constexpr (std::is_pointer_v<F>)
            std::memcpy(m_Body->identity.data(), &function, sizeof function);
    }

    template <class F>
        requires(!std::is_member_pointer_v<F>) && Fits<F>
    Action(ActionOwner owner, F function)
        : ActionBase(owner, new Closure<F>(std::move(function))) {}

    template <class T, class Signature, class Class>
    Action(T* owner, Signature Class::* method) : Action(Ref<T>(owner), method) {}

    template <class T, class Signature, class Class>
    Action(const Ref<T>& owner, Signature Class::* method)
        : ActionBase(owner, new MethodCall<Class, Signature>(owner.Get(), method)) {
        std::memcpy(m_Body->identity.data(), &method, sizeof method);
    }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The callee may overwrite or destroy this very action.
        const Action running = *this;
        static_cast<Callable*>(running.m_Body)->Call(std::forward<Args>(args)...);
    }

private:
    struct Callable : Body {
        virtual void Call(Args... args) = 0;
    };

    template <class F>
    struct Closure final : Callable {
        explicit Closure(F callee) : function(std::move(callee)) {}
        void Call(Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>)
                function(std::forward<Args>(args)...);
            else
                function();
        }
        F function;
    };

    template <class Class, class Signature>
    struct MethodCall final : Callable {
        MethodCall(Class* owner, Signature Class::* callee) : object(owner), method(callee) {}
        void Call(Args... args) override {
            if constexpr (std::is_invocable_v<Signature Class::*, Class*, Args...>)
                (object->*method)(std::forward<Args>(args)...);
            else
                (object->*method)();
        }
        Class* object;
        Signature Class::* method;
    };

    explicit Action(const ActionBase& erased) : ActionBase(erased) {}

    template <class...>
    friend class Event;
};

/// Runs game code on behalf of the engine: an exception is logged and ends only that call.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException();
    }
}

}
