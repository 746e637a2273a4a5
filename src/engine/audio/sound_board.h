#pragma once

#include "engine/audio/samples.h"

#include <memory>
#include <mutex>
#include <span>

namespace Engine {

/// Adds up the sounds that are playing, for whichever thread feeds the speakers.
class SoundBoard {
public:
    /// Names a playing sound; 0 names none. Calls with the name of one that has ended do nothing.
    using VoiceId = uint64_t;

    struct Controls {
        Stereo gain{1, 1};
        /// Frames of the sound for each frame of output.
        float speed = 1;
        bool loops = false;
    };

    VoiceId Play(std::shared_ptr<const Samples> samples, double fromSeconds, Controls controls);
    /// A voice that plays what `Feed` gives it, and waits when that runs out.
    VoiceId OpenStream(Controls controls);
    void Feed(VoiceId id, std::span<const SampleFrame> frames);
    void Adjust(VoiceId id, Controls controls);
    /// Lets the voice run out at the end of its sound.
    void EndLoop(VoiceId id);
    /// Fades out within one block, so that no click is heard.
    void Stop(VoiceId id);

    /// Fills `block` with the next frames. However many sounds play, none exceeds full scale.
    void Mix(std::span<Stereo> block);
    /// Drops every voice, and the limiter's hold on the level, for speakers that open afresh.
    void Clear();

private:
    struct Voice {
        VoiceId id = 0;
        /// Null for a stream.
        std::shared_ptr<const Samples> samples;
        Samples queued;
        double position = 0;
        Controls controls;
        /// Where the last block left off; it glides to the gain of the controls.
        Stereo gain;
        bool isEnding = false;

        void AddTo(std::span<Stereo> block);
    };

    VoiceId Add(Voice voice);
    Voice* Find(VoiceId id);
    void Limit(std::span<Stereo> block);

    std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    VoiceId m_LastId = 0;
    float m_LimiterGain = 1;
};

}
