#pragma once

#include "network/objects/networked_player.h"

/// The exchange in which the game server gives an object its id. A local object waits under a
/// reference id of its own until its announcement comes back.
namespace Network::NetworkObjectFactory {

void SyncLocalObjectToServer(Ref<NetworkedPlayer> player);
/// One 16-bit character, counting up from U+0001 and wrapping.
std::string GetNextReferenceID();
Ref<NetworkedPlayer> GetNetworkReferenceObject(const std::string& referenceId);
void RemoveReferenceObject(const std::string& referenceId);
/// Drops the object's wait under that reference, which it leaves as it goes before the answer.
void ForgetReferenceObject(const std::string& referenceId, const NetworkBehaviour* object);
/// How many objects wait for the server's answer.
size_t CountReferenceObjects();

/// Makes the mirror of an object that the server has announced.
void SpawnNetworkObject(const NetworkObjectModel& model);
/// Completes the waiting local object from the server's answer; an answer for a reference under
/// which nothing waits is logged and changes nothing.
void InitializeExistingObject(const NetworkObjectModel& model);

}
