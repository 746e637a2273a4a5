/*
 * Declares the reading programme's requests and their answers. Requests that fetch something have
 * a response with one field for the data, while those that change something have a response with
 * no fields of its own. A request copies what it needs from its arguments as it is constructed.
 */
#pragma once

// The summer reading programme.

#include "backend/models/reading_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_SRC_GetGlobalStats : HttpServerRequest {
    HttpServerRequest_SRC_GetGlobalStats();
};

struct HttpServerResponse_SRC_GetGlobalStats : HttpServerResponse {
    // The type is qualified because the field has the same name, which would otherwise change its
    // meaning inside the struct.
    Backend::SRCGlobalStatsData SRCGlobalStatsData;
};

struct HttpServerRequest_SRC_GetOtherUserDetails : HttpServerRequest {
    // Without an argument the list of names is empty.
    explicit HttpServerRequest_SRC_GetOtherUserDetails(
        const std::vector<std::string>& userNames = {});
};

struct HttpServerResponse_SRC_GetOtherUserDetails : HttpServerResponse {
    std::vector<SRCUserDetails> SRCUsers;
};

/// Fails with code 404 until the player has a profile.
struct HttpServerRequest_SRC_GetProfile : HttpServerRequest {
    HttpServerRequest_SRC_GetProfile();
};

struct HttpServerResponse_SRC_GetProfile : HttpServerResponse {
    // Its currentStreak can differ from the server's: it is set to 0 when the last check-in is
    // more than two days before the server time.
    SRCUserDetails SRCProfile;
};

struct HttpServerRequest_SRC_CreateProfile : HttpServerRequest {
    explicit HttpServerRequest_SRC_CreateProfile(const SRCProfileData& profile);
};

struct HttpServerResponse_SRC_CreateProfile : HttpServerResponse {};

struct HttpServerRequest_SRC_UpdateProfile : HttpServerRequest {
    explicit HttpServerRequest_SRC_UpdateProfile(const SRCProfileData& profile);
};

struct HttpServerResponse_SRC_UpdateProfile : HttpServerResponse {};

struct HttpServerRequest_SRC_DoCheckIn : HttpServerRequest {
    explicit HttpServerRequest_SRC_DoCheckIn(const SRCCheckinSubmitData& checkIn);
};

struct HttpServerResponse_SRC_DoCheckIn : HttpServerResponse {};

struct HttpServerRequest_SRC_GetCheckins : HttpServerRequest {
    HttpServerRequest_SRC_GetCheckins();
};

struct HttpServerResponse_SRC_GetCheckins : HttpServerResponse {
    std::vector<SRCCheckinReportData> SRCCheckinData;
};

struct HttpServerRequest_SRC_ReportBookTitle : HttpServerRequest {
    // Takes the id of the check-in, not the title itself.
    explicit HttpServerRequest_SRC_ReportBookTitle(const std::string& checkinId);
};

struct HttpServerResponse_SRC_ReportBookTitle : HttpServerResponse {};

}
