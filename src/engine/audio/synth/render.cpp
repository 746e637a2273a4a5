/*
 * Computes the samples of a score. `Render` sums the tracks in a float buffer, adds reverb to the
 * whole, and last scales the result to 16 bits by its peak, so the levels of tracks and notes set
 * a balance rather than a loudness. `MixTrack` has a `NoteRenderer` make a sound once and adds it
 * wherever it recurs in the track, wrapping at the buffer's end. The noise starts from a fixed
 * seed, which makes this reuse exact.
 */
#include "engine/audio/synth/score.h"

#include <numbers>

namespace Engine::Synth {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Pitch and loudness are worked out once for this many frames.
constexpr size_t BlockFrames = 32;
constexpr float BlockSeconds = float(BlockFrames) / SampleRate;
constexpr float HighestHertz = 16'000;
constexpr float VibratoHertz = 5.5f;
constexpr float VibratoOnsetSeconds = 0.25f;
/// How fast the pitch settles after a strike, in 1/s.
constexpr float StrikeSettling = 45;
constexpr int SineTableBits = 13;

size_t FramesIn(double seconds) {
    return size_t(std::lround(seconds * SampleRate));
}

/// A whole turn is the range of `phase`.
float Sine(uint32_t phase) {
    // Built at the first call. The top 13 bits of the phase pick one of 8192 entries, and an
    // overflow of the phase is simply the next turn: 0x40000000 gives entry 2048, the crest.
    static const auto table = [] {
        std::array<float, 1 << SineTableBits> values;
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = std::sin(2 * Pi * float(i) / float(values.size()));
        return values;
    }();
    return table[phase >> (32 - SineTableBits)];
}

/// The sound of one note, at full level and in one channel.
class NoteRenderer {
public:
    NoteRenderer(const Instrument& instrument, const Note& note)
        : m_Instrument(instrument), m_Note(note), m_Phases(instrument.partials.size()) {}

    std::vector<float> Render() {
        const size_t blocks = FramesIn(m_Note.length + m_Instrument.release) / BlockFrames;
        std::vector<float> sound(blocks * BlockFrames);
        for (size_t index = 0; index < blocks; ++index) {
            const std::span block(&sound[index * BlockFrames], BlockFrames);
            const float time = float(index) * BlockSeconds;
            const float hertz = HertzAt(time);
            AddPartials(block, time, hertz);
            if (m_Instrument.hiss.level > 0)
                AddHiss(block, time, hertz);
            // The level runs in a straight line between the block's two ends; one level per block
            // would be heard as steps.
            const float from = LoudnessAt(time);
            const float change = (LoudnessAt(time + BlockSeconds) - from) / BlockFrames;
            for (size_t i = 0; i < BlockFrames; ++i)
                block[i] *= from + change * float(i);
        }
        return sound;
    }

private:
    // The slide is even in semitones and rests at the end pitch through the release. A note of
    // length 0 takes the end pitch at once, which avoids dividing by it. Pitch 69 is 440 Hz, and
    // 81 is twice that.
    float HertzAt(float time) const {
        const float slid = time < m_Note.length ? time / m_Note.length : 1;
        const float wobble =
            std::sin(2 * Pi * VibratoHertz * time) * std::min(1.f, time / VibratoOnsetSeconds);
        const float pitch = std::lerp(m_Note.pitch, m_Note.endPitch, slid) +
                            m_Instrument.vibrato * wobble +
                            m_Instrument.strike * std::exp(-StrikeSettling * time);
        return 440 * std::exp2((pitch - 69) / 12);
    }

    // Rise, decay and release multiply. With a decay of 2 s the level is 0.32 after 1 s, and
    // halfway through the release the square leaves a quarter. Attack and release must be above 0,
    // as both divide.
    float LoudnessAt(float time) const {
        const float risen = std::min(1.f, time / m_Instrument.attack);
        const float left = m_Instrument.decay > 0 ? std::pow(0.1f, time / m_Instrument.decay) : 1;
        const float held = std::clamp(1 - (time - m_Note.length) / m_Instrument.release, 0.f, 1.f);
        return risen * left * held * held;
    }

    void AddPartials(std::span<float> block, float time, float hertz) {
        for (size_t index = 0; index < m_Phases.size(); ++index) {
            const Partial& partial = m_Instrument.partials[index];
            if (hertz * partial.ratio > HighestHertz)
                continue;
            const float level = partial.level * std::exp(-partial.damping * time);
            // The share of a turn per frame, scaled to 32 bits. It fits, as the check above holds
            // the share to 16000 / 44100, or about 0.36.
            const auto advance = uint32_t(hertz * partial.ratio / SampleRate * 0x1p32f);
            for (float& sample : block)
                sample += level * Sine(m_Phases[index] += advance);
        }
    }

    /// White noise through a state-variable band-pass, scaled so that its loudness does not depend
    /// on the width of the band.
    void AddHiss(std::span<float> block, float time, float hertz) {
        const Hiss& hiss = m_Instrument.hiss;
        // The limit keeps the angle below a quarter turn, where the tangent would run to infinity.
        const float tuning = std::tan(Pi * std::min(hertz * hiss.ratio, HighestHertz) / SampleRate);
        const float scale = 1 / (1 + tuning * (tuning + 1 / hiss.sharpness));
        const float level =
            hiss.level * std::exp(-hiss.damping * time) / std::sqrt(tuning * hiss.sharpness);
        for (float& sample : block) {
            m_Noise = m_Noise * 1664525 + 1013904223;
            const float white = float(int32_t(m_Noise)) * 0x1p-31f;
            const float band = scale * (m_Band + tuning * (white - m_Low));
            m_Low += 2 * tuning * band;
            m_Band = 2 * band - m_Band;
            sample += level * band;
        }
    }

    const Instrument& m_Instrument;
    Note m_Note;
    std::vector<uint32_t> m_Phases;
    uint32_t m_Noise = 1;
    float m_Band = 0;
    float m_Low = 0;
};

/// A small warm hall for one channel: four damped echoes, smeared by two all-pass stages.
class Hall {
public:
    /// `spread` lengthens the echoes, so that the two ears hear different ones.
    explicit Hall(size_t spread) {
        // Unequal lengths, from about 25 to 37 ms, keep the echoes from falling together and
        // ringing at one pitch.
        for (size_t frames : {1123, 1289, 1427, 1613})
            m_Echoes.push_back({std::vector<float>(frames + spread)});
        for (size_t frames : {557, 337})
            m_Smears.push_back({std::vector<float>(frames + spread)});
    }

    float Pass(float input) {
        constexpr float Feedback = 0.78f;
        constexpr float Brightness = 0.6f;
        // Keeps a dying echo away from the tiny numbers that processors are slow with.
        constexpr float Floor = 1e-12f;
        float output = 0;
        for (Delay& echo : m_Echoes) {
            // Holds what was written one full line ago, so it is read before it is replaced. The
            // running average dulls the echo with each round, and a feedback below 1 lets it die
            // away.
            float& slot = echo.Next();
            output += slot / float(m_Echoes.size());
            echo.damped += (slot - echo.damped) * Brightness;
            slot = input + echo.damped * Feedback + Floor;
        }
        for (Delay& smear : m_Smears) {
            float& slot = smear.Next();
            // An all-pass step: it spreads a click over time yet leaves the balance of frequencies
            // as it was.
            const float passed = slot - output / 2;
            slot = output + passed / 2;
            output = passed;
        }
        return output;
    }

private:
    struct Delay {
        std::vector<float> line;
        size_t position = 0;
        float damped = 0;

        float& Next() { return line[position = position + 1 == line.size() ? 0 : position + 1]; }
    };

    std::vector<Delay> m_Echoes;
    std::vector<Delay> m_Smears;
};

/// What rings past the end of `mix` comes in at its start, as a loop needs.
void MixTrack(const Track& track, std::vector<Stereo>& mix) {
    // Within a track the instrument is the same, so pitches and length identify a sound; level,
    // pan and start are applied afterwards. A drum line's strokes thus share one rendering.
    std::map<std::tuple<float, float, size_t>, std::vector<float>> rendered;
    for (const Note& note : track.notes) {
        std::vector<float>& sound = rendered[{note.pitch, note.endPitch, FramesIn(note.length)}];
        if (sound.empty())
            sound = NoteRenderer(track.instrument, note).Render();
        const Stereo gain = Stereo::Panned(track.pan) * (track.volume * note.level);
        size_t frame = FramesIn(note.start) % mix.size();
        for (float sample : sound) {
            mix[frame] += gain * sample;
            frame = frame + 1 == mix.size() ? 0 : frame + 1;
        }
    }
}

void AddReverb(const Score& score, std::vector<Stereo>& mix) {
    Hall left(0);
    Hall right(29);
    const auto pass = [&](Stereo dry) {
        return Stereo{left.Pass(dry.left), right.Pass(dry.right)};
    };
    // A loop starts in a hall that still rings with its own end.
    const size_t lead = score.loops ? std::min(mix.size(), FramesIn(2)) : 0;
    // This just fills the delay lines, and the result is dropped. It has to come first, while the
    // mix is still dry.
    for (Stereo dry : std::span(mix).last(lead))
        pass(dry);
    // The reverb level doubles as the fade's seconds: at 0.5, the reverb of a one-shot sinks to
    // nothing over the last half second.
    const size_t fade = FramesIn(score.reverb);
    for (size_t i = 0; i < mix.size(); ++i) {
        const size_t remaining = mix.size() - i;
        const float faded = score.loops || remaining >= fade ? 1 : float(remaining) / float(fade);
        mix[i] += pass(mix[i]) * (score.reverb * faded);
    }
}

}

Samples Render(const Score& score) {
    // A one-shot gets a frame more because start and sound are rounded apart: a start of 0.5
    // frames and a sound of 31.5 fill frames 1 to 32, while their sum makes 32 frames, and the
    // last sample would wrap to the front.
    std::vector<Stereo> mix(FramesIn(score.length) + !score.loops);
    if (mix.empty())
        return {};
    for (const Track& track : score.tracks)
        MixTrack(track, mix);
    if (score.reverb > 0)
        AddReverb(score, mix);

    const float peak = std::ranges::max(mix, {}, &Stereo::Peak).Peak();
    // Brings the loudest sample to the score's volume: at 0.5, a peak of 2.5 becomes 16383. The
    // floor of 0.001 keeps silence from dividing by 0.
    const float gain = score.volume * INT16_MAX / std::max(peak, 0.001f);
    Samples samples;
    samples.reserve(mix.size());
    for (Stereo frame : mix)
        samples.push_back({int16_t(frame.left * gain), int16_t(frame.right * gain)});
    return samples;
}

}
