/*
 * Plays one background music source at a time, and sounds on scene objects made for them. The
 * current source is remembered even while music is off, so that switching it on can start it.
 */
#include "minigames/framework/platformer/sound_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

LUM_DESCRIBE(Dudu::Platformer::SoundService, Engine::Behaviour,
             Fields(m_MusicVolume, m_SfxVolume, m_MusicOn), Methods(SetMusicOn))

namespace Dudu::Platformer {

void SoundService::OnCreate() {
    ComponentSingleton::OnCreate();
    if (Instance() != this)
        Destroy(Ref<SoundService>(this));
}

// Sets the volume at every start, which also undoes an earlier SilenceMusic.
void SoundService::StartMusic() {
    if (!m_Music)
        return;
    m_Music->SetLooping(true);
    m_Music->SetVolume(m_MusicVolume);
    m_Music->Play();
}

// With music off the source is only remembered, for SetMusicOn to start later. With music on, the
// earlier source is stopped first, unless it is the same one.
void SoundService::PlayBackgroundMusic(Ref<AudioSource> music) {
    if (!m_MusicOn) {
        m_Music = music;
        return;
    }
    if (m_Music && m_Music != music)
        m_Music->Stop();
    m_Music = music;
    StartMusic();
}

void SoundService::SetMusicOn(bool on) {
    m_MusicOn = on;
    if (on)
        StartMusic();
    else if (m_Music)
        m_Music->Stop();
}

Ref<SceneObject> SoundService::PlaySound(Ref<AudioClip> clip, Vector3 position) {
    if (!clip)
        return nullptr;
    const Ref<SceneObject> sound = SceneObject::Create("Sound");
    sound->SetPosition(position);
    const Ref<AudioSource> source = sound->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(m_SfxVolume);
    source->Play();
    // The object outlasts the clip's length and no more, so callers shouldn't count on the
    // returned reference for longer.
    Destroy(sound, clip->GetLength());
    return sound;
}

// Nothing here ends the loop: a caller that wants it to stop before the scene goes must keep the
// returned object and destroy it.
Ref<SceneObject> SoundService::PlayLoop(Ref<AudioClip> clip, Vector3 position) {
    if (!clip)
        return nullptr;
    const Ref<SceneObject> sound = SceneObject::Create("Sound Loop");
    sound->SetPosition(position);
    const Ref<AudioSource> source = sound->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(m_SfxVolume);
    source->SetLooping(true);
    source->Play();
    return sound;
}

// The source keeps playing at volume 0, and `m_MusicOn` is untouched.
void SoundService::SilenceMusic() {
    if (m_Music)
        m_Music->SetVolume(0);
}

}
