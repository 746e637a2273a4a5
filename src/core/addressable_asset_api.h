#pragma once

#include "core/singletons/component_singleton.h"

namespace Core {

/// The gate at which start-up loaders wait until the address of the asset bundles is known.
class AddressableAssetAPI : public ComponentSingleton<AddressableAssetAPI> {
public:
    static const std::string& GetRemoteDownloadURL() { return RemoteDownloadURL; }
    /// Runs the waiting callbacks, once each.
    static void SetRemoteDownloadURL(std::string url);
    /// At once when the address is set already.
    static void FireOnRemoteDownloadURLValid(const Action<>& a_Callback);

    [[clang::no_destroy]] static inline constinit Event<> OnRemoteDownloadURLUpdated;

private:
    static inline std::string RemoteDownloadURL;

    LUM_TYPE(AddressableAssetAPI)
};

}
