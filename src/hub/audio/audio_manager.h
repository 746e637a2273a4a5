#pragma once

#include "core/helpers/interpolator.h"
#include "hub/audio/sound_definition.h"
#include "hub/audio/volume_modifier_token_pool.h"

namespace Core {
class SceneFilter;
}

namespace Hub {

/// The hub's sound service: effects from a fixed pool of emitters, cross-fading music, and the
/// player's volumes. It is loaded shortly after start-up and then stays. Fades run in real time.
class AudioManager : public Behaviour {
public:
    static constexpr const char* MUSIC_VOLUME_KEY = "MUSIC_VOLUME";
    static constexpr const char* SFX_VOLUME_KEY = "SFX_VOLUME";
    static constexpr std::string_view TEMPLATE_ADDRESS = "hub/audio/audio_manager";
    static constexpr float SOUND_VOL_CUTOFF = -80;
    static constexpr float SOUND_AMP_CUTOFF = 9.6887e-5f;

    struct SoundEmitter {
        Ref<AudioSource> Source;
        Ref<SoundDefinition> SoundDef;
        bool IsPlaying = false;
        bool IsPaused = false;
        /// The plays still to come, this one included.
        int RepeatCount = 0;
        /// Multiplies the definition's volume.
        Interpolator FadeInterpolator{1};
        int ID = 0;

        void Kill();
    };

    /// Turns invalid when its emitter is given to another sound.
    struct SoundHandle {
        SoundHandle(std::shared_ptr<SoundEmitter> emitter = nullptr)
            : Emitter(emitter), ID(emitter ? emitter->ID : -1) {}
        bool IsValid() const { return Emitter && Emitter->ID == ID; }

        std::shared_ptr<SoundEmitter> Emitter;
        int ID;
    };

    struct MixerAndSettings {
        Ref<AudioMixer> m_Mixer;
        /// The names of the mixer's two volume parameters.
        std::string m_MusicSetting;
        std::string m_SFXSetting;
        std::string m_MixerName;
        /// Copies of the mixer that a browser build has loaded with its scenes.
        std::vector<Ref<AudioMixer>> m_WebGLSubMixerList;

        LUM_RECORD(MixerAndSettings)
    };

    /// None until the manager has been loaded.
    static Ref<AudioManager> Instance() { return m_Instance; }
    [[clang::no_destroy]] static inline constinit Event<> OnInitialized;
    /// Now, or once the manager has been loaded.
    static void WhenInitialized(const Action<>& action);
    static void Initiailize();

    /// The forms of `PlaySound` and `StopSound` for callers that may run without a manager or
    /// without a sound: they then do nothing.
    static SoundHandle Play(Ref<SoundDefinition> definition);
    static SoundHandle Play(Ref<SoundDefinition> definition, Vector3 position);
    static void Stop(const SoundHandle& handle, float fadeOutTime = 0);

    static float DecibelFromAmplitude(float amplitude);
    static float AmplitudeFromDecibel(float decibels);

    SoundHandle PlaySound(Ref<SoundDefinition> definition);
    SoundHandle PlaySound(Ref<SoundDefinition> definition, Vector3 position);
    /// The sound moves with `parent`. Stop it before the parent is destroyed.
    SoundHandle PlaySound(Ref<SoundDefinition> definition, Ref<SceneObject> parent);
    /// Goes on with a paused sound, or starts one again.
    void PlaySound(const SoundHandle& handle);
    void StopSound(const SoundHandle& handle, float fadeOutTime = 0);
    void PauseSound(const SoundHandle& handle, float fadeOutTime = 0);

    /// Gives the tracks that it started. A negative time stands for the definition's own.
    std::vector<SoundHandle> PlayMusic(Ref<MusicDefinition> definition, float fadeOutTime = -1,
                                       float fadeInTime = -1);
    void StopMusic(float fadeOutTime = -1);
    Ref<MusicDefinition> GetCurrentMusicDefintion() const { return m_CurrentMusicDefinition; }

    // Volumes are from 0 to 1.

    float GetMasterVolume() const;
    void SetMasterVolume(float volume);
    /// The player's choice, which is stored.
    float GetMusicVolumeSetting() const;
    void SetMusicVolumeSetting(float volume);
    /// What the mixers are set to, after ducking.
    float GetInternalMusicVolume() const;
    void SetInternalMusicVolume(float volume);
    /// Stored. Audiobooks follow it.
    float GetSFXVolume() const;
    void SetSFXVolume(float volume);
    void DisableMusic();
    void EnableMusic();
    bool IsMusicDisabled() const { return m_isMusicDisabled; }
    VolumeModifierTokenPool& GetMusicVolumeModifier() { return m_VolumeModifierTokenPool; }
    static void SetVolumeForMixer(const MixerAndSettings& entry, const std::string& parameter,
                                  float volume);

    Ref<AudioListener> GetCurrentListener() const;
    void SetCurrentListener(Ref<AudioListener> listener) { m_CurrentListener = listener; }

private:
    using EmitterPointer = std::shared_ptr<SoundEmitter>;

    static void LoadAddressableData();
    static void OnTemplateLoaded(Ref<Template> loaded);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Initialise();
    Ref<AudioSource> CreateSource();

    EmitterPointer TakeEmitterFor(Ref<SoundDefinition> definition);
    EmitterPointer AllocateEmitter();
    EmitterPointer FindEmitterToSteal() const;
    void StartEmitter(SoundEmitter& emitter);
    void Resume(SoundEmitter& emitter);
    void ResetEmitter(SoundEmitter& emitter);
    void UpdateSoundEmitters();
    void UpdateMusicEmitters();
    void FadeOutMusic(Ref<MusicDefinition> next, float fadeOutTime);

    std::vector<MixerAndSettings*> AllMixers();
    void BuildMixerGroups();
    void ApplyMusicVolume();
    void OnSceneLoaded();
    void RefreshAudioMixers_WegbGL();
    void AdoptMixer(Ref<AudioMixer> mixer);

    static inline Ref<AudioManager> m_Instance;

    int m_NumSoundEmitters = 20;
    MixerAndSettings m_MainMixer;
    std::vector<MixerAndSettings> m_SecondaryMixers;
    Ref<SceneFilter> m_WebGLMixerRefreshSceneFilter;

    Ref<SceneObject> m_SourceHolder;
    std::vector<EmitterPointer> m_Emitters;
    int m_IDCounter = 0;
    bool m_isMusicDisabled = false;
    /// By `SoundMixerGroup`; empty without a main mixer.
    std::vector<AudioGroup> m_MixerGroups;
    std::vector<EmitterPointer> m_CurrentMusicEmitters;
    Ref<MusicDefinition> m_CurrentMusicDefinition;
    VolumeModifierTokenPool m_VolumeModifierTokenPool;
    Ref<AudioListener> m_CurrentListener;

    LUM_TYPE(AudioManager)
};

}
