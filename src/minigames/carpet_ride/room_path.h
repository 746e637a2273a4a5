#pragma once

#include "minigames/carpet_ride/brand/tellmoor_base.h"
#include "minigames/framework/paths/spline_shape_path.h"

namespace Tellmoor::MagicCarpetRide {

/// Lays copies of its templates along a Bezier path, one after another at a spacing, to draw the
/// way through the cave's rooms.
class MagicCarpetRideRoomPathDecorator : public Behaviour {
public:
    std::vector<Ref<Template>> Templates;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    /// Euler angles, in degrees, that turn every item.
    Vector3 lookAnglesOffset;
    Vector3 localScale = Vector3::One;
    /// A random roll about z, in degrees, for items that face along the path.
    float lookAngleOffsetMin = 0;
    float lookAngleOffsetMax = 0;
    bool isFacingForward = false;
    float distanceBetween = 0.1f;
    float distanceRangeMin = 0.1f;
    float distanceRangeMax = 0.1f;
    bool useDistanceRange = false;
    float startDistanceOffset = 0;
    float totalDistance = 0;
    /// Length left free at the path's end.
    float totalDistanceOffset = 0;
    Ref<SceneObject> containerTransform;
    bool isLocked = false;
    std::vector<Ref<SceneObject>> itemObjects;
    bool isDirty = false;

    bool HasSpline() const { return bool(pathSpline); }
    /// Lays the items anew, the old ones gone.
    void Build();
    void ClearAll();
    void OnPathChanged() { isDirty = true; }

    LUM_TYPE(MagicCarpetRideRoomPathDecorator)
};

/// The way through the cave's rooms drawn as a shape along its Bezier path, with markers at its
/// ends.
class VavavARevozJourneyProgressPath : public Dudu::Paths::PathSplineMovementPath {
    LUM_TYPE(VavavARevozJourneyProgressPath)
};

}
