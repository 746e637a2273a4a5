#include "hub/profile/remote_player_data_cache.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/engine.h"
#include "engine/runtime/application.h"

namespace Hub::RemotePlayerDataCache {

namespace {

struct RemotePlayerDataObject {
    Event<const ServerRequest&, const ServerResponse&> m_Callbacks;
    /// Both null until the answer has come.
    ServerRequest m_ServerRequest;
    ServerResponse m_ServerResponse;
};

/// Forgotten at every sign-out: the next player may see what the last could not, or be refused
/// what the last was given, and is not told the last one's failures.
std::map<std::string, std::shared_ptr<RemotePlayerDataObject>> m_RemotePlayerDataObjectDict;

void ForgetOnLogout() {
    m_RemotePlayerDataObjectDict.clear();
}

}

void GetSaveDataForPlayer(const std::string& userName, const std::string& saveKey,
                          const std::string& group, const HttpServerCallback& callback) {
    const std::string key = userName + "__" + saveKey + "__" + group;
    std::shared_ptr<RemotePlayerDataObject>& known = m_RemotePlayerDataObjectDict[key];
    if (known && known->m_ServerResponse) {
        callback(known->m_ServerRequest, known->m_ServerResponse);
        return;
    }
    const bool isNew = !known;
    if (isNew)
        known = std::make_shared<RemotePlayerDataObject>();
    known->m_Callbacks.Add(callback);
    if (!isNew)
        return;

    // Those who asked before a sign-out are still answered, but the next player asks afresh.
    const auto onAnswer = [entry = known](const ServerRequest& request,
                                          const ServerResponse& response) {
        entry->m_ServerRequest = request;
        entry->m_ServerResponse = response;
        std::exchange(entry->m_Callbacks, {}).RaiseGuarded(request, response);
    };
    R2UServerManager::Storage_GetSaveGameData(saveKey, group, userName, {Forever, onAnswer});
}

}

LUM_START_UP(BeforeFirstScene, [] {
    Backend::LoginManager::SubscribeOnLogout(&Hub::RemotePlayerDataCache::ForgetOnLogout);
})
