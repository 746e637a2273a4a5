/*
 * Makes a GenericPlayer the current one only if its avatar is already locally owned at creation;
 * ownership gained later changes nothing here.
 */
#include "network/objects/networked_player.h"

LUM_DESCRIBE(Network::NetworkedPlayer, Network::NetworkBehaviour, Watched(IsEnrolledToMapGame))
LUM_DESCRIBE(Network::GenericPlayer, Engine::Behaviour,
             Fields(m_MultiplayerController, m_MultiplayerCombatantID))

namespace Network {

void GenericPlayer::OnCreate() {
    if (m_MultiplayerController && m_MultiplayerController->IsLocallyOwned())
        s_Current = this;
}

}
