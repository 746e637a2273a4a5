#pragma once

#include "hub/audio/sound_chance.h"

/// A game's own picks of a sound (which clip of several, how loud, at what pitch, which cheer)
/// drawn from the sounds' chance, apart from the game's, so that whether a sound played, was cut
/// short or was held back moves none of the draws of play. Each draws as the `RandomUtil` draw of
/// its name.
namespace Dudu::SoundChance {

/// `start` and `end` included; of whole numbers, the ends half as often.
inline float GetRange(float start, float end) {
    return start + Hub::SoundChance::Value() * (end - start);
}
inline int GetRange(int start, int end) {
    return start + Math::RoundToInt(Hub::SoundChance::Value() * float(end - start));
}

/// One element, the first and the last half as often; of an empty list, the default value.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetValue(const List& values) {
    if (std::empty(values))
        return {};
    return values[size_t(GetRange(0, int(std::size(values)) - 1))];
}

}
