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

/// How a map game's pieces find the game under way and the players in it.
namespace MapGameLookups {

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

}

}
