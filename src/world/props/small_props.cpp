/*
 * Small components that react to visitors in a volume or to being switched on and off. Those with
 * a volume let only the local player through, so other avatars change nothing on this client. The
 * speech bubble is reached through the IScreenAnnouncement on its object, so its concrete type
 * does not matter here.
 */
#include "world/props/small_props.h"

#include "hub/audio/audio_manager.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::DancefloorMusic, Engine::Behaviour, Fields(m_DancefloorMusic, m_IslandMusic))
LUM_DESCRIBE(World::DancefloorTrigger, Engine::Behaviour, Fields(m_EmoteToUnlock, m_TrophyToUnlock))
LUM_DESCRIBE(World::ShowSpeechbubbleOnEnable, Engine::Behaviour,
             Fields(m_SpeechBubble, m_ScreenPosition, m_HideSpeechBubbleOnDisable))
LUM_DESCRIBE(World::InvokeEventOnStart, Engine::Behaviour, Fields(m_OnStart))
LUM_DESCRIBE(World::InvokeEventOnEnable, Engine::Behaviour, Fields(m_OnEnable))
LUM_DESCRIBE(World::InvokeEventOnDisable, Engine::Behaviour, Fields(m_OnDisable))

namespace World {

// Serves both overlap callbacks: entering passes the dance floor's music, leaving the island's.
// Without an audio manager nothing happens.
void DancefloorMusic::PlayFor(Ref<Collider> visitor, Ref<Hub::MusicDefinition> music) {
    if (const auto audio = Hub::AudioManager::Instance();
        audio && IslandPlayer::IsLocalPlayer(visitor))
        audio->PlayMusic(music);
}

void DancefloorTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (IslandPlayer::IsLocalPlayer(other))
        IslandManager::LocalPlayer()->AddEmoteTrophy(m_TrophyToUnlock, m_EmoteToUnlock);
}

void DancefloorTrigger::OnOverlapEnd(Ref<Collider> other) {
    // The trophy's name alone is enough to withdraw what OnOverlapBegin added.
    if (IslandPlayer::IsLocalPlayer(other))
        IslandManager::LocalPlayer()->RemoveEmoteTrophy(m_TrophyToUnlock);
}

void ShowSpeechbubbleOnEnable::OnEnable() {
    m_SpeechBubble->GetComponent<IScreenAnnouncement>()->ShowAt(m_ScreenPosition);
}

void ShowSpeechbubbleOnEnable::OnDisable() {
    // The bubble may be gone before this component is disabled, for instance while a scene
    // unloads.
    if (m_HideSpeechBubbleOnDisable && m_SpeechBubble)
        m_SpeechBubble->GetComponent<IScreenAnnouncement>()->Hide();
}

}
