#pragma once

#include "engine/object/action.h"

#include <vector>

namespace Engine {

struct WiredCalls;

/// What every `Event` is, whatever its arguments.
class EventBase {
public:
    /// Removes every listener that `owner` added.
    void RemoveAllOf(const ActionOwner& owner);
    /// Removes the listeners that code added. Calls wired in content stay.
    void RemoveAll();
    /// Whether a raise would reach anyone.
    bool HasListeners() const;
    size_t GetWiredCount() const;
    /// Whether content wired a call to a method of this name.
    bool IsWiredTo(std::string_view methodName) const;

protected:
    void AddListener(const ActionBase& listener);
    void RemoveListener(const ActionBase& listener);
    bool ContainsListener(const ActionBase& listener) const;
    void Raise(const void* firstArgument, void (*call)(const ActionBase&, void*), void* context,
               bool guarded) const;

private:
    std::vector<ActionBase> m_Listeners;
    std::shared_ptr<const WiredCalls> m_Wired;

    friend class EventFieldType;
};

/// A list of actions, called in the order they were added. One added twice runs twice; removing
/// takes the latest. A raise calls those who listened when it began, so the list may change, or be
/// destroyed, meanwhile. An event that is a declared field can also be wired in content, and those
/// calls run first.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = Action<Args...>;

    void Add(const Listener& listener) { AddListener(listener); }
    void Remove(const Listener& listener) { RemoveListener(listener); }
    bool Contains(const Listener& listener) const { return ContainsListener(listener); }

    template <class Owner, class Callee>
    void Add(const Owner& owner, Callee callee) {
        AddListener(Listener(owner, std::move(callee)));
    }

    template <class Owner, class Signature, class Class>
    void Remove(const Owner& owner, Signature Class::* method) {
        RemoveListener(Listener(owner, method));
    }

    /// A listener's exception leaves this call, and the later listeners do not run.
    void operator()(Args... args) const { RaiseWith(false, args...); }

    /// For the engine's own events: a listener's exception is logged and the others still run.
    void RaiseGuarded(Args... args) const { RaiseWith(true, args...); }

private:
    void RaiseWith(bool guarded, Args&... args) const {
        auto call = [&](const ActionBase& listener) { (Listener(listener))(args...); };
        const void* addresses[] = {std::addressof(args)..., nullptr};
        Raise(
            addresses[0],
            [](const ActionBase& listener, void* context) {
                (*static_cast<decltype(call)*>(context))(listener);
            },
            &call, guarded);
    }
};

}
