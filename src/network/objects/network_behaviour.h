#pragma once

#include "engine/base/bytes.h"
#include "engine/engine.h"

namespace Network {

class VyxSerializer;

/// A component whose state one client owns and the others in the room mirror. While it is
/// registered, its owner sends the state on each network tick on which it has changed.
class NetworkBehaviour : public Behaviour {
public:
    /// `properties` is a state to start from, in the form of `OnSerialize`.
    void Initialise(uint32_t ownerId, uint32_t objectId, Bytes data,
                    const std::optional<Bytes>& properties = std::nullopt);
    /// For play without a server: locally owned and never registered.
    void InitialiseGuest();
    void SetOwner(uint32_t ownerId);
    void ManuallySetDataForNetworkSync(Bytes data) { m_Data = std::move(data); }

    uint32_t GetOwnerID() const { return m_OwnerID; }
    /// 0 until the server has assigned one.
    uint32_t GetObjectID() const { return m_ObjectID; }
    const std::string& GetReferenceID() const { return m_ReferenceID; }
    void SetReferenceID(std::string id) { m_ReferenceID = std::move(id); }
    bool IsLocallyOwned() const { return m_IsLocallyOwned; }
    /// What the object was announced with; empty before that.
    const Bytes& GetData() const { return m_Data; }

    virtual bool SyncPosition() const = 0;

    /// Sends the state, if this client owns the object and the state has changed.
    void Serialize();
    /// Applies a state, unless this client owns the object.
    void Deserialize(VyxSerializer& serializer);

    /// Only registered objects send and receive. The end of the game session unregisters all.
    static void Register(Ref<NetworkBehaviour> object);
    static void Unregister(Ref<NetworkBehaviour> object);

protected:
    /// At most 255 bytes.
    virtual void OnSerialize(VyxSerializer& serializer) {}
    virtual void OnDeserialize(VyxSerializer& serializer) {}
    /// An override must call this one.
    void OnDestroy() override;

private:
    uint32_t m_OwnerID = 0;
    uint32_t m_ObjectID = 0;
    std::string m_ReferenceID;
    bool m_IsLocallyOwned = false;
    Bytes m_Data;
    Bytes m_PreviousSerializedData;

    LUM_TYPE(NetworkBehaviour)
};

}
