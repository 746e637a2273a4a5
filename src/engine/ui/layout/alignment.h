#pragma once

#include "engine/base/math/vector.h"

namespace Engine {

/// Where something sits in a box that has room to spare.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// How much of the spare room lies to the left (x) and above (y): 0, 0.5 or 1.
constexpr Vector2 GetLeadingShare(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    return {place % 3 * 0.5f, place / 3 * 0.5f};
}

}
