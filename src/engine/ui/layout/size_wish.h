#pragma once

#include <span>
#include <vector>

namespace Engine {

/// How much room something wants along one axis.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    /// Its weight in sharing out the room that is left once all have what they prefer.
    float flexible = 0;

    /// What it takes of `room` that it has to itself.
    float Take(float room) const;
};

/// The wish of things that stand one after another.
SizeWish AddUp(std::span<const SizeWish> wishes, float spacing);
/// The wish of things that stand side by side in the same room.
SizeWish GetLargest(std::span<const SizeWish> wishes);

/// A length for each wish. All get their minimum; then all grow in step towards what they prefer;
/// then the flexible ones share the rest.
std::vector<float> ShareOut(std::span<const SizeWish> wishes, float room);

}
