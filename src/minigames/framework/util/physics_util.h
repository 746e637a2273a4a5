#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "floors.h"

namespace Dudu::PhysicsUtil {

/// Where a flight leads. It is true when something is hit.
struct Prediction {
    Ref<Collider2D> hitCollider;
    Vector2 hitPoint;
    Vector2 normal;
    float distance = 0;
    /// From the body's position to the hit, or one for each step.
    std::vector<Vector2> trajectoryPoints;

    explicit operator bool() const { return bool(hitCollider); }
};

/// Follows a freely flying body to the first hit that `validate` accepts, which has to turn down
/// the body's own colliders. `timeScale` lengthens the steps.
Prediction PredictCollision(Ref<Body2D> rigidbody,
                            const std::function<bool(const RayHit2D&)>& validate,
                            int maxSteps = 200, LayerMask layerMask = QueryFilter::UsualLayers,
                            float timeScale = 10, float radius = 0.01f);

}
