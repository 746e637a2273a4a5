#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "hub/audio/sound_chance.h"

namespace Hub {

/// One sound, with a clip, pitch, pan, delay and play count that are drawn anew at each start,
/// from the sounds' own chance, so that they move none of the game's draws.
/// The address of a plain sound ("sounds/coin") serves as a definition of that sound as an effect.
class SoundDefinition : public DataAsset {
public:
    enum class SoundMixerGroup { MUSIC, SFX, MENU, AUDIOBOOK, _COUNT };

    /// None when there are no clips.
    Ref<AudioClip> GetClip() const;
    float GetPitch() const { return std::exp2(SoundChance::Range(m_PitchMin, m_PitchMax)); }
    float GetStereoPan() const { return SoundChance::Range(m_PanMin, m_PanMax); }
    float GetDelay() const { return SoundChance::Range(m_DelayMin, m_DelayMax); }
    int GetNumRepeats() const;

    void SetToMusicValues();
    void SetToAudioBookValues();
    void Set3D(float minDistance, float maxDistance);
    void SetAudioClips(std::vector<Ref<AudioClip>> clips) { m_Clips = std::move(clips); }

    std::vector<Ref<AudioClip>> m_Clips;
    float m_Volume = 1;
    float m_MinDistance = 0;
    float m_MaxDistance = 0;
    int m_RepeatMin = 1;
    /// Exclusive.
    int m_RepeatMax = 1;
    bool m_IsLooping = false;
    /// In octaves.
    float m_PitchMin = 0;
    float m_PitchMax = 0;
    float m_SpatialBlend = 0;
    float m_PanMin = 0;
    float m_PanMax = 0;
    float m_DelayMin = 0;
    float m_DelayMax = 0;
    RollOff m_RollOffMode = RollOff::Linear;
    SoundMixerGroup m_MixerGroup = SoundMixerGroup::MUSIC;

private:
    void Read(const Node& node, Reader& reader) override;

    LUM_TYPE(SoundDefinition)
};

/// Looping tracks that play together. The address of a plain sound ("sounds/music/calm") serves as
/// a definition with that one track.
class MusicDefinition : public DataAsset {
public:
    const std::vector<Ref<SoundDefinition>>& GetMusicClips() const { return m_MusicClips; }
    float GetFadeOutTime() const { return m_FadeOutTime; }
    float GetFadeInTime() const { return m_FadeInTime; }
    bool IsForceRestartOnPlay() const { return m_ForceRestartOnPlay; }
    bool Lists(Ref<SoundDefinition> track) const {
        return std::ranges::count(m_MusicClips, track) > 0;
    }

private:
    void Read(const Node& node, Reader& reader) override;

    std::vector<Ref<SoundDefinition>> m_MusicClips;
    float m_FadeOutTime = 0;
    float m_FadeInTime = 0;
    bool m_ForceRestartOnPlay = false;

    LUM_TYPE(MusicDefinition)
};

}
