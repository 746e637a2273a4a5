/*
 * Decides each frame whether the bike is being ridden, and starts or stops the engine's looping
 * clip to match. While it plays, `rev` eases toward the motor's share of its top speed and sets
 * both pitch and volume. The channel doubles as the sign that the hum is running.
 */
#include "minigames/escape_ride/engine_hum.h"

#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EngineHum, Engine::Behaviour,
             Fields(motorbike, idlePitch, fullPitch, idleVolume, fullVolume, followSpeed),
             Watched(rev, engineAudioChannel))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr char EngineClip[] = "engine";

}

bool EngineHum::IsRidden() const {
    if (!motorbike || !motorbike->isAvailable || !motorbike->HasCharacterAttached())
        return false;
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    return !manager || !manager->sessionData.isCompleted;
}

void EngineHum::OnFrame() {
    // Leaving before IsRidden keeps a held hum from being stopped or started anew during a pause.
    if (m_IsPaused)
        return;
    if (!IsRidden()) {
        StopHum();
        return;
    }
    if (!engineAudioChannel)
        StartHum();
    // The absolute value makes a motor turning backwards rev as well, and a top speed of zero
    // counts as idle instead of being divided by.
    const float motor = motorbike->maxMotorSpeed > 0
                            ? std::abs(motorbike->motorSpeed) / motorbike->maxMotorSpeed
                            : 0.0f;
    // Unscaled time keeps the hum responsive in slow motion. At a follow speed of 8, a frame of
    // 0.02 s closes 0.16 of the gap; one of 0.2 s would give 1.6, and the cap stops it
    // overshooting.
    const float step = std::min(1.0f, Time::UnscaledDelta() * followSpeed);
    rev += (std::clamp(motor, 0.0f, 1.0f) - rev) * step;
    if (engineAudioChannel) {
        // With the default values, a rev of 0.5 gives pitch 1.25 and volume 0.425.
        engineAudioChannel->SetPitch(idlePitch + (fullPitch - idlePitch) * rev);
        engineAudioChannel->SetVolume(idleVolume + (fullVolume - idleVolume) * rev);
    }
}

void EngineHum::StartHum() {
    rev = 0;
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        engineAudioChannel = audio->PlayAudio(EngineClip, idleVolume, AudioLayerType::SFX,
                                              idlePitch, 0, true, false);
}

void EngineHum::StopHum() {
    StopChannel(engineAudioChannel);
}

void EngineHum::Pause() {
    m_IsPaused = true;
    if (engineAudioChannel)
        engineAudioChannel->Pause();
}

void EngineHum::Resume() {
    if (!m_IsPaused)
        return;
    m_IsPaused = false;
    if (engineAudioChannel)
        engineAudioChannel->Resume();
}

}
