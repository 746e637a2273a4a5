#include "hub/audio/sound_chance.h"

#include <limits>

namespace Hub::SoundChance {

RandomGenerator& Generator() {
    // Made at the first sound, once the run's seed is known.
    static RandomGenerator chance = Random::Stream("Sounds");
    return chance;
}

float Value() {
    // A draw lies in [0, 2^31 - 1), so its largest value gives 1.
    return float(Generator().Next() / double(std::numeric_limits<int32_t>::max() - 1));
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int top) {
    return Generator().Next(min, top);
}

}
