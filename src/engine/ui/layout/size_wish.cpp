/*
 * Does the arithmetic of size wishes: lines add them up along their main axis and take the largest
 * across it, then turn them back into lengths with `ShareOut` or `Take`.
 */
#include "engine/ui/layout/size_wish.h"

#include "engine/base/math/scalar.h"

namespace Engine {

float SizeWish::Take(float room) const {
    // The min wins even over the room: {50, 100} takes 80 of 80, but 50 of 30, and so overflows.
    return std::max(min, flexible > 0 ? room : std::min(room, preferred));
}

SizeWish AddUp(std::span<const SizeWish> wishes, float spacing) {
    // The size is unsigned, so subtracting 1 from an empty list would wrap around.
    const float gaps = wishes.empty() ? 0 : spacing * (wishes.size() - 1);
    SizeWish total = {gaps, gaps};
    for (const SizeWish& wish : wishes) {
        total.min += wish.min;
        total.preferred += wish.preferred;
        total.flexible += wish.flexible;
    }
    return total;
}

SizeWish GetLargest(std::span<const SizeWish> wishes) {
    SizeWish largest;
    for (const SizeWish& wish : wishes) {
        largest = {std::max(largest.min, wish.min), std::max(largest.preferred, wish.preferred),
                   std::max(largest.flexible, wish.flexible)};
    }
    return largest;
}

std::vector<float> ShareOut(std::span<const SizeWish> wishes, float room) {
    const SizeWish total = AddUp(wishes, 0);
    // Short of the preferred total, all members grow from min by the same fraction: two of {50,
    // 100} in a room of 150 get 75 each.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(room - total.preferred, 0.0f);
    // Room beyond the preferred total goes by weight: a spare 60 over weights 1 and 2 adds 20 and
    // 40. Without weights it stays unused.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

    std::vector<float> lengths;
    for (const SizeWish& wish : wishes)
        lengths.push_back(Math::Lerp(wish.min, wish.preferred, growth) +
                          wish.flexible * sparePerWeight);
    return lengths;
}

}
