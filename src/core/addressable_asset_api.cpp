/*
 * Callbacks wait in a static event until a download address is set.
 */
#include "core/addressable_asset_api.h"

LUM_DESCRIBE(Core::AddressableAssetAPI, Engine::Behaviour)

namespace Core {

void AddressableAssetAPI::SetRemoteDownloadURL(std::string url) {
    RemoteDownloadURL = std::move(url);
    // Emptied before raising, so no callback stays registered for a later address.
    std::exchange(OnRemoteDownloadURLUpdated, {}).RaiseGuarded();
}

void AddressableAssetAPI::FireOnRemoteDownloadURLValid(const Action<>& a_Callback) {
    if (RemoteDownloadURL.empty())
        OnRemoteDownloadURLUpdated.Add(a_Callback);
    else
        a_Callback();
}

}
