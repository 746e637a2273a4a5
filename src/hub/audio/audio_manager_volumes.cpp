/*
 * Converts volumes from 0 to 1 into mixer decibels and back. Setters go through SetVolumeForMixer,
 * which also reaches the browser copies in each entry, while getters read the main mixer or the
 * device settings. The music level combines the stored setting with the lowest modifier in the
 * token pool. A refresh after a scene load adopts new mixer copies at the current levels, then
 * rebuilds the groups.
 */
#include "hub/audio/audio_manager.h"

#include "core/helpers/collection_extensions.h"
#include "core/helpers/helper_functions.h"
#include "core/spawning/vyx_scene_spawner_list.h"
#include "engine/platform/device_settings.h"
#include "engine/ui/widgets/widget.h"
#include "minigames/framework/audio/audio_manager.h"

namespace Hub {
namespace {

constexpr float DecibelsPerDoubling = 6;
constexpr int FramesBeforeMixerRefresh = 2;
constexpr const char* MasterParameter = "MasterVolume";
constexpr const char* AudioBookParameter = "AudioBookVolume";
/// In the order of `SoundMixerGroup`.
constexpr std::string_view GroupNames[] = {"Music", "SFX", "Menu", "AudioBook"};

// A missing mixer or parameter counts as full volume, since 0 dB converts to 1. The clamp reports
// a gain above 0 dB as 1 too.
float GetVolume(Ref<AudioMixer> mixer, const std::string& parameter) {
    if (!mixer) {
        Log::Warning("[AudioManager] AudioMixer was null, could not get {}", parameter);
        return 1;
    }
    const std::optional<float> decibels = mixer->GetDecibels(parameter);
    if (!decibels)
        Log::Warning("[AudioManager] Couldnt get float {} from audio mixer", parameter);
    return Math::Clamp01(AudioManager::AmplitudeFromDecibel(decibels.value_or(0)));
}

void SetVolume(Ref<AudioMixer> mixer, const std::string& parameter, float volume) {
    if (mixer)
        mixer->SetDecibels(parameter, AudioManager::DecibelFromAmplitude(Math::Clamp01(volume)));
    else
        Log::Warning("[AudioManager] AudioMixer was null, could not set {}", parameter);
}

}

// Halving the amplitude takes off 6 dB, so 0.5 gives -6 and 0.25 gives -12. The curve reaches -80
// dB at the cutoff amplitude, so the switch to the constant makes no jump, and 0 never gets to the
// logarithm.
float AudioManager::DecibelFromAmplitude(float amplitude) {
    return amplitude < SOUND_AMP_CUTOFF ? SOUND_VOL_CUTOFF
                                        : DecibelsPerDoubling * std::log2(amplitude);
}

// The cutoff maps to exactly 0, so a volume of 0 survives a round trip.
float AudioManager::AmplitudeFromDecibel(float decibels) {
    return decibels <= SOUND_VOL_CUTOFF ? 0 : std::exp2(decibels / DecibelsPerDoubling);
}

void AudioManager::OnStart() {
    // Storing the setting again with its own value is what pushes it to the mixers.
    SetMusicVolumeSetting(GetMusicVolumeSetting());
    SetSFXVolume(DeviceSettings::GetFloat(SFX_VOLUME_KEY, 1));
}

float AudioManager::GetMasterVolume() const {
    return GetVolume(m_MainMixer.m_Mixer, MasterParameter);
}

void AudioManager::SetMasterVolume(float volume) {
    SetVolumeForMixer(m_MainMixer, MasterParameter, volume);
}

float AudioManager::GetMusicVolumeSetting() const {
    return DeviceSettings::GetFloat(MUSIC_VOLUME_KEY, 1);
}

void AudioManager::SetMusicVolumeSetting(float volume) {
    DeviceSettings::SetFloat(MUSIC_VOLUME_KEY, volume);
    // While music is disabled the choice is only stored; EnableMusic reads it back and applies it.
    if (!m_isMusicDisabled)
        ApplyMusicVolume();
}

float AudioManager::GetInternalMusicVolume() const {
    return GetVolume(m_MainMixer.m_Mixer, m_MainMixer.m_MusicSetting);
}

void AudioManager::SetInternalMusicVolume(float volume) {
    for (const MixerAndSettings* entry : AllMixers())
        SetVolumeForMixer(*entry, entry->m_MusicSetting, volume);
}

float AudioManager::GetSFXVolume() const {
    return GetVolume(m_MainMixer.m_Mixer, m_MainMixer.m_SFXSetting);
}

void AudioManager::SetSFXVolume(float volume) {
    for (const MixerAndSettings* entry : AllMixers())
        SetVolumeForMixer(*entry, entry->m_SFXSetting, volume);
    DeviceSettings::SetFloat(SFX_VOLUME_KEY, volume);
    SetVolumeForMixer(m_MainMixer, AudioBookParameter, volume);
}

void AudioManager::DisableMusic() {
    m_isMusicDisabled = true;
    SetInternalMusicVolume(0);
}

void AudioManager::EnableMusic() {
    m_isMusicDisabled = false;
    ApplyMusicVolume();
}

void AudioManager::ApplyMusicVolume() {
    // A setting of 0.8 with a lowest modifier of 0.5 puts the mixers at 0.4, and the stored 0.8
    // stays as it is.
    SetInternalMusicVolume(GetMusicVolumeSetting() * m_VolumeModifierTokenPool.GetMinValue());
}

void AudioManager::SetVolumeForMixer(const MixerAndSettings& entry, const std::string& parameter,
                                     float volume) {
    SetVolume(entry.m_Mixer, parameter, volume);
    for (const Ref<AudioMixer>& copy : entry.m_WebGLSubMixerList) {
        if (copy)
            SetVolume(copy, parameter, volume);
    }
}

std::vector<AudioManager::MixerAndSettings*> AudioManager::AllMixers() {
    // The main mixer comes first, so AdoptMixer tries it first. The pointers hold only until
    // m_SecondaryMixers changes size.
    std::vector<MixerAndSettings*> entries{&m_MainMixer};
    for (MixerAndSettings& entry : m_SecondaryMixers)
        entries.push_back(&entry);
    return entries;
}

void AudioManager::BuildMixerGroups() {
    // Cleared before the check, so that without a main mixer the list is empty and not stale.
    m_MixerGroups.clear();
    if (!m_MainMixer.m_Mixer)
        return Log::Warning(
            "[AudioManager] Could not find AudioMixer in Resources, adjusting volume through AudioManager will not work");
    for (std::string_view name : GroupNames)
        m_MixerGroups.push_back(m_MainMixer.m_Mixer->FindGroup(name));
    Widget::GetSoundSource()->SetGroup(
        m_MixerGroups[size_t(SoundDefinition::SoundMixerGroup::MENU)]);
}

void AudioManager::OnSceneLoaded() {
    if (m_WebGLMixerRefreshSceneFilter && m_WebGLMixerRefreshSceneFilter->ShouldSpawn({}))
        HelperFunctions::CallFunctionDelayedFrames(
            FramesBeforeMixerRefresh, {this, &AudioManager::RefreshAudioMixers_WegbGL});
}

void AudioManager::RefreshAudioMixers_WegbGL() {
    const Ref<Dudu::AudioManager> minigameAudio = Dudu::AudioManager::Instance();
    if (minigameAudio && !minigameAudio->layerItems.empty())
        AdoptMixer(minigameAudio->layerItems.front().mixerGroup.mixer);
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>())
        AdoptMixer(source->GetGroup().mixer);
    // Entries that have become null are dropped, so they don't pile up over scene loads.
    for (MixerAndSettings* entry : AllMixers())
        std::erase(entry->m_WebGLSubMixerList, nullptr);
    BuildMixerGroups();
}

void AudioManager::AdoptMixer(Ref<AudioMixer> mixer) {
    for (MixerAndSettings* entry : AllMixers()) {
        if (!mixer || mixer->GetName() != entry->m_MixerName ||
            CollectionExtensions::Contains(entry->m_WebGLSubMixerList, mixer))
            continue;
        // A new copy takes the levels its entry's mixer has now, ducking and muting included;
        // otherwise it would keep its own until the next volume change.
        for (const std::string& parameter : {entry->m_MusicSetting, entry->m_SFXSetting})
            SetVolume(mixer, parameter, GetVolume(entry->m_Mixer, parameter));
        entry->m_WebGLSubMixerList.push_back(mixer);
        return;
    }
}

}
