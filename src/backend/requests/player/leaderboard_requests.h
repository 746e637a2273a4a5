/*
 * Declares the leaderboard requests and the responses that answer them. The requests add no fields
 * to their base, so everything a call needs goes in through its constructor, which fixes the
 * address and body at once. Writes answer with a type that has no fields of its own, and reads
 * deliver their data in Model.
 */
#pragma once

// Scores and their ranks.

#include "backend/models/player_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

/// The caller signs the entry, here and for an update.
struct HttpServerRequest_Leaderboards_CreateLeaderboardEntry : HttpServerRequest {
    // The first three arguments address the entry, and the model is sent whole as the body.
    HttpServerRequest_Leaderboards_CreateLeaderboardEntry(const std::string& brand,
                                                          const std::string& leaderboardId,
                                                          const std::string& userName,
                                                          const LeaderboardModel& model);
};

struct HttpServerResponse_Leaderboards_CreateLeaderboardEntry : HttpServerResponse {};

struct HttpServerRequest_Leaderboards_UpdateLeaderboardEntry : HttpServerRequest {
    // The address is taken from the model too. Changing the model after construction does not
    // affect the request.
    explicit HttpServerRequest_Leaderboards_UpdateLeaderboardEntry(const LeaderboardModel& model);
};

struct HttpServerResponse_Leaderboards_UpdateLeaderboardEntry : HttpServerResponse {};

struct HttpServerRequest_Leaderboards_DeleteUserLeaderboardEntry : HttpServerRequest {
    HttpServerRequest_Leaderboards_DeleteUserLeaderboardEntry(const std::string& brand,
                                                              const std::string& leaderboardId,
                                                              const std::string& userName);
};

struct HttpServerResponse_Leaderboards_DeleteUserLeaderboardEntry : HttpServerResponse {};

struct HttpServerRequest_Leaderboards_GetLeaderboardEntries : HttpServerRequest {
    // With friendsOnly false the server is still told so explicitly.
    HttpServerRequest_Leaderboards_GetLeaderboardEntries(const std::string& brand,
                                                         const std::string& leaderboardId,
                                                         bool friendsOnly);
};

struct HttpServerResponse_Leaderboards_GetLeaderboardEntries : HttpServerResponse {
    // Each element has the same fields filled in as the single lookup gives.
    std::vector<LeaderboardModel> Model;
};

/// Fails with code 404 when the player has no entry.
struct HttpServerRequest_Leaderboards_GetUserLeaderboardEntry : HttpServerRequest {
    // The player is always named by the caller; the current user is not filled in.
    HttpServerRequest_Leaderboards_GetUserLeaderboardEntry(const std::string& brand,
                                                           const std::string& leaderboardId,
                                                           const std::string& userName);
};

struct HttpServerResponse_Leaderboards_GetUserLeaderboardEntry : HttpServerResponse {
    LeaderboardModel Model;
};

}
