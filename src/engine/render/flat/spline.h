#pragma once

#include "engine/base/math/vector.h"

#include <vector>

namespace Engine {

class Node;
class Reader;

enum class TangentMode { Linear = 0, Continuous = 1, Broken = 2 };

struct SplinePoint {
    Vector3 position;
    /// Offsets from the position, toward the previous and the next point. A linear point has none.
    Vector3 leftTangent;
    Vector3 rightTangent;
    TangentMode tangentMode = TangentMode::Linear;
    /// Which of the shape's edge sprites runs from here to the next point.
    int spriteIndex = 0;
    /// Scales the width of the edge here.
    float height = 1;
    /// A linear point that is no corner is passed in a flowing curve.
    bool isCorner = true;

    bool operator==(const SplinePoint&) const = default;
};

/// A line in a plane, of cubic pieces between its points.
struct Spline {
    struct Sample {
        Vector2 position;
        float height = 1;
        /// The point that begins the piece.
        size_t point = 0;
    };

    std::vector<SplinePoint> points;

    /// Points along the line, `steps` for each curved piece. A closed line does not repeat its
    /// first.
    std::vector<Sample> Flatten(int steps, bool isClosed) const;

    /// A list of `[x, y]`, of `[x, y, smooth]` or of `{at, left, right, height, sprite, corner}`.
    void Read(const Node& node, Reader& reader);

    bool operator==(const Spline&) const = default;
};

}
