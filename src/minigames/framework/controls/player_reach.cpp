/*
 * Gathers the colliders around a player from a standing capsule, then adds those that a second
 * capsule meets when swept ahead.
 */
#include "minigames/framework/controls/player_reach.h"

namespace Dudu {

std::vector<Ref<Collider>> CollidersInReach(Vector3 at, Vector3 facing, const PlayerReach& reach,
                                            const QueryFilter& filter) {
    const Vector3 foot = at + Vector3::Down * reach.below;
    std::vector<Ref<Collider>> found = Physics3D::Overlap(
        Probe::Capsule(foot, at + Vector3::Up * reach.above, reach.radius), filter);
    for (const RayHit& hit : Physics3D::SweepAll(
             Probe::Capsule(foot, at + Vector3::Up * reach.aheadAbove, reach.aheadRadius), facing,
             reach.ahead, filter)) {
        // The sweep can meet what the standing capsule already overlaps; without this check a
        // collider would be listed twice.
        if (std::ranges::find(found, hit.collider) == found.end())
            found.push_back(hit.collider);
    }
    return found;
}

}
