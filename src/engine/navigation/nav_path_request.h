#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/object/action.h"

#include <memory>

namespace Engine {

/// A way asked for in one frame and found at the start of a later one, or at once by `Wait`. Both
/// of its ends are taken to the walkable ground nearest to them, within `reach`, so that a walker
/// may ask from inside its own cut and for a goal inside a solid.
class NavPathRequest : public std::enable_shared_from_this<NavPathRequest> {
public:
    enum class Status {
        Pending,
        /// The way reaches the goal.
        Complete,
        /// The goal is cut off, and the way ends as near to it as one can get.
        Partial,
        /// One of the ends has no ground near it.
        Failed,
        Cancelled,
    };

    /// How far from walkable ground an end may lie, in metres, unless asked otherwise.
    static constexpr float DefaultReach = 3;

    /// `onAnswer` is called once, when the way is found or has failed; not when it is cancelled.
    static std::shared_ptr<NavPathRequest> Start(Vector3 from, Vector3 to,
                                                 Action<const NavPathRequest&> onAnswer = {},
                                                 float reach = DefaultReach);
    /// A request that waits to be sent, or to be answered by `Wait`.
    static std::shared_ptr<NavPathRequest> Create(Vector3 from, Vector3 to,
                                                  float reach = DefaultReach);
    /// Asks for the way of a request made by `Create`; nothing once it has been sent.
    void Send(Action<const NavPathRequest&> onAnswer = {});

    Vector3 GetFrom() const { return m_From; }
    Vector3 GetTo() const { return m_To; }
    Status GetStatus() const { return m_Status; }
    bool IsPending() const { return m_Status == Status::Pending; }
    /// Complete or partial.
    bool HasPath() const { return m_Status == Status::Complete || m_Status == Status::Partial; }
    /// From the start to the end, both included; empty unless the request has a path.
    const std::vector<Vector3>& GetCorners() const { return m_Corners; }
    /// The length of the way, in metres.
    float GetLength() const { return m_Length; }
    /// Puts another way in place of the one found, as a smoothing of it does; its length follows.
    void SetCorners(std::vector<Vector3> corners);

    /// Finds the way now, if it is still pending.
    void Wait();
    /// Drops a pending request unanswered.
    void Cancel();

    /// Answers the requests that were started before this call.
    static void AnswerAll();

private:
    NavPathRequest() = default;

    void Answer();

    Vector3 m_From;
    Vector3 m_To;
    float m_Reach = DefaultReach;
    Action<const NavPathRequest&> m_OnAnswer;
    Status m_Status = Status::Pending;
    bool m_IsSent = false;
    std::vector<Vector3> m_Corners;
    float m_Length = 0;
};

}
