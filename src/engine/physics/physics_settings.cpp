/*
 * Records ignored layer pairs in both rows, so the order of a query's layers does not matter.
 */
#include "engine/physics/physics_settings.h"

namespace Engine {

void LayerMatrix::SetIgnored(int a, int b, bool ignored) {
    // Comes before the range check, so -1 paired with anything is silently skipped.
    if (a < 0 || b < 0)
        return;
    if (std::max(a, b) >= Layers::Count)
        throw std::out_of_range(fmt::format("There is no layer {}.", std::max(a, b)));
    for (const auto& [layer, partner] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& row = m_Ignored[layer];
        row = ignored ? row | LayerMask::Of(partner) : row & ~LayerMask::Of(partner);
    }
}

}
