/*
 * Plays the flight, growl, footstep and roar sounds through the shared audio manager. The methods
 * that have a list to choose from go through `PlayOneOf`, while the roar is a single sound.
 */
#include "minigames/arcade_runners/runner/sound_receivers.h"

#include "hub/audio/audio_manager.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/pursuer.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::FlightSoundsReceiver, Engine::Behaviour,
             Fields(m_Player, m_FlightSounds, m_TargetToBePlayed), Methods(PlayRandomFlightSound))
LUM_DESCRIBE(ArcadeRunners::KRVRunner::TRexSoundReceiver, Engine::Behaviour,
             Fields(m_TRex, m_TargetSource, m_RoarSFX, m_GrowlSFX, m_FootstepSFX),
             Methods(PlayGrowl, PlayFootstep, PlayRoar))

namespace ArcadeRunners::KRVRunner {
namespace {

// Draws one sound at random; an empty list returns first, as there would be no index to draw. A
// null `parent` plays the sound without tying it to an object.
void PlayOneOf(const std::vector<Ref<Hub::SoundDefinition>>& sounds, Ref<SceneObject> parent) {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    if (!audio || sounds.empty())
        return;
    const Ref<Hub::SoundDefinition> sound = sounds[Hub::SoundChance::Range(0, int(sounds.size()))];
    if (parent)
        audio->PlaySound(sound, parent);
    else
        audio->PlaySound(sound);
}

}

// Silent while the player is set but not playing; with no player set, it sounds regardless.
void FlightSoundsReceiver::PlayRandomFlightSound() {
    if (!m_Player || m_Player->IsPlaying())
        PlayOneOf(m_FlightSounds, m_TargetToBePlayed ? m_TargetToBePlayed : GetObject());
}

void TRexSoundReceiver::PlayGrowl() {
    PlayOneOf(m_GrowlSFX, nullptr);
}

// Footsteps stop with the run, whereas growls and roars do not ask whether it is being played.
void TRexSoundReceiver::PlayFootstep() {
    if (!m_TRex || m_TRex->IsPlaying())
        PlayOneOf(m_FootstepSFX, nullptr);
}

void TRexSoundReceiver::PlayRoar() {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance(); audio && m_RoarSFX)
        audio->PlaySound(m_RoarSFX);
}

}
