/*
 * Settles shared work once: the first Succeed or Fail stores its outcome and Finish runs the
 * waiting callbacks, while later calls change nothing. An empty handle counts as done, so WhenDone
 * runs its action at once.
 */
#include "engine/runtime/operation.h"

namespace Engine {

Operation Operation::Begin() {
    Operation operation;
    operation.m_State = std::make_shared<State>();
    return operation;
}

void Operation::WhenDone(const Action<>& action) const {
    if (IsDone())
        action();
    else
        m_State->onDone.Add(action);
}

Wait Operation::operator co_await() const {
    return WaitUntil([operation = *this] { return operation.IsDone(); });
}

void Operation::SetProgress(float fraction, int64_t size) const {
    m_State->fraction = fraction;
    m_State->size = size;
}

void Operation::Succeed(std::vector<RefBase> results) const {
    if (IsDone())
        return;
    m_State->results = std::move(results);
    Finish(Status::Succeeded);
}

void Operation::Fail(std::string error) const {
    if (IsDone())
        return;
    m_State->error = std::move(error);
    Finish(Status::Failed);
}

void Operation::Finish(Status status) const {
    m_State->status = status;
    m_State->fraction = 1;
    // The list is taken out first, so callbacks and the handle copies they hold are let go once
    // run. One added meanwhile runs at once, as the status is already set.
    std::exchange(m_State->onDone, {}).RaiseGuarded();
}

}
