/*
 * Converts, stores and reads networked objects, with the object's own id as the key wherever they
 * are kept in a map.
 */
#include "network/wire/object_models.h"

namespace Network {

NetworkObjectModel
NetworkObjectModel::FromCreateNetworkObjectModel(const CreateNetworkObjectModel& model) {
    // Filled by position, so it must follow the field order of NetworkObjectModel. OwnerType is
    // dropped.
    return {model.OwnerID,    model.ObjectID, model.ReferenceID, model.PlayerName,
            model.ObjectType, model.Position, model.Data,        model.Properties};
}

void NetworkObjectModel::AddProperty(const std::string& key, Bytes value) {
    Properties.insert_or_assign(key, std::move(value));
}

std::optional<Bytes> NetworkObjectModel::GetState() const {
    // Returns a copy. A stored but empty state still counts as a state.
    const Bytes* state = Properties.Find(NETWORK_BEHAVIOUR_DATA_KEY);
    return state ? std::optional(*state) : std::nullopt;
}

void NetworkObjectMap::Serialize(VyxSerializer& serializer) const {
    serializer.Serialize(GetValues());
}

void NetworkObjectMap::DeSerialize(VyxSerializer& serializer) {
    // Old entries go first. If two objects in the list share an id, the later one stays.
    clear();
    for (const NetworkObjectModel& object :
         serializer.Deserialize<std::vector<NetworkObjectModel>>())
        insert_or_assign(object.ObjectID, object);
}

void PlayerHandler::AddObject(const NetworkObjectModel& model) {
    OwnedObjects.insert_or_assign(model.ObjectID, model);
}

}
