/*
 * Holds the longer numeric helpers and lets both range types be read from content in two forms
 * through one template.
 */
#include "minigames/framework/util/math_util.h"

#include "engine/content/reader.h"

LUM_DESCRIBE_RECORD(Dudu::MinMaxRange, Fields(min, max))
LUM_DESCRIBE_RECORD(Dudu::MinMaxIntRange, Fields(min, max))

namespace Dudu {

namespace {

template <class Pair, class Range>
void ReadRange(Range& range, const Node& node, Reader& reader) {
    if (!node.IsList()) {
        reader.ReadFields(node, range);
        return;
    }
    // The first entry becomes `min` and the second `max`; they are not put in order.
    const auto ends = reader.Read<Pair>(node);
    range = {ends.x, ends.y};
}

}

float FloatExtensions::Normalize(float source, float curMin, float curMax, float newMin,
                                 float newMax, bool clamp) {
    if (curMin == curMax)
        return source > curMax ? newMax : newMin;
    const float value = Remap(source, curMin, curMax, newMin, newMax);
    // The target range may run downwards, as in 10 to 0, so its ends are sorted before clamping.
    return clamp ? Math::Clamp(value, std::min(newMin, newMax), std::max(newMin, newMax)) : value;
}

float FloatExtensions::RoundToNearest(float source, float nearest, float zeroOffset) {
    const float steps = 1 / nearest;
    // 7.3 to the nearest 0.5 is round(14.6) / 2 = 7.5. `nearest` must not be zero.
    return std::round(source * steps) / steps + std::fmod(zeroOffset, nearest);
}

float MathUtil::Mod(float x, float m) {
    const float remainder = std::fmod(x, m);
    return remainder < 0 ? remainder + m : remainder;
}

int MathUtil::Mod(int x, int m) {
    if (m == 0)
        throw std::domain_error("Division by zero");
    // The remainder takes the sign of `x`: -1 % 5 is -1, and adding 5 gives 4. A zero `m` throws
    // here, while the float version returns NaN.
    const int remainder = x % m;
    return remainder < 0 ? remainder + m : remainder;
}

void MinMaxRange::Read(const Node& node, Reader& reader) {
    ReadRange<Vector2>(*this, node, reader);
}

void MinMaxIntRange::Read(const Node& node, Reader& reader) {
    ReadRange<Vector2Int>(*this, node, reader);
}

}
