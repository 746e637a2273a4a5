#pragma once

#include "engine/engine.h"

namespace Dudu::Paths {

/// One cubic curve. `t` is not clamped.
namespace BezierUtil {
Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
}

/// A chain of cubic curves in its object's space, with a table to look it up by distance.
///
/// `points` reads anchor, handle, handle, anchor...; handles are positions. An index that does not
/// exist throws.
class BezierSpline : public Behaviour {
public:
    enum class ControlPointPathMode { FREE = 0, ALIGNED = 1, MIRRORED = 2 };
    using Mode = ControlPointPathMode;

    struct SplineCurveSample {
        int index = 0;
        /// Along the curve, from its start.
        float distance = 0;
        Vector3 position;
        Vector3 direction;
        /// To the right of the direction, in the xy plane.
        Vector3 up;

        static SplineCurveSample Lerp(const SplineCurveSample& a, const SplineCurveSample& b,
                                      float value);
    };

    /// Raised whenever the samples have been worked out anew.
    Event<> onPathChanged;
    /// Samples for each segment.
    int curveSteps = 50;
    std::vector<Vector3> points;
    /// One for each anchor; those that content leaves out are free.
    std::vector<Mode> pathModes;
    bool isLooped = false;
    Vector3 boundsMin;
    Vector3 boundsMax;

    // Building. The samples are stale until `CalculatePathSamples`.
    void Clear();
    void AddFirstPoint(Vector3 point, Vector3 tangentRight, Mode pathMode = Mode::FREE);
    /// A chain of these ends in a handle too many, which `RemoveLast` takes away.
    void AddPoint(Vector3 point, Vector3 tangentLeft, Vector3 tangentRight,
                  Mode pathMode = Mode::FREE);
    void AddLastPoint(Vector3 point, Vector3 tangentLeft, Mode pathMode = Mode::FREE);
    void RemoveLast();
    /// Here `tangentRight` goes before the anchor.
    void AddPointAt(int index, Vector3 point, Vector3 tangentLeft, Vector3 tangentRight,
                    Mode pathMode);
    void CalculatePathSamples();

    // Editing. The samples follow at once. A `controlIndex` counts anchors.
    /// An anchor takes its handles along.
    void SetPathPoint(int index, Vector3 point);
    void SetControlPathMode(int controlIndex, Mode mode);
    /// Brings the opposite handle into line, as its anchor's mode asks.
    void UpdatePoint(int index);
    /// Splits the segment after an anchor in the middle.
    void InsertPointAt(int controlIndex, float scaleFactor = 1);
    void RemovePointAt(int controlIndex);
    /// Leaves one mode for each anchor.
    void Invalidate();
    void AlignPivotToBounds();
    void ScalePoints(Vector3 factor);
    bool IsLooping() const { return isLooped; }
    void SetLooping(bool looping);

    int GetPointsLength() const { return int(points.size()); }
    /// The number of segments.
    int GetControlPointsLength() const { return (GetPointsLength() - 1) / 3; }
    static int GetPathIndex(int controlIndex) { return controlIndex * 3; }
    static int GetControlPathIndex(int index) { return (index + 1) / 3; }
    Vector3 GetPathPoint(int index) const { return points.at(index); }
    Mode GetPathMode(int index) const { return pathModes.at(index); }

    float GetTotalDistance() const { return pathSamples.empty() ? 0 : pathSamples.back().distance; }
    const std::vector<SplineCurveSample>& GetSamples() const { return pathSamples; }
    int GetSampleCount() const { return int(pathSamples.size()); }
    const SplineCurveSample& GetSampleAt(int index) const { return pathSamples.at(index); }
    Vector3 GetStartPoint() const { return GetSampleAt(0).position; }
    Vector3 GetEndPoint() const { return GetSampleAt(GetSampleCount() - 1).position; }
    /// In the spline's space. Throws for a distance beyond either end.
    SplineCurveSample GetSampleAtDistance(float distance) const;
    /// In world space.
    Vector3 GetPointAtDistance(float value) const;
    /// In the spline's space.
    Vector3 GetDirectionAtDistance(float value) const {
        return GetSampleAtDistance(value).direction;
    }

    // Progress runs from 0 to just under 1, the same share for each segment. In world space.
    void GetValuesAtProgress(float value, int& pathIndex, float& progress) const;
    Vector3 GetPointAtProgress(float value) const;
    Vector3 GetDirectionAtProgress(float value) const;

private:
    void OnCreate() override;
    void BuildSamples();
    /// `formula` of the segment that begins at a point.
    Vector3 Evaluate(decltype(BezierUtil::GetPoint)& formula, int pathIndex, float t) const;
    void MovePoints(const std::function<Vector3(Vector3)>& move);

    std::vector<SplineCurveSample> pathSamples;

    LUM_TYPE(BezierSpline)
};

}
