/*
 * Matches local players with the ids that the server gives them. SyncLocalObjectToServer files a
 * player under a fresh reference and announces it; InitializeExistingObject takes it out again
 * when the answer brings that reference back. Objects announced without a waiting counterpart go
 * through SpawnNetworkObject to the island's list of players instead.
 */
#include "network/objects/network_object_factory.h"

#include "engine/base/text.h"
#include "network/manager/network_manager.h"
#include "network/wire/island_messages.h"

namespace Network::NetworkObjectFactory {

namespace {

char16_t ReferenceIndex = 0;
std::unordered_map<std::string, Ref<NetworkedPlayer>> ReferenceObjects;

}

void SyncLocalObjectToServer(Ref<NetworkedPlayer> player) {
    player->SetReferenceID(GetNextReferenceID());
    // Filed before the message goes out, so that the answer cannot come before there is an entry
    // to find.
    ReferenceObjects[player->GetReferenceID()] = player;
    const Ref<NetworkManager> manager = NetworkManager::Instance();
    Log::Error("[VYX_NETWORK] Syncing local player id [{}]", manager->GetLocalOwnerID());
    manager->SendNetworkMessage(NetworkMessages_Lumtree::ROOM_CREATE_OBJECT,
                                {.OwnerID = manager->GetLocalOwnerID(),
                                 .ReferenceID = player->GetReferenceID(),
                                 .PlayerName = player->GetPlayerName(),
                                 .Data = player->GetData()});
}

std::string GetNextReferenceID() {
    return Utf8::FromUtf16(std::u16string(1, ++ReferenceIndex));
}

Ref<NetworkedPlayer> GetNetworkReferenceObject(const std::string& referenceId) {
    // Looked up with find, since operator[] would add an empty entry for an unknown reference and
    // CountReferenceObjects would count it.
    const auto found = ReferenceObjects.find(referenceId);
    return found == ReferenceObjects.end() ? nullptr : found->second;
}

void RemoveReferenceObject(const std::string& referenceId) {
    ReferenceObjects.erase(referenceId);
}

void ForgetReferenceObject(const std::string& referenceId, const NetworkBehaviour* object) {
    const auto found = ReferenceObjects.find(referenceId);
    // References repeat once the 16-bit counter has wrapped, so the entry may belong to a later
    // object by now. It goes only if it holds this object or none.
    if (found != ReferenceObjects.end() && (!found->second || found->second == object))
        ReferenceObjects.erase(found);
}

size_t CountReferenceObjects() {
    return ReferenceObjects.size();
}

void SpawnNetworkObject(const NetworkObjectModel& model) {
    if (model.ObjectType > NetworkObjectType::DRONE)
        Log::Error("[VYX_NETWORK] [SPAWN] Unknown Object type!");
    else
        IIslandPlayers::Current->SpawnAnnouncedPlayer(model,
                                                      model.ObjectType == NetworkObjectType::DRONE);
}

void InitializeExistingObject(const NetworkObjectModel& model) {
    // Fetched before the entry is erased; this Ref is then what the rest of the function works
    // with. The wait ends with any answer, even one of the wrong type.
    const Ref<NetworkedPlayer> player = GetNetworkReferenceObject(model.ReferenceID);
    RemoveReferenceObject(model.ReferenceID);
    if (model.ObjectType != NetworkObjectType::PLAYER) {
        Log::Error("[VYX_NETWORK] [INITIALIZE] Unknown Object type!");
        return;
    }
    // The server may answer for a reference that this game never gave, or whose object has gone.
    if (!player) {
        Log::Error("[VYX_NETWORK] [INITIALIZE] No object waits under the reference [{}] for the "
                   "id [{}]; the answer is ignored.",
                   model.ReferenceID, model.ObjectID);
        return;
    }
    // Initialised before it is adopted, so that the island lists a player that already has its
    // ids. No properties are passed: the local player keeps the state it has.
    player->Initialise(model.OwnerID, model.ObjectID, model.Data);
    IIslandPlayers::Current->AdoptExistingPlayer(player);
}

}
