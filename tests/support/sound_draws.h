#pragma once

#include "engine/audio/audio_plays.h"
#include "engine/engine.h"
#include "hub/audio/sound_chance.h"

/// What else a play of sounds stands beside, for `SoundsDrawOnlyTheirOwnChance`.
struct SoundDraws {
    /// What the act draws of the game's chance apart from its sounds, such as a bounce or the same
    /// act with its sounds taken away: the draws that play then goes on with.
    std::function<void()> gamesOwn;
    /// The chance that the sounds draw from; the hub's sounds' chance when none is given.
    RandomGenerator* soundsChance = nullptr;
    /// How many sounds the act begins, so that one sound heard cannot stand for several where the
    /// rest found no clip; with none given, at least one.
    int sounds = 0;
};

/// Plays a game's sounds by `play`, from a seeded game's chance, and checks both halves of their
/// keeping apart from play, so that replays and recorded runs stay true: the game's chance is drawn
/// no further than by `also.gamesOwn` (not at all, without it), and the sounds were played, each
/// drawing its picks from the sounds' own chance, as many as `also.sounds` says.
inline testing::AssertionResult SoundsDrawOnlyTheirOwnChance(const std::function<void()>& play,
                                                             const SoundDraws& also = {}) {
    RandomGenerator& sounds =
        also.soundsChance ? *also.soundsChance : Hub::SoundChance::Generator();
    Random::Seed(21);
    if (also.gamesOwn)
        also.gamesOwn();
    const float unheard = Random::Value();
    Random::Seed(21);
    sounds = RandomGenerator(5);
    const int plays = AudioPlaysBegun();
    play();
    if (testing::Test::HasFatalFailure())
        return testing::AssertionFailure() << "the sounds did not play to their end";
    const float heard = Random::Value();
    const bool soundsDrew = sounds.Next() != RandomGenerator(5).Next();
    const int played = AudioPlaysBegun() - plays;
    if (heard != unheard)
        return testing::AssertionFailure()
               << "the sounds drew from the game's chance: its next draw is " << heard
               << " where it is " << unheard << " without them";
    if (played == 0)
        return testing::AssertionFailure() << "no sound began to play";
    if (also.sounds > 0 && played != also.sounds)
        return testing::AssertionFailure() << played << (played == 1 ? " sound" : " sounds")
                                           << " began to play, where " << also.sounds << " must";
    if (!soundsDrew)
        return testing::AssertionFailure()
               << played << (played == 1 ? " sound" : " sounds")
               << " began to play, drawing nothing of the sounds' own chance";
    return testing::AssertionSuccess();
}
