/*
 * Applies one physics operation to a whole group of bodies or colliders, such as the parts of one
 * jointed figure. ThrowIn and RecordOrigins gather the bodies under a root, inactive ones
 * included, while the rest work on lists the caller keeps. Entries in those lists may be null and
 * are skipped. RecordOrigins and ReturnToOrigins form a pair: the first takes a snapshot of the
 * poses, and the second puts the bodies back into it at rest.
 */
#include "minigames/escape_ride/body_group.h"

namespace Dudu::Gorvane::EscapeQuelmont::BodyGroup {

void ThrowIn(const Ref<SceneObject>& root, Vector2 force, ForceMode forceMode, float torque,
             ForceMode torqueMode) {
    for (const Ref<Body2D>& body : root->GetComponentsInChildren<Body2D>(Search::WithInactive)) {
        body->AddForce(force, forceMode);
        body->AddTorque(torque, torqueMode);
    }
}

// Poses are stored relative to the parent, so the group returns to its shape wherever the root has
// moved since.
Origins RecordOrigins(const Ref<SceneObject>& root) {
    Origins origins;
    for (const Ref<Body2D>& body : root->GetComponentsInChildren<Body2D>(Search::WithInactive))
        origins.emplace_back(body, RigidBodyInfo{body->GetObject()->GetLocalPosition(),
                                                 body->GetObject()->GetLocalRotation(),
                                                 body->GetSleepMode()});
    return origins;
}

void ReturnToOrigins(const Origins& origins) {
    for (const auto& [body, info] : origins) {
        if (!body)
            continue;
        const Ref<SceneObject> object = body->GetObject();
        object->SetLocalPosition(info.position);
        object->SetLocalRotation(info.rotation);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // The body is placed explicitly from the world pose its object has just received, so that
        // physics and scene agree. This relies on parents coming before their children in the
        // list.
        body->SetPosition(object->GetPosition().XY());
        body->SetRotation(object->GetEulerAngles().z);
        // A body with any other sleep mode is left as it is.
        if (info.sleepMode == SleepMode::StartAwake)
            body->WakeUp();
        else if (info.sleepMode == SleepMode::StartAsleep)
            body->Sleep();
    }
}

// Shortens the vector but keeps its direction: (6, 8) with a limit of 5 becomes (3, 4).
Vector2 Capped(Vector2 velocity, float limit) {
    return velocity.Length() > limit ? velocity.Normalized() * limit : velocity;
}

// Keeps the sign: -12 with a limit of 10 becomes -10.
float Capped(float spin, float limit) {
    return std::abs(spin) > limit ? std::copysign(limit, spin) : spin;
}

// The limits, linear then angular, apply to the sum and not to the added part. A speed of 8 plus 5
// in the same direction under a limit of 10 ends at 10. Without limits the sum is used as it is.
void AddVelocity(const Bodies& bodies, Vector2 velocity, float angularVelocity,
                 std::optional<std::pair<float, float>> limits) {
    for (const Ref<Body2D>& body : bodies) {
        if (!body)
            continue;
        Vector2 linear = body->GetVelocity() + velocity;
        float angular = body->GetAngularVelocity() + angularVelocity;
        if (limits) {
            linear = Capped(linear, limits->first);
            angular = Capped(angular, limits->second);
        }
        body->SetVelocity(linear);
        body->SetAngularVelocity(angular);
    }
}

void SetVelocity(const Bodies& bodies, Vector2 velocity, float angularVelocity, bool wakes) {
    for (const Ref<Body2D>& body : bodies) {
        if (!body)
            continue;
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
        if (wakes)
            body->WakeUp();
    }
}

void SetDrag(const Bodies& bodies, float linear, float angular) {
    for (const Ref<Body2D>& body : bodies)
        if (body) {
            body->SetDrag(linear);
            body->SetAngularDrag(angular);
        }
}

void SetBodyType(const Bodies& bodies, BodyType type) {
    for (const Ref<Body2D>& body : bodies)
        if (body)
            body->SetBodyType(type);
}

void SetSimulated(const Bodies& bodies, bool value) {
    for (const Ref<Body2D>& body : bodies)
        if (body)
            body->SetSimulated(value);
}

// Carries the objects' world poses over to their bodies; velocities are left unchanged.
void MoveToTransforms(const Bodies& bodies) {
    for (const Ref<Body2D>& body : bodies)
        if (body) {
            body->SetPosition(body->GetObject()->GetPosition().XY());
            body->SetRotation(body->GetObject()->GetEulerAngles().z);
        }
}

// Visits each pair once: three colliders give 0-1, 0-2 and 1-2. Passing false makes them collide
// again.
void IgnoreEachOther(const Colliders& colliders, bool value) {
    for (size_t a = 0; a < colliders.size(); ++a)
        for (size_t b = a + 1; b < colliders.size(); ++b)
            if (colliders[a] && colliders[b])
                colliders[a]->Ignore(colliders[b], value);
}

// The collider may itself belong to the group; it is then not paired with itself.
void Ignore(const Colliders& colliders, const Ref<Collider2D>& collider, bool value) {
    for (const Ref<Collider2D>& own : colliders)
        if (own && collider && own != collider)
            own->Ignore(collider, value);
}

void IgnoreAll(const Colliders& colliders, const Colliders& others) {
    for (const Ref<Collider2D>& other : others)
        Ignore(colliders, other, true);
}

}
