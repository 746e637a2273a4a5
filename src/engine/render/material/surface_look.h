#pragma once

#include "engine/base/math/color.h"

#include <array>

namespace Engine {

class Material;
class TextureContent;

/// A material's named values, looked up and combined once for as long as they stay the same.
struct SurfaceLook {
    Color color;
    Color skin;
    Color hair;
    Color eyes;
    Color foam;
    /// Its alpha is how far it replaces the surface's own colour.
    Color replacement;
    Color added;
    float grayscale = 0;
    float cutoff = 0;
    float fade = 1;
    float gloss = 0;
    float rim = 0;
    float flow = 1;
    /// A hologram's glitch, from 0 to 1, and how finely it cuts the figure into bands.
    float glitch = 0;
    float amplitude = 0;
    /// The tiling, then the offset.
    Vector4 uvTransform;
    Vector2 scroll;
    /// The main texture, then the three layers of an avatar or a face. Null where there is none.
    std::array<TextureContent*, 4> textures{};

    explicit SurfaceLook(const Material& material);

    bool AdjustsColor() const;
};

}
