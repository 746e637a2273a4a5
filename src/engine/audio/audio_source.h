#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// The ears of the scene, usually on the camera. With none, distance changes no sound.
class AudioListener final : public Component {
public:
    /// The running one that was enabled last.
    static Ref<AudioListener> GetCurrent();

    /// The level of everything that is heard, from 0 to 1.
    static float GetVolume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(AudioListener)
};

/// How a sound fades between its near and far distances.
enum class RollOff {
    /// Half as loud at twice the distance; no quieter beyond the far one.
    Logarithmic,
    /// Silent at the far distance.
    Linear,
};

/// Plays a clip. Its time follows the engine's unscaled clock, whether or not anything is heard.
/// Disabling it stops it, and while it is disabled it does not play.
class AudioSource final : public Component {
public:
    /// From the start, or from the time set while it was stopped; a paused source continues.
    void Play();
    /// It counts as playing during the delay.
    void PlayDelayed(float seconds);
    /// Over whatever the source is playing, with the source's settings.
    void PlayOnce(Ref<AudioClip> clip, float volume = 1);
    /// Also rewinds.
    void Stop();
    void Pause();
    void Continue();

    /// False while paused.
    bool IsPlaying() const { return !m_IsPaused && (m_IsStarted || !m_Extras.empty()); }
    bool IsPaused() const { return m_IsPaused; }
    /// Seconds into the clip; 0 again once it has ended.
    float GetTime() const { return float(m_Main.time); }
    void SetTime(float seconds);

    Ref<AudioClip> GetClip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);
    const AudioGroup& GetGroup() const { return m_Group; }
    void SetGroup(AudioGroup group) { m_Group = std::move(group); }

    float GetVolume() const { return m_Volume; }
    /// Limited to 0..1.
    void SetVolume(float volume) { m_Volume = std::clamp(volume, 0.f, 1.f); }
    float GetPitch() const { return m_Pitch; }
    /// A speed: 2 is an octave up and takes half the time.
    void SetPitch(float pitch) { m_Pitch = pitch; }
    float GetPan() const { return m_Pan; }
    /// -1 is left.
    void SetPan(float pan) { m_Pan = pan; }
    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool loop) { m_Loop = loop; }
    bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted) { m_Muted = muted; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    /// While set, the listener's volume does not reach it, so it sounds at its own level when all
    /// else is turned down.
    bool IgnoresListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoresListenerVolume(bool ignores) { m_IgnoreListenerVolume = ignores; }

    float GetSpatialBlend() const { return m_SpatialBlend; }
    /// At 0 the sound is the same everywhere; at 1 it comes from the object's place.
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    float GetMinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance) { m_MinDistance = distance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    RollOff GetRollOff() const { return m_RollOff; }
    void SetRollOff(RollOff rollOff) { m_RollOff = rollOff; }

    /// What each ear gets of it now: volume, mixer, distance and direction together.
    Stereo GetHeardGain() const;

    /// For the frame loop.
    static void AdvanceAll();
    static void SoundAll();

    void AddHeld(std::vector<ObjectId>& into) const override;

private:
    /// One clip on its way.
    struct Playback {
        Ref<AudioClip> clip;
        float volume = 1;
        double delay = 0;
        double time = 0;
        /// Where sounding is to begin once the samples are ready.
        std::optional<double> entryTime;
        uint64_t voice = 0;

        /// False once it has ended.
        bool Advance(double seconds, float speed, bool loops);
        void Sound(Stereo gain, float speed, bool loops);
        void Silence();
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(double seconds);
    void StopMain();
    void Enlist();
    float GetSpeed() const;
    float GetDistanceGain(float distance) const;

    Ref<AudioClip> m_Clip;
    AudioGroup m_Group;
    float m_Volume = 1;
    float m_Pitch = 1;
    float m_Pan = 0;
    bool m_Loop = false;
    bool m_Muted = false;
    bool m_PlayOnEnable = false;
    bool m_IgnoreListenerVolume = false;
    float m_SpatialBlend = 0;
    float m_MinDistance = 1;
    float m_MaxDistance = 500;
    RollOff m_RollOff = RollOff::Logarithmic;

    bool m_IsStarted = false;
    bool m_IsPaused = false;
    Playback m_Main;
    std::vector<Playback> m_Extras;

    LUM_TYPE(AudioSource)
};

}
