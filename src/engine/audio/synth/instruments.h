#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Engine::Synth {

/// One sine wave of an instrument's tone.
struct Partial {
    /// A multiple of the note's frequency.
    float ratio;
    float level;
    /// How much faster than the whole note it dies away, in 1/s.
    float damping = 0;
};

/// Hiss through a filter that is centred on a multiple of the note's frequency.
struct Hiss {
    float level = 0;
    float ratio = 1;
    /// From 0.5 (broad) to 10 (whistling).
    float sharpness = 1;
    float damping = 0;
};

/// A tone and its course in time, in seconds.
struct Instrument {
    std::string_view name;
    std::vector<Partial> partials;
    Hiss hiss;
    float attack = 0.004f;
    /// The time in which a held note falls to a tenth; 0 holds its level.
    float decay = 0;
    /// The fade after the note's end.
    float release = 0.08f;
    /// In semitones.
    float vibrato = 0;
    /// The note starts this many semitones off and settles at once, as a drum skin does.
    float strike = 0;
    /// A drum's own pitch as a note number; 0 for the instruments that play tunes.
    float drumPitch = 0;
};

std::span<const Instrument> AllInstruments();

}
