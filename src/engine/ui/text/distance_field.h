#pragma once

#include "engine/ui/text/font.h"

namespace Engine {

/// A glyph as distances to its outline, from which it is drawn sharply at any size. A value is
/// 128 on the outline, 255 at `Reach` inside and 0 at `Reach` outside. Bottom row first.
struct DistanceField {
    static constexpr int TexelsPerEm = 56;
    static constexpr int ReachInTexels = 12;
    static constexpr float Reach = static_cast<float>(ReachInTexels) / TexelsPerEm;

    /// The lower left corner against the pen, in ems.
    float left = 0;
    float bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;

    static DistanceField Of(const Glyph& glyph);
};

}
