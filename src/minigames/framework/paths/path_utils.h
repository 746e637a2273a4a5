#pragma once

#include "engine/engine.h"

namespace Dudu::Paths::PathUtils {

using Path = std::vector<Vector3>;

/// The handles of a smooth curve through points in the xy plane. For each segment, `leftTangents`
/// has the handle that leaves its start and `rightTangents` the one that arrives at its end.
void GetPathThroughPoints(const Path& points, Path& leftTangents, Path& rightTangents);
/// Solves that curve's system for one coordinate.
std::vector<float> GetFirstControlPoints(const std::vector<float>& rhs);

float GetPathDistance(const Path& path);
/// Each pass cuts every corner whose legs together reach `minDistance`.
Path SmoothPath(const Path& path, float curveFactor = 0.2f, int passes = 1,
                float minDistance = 0.1f);
/// Takes the distance travelled off the front of `points`. The last segment stays whole.
Path& FindPointsInFront(Vector3 startPoint, Vector3 currentPosition, Vector3 facingDirection,
                        Path& points);
/// Adds the stretch of `otherPoints` that leads up to `points`: at the front for `side` 1, at the
/// back for -1. Gives the number of points added.
int CombinePoints(int side, Path& points, const Path& otherPoints);

bool IsPointWithinPath(Vector3 value, const Path& points, float limit = 0);
/// Whether `c` lies level with the stretch from `a` to `b`, however far aside.
bool IsPointBetween(Vector3 a, Vector3 b, Vector3 c, float limit = 0);

}

/// Thins out polylines.
namespace Dudu::ShapeSimplifyUtil {

/// Drops the points that lie within `tolerance` of the line through those kept.
std::vector<Vector2> DouglasPeuckerReduction(const std::vector<Vector2>& points, double tolerance);
void DouglasPeuckerReductionRecursive(const std::vector<Vector2>& points, int firstPoint,
                                      int lastPoint, double tolerance,
                                      std::set<int>& pointIndexsToKeep);
/// Of `point` from the line through the other two.
float PerpendicularDistance(Vector2 point1, Vector2 point2, Vector2 point);

}
