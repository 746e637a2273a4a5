#pragma once

#include "engine/render/light.h"

namespace Engine {

class DrawList;
struct View;

namespace Gpu {
class Image;
}

/// The light of one view.
struct Lighting {
    static constexpr size_t MaxPointLights = 4;
    /// A white sun adds just this to the default shade, so that sunlit ground shows its own colour.
    static constexpr Color SunShare{0.33f, 0.25f, 0.1f};

    /// The point lights that fall on one mesh, as the surface shader takes them.
    struct Nearby {
        size_t count = 0;
        std::array<Vector4, MaxPointLights> places{};
        std::array<Vector4, MaxPointLights> colors{};
    };

    Atmosphere atmosphere;
    Vector3 toSun;
    Color sunColor;
    bool sunCastsShadows = true;
    std::vector<const Light*> pointLights;

    /// Null until `DrawShadowMap` has drawn one.
    const Gpu::Image* shadowMap = nullptr;
    Matrix4 worldToShadowMap;
    /// How wide one pixel of the map is in the world.
    float shadowPixelSize = 0;

    explicit Lighting(const View& view);

    /// How many point lights the quality level drawn lets fall on one mesh.
    static size_t MostNearby();
    Nearby FindNearby(const struct Bounds& bounds, int layer) const;
    /// Draws what the sun sees of the list, if the quality level has shadows.
    void DrawShadowMap(const DrawList& list);
};

}
