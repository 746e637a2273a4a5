/*
 * Steps a body's flight forward without moving the body, sweeping a small circle along each step
 * until a hit passes the caller's test.
 */
#include "minigames/framework/util/physics_util.h"

#include "engine/runtime/time.h"

namespace Dudu::PhysicsUtil {

Prediction PredictCollision(Ref<Body2D> rigidbody,
                            const std::function<bool(const RayHit2D&)>& validate, int maxSteps,
                            LayerMask layerMask, float timeScale, float radius) {
    const PhysicsSettings& settings = Physics2D::Settings();
    // One step of the forecast in seconds. A step length of 0.02, 8 iterations and a time scale of
    // 10 give 0.02 / 8 * 10 = 0.025.
    const float seconds = Time::GetStepLength() / float(settings.velocityIterations) * timeScale;
    const Vector2 fall = settings.gravity.XY() * (rigidbody->GetGravityScale() * seconds * seconds);
    const float damping = 1 - seconds * rigidbody->GetDrag();

    Prediction prediction;
    Vector2 position = rigidbody->GetPosition();
    // From here on velocity is held as distance per step, which is why `fall` carries the seconds
    // squared.
    Vector2 step = rigidbody->GetVelocity() * seconds;
    for (int count = 0; count < maxSteps; ++count) {
        step = (step + fall) * damping;
        prediction.distance += step.Length();
        const auto hits = Physics2D::SweepAll(Probe2D::Circle(position, radius), step.Normalized(),
                                              step.Length(), layerMask);
        if (const auto hit = std::ranges::find_if(hits, validate); hit != hits.end()) {
            prediction.hitCollider = hit->collider;
            prediction.hitPoint = hit->point;
            prediction.normal = hit->normal;
            prediction.trajectoryPoints.push_back(hit->point);
            break;
        }
        // The start of the step is stored, so the first point is the body's own position.
        prediction.trajectoryPoints.push_back(position);
        position += step;
    }
    return prediction;
}

}
