/*
 * Walks an object along a path over the navigation mesh. UpdateAll calls Update on each enabled
 * agent, which catches up with outside changes, moves m_Footing, the agent's point on the ground,
 * and then places the object m_BaseOffset above it. m_Corners holds the way still to go in
 * reverse, with the next corner at the back and the goal at the front. IsOnMesh calls CatchUp, so
 * asking it first makes m_Footing current before a path is sought.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/object/describe.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::NavAgent, Engine::Component,
             Fields(m_Speed, m_Acceleration, m_AngularSpeed, m_StoppingDistance, m_BaseOffset),
             Watched(m_IsOnMesh, m_Velocity, m_Corners))
LUM_FRAME_STEP(Navigation, &Engine::NavAgent::UpdateAll)

namespace Engine {

namespace {

/// How far from walkable ground a destination may lie.
constexpr float DestinationReach = 10;
constexpr float ArrivalTolerance = 0.001f;

std::vector<NavAgent*> Running;

}

void NavAgent::OnEnable() {
    Running.push_back(this);
    m_KnownPosition.reset();
}

void NavAgent::OnDisable() {
    std::erase(Running, this);
    m_IsOnMesh = false;
    ClearPath();
}

bool NavAgent::IsOnMesh() {
    CatchUp();
    return m_IsOnMesh;
}

bool NavAgent::Warp(Vector3 position) {
    // With the path left in place, CatchUp would see the new position and plan a way from there to
    // the old destination.
    ClearPath();
    const std::optional<Vector3> footing = Navigation::FindFooting(position);
    GetObject()->SetPosition(footing ? *footing + Vector3::Up * m_BaseOffset : position);
    return footing.has_value();
}

std::optional<NavPath> NavAgent::FindPath(Vector3 destination) {
    return IsOnMesh() ? Navigation::FindPath(m_Footing, destination) : std::nullopt;
}

void NavAgent::SetPath(NavPath path) {
    if (!IsOnMesh() || path.corners.empty())
        return;
    const Vector3 goal = path.corners.back();
    // A path found from somewhere else would lead through walls.
    if (Vector3::Distance(path.corners.front(), m_Footing) > ArrivalTolerance)
        path = FindPath(goal).value_or(NavPath{{m_Footing}});
    // Corners A, B, C are stored as C, B: the agent already stands at A, and reached corners can
    // be popped off the back.
    m_Corners.assign(path.corners.rbegin(), path.corners.rend() - 1);
    if (HasPath()) {
        const Vector3 heading = (m_Corners.back() - m_Footing).Normalized();
        // Only the speed along the new heading is kept: 4 at 60 degrees to it becomes 2, and speed
        // away from it becomes 0.
        m_Velocity = heading * std::max(Vector3::Dot(m_Velocity, heading), 0.0f);
    } else {
        ClearPath();
    }
}

bool NavAgent::SetDestination(Vector3 destination) {
    std::optional<NavPath> path = FindPath(destination);
    if (!path) {
        if (const auto nearest = Navigation::FindNearest(destination, DestinationReach))
            path = FindPath(*nearest);
    }
    if (path)
        SetPath(*path);
    return path.has_value();
}

Vector3 NavAgent::GetDestination() const {
    return HasPath() ? m_Corners.front() : GetObject()->GetPosition();
}

float NavAgent::GetRemainingDistance() const {
    float distance = 0;
    for (size_t i = 0; i < m_Corners.size(); ++i)
        distance += Vector3::Distance(m_Corners[i],
                                      i + 1 < m_Corners.size() ? m_Corners[i + 1] : m_Footing);
    return distance;
}

void NavAgent::ClearPath() {
    m_Corners.clear();
    m_Velocity = {};
}

void NavAgent::UpdateAll() {
    for (NavAgent* agent : Running)
        agent->Update(Time::Delta());
}

void NavAgent::Update(float seconds) {
    if (!IsOnMesh())
        return;
    if (seconds > 0 && HasPath())
        FollowPath(seconds);
    else if (seconds > 0 && m_Velocity != Vector3::Zero)
        Coast(seconds);

    const Vector3 position = m_Footing + Vector3::Up * m_BaseOffset;
    if (position != m_KnownPosition) {
        GetObject()->SetPosition(position);
        // Read back because CatchUp compares with GetPosition; a rounding difference would look
        // like a move by someone else.
        m_KnownPosition = GetObject()->GetPosition();
    }
}

// Finds its feet again when someone else has moved the object, or the ground has changed.
void NavAgent::CatchUp() {
    const Vector3 position = GetObject()->GetPosition();
    if (!IsRunning() ||
        (m_KnownPosition == position && m_KnownRevision == NavSurface::GetRevision()))
        return;
    const std::optional<Vector3> footing =
        Navigation::FindFooting(position - Vector3::Up * m_BaseOffset);
    // Position and revision are noted before SetDestination, which comes back here through
    // IsOnMesh and would otherwise recurse without end.
    m_KnownPosition = position;
    m_KnownRevision = NavSurface::GetRevision();
    m_IsOnMesh = footing.has_value();
    m_Footing = footing.value_or(position);
    if (!m_IsOnMesh || (HasPath() && !SetDestination(GetDestination())))
        ClearPath();
}

void NavAgent::FollowPath(float seconds) {
    const float remaining = GetRemainingDistance() - m_StoppingDistance;
    // The highest speed from which m_Acceleration can still stop in time: with 8 and a distance of
    // 1, it is 4.
    const float brakingSpeed = std::sqrt(2 * m_Acceleration * std::max(remaining, 0.0f));
    const float speed = std::min(
        Math::MoveTowards(m_Velocity.Length(), m_IsStopped ? 0 : m_Speed, m_Acceleration * seconds),
        brakingSpeed);

    // Inside the stopping distance `remaining` is negative, so the loop is skipped and the path is
    // cleared below.
    float stride = std::min(speed * seconds, remaining);
    Vector3 place = m_Footing;
    Vector3 heading;
    while (stride > 0 && HasPath()) {
        const Vector3 way = m_Corners.back() - place;
        heading = way.Normalized();
        place = Vector3::MoveTowards(place, m_Corners.back(), stride);
        // A stride of 0.5 to a corner 0.3 away leaves 0.2 for the next leg; below 0 the corner was
        // not reached.
        stride -= way.Length();
        if (stride >= 0)
            m_Corners.pop_back();
    }
    m_Velocity = heading * speed;
    // The straight line between corners can run above or below the ground, so the height is looked
    // up again.
    if (heading != Vector3::Zero)
        m_Footing = place.WithY(Navigation::FindFooting(place).value_or(place).y);
    if (!HasPath() || remaining - speed * seconds < ArrivalTolerance)
        ClearPath();

    if (m_AngularSpeed > 0 && heading.XZ() != Vector2::Zero) {
        SceneObject& object = *GetObject();
        object.SetRotation(Quaternion::RotateTowards(object.GetRotation(),
                                                     Quaternion::LookRotation(heading.WithY(0)),
                                                     m_AngularSpeed * seconds));
    }
}

void NavAgent::Coast(float seconds) {
    // The move uses the old velocity, which slows afterwards: 3 with an acceleration of 8 becomes
    // 2.2 after 0.1 seconds.
    m_Footing = Navigation::Slide(m_Footing, m_Footing + m_Velocity * seconds);
    m_Velocity = Vector3::MoveTowards(m_Velocity, {}, m_Acceleration * seconds);
}

}
