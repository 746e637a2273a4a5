#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Dudu {

enum class AudioLayerType { MUSIC, SFX };

/// One playing clip, on an object of its own. It keeps real time, whatever the source does.
class AudioChannel : public Behaviour {
public:
    /// Once for each loop; for a clip that stays after its end, in every frame from then on.
    Event<> onComplete;
    Ref<AudioClip> audioClip;
    Ref<AudioSource> audioSource;
    AudioGroup audioMixer;
    /// For the caller to keep its own level in.
    float baseVolume = 0;
    float position = 0;
    float duration = 0;
    int loopCount = 0;
    bool isPlaying = false;
    bool canSelfDestroy = false;
    bool isComplete = false;

    float GetVolume() const { return audioSource->GetVolume(); }
    void SetVolume(float volume) { audioSource->SetVolume(volume); }
    void SetPitch(float pitch) { audioSource->SetPitch(pitch); }
    void SetSpatialBlend(float blend) { audioSource->SetSpatialBlend(blend); }
    void SetLooping(bool looping) { audioSource->SetLooping(looping); }

    void Init();
    void Play();
    void Stop();
    /// These hold the source only; the channel's time goes on.
    void Pause() { audioSource->Pause(); }
    void Resume() { audioSource->Continue(); }
    void Destroy() { Engine::Destroy(GetObject()); }

private:
    void OnFrame() override;

    LUM_TYPE(AudioChannel)
};

/// Stops the channel, destroys it and lets go of it; does nothing without one.
void StopChannel(Ref<AudioChannel>& channel);

struct AudioLayerItem {
    AudioLayerType layerType = AudioLayerType::MUSIC;
    AudioGroup mixerGroup;

    LUM_RECORD(AudioLayerItem)
};

/// Plays the minigames' sounds on two layers of a mixer. The first one outlives its scene, until
/// the hub destroys it.
class AudioManager : public Behaviour {
public:
    std::vector<AudioLayerItem> layerItems;

    static Ref<AudioManager> Instance();
    /// Unlike `Instance`, does not search.
    static bool IsAvailable() { return s_Instance && !s_Instance->IsDoomed(); }
    /// For a game's start: sets both layers as the player left them, if there is a manager.
    static void ApplyPlayerPreferences();

    /// Without a parent the channel goes under the manager. None without a clip.
    Ref<AudioChannel> PlayAudioOn(Ref<SceneObject> parentObject, Ref<AudioClip> audioClip,
                                  float volume = 1, AudioLayerType layer = AudioLayerType::SFX,
                                  float pitch = 1, float spatialBlend = 0, bool looping = false,
                                  bool selfDestroy = true);
    /// Throws for a layer that is not listed.
    const AudioGroup& GetMixerForLayer(AudioLayerType layer) const;

    // These reach the channels on and under an object.

    void StopAll(Ref<SceneObject> source);
    void StopAll(Ref<SceneObject> source, AudioLayerType layer);
    std::vector<Ref<AudioChannel>> GetAudioChannelsByType(Ref<SceneObject> source,
                                                          AudioLayerType layer) const;
    /// None without a match.
    Ref<AudioChannel> GetAudioChannelByType(Ref<SceneObject> source, Ref<AudioClip> clip) const;
    bool HasAudioByType(Ref<SceneObject> source, AudioLayerType layer) const;
    bool HasAudioByType(Ref<SceneObject> source, Ref<AudioClip> clip) const;

    void SetAudioLayerMuted(AudioLayerType layer, bool muted);
    /// From 0, which is faint but not silent, to 1.
    void SetAudioLayerVolume(AudioLayerType layer, float volume);

private:
    void OnCreate() override;
    void SetLayerDecibels(AudioLayerType layer, float decibels);

    static inline Ref<AudioManager> s_Instance;

    LUM_TYPE(AudioManager)
};

}
