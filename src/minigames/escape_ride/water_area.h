#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/spline_shape.h"
#include "minigames/framework/pauseable.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// One spring of a water surface; a body falling through its trigger pushes it down.
class WaterSpring : public Behaviour, public TriggerListener2D {
public:
    /// In rest lengths of the surface's springs.
    float length = 0;
    float speed = 0;
    float speedFactor = 0.2f;
    Ref<Body2D> currentRigidBody;
    Ref<Collider2D> currentCollider;

private:
    void OnCreate() override;
    void OnOverlapStay(Ref<Collider2D> other) override;

    LUM_TYPE(WaterSpring)
};

/// A pool whose surface is a row of springs that ripple and pass their waves along, drawn and
/// collided with as a shape rebuilt every physics step.
class WaterArea : public RestoredAfterPause {
public:
    Ref<Template> WaterSpringTemplate;
    int pointCount = 100;
    float waterDistance = 5;
    float waterHeight = 3;
    float springLength = 0.5f;
    float tension = 0.025f;
    float dampening = 0.025f;
    /// The share of a height difference passed to each neighbour in a pass.
    float spread = 0.25f;
    float maxSpringSpeed = 0.03f;
    float curveFactor = 0.8f;
    int iterations = 8;
    Ref<SplineShape> spriteShapeController;
    Ref<Collider2D> waterColllider;
    std::vector<Ref<WaterSpring>> springs;

    void Invalidate();
    /// One step of the springs and their spreading, without the shape.
    void Simulate();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    LUM_TYPE(WaterArea)
};

}
