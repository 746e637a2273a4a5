#include "hub/profile/remote_player_data_cache.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/engine.h"

namespace Hub::RemotePlayerDataCache {

namespace {

struct RemotePlayerDataObject {
    Event<const ServerRequest&, const ServerResponse&> m_Callbacks;
    /// Both null until the answer has come.
    ServerRequest m_ServerRequest;
    ServerResponse m_ServerResponse;
};

std::map<std::string, RemotePlayerDataObject> m_RemotePlayerDataObjectDict;

}

void GetSaveDataForPlayer(const std::string& userName, const std::string& saveKey,
                          const std::string& group, const HttpServerCallback& callback) {
    const std::string key = userName + "__" + saveKey + "__" + group;
    const bool isNew = !m_RemotePlayerDataObjectDict.contains(key);
    RemotePlayerDataObject& known = m_RemotePlayerDataObjectDict[key];
    if (known.m_ServerResponse) {
        callback(known.m_ServerRequest, known.m_ServerResponse);
        return;
    }
    known.m_Callbacks.Add(callback);
    if (!isNew)
        return;

    const auto onAnswer = [key](const ServerRequest& request, const ServerResponse& response) {
        RemotePlayerDataObject& entry = m_RemotePlayerDataObjectDict.at(key);
        entry.m_ServerRequest = request;
        entry.m_ServerResponse = response;
        std::exchange(entry.m_Callbacks, {}).RaiseGuarded(request, response);
    };
    R2UServerManager::Storage_GetSaveGameData(saveKey, group, userName, {Forever, onAnswer});
}

}
