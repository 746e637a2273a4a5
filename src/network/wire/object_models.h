#pragma once

#include "network/wire/map_games/control_models.h"

// Networked objects as they are announced, updated and stored, and the snapshot of a room.

namespace Network {

enum class OwnerType : uint8_t { Client = 1, Room = 2 };
enum class NetworkObjectType : uint8_t { PLAYER, DRONE };

struct CreateNetworkObjectModel {
    Network::OwnerType OwnerType = Network::OwnerType::Client;
    uint32_t OwnerID = 0;
    /// The creator's own name for the object, which comes back unchanged.
    std::string ReferenceID;
    std::string PlayerName;
    /// 0 from the client; the server fills it in.
    uint32_t ObjectID = 0;
    NetworkObjectType ObjectType = NetworkObjectType::PLAYER;
    Vector3 Position;
    /// For a player, the appearance JSON written as one text.
    Bytes Data;
    PropertyMap Properties;
    LUM_WIRE(OwnerType, OwnerID, ReferenceID, PlayerName, ObjectID, ObjectType, Position, Data,
             Properties)
};

struct NetworkObjectModel {
    /// The property that holds the object's latest state.
    static constexpr const char* NETWORK_BEHAVIOUR_DATA_KEY = "NBD";

    uint32_t OwnerID = 0;
    uint32_t ObjectID = 0;
    std::string ReferenceID;
    std::string PlayerName;
    NetworkObjectType ObjectType = NetworkObjectType::PLAYER;
    Vector3 Position;
    Bytes Data;
    PropertyMap Properties;
    LUM_WIRE(OwnerID, ObjectID, ReferenceID, PlayerName, ObjectType, Position, Data, Properties)

    static NetworkObjectModel FromCreateNetworkObjectModel(const CreateNetworkObjectModel& model);
    void AddProperty(const std::string& key, Bytes value);
    /// The latest state, when the object has sent one.
    std::optional<Bytes> GetState() const;
};

struct NetworkObjectUpdateModel {
    uint32_t m_OwnerId = 0;
    uint32_t m_ObjectId = 0;
    Bytes m_Bytes;
    LUM_WIRE(m_OwnerId, m_ObjectId, ByteCounted{m_Bytes})
};

struct NetworkMultiObjectUpdateModel {
    std::vector<NetworkObjectUpdateModel> m_Updates;
    LUM_WIRE(m_Updates)
};

struct MovePlayerModel {
    std::string ObjectID;
    Vector3 Position;
    Vector3 Destination;
    float Rotation = 0;
};

/// Objects by id. On the wire it is a plain list, since each object carries its id.
struct NetworkObjectMap : OrderedMap<uint32_t, NetworkObjectModel> {
    void Serialize(VyxSerializer& serializer) const;
    void DeSerialize(VyxSerializer& serializer);
};

struct PlayerHandler {
    NetworkObjectMap OwnedObjects;
    LUM_WIRE(OwnedObjects)

    void AddObject(const NetworkObjectModel& model);
};

/// The snapshot of an island's room that a joining player gets.
struct Lumtree_GameSpecificJoinDataModel {
    PropertyMap m_RoomProperties;
    NetworkObjectMap m_RoomObjects;
    /// By owner id.
    OrderedMap<uint32_t, PlayerHandler> m_PlayerHandlerDict;
    MapGameStateModel m_MapGameState;
    LUM_WIRE(m_RoomProperties, m_RoomObjects, m_PlayerHandlerDict, m_MapGameState)
};

struct RoomPropertyModel {
    std::string m_Key;
    Bytes m_Value;
    LUM_WIRE(m_Key, m_Value)

    static RoomPropertyModel Empty() { return {}; }
    static RoomPropertyModel FromKey(VyxSerializer& serializer) {
        return {serializer.DeserializeString()};
    }
};

}
