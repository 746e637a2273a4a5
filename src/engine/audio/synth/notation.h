#pragma once

#include "engine/content/node.h"

#include <array>

/// Reads the lines of notes, chords and drum strokes of a sound file. Times here are in beats.
namespace Engine::Synth {

/// One note of a line.
struct WrittenNote {
    double start = 0;
    double length = 0;
    float level = 1;
    float pitch = 0;
    float endPitch = 0;
    /// Above 0, the pitch is this degree (1, 3, 5...) of the chord of the moment.
    int degree = 0;
};

struct Chord {
    double start = 0;
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root, for the degrees 1 to 7.
    std::array<int, 7> scale{};
};

template <class T>
struct Line {
    std::vector<T> items;
    double length = 0;
};

/// `step` is the length of what has none written. These throw ContentError.
Line<WrittenNote> ReadNotes(const Node& text, double step);
Line<WrittenNote> ReadStrokes(const Node& text, double step, float pitch);
Line<Chord> ReadChords(const Node& text, double step);

/// A positive number, also as a fraction such as "1/4".
double ReadLength(const Node& text);

}
