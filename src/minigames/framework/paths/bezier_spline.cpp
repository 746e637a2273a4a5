/*
 * Keeps a chain of cubic curves as a flat list of anchors and handles, and samples it into a table
 * that maps distance to position and direction. Edits change the points, let UpdatePoint bring the
 * opposite handle into line, and end by rebuilding the table and raising onPathChanged. Lookups by
 * distance read that table, while lookups by progress evaluate the curve directly. Segment n
 * starts at point 3n, and the arithmetic on indices throughout depends on that layout.
 */
#include "minigames/framework/paths/bezier_spline.h"

#include "engine/base/format.h"

LUM_DESCRIBE_ENUM(Dudu::Paths::BezierSpline::ControlPointPathMode, FREE, ALIGNED, MIRRORED)
LUM_DESCRIBE(Dudu::Paths::BezierSpline, Engine::Behaviour,
             Fields(onPathChanged, curveSteps, points, pathModes, isLooped),
             Methods(CalculatePathSamples))

namespace Dudu::Paths {

Vector3 BezierUtil::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

Vector3 BezierUtil::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float s = 1 - t;
    return 3 * s * s * (p1 - p0) + 6 * s * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

BezierSpline::SplineCurveSample BezierSpline::SplineCurveSample::Lerp(const SplineCurveSample& a,
                                                                      const SplineCurveSample& b,
                                                                      float value) {
    // The index stays that of the earlier sample. Blended directions are not normalized again, so
    // between samples on a bend they are shorter than 1.
    return {a.index, Math::Lerp(a.distance, b.distance, value),
            Vector3::Lerp(a.position, b.position, value),
            Vector3::Lerp(a.direction, b.direction, value), Vector3::Lerp(a.up, b.up, value)};
}

void BezierSpline::OnCreate() {
    if (points.empty())
        return;
    // Modes are filled up first, since later edits look one up for the anchor they touch. Building
    // directly, not through CalculatePathSamples, raises no event here.
    Invalidate();
    BuildSamples();
}

void BezierSpline::Clear() {
    points.clear();
    pathModes.clear();
    pathSamples.clear();
}

void BezierSpline::AddFirstPoint(Vector3 point, Vector3 tangentRight, Mode pathMode) {
    points.insert(points.end(), {point, tangentRight});
    pathModes.push_back(pathMode);
}

void BezierSpline::AddPoint(Vector3 point, Vector3 tangentLeft, Vector3 tangentRight,
                            Mode pathMode) {
    // The very first anchor has no segment arriving, so its left handle is dropped. Two calls on
    // an empty spline store 2 and then 3 points; RemoveLast leaves the 4 of one segment.
    if (points.size() > 1)
        points.push_back(tangentLeft);
    AddFirstPoint(point, tangentRight, pathMode);
}

void BezierSpline::AddLastPoint(Vector3 point, Vector3 tangentLeft, Mode pathMode) {
    points.insert(points.end(), {tangentLeft, point});
    pathModes.push_back(pathMode);
}

void BezierSpline::RemoveLast() {
    if (points.empty())
        throw std::out_of_range("The spline has no point to remove");
    // Only a point goes; pathModes keeps its length, which suits taking off a trailing handle.
    points.pop_back();
}

void BezierSpline::AddPointAt(int index, Vector3 point, Vector3 tangentLeft, Vector3 tangentRight,
                              Mode pathMode) {
    // For index 2 of a 4-point spline the anchor is (2 + 1) / 3 = 1: the new points take places 2
    // to 4 and the mode goes in at 1. Both limits are checked before either list changes.
    const int anchor = GetControlPathIndex(index);
    if (index < 0 || index > GetPointsLength() || anchor > std::ssize(pathModes))
        throw std::out_of_range(fmt::format("The spline has no point {}", index));
    points.insert(points.begin() + index, {tangentRight, point, tangentLeft});
    pathModes.insert(pathModes.begin() + anchor, pathMode);
}

Vector3 BezierSpline::Evaluate(decltype(BezierUtil::GetPoint)& formula, int pathIndex,
                               float t) const {
    return formula(points.at(pathIndex), points.at(pathIndex + 1), points.at(pathIndex + 2),
                   points.at(pathIndex + 3), t);
}

void BezierSpline::BuildSamples() {
    pathSamples.clear();
    const auto addSample = [this](int pathIndex, float t) {
        const Vector3 position = Evaluate(BezierUtil::GetPoint, pathIndex, t);
        const Vector3 direction =
            Evaluate(BezierUtil::GetFirstDerivative, pathIndex, t).Normalized();
        // Length is the sum of straight chords between samples, so it comes out slightly below the
        // true length on bends, and closer with more curveSteps. GetEndPoint is still the previous
        // sample here, as the new one is not yet stored.
        const float step = pathSamples.empty() ? 0 : Vector3::Distance(GetEndPoint(), position);
        pathSamples.push_back({GetSampleCount(),
                               GetTotalDistance() + step,
                               position,
                               direction,
                               {direction.y, -direction.x, 0}});
        return position.WithZ(0);
    };
    constexpr float Far = std::numeric_limits<float>::max();
    // The corners start inside out, so the first position compared replaces both.
    boundsMin = {Far, Far, 0};
    boundsMax = {-Far, -Far, 0};
    addSample(0, 0);
    for (int pathIndex = 0; pathIndex + 1 < GetPointsLength(); pathIndex += 3) {
        // Step 0 is left out because the segment before has already stored the joint. Two segments
        // of 50 steps give 1 + 100 samples, and no two neighbours come from the same joint.
        for (int step = 1; step <= curveSteps; ++step) {
            const Vector3 position = addSample(pathIndex, float(step) / float(curveSteps));
            boundsMin = Vector3::Min(boundsMin, position);
            boundsMax = Vector3::Max(boundsMax, position);
        }
    }
}

void BezierSpline::CalculatePathSamples() {
    // The table is rebuilt before the event, so listeners that ask for the length get the new one.
    BuildSamples();
    onPathChanged();
}

void BezierSpline::SetPathPoint(int index, Vector3 point) {
    // An index out of range throws here, before anything moves; the unchecked accesses below rely
    // on it. The delta must also be taken before the point is overwritten.
    const Vector3 delta = point - points.at(index);
    const int last = GetPointsLength() - 1;
    // In a loop the first and last points are one anchor, whose handles are points 1 and last - 1,
    // so all four move together.
    if (isLooped && (index == 0 || index == last)) {
        points.at(1) += delta;
        points.at(last - 1) += delta;
        points.front() = points.back() = point;
    } else if (index % 3 == 0) {
        if (index > 0)
            points[index - 1] += delta;
        if (index < last)
            points[index + 1] += delta;
    }
    points[index] = point;
    UpdatePoint(index);
}

void BezierSpline::SetControlPathMode(int controlIndex, Mode mode) {
    pathModes.at(controlIndex) = mode;
    // The two ends of a loop share one mode, whichever of them was set.
    if (isLooped && (controlIndex == 0 || controlIndex == std::ssize(pathModes) - 1))
        pathModes.front() = pathModes.back() = mode;
    UpdatePoint(GetPathIndex(controlIndex));
}

void BezierSpline::UpdatePoint(int index) {
    const int count = GetPointsLength();
    // RemovePointAt can pass an index past the new end: taking the last anchor from 7 points
    // passes 6 when 4 remain, and it becomes 3.
    index = Math::Clamp(index, 0, count - 1);
    const int anchor = GetControlPathIndex(index);
    const Mode mode = pathModes.at(anchor);
    // An end anchor of an open spline has one handle, so there is no opposite one to correct.
    const bool isOpenEnd = !isLooped && (anchor == 0 || anchor == std::ssize(pathModes) - 1);
    if (mode != Mode::FREE && !isOpenEnd) {
        const int middle = GetPathIndex(anchor);
        // Around the joint of a loop the handles wrap: the first anchor's arriving handle is count
        // - 2, and the last anchor's leaving handle is 1.
        const int arriving = middle > 0 ? middle - 1 : count - 2;
        const int leaving = middle + 1 < count ? middle + 1 : 1;
        const Vector3 center = points.at(middle);
        // The handle just edited stays and the other yields; for the anchor itself the arriving
        // one leads. With the center at (3, 0) and the leading handle at (5, 0), MIRRORED puts the
        // other at (1, 0). ALIGNED keeps the other's own length, so one that was 1 away lands at
        // (2, 0).
        Vector3& enforced = points.at(index <= middle ? leaving : arriving);
        Vector3 reach = center - points.at(index <= middle ? arriving : leaving);
        if (mode == Mode::ALIGNED)
            reach = reach.Normalized() * Vector3::Distance(center, enforced);
        enforced = center + reach;
    }
    // Runs even when no handle was moved, since the editing methods count on this call to refresh
    // the samples.
    CalculatePathSamples();
}

void BezierSpline::InsertPointAt(int controlIndex, float scaleFactor) {
    constexpr float HandleLength = 0.2f;
    const int segments = GetControlPointsLength();
    if (isLooped && controlIndex == segments)
        controlIndex = 0;
    const Mode mode = pathModes.at(controlIndex);
    // The middle of the segment as overall progress: segment 1 of 2 gives 1.5 / 2 = 0.75. The
    // point has to be read before AddPointAt changes the curve.
    const float middle = (float(controlIndex) + 0.5f) / float(segments);
    const Vector3 point = GetObject()->InverseTransformPoint(GetPointAtProgress(middle));
    const Vector3 reach = GetDirectionAtProgress(middle) * (HandleLength * scaleFactor);
    // Two past the anchor is the slot between the segment's two handles, so the old handles stay
    // with their own anchors.
    const int index = GetPathIndex(controlIndex) + 2;
    AddPointAt(index, point, point + reach, point - reach, mode);
    UpdatePoint(index);
}

void BezierSpline::RemovePointAt(int controlIndex) {
    const int segments = GetControlPointsLength();
    // At least one segment has to remain, so a spline with a single one refuses.
    if (segments < 2 || controlIndex < 0 || controlIndex > segments ||
        controlIndex >= std::ssize(pathModes))
        throw std::out_of_range(
            fmt::format("Anchor {} of the spline cannot be removed", controlIndex));
    pathModes.erase(pathModes.begin() + controlIndex);
    const int index = GetPathIndex(controlIndex);
    // An inner anchor goes with the handle on either side. The clamp shifts the window at the
    // ends: of 7 points, the first anchor takes 0 to 2 and the last takes 4 to 6.
    const auto first = points.begin() + Math::Clamp(index - 1, 0, GetPointsLength() - 3);
    points.erase(first, first + 3);
    UpdatePoint(index);
}

void BezierSpline::Invalidate() {
    // 7 points make 2 segments and 3 modes. Missing modes become FREE and surplus ones are cut
    // off.
    pathModes.resize(GetControlPointsLength() + 1, Mode::FREE);
}

void BezierSpline::MovePoints(const std::function<Vector3(Vector3)>& move) {
    std::ranges::transform(points, points.begin(), move);
    CalculatePathSamples();
    onPathChanged();
}

void BezierSpline::AlignPivotToBounds() {
    // The center is captured before the move, as the rebuild overwrites the bounds. Their z is 0,
    // so depth stays. The object itself does not move, so the curve shifts in the world.
    MovePoints([center = (boundsMin + boundsMax) / 2](Vector3 point) { return point - center; });
}

void BezierSpline::ScalePoints(Vector3 factor) {
    MovePoints([factor](Vector3 point) { return Vector3::Scale(point, factor); });
}

void BezierSpline::SetLooping(bool looping) {
    // The flag has to be up before the two calls below, because it makes them treat both ends as
    // one. The last anchor takes the first one's mode, then its position.
    isLooped = looping;
    if (!looping)
        return;
    SetControlPathMode(int(pathModes.size()) - 1, pathModes.at(0));
    SetPathPoint(0, points.at(0));
}

BezierSpline::SplineCurveSample BezierSpline::GetSampleAtDistance(float distance) const {
    // Written as a negated range so that NaN is refused too.
    if (!(distance >= 0 && distance <= GetTotalDistance())) {
        throw std::invalid_argument(
            "Distance must be positive and less than curve length. Length = " +
            Format::Number(GetTotalDistance(), "G7") + ", given distance was " +
            Format::Number(distance, "G7"));
    }
    // Finds the first sample at or beyond the distance. With samples at 0, 2 and 5, distance 3
    // lies between the last two and blends them by (3 - 2) / (5 - 2) = 1/3.
    const auto next =
        std::ranges::lower_bound(pathSamples, distance, {}, &SplineCurveSample::distance);
    // Covers distance 0, which has no earlier sample. On an empty table GetSampleAt throws.
    if (next == pathSamples.begin())
        return GetSampleAt(0);
    const SplineCurveSample& previous = *std::prev(next);
    return SplineCurveSample::Lerp(previous, *next,
                                   Math::InverseLerp(previous.distance, next->distance, distance));
}

Vector3 BezierSpline::GetPointAtDistance(float value) const {
    return GetObject()->TransformPoint(GetSampleAtDistance(value).position);
}

void BezierSpline::GetValuesAtProgress(float value, int& pathIndex, float& progress) const {
    // With 3 segments, 0.5 becomes 1.5: segment 1, half way, starting at point 3. Segments count
    // alike whatever their length, so even steps in progress are not even steps in distance. A
    // value of 1 names a segment past the last, and evaluating it throws.
    const float segments = float(GetControlPointsLength()) * value;
    const int segment = Math::FloorToInt(segments);
    progress = segments - float(segment);
    pathIndex = GetPathIndex(segment);
}

Vector3 BezierSpline::GetPointAtProgress(float value) const {
    int pathIndex = 0;
    float progress = 0;
    GetValuesAtProgress(value, pathIndex, progress);
    return GetObject()->TransformPoint(Evaluate(BezierUtil::GetPoint, pathIndex, progress));
}

Vector3 BezierSpline::GetDirectionAtProgress(float value) const {
    int pathIndex = 0;
    float progress = 0;
    GetValuesAtProgress(value, pathIndex, progress);
    return GetObject()
        ->TransformDirection(Evaluate(BezierUtil::GetFirstDerivative, pathIndex, progress))
        .Normalized();
}

}
