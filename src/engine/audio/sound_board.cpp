/*
 * Mixes the playing voices into blocks of float frames and limits the sum. `Play` and `OpenStream`
 * add voices under new ids; later calls look a voice up by its id and change it, or do nothing
 * once it is gone. `Mix` lets the voices add themselves to the block, then drops those that are
 * ending. A mutex guards the voices, because the mixing thread and the callers share them.
 */
#include "engine/audio/sound_board.h"

namespace Engine {

namespace {

/// The share of the lost level that the limiter gives back with each frame: a quarter of a second.
constexpr float LimiterRecovery = 4.f / SampleRate;

Stereo ToStereo(SampleFrame frame) {
    return Stereo{float(frame.left), float(frame.right)} * (1.f / 32768);
}

}

void SoundBoard::Voice::AddTo(std::span<Stereo> block) {
    const Samples& frames = samples ? *samples : queued;
    const double end = double(frames.size());
    // An ending voice aims for silence. `Mix` removes it after this block, so the fade has to be
    // complete by the last frame.
    const Stereo target = isEnding ? Stereo() : controls.gain;
    const Stereo glide = (target - gain) * (1 / float(block.size()));
    for (Stereo& output : block) {
        if (position >= end && controls.loops && end > 0)
            position = std::fmod(position, end);
        if (position >= end)
            break;
        const size_t index = size_t(position);
        // When looping, the last frame blends into frame 0, the next one heard; otherwise it
        // blends with itself.
        const size_t next = index + 1 < frames.size() ? index + 1 : controls.loops ? 0 : index;
        const Stereo here = ToStereo(frames[index]);
        gain += glide;
        output += (here + (ToStereo(frames[next]) - here) * float(position - double(index))) * gain;
        position += controls.speed;
    }
    gain = target;

    if (samples) {
        isEnding |= position >= end && !controls.loops;
    } else {
        // Whole played frames go and the fraction stays: 512.75 of 600 queued becomes 0.75. An
        // overshoot is kept too: 513.5 of 512 leaves 1.5, which skips into the frames fed next.
        const double played = std::floor(std::min(position, end));
        queued.erase(queued.begin(), queued.begin() + ptrdiff_t(played));
        position -= played;
    }
}

SoundBoard::VoiceId SoundBoard::Play(std::shared_ptr<const Samples> samples, double fromSeconds,
                                     Controls controls) {
    // A sound that is entered in the middle fades in; one played from its start keeps its attack.
    return Add({.samples = std::move(samples),
                .position = fromSeconds * SampleRate,
                .controls = controls,
                .gain = fromSeconds > 0 ? Stereo() : controls.gain});
}

SoundBoard::VoiceId SoundBoard::OpenStream(Controls controls) {
    return Add({.controls = controls});
}

SoundBoard::VoiceId SoundBoard::Add(Voice voice) {
    const std::scoped_lock lock(m_Mutex);
    voice.id = ++m_LastId;
    return m_Voices.emplace_back(std::move(voice)).id;
}

// The caller must hold the lock, and the pointer lasts until the list of voices changes.
SoundBoard::Voice* SoundBoard::Find(VoiceId id) {
    const auto found = std::ranges::find(m_Voices, id, &Voice::id);
    return found == m_Voices.end() ? nullptr : &*found;
}

void SoundBoard::Feed(VoiceId id, std::span<const SampleFrame> frames) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id))
        voice->queued.insert(voice->queued.end(), frames.begin(), frames.end());
}

void SoundBoard::Adjust(VoiceId id, Controls controls) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id))
        voice->controls = controls;
}

void SoundBoard::EndLoop(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id))
        voice->controls.loops = false;
}

void SoundBoard::Stop(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id))
        voice->isEnding = true;
}

void SoundBoard::Mix(std::span<Stereo> block) {
    std::ranges::fill(block, Stereo());
    const std::scoped_lock lock(m_Mutex);
    for (Voice& voice : m_Voices)
        voice.AddTo(block);
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.isEnding; });
    Limit(block);
}

void SoundBoard::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Voices.clear();
    m_LimiterGain = 1;
}

void SoundBoard::Limit(std::span<Stereo> block) {
    for (Stereo& frame : block) {
        m_LimiterGain += (1 - m_LimiterGain) * LimiterRecovery;
        // The gain drops at once: a peak of 2 takes it to 0.5, so this very frame comes out at
        // full scale. The way back up is gradual.
        if (frame.Peak() * m_LimiterGain > 1)
            m_LimiterGain = 1 / frame.Peak();
        frame = frame * m_LimiterGain;
    }
}

}
