#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"

namespace Dudu::Gorvane::EscapeQuelmont {

using namespace Lumtree;

/// A body's place on the track, to go back to.
struct RigidBodyInfo {
    Vector3 position;
    Quaternion rotation;
    SleepMode sleepMode = SleepMode::StartAwake;

    LUM_RECORD(RigidBodyInfo)
};

}

/// What the bike, the rider and the track's props do to all their bodies or colliders at once.
/// Destroyed entries are passed over.
namespace Dudu::Gorvane::EscapeQuelmont::BodyGroup {

using Bodies = std::vector<Ref<Body2D>>;
using Colliders = std::vector<Ref<Collider2D>>;
using Origins = std::vector<std::pair<Ref<Body2D>, RigidBodyInfo>>;

/// Pushes and turns every body below `root`, inactive ones too, once.
void ThrowIn(const Ref<SceneObject>& root, Vector2 force, ForceMode forceMode, float torque,
             ForceMode torqueMode);
/// Where every body below `root`, inactive ones too, stands now and how it starts.
Origins RecordOrigins(const Ref<SceneObject>& root);
/// Each body back where it was recorded, still, and awake or asleep as it started.
void ReturnToOrigins(const Origins& origins);

/// Cut to `limit`, keeping the direction or the sign.
Vector2 Capped(Vector2 velocity, float limit);
float Capped(float spin, float limit);

/// Adds to every body's velocities; with limits, cuts the sums to them.
void AddVelocity(const Bodies& bodies, Vector2 velocity, float angularVelocity,
                 std::optional<std::pair<float, float>> limits);
void SetVelocity(const Bodies& bodies, Vector2 velocity, float angularVelocity, bool wakes);
void SetDrag(const Bodies& bodies, float linear, float angular);
void SetBodyType(const Bodies& bodies, BodyType type);
void SetSimulated(const Bodies& bodies, bool value);
/// Each body to where its object stands.
void MoveToTransforms(const Bodies& bodies);

/// Every pair within the group.
void IgnoreEachOther(const Colliders& colliders, bool value);
/// `collider` against every one of the group.
void Ignore(const Colliders& colliders, const Ref<Collider2D>& collider, bool value);
/// Each of `others` against every one of the group, for good.
void IgnoreAll(const Colliders& colliders, const Colliders& others);

}
