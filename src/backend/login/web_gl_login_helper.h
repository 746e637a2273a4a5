#pragma once

#include "engine/engine.h"

namespace Backend {

/// Takes the login and the server addresses from the page of a browser build, which sends them one
/// at a time, as messages. The last of the ten starts the automatic login.
class WebGLLoginHelper : public Behaviour {
public:
    /// Stands for the page's function "RequestLoginDetails".
    [[clang::no_destroy]] static inline constinit Event<> RequestLoginDetails;

    static void RequestLoginCredentials();

    void SetRefreshToken(const std::string& value);
    void SetAuthURL(const std::string& value) { Receive(m_AuthURL, "SetAuthURL", value); }
    void SetDataURL(const std::string& value) { Receive(m_DataURL, "SetDataURL", value); }
    void SetPAISURL(const std::string& value) { Receive(m_PAISURL, "SetPAISURL", value); }
    void SetDownloadURL(const std::string& value) {
        Receive(m_AWSDownloadURL, "SetDownloadURL", value);
    }
    void SetNewsfeedMediaURL(const std::string& value) {
        Receive(m_NewsfeedMediaURL, "SetNewsfeedMediaURL", value);
    }
    void SetOpenNewsfeedOnPlay(const std::string& value) {
        Receive(m_OpenNewsfeedOnPlay, "SetOpenNewsfeedOnPlay", value);
    }
    void SetTabbetClubNewsfeed(const std::string& value) {
        Receive(m_TabbetClubNewsfeed, "SetTabbetClubNewsfeed", value);
    }
    void SetVornashBuild(const std::string& value) {
        Receive(m_VornashBuild, "SetVornashBuild", value);
    }
    void SetGorvaneBuild(const std::string& value) {
        Receive(m_GorvaneBuild, "SetGorvaneBuild", value);
    }

private:
    using PageValue = std::optional<std::string>;

    void Receive(PageValue& field, std::string_view setter, const std::string& value);
    void CheckHasReceivedAllData();

    PageValue m_RefreshToken;
    PageValue m_AuthURL;
    PageValue m_DataURL;
    PageValue m_PAISURL;
    PageValue m_AWSDownloadURL;
    PageValue m_NewsfeedMediaURL;
    PageValue m_OpenNewsfeedOnPlay;
    PageValue m_TabbetClubNewsfeed;
    PageValue m_VornashBuild;
    PageValue m_GorvaneBuild;

    LUM_TYPE(WebGLLoginHelper)
};

}
