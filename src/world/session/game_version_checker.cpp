/*
 * Asks the server for the required version when the component is created and compares it with the
 * local build. The reply ends in one of two ways: the match event is raised, or the mismatch
 * container is shown with both versions in its text. Failed requests and versions that cannot be
 * compared count as a match.
 */
#include "world/session/game_version_checker.h"

#include "backend/requests/world/content_requests.h"
#include "core/build_info/vyx_build_info.h"
#include "engine/base/text.h"
#include "engine/platform/desktop.h"
#include "engine/ui/text/text.h"

namespace World {

/// The oldest builds that may play.
struct GameVersions {
    std::string standaloneVersion;
    std::string iosVersion;
    std::string androidVersion;

    LUM_RECORD(GameVersions)
};

}

LUM_DESCRIBE_RECORD(World::GameVersions, Fields(standaloneVersion, iosVersion, androidVersion))
LUM_DESCRIBE(World::GameVersionChecker, Engine::Behaviour,
             Fields(m_VersionMismatchContainer, m_VersionMismatchText, m_OnVersionMatchEvent,
                    m_UpdateAddress),
             Methods(OnUpdateClicked))

namespace World {
namespace {

/// Empty when the reply names none.
std::string RequiredVersionIn(const HttpServerResponse_Metadata_GetMetadata& reply) {
    if (reply.Models.empty())
        return {};
    const auto versions = TryFromJson<GameVersions>(reply.Models[0].value).value_or(GameVersions{});
    return Application::GetPlatform() == PlatformKind::Android ? versions.androidVersion
                                                               : versions.standaloneVersion;
}

}

void GameVersionChecker::OnCreate() {
    SendRequest<HttpServerRequest_Metadata_GetMetadata>(
        {this,
         [this](const ServerRequest&, const ServerResponse& response) { OnReply(*response); }},
        "GameVersions");
}

void GameVersionChecker::OnReply(const HttpServerResponse& response) {
    const auto* reply = response.As<HttpServerResponse_Metadata_GetMetadata>();
    // A failed request has no metadata reply to read. Raising the match event here keeps a server
    // fault from locking players out.
    if (!reply) {
        Log::Info("Error getting game version: {}", response.Error);
        m_OnVersionMatchEvent();
        return;
    }
    const std::string required = RequiredVersionIn(*reply);
    const std::string& local = vyxBuildInfo::Instance()->GetFullBuildVersion();
    const std::optional<bool> matches = IsVersionMatch(local, required);
    if (!matches)
        Log::Warning("Cannot compare game version [{}] with the required [{}].", local, required);
    // No result counts as a match. On a real mismatch the event is not raised, so whatever waits
    // for it stays held back.
    if (matches.value_or(true)) {
        m_OnVersionMatchEvent();
        return;
    }
    m_VersionMismatchContainer->SetActive(true);
    m_VersionMismatchText->SetText(fmt::format(
        "You are currently using version {}, you need to update to version {} to continue playing.",
        local, required));
}

std::optional<bool> GameVersionChecker::IsVersionMatch(std::string_view local,
                                                       std::string_view required) {
    const std::vector<std::string> needed = Strings::Split(required, '.');
    std::vector<std::string> owned = Strings::Split(local, '.');
    // This cuts as well as pads. Against a required 1.4, a local 1.4.2 is cut to 1.4 and matches;
    // against 2.1, a local 2 becomes 2.0 and fails.
    owned.resize(needed.size(), "0");
    for (size_t i = 0; i < needed.size(); ++i) {
        const std::optional<int> ours = Strings::TryParseInt(owned[i]);
        const std::optional<int> theirs = Strings::TryParseInt(needed[i]);
        // Parts are parsed as they are reached, so text behind the deciding part does no harm:
        // 1.5.x against 1.4.0 is settled at the 5.
        if (!ours || !theirs)
            return std::nullopt;
        // The first difference decides, and it is compared as a number: 1.10 is newer than 1.9,
        // though as text it would sort before it.
        if (*ours != *theirs)
            return *ours > *theirs;
    }
    return true;
}

void GameVersionChecker::OnUpdateClicked() const {
    if (m_UpdateAddress.empty())
        Desktop::OpenStoreReview();
    else
        Desktop::OpenAddress(m_UpdateAddress);
}

}
