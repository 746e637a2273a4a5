/*
 * Finds the race's environment, lays a spline along its ground on request, and tells by an
 * object's tag whether a collider belongs to a racer.
 */
#include "minigames/vornash/vehicle_chase/scene_environment.h"

#include "minigames/framework/tracks/ground_surface.h"

LUM_DESCRIBE(Vornash::ZoboRacers::SceneEnvironment, Engine::Behaviour, Fields(pathBezierSpline),
             Methods(CreatePathSpline))

namespace Vornash::ZoboRacers {

Ref<SceneEnvironment> SceneEnvironment::Current() {
    return FindComponent<SceneEnvironment>(Search::WithInactive);
}

void SceneEnvironment::CreatePathSpline() {
    const Ref<Dudu::GroundSurface> ground =
        GetObject()->GetComponentInChildren<Dudu::GroundSurface>(Search::WithInactive);
    // Without a ground piece below the environment nothing is created, and pathBezierSpline keeps
    // what it held.
    if (!ground)
        return;
    const Ref<SceneObject> holder = SceneObject::Create("pathSpline", GetObject());
    holder->SetPosition(ground->GetObject()->GetPosition());
    pathBezierSpline = holder->AddComponent<Dudu::Paths::BezierSpline>();
    pathBezierSpline->Clear();
    // The ground's tangents are offsets from their point, while the path takes handle positions: a
    // point at (10, 2) with a right tangent of (3, 1) gets that handle at (13, 3).
    for (const SplinePoint& point : ground->CopySpline().points)
        pathBezierSpline->AddPoint(point.position, point.position + point.leftTangent,
                                   point.position + point.rightTangent,
                                   Dudu::Paths::BezierSpline::Mode::MIRRORED);
    pathBezierSpline->RemoveLast();
    pathBezierSpline->CalculatePathSamples();
}

// A null collider counts as untagged, so IsRacer is false for it too.
bool HasTag(const Ref<Collider2D>& collider, std::string_view tag) {
    return collider && collider->GetObject()->GetTag() == tag;
}

bool IsRacer(const Ref<Collider2D>& collider) {
    return HasTag(collider, GameTagName::CHARACTER) || HasTag(collider, GameTagName::VEHICLE);
}

}
