/*
 * Loads sound and music definitions and makes the random choices for each start. Both types can be
 * read in two ways: from a node with fields, or from the bare address of an audio clip, for which
 * Read builds a default definition around that clip.
 */
#include "hub/audio/sound_definition.h"

LUM_DESCRIBE_ENUM(Hub::SoundDefinition::SoundMixerGroup, MUSIC, SFX, MENU, AUDIOBOOK)
LUM_DESCRIBE(Hub::SoundDefinition, Engine::DataAsset,
             Fields(m_Clips, m_Volume, m_MinDistance, m_MaxDistance, m_RepeatMin, m_RepeatMax,
                    m_IsLooping, m_PitchMin, m_PitchMax, m_SpatialBlend, m_PanMin, m_PanMax,
                    m_DelayMin, m_DelayMax, m_RollOffMode, m_MixerGroup))
LUM_DESCRIBE(Hub::MusicDefinition, Engine::DataAsset,
             Fields(m_MusicClips, m_FadeOutTime, m_FadeInTime, m_ForceRestartOnPlay))
LUM_ASSET_FILES(Hub::SoundDefinition, ".sound.yaml")
LUM_ASSET_FILES(Hub::MusicDefinition, ".sound.yaml")

namespace Hub {
namespace {

constexpr float PlainMusicFadeSeconds = 1;

// A node that names a class is a written definition, even when a clip has the same address.
bool IsPlainSound(const Asset& asset, const Node& node) {
    return !node.Find("class") && Assets::Exists<AudioClip>(asset.GetAddress());
}

}

Ref<AudioClip> SoundDefinition::GetClip() const {
    // The upper bound is excluded, so three clips give an index from 0 to 2.
    return m_Clips.empty() ? nullptr : m_Clips[SoundChance::Range(0, int(m_Clips.size()))];
}

int SoundDefinition::GetNumRepeats() const {
    // A range of 2 to 5 gives 2, 3 or 4 plays. Equal bounds give m_RepeatMin without using up a
    // draw.
    return m_RepeatMax > m_RepeatMin ? SoundChance::Range(m_RepeatMin, m_RepeatMax) : m_RepeatMin;
}

void SoundDefinition::SetToMusicValues() {
    m_SpatialBlend = 0;
    m_IsLooping = true;
    m_MixerGroup = SoundMixerGroup::MUSIC;
}

void SoundDefinition::SetToAudioBookValues() {
    m_SpatialBlend = 0;
    m_IsLooping = false;
    m_MixerGroup = SoundMixerGroup::AUDIOBOOK;
}

void SoundDefinition::Set3D(float minDistance, float maxDistance) {
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
    m_SpatialBlend = 1;
}

void SoundDefinition::Read(const Node& node, Reader& reader) {
    if (IsPlainSound(*this, node)) {
        m_Clips = {Assets::Load<AudioClip>(GetAddress())};
        // Needed because the member's default group is MUSIC.
        m_MixerGroup = SoundMixerGroup::SFX;
        return;
    }
    DataAsset::Read(node, reader);
    // Each maximum is raised to its minimum, so an asset may give the minimum alone: a minimum
    // distance of 5 with the maximum left at 0 ends as 5 and 5.
    m_MaxDistance = std::max(m_MaxDistance, m_MinDistance);
    m_RepeatMax = std::max(m_RepeatMax, m_RepeatMin);
    m_PanMax = std::max(m_PanMax, m_PanMin);
    m_PitchMax = std::max(m_PitchMax, m_PitchMin);
}

void MusicDefinition::Read(const Node& node, Reader& reader) {
    if (!IsPlainSound(*this, node))
        return DataAsset::Read(node, reader);
    // A track of its own, since playing it as music changes the definition.
    m_MusicClips = {CreateAsset<SoundDefinition>()};
    m_MusicClips[0]->SetAudioClips({Assets::Load<AudioClip>(GetAddress())});
    // Without this both fades would stay at 0 and the track would switch abruptly.
    m_FadeInTime = m_FadeOutTime = PlainMusicFadeSeconds;
}

}
