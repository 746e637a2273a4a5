#pragma once

#include "engine/base/math/geometry.h"
#include "engine/ui/text/font.h"

#include <string_view>

namespace Engine {

namespace Gpu {
class Image;
}

/// Where a glyph's distance field lies on the device.
struct AtlasGlyph {
    const Gpu::Image* page = nullptr;
    /// The texture coordinates of the pen's place, and how far they move for one em.
    Vector2 penUv;
    float uvPerEm = 0;
};

/// The pictures of all characters drawn so far. They are made on first use and kept for good.
namespace GlyphAtlas {

const AtlasGlyph& Get(const Glyph& glyph);
/// `sequence` is the whole emoji; one that the font cannot join shows its first part.
const Gpu::Image& GetEmoji(std::string_view sequence);

}

}
