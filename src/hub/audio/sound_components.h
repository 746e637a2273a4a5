#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "hub/audio/audio_manager.h"

namespace Hub {

/// Plays its sound when a wired event or a clip calls `Play`.
class PlaySound : public Behaviour {
public:
    void Play();

private:
    Ref<SoundDefinition> m_Sound;
    bool m_UsePosition = false;

    LUM_TYPE(PlaySound)
};

/// Plays its sound once, when it starts, and stops it when it is disabled.
class PlaySoundOnStart : public Behaviour {
private:
    void OnStart() override;
    void OnDisable() override;
    void Play();

    Ref<SoundDefinition> m_Sound;
    bool m_isSpatial = true;
    bool m_isAttached = false;
    float m_FadeOutTime = 0;
    bool m_disableOnDeactivate = true;
    AudioManager::SoundHandle m_SoundHandle;

    LUM_TYPE(PlaySoundOnStart)
};

/// Switches the hub's music as its scene loads.
class PlayMusicOnAwake : public Behaviour {
public:
    Ref<MusicDefinition> GetMusicDefinition() const { return m_MusicDefinition; }

private:
    void OnCreate() override;

    Ref<MusicDefinition> m_MusicDefinition;

    LUM_TYPE(PlayMusicOnAwake)
};

/// Sounds for a press, a release and the pointer's arrival.
class ButtonAudio : public Behaviour, public PressHandler, public HoverHandler {
public:
    bool CanSelect() const;

private:
    void OnPointerDown(const PointerEvent&) override { PlayIfSelectable(OnPress); }
    void OnPointerUp(const PointerEvent&) override { PlayIfSelectable(OnRelease); }
    void OnPointerEnter(const PointerEvent&) override { PlayIfSelectable(OnHover); }
    void PlayIfSelectable(Ref<SoundDefinition> sound) const;

    bool UseAttachedSelectable = false;
    Ref<SoundDefinition> OnPress;
    Ref<SoundDefinition> OnRelease;
    Ref<SoundDefinition> OnHover;

    LUM_TYPE(ButtonAudio)
};

}
