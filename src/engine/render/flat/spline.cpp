/*
 * Reads a spline's points and flattens them into samples along cubic Bézier pieces. `Read`
 * replaces the points and stores tangents only where they are written out; `Flatten` works out
 * those of smooth points through `Settled`, on copies, so the stored points stay as they were
 * read. Positions follow the curve, while height is blended evenly from point to point.
 */
#include "engine/render/flat/spline.h"

#include "engine/render/mesh/recipe/recipe_values.h"

namespace Engine {

namespace {

// A linear point's handle is the point itself, whatever its tangents hold.
Vector2 Handle(const SplinePoint& point, Vector3 tangent) {
    return (point.tangentMode == TangentMode::Linear ? point.position : point.position + tangent)
        .XY();
}

// The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 0 only
// `from` counts.
Vector2 OnPiece(const SplinePoint& from, const SplinePoint& to, float t) {
    const float s = 1 - t;
    return from.position.XY() * (s * s * s) + Handle(from, from.rightTangent) * (3 * s * s * t) +
           Handle(to, to.leftTangent) * (3 * s * t * t) + to.position.XY() * (t * t * t);
}

/// The point, with tangents that flow through its neighbours if it has none and is no corner.
SplinePoint Settled(const std::vector<SplinePoint>& points, size_t index, bool isClosed) {
    SplinePoint point = points[index];
    if (point.isCorner || point.tangentMode != TangentMode::Linear)
        return point;
    const size_t last = points.size() - 1;
    // At the end of an open line the point stands in for its missing neighbour, so the tangent on
    // that side has length 0 and the other heads for the one real neighbour.
    const Vector3 before = points[index > 0 ? index - 1 : (isClosed ? last : 0)].position;
    const Vector3 after = points[index < last ? index + 1 : (isClosed ? 0 : last)].position;
    const Vector3 along = (after - before).Normalized();
    // Each side reaches a third of the way to its own neighbour, along a shared direction. Between
    // (0, 0) and (9, 0), a point at (3, 0) gets (-1, 0) and (2, 0).
    point.leftTangent = along * (-Vector3::Distance(before, point.position) / 3);
    point.rightTangent = along * (Vector3::Distance(after, point.position) / 3);
    point.tangentMode = TangentMode::Continuous;
    return point;
}

SplinePoint ReadFullPoint(const Node& node) {
    node.AllowOnly({"at", "left", "right", "height", "sprite", "corner"});
    const Node *left = node.Find("left"), *right = node.Find("right");
    SplinePoint point{.position = Recipe::Pair(node.Require("at"))};
    if (left || right) {
        // A lone tangent is mirrored: only `right: [2, 0]` gives a left of (-2, 0). The outer test
        // ensures that whichever one is missing, the other is there to read.
        point.leftTangent = left ? Recipe::Pair(*left) : -Recipe::Pair(*right);
        point.rightTangent = right ? Recipe::Pair(*right) : -Recipe::Pair(*left);
        point.tangentMode = left && right ? TangentMode::Broken : TangentMode::Continuous;
    }
    point.height = Recipe::NumberOr(node, "height", 1);
    point.spriteIndex = Math::RoundToInt(Recipe::NumberOr(node, "sprite", 0));
    // A corner unless `corner` is written and off; this matters only without tangents, as
    // `Settled` leaves other points alone.
    point.isCorner = !node.Find("corner") || Recipe::IsOn(node, "corner");
    return point;
}

}

std::vector<Spline::Sample> Spline::Flatten(int steps, bool isClosed) const {
    std::vector<Sample> samples;
    for (size_t i = 0; i < points.size(); ++i) {
        const SplinePoint from = Settled(points, i, isClosed);
        const SplinePoint to = Settled(points, (i + 1) % points.size(), isClosed);
        // Tested after settling, when a smooth point no longer counts as linear.
        const bool isStraight =
            from.tangentMode == TangentMode::Linear && to.tangentMode == TangentMode::Linear;
        // The last point of an open line begins no piece and gives just its own position.
        const bool isEnd = !isClosed && i + 1 == points.size();
        // With 4 steps, three smooth points give 4 + 4 + 1 = 9 samples when open and 12 when
        // closed. At least one step keeps the division below from being by zero.
        const int count = isStraight || isEnd ? 1 : std::max(steps, 1);
        for (int step = 0; step < count; ++step) {
            // Stops short of 1, because the next piece starts there.
            const float t = static_cast<float>(step) / count;
            samples.push_back({OnPiece(from, to, t), Math::Lerp(from.height, to.height, t), i});
        }
    }
    return samples;
}

void Spline::Read(const Node& node, Reader&) {
    points.clear();
    for (const Node& item : node) {
        if (item.IsMap()) {
            points.push_back(ReadFullPoint(item));
            continue;
        }
        if (item.size() > 3 || (item.size() == 3 && item[2].AsText() != "smooth"))
            item.Fail("expected [x, y] or [x, y, smooth]");
        // The length alone decides: `[1, 2]` is a corner, `[1, 2, smooth]` a point that gets its
        // tangents in `Flatten`.
        points.push_back(
            {.position = {item[0].AsFloat(), item[1].AsFloat(), 0}, .isCorner = item.size() < 3});
    }
}

}
