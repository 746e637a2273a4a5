/*
 * Helpers for paths held as lists of points: fitting curve handles, measuring, smoothing,
 * trimming, joining and thinning out. They keep no state; some return a new list, while
 * FindPointsInFront and CombinePoints change the list they are given. The fitting solves a small
 * system of equations for each axis, and the thinning recurses over index ranges of one unchanged
 * list.
 */
#include "minigames/framework/paths/path_utils.h"

namespace Dudu::Paths::PathUtils {

void GetPathThroughPoints(const Path& points, Path& leftTangents, Path& rightTangents) {
    // There is one pair of handles for each segment, so a path of fewer than two points gets none.
    const int segments = std::max(int(points.size()) - 1, 0);
    leftTangents.assign(segments, {});
    rightTangents.assign(segments, {});
    if (segments == 0)
        return;

    // Only x and y are solved; the z of every handle stays as the empty value set above.
    for (int axis = 0; axis < 2; ++axis) {
        const auto knot = [&](int index) { return points[index][axis]; };
        // A single segment becomes a straight line with handles at its thirds: knots 0 and 3 give
        // 1 and then (3 + 1) / 2 = 2.
        std::vector<float> first = {(2 * knot(0) + knot(1)) / 3};
        if (segments > 1) {
            std::vector<float> rhs = {knot(0) + 2 * knot(1)};
            for (int i = 1; i < segments - 1; ++i) {
                rhs.push_back(4 * knot(i) + 2 * knot(i + 1));
            }
            rhs.push_back(3 * knot(segments - 1));
            first = GetFirstControlPoints(rhs);
        }
        for (int i = 0; i < segments; ++i) {
            leftTangents[i][axis] = first[i];
            // Mirrors the next segment's first handle about the shared knot, so the curve passes
            // it without a kink. Knots 0, 3, 6 give first handles 1 and 4, and second handles 2 *
            // 3 - 4 = 2 and (6 + 4) / 2 = 5.
            rightTangents[i][axis] =
                i + 1 < segments ? 2 * knot(i + 1) - first[i + 1] : (knot(i + 1) + first[i]) / 2;
        }
    }
}

std::vector<float> GetFirstControlPoints(const std::vector<float>& rhs) {
    // The rows are (2, 1), (1, 4, 1)... and (1, 2).
    const int count = int(rhs.size());
    std::vector<float> solution(count), factors(count);
    // Eliminates downwards, then substitutes back up. For {6, 9} the first value is 6 / 2 = 3, the
    // factor 0.5, the pivot 1.5 and the second value (9 - 3) / 1.5 = 4; going back, 3 - 0.5 * 4 =
    // 1.
    float pivot = 2;
    solution.at(0) = rhs[0] / pivot;
    for (int i = 1; i < count; ++i) {
        factors[i] = 1 / pivot;
        pivot = (i < count - 1 ? 4 : 2) - factors[i];
        solution[i] = (rhs[i] - solution[i - 1]) / pivot;
    }
    for (int i = count - 2; i >= 0; --i) {
        solution[i] -= factors[i + 1] * solution[i + 1];
    }
    return solution;
}

float GetPathDistance(const Path& path) {
    float distance = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        distance += Vector3::Distance(path[i - 1], path[i]);
    }
    return distance;
}

Path SmoothPath(const Path& path, float curveFactor, int passes, float minDistance) {
    if (path.size() < 2)
        return path;
    Path result;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads a copy, because result is rebuilt from its first point.
        const Path rough = pass == 0 ? path : result;
        result = {rough.front()};
        for (size_t i = 1; i + 1 < rough.size(); ++i) {
            const Vector3 in = rough[i] - rough[i - 1];
            const Vector3 out = rough[i + 1] - rough[i];
            // A corner with short legs is kept as it is, which stops later passes from splitting
            // it further.
            if (in.Length() + out.Length() < minDistance) {
                result.push_back(rough[i]);
                continue;
            }
            // Replaces the corner by two points along its mean direction. From (0, 0) by (10, 0)
            // to (10, 10) with factor 0.5, along is (0.25, 0.25), giving (7.5, -2.5) and (12.5,
            // 2.5). The ends of the path never move.
            const Vector3 along = (in.Normalized() + out.Normalized()) / 2 * curveFactor;
            result.insert(result.end(),
                          {rough[i] - along * in.Length(), rough[i] + along * out.Length()});
        }
        result.push_back(rough.back());
    }
    return result;
}

Path& FindPointsInFront(Vector3 startPoint, Vector3 currentPosition, Vector3, Path& points) {
    float travelled = Vector3::Distance(startPoint, currentPosition);
    // Uses up whole legs, then part of one. With legs 3, 4 and 5 and 5 travelled, the first leg
    // goes and the new start moves 2 along the next. The last two points are never removed, so one
    // leg remains.
    while (travelled > 0 && points.size() > 2) {
        const Vector3 leg = points[1] - points[0];
        if (travelled > leg.Length())
            points.erase(points.begin());
        else
            points[0] += leg.Normalized() * travelled;
        travelled -= leg.Length();
    }
    return points;
}

int CombinePoints(int side, Path& points, const Path& otherPoints) {
    constexpr float MeetingLimit = 0.1f;
    if (otherPoints.size() < 2)
        return 0;
    // Walks the other path from its outer end until a point meets this one, and keeps the points
    // before that. For side 1 and a, b, c, d with c on the path, a and b go in front and 2 is
    // returned. For a negative side the walk runs backwards, and its points are appended in their
    // original order.
    Path walk = otherPoints;
    if (side < 0)
        std::ranges::reverse(walk);
    walk.pop_back();
    const auto meeting = std::ranges::find_if(
        walk, [&](Vector3 point) { return IsPointWithinPath(point, points, MeetingLimit); });
    if (meeting == walk.end())
        return 0;
    walk.erase(meeting, walk.end());
    if (side < 0)
        points.insert(points.end(), walk.rbegin(), walk.rend());
    else
        points.insert(points.begin(), walk.begin(), walk.end());
    return int(walk.size());
}

bool IsPointWithinPath(Vector3 value, const Path& points, float limit) {
    const auto holds = [&](Vector3 a, Vector3 b) { return IsPointBetween(a, b, value, limit); };
    // Tests each pair of neighbours as a segment; a path of fewer than two points has none and
    // holds nothing.
    return std::ranges::adjacent_find(points, holds) != points.end();
}

bool IsPointBetween(Vector3 a, Vector3 b, Vector3 c, float limit) {
    const Vector3 along = (b - a).Normalized();
    // The limit is a cosine, not a distance: c may not lie ahead of b or behind a, and how far it
    // is to the side is not measured. Between (0, 0) and (10, 0), (5, 3) gives about -0.86 twice
    // and passes, while (12, 0) gives 1 and fails.
    return Vector3::Dot(along, (c - b).Normalized()) < limit &&
           Vector3::Dot(-along, (c - a).Normalized()) < limit;
}

}

namespace Dudu::ShapeSimplifyUtil {

std::vector<Vector2> DouglasPeuckerReduction(const std::vector<Vector2>& points, double tolerance) {
    if (points.size() <= 2)
        return points;
    int last = int(points.size()) - 1;
    // A set drops repeated indices and keeps them sorted, so the result follows the order of the
    // outline.
    std::set<int> keep = {0, last};
    // A closed outline gives no line to measure from, so it ends at its last point of its own.
    while (last > 0 && points[last].x == points[0].x && points[last].y == points[0].y) {
        --last;
    }
    keep.insert(last);
    DouglasPeuckerReductionRecursive(points, 0, last, tolerance, keep);

    std::vector<Vector2> result;
    for (const int index : keep) {
        result.push_back(points[index]);
    }
    return result;
}

void DouglasPeuckerReductionRecursive(const std::vector<Vector2>& points, int firstPoint,
                                      int lastPoint, double tolerance,
                                      std::set<int>& pointIndexsToKeep) {
    while (firstPoint < lastPoint) {
        double greatest = 0;
        // Inner indices start at 1 or more, so 0 can stand for no point found.
        int farthest = 0;
        for (int i = firstPoint + 1; i < lastPoint; ++i) {
            const double distance =
                PerpendicularDistance(points.at(firstPoint), points.at(lastPoint), points[i]);
            if (distance > greatest) {
                greatest = distance;
                farthest = i;
            }
        }
        if (farthest == 0 || greatest <= tolerance)
            return;
        // Only inner points are added here; the caller has to put the two ends in the set itself.
        pointIndexsToKeep.insert(farthest);
        DouglasPeuckerReductionRecursive(points, firstPoint, farthest, tolerance,
                                         pointIndexsToKeep);
        // The part before the farthest point was handled by recursion; the loop goes on with the
        // part after it, which saves a second call.
        firstPoint = farthest;
    }
}

float PerpendicularDistance(Vector2 point1, Vector2 point2, Vector2 point) {
    const Vector2 line = point2 - point1;
    // Coinciding ends give no direction and would divide by zero, so the plain distance serves.
    if (line.SquaredLength() == 0)
        return Vector2::Distance(point1, point);
    // Parallelogram area over base: for (0, 0), (10, 0) and (5, 3) it is 30 / 10 = 3. The line
    // counts as endless, so a point beyond its ends is still measured square to it.
    return std::abs(Vector2::Cross(line, point - point1)) / line.Length();
}

}
