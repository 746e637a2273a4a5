#pragma once

#include "minigames/brinkwell/maze/game_data.h"

namespace Brinkwell::MazeNavigation {

enum class MovementRaycastHitType {
    UNKNOWN = 0,
    WALL = 1,
    INTERSECTION = 2,
    WAYPOINT_SWITCH = 3,
    EXIT_GATE = 4
};

/// Where a move in one direction would stop, and at what.
struct MovementRaycastQueryDirectionInfo {
    bool isHit = false;
    Vector3 hitPoint;
    MovementRaycastHitType hitType = MovementRaycastHitType::UNKNOWN;
    Ref<SceneObject> hitObject;
    /// The move ends a walk: a switch to press or the exit gate.
    bool isEnd = false;
};

/// One query's answer for each of the four axis directions; those not asked stay empty.
struct MovementRaycastQueryInfo {
    static constexpr Vector3 Forward{0, 0, 1};
    static constexpr Vector3 Back{0, 0, -1};
    static constexpr Vector3 Left{-1, 0, 0};
    static constexpr Vector3 Right{1, 0, 0};
    static constexpr std::array Directions = {Forward, Back, Left, Right};

    std::array<MovementRaycastQueryDirectionInfo, 4> results;

    /// Throws for anything but the four axis directions.
    MovementRaycastQueryDirectionInfo& Result(Vector3 direction);
    const MovementRaycastQueryDirectionInfo& Result(Vector3 direction) const;
    int ValidMovesCount() const;
    const MovementRaycastQueryDirectionInfo& ForwardResult() const { return results[0]; }
    const MovementRaycastQueryDirectionInfo& BackResult() const { return results[1]; }
    const MovementRaycastQueryDirectionInfo& LeftResult() const { return results[2]; }
    const MovementRaycastQueryDirectionInfo& RightResult() const { return results[3]; }
};

/// A walk being worked out, point by point in walking order.
struct MovementRaycastPathInfo {
    MovementRaycastHitType endType = MovementRaycastHitType::UNKNOWN;
    Ref<SceneObject> lastCollidedObject;
    std::vector<Vector3> points;
};

/// The maze is walked corridor by corridor, along the axes. Rays along the floor find where a move
/// stops by the names of what they cross: a wall, a junction's marker, a switch or the exit gate.
namespace MazePathfindingUtil {
/// The rays run this high above the floor.
inline constexpr float RayHeight = 0.1f;
inline constexpr float RayLength = 100;
/// A wall, switch or gate this near leaves no room to move.
inline constexpr float BlockedDistance = 1.2f;
/// How far from a wall or a locked gate a move stops.
inline constexpr float WallStandOff = 0.7f;
inline constexpr float SwitchStandOff = 0.4f;

/// Whether a move from the point in the direction is possible, and where and at what it stops.
bool GetRaycastHitPoint(Vector3 fromPosition, Vector3 direction, LayerMask rayCastLayerMask,
                        MovementRaycastQueryDirectionInfo& result);
MovementRaycastQueryInfo GetMovementRayCastInfo(Vector3 fromPosition, LayerMask rayCastLayerMask,
                                                std::span<const Vector3> directions);
/// Follows a corridor for as long as it offers exactly one way on, never back, and appends each
/// step to the path; it stops at a junction, a dead end, a switch or the gate.
void CalculateMovementPath(Vector3 fromPosition, LayerMask rayCastLayerMask,
                           std::vector<Vector3> directions, MovementRaycastPathInfo& movementPath);
/// The two directions across `direction`, then `direction` itself.
std::vector<Vector3> OnwardDirections(Vector3 direction);
}

}
