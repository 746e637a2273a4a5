#pragma once

#include "world/map_games/map_game_manager.h"

namespace Engine {
class Collider;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class IslandPlayer;

/// The small steps that a map game's pieces share: finding the game under way and the players in
/// it, and a sound or a one-off effect where something happens.
namespace MapGameSteps {

/// The map game under way, if it is a `Game`.
template <class Game>
Ref<Game> Running() {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    return manager ? manager->GetCurrentMapGame().As<Game>() : nullptr;
}

Ref<IslandPlayer> PlayerByOwner(uint32_t ownerId);
/// The player whose body the collider belongs to, if any.
Ref<IslandPlayer> PlayerOf(const Ref<Collider>& body);
/// Sets a flag of the player's animator, where the player and its animator are there.
void SetPlayerBool(const Ref<IslandPlayer>& player, std::string_view name, bool value);
/// Plays the sound there, if there is one.
void PlayAt(const Ref<Hub::SoundDefinition>& sound, Vector3 position);
/// A copy of the effect there, its particles played, gone when it has played.
void Burst(const Ref<SceneObject>& effect, Vector3 position, Quaternion rotation);

}

}
