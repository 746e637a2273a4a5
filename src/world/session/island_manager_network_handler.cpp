/*
 * Fills the island with the players of a joined room and makes the local player known there. On a
 * join it spawns the objects of the room's snapshot, then announces the local player, at once or
 * after the appearance text has arrived. The map game's state is held back until the snapshot's
 * spawns have reported. Objects created later come in as messages. A started island transition
 * leaves the room.
 */
#include "world/session/island_manager_network_handler.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/objects/network_object_factory.h"
#include "network/wire/island_messages.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/travel/island_transition_manager.h"

namespace World {

using NetworkMessages_Lumtree::ROOM_CREATE_OBJECT;
using Handler = IslandManagerNetworkHandler;

Handler::IslandManagerNetworkHandler() {
    ListenForJoin();
    Lobby_Inbound::Instance().AddMessageHandler(ROOM_CREATE_OBJECT, this,
                                                &Handler::HandleCreateNetworkObject);
}

void Handler::ListenForJoin() {
    // A new number makes spawn callbacks from an earlier room out of date, so they cannot disturb
    // the next count.
    ++m_Join;
    // Removed first, so that listening again never leaves two subscriptions.
    NetworkManager::OnRoomJoinedEvent.RemoveAllOf(this);
    IslandTransitionManager::OnTransitionStarted.RemoveAllOf(this);
    NetworkManager::OnRoomJoinedEvent.Add(this, &Handler::OnRoomJoined);
}

void Handler::ResetMessages() {
    Lobby_Inbound::Instance().RemoveMessageHandler(ROOM_CREATE_OBJECT);
}

void Handler::OnRoomJoined() {
    Log::Error("Joined Room");
    NetworkManager::OnRoomJoinedEvent.Remove(this, &Handler::OnRoomJoined);
    IslandTransitionManager::OnTransitionStarted.Add(this, &Handler::OnIslandTransition);
    SpawnSnapshot(
        NetworkManager::Instance()->GetRoomJoinedModel<Lumtree_GameSpecificJoinDataModel>());
    AnnounceLocalPlayer();
}

void Handler::SpawnSnapshot(const Lumtree_GameSpecificJoinDataModel& snapshot) {
    m_MapGameState = snapshot.m_MapGameState;
    m_PlayerCount = 0;
    // A player name is spawned once and later entries with it are dropped, while drones are
    // exempt. Players A, B and A again with one drone make three spawns.
    std::set<std::string> spawnedNames;
    for (const PlayerHandler& player : snapshot.m_PlayerHandlerDict.GetValues()) {
        for (const NetworkObjectModel& object : player.OwnedObjects.GetValues()) {
            const bool isDrone = object.ObjectType == NetworkObjectType::DRONE;
            if (!isDrone && object.ObjectType != NetworkObjectType::PLAYER) {
                Log::Error("[VYX_NETWORK] Unknown object type [{}]", int(object.ObjectType));
            } else if (isDrone || spawnedNames.insert(object.PlayerName).second) {
                // Counted before the spawn is requested, because the callback counts it down
                // again.
                ++m_PlayerCount;
                IslandManager::Players()->SpawnPlayer(
                    object, {this, [this, join = m_Join] { OnSnapshotPlayerSpawned(join); }},
                    isDrone);
            }
        }
    }
    // With nothing to spawn no callback will come, so the state is applied here.
    if (m_PlayerCount == 0)
        ApplyMapGameState();
}

void Handler::OnSnapshotPlayerSpawned(int join) {
    // The join is compared first, so a late callback leaves the count alone. One from join 1 that
    // arrives during join 2 stops at the comparison.
    if (join == m_Join && --m_PlayerCount == 0)
        ApplyMapGameState();
}

void Handler::ApplyMapGameState() const {
    if (const Ref<MapGameManager> mapGames = MapGameManager::Instance())
        mapGames->UpdateMapGameState(m_MapGameState);
}

// A player who already carries data is synced straight away. One without data, or no player at
// all, has to wait for the appearance text.
void Handler::AnnounceLocalPlayer() {
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer()) {
        Log::Info("[VYX_NETWORK] Local player already exists.");
        const bool isUnnamed = player->m_PlayerName.empty() || player->m_PlayerName == "GUEST";
        if (isUnnamed && R2UServerManager::IsLoggedIn())
            player->m_PlayerName = R2UServerManager::GetUser()->UserName();
        if (!player->GetData().empty()) {
            NetworkObjectFactory::SyncLocalObjectToServer(player);
            return;
        }
    }
    // Set before the request, so that the flag is already up if the answer comes during the call.
    m_AwaitsAppearance = true;
    Avatar::AvatarAssetsManager::GetLocalAppearanceSaveDataString(
        {this, &Handler::AnnounceWithAppearance});
}

void Handler::AnnounceWithAppearance(const std::string& appearanceJson) {
    // The text comes again when the player next changes clothes.
    if (!std::exchange(m_AwaitsAppearance, false))
        return;
    // Looked up again, since a player may have appeared while the text was on its way. Without
    // one, a create message is sent with a random spawn location from the beacon, and nothing is
    // spawned here.
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer()) {
        player->SetAnnouncedAppearance(appearanceJson);
        NetworkObjectFactory::SyncLocalObjectToServer(player);
        return;
    }
    Log::Info(appearanceJson);
    const Ref<NetworkManager> network = NetworkManager::Instance();
    Log::Error("ROOM CREATE OBJECT with OwnerID [{}]...", network->GetLocalOwnerID());
    network->SendNetworkMessage(
        ROOM_CREATE_OBJECT,
        {.OwnerID = network->GetLocalOwnerID(),
         .PlayerName = R2UServerManager::GetUser()->UserName(),
         .Position = IslandManager::Players()->GetSpawnBeacon()->GetRandomSpawnLocation(),
         .Data = IslandPlayer::PackAppearance(appearanceJson)});
}

void Handler::HandleCreateNetworkObject(const CreateNetworkObjectModel& model) {
    const auto object = NetworkObjectModel::FromCreateNetworkObjectModel(model);
    // A known object that belongs to this client is initialized in place, so the local player is
    // not spawned a second time.
    if (NetworkObjectFactory::GetNetworkReferenceObject(model.ReferenceID)) {
        Log::Info("VYX_NETWORK] Initializing existing object");
        if (model.OwnerID == NetworkManager::Instance()->GetLocalOwnerID()) {
            Log::Info("VYX_NETWORK] Existing object is local");
            NetworkObjectFactory::InitializeExistingObject(object);
            return;
        }
    }
    NetworkObjectFactory::SpawnNetworkObject(object);
}

void Handler::OnIslandTransition() {
    // Removed on the first transition; the next join adds it again.
    IslandTransitionManager::OnTransitionStarted.Remove(this, &Handler::OnIslandTransition);
    // Going through the island marks the disconnection as wanted, so it is not handled as a lost
    // connection.
    if (const Ref<IslandManager> island = IslandManager::Instance())
        island->LeaveRoom();
    else
        NetworkManager::Instance()->DisconnectFromGameServer();
}

}
