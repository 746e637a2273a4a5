/*
 * Checks that draws can be reproduced: the generator's fixed sequence, the shared Random state
 * that is seeded, saved and restored, and the per-part sequences derived from a run's seed and a
 * name. The tests change that shared state, so each one sets the seed it depends on.
 */
#include "engine/base/random.h"
#include "support/own_process.h"

using namespace Engine;

namespace {

// Players share seeds over the network, so these draws must never change.
TEST(RandomGenerator, GivesTheFixedSubtractiveSequence) {
    RandomGenerator generator(42);
    for (int expected : {1434747710, 302596119, 269548474}) {
        EXPECT_EQ(generator.Next(), expected);
    }
    // The sign of a seed is ignored. INT32_MIN has no positive counterpart and counts as
    // INT32_MAX.
    EXPECT_EQ(RandomGenerator(-42).Next(), 1434747710);
    // The first draw is about 0.668 of the int range, which gives 66 of 100.
    EXPECT_EQ(RandomGenerator(42).Next(100), 66);
    EXPECT_EQ(RandomGenerator(INT32_MIN).Next(), RandomGenerator(INT32_MAX).Next());
}

TEST(Random, WholeRangesExcludeTheTopAndRepeatWithTheSeed) {
    const auto draw = [] {
        Random::Seed(7);
        // With 200 draws from three values, a missing one would mean that the range is wrong, not
        // bad luck.
        std::vector<int> draws(200);
        std::ranges::generate(draws, [] { return Random::Range(-1, 2); });
        return draws;
    };
    const std::vector<int> first = draw();
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(first, draw());
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, AStateTakenAndPutBackHidesTheSeededDrawsBetween) {
    const auto draws = [](int count) {
        std::vector<int> drawn(count);
        std::ranges::generate(drawn, [] { return Random::Range(0, 1000); });
        return drawn;
    };
    Random::Seed(3);
    draws(5);
    const RandomGenerator state = Random::GetState();
    const std::vector<int> untouched = draws(20);

    Random::SetState(state);
    // The reseeding and its draws must leave no trace once the state is put back.
    Random::Seed(0);
    const std::vector<int> seeded = draws(20);
    Random::SetState(state);
    EXPECT_EQ(draws(20), untouched);
    EXPECT_NE(seeded, untouched);
}

TEST(Random, APartReseededFromTheRunsSeedDrawsTheSameWhateverCameBefore) {
    const auto draws = [] {
        std::vector<int> drawn(20);
        std::ranges::generate(drawn, [] { return Random::Range(0, 1000); });
        return drawn;
    };
    // Without a run seed the part takes the chance as it stands; a seed lasts the run once given.
    if (!HasAProcessOfItsOwn())
        return;
    Random::Seed(5);
    draws();
    const RandomGenerator before = Random::GetState();
    Random::Reseed("Marbles");
    // Next moves a generator on, so it is called on a copy of the constant state.
    EXPECT_EQ(Random::GetState().Next(), RandomGenerator(before).Next());

    Random::SeedRun(9);
    Random::Reseed("Marbles");
    const std::vector<int> first = draws();
    Random::SeedRun(9);
    // Twice as many draws as before the first reseeding, which must make no difference to the
    // part.
    draws();
    draws();
    Random::Reseed("Marbles");
    EXPECT_EQ(draws(), first);
    // Both the name and the run's seed take part: changing either one changes the draws.
    Random::Reseed("Kites");
    EXPECT_NE(draws(), first);
    Random::SeedRun(10);
    Random::Reseed("Marbles");
    EXPECT_NE(draws(), first);
}

TEST(Random, AStreamOfAPartNeitherMovesNorIsMovedByTheGamesDraws) {
    Random::SeedRun(9);
    const RandomGenerator untouched = Random::GetState();
    RandomGenerator stream = Random::Stream("Beacon");
    const int first = stream.Next();
    // Making a stream and drawing from it left the shared generator where it was.
    EXPECT_EQ(Random::GetState().Next(), RandomGenerator(untouched).Next());

    Random::Range(0, 10);
    // Asking again for a stream starts its sequence from the beginning, even after a shared draw.
    EXPECT_EQ(Random::Stream("Beacon").Next(), first);
    EXPECT_NE(Random::Stream("Harbour").Next(), first);
    Random::SeedRun(10);
    EXPECT_NE(Random::Stream("Beacon").Next(), first);
}

}
