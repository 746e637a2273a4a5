/*
 * Keeps the networked objects of this client in step with their counterparts in the room, through
 * a table keyed by object id. On a network tick SendStates walks the table and Serialize sends
 * what the local client owns and has changed; a batch from the lobby goes through OnUpdate to
 * Deserialize, which applies it to the rest. An object enters the table in Initialise and leaves
 * it in OnDestroy, or with all others when the game server disconnects.
 */
#include "network/objects/network_behaviour.h"

#include "backend/server/r2u_server_manager.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/objects/network_object_factory.h"
#include "network/objects/network_tick.h"
#include "network/wire/island_messages.h"

LUM_DESCRIBE(Network::NetworkBehaviour, Engine::Behaviour,
             Watched(m_OwnerID, m_ObjectID, m_IsLocallyOwned))

namespace Network {

using NetworkMessages_Lumtree::NETWORK_BEHAVIOUR_UPDATE;

namespace {

/// By object id.
OrderedMap<uint32_t, Ref<NetworkBehaviour>> Behaviours;

void SendStates() {
    for (const Ref<NetworkBehaviour>& object : Behaviours.GetValues()) {
        if (object)
            Guarded([&] { object->Serialize(); });
    }
}

void OnUpdate(const NetworkMultiObjectUpdateModel& batch) {
    for (const NetworkObjectUpdateModel& update : batch.m_Updates) {
        const Ref<NetworkBehaviour>* object = Behaviours.Find(update.m_ObjectId);
        // A fresh serializer for each update, so that an object reads from the start of its own
        // bytes whatever the one before it consumed.
        VyxSerializer state(update.m_Bytes);
        // One player's bad state must not cost the others in the batch theirs.
        if (object && *object)
            Guarded([&] { (*object)->Deserialize(state); });
    }
}

void StartSynchronising() {
    Lobby_Inbound::Instance().AddMessageHandler(NETWORK_BEHAVIOUR_UPDATE, Forever, OnUpdate);
    NetworkManager::OnGameServerDisconnectedEvent.Add([] { Behaviours.clear(); });
    NetworkTick::OnTick.Add(&SendStates);
}

}

LUM_START_UP(BeforeFirstScene, &StartSynchronising)

void NetworkBehaviour::Initialise(uint32_t ownerId, uint32_t objectId, Bytes data,
                                  const std::optional<Bytes>& properties) {
    Log::Info("[VYX_NETWORK] Initializing network object with ownerid [{}] - objectid [{}]",
              ownerId, objectId);
    SetOwner(ownerId);
    m_Data = std::move(data);
    m_ObjectID = objectId;
    // A new room has seen nothing yet, even if it happens to give out the same ids as the last.
    m_PreviousSerializedData.clear();
    // Registered only now, since Register files the object under m_ObjectID as it stands at that
    // moment.
    Register(this);
    if (properties) {
        VyxSerializer state(*properties);
        // Goes past the ownership check in Deserialize, so that a locally owned object takes its
        // starting state too.
        OnDeserialize(state);
    }
}

void NetworkBehaviour::InitialiseGuest() {
    Log::Error("Initialising as guest, is locally owned is true");
    m_IsLocallyOwned = true;
}

void NetworkBehaviour::SetOwner(uint32_t ownerId) {
    const uint32_t localId = NetworkManager::Instance()->GetLocalOwnerID();
    Log::Error("Changing owner from [{}] to [{}]. Local player Owner ID is [{}].", m_OwnerID,
               ownerId, localId);
    m_OwnerID = ownerId;
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    // An offline user owns every object, whatever the ids. Otherwise the ids decide: with a local
    // id of 7, owner 7 gives true and owner 9 false.
    m_IsLocallyOwned = (user && user->IsOfflineUser()) || localId == ownerId;
}

void NetworkBehaviour::Serialize() {
    if (!m_IsLocallyOwned)
        return;
    VyxSerializer state;
    OnSerialize(state);
    Bytes frame = NETWORK_BEHAVIOUR_UPDATE.ToServer({m_OwnerID, m_ObjectID, state.GetByteArray()});
    // The whole frame is compared, ids included, so a change of owner or id is sent even when the
    // state itself is the same.
    if (frame == m_PreviousSerializedData)
        return;
    m_PreviousSerializedData = std::move(frame);
    NetworkManager::Instance()->SendNetworkMessageRaw(m_PreviousSerializedData,
                                                      SessionType::LobbyServer);
}

void NetworkBehaviour::Deserialize(VyxSerializer& serializer) {
    // The owner's state is the source, so an update that arrives for it must not overwrite it.
    if (!m_IsLocallyOwned)
        OnDeserialize(serializer);
}

void NetworkBehaviour::Register(Ref<NetworkBehaviour> object) {
    const uint32_t id = object->m_ObjectID;
    // The newcomer takes over the id. The object it displaces lives on, but no longer sends or
    // receives.
    if (Behaviours.erase(id) > 0) {
        Log::Error("Registering a network behaviour with ID [{}], but it already exists - [{}].",
                   id, object->GetName());
    }
    Behaviours.Add(id, object);
}

void NetworkBehaviour::Unregister(Ref<NetworkBehaviour> object) {
    const uint32_t id = object->m_ObjectID;
    const Ref<NetworkBehaviour>* registered = Behaviours.Find(id);
    // Compared by identity, because the id may have passed on. If A and then B register as 5, the
    // table holds B; when A is destroyed, B has to stay. An id that is not in the table, as after
    // a disconnect, passes silently.
    if (registered && *registered == object) {
        Behaviours.erase(id);
    } else if (registered) {
        Log::Warning(
            "NetworkBehaviour attempting to unregsiter [{} | {}], but its not currently "
            "active! Probably was taken over by something else before this was destroyed. "
            "This can happen for players during scene changes, and is OK in that situation.",
            id, object->GetName());
    }
}

void NetworkBehaviour::OnDestroy() {
    Unregister(this);
    if (!m_ReferenceID.empty())
        NetworkObjectFactory::ForgetReferenceObject(m_ReferenceID, this);
}

}
