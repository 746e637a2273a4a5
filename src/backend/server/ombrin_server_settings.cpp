/*
 * Turns the address entries of the settings asset into usable addresses, and reads the shared
 * settings from a YAML file. Every address getter picks its environment's entry through EntryOf
 * and passes the text through Resolve, so the stored entries keep their placeholders.
 */
#include "backend/server/ombrin_server_settings.h"

#include "engine/base/text.h"
#include "engine/content/assets.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "engine/object/describe.h"
#include "engine/runtime/application.h"

LUM_DESCRIBE_ENUM(Backend::APIEnvironment, Dev, QA, Live, Perf)
LUM_DESCRIBE_RECORD(Backend::APIEnvironmentURLs,
                    Fields(m_MicroserviceURL, m_AuthURL, m_PAISURL, m_AWSURL, m_MediaURL))
LUM_DESCRIBE(Backend::OmbrinServerSettings, Engine::DataAsset,
             Fields(m_DevEnvironment, m_QAEnvironment, m_LiveEnvironment, m_PerfEnvironment,
                    m_showDebugOptions, m_autoLoginWithDummyDetails, m_testNamePart1,
                    m_testNamePart2, m_testNamePart3, m_debugPassword, m_debugEmail,
                    m_booklistVersion))

namespace Backend {

namespace {

constexpr std::string_view SharedSettingsFile = "services/shared_settings.yaml";

// "{server}/auth" becomes the application's server address followed by "/auth"; text without the
// placeholder comes back as it is. The server address is asked for at each call, so a changed one
// shows in the next result.
std::string Resolve(const std::string& address) {
    return Strings::Replace(address, "{server}", Application::GetServerAddress());
}

// A missing file throws ContentError instead of giving empty settings.
SharedServerSettings ReadSharedSettings() {
    const std::optional<std::filesystem::path> file = ContentFolder::FindFile(SharedSettingsFile);
    if (!file)
        throw ContentError(fmt::format("{} is missing", SharedSettingsFile));
    const Node settings = Yaml::ParseFile(*file);
    // The three values fill the result by position, so their order here must match that of
    // SharedServerSettings.
    return {settings.Require("signaturePrefix").AsText(),
            settings.Require("integrityPhrase").AsText(),
            settings.Require("newsletterName").AsText()};
}

}

const SharedServerSettings& SharedServerSettings::Get() {
    return ReadOncePerListing([] { return ReadSharedSettings(); });
}

Ref<OmbrinServerSettings> OmbrinServerSettings::Instance() {
    return Assets::TryLoad<OmbrinServerSettings>(ASSET_NAME);
}

APIEnvironmentURLs
OmbrinServerSettings::GetURLsFromAPIEnvironment(APIEnvironment environment) const {
    // The entry is a reference into this settings object; the result is a new set of strings that
    // doesn't depend on it.
    const APIEnvironmentURLs& entry = EntryOf(environment);
    return {Resolve(entry.m_MicroserviceURL), Resolve(entry.m_AuthURL), Resolve(entry.m_PAISURL),
            Resolve(entry.m_AWSURL), Resolve(entry.m_MediaURL)};
}

std::string OmbrinServerSettings::GetURL(APIEnvironment environment) const {
    return Resolve(EntryOf(environment).m_MicroserviceURL);
}

std::string OmbrinServerSettings::GetAuthURL(APIEnvironment environment) const {
    return Resolve(EntryOf(environment).m_AuthURL);
}

std::string OmbrinServerSettings::GetPAISURL(APIEnvironment environment) const {
    return Resolve(EntryOf(environment).m_PAISURL);
}

std::string OmbrinServerSettings::GetAWSURL(APIEnvironment environment) const {
    return Resolve(EntryOf(environment).m_AWSURL);
}

std::string OmbrinServerSettings::GetNewsfeedMediaURL(APIEnvironment environment) const {
    return Resolve(EntryOf(environment).m_MediaURL);
}

// The returned reference is to a member, so it lasts as long as the settings object does.
const APIEnvironmentURLs& OmbrinServerSettings::EntryOf(APIEnvironment environment) const {
    switch (environment) {
    case APIEnvironment::Dev:
        return m_DevEnvironment;
    case APIEnvironment::QA:
        return m_QAEnvironment;
    case APIEnvironment::Perf:
        return m_PerfEnvironment;
    // Live has no case of its own and arrives here, together with any number outside the enum that
    // was cast from a stored setting. Another environment needs its own case, or it would get the
    // Live addresses.
    default:
        return m_LiveEnvironment;
    }
}

}
