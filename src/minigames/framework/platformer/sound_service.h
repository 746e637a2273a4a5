#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Dudu::Platformer {

using namespace Lumtree;

/// A platform game's music and sounds, which outlive its level scenes. It stands beside the
/// game's hub hooks; a copy that a later scene brings takes itself away.
class SoundService : public ComponentSingleton<SoundService> {
public:
    /// The game's music from now on: the source before it stops, and this one loops, while the
    /// music is on.
    void PlayBackgroundMusic(Ref<AudioSource> music);
    /// On, the music plays at the music volume; off, it stops.
    void SetMusicOn(bool on);
    bool IsMusicOn() const { return m_MusicOn; }
    /// A sound once, at a place, on an object of its own that goes when it is over.
    Ref<SceneObject> PlaySound(Ref<AudioClip> clip, Vector3 position);
    /// A sound over and over at a place, on an object of the scene showing, which goes with it.
    Ref<SceneObject> PlayLoop(Ref<AudioClip> clip, Vector3 position);
    /// The music that plays falls silent, leaving the player's music setting as it is; the next
    /// music that the game hands over plays at the music volume again.
    void SilenceMusic();

private:
    void OnCreate() override;
    void StartMusic();

    float m_MusicVolume = 0.5f;
    float m_SfxVolume = 1;
    bool m_MusicOn = true;
    Ref<AudioSource> m_Music;

    LUM_TYPE(SoundService)
};

}
