#pragma once

#include "engine/audio/samples.h"
#include "engine/audio/synth/instruments.h"

namespace Engine {
class Node;
}

/// Sounds and tunes made from notes; docs/content/sound.md describes the files.
namespace Engine::Synth {

/// Times are in seconds and pitches are note numbers, with 60 for middle C.
struct Note {
    double start = 0;
    float length = 0;
    float pitch = 0;
    /// Where a slide ends; otherwise the same as `pitch`.
    float endPitch = 0;
    float level = 1;
};

struct Track {
    Instrument instrument;
    float volume = 1;
    float pan = 0;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    /// A loop's last notes ring on into its start; any other sound's length includes their fade.
    bool loops = false;
    double length = 0;
    /// The loudest moment is brought to this level.
    float volume = 0;
    float reverb = 0;
};

/// Throws ContentError.
Score ReadScore(const Node& file);
Samples Render(const Score& score);

}
