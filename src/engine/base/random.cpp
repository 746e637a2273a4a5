/*
 * Produces random numbers with a subtractive generator and derives ranges, points and rotations
 * from them. The functions in Random share one global generator, so each draw shifts what later
 * callers get. An optional run seed makes results repeatable: Reseed restarts the shared generator
 * for a named part, and Stream gives a part its own. None of this shared state is locked.
 */
#include "engine/base/random.h"

#include <optional>
#include <random>

namespace Engine {

namespace {

constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t GoldenSeed = 161803398;

/// Subtracts in 32 bits, wrapping for the large seeds, and brings a negative result into range.
int32_t Subtract(int32_t a, int32_t b) {
    // Unsigned subtraction wraps where signed overflow would be undefined. Subtract(3, 5) is -2,
    // which becomes 2147483645.
    const auto difference = int32_t(uint32_t(a) - uint32_t(b));
    return difference < 0 ? difference + Modulus : difference;
}

std::optional<int32_t>& RunSeed() {
    static std::optional<int32_t> seed;
    return seed;
}

RandomGenerator& Global() {
    static RandomGenerator generator{int32_t(std::random_device()())};
    return generator;
}

/// Neighbouring seeds would otherwise begin with draws that follow a visible pattern.
RandomGenerator Mixed(int32_t seed) {
    uint32_t mixed = uint32_t(seed) * 0x9E3779B1u;
    mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
    return RandomGenerator(int32_t(mixed ^ (mixed >> 13)));
}

/// The run's seed turned by a part's name, with FNV-1a so that a name gives one seed everywhere.
int32_t PartSeed(std::string_view part) {
    uint32_t hash = 2166136261u;
    for (const char letter : part)
        hash = (hash ^ uint8_t(letter)) * 16777619u;
    // The run seed must be set; both callers check that first.
    return int32_t(uint32_t(*RunSeed()) ^ hash);
}

}

// Draws its seed from the global generator, and so advances it.
RandomGenerator::RandomGenerator() : RandomGenerator(Global().Next()) {}

RandomGenerator::RandomGenerator(int32_t seed) {
    constexpr int WarmUpRounds = 4;
    // The smallest int32 has no positive counterpart, so it is replaced before std::abs. A seed
    // and its negative give the same table.
    int32_t previous = GoldenSeed - (seed < -Modulus ? Modulus : std::abs(seed));
    int32_t current = 1;
    m_Table[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        m_Table[21 * i % Lag] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= Lag; ++i) {
            // Works in place, so later slots use already updated ones; the loop order is part of
            // the sequence.
            m_Table[i] = Subtract(m_Table[i], m_Table[1 + (i + 30) % Lag]);
        }
    }
}

int RandomGenerator::Next() {
    m_Position = m_Position % Lag + 1;
    m_LaggedPosition = m_LaggedPosition % Lag + 1;
    const int32_t draw = Subtract(m_Table[m_Position], m_Table[m_LaggedPosition]);
    // Staying below Modulus keeps NextDouble below 1. The stored draw feeds later ones.
    return m_Table[m_Position] = Math::Clamp(draw, 0, Modulus - 1);
}

double RandomGenerator::NextDouble() {
    return Next() * (1.0 / Modulus);
}

int RandomGenerator::Next(int min, int top) {
    // 64 bits hold a span wider than int. `top` is excluded: from 1 to 4, a draw of 0.99 gives 1 +
    // 2 = 3.
    return int(min + int64_t(NextDouble() * double(int64_t(top) - min)));
}

namespace Random {

void Seed(int32_t seed) {
    Global() = Mixed(seed);
}

void SeedRun(int32_t seed) {
    RunSeed() = seed;
    Seed(seed);
}

std::optional<int32_t> GetRunSeed() {
    return RunSeed();
}

void SetRunSeed(std::optional<int32_t> seed) {
    // Leaves the global generator as it is, unlike SeedRun.
    RunSeed() = seed;
}

void Reseed(std::string_view part) {
    if (RunSeed())
        Seed(PartSeed(part));
}

RandomGenerator Stream(std::string_view part) {
    return RunSeed() ? Mixed(PartSeed(part)) : RandomGenerator(int32_t(std::random_device()()));
}

RandomGenerator GetState() {
    return Global();
}

void SetState(const RandomGenerator& state) {
    Global() = state;
}

float Value() {
    // Dividing by the largest draw makes 1 itself possible, so the float Range can return `max`.
    return float(Global().Next() / double(Modulus - 1));
}

int Range(int min, int top) {
    return Global().Next(min, top);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vector2 InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives 0.5.
    const float radius = std::sqrt(Value());
    return Vector2(radius, 0).Rotated(Value() * 360);
}

Vector3 OnUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so an even z gives even points.
    const float z = Range(-1.0f, 1.0f);
    return Vector2(std::sqrt(1 - z * z), 0).Rotated(Value() * 360).WithZ(z);
}

Vector3 InsideUnitSphere() {
    // Volume grows with the cube, hence the cube root: 0.125 gives 0.5.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Quaternion Rotation() {
    const Quaternion facing = Quaternion::LookRotation(OnUnitSphere());
    // The facing leaves the roll open, so a random turn about z is applied before it.
    return facing * Quaternion::Euler(0, 0, Value() * 360);
}

}

}
