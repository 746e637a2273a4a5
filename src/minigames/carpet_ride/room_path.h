#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/paths/spline_followers.h"
#include "minigames/framework/paths/spline_shape_path.h"

namespace Tellmoor::MagicCarpetRide {

/// Lays copies of its templates along a Bezier path, one after another at a spacing, to draw the
/// way through the cave's rooms. It lays them only when asked to, each at `localScale`.
class MagicCarpetRideRoomPathDecorator : public Dudu::Paths::SplineDecorator {
public:
    Vector3 localScale = Vector3::One;
    bool isLocked = false;

    /// The distances as its validation keeps them: the path's length, and the start and the
    /// spacing within what the path leaves free.
    struct Distances {
        float totalDistance = 0;
        float startDistanceOffset = 0;
        float distanceBetween = 0;
    };
    Distances ValidatedDistances() const;
    /// Keeps its distances within its path; without a path it does nothing.
    void Validate();

    /// Lays the items anew, the old ones gone.
    void Build();
    void OnPathChanged() { isDirty = true; }

private:
    void OnCreate() override { isDirty = false; }
    void OnLateFrame() override {}

    LUM_TYPE(MagicCarpetRideRoomPathDecorator)
};

/// The way through the cave's rooms drawn as a shape along its Bezier path, with markers at its
/// ends.
class VavavARevozJourneyProgressPath : public Dudu::Paths::PathSplineMovementPath {
    LUM_TYPE(VavavARevozJourneyProgressPath)
};

}
