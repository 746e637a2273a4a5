#pragma once

#include "engine/base/math/vector.h"
#include "engine/scene/layers.h"

#include <array>
#include <optional>

namespace Engine {

/// Which pairs of layers pass through each other unnoticed. A layer of -1, as an unknown name
/// gives, is no layer at all.
class LayerMatrix {
public:
    bool IsIgnored(int a, int b) const { return a >= 0 && m_Ignored.at(a).Contains(b); }
    void SetIgnored(int a, int b, bool ignored = true);

    bool operator==(const LayerMatrix&) const = default;

private:
    std::array<LayerMask, Layers::Count> m_Ignored{};
};

/// The 2D and the 3D physics each have a set of these. Copy it to restore it later.
struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    /// While set, only calls of `Step` advance the simulation.
    bool steppedByScript = false;
    /// For queries that do not say.
    bool queriesHitTriggers = true;
    int velocityIterations = 8;
    int positionIterations = 3;
    /// The share of an overlap that one position iteration removes.
    float baumgarteScale = 0.2f;
    LayerMatrix layers;

    bool operator==(const PhysicsSettings&) const = default;
};

enum class Triggers { AsSet, Hit, Skip };

/// What a ray, sweep or overlap may find. A mask by itself serves as one.
struct QueryFilter {
    /// All but layer 2, which is for what rays should pass unless they ask for it.
    static constexpr LayerMask UsualLayers = ~LayerMask::Of(2);

    QueryFilter(LayerMask layers = UsualLayers, Triggers triggers = Triggers::AsSet)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

}
