/*
 * Stores the chosen environment as a number in the device settings and hands its resolved
 * addresses to R2UServerManager.
 */
#include "backend/server/api_environment.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/platform/device_settings.h"

namespace Backend {

namespace {

constexpr const char* SavedEnvironmentKey = "SaveAPIEnv";

}

APIEnvironment GetSavedAPIEnvironment() {
    // The number isn't checked here; one outside the enum ends up with the Live addresses in
    // EntryOf.
    return APIEnvironment(DeviceSettings::GetInt(SavedEnvironmentKey,
                                                 int(OmbrinServerSettings::DefaultAPIEnvironment)));
}

void SetSavedAPIEnvironment(APIEnvironment environment) {
    // With nothing stored, choosing the default also counts as no change, so nothing is written or
    // installed.
    if (environment == GetSavedAPIEnvironment())
        return;
    DeviceSettings::SetInt(SavedEnvironmentKey, int(environment));
    InstallAPIEnvironment(environment);
}

void InstallAPIEnvironment(APIEnvironment environment) {
    const APIEnvironmentURLs urls =
        OmbrinServerSettings::Instance()->GetURLsFromAPIEnvironment(environment);
    R2UServerManager::UpdateAPIURLs(urls.m_MicroserviceURL, urls.m_AuthURL, urls.m_PAISURL,
                                    urls.m_AWSURL, urls.m_MediaURL);
}

}
