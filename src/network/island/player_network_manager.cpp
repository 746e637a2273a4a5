/*
 * Turns a player's actions into echoed messages, and plays arriving messages on the avatar whose
 * owner id they carry. Outgoing calls send the owner id with the data, and the receivers use that
 * id to find the player on the current island. Apart from sitting, actions go to the others only,
 * so the sender's own avatar is not changed by an echo.
 */
#include "network/island/player_network_manager.h"

#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"

namespace Network {

using namespace NetworkMessages_Lumtree;

namespace {

// Null when no island is current or when the id is unknown there, such as for a player who has
// already left. The receivers then drop the message without an error.
Ref<NetworkedPlayer> FindPlayer(uint32_t ownerId) {
    return IIslandPlayers::Current ? IIslandPlayers::Current->FindPlayer(ownerId) : nullptr;
}

void OnPlayerEmote(const EmotePlayerModel& emote) {
    if (const auto player = FindPlayer(emote.m_PlayerID))
        player->PlayEmote(emote.m_Emote);
}

void OnSitAtPoint(const SitPlayerModel& seat) {
    if (const auto player = FindPlayer(seat.m_PlayerID))
        player->OnSitAtPoint({seat.m_Position, seat.m_SitDirection, seat.m_OutDirection});
}

void OnGetUp(uint32_t ownerId) {
    if (const auto player = FindPlayer(ownerId))
        player->OnGetUp();
}

void OnGetUpInstant(uint32_t ownerId) {
    if (const auto player = FindPlayer(ownerId))
        player->UnseatInstant();
}

void OnTeleport(const TeleportPlayerModel& teleport) {
    if (const auto player = FindPlayer(teleport.m_PlayerID))
        player->SetPosition(teleport.m_Position);
}

void OnUpdateAppearance(const UpdateAppearanceModel& appearance) {
    if (const auto player = FindPlayer(appearance.m_PlayerID))
        player->UpdateAppearance(appearance.m_AppearanceData);
}

}

PlayerNetworkManager::PlayerNetworkManager() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    // `EMOTE_PLAYER` and the tags below must carry the same model in both directions, since the
    // senders further down fill in what these receivers read.
    inbound.AddMessageHandler(EMOTE_PLAYER, this, OnPlayerEmote);
    inbound.AddMessageHandler(SIT_PLAYER, this, OnSitAtPoint);
    inbound.AddMessageHandler(STAND_PLAYER, this, OnGetUp);
    inbound.AddMessageHandler(STAND_PLAYER_INSTANT, this, OnGetUpInstant);
    inbound.AddMessageHandler(TELEPORT_PLAYER, this, OnTeleport);
    inbound.AddMessageHandler(UPDATE_APPEARANCE, this, OnUpdateAppearance);
}

void PlayerNetworkManager::EmotePlayer(const NetworkedPlayer& player,
                                       const std::string& emote) const {
    EchoMessage(EMOTE_PLAYER, {player.GetOwnerID(), emote});
}

void PlayerNetworkManager::SitAtPoint(const NetworkedPlayer& player, const SeatPose& seat) const {
    // Goes to the sender too, and the avatar is not touched here. Seating it at once as well would
    // run `OnSitAtPoint` twice for one action.
    EchoToAll(SIT_PLAYER,
              {player.GetOwnerID(), seat.position, seat.sitDirection, seat.outDirection});
}

void PlayerNetworkManager::GetUp(const NetworkedPlayer& player) const {
    // The payload is the bare owner id, and this call leaves the local avatar as it is.
    EchoMessage(STAND_PLAYER, player.GetOwnerID());
}

void PlayerNetworkManager::GetUpInstant(const NetworkedPlayer& player) const {
    EchoMessage(STAND_PLAYER_INSTANT, player.GetOwnerID());
}

void PlayerNetworkManager::Teleport(NetworkedPlayer& player, Vector3 position) const {
    EchoMessage(TELEPORT_PLAYER, {player.GetOwnerID(), position});
    // Needed because the echo skips the sender: without it the others would see the move while the
    // player stayed in place here.
    player.SetPosition(position);
}

void PlayerNetworkManager::UpdateAppearance(const NetworkedPlayer& player,
                                            const std::string& appearanceJson) const {
    EchoMessage(UPDATE_APPEARANCE, {player.GetOwnerID(), appearanceJson});
}

}
