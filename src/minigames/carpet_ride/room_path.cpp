#include "minigames/carpet_ride/room_path.h"

#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideRoomPathDecorator, Engine::Behaviour,
             Fields(Templates, pathSpline, lookAnglesOffset, localScale, lookAngleOffsetMin,
                    lookAngleOffsetMax, isFacingForward, distanceBetween, distanceRangeMin,
                    distanceRangeMax, useDistanceRange, startDistanceOffset, totalDistance,
                    totalDistanceOffset, containerTransform, isLocked),
             Watched(isDirty), Methods(Build, ClearAll, OnPathChanged))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::VavavARevozJourneyProgressPath,
             Dudu::Paths::PathSplineMovementPath)

namespace Tellmoor::MagicCarpetRide {

void MagicCarpetRideRoomPathDecorator::ClearAll() {
    for (const Ref<SceneObject>& item : itemObjects) {
        if (item)
            Destroy(item);
    }
    itemObjects.clear();
}

void MagicCarpetRideRoomPathDecorator::Build() {
    ClearAll();
    if (distanceBetween <= 0 || Templates.empty() || !pathSpline)
        return;
    const Ref<SceneObject> path = pathSpline->GetObject();
    const Ref<SceneObject> parent = containerTransform ? containerTransform : GetObject();
    const float end = pathSpline->GetTotalDistance() - totalDistanceOffset;
    float distance = Math::Clamp(startDistanceOffset, 0, std::max(end, 0.0f));
    for (size_t index = 0; distance < end; ++index) {
        const Ref<Template>& original = Templates[index % Templates.size()];
        const Ref<SceneObject> item = Instantiate(original);
        item->SetName(std::string(original->GetRoot()->GetName()));
        item->SetParent(parent, true);
        const Dudu::Paths::BezierSpline::SplineCurveSample sample =
            pathSpline->GetSampleAtDistance(distance);
        const Vector3 position = path->TransformPoint(sample.position);
        item->SetPosition(position);
        item->SetLocalScale(localScale);
        const Quaternion offset = Quaternion::Euler(lookAnglesOffset);
        if (isFacingForward) {
            const Vector3 direction = path->TransformDirection(sample.direction);
            const Quaternion look =
                Quaternion::LookRotation(direction, Vector3::Cross(direction, Vector3::Forward));
            const float roll = Dudu::RandomUtil::GetRange(lookAngleOffsetMin, lookAngleOffsetMax);
            item->SetRotation(look * offset * Quaternion::Euler(0, 0, roll));
        } else {
            item->SetRotation(offset);
        }
        itemObjects.push_back(item);
        distance += distanceBetween;
        if (useDistanceRange)
            distance += Dudu::RandomUtil::GetRange(distanceRangeMin, distanceRangeMax);
    }
}

}
