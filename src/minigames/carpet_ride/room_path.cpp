/*
 * Keeps a path decorator's start offset and spacing within the length of its spline, and scales
 * the items it lays. `ValidatedDistances` works out the permitted values without changing the
 * decorator; `Validate` stores them, while the content check compares them with a room's saved
 * values and logs the differences.
 */
#include "minigames/carpet_ride/room_path.h"

#include "engine/content/content_check.h"
#include "minigames/framework/paths/bezier_spline.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomPathDecorator,
             Dudu::Paths::SplineDecorator, Fields(localScale, isLocked), Watched(isDirty),
             Methods(Build, OnPathChanged, Validate))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::VavavARevozJourneyProgressPath,
             Dudu::Paths::PathSplineMovementPath)

namespace Tellmoor::MagicCarpetRide {

namespace {

// Above zero, so a validated spacing is never zero or negative.
constexpr float SmallestSpacing = 0.05f;

/// Within [low, high]; where the path leaves less than `low`, `low`.
float KeepWithin(float value, float low, float high) {
    // The order matters: `max` comes last, so `low` wins when the bounds cross. A value of 3
    // within 0 and -1 gives 0, a case that `std::clamp` leaves undefined.
    return std::max(low, std::min(value, high));
}

}

MagicCarpetRideRoomPathDecorator::Distances
MagicCarpetRideRoomPathDecorator::ValidatedDistances() const {
    // Needs a spline, which both callers check for first. Samples are calculated if there are none
    // yet, before the length is read.
    if (pathSpline->GetSamples().empty())
        pathSpline->CalculatePathSamples();
    Distances kept;
    kept.totalDistance = pathSpline->GetTotalDistance();
    // With a length of 10 and an offset of 2, 8 is free: a start of 9 becomes 8, and a spacing of
    // 0.01 becomes 0.05.
    const float free = kept.totalDistance - totalDistanceOffset;
    kept.startDistanceOffset = KeepWithin(startDistanceOffset, 0, free);
    kept.distanceBetween = KeepWithin(distanceBetween, SmallestSpacing, free);
    return kept;
}

void MagicCarpetRideRoomPathDecorator::Validate() {
    if (!pathSpline)
        return;
    const Distances kept = ValidatedDistances();
    totalDistance = kept.totalDistance;
    startDistanceOffset = kept.startDistanceOffset;
    distanceBetween = kept.distanceBetween;
}

void MagicCarpetRideRoomPathDecorator::Build() {
    if (!pathSpline)
        return;
    SplineDecorator::Build();
    // The scale is set after the base has laid the items, and replaces whatever scale they came
    // with. The distances are used as they stand, since `Validate` is not called here.
    for (const Ref<SceneObject>& item : itemObjects)
        item->SetLocalScale(localScale);
}

namespace {

void CheckRoomPaths(SceneObject& root, const std::string& address) {
    for (const Ref<MagicCarpetRideRoomPathDecorator>& path :
         root.GetComponentsInChildren<MagicCarpetRideRoomPathDecorator>(Search::WithInactive)) {
        if (!path->HasSpline())
            continue;
        const auto kept = path->ValidatedDistances();
        const std::string name = path->GetObject()->GetName();
        const auto report = [&](std::string_view field, float value, float validated) {
            // Small rounding differences pass: 8.0005 against 8 is accepted, 8.002 is logged.
            // Logging lets the check go on to the remaining paths.
            if (std::abs(value - validated) > 1e-3f)
                Log::Error("{}: {} {} is {}, where its path of {} keeps it at {}", address, name,
                           field, value, kept.totalDistance, validated);
        };
        report("startDistanceOffset", path->startDistanceOffset, kept.startDistanceOffset);
        report("distanceBetween", path->distanceBetween, kept.distanceBetween);
    }
}

}

}

LUM_CONTENT_CHECK(&Tellmoor::MagicCarpetRide::CheckRoomPaths)
