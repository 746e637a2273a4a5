#pragma once

#include "engine/base/math/geometry.h"

namespace Engine {

class Node;
class Reader;

/// Distances from the four sides of a rectangle. In content: one number, [sides, top and bottom]
/// or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// At the left (axis 0) or at the top (axis 1).
    float GetLeading(int axis) const { return axis == 0 ? left : top; }
    float GetSum(int axis) const { return axis == 0 ? left + right : top + bottom; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - GetSum(0), rect.height - GetSum(1)};
    }

    void Read(const Node& node, Reader& reader);
};

}
