/*
 * Queues requests for ways and answers them at the start of a frame. Send puts a request in
 * Pending, AnswerAll empties that list, and Wait answers a single request at once. A request
 * leaves the pending status once, by Answer or Cancel, and its callback is dropped then.
 */
#include "engine/navigation/nav_path_request.h"

#include "engine/navigation/navigation.h"
#include "engine/runtime/frame_loop.h"

LUM_FRAME_STEP(Receive, [] {
    // The ground changes first, so that the ways found below already go round cuts that have
    // moved.
    Engine::Navigation::ApplyChanges();
    Engine::NavPathRequest::AnswerAll();
})

namespace Engine {

namespace {

// Shares ownership, so a sent request is answered even if its sender let go of it.
std::vector<std::shared_ptr<NavPathRequest>> Pending;

}

std::shared_ptr<NavPathRequest> NavPathRequest::Start(Vector3 from, Vector3 to,
                                                      Action<const NavPathRequest&> onAnswer,
                                                      float reach) {
    std::shared_ptr<NavPathRequest> request = Create(from, to, reach);
    request->Send(std::move(onAnswer));
    return request;
}

std::shared_ptr<NavPathRequest> NavPathRequest::Create(Vector3 from, Vector3 to, float reach) {
    std::shared_ptr<NavPathRequest> request(new NavPathRequest());
    request->m_From = from;
    request->m_To = to;
    request->m_Reach = reach;
    return request;
}

void NavPathRequest::Send(Action<const NavPathRequest&> onAnswer) {
    if (m_IsSent || !IsPending())
        return;
    m_IsSent = true;
    m_OnAnswer = std::move(onAnswer);
    Pending.push_back(shared_from_this());
}

void NavPathRequest::SetCorners(std::vector<Vector3> corners) {
    m_Corners = std::move(corners);
    m_Length = 0;
    for (size_t i = 1; i < m_Corners.size(); ++i)
        m_Length += Vector3::Distance(m_Corners[i - 1], m_Corners[i]);
}

void NavPathRequest::Wait() {
    if (IsPending())
        Answer();
}

void NavPathRequest::Cancel() {
    if (!IsPending())
        return;
    m_Status = Status::Cancelled;
    m_OnAnswer = nullptr;
    std::erase_if(Pending, [this](const auto& request) { return request.get() == this; });
}

void NavPathRequest::AnswerAll() {
    // Taken out whole, so that a request sent by a callback waits for the next call instead of
    // growing the list being walked. One cancelled meanwhile is skipped by Wait.
    const std::vector<std::shared_ptr<NavPathRequest>> due = std::move(Pending);
    Pending.clear();
    for (const std::shared_ptr<NavPathRequest>& request : due)
        request->Wait();
}

void NavPathRequest::Answer() {
    // Kept alive through the callback, which may drop the last other hold on it.
    const std::shared_ptr<NavPathRequest> self = shared_from_this();
    std::erase_if(Pending, [this](const auto& request) { return request.get() == this; });
    const std::optional<NavPath> path = Navigation::FindPath(m_From, m_To, m_Reach);
    m_Status = !path ? Status::Failed : path->reachesGoal ? Status::Complete : Status::Partial;
    if (path)
        SetCorners(path->corners);
    // The status is already set, so a callback that calls Wait or Cancel changes nothing. Clearing
    // the member releases what the callback holds.
    const Action<const NavPathRequest&> onAnswer = std::move(m_OnAnswer);
    m_OnAnswer = nullptr;
    onAnswer(*this);
}

}
