/*
 * Finds clips by name in the player's own list and hands them to the AudioManager, with the
 * container as the channel's parent. The overloads that take a name look up the clip and pass it
 * on to the PlayAudioOn that takes a clip, where a missing manager is dealt with. Pausing,
 * resuming and stopping work on whatever lies under the container, so they also reach channels
 * that others have put there.
 */
#include "minigames/framework/audio/audio_player.h"

#include "engine/content/reader.h"

LUM_DESCRIBE_RECORD(Dudu::AudioClipItem, Fields(name, audioClip))
LUM_DESCRIBE(Dudu::AudioPlayer, Engine::Behaviour, Fields(audioContainer, audioClips),
             Methods(Play, Pause, Resume, StopAll))

namespace Dudu {

void AudioClipItem::Read(const Node& node, Reader& reader) {
    // A map can give the item a name that differs from its asset's. Any other node is read as the
    // clip itself, and without a clip the name stays empty.
    if (node.IsMap()) {
        reader.ReadFields(node, *this);
        return;
    }
    reader.Read(node, audioClip);
    name = audioClip ? audioClip->GetName() : "";
}

const AudioClipItem* AudioPlayer::FindItem(std::string_view name) const {
    // The later of two items with one name wins. The pointer returned leads into audioClips, so it
    // holds only until that list changes.
    const auto item = std::find_if(audioClips.rbegin(), audioClips.rend(),
                                   [&](const AudioClipItem& clip) { return clip.name == name; });
    return item != audioClips.rend() ? &*item : nullptr;
}

bool AudioPlayer::IsPlayingAudio(std::string_view name) const {
    // A clip named "click" is looked for as "clickAudio", the name AudioManager::PlayAudioOn gives
    // the channel's object. What counts is that the object exists, so a channel kept after its end
    // is found as well.
    return bool(GetContainer()->FindChild(fmt::format("{}Audio", name)));
}

Ref<AudioChannel> AudioPlayer::PlayAudio(std::string_view name, float volume, AudioLayerType layer,
                                         float pitch, float spatialBlend, bool looping,
                                         bool selfDestroy) {
    return PlayAudioOn(GetContainer(), name, volume, layer, pitch, spatialBlend, looping,
                       selfDestroy);
}

Ref<AudioChannel> AudioPlayer::PlayAudio(Ref<AudioClip> audioClip, float volume,
                                         AudioLayerType layer, float pitch, float spatialBlend,
                                         bool looping, bool selfDestroy) {
    return PlayAudioOn(GetContainer(), audioClip, volume, layer, pitch, spatialBlend, looping,
                       selfDestroy);
}

Ref<AudioChannel> AudioPlayer::PlayAudioOn(Ref<SceneObject> object, std::string_view name,
                                           float volume, AudioLayerType layer, float pitch,
                                           float spatialBlend, bool looping, bool selfDestroy) {
    const AudioClipItem* item = FindItem(name);
    if (!item) {
        Log::Info("No audio to play by name : {}", name);
        return nullptr;
    }
    return PlayAudioOn(object, item->audioClip, volume, layer, pitch, spatialBlend, looping,
                       selfDestroy);
}

Ref<AudioChannel> AudioPlayer::PlayAudioOn(Ref<SceneObject> object, Ref<AudioClip> audioClip,
                                           float volume, AudioLayerType layer, float pitch,
                                           float spatialBlend, bool looping, bool selfDestroy) {
    // This test does not search, so a manager that has neither run OnCreate nor been found through
    // Instance counts as missing.
    if (!AudioManager::IsAvailable())
        return nullptr;
    return AudioManager::Instance()->PlayAudioOn(object, audioClip, volume, layer, pitch,
                                                 spatialBlend, looping, selfDestroy);
}

void AudioPlayer::Pause() {
    for (const Ref<AudioChannel>& channel : GetContainer()->GetComponentsInChildren<AudioChannel>())
        channel->Pause();
}

void AudioPlayer::Resume() {
    for (const Ref<AudioChannel>& channel : GetContainer()->GetComponentsInChildren<AudioChannel>())
        channel->Resume();
}

void AudioPlayer::StopAll() {
    // The container itself stays, so the player can be used again. Channels played on an object
    // outside it are not touched.
    GetContainer()->DestroyChildren();
}

}
