#pragma once

#include "engine/content/asset.h"
#include "floors.h"

namespace Backend {

enum class APIEnvironment { Dev, QA, Live, Perf };

/// The five base addresses of one environment, each ending in "/". In the asset, "{server}" stands
/// for the server that the game was started with.
struct APIEnvironmentURLs {
    std::string m_MicroserviceURL;
    std::string m_AuthURL;
    std::string m_PAISURL;
    std::string m_AWSURL;
    std::string m_MediaURL;

    LUM_RECORD(APIEnvironmentURLs)
};

/// What the game and the web API must agree on. Both read it from services/shared_settings.yaml.
struct SharedServerSettings {
    std::string signaturePrefix;
    std::string integrityPhrase;
    std::string newsletterName;

    /// Read on first use, and again once the content is listed again; throws when the file is
    /// missing or incomplete.
    static const SharedServerSettings& Get();
};

/// Where the web API is, for each environment.
class OmbrinServerSettings : public DataAsset {
public:
    static constexpr std::string_view ASSET_NAME = "Project Ombrin Server Settings";
    static constexpr APIEnvironment DefaultAPIEnvironment = APIEnvironment::Live;

    /// None when the asset is missing.
    static Ref<OmbrinServerSettings> Instance();

    /// An unknown environment gives the Live entry.
    APIEnvironmentURLs GetURLsFromAPIEnvironment(APIEnvironment environment) const;

    std::string GetURL(APIEnvironment environment = DefaultAPIEnvironment) const;
    std::string GetAuthURL(APIEnvironment environment = DefaultAPIEnvironment) const;
    std::string GetPAISURL(APIEnvironment environment = DefaultAPIEnvironment) const;
    std::string GetAWSURL(APIEnvironment environment = DefaultAPIEnvironment) const;
    std::string GetNewsfeedMediaURL(APIEnvironment environment = DefaultAPIEnvironment) const;

    /// The featured book list's key ends in it.
    const std::string& BooklistVersion() const { return m_booklistVersion; }
    void SetBooklistVersion(std::string version) { m_booklistVersion = std::move(version); }

    bool ShowDebugOptions() const { return m_showDebugOptions; }
    bool AutoLoginWithDummyDetails() const { return m_autoLoginWithDummyDetails; }
    const std::string& TestNamePart1() const { return m_testNamePart1; }
    const std::string& TestNamePart2() const { return m_testNamePart2; }
    const std::string& TestNamePart3() const { return m_testNamePart3; }
    const std::string& TestPassword() const { return m_debugPassword; }
    const std::string& TestEmail() const { return m_debugEmail; }

private:
    const APIEnvironmentURLs& EntryOf(APIEnvironment environment) const;

    APIEnvironmentURLs m_DevEnvironment;
    APIEnvironmentURLs m_QAEnvironment;
    APIEnvironmentURLs m_LiveEnvironment;
    APIEnvironmentURLs m_PerfEnvironment;
    bool m_showDebugOptions = false;
    bool m_autoLoginWithDummyDetails = true;
    std::string m_testNamePart1 = "bear";
    std::string m_testNamePart2 = "acrobatics";
    std::string m_testNamePart3 = "1080";
    std::string m_debugPassword;
    std::string m_debugEmail = "developer@lumtree.example";
    std::string m_booklistVersion;

    LUM_TYPE(OmbrinServerSettings)
};

}
