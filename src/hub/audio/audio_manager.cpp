#include "hub/audio/audio_manager.h"

#include "core/addressable_asset_api.h"
#include "core/spawning/vyx_scene_spawner_list.h"

LUM_DESCRIBE_RECORD(Hub::AudioManager::MixerAndSettings,
                    Fields(m_Mixer, m_MusicSetting, m_SFXSetting))
LUM_DESCRIBE(Hub::AudioManager, Engine::Behaviour,
             Fields(m_NumSoundEmitters, m_MainMixer, m_SecondaryMixers,
                    m_WebGLMixerRefreshSceneFilter),
             Watched(m_CurrentMusicDefinition, m_isMusicDisabled, m_IDCounter))
LUM_AT_EVERY_START(BeforeFirstScene, &Hub::AudioManager::Initiailize)

namespace Hub {
namespace {

void FadeOut(Interpolator& fade, float seconds) {
    fade.SetValue(1);
    fade.MoveTo(0, seconds);
}

/// Brings the source's volume in line with the fade. False once the fade has come to rest at 0.
bool ApplyFade(AudioManager::SoundEmitter& emitter) {
    const Interpolator& fade = emitter.FadeInterpolator;
    if (!fade.IsMoving() && fade.GetValue() == 0)
        return false;
    emitter.Source->SetVolume(emitter.SoundDef->m_Volume * fade.GetValue());
    return true;
}

}

void AudioManager::SoundEmitter::Kill() {
    if (Source)
        Source->Stop();
    RepeatCount = 0;
}

void AudioManager::Initiailize() {
    if (!m_Instance)
        AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void AudioManager::LoadAddressableData() {
    Assets::LoadLater<Template>(TEMPLATE_ADDRESS).WhenLoaded(&OnTemplateLoaded);
}

void AudioManager::OnTemplateLoaded(Ref<Template> loaded) {
    if (!loaded)
        return Log::Error("[AudioManager] Failed to load {}", TEMPLATE_ADDRESS);
    // Two starts may both have asked for it.
    if (m_Instance)
        return;
    m_Instance = Instantiate<AudioManager>(loaded);
    m_Instance->GetObject()->SetName("AudioManager");
    std::exchange(OnInitialized, {}).RaiseGuarded();
}

void AudioManager::WhenInitialized(const Action<>& action) {
    if (m_Instance)
        action();
    else
        OnInitialized.Add(action);
}

void AudioManager::OnCreate() {
    if (!m_Instance)
        m_Instance = this;
    Scenes::Keep(GetObject());
    Initialise();
    for (MixerAndSettings* entry : AllMixers()) {
        if (entry->m_Mixer)
            entry->m_MixerName = entry->m_Mixer->GetName();
        else
            Log::Error(
                "[Audio Manager] We got an invalid mixer and can't ge the name. WebGL Audio mixer refreshing will break.");
    }
    Scenes::OnLoaded.Add(this, &AudioManager::OnSceneLoaded);
}

void AudioManager::Initialise() {
    m_SourceHolder = SceneObject::Create("AudioManagerSources", GetObject());
    for (int i = 0; i < m_NumSoundEmitters; ++i)
        m_Emitters.push_back(std::make_shared<SoundEmitter>(CreateSource()));
    BuildMixerGroups();
    m_VolumeModifierTokenPool.onLowestValue_Changed.Add(this, &AudioManager::ApplyMusicVolume);
}

Ref<AudioSource> AudioManager::CreateSource() {
    return SceneObject::Create("AudioManagerSoundSource", m_SourceHolder)
        ->AddComponent<AudioSource>();
}

void AudioManager::OnFrame() {
    UpdateSoundEmitters();
    UpdateMusicEmitters();
}

AudioManager::SoundHandle AudioManager::Play(Ref<SoundDefinition> definition) {
    return m_Instance ? m_Instance->PlaySound(definition) : SoundHandle();
}

AudioManager::SoundHandle AudioManager::Play(Ref<SoundDefinition> definition, Vector3 position) {
    return m_Instance && definition ? m_Instance->PlaySound(definition, position) : SoundHandle();
}

void AudioManager::Stop(const SoundHandle& handle, float fadeOutTime) {
    if (m_Instance)
        m_Instance->StopSound(handle, fadeOutTime);
}

AudioManager::SoundHandle AudioManager::PlaySound(Ref<SoundDefinition> definition) {
    if (!definition)
        return {};
    if (definition->m_SpatialBlend > 0)
        Log::Warning("Playing 3D sound {} without position. Defaulting to 0,0,0",
                     definition->GetName());
    return PlaySound(definition, Vector3::Zero);
}

AudioManager::SoundHandle AudioManager::PlaySound(Ref<SoundDefinition> definition,
                                                  Vector3 position) {
    const EmitterPointer emitter = TakeEmitterFor(definition);
    if (emitter) {
        emitter->Source->GetObject()->SetPosition(position);
        StartEmitter(*emitter);
    }
    return emitter;
}

AudioManager::SoundHandle AudioManager::PlaySound(Ref<SoundDefinition> definition,
                                                  Ref<SceneObject> parent) {
    const EmitterPointer emitter = TakeEmitterFor(definition);
    if (emitter) {
        // At the parent, not at the world's origin: a 3D sound would otherwise be heard from afar.
        emitter->Source->GetObject()->SetParent(parent, false);
        StartEmitter(*emitter);
    }
    return emitter;
}

void AudioManager::PlaySound(const SoundHandle& handle) {
    if (!handle.IsValid())
        Log::Info("[AudioManager] Tried to play sound by handle but handle was invalid");
    else if (!handle.Emitter->Source || !handle.Emitter->SoundDef)
        Log::Warning("[AudioManager] Tried to play sound by handle but handle had null emitter");
    else
        Resume(*handle.Emitter);
}

void AudioManager::Resume(SoundEmitter& emitter) {
    // A paused sound goes on from where it stopped, even within the frame of the pause.
    const bool wasPaused = emitter.IsPaused || emitter.Source->IsPaused();
    const float time = emitter.Source->GetTime();
    StartEmitter(emitter);
    if (wasPaused)
        emitter.Source->SetTime(time);
}

void AudioManager::StopSound(const SoundHandle& handle, float fadeOutTime) {
    if (!handle.IsValid())
        return;
    SoundEmitter& emitter = *handle.Emitter;
    // A paused sound has nothing to fade, and would keep its emitter for good.
    if (fadeOutTime != 0 && emitter.IsPlaying) {
        emitter.RepeatCount = 0;
        emitter.IsPaused = false;
        FadeOut(emitter.FadeInterpolator, fadeOutTime);
        return;
    }
    emitter.Kill();
    ResetEmitter(emitter);
}

void AudioManager::PauseSound(const SoundHandle& handle, float fadeOutTime) {
    if (!handle.IsValid() || !handle.Emitter->IsPlaying)
        return;
    FadeOut(handle.Emitter->FadeInterpolator, fadeOutTime);
    handle.Emitter->IsPaused = true;
}

AudioManager::EmitterPointer AudioManager::TakeEmitterFor(Ref<SoundDefinition> definition) {
    if (!definition) {
        Log::Warning("[AudioManager] Trying to play null SoundDefinition");
        return nullptr;
    }
    const EmitterPointer emitter = AllocateEmitter();
    if (emitter) {
        emitter->SoundDef = definition;
        emitter->RepeatCount = definition->GetNumRepeats();
    }
    return emitter;
}

AudioManager::EmitterPointer AudioManager::AllocateEmitter() {
    const auto free = std::ranges::find_if(m_Emitters, [](const EmitterPointer& emitter) {
        return !emitter->IsPlaying && !emitter->IsPaused;
    });
    const EmitterPointer emitter = free != m_Emitters.end() ? *free : FindEmitterToSteal();
    if (!emitter) {
        Log::Warning("[AudioManager] Unable to allocate sound emitter!");
        return nullptr;
    }
    emitter->Kill();
    if (!emitter->Source)
        emitter->Source = CreateSource();
    emitter->ID = m_IDCounter++;
    ResetEmitter(*emitter);
    return emitter;
}

AudioManager::EmitterPointer AudioManager::FindEmitterToSteal() const {
    const Ref<AudioListener> listener = GetCurrentListener();
    const Vector3 ears = listener ? listener->GetObject()->GetPosition() : Vector3::Zero;
    EmitterPointer farthest;
    float largestDistance = -1;
    for (const EmitterPointer& emitter : m_Emitters) {
        const Ref<AudioSource> source = emitter->Source;
        if (source && source->IsLooping())
            continue;
        const bool isPlaced = source && source->GetSpatialBlend() > 0;
        const float distance =
            isPlaced ? Vector3::Distance(source->GetObject()->GetPosition(), ears) : 0;
        if (distance > largestDistance) {
            farthest = emitter;
            largestDistance = distance;
        }
    }
    return farthest;
}

void AudioManager::StartEmitter(SoundEmitter& emitter) {
    emitter.IsPlaying = true;
    emitter.IsPaused = false;
    emitter.FadeInterpolator.SetValue(1);

    const SoundDefinition& definition = *emitter.SoundDef;
    AudioSource& source = *emitter.Source;
    source.SetClip(definition.GetClip());
    source.SetMaxDistance(definition.m_MaxDistance);
    source.SetMinDistance(definition.m_MinDistance);
    source.SetVolume(definition.m_Volume);
    source.SetPitch(definition.GetPitch());
    source.SetPan(definition.GetStereoPan());
    source.SetLooping(definition.m_IsLooping);
    source.SetRollOff(definition.m_RollOffMode);
    source.SetSpatialBlend(definition.m_SpatialBlend);
    if (!m_MixerGroups.empty())
        source.SetGroup(m_MixerGroups.at(size_t(definition.m_MixerGroup)));
    if (const float delay = definition.GetDelay(); delay > 0)
        source.PlayDelayed(delay);
    else
        source.Play();
}

void AudioManager::ResetEmitter(SoundEmitter& emitter) {
    if (const Ref<SceneObject> object = emitter.Source ? emitter.Source->GetObject() : nullptr) {
        object->SetParent(m_SourceHolder, false);
        object->SetPosition(Vector3::Zero);
        object->SetActive(true);
        emitter.Source->SetEnabled(true);
        // A source at rest holds no sound, which may go with the scene that read it.
        emitter.Source->SetClip({});
    }
    emitter.IsPlaying = false;
    emitter.IsPaused = false;
    emitter.FadeInterpolator.SetValue(1);
    emitter.RepeatCount = 1;
}

void AudioManager::UpdateSoundEmitters() {
    for (const EmitterPointer& emitter : m_Emitters) {
        if (!emitter->IsPlaying)
            continue;
        if (!emitter->Source) {
            Log::Warning(
                "[AudioManager] SoundEmitter's audio source was destroyed, recreating... Call stop on an attached sound before the parent is destroyed.");
            emitter->Source = CreateSource();
            emitter->RepeatCount = 0;
        }
        const bool isAudible = emitter->SoundDef && ApplyFade(*emitter);
        if (!isAudible && emitter->IsPaused) {
            emitter->IsPlaying = false;
            emitter->Source->Pause();
        } else if (!isAudible) {
            emitter->Kill();
        }
        if (emitter->Source->IsPlaying() || emitter->IsPaused)
            continue;
        if (--emitter->RepeatCount > 0)
            StartEmitter(*emitter);
        else
            ResetEmitter(*emitter);
    }
}

std::vector<AudioManager::SoundHandle>
AudioManager::PlayMusic(Ref<MusicDefinition> definition, float fadeOutTime, float fadeInTime) {
    FadeOutMusic(definition, fadeOutTime);
    const Ref<MusicDefinition> previous = std::exchange(m_CurrentMusicDefinition, definition);
    if (!definition) {
        Log::Warning("[AudioManager] Tried to play null Music Definition");
        return {};
    }

    std::vector<SoundHandle> started;
    for (const Ref<SoundDefinition>& track : definition->GetMusicClips()) {
        if (!track) {
            Log::Warning(
                "[AudioManager] Music Definition {} contains null sound definition, skipping sound definition...",
                definition->GetName());
            continue;
        }
        if (previous && previous->Lists(track) && !definition->IsForceRestartOnPlay())
            continue;
        track->SetToMusicValues();
        const auto emitter = std::make_shared<SoundEmitter>(CreateSource(), track);
        StartEmitter(*emitter);
        emitter->FadeInterpolator.SetValue(0);
        emitter->FadeInterpolator.MoveTo(1,
                                         fadeInTime < 0 ? definition->GetFadeInTime() : fadeInTime);
        ApplyFade(*emitter);
        m_CurrentMusicEmitters.push_back(emitter);
        started.push_back(emitter);
    }
    return started;
}

void AudioManager::StopMusic(float fadeOutTime) {
    FadeOutMusic({}, fadeOutTime);
    m_CurrentMusicDefinition = nullptr;
}

void AudioManager::FadeOutMusic(Ref<MusicDefinition> next, float fadeOutTime) {
    if (!m_CurrentMusicDefinition)
        return;
    for (const EmitterPointer& track : m_CurrentMusicEmitters) {
        if (next && next->Lists(track->SoundDef) && !next->IsForceRestartOnPlay())
            Log::Info(
                "[AudioManager] Trying to play a music track which is already playing, skipping fadeout/in and just continuing playback");
        else
            FadeOut(track->FadeInterpolator,
                    fadeOutTime < 0 ? m_CurrentMusicDefinition->GetFadeOutTime() : fadeOutTime);
    }
}

void AudioManager::UpdateMusicEmitters() {
    std::erase_if(m_CurrentMusicEmitters, [](const EmitterPointer& track) {
        if (track->SoundDef && ApplyFade(*track))
            return false;
        track->Kill();
        Destroy(track->Source->GetObject());
        return true;
    });
}

Ref<AudioListener> AudioManager::GetCurrentListener() const {
    return m_CurrentListener ? m_CurrentListener : FindComponent<AudioListener>();
}

}
