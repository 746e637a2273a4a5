#pragma once

#include "minigames/framework/audio/audio_manager.h"

namespace Dudu {

/// In content, a sound's address by itself is an item of that sound's name.
struct AudioClipItem {
    std::string name;
    Ref<AudioClip> audioClip;

    void Read(const Node& node, Reader& reader);

    LUM_RECORD(AudioClipItem)
};

/// An object's clips, played by name. Without an `AudioManager` nothing plays, and none comes back.
class AudioPlayer : public Behaviour {
public:
    /// What the channels are made under; by default the player's own object.
    Ref<SceneObject> audioContainer;
    std::vector<AudioClipItem> audioClips;

    bool HasAudio(std::string_view name) const { return FindItem(name) != nullptr; }
    /// Goes by the name of the clip's asset.
    bool IsPlayingAudio(std::string_view name) const;

    Ref<AudioChannel> PlayAudio(std::string_view name, float volume = 1,
                                AudioLayerType layer = AudioLayerType::SFX, float pitch = 1,
                                float spatialBlend = 0, bool looping = false,
                                bool selfDestroy = true);
    Ref<AudioChannel> PlayAudio(Ref<AudioClip> audioClip, float volume = 1,
                                AudioLayerType layer = AudioLayerType::SFX, float pitch = 1,
                                float spatialBlend = 0, bool looping = false,
                                bool selfDestroy = true);
    Ref<AudioChannel> PlayAudioOn(Ref<SceneObject> object, std::string_view name, float volume = 1,
                                  AudioLayerType layer = AudioLayerType::SFX, float pitch = 1,
                                  float spatialBlend = 0, bool looping = false,
                                  bool selfDestroy = true);
    Ref<AudioChannel> PlayAudioOn(Ref<SceneObject> object, Ref<AudioClip> audioClip,
                                  float volume = 1, AudioLayerType layer = AudioLayerType::SFX,
                                  float pitch = 1, float spatialBlend = 0, bool looping = false,
                                  bool selfDestroy = true);
    /// `PlayAudio` for events that are wired in content.
    void Play(const std::string& name) { PlayAudio(name); }

    void Pause();
    void Resume();
    /// Destroys every child of the container, channel or not.
    void StopAll();

private:
    Ref<SceneObject> GetContainer() const { return audioContainer ? audioContainer : GetObject(); }
    const AudioClipItem* FindItem(std::string_view name) const;

    LUM_TYPE(AudioPlayer)
};

}
