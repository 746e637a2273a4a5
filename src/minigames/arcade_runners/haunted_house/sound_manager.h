#pragma once

#include "engine/engine.h"

namespace Engine {
class AudioSource;
class Camera;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

/// The catching game's sounds and songs, audio sources placed in its scene, which the other
/// scripts play through it; the options' volume sliders go to the hub's audio settings.
class SoundManagerScript : public Behaviour {
public:
    enum class List { Good, Breaks, Anims, Penalty, Powerup, Falling, DuringPenalty, Ghost };

    static Ref<SoundManagerScript> Current() { return s_Current; }
    /// Plays a sound of one of the lists, when the scene gives one at that place.
    static void Play(List list, int index);

    void PlayFXAudio(Ref<AudioSource> audio);
    void ChangeFXVolume(float volume);
    void ChangeMusicVolume(float volume);
    void PlayBackgroundSong(int song);
    /// The song's volume moves to `volume` in a second, whatever the time scale.
    void FadeBackgroundSongRelative(int song, float volume);
    void PauseBackgroundSong();
    void UnPauseBackgroundSong();
    void StopBackgroundSong();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    const std::vector<Ref<AudioSource>>& Of(List list) const;

    static inline Ref<SoundManagerScript> s_Current;

    std::vector<Ref<AudioSource>> fxAudioGood;
    std::vector<Ref<AudioSource>> fxAudioBreaks;
    std::vector<Ref<AudioSource>> fxAudioAnims;
    std::vector<Ref<AudioSource>> fxAudioPenalty;
    std::vector<Ref<AudioSource>> fxAudioPowerup;
    std::vector<Ref<AudioSource>> fxAudioFalling;
    std::vector<Ref<AudioSource>> fxAudioDuringPenalty;
    std::vector<Ref<AudioSource>> fxAudioGhost;
    std::vector<Ref<AudioSource>> backgroundSongs;
    Ref<AudioSource> backgroundSong;

    LUM_TYPE(SoundManagerScript)
};

/// Keeps its object looking at a target.
class LookAtScript : public Behaviour {
    void OnFrame() override;

    Ref<SceneObject> target;

    LUM_TYPE(LookAtScript)
};

/// Keeps its object facing the game's fixed camera.
class TurnToCameraScript : public Behaviour {
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> targetCamera;

    LUM_TYPE(TurnToCameraScript)
};

/// Gives its renderer's material a colour of its own as the scene starts.
class TintAtWakeUp : public Behaviour {
    void OnStart() override;

    Color TintColor = Color::White;

    LUM_TYPE(TintAtWakeUp)
};

/// Fades its picture to half and back, over and over.
class FadeInAndOutAlphaScript : public Behaviour {
    void OnStart() override;

    LUM_TYPE(FadeInAndOutAlphaScript)
};

/// The item that Grimbo presents; its clip hides it at the end.
class PresentedPenaltyItemScript : public Behaviour {
public:
    void HideAnimation() { GetObject()->SetActive(false); }

    LUM_TYPE(PresentedPenaltyItemScript)
};

}
