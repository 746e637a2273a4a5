/*
 * Shared helpers for map game pieces: player lookup by owner id or collider, an animator flag, a
 * sound at a position and a one-off particle effect. Missing players, sounds or effects are
 * skipped quietly, so callers need not test for them first.
 */
#include "world/map_games/map_game_steps.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particles.h"
#include "hub/audio/audio_manager.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

namespace World {

Ref<IslandPlayer> MapGameSteps::PlayerByOwner(uint32_t ownerId) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    return players ? players->GetIslandPlayerByOwnerID(ownerId) : nullptr;
}

Ref<IslandPlayer> MapGameSteps::PlayerOf(const Ref<Collider>& body) {
    return body ? body->GetObject()->GetComponentInParent<IslandPlayer>() : nullptr;
}

void MapGameSteps::SetPlayerBool(const Ref<IslandPlayer>& player, std::string_view name,
                                 bool value) {
    if (const Ref<Animator> animator = player ? player->GetAnimator() : nullptr)
        animator->SetBool(name, value);
}

void MapGameSteps::PlayAt(const Ref<Hub::SoundDefinition>& sound, Vector3 position) {
    if (sound)
        Hub::AudioManager::Play(sound, position);
}

void MapGameSteps::Burst(const Ref<SceneObject>& effect, Vector3 position, Quaternion rotation) {
    if (!effect)
        return;
    // The effect passed in serves as a template and is left untouched, so bursts can overlap. The
    // copy is switched on before its particles play, in case the template is kept inactive.
    const Ref<SceneObject> copy = Instantiate(effect, position, rotation);
    copy->SetActive(true);
    if (const Ref<Particles> particles = copy->GetComponentInChildren<Particles>())
        particles->Play();
    // Long enough for any of the games' bursts to play out.
    Destroy(copy, 3);
}

}
