#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/vector.h"

#include <cstddef>

namespace Engine {

/// Lines for a developer to see what a game works out, such as where its rays reach: each one
/// asked for before a frame's cameras is drawn over that frame as a thin band, and then is gone.
class DebugLines {
public:
    /// In world units.
    static constexpr float Width = 0.03f;

    static void Draw(Vector3 from, Vector3 to, Color color);
    /// The lines that this frame will draw.
    static size_t GetCount();
    /// The lines that the last frame drew.
    static size_t GetShownCount();
};

}
