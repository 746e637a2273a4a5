/*
 * Gives a player state its reference to the Player on the same object at creation.
 */
#include "minigames/vornash/character_builder/player.h"

LUM_DESCRIBE(Vornash::How2Make::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::Player, Engine::Behaviour, Fields(isInteractionEnabled))

namespace Vornash::How2Make {

void PlayerState::OnCreate() {
    player = GetComponent<Player>();
}

}
