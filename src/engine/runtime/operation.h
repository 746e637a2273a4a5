#pragma once

#include "engine/object/event.h"
#include "engine/runtime/routine.h"

namespace Engine {

/// A handle on work that finishes in a later frame. Copies share the work, and a routine can
/// await one. An empty handle counts as failed.
class Operation {
public:
    enum class Status { Pending, Succeeded, Failed };

    /// Pending work, for whoever will call `Succeed` or `Fail`.
    static Operation Begin();

    /// False when empty or released.
    bool IsValid() const { return m_State != nullptr; }
    Status GetStatus() const { return m_State ? m_State->status : Status::Failed; }
    bool IsDone() const { return GetStatus() != Status::Pending; }
    bool HasSucceeded() const { return GetStatus() == Status::Succeeded; }
    /// From 0 to 1.
    float GetFraction() const { return m_State ? m_State->fraction : 0; }
    std::string GetError() const { return m_State ? m_State->error : ""; }
    /// The bytes that the work reads.
    int64_t GetSize() const { return m_State ? m_State->size : 0; }

    /// Runs `action` when the work has succeeded or failed; at once if it already has.
    void WhenDone(const Action<>& action) const;
    Wait operator co_await() const;
    /// Empties this handle. The work goes on for the other copies and for its callbacks.
    void Release() { m_State.reset(); }

    /// Forgets the callbacks of work that will never finish, such as a load at quit. They may
    /// hold a copy of this handle, which would otherwise keep the work alive for ever.
    void Abandon() const {
        if (m_State)
            m_State->onDone = {};
    }

    void SetProgress(float fraction, int64_t size = 0) const;
    void Succeed(std::vector<RefBase> results = {}) const;
    void Fail(std::string error) const;

protected:
    struct State {
        Status status = Status::Pending;
        float fraction = 0;
        int64_t size = 0;
        bool isHeld = false;
        std::string error;
        std::vector<RefBase> results;
        Event<> onDone;
    };

    std::shared_ptr<State> m_State;

private:
    void Finish(Status status) const;
};

/// An operation that yields objects.
template <class T>
class Load : public Operation {
public:
    Load() = default;
    explicit Load(Operation operation) : Operation(std::move(operation)) {}

    /// None until the load has succeeded.
    Ref<T> GetResult() const {
        const bool has = m_State && !m_State->results.empty();
        return has ? Ref<T>::FromId(m_State->results[0].GetObjectId()) : Ref<T>();
    }

    std::vector<Ref<T>> GetResults() const {
        std::vector<Ref<T>> results;
        for (size_t i = 0; m_State && i < m_State->results.size(); ++i)
            results.push_back(Ref<T>::FromId(m_State->results[i].GetObjectId()));
        return results;
    }

    /// Like `WhenDone`, with the result: none after a failure.
    void WhenLoaded(const Action<Ref<T>>& action) const {
        // Weakly, or the work would hold itself: a load that never ends would never be freed.
        const std::weak_ptr<State> work = m_State;
        WhenDone({Forever, [work, action] {
                      Load load;
                      load.m_State = work.lock();
                      action(load.GetResult());
                  }});
    }
};

}
