/*
 * Plays clips as channels, each on a scene object of its own, and routes them to the mixer group
 * listed for their layer. PlayAudioOn builds and starts a channel; from then on the channel counts
 * its own time in OnFrame, reports when the clip ends and removes itself if allowed. Layer volume
 * and muting act on the mixer and not on the channels, so they also hold for sounds started later.
 * The shared instance is set by a manager's OnCreate or by the search in Instance.
 */
#include "minigames/framework/audio/audio_manager.h"

#include "minigames/framework/data/stored_record.h"

LUM_DESCRIBE_ENUM(Dudu::AudioLayerType, MUSIC, SFX)
LUM_DESCRIBE_RECORD(Dudu::AudioLayerItem, Fields(layerType, mixerGroup))
LUM_DESCRIBE(Dudu::AudioChannel, Engine::Behaviour, Watched(audioClip, isPlaying, loopCount))
LUM_DESCRIBE(Dudu::AudioManager, Engine::Behaviour, Fields(layerItems))

namespace Dudu {

namespace {

// The level that volume 0 stands for. SetAudioLayerVolume runs in a straight line from here to 0
// dB, so a volume of 0.5 gives -25 dB.
constexpr float FaintestDecibels = -50;

}

void AudioChannel::Init() {
    audioSource = AddComponent<AudioSource>();
    audioSource->SetClip(audioClip);
    audioSource->SetGroup(audioMixer);
    audioSource->SetPlayOnEnable(true);
    audioSource->SetSpatialBlend(0);
    isComplete = false;
    // The length as the clip gives it; pitch is not counted in.
    duration = audioClip->GetLength();
}

void AudioChannel::Play() {
    isPlaying = true;
    loopCount = 0;
    position = 0;
    audioSource->Stop();
    audioSource->Play();
}

void AudioChannel::Stop() {
    isPlaying = false;
    audioSource->Stop();
}

void StopChannel(Ref<AudioChannel>& channel) {
    // The caller's reference is emptied before the channel is stopped, so a second call finds
    // nothing to do.
    if (const Ref<AudioChannel> playing = std::exchange(channel, {})) {
        playing->Stop();
        playing->Destroy();
    }
}

void AudioChannel::OnFrame() {
    if (isPlaying)
        position += Time::UnscaledDelta();
    if (!audioSource || position < duration)
        return;
    isComplete = true;
    ++loopCount;
    onComplete();
    // A listener may have removed the source, so it is tested again before it is used.
    if (!audioSource)
        return;
    // A loop counts from 0 again, without the part of the frame that ran past the end. Without
    // looping, the channel goes only once the source has stopped too, so a clip slowed by its
    // pitch is not cut off at its duration.
    if (audioSource->IsLooping())
        position = 0;
    else if (canSelfDestroy && !audioSource->IsPlaying())
        Destroy();
}

Ref<AudioManager> AudioManager::Instance() {
    if (!IsAvailable())
        s_Instance = FindComponent<AudioManager>(Search::SkipDoomed);
    return s_Instance;
}

void AudioManager::ApplyPlayerPreferences() {
    if (!IsAvailable())
        return;
    const auto apply = [](AudioLayerType layer, bool isEnabled, float volume) {
        // A layer switched off is only muted, and its stored volume is not applied. For one
        // switched on, setting the volume also ends any muting, as both write the same mixer
        // value.
        if (isEnabled)
            s_Instance->SetAudioLayerVolume(layer, volume);
        else
            s_Instance->SetAudioLayerMuted(layer, true);
    };
    const PlayerPreferenceData preferences = PlayerPreferenceData::Current();
    apply(AudioLayerType::MUSIC, preferences.isMusicEnabled, preferences.musicVolume);
    apply(AudioLayerType::SFX, preferences.isSfxEnabled, preferences.sfxVolume);
}

void AudioManager::OnCreate() {
    // A further manager removes its own object and leaves the first in place. The instance can
    // already be this one, if Instance found it by search before this ran.
    if (IsAvailable() && s_Instance != this) {
        DestroyNow(GetObject());
        return;
    }
    s_Instance = this;
    // Channels played without a parent sit under this object, so they are kept along with it.
    Scenes::Keep(GetObject());
}

Ref<AudioChannel> AudioManager::PlayAudioOn(Ref<SceneObject> parentObject, Ref<AudioClip> audioClip,
                                            float volume, AudioLayerType layer, float pitch,
                                            float spatialBlend, bool looping, bool selfDestroy) {
    if (!audioClip) {
        Log::Info("Can not play audio when clip is null!");
        return nullptr;
    }
    // Looked up before the object is made, so that a layer that is not listed throws without
    // leaving an empty object behind.
    const AudioGroup& group = GetMixerForLayer(layer);
    // AudioPlayer::IsPlayingAudio looks for this object name, so the suffix has to stay the same
    // in both.
    const Ref<AudioChannel> channel =
        SceneObject::Create(audioClip->GetName() + "Audio")->AddComponent<AudioChannel>();
    // Init reads the clip and the group, so they are set first; the setters after it go through
    // the source that Init adds.
    channel->audioClip = audioClip;
    channel->audioMixer = group;
    channel->canSelfDestroy = selfDestroy;
    channel->Init();
    channel->SetVolume(volume);
    channel->SetPitch(pitch);
    channel->SetLooping(looping);
    channel->SetSpatialBlend(spatialBlend);
    channel->Play();
    channel->GetObject()->SetParent(parentObject ? parentObject : GetObject());
    return channel;
}

const AudioGroup& AudioManager::GetMixerForLayer(AudioLayerType layer) const {
    // Searched from the back, so the later of two items for one layer wins. The reference returned
    // points into layerItems and holds only until that list changes.
    for (auto item = layerItems.rbegin(); item != layerItems.rend(); ++item) {
        if (item->layerType == layer)
            return item->mixerGroup;
    }
    throw std::out_of_range(fmt::format("The audio layer {} is not listed", EnumName(layer)));
}

void AudioManager::StopAll(Ref<SceneObject> source) {
    for (const Ref<AudioChannel>& channel : source->GetComponentsInChildren<AudioChannel>())
        channel->Destroy();
}

void AudioManager::StopAll(Ref<SceneObject> source, AudioLayerType layer) {
    for (const Ref<AudioChannel>& channel : GetAudioChannelsByType(source, layer))
        channel->Destroy();
}

std::vector<Ref<AudioChannel>> AudioManager::GetAudioChannelsByType(Ref<SceneObject> source,
                                                                    AudioLayerType layer) const {
    const AudioGroup& group = GetMixerForLayer(layer);
    auto channels = source->GetComponentsInChildren<AudioChannel>();
    // A channel does not store its layer, so it is matched by mixer and group name. Two layers
    // listed with the same group would both match.
    std::erase_if(channels, [&](const Ref<AudioChannel>& channel) {
        return channel->audioMixer.mixer != group.mixer || channel->audioMixer.name != group.name;
    });
    return channels;
}

Ref<AudioChannel> AudioManager::GetAudioChannelByType(Ref<SceneObject> source,
                                                      Ref<AudioClip> clip) const {
    for (const Ref<AudioChannel>& channel : source->GetComponentsInChildren<AudioChannel>()) {
        if (channel->audioClip == clip)
            return channel;
    }
    return nullptr;
}

bool AudioManager::HasAudioByType(Ref<SceneObject> source, AudioLayerType layer) const {
    return !GetAudioChannelsByType(source, layer).empty();
}

bool AudioManager::HasAudioByType(Ref<SceneObject> source, Ref<AudioClip> clip) const {
    return bool(GetAudioChannelByType(source, clip));
}

// Unmuting sets the layer to 0 dB, the same as volume 1, and not to the level it had before.
void AudioManager::SetAudioLayerMuted(AudioLayerType layer, bool muted) {
    SetLayerDecibels(layer, muted ? AudioMixer::SilentDecibels : 0);
}

void AudioManager::SetAudioLayerVolume(AudioLayerType layer, float volume) {
    SetLayerDecibels(layer, Math::Lerp(FaintestDecibels, 0, volume));
}

void AudioManager::SetLayerDecibels(AudioLayerType layer, float decibels) {
    // The mixer has to know its parameters by these names. Any layer but SFX writes the music one,
    // so a new layer needs a name of its own here.
    GetMixerForLayer(layer).mixer->SetDecibels(
        layer == AudioLayerType::SFX ? "VolumeSfx" : "VolumeMusic", decibels);
}

}
