/*
 * Collects ten values that arrive one by one in no fixed order, and checks after each whether the
 * set is complete. Once it is, the addresses go to the server manager and the asset loader, the
 * flags to LoginManager, and last the refresh token, which continues the login.
 */
#include "backend/login/web_gl_login_helper.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/addressable_asset_api.h"
#include "engine/base/text.h"

LUM_DESCRIBE(Backend::WebGLLoginHelper, Engine::Behaviour,
             Methods(SetRefreshToken, SetAuthURL, SetDataURL, SetPAISURL, SetDownloadURL,
                     SetNewsfeedMediaURL, SetOpenNewsfeedOnPlay, SetTabbetClubNewsfeed,
                     SetVornashBuild, SetGorvaneBuild))

namespace Backend {

void WebGLLoginHelper::RequestLoginCredentials() {
    Log::Info("Requesting web credentials now...");
    RequestLoginDetails();
}

void WebGLLoginHelper::SetRefreshToken(const std::string& value) {
    // The value is left out of the log because the token signs the player in, which is why this
    // setter does not go through Receive.
    Log::Info("SetRefreshToken [].");
    m_RefreshToken = value;
    CheckHasReceivedAllData();
}

void WebGLLoginHelper::Receive(PageValue& field, std::string_view setter,
                               const std::string& value) {
    Log::Info("{} [{}].", setter, value);
    field = value;
    CheckHasReceivedAllData();
}

void WebGLLoginHelper::CheckHasReceivedAllData() {
    // An empty string counts as received; only a value never sent holds things up. The values are
    // kept, so a further message runs the steps below again.
    if (!m_RefreshToken || !m_AuthURL || !m_DataURL || !m_PAISURL || !m_AWSDownloadURL ||
        !m_NewsfeedMediaURL || !m_OpenNewsfeedOnPlay || !m_TabbetClubNewsfeed || !m_VornashBuild ||
        !m_GorvaneBuild)
        return;
    R2UServerManager::UpdateAPIURLs(*m_DataURL, *m_AuthURL, *m_PAISURL, *m_AWSDownloadURL,
                                    *m_NewsfeedMediaURL);
    // The folder name is appended without a separator, so the page's address has to end in a
    // slash: "files/" gives "files/AssetBundles".
    AddressableAssetAPI::SetRemoteDownloadURL(*m_AWSDownloadURL + "AssetBundles");
    Log::Error("Just set remote download URL to [{}].",
               AddressableAssetAPI::GetRemoteDownloadURL());

    LoginManager::SetOpenNewsfeedOnPlay(Strings::ParseBool(*m_OpenNewsfeedOnPlay));
    LoginManager::SetTabbetClubNewsfeed(Strings::ParseBool(*m_TabbetClubNewsfeed));
    LoginManager::SetVornashBuild(Strings::ParseBool(*m_VornashBuild));
    LoginManager::SetGorvaneBuild(Strings::ParseBool(*m_GorvaneBuild));
    LoginManager::ContinueAutoLoginFromWebGL(*m_RefreshToken);
}

}
