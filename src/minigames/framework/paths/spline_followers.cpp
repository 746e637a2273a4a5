/*
 * Sets objects onto a Bezier spline, converting samples from the space of the spline's object to
 * the world. Follower, mover and decorator go through Place with a distance along the path, while
 * the alignment reads one stored sample by its index. The decorator builds its copies once and
 * again when marked dirty; the others write their object's position frame after frame unless
 * locked or paused. The follower turns and wraps by a length cached in OnPathChanged, so that call
 * has to come after a change of the path.
 */
#include "minigames/framework/paths/spline_followers.h"

#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Paths::BezierSplinePathAlignment, Engine::Behaviour,
             Fields(sampleIndex, positionOffset, anglesOffset, isOffsetLocal, bezierSpline,
                    isLocked))
LUM_DESCRIBE(Dudu::Paths::SplineDecorator, Engine::Behaviour,
             Fields(onContentsChanged, Templates, pathSpline, lookAnglesOffset, lookAngleOffsetMin,
                    lookAngleOffsetMax, isFacingForward, distanceBetween, distanceRangeMin,
                    distanceRangeMax, useDistanceRange, startDistanceOffset, totalDistanceOffset,
                    containerTransform, canUpdateAtRuntime, itemObjects),
             Methods(Build, ClearAll, OnPathChanged))
LUM_DESCRIBE_ENUM(Dudu::Paths::SplineFollowPath::FollowPathMode, ONCE, LOOP, PING_PONG)
LUM_DESCRIBE(Dudu::Paths::SplineFollowPath, Engine::Behaviour,
             Fields(pathSpline, followMode, isLookingForward, lookAnglesOffset, moveSpeed, distance,
                    direction, isPaused),
             Methods(OnPathChanged))
LUM_DESCRIBE(Dudu::Paths::SplinePathMover, Engine::Behaviour,
             Fields(pathSpline, lookAnglesOffset, isLookingForward, distance, distanceOffset,
                    target))

namespace Dudu::Paths {

namespace {

/// Puts `object` on the spline, turned by `offset` from the path's direction or from the world.
void Place(Ref<SceneObject> object, const BezierSpline& spline, float distance, bool looksForward,
           Quaternion offset) {
    const BezierSpline::SplineCurveSample sample = spline.GetSampleAtDistance(distance);
    const Vector3 ahead = spline.GetObject()->TransformDirection(sample.direction);
    object->SetPosition(spline.GetObject()->TransformPoint(sample.position));
    // The up vector is the direction turned a quarter clockwise in the xy plane, so it is square
    // to a flat path: ahead (1, 0, 0) gives up (0, -1, 0). The offset multiplies on the right and
    // so turns about the object's own axes.
    object->SetRotation(
        looksForward ? Quaternion::LookRotation(ahead, {ahead.y, -ahead.x, 0}) * offset : offset);
}

}

void BezierSplinePathAlignment::OnLateFrame() {
    if (isLocked || !IsValid() || bezierSpline->GetSampleCount() == 0)
        return;
    // Written back to the field, so an index past the end settles on the last sample: 12 with 10
    // samples becomes 9. The count must be above 0 here, or the upper bound would be -1.
    sampleIndex = Math::Clamp(sampleIndex, 0, bezierSpline->GetSampleCount() - 1);
    const BezierSpline::SplineCurveSample& sample = bezierSpline->GetSampleAt(sampleIndex);
    const Ref<SceneObject> space = bezierSpline->GetObject();
    const Quaternion along =
        space->GetRotation() * Quaternion::LookRotation(Vector3::Forward, -sample.up);
    // A local offset turns with the path but takes no scale from the spline's object; otherwise it
    // runs along the world axes.
    GetObject()->SetPosition(space->TransformPoint(sample.position) +
                             (isOffsetLocal ? along * positionOffset : positionOffset));
    GetObject()->SetRotation(along * Quaternion::Euler(anglesOffset));
}

void SplineDecorator::OnLateFrame() {
    // Without a spline isDirty stays set, so the build happens in the first late frame after one
    // is assigned.
    if (isDirty && HasSpline())
        Build();
}

void SplineDecorator::ClearAll() {
    // The list is emptied before the first item is destroyed, so code that runs meanwhile finds
    // none of them here.
    for (const Ref<SceneObject>& item : std::exchange(itemObjects, {})) {
        Destroy(item);
    }
    itemDistances.clear();
}

// Starts from nothing on each call; with no templates or no positive gap the path stays bare. A
// direct call needs pathSpline set, which OnLateFrame checks for its own.
void SplineDecorator::Build() {
    constexpr float SmallestGap = 0.05f;
    isDirty = false;
    ClearAll();
    if (distanceBetween <= 0 || Templates.empty())
        return;
    totalDistance = pathSpline->GetTotalDistance();
    const float end = totalDistance - std::max(totalDistanceOffset, 0.0f);
    // With a path of 10, a gap of 3 and offsets of 1 at the start and 2 at the end, copies stand
    // at 1, 4 and 7. A distance equal to the end gets none.
    for (float distance = std::max(startDistanceOffset, 0.0f); distance < end;) {
        const Ref<Template> original = Templates[itemObjects.size() % Templates.size()];
        const Ref<SceneObject> item =
            Instantiate(original, containerTransform ? containerTransform : GetObject());
        item->SetName(original->GetRoot()->GetName());
        const float roll =
            isFacingForward ? RandomUtil::GetRange(lookAngleOffsetMin, lookAngleOffsetMax) : 0;
        Place(item, *pathSpline, distance, isFacingForward,
              Quaternion::Euler(lookAnglesOffset) * Quaternion::Euler(0, 0, roll));
        itemObjects.push_back(item);
        itemDistances[item] = distance;
        const float furtherGap =
            useDistanceRange ? RandomUtil::GetRange(distanceRangeMin, distanceRangeMax) : 0;
        // The random part may be negative. The floor keeps every step positive, without which the
        // loop might not end: 1 with a further -1.5 gives 0.05.
        distance += std::max(distanceBetween + furtherGap, SmallestGap);
    }
    onContentsChanged();
}

void SplineFollowPath::OnFrame() {
    if (isPaused)
        return;
    distance += Time::Delta() * moveSpeed * float(direction);
    if (distance >= totalDistance) {
        if (followMode == FollowPathMode::PING_PONG)
            direction = -1;
        // A loop keeps the overshoot: at 10.4 on a path of 10 it goes on from 0.4. The other modes
        // land exactly on the end. A length of 0 must not reach fmod, which would give NaN.
        const bool wraps = followMode == FollowPathMode::LOOP && totalDistance > 0;
        distance = wraps ? std::fmod(distance, totalDistance) : totalDistance;
    } else if (distance <= 0) {
        distance = 0;
        direction = 1;
    }
    Invalidate();
}

void SplineFollowPath::Invalidate() {
    // Comes first, so that the length and the sample used below belong to the current points.
    pathSpline->CalculatePathSamples();
    // The path may just have become shorter.
    distance = Math::Clamp(distance, 0, pathSpline->GetTotalDistance());
    // Without looking forward the object gets no rotation at all and lookAnglesOffset is ignored,
    // whereas SplinePathMover then applies its offset as a world rotation.
    Place(GetObject(), *pathSpline, distance, isLookingForward,
          isLookingForward ? Quaternion::Euler(lookAnglesOffset) : Quaternion());
}

void SplinePathMover::Invalidate() {
    if (!HasSplinePath() || !HasTarget())
        return;
    // With a path of 10 and an offset of 2 the target stops at 8. An offset longer than the path
    // gives the range 0 to 0 instead of an upper bound below the lower one.
    distance =
        Math::Clamp(distance, 0, std::max(pathSpline->GetTotalDistance() - distanceOffset, 0.0f));
    Place(target, *pathSpline, distance, isLookingForward, Quaternion::Euler(lookAnglesOffset));
}

}
