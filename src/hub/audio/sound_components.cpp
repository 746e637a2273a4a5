/*
 * Components that pass their sound or music definitions to the AudioManager. PlaySound and
 * ButtonAudio use the static Play, which does nothing without a manager, while the two that start
 * by themselves wait through WhenInitialized and so don't lose their sound when the scene loads
 * first.
 */
#include "hub/audio/sound_components.h"

#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::PlaySound, Engine::Behaviour, Fields(m_Sound, m_UsePosition), Methods(Play))
LUM_DESCRIBE(Hub::PlaySoundOnStart, Engine::Behaviour,
             Fields(m_Sound, m_isSpatial, m_isAttached, m_FadeOutTime, m_disableOnDeactivate))
LUM_DESCRIBE(Hub::PlayMusicOnAwake, Engine::Behaviour, Fields(m_MusicDefinition))
LUM_DESCRIBE(Hub::ButtonAudio, Engine::Behaviour,
             Fields(UseAttachedSelectable, OnPress, OnRelease, OnHover))

namespace Hub {

void PlaySound::Play() {
    if (m_UsePosition)
        AudioManager::Play(m_Sound, GetObject()->GetPosition());
    else
        AudioManager::Play(m_Sound);
}

void PlaySoundOnStart::OnStart() {
    AudioManager::WhenInitialized({this, &PlaySoundOnStart::Play});
}

// Runs only through WhenInitialized, so the instance can be used unchecked. Attachment wins over
// m_isSpatial when both are set.
void PlaySoundOnStart::Play() {
    AudioManager& manager = *AudioManager::Instance();
    m_SoundHandle = m_isAttached  ? manager.PlaySound(m_Sound, GetObject())
                    : m_isSpatial ? manager.PlaySound(m_Sound, GetObject()->GetPosition())
                                  : manager.PlaySound(m_Sound);
}

void PlaySoundOnStart::OnDisable() {
    // An attached sound is cut without a fade, because it has to stop before its parent is
    // destroyed.
    if (m_disableOnDeactivate)
        AudioManager::Stop(m_SoundHandle, m_isAttached ? 0 : m_FadeOutTime);
}

void PlayMusicOnAwake::OnCreate() {
    AudioManager::WhenInitialized(
        {this, [this] { AudioManager::Instance()->PlayMusic(m_MusicDefinition); }});
}

bool ButtonAudio::CanSelect() const {
    const Ref<Widget> selectable = GetComponent<Widget>();
    // Blocks only when the flag is set and a widget is there that isn't interactable.
    return !UseAttachedSelectable || !selectable || selectable->IsInteractable();
}

void ButtonAudio::PlayIfSelectable(Ref<SoundDefinition> sound) const {
    if (CanSelect())
        AudioManager::Play(sound);
}

}
