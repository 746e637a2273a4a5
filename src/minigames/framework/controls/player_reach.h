#pragma once

#include "engine/engine.h"
#include "engine/physics3d/physics3d.h"

namespace Dudu {

/// Where a player's hands reach, in metres: a capsule standing about the player, and another
/// swept ahead of it the way it faces.
struct PlayerReach {
    float below = 1;
    float above = 8;
    float radius = 0.5f;
    float aheadAbove = 2;
    float aheadRadius = 0.5f;
    float ahead = 1;
};

/// The colliders that `filter` lets through within `reach` of a player standing at `at` and
/// facing `facing`, each once.
std::vector<Ref<Collider>> CollidersInReach(Vector3 at, Vector3 facing, const PlayerReach& reach,
                                            const QueryFilter& filter);

}
