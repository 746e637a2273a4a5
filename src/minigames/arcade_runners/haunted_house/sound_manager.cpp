/*
 * Plays the game's sound effects and background song, and holds small components that face, tint
 * or fade their object. The static Play reaches the manager through s_Current, set in OnCreate,
 * and finds the sound by list and index. The song methods share backgroundSong, the song last
 * played or faded, so pausing, continuing and stopping act on that one.
 */
#include "minigames/arcade_runners/haunted_house/sound_manager.h"

#include "engine/animation/tween/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "hub/audio/audio_manager.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::HauntedHouse::SoundManagerScript::List, Good, Breaks, Anims,
                  Penalty, Powerup, Falling, DuringPenalty, Ghost)
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::SoundManagerScript, Engine::Behaviour,
             Fields(fxAudioGood, fxAudioBreaks, fxAudioAnims, fxAudioPenalty, fxAudioPowerup,
                    fxAudioFalling, fxAudioDuringPenalty, fxAudioGhost, backgroundSongs),
             Methods(PlayFXAudio, ChangeFXVolume, ChangeMusicVolume, PlayBackgroundSong,
                     PauseBackgroundSong, UnPauseBackgroundSong, StopBackgroundSong))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::LookAtScript, Engine::Behaviour, Fields(target))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::TurnToCameraScript, Engine::Behaviour,
             Fields(targetCamera))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::TintAtWakeUp, Engine::Behaviour, Fields(TintColor))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::FadeInAndOutAlphaScript, Engine::Behaviour)
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::PresentedPenaltyItemScript, Engine::Behaviour,
             Methods(HideAnimation))

namespace ArcadeRunners::HauntedHouse {
namespace {

constexpr float SongFadeSeconds = 1;
/// The song is this loud as the scene starts.
constexpr float StartingSongVolume = 0.1f;

}

void SoundManagerScript::OnCreate() {
    s_Current = this;
}

void SoundManagerScript::OnDestroy() {
    // If another manager has taken over in the meantime, the end of this one must not clear it.
    if (s_Current == this)
        s_Current = nullptr;
}

void SoundManagerScript::OnStart() {
    // PlayBackgroundSong throws on a missing index, so an empty list has to be caught here.
    if (backgroundSongs.empty())
        return;
    PlayBackgroundSong(0);
    FadeBackgroundSongRelative(0, StartingSongVolume);
}

const std::vector<Ref<AudioSource>>& SoundManagerScript::Of(List list) const {
    switch (list) {
    case List::Good:
        return fxAudioGood;
    case List::Breaks:
        return fxAudioBreaks;
    case List::Anims:
        return fxAudioAnims;
    case List::Penalty:
        return fxAudioPenalty;
    case List::Powerup:
        return fxAudioPowerup;
    case List::Falling:
        return fxAudioFalling;
    case List::DuringPenalty:
        return fxAudioDuringPenalty;
    case List::Ghost:
        return fxAudioGhost;
    }
    // Reached only by a value outside the enumeration; the cases above cover every named list.
    return fxAudioGood;
}

// A sound that cannot be found is skipped silently: with three sounds in a list, 0 to 2 play and 3
// or -1 does nothing. The same holds when no manager exists or the entry is null.
void SoundManagerScript::Play(List list, int index) {
    if (!s_Current)
        return;
    const std::vector<Ref<AudioSource>>& sounds = s_Current->Of(list);
    if (index >= 0 && index < int(sounds.size()))
        s_Current->PlayFXAudio(sounds[index]);
}

void SoundManagerScript::PlayFXAudio(Ref<AudioSource> audio) {
    if (audio)
        audio->Play();
}

// The volume belongs to the hub's audio manager, as does the music's below; nothing is stored
// here, and without that manager the call does nothing.
void SoundManagerScript::ChangeFXVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetSFXVolume(volume);
}

void SoundManagerScript::ChangeMusicVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetMusicVolumeSetting(volume);
}

void SoundManagerScript::PlayBackgroundSong(int song) {
    // Unlike the fade below, this throws for an index out of range. A song already playing is not
    // stopped, only no longer the one that the other methods act on.
    backgroundSong = backgroundSongs.at(song);
    if (backgroundSong)
        backgroundSong->Play();
}

// The volume is the level to end at, not a change from the present one: a song at 0.5 faded with
// 0.1 ends at 0.1. The fade does not start the song, but it does make it the current one.
void SoundManagerScript::FadeBackgroundSongRelative(int song, float volume) {
    if (song < 0 || song >= int(backgroundSongs.size()))
        return;
    backgroundSong = backgroundSongs[song];
    if (backgroundSong)
        Tween::To(backgroundSong, &AudioSource::GetVolume, &AudioSource::SetVolume, volume,
                  SongFadeSeconds)
            .SetUnscaled();
}

void SoundManagerScript::PauseBackgroundSong() {
    if (backgroundSong)
        backgroundSong->Pause();
}

void SoundManagerScript::UnPauseBackgroundSong() {
    if (backgroundSong)
        backgroundSong->Continue();
}

void SoundManagerScript::StopBackgroundSong() {
    if (backgroundSong)
        backgroundSong->Stop();
}

// Turned anew in every frame, so that it keeps facing a target that moves.
void LookAtScript::OnFrame() {
    if (target)
        GetObject()->LookAt(target->GetPosition());
}

void TurnToCameraScript::OnStart() {
    // The controller's static camera replaces one set in the scene; without a controller, the one
    // set there stays.
    if (const Ref<CameraControllerScript> cameras = FindComponent<CameraControllerScript>())
        targetCamera = cameras->GetStaticCamera();
}

void TurnToCameraScript::OnFrame() {
    if (targetCamera)
        GetObject()->LookAt(targetCamera->GetObject()->GetPosition());
}

// Without a renderer or a material the object simply keeps its colour.
void TintAtWakeUp::OnStart() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        if (const Ref<Material> material = renderer->GetMaterial())
            material->SetColor("_Color", TintColor);
}

void FadeInAndOutAlphaScript::OnStart() {
    if (const Ref<Graphic> picture = GetComponent<Graphic>())
        Tween::To(picture, &Graphic::GetAlpha, &Graphic::SetAlpha, 0.5f, 1)
            .SetLoops(Tween::Endless, Tween::Loop::PingPong);
}

}
