/*
 * Helpers for map game pieces that find a player by owner id or by collider, set an animator flag
 * and play a sound; a missing player, collider or sound gives nullptr or no effect.
 */
#include "world/map_games/map_game_lookups.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "hub/audio/audio_manager.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

namespace World {

Ref<IslandPlayer> MapGameLookups::PlayerByOwner(uint32_t ownerId) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    return players ? players->GetIslandPlayerByOwnerID(ownerId) : nullptr;
}

Ref<IslandPlayer> MapGameLookups::PlayerOf(const Ref<Collider>& body) {
    // Searches upward, so a collider on a child object still leads to its player. Unlike the
    // enrolment zone's lookup, it accepts the players of other clients too.
    return body ? body->GetObject()->GetComponentInParent<IslandPlayer>() : nullptr;
}

void MapGameLookups::SetPlayerBool(const Ref<IslandPlayer>& player, std::string_view name,
                                   bool value) {
    if (const Ref<Animator> animator = player ? player->GetAnimator() : nullptr)
        animator->SetBool(name, value);
}

void MapGameLookups::PlayAt(const Ref<Hub::SoundDefinition>& sound, Vector3 position) {
    if (sound)
        Hub::AudioManager::Play(sound, position);
}

}
