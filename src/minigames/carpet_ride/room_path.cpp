#include "minigames/carpet_ride/room_path.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomPathDecorator,
             Dudu::Paths::SplineDecorator, Fields(localScale, isLocked), Watched(isDirty),
             Methods(Build, OnPathChanged))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::VavavARevozJourneyProgressPath,
             Dudu::Paths::PathSplineMovementPath)

namespace Tellmoor::MagicCarpetRide {

void MagicCarpetRideRoomPathDecorator::Build() {
    if (!pathSpline)
        return;
    SplineDecorator::Build();
    for (const Ref<SceneObject>& item : itemObjects)
        item->SetLocalScale(localScale);
}

}
