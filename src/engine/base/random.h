#pragma once

#include "engine/base/math/quaternion.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

/// Knuth's subtractive generator. One seed gives one sequence on every machine, so players who
/// share a seed see the same draws. Not for secrets.
class RandomGenerator {
public:
    /// Seeded from the global generator.
    RandomGenerator();
    explicit RandomGenerator(int32_t seed);

    /// In [0, 1).
    double NextDouble();
    /// In [0, 2^31 - 1).
    int Next();
    /// In [0, top); 0 when `top` is 0.
    int Next(int top) { return Next(0, top); }
    /// In [min, top); `min` when they are equal.
    int Next(int min, int top);

private:
    static constexpr int Lag = 55;

    std::array<int32_t, Lag + 1> m_Table{};
    int m_Position = 0;
    int m_LaggedPosition = 21;
};

/// The game's one source of chance, for the main thread. Seeded by the system until told otherwise.
namespace Random {

void Seed(int32_t seed);
/// Seeds the whole run, as a test does, and remembers the seed for `Reseed`.
void SeedRun(int32_t seed);
/// The seed of the run; none unless `SeedRun` gave one.
std::optional<int32_t> GetRunSeed();
/// Puts back a run's seed as `GetRunSeed` gave it, for a test that hands the process on; the
/// draws go on as they are.
void SetRunSeed(std::optional<int32_t> seed);
/// Starts the draws of one part of the game, such as a minigame as it loads, afresh from the
/// run's seed and the part's name, so that whatever drew before it no longer moves its draws.
/// Without a run seed it leaves the system's chance as it is.
void Reseed(std::string_view part);
/// A generator of its own for one part of the game that must neither move nor be moved by the
/// other draws: from the run's seed and the part's name in a seeded run, else from the system.
RandomGenerator Stream(std::string_view part);

/// The generator as it stands, to be put back with `SetState`: a stretch of draws from a seed of
/// its own then leaves the game's later draws as they would have been without it.
RandomGenerator GetState();
void SetState(const RandomGenerator& state);

/// In 0..1, both ends included.
float Value();
/// Excludes `top`; gives `min` when they are equal.
int Range(int min, int top);
/// Includes `max`.
float Range(float min, float max);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// One element of a list. Throws when it is empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, int(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int last = int(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[Range(0, last + 1)]);
    }
}

}

}
