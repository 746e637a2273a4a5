/*
 * Reads the settings of a sound into a timed score. Voices and drum lines first become parts,
 * still in beats and not yet repeated. The arranger takes the tune's length from the chords or the
 * part that ends last, then repeats lines, resolves chord degrees and turns beats into seconds.
 * `MakeRoomFor` must have seen the parts before `Arrange` is called, because the number of repeats
 * comes from the final length.
 */
#include "engine/audio/synth/score.h"

#include "engine/audio/synth/notation.h"

namespace Engine::Synth {

namespace {

constexpr double MaxSeconds = 300;
constexpr double MaxNotes = 100'000;
constexpr double DrumStep = 0.25;
constexpr double BeatsPerBar = 4;
constexpr double ReverbTailSeconds = 2;
/// Absorbs the rounding of thirds when two moments are compared, in beats.
constexpr double Slack = 1e-6;
/// Chord roots from G up are taken from the octave below, which keeps an accompaniment close.
constexpr int LowestDroppedRoot = 7;

/// A track as written, before it is repeated and timed.
struct Part {
    const Node* source;
    Track track;
    Line<WrittenNote> line;
    double start = 0;
    int octave = 4;
    float transpose = 0;
    float gate = 1;

    bool UsesChords() const { return std::ranges::any_of(line.items, &WrittenNote::degree); }
};

float NumberOr(const Node& map, std::string_view key, float fallback, float least, float most) {
    const Node* node = map.Find(key);
    // Put as a negation so that NaN fails as well. The fallback is not checked against the range.
    if (node && !(node->AsFloat() >= least && node->AsFloat() <= most))
        node->Fail(fmt::format("\"{}\" must be from {} to {}", key, least, most));
    return node ? node->AsFloat() : fallback;
}

double LengthOr(const Node& map, std::string_view key, double fallback) {
    const Node* node = map.Find(key);
    return node ? ReadLength(*node) : fallback;
}

const Instrument& FindInstrument(const Node& place, std::string_view name, bool mustBeDrum) {
    std::vector<std::string_view> known;
    for (const Instrument& instrument : AllInstruments()) {
        // A drum line can name only instruments with a drum pitch; a voice can name the others
        // too.
        if (mustBeDrum && instrument.drumPitch == 0)
            continue;
        if (instrument.name == name)
            return instrument;
        known.push_back(instrument.name);
    }
    place.Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(known, ", ")));
}

Part ReadVoice(const Node& voice) {
    voice.AllowOnly({"instrument", "notes", "step", "start", "volume", "pan", "octave", "transpose",
                     "gate", "attack", "decay", "release", "vibrato"});
    const Node& name = voice.Require("instrument");
    // A copy, so the settings below change this voice alone.
    Instrument instrument = FindInstrument(name, name.AsText(), false);
    instrument.attack = NumberOr(voice, "attack", instrument.attack, 0.001f, 10);
    instrument.decay = NumberOr(voice, "decay", instrument.decay, 0, 60);
    instrument.release = NumberOr(voice, "release", instrument.release, 0.001f, 10);
    instrument.vibrato = NumberOr(voice, "vibrato", instrument.vibrato, 0, 12);
    return {
        .source = &voice,
        .track = {instrument, NumberOr(voice, "volume", 1, 0, 10),
                  NumberOr(voice, "pan", 0, -1, 1)},
        .line = ReadNotes(voice.Require("notes"), LengthOr(voice, "step", 1)),
        .start = NumberOr(voice, "start", 0, 0, 10'000),
        .octave = int(NumberOr(voice, "octave", 4, 0, 8)),
        .transpose = NumberOr(voice, "transpose", 0, -48, 48),
        .gate = NumberOr(voice, "gate", 1, 0.01f, 8),
    };
}

void ReadDrums(const Node& drums, std::vector<Part>& parts) {
    const float volume = NumberOr(drums, "volume", 0.6f, 0, 10);
    const double step = LengthOr(drums, "step", DrumStep);
    for (const Node& strokes : drums) {
        if (strokes.GetKey() == "volume" || strokes.GetKey() == "step")
            continue;
        // Each remaining key is taken for a drum, so a misspelt setting ends up here and fails as
        // an unknown name.
        const Instrument& drum = FindInstrument(strokes, strokes.GetKey(), true);
        parts.push_back({&strokes, {drum, volume}, ReadStrokes(strokes, step, drum.drumPitch)});
    }
}

/// Lays the parts out in time.
class Arranger {
public:
    Arranger(const Node& file, bool loops)
        : m_Loops(loops), m_SecondsPerBeat(60.0 / NumberOr(file, "tempo", 60, 10, 2000)),
          m_Swing(NumberOr(file, "swing", 0, 0, 1)),
          m_Transpose(NumberOr(file, "transpose", 0, -48, 48)) {
        if (const Node* chords = file.Find("chords"))
            m_Chords = ReadChords(*chords, LengthOr(file, "bar", BeatsPerBar));
        m_Beats = m_Chords.length;
    }

    void MakeRoomFor(const Part& part) {
        // `ChordTone` needs at least one chord: it takes a remainder by their length and steps
        // back to the one before.
        if (part.UsesChords() && m_Chords.items.empty())
            part.source->Fail("notes written as numbers or * need \"chords\"");
        m_Beats = std::max(m_Beats, part.start + part.line.length);
    }

    double GetSeconds() const { return m_Beats * m_SecondsPerBeat; }

    Track Arrange(const Part& part) const {
        const bool repeats = m_Loops || part.UsesChords();
        // In a loop a line fills the tune from the part's start, and so does a line with degrees;
        // others play once. In a tune of 16 beats, a line of 4 that starts at 4 gets 3 rounds,
        // while a line of 6 that starts at 0 comes to 2.67 and is refused.
        const double rounds = repeats ? (m_Beats - part.start) / part.line.length : 1;
        if (std::abs(rounds - std::round(rounds)) > Slack)
            part.source->Fail(
                fmt::format("this line of {:g} beats does not fill the tune's {:g} evenly",
                            part.line.length, m_Beats - part.start));
        // The added 1 makes a line of mere rests count too; otherwise its rounds would have no
        // limit.
        if (rounds * double(part.line.items.size() + 1) > MaxNotes)
            part.source->Fail("the line has too many notes");

        Track track = part.track;
        for (int round = 0; round < std::lround(rounds); ++round) {
            for (const WrittenNote& note : part.line.items)
                track.notes.push_back(Place(note, part, part.start + round * part.line.length));
        }
        return track;
    }

private:
    Note Place(const WrittenNote& written, const Part& part, double offset) const {
        const double beat = offset + written.start;
        const double start = SecondsAt(beat);
        // The tune's transpose leaves drums at their own pitch, while a voice's own applies to
        // whatever instrument it plays.
        float shift = part.transpose + (part.track.instrument.drumPitch == 0 ? m_Transpose : 0);
        if (written.degree > 0)
            shift += float(ChordTone(beat, written.degree, part.octave));
        // The length runs between two swung moments, so with a gate of 1 a note ends where the
        // next word's note starts.
        return {.start = start,
                .length = float(SecondsAt(beat + written.length) - start) * part.gate,
                .pitch = written.pitch + shift,
                .endPitch = written.endPitch + shift,
                .level = written.level};
    }

    /// Full swing moves the middle of each beat to two thirds of it.
    double SecondsAt(double beat) const {
        // Zero on a beat and 0.5 midway: at full swing beat 1.5 moves by 0.5 / 3 to 1.67, and 1.25
        // moves to 1.33. The shift changes more slowly than the beat, so notes keep their order.
        const double fromNearestBeat = std::abs(beat - std::round(beat));
        return (beat + fromNearestBeat * m_Swing / 3) * m_SecondsPerBeat;
    }

    int ChordTone(double beat, int degree, int octave) const {
        // The chords start over when the tune outlasts them. The slack counts a note at 3.9999999
        // with the chord that starts at 4.
        const double within = std::fmod(beat + Slack, m_Chords.length);
        // The search finds the first chord that starts later, and the one before it is sounding.
        // There is one, as the first starts at 0.
        const Chord& chord = *--std::ranges::upper_bound(m_Chords.items, within, {}, &Chord::start);
        // Degrees past 7 go up an octave. For degree 3 of Am at octave 4, the root A is 9, which
        // drops the octaves from 5 to 4, and 48 + 9 + 3 = 60 is C4.
        const int octaves = octave + 1 + (degree - 1) / 7 - (chord.root >= LowestDroppedRoot);
        return 12 * octaves + chord.root + chord.scale[size_t(degree - 1) % 7];
    }

    bool m_Loops;
    double m_SecondsPerBeat;
    float m_Swing;
    float m_Transpose;
    Line<Chord> m_Chords;
    double m_Beats = 0;
};

double SecondsUntilSilence(const Score& score) {
    double end = 0;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes)
            end = std::max(end, note.start + note.length + track.instrument.release);
    }
    return end + score.reverb * ReverbTailSeconds;
}

}

Score ReadScore(const Node& file) {
    file.AllowOnly({"voices", "drums", "chords", "bar", "tempo", "swing", "transpose", "loop",
                    "volume", "reverb", "name", "address", "labels"});
    Score score;
    score.loops = file.Find("loop") && file.Require("loop").AsBool();
    score.volume = NumberOr(file, "volume", 0.5f, 0, 1);
    score.reverb = NumberOr(file, "reverb", score.loops ? 0.2f : 0, 0, 1);

    std::vector<Part> parts;
    if (const Node* voices = file.Find("voices")) {
        for (const Node* voice : voices->OneOrMany())
            parts.push_back(ReadVoice(*voice));
    }
    if (const Node* drums = file.Find("drums"))
        ReadDrums(*drums, parts);
    if (parts.empty())
        file.Fail("a sound needs \"voices\" or \"drums\"");

    Arranger arranger(file, score.loops);
    for (const Part& part : parts)
        arranger.MakeRoomFor(part);
    for (const Part& part : parts)
        score.tracks.push_back(arranger.Arrange(part));

    // A loop lasts exactly its beats, so that it comes round in time, and its tails wrap to the
    // start. A one-shot also waits for the last release and the reverb. This has to follow the
    // arranging, which supplies the notes.
    score.length = std::max(arranger.GetSeconds(), score.loops ? 0 : SecondsUntilSilence(score));
    if (score.length > MaxSeconds)
        file.Fail(fmt::format("a sound may last at most {} seconds", MaxSeconds));
    return score;
}

}
