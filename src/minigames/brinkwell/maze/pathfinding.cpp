/*
 * Walks a character through the maze by raycasts, turning one chosen move into a list of floor
 * points. Each step casts a ray along the allowed axes, stores one result per axis in a query
 * info, and goes on only while exactly one axis is open. Directions and results are parallel
 * arrays, so an index found in one is used in the other. Scene pieces are recognised by their
 * object names, which therefore decide where a walk may go and where it stops.
 */
#include "minigames/brinkwell/maze/pathfinding.h"

#include "engine/physics3d/physics3d.h"
#include "minigames/brinkwell/maze/exit_gate.h"

LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MovementRaycastHitType, UNKNOWN, WALL, INTERSECTION,
                  WAYPOINT_SWITCH, EXIT_GATE)

namespace Brinkwell::MazeNavigation {
namespace {

using Query = MovementRaycastQueryInfo;

// Gives the slot shared by Directions and results. A diagonal or zero vector matches no entry and
// throws, so callers pass the axis constants themselves.
int DirectionIndex(Vector3 direction) {
    const auto found = std::ranges::find(Query::Directions, direction);
    if (found == Query::Directions.end())
        throw std::invalid_argument(fmt::format("A maze move goes along an axis, not ({}, {}, {})",
                                                direction.x, direction.y, direction.z));
    return int(found - Query::Directions.begin());
}

// Matches a part anywhere in the name, case-sensitively, so numbered copies of a piece still
// count. A name holding two parts takes the first matching branch in GetRaycastHitPoint.
bool IsNamed(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

bool IsMazePiece(const std::string& name) {
    return IsNamed(name, SceneObjectName::WALL) || IsNamed(name, SceneObjectName::EXIT_GATE) ||
           IsNamed(name, SceneObjectName::INTERSECTION) ||
           IsNamed(name, SceneObjectName::WAYPOINT_SWITCH);
}

Vector3 FlatOnFloor(Vector3 point) {
    return {point.x, 0, point.z};
}

/// The point `distance` out from `anchor` along the normal, at the normal's own height share.
Vector3 StandOff(Vector3 anchor, Vector3 normal, float distance) {
    // The anchor's height is dropped first: anchor (4, 1, 0), normal (-1, 0, 0) and distance 0.5
    // give (3.5, 0, 0).
    const Vector3 point = FlatOnFloor(anchor) + distance * normal;
    return {point.x, distance * normal.y, point.z};
}

}

MovementRaycastQueryDirectionInfo& MovementRaycastQueryInfo::Result(Vector3 direction) {
    return results[DirectionIndex(direction)];
}

const MovementRaycastQueryDirectionInfo& MovementRaycastQueryInfo::Result(Vector3 direction) const {
    return results[DirectionIndex(direction)];
}

int MovementRaycastQueryInfo::ValidMovesCount() const {
    return int(std::ranges::count_if(results, &MovementRaycastQueryDirectionInfo::isHit));
}

// Only the nearest maze piece decides the result. If that piece is too close to move towards, the
// direction is closed, even when another piece lies beyond it.
bool MazePathfindingUtil::GetRaycastHitPoint(Vector3 fromPosition, Vector3 direction,
                                             LayerMask rayCastLayerMask,
                                             MovementRaycastQueryDirectionInfo& result) {
    // Clearing first matters because GetMovementRayCastInfo ignores the return value and its
    // callers read isHit from the slot.
    result = {};
    const Ray ray{{fromPosition.x, RayHeight, fromPosition.z}, direction};
    const std::vector<RayHit> hits =
        Physics3D::RaycastAll(ray, RayLength, QueryFilter(rayCastLayerMask, Triggers::Hit));

    // The nearest piece by where it stands, not by where the ray met it; so walls are built of
    // short pieces.
    const RayHit* nearest = nullptr;
    float nearestDistance = 0;
    for (const RayHit& hit : hits) {
        const Ref<SceneObject> object = hit.collider->GetObject();
        if (!IsMazePiece(object->GetName()))
            continue;
        const float distance = Vector3::Distance(fromPosition, object->GetPosition());
        if (!nearest || distance < nearestDistance) {
            nearest = &hit;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return false;

    const Ref<SceneObject> object = nearest->collider->GetObject();
    const std::string& name = object->GetName();
    const float contactDistance = Vector3::Distance(fromPosition, nearest->point);
    const bool hasRoom = contactDistance > BlockedDistance;
    if (IsNamed(name, SceneObjectName::WALL) && hasRoom) {
        result = {true, StandOff(nearest->point, nearest->normal, WallStandOff),
                  MovementRaycastHitType::WALL, object, false};
    } else if (IsNamed(name, SceneObjectName::WAYPOINT_SWITCH) && hasRoom) {
        result = {true, StandOff(object->GetPosition(), nearest->normal, SwitchStandOff),
                  MovementRaycastHitType::WAYPOINT_SWITCH, object, true};
    } else if (IsNamed(name, SceneObjectName::EXIT_GATE) && hasRoom) {
        // An unlocked gate with a movement target lets the walk pass to that target; otherwise it
        // stops in front of the gate. Both finish the path.
        const Ref<ExitGate> gate = object->GetComponentInParent<ExitGate>();
        const Vector3 end = gate && gate->isUnlocked && gate->movementTarget
                                ? FlatOnFloor(gate->movementTarget->GetPosition())
                                : StandOff(object->GetPosition(), nearest->normal, WallStandOff);
        result = {true, end, MovementRaycastHitType::EXIT_GATE, object, true};
    } else if (IsNamed(name, SceneObjectName::INTERSECTION)) {
        // Intersections need no minimum distance, and the walk goes to their centre rather than to
        // the contact point.
        result = {true, FlatOnFloor(object->GetPosition()), MovementRaycastHitType::INTERSECTION,
                  object, false};
    } else {
        return false;
    }
    return true;
}

MovementRaycastQueryInfo
MazePathfindingUtil::GetMovementRayCastInfo(Vector3 fromPosition, LayerMask rayCastLayerMask,
                                            std::span<const Vector3> directions) {
    MovementRaycastQueryInfo info;
    // Axes left out of directions keep their default slots and so do not count as moves.
    for (const Vector3 direction : directions)
        GetRaycastHitPoint(fromPosition, direction, rayCastLayerMask, info.Result(direction));
    return info;
}

std::vector<Vector3> MazePathfindingUtil::OnwardDirections(Vector3 direction) {
    // Leaves out the way back, which would otherwise count as a second open move and stop the walk
    // at once.
    if (direction == Query::Forward || direction == Query::Back)
        return {Query::Left, Query::Right, direction};
    return {Query::Forward, Query::Back, direction};
}

// Appends to movementPath without clearing it, and writes nothing if the first query has no single
// open move.
void MazePathfindingUtil::CalculateMovementPath(Vector3 fromPosition, LayerMask rayCastLayerMask,
                                                std::vector<Vector3> directions,
                                                MovementRaycastPathInfo& movementPath) {
    // Every step ends at a different wall or marker and never turns back, so a corridor ends;
    // the cap only guards against a maze whose pieces lie on top of one another.
    constexpr int MaxSteps = 1000;
    for (int step = 0; step < MaxSteps; ++step) {
        const MovementRaycastQueryInfo info =
            GetMovementRayCastInfo(fromPosition, rayCastLayerMask, directions);
        // Zero open moves is a dead end and two or more is a choice for the player. At a corner
        // where only Left is open, the count is 1 and the walk turns by itself.
        if (info.ValidMovesCount() != 1)
            return;
        const auto taken =
            std::ranges::find_if(info.results, &MovementRaycastQueryDirectionInfo::isHit);
        const Vector3 direction = Query::Directions[taken - info.results.begin()];
        // Overwritten on each step, so the object and end type always belong to the last point
        // added.
        movementPath.lastCollidedObject = taken->hitObject;
        movementPath.endType = taken->hitType;
        movementPath.points.push_back(taken->hitPoint);
        if (taken->isEnd)
            return;
        fromPosition = taken->hitPoint;
        directions = OnwardDirections(direction);
    }
    Log::Error("[MazePathfindingUtil] A corridor from ({}, {}) never ends", fromPosition.x,
               fromPosition.z);
}

}
