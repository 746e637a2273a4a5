/*
 * Builds the requests of the reading programme: global figures, profiles, check-ins and reports of
 * a title. The four calls that change something go through one template, which gives them the same
 * success rule, refusal texts and acknowledgement. The calls that only read turn the reply's JSON
 * into a model. The player's own profile takes one more step, in which its streak is checked
 * against the signed-in user's server time before the answer is handed on.
 */
#include "backend/requests/player/reading_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/server/r2u_server_manager.h"

namespace Backend {

namespace {

// Elapsed time, not calendar days. With the server at Wednesday 10:00 the limit is Monday 10:00: a
// check-in at exactly that time keeps the streak, an earlier one loses it.
constexpr double DaysUntilStreakLapses = 2;

// Response is the type that acknowledges the change. The body may be left out, as the title report
// does, because its address says everything.
template <class Response>
Endpoint Change(std::string name, const char* method, std::string path, std::string body = {}) {
    return {.name = std::move(name),
            .method = method,
            .path = std::move(path),
            .body = std::move(body),
            .success = Success::Any2xx,
            .refusals = {{400, "You have already checked in today, come back tomorrow!"},
                         {422, BlankValueError}},
            .read = Acknowledge<Response>};
}

// Corrects the streak on this side, so a reply that still carries an old count does not show a
// streak that has lapsed. Only the copy in the answer changes; nothing is sent back.
ServerResponse ReadOwnProfile(const WebReply& reply) {
    auto profile = FromValue<SRCUserDetails>(AsObject(JsonOf(reply)));
    // Looked up when the reply is read, not when the request is made, so the player may have
    // signed out in between. The profile is then still delivered, with the streak as the server
    // gave it.
    const std::shared_ptr<User> user = R2UServerManager::GetUser();
    if (!user)
        Log::Warning(
            "Exception caught trying to update currentStreak to be accurately 0 if needed [nobody is signed in].");
    else if (profile.LastCheckinDateTime() < user->ServerTimeNow().AddDays(-DaysUntilStreakLapses))
        profile.currentStreak = 0;
    // The profile is moved out here, so any further correction has to come before this line.
    return Answer(&HttpServerResponse_SRC_GetProfile::SRCProfile, std::move(profile));
}

}

HttpServerRequest_SRC_GetGlobalStats::HttpServerRequest_SRC_GetGlobalStats()
    : HttpServerRequest({.name = "SRC_GETGLOBALSTATS",
                         .path = "api/v1/src/stats/global",
                         .json = JsonHeaders::Accept,
                         .read = [](const WebReply& reply) {
                             return Answer(
                                 &HttpServerResponse_SRC_GetGlobalStats::SRCGlobalStatsData,
                                 FromValue<SRCGlobalStatsData>(AsObject(JsonOf(reply))));
                         }}) {}

// The names travel in the query that NamesQuery adds to the path.
HttpServerRequest_SRC_GetOtherUserDetails::HttpServerRequest_SRC_GetOtherUserDetails(
    const std::vector<std::string>& userNames)
    : HttpServerRequest({.name = "SRC_BOOK_TITLES_GET",
                         .path = "api/v1/src/book/titles" + NamesQuery(userNames),
                         .json = JsonHeaders::Accept,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_SRC_GetOtherUserDetails::SRCUsers,
                                           RecordsOf<SRCUserDetails>(JsonOf(reply)));
                         }}) {}

HttpServerRequest_SRC_GetProfile::HttpServerRequest_SRC_GetProfile()
    : HttpServerRequest({.name = "SRC_PROFILE_GET",
                         .path = "api/v1/src/profile",
                         .json = JsonHeaders::Accept,
                         .read = ReadOwnProfile}) {}

// Creating and updating use the same address and body; only POST or PUT tells the server which is
// meant.
HttpServerRequest_SRC_CreateProfile::HttpServerRequest_SRC_CreateProfile(
    const SRCProfileData& profile)
    : HttpServerRequest(Change<HttpServerResponse_SRC_CreateProfile>(
          "SRC_CREATEPROFILE", "POST", "api/v1/src/profile", ToJson(profile))) {}

HttpServerRequest_SRC_UpdateProfile::HttpServerRequest_SRC_UpdateProfile(
    const SRCProfileData& profile)
    : HttpServerRequest(Change<HttpServerResponse_SRC_UpdateProfile>(
          "SRC_UPDATEPROFILE", "PUT", "api/v1/src/profile", ToJson(profile))) {}

HttpServerRequest_SRC_DoCheckIn::HttpServerRequest_SRC_DoCheckIn(
    const SRCCheckinSubmitData& checkIn)
    : HttpServerRequest(Change<HttpServerResponse_SRC_DoCheckIn>(
          "SRC_DOCHECKIN", "POST", "api/v1/src/checkin", ToJson(checkIn))) {}

HttpServerRequest_SRC_GetCheckins::HttpServerRequest_SRC_GetCheckins()
    : HttpServerRequest({.name = "SRC_GETCHECKINS",
                         .path = "api/v1/src/checkins",
                         .json = JsonHeaders::Accept,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_SRC_GetCheckins::SRCCheckinData,
                                           RecordsOf<SRCCheckinReportData>(JsonOf(reply)));
                         }}) {}

// The check-in's id is part of the path, between "src" and "report".
HttpServerRequest_SRC_ReportBookTitle::HttpServerRequest_SRC_ReportBookTitle(
    const std::string& checkinId)
    : HttpServerRequest(Change<HttpServerResponse_SRC_ReportBookTitle>(
          "SRC_REPORTBOOKTITLE", "POST", Path("api/v1/src/{}/report", checkinId))) {}

}
