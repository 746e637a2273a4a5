/*
 * Simulates a pool's surface as a row of damped springs and turns their lengths into the outline
 * of a spline shape. WaterArea makes the springs from a template when it is created, then on each
 * physics step moves them and rebuilds the shape from them. Falling bodies act on a spring only by
 * changing its speed, which the next Simulate picks up, and the springs' objects are moved along
 * with the outline so that their triggers stay at the surface.
 */
#include "minigames/escape_ride/water_area.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::WaterSpring, Engine::Behaviour,
             Fields(length, speed, speedFactor, currentRigidBody, currentCollider))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::WaterArea, Dudu::RestoredAfterPause,
             Fields(WaterSpringTemplate, pointCount, waterDistance, waterHeight, springLength,
                    tension, dampening, spread, maxSpringSpeed, curveFactor, iterations,
                    spriteShapeController, waterColllider),
             Methods(Invalidate))

namespace Dudu::Gorvane::EscapeQuelmont {

void WaterSpring::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (!currentCollider)
        currentCollider = GetComponent<Collider2D>();
}

void WaterSpring::OnOverlapStay(Ref<Collider2D> other) {
    if (other->IsTrigger())
        return;
    const Ref<Body2D> body = other->GetBody();
    if (!body || !body->IsDynamic() || body->GetVelocity().y >= 0)
        return;
    // The push grows with the whole velocity, sideways part included. A body moving at 5 with a
    // factor of 0.2 takes 1 off the speed, which Simulate then cuts to maxSpringSpeed.
    speed -= body->GetVelocity().Length() * speedFactor;
}

void WaterArea::OnCreate() {
    if (!WaterSpringTemplate)
        return;
    for (int index = 0; index < pointCount; ++index) {
        const Ref<WaterSpring> spring =
            Instantiate(WaterSpringTemplate, GetObject())->GetComponent<WaterSpring>();
        if (!spring)
            throw std::runtime_error("A water spring's template has no WaterSpring");
        // Starts at rest length, so that a new pool is flat and still.
        spring->length = springLength;
        springs.push_back(spring);
        if (waterColllider && spring->currentCollider)
            waterColllider->Ignore(spring->currentCollider);
    }
    Invalidate();
}

void WaterArea::OnPhysicsStep() {
    Simulate();
    Invalidate();
}

void WaterArea::Simulate() {
    for (const Ref<WaterSpring>& spring : springs) {
        // Caps the speed that bodies and neighbours left behind before the spring's own pull is
        // added, keeping its direction.
        if (std::abs(spring->speed) > maxSpringSpeed)
            spring->speed = std::copysign(maxSpringSpeed, spring->speed);
        // Pulls towards the rest length and loses a share of the speed. With a tension of 0.025, a
        // still spring at 0.4 of 0.5 gains 0.0025.
        spring->speed += tension * (springLength - spring->length) - spring->speed * dampening;
        spring->length += spring->speed;
    }
    const size_t count = springs.size();
    std::vector<float> leftDeltas(count);
    std::vector<float> rightDeltas(count);
    for (int pass = 0; pass < iterations; ++pass) {
        // Lengths are only read here and changed in the loop below, so each difference in a pass
        // comes from the same state. With a spread of 0.25, neighbours at 0.6 and 0.5 end the pass
        // at 0.575 and 0.525.
        for (size_t k = 0; k < count; ++k) {
            if (k > 0) {
                leftDeltas[k] = spread * (springs[k]->length - springs[k - 1]->length);
                springs[k - 1]->speed += leftDeltas[k];
            }
            if (k + 1 < count) {
                rightDeltas[k] = spread * (springs[k]->length - springs[k + 1]->length);
                springs[k + 1]->speed += rightDeltas[k];
            }
        }
        for (size_t k = 0; k < count; ++k) {
            if (k > 0)
                springs[k - 1]->length += leftDeltas[k];
            if (k + 1 < count)
                springs[k + 1]->length += rightDeltas[k];
        }
    }
}

void WaterArea::Invalidate() {
    // Two springs are the least that give a step between points; with one, the division below
    // would be by zero.
    if (!spriteShapeController || springs.size() < 2)
        return;
    std::vector<SplinePoint>& points = spriteShapeController->EditSpline().points;
    points.clear();
    const float step = waterDistance / float(springs.size() - 1);
    for (size_t index = 0; index < springs.size(); ++index) {
        const Ref<WaterSpring>& spring = springs[index];
        // A spring at rest length puts its point at waterHeight, one at half that length at half
        // the height.
        const Vector3 at{step * float(index), spring->length / springLength * waterHeight, 0};
        points.push_back({.position = at,
                          .tangentMode = TangentMode::Continuous,
                          .height = waterHeight,
                          .isCorner = false});
        spring->GetObject()->SetLocalPosition(at);
        if (spring->currentRigidBody)
            spring->currentRigidBody->MoveTo(spring->GetObject()->GetPosition().XY());
    }
    const Vector3 down{0, -1, 0};
    for (size_t j = 0; j < points.size(); ++j) {
        if (j + 1 < points.size()) {
            const Vector3 toNext = points[j + 1].position - points[j].position;
            points[j].leftTangent = -toNext * curveFactor;
            points[j].rightTangent = toNext * curveFactor;
        } else {
            points[j].leftTangent = (points[j - 1].position - points[j].position) * curveFactor;
            points[j].rightTangent = down * curveFactor;
        }
        if (j == 0)
            points[j].leftTangent = down * curveFactor;
    }
    // The bottom corners join only after the tangents are set, so that the loop above sees surface
    // points alone.
    points.insert(points.begin(), SplinePoint{.position = {0, 0, 0}});
    points.push_back(SplinePoint{.position = {waterDistance, 0, 0}});
    spriteShapeController->BakeCollider();
}

}
