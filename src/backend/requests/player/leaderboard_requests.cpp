/*
 * Builds the web requests that create, replace, delete and read leaderboard entries. A constructor
 * does no sending: it describes its call as an endpoint and hands that to the HttpServerRequest
 * base, along with the function that later turns the reply into a typed response. The three writes
 * share one address pattern and are told apart by their HTTP method. The two reads pass their JSON
 * through the same entry reader, so a listed entry and a single one are filled in alike.
 */
#include "backend/requests/player/leaderboard_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

// Filled in the order brand, leaderboard id, user name. Create, update and delete all use it, so a
// change here moves all three together.
constexpr std::string_view EntryPath = "/api/v1/leaderboard/{}/{}/{}";

LeaderboardModel ReadEntry(const Value& entry) {
    // Designated initialisers have to follow the order in which LeaderboardModel declares its
    // fields. A field not named here keeps its default.
    return {.brand = Member(entry, "brand").ToString(),
            .leaderboardId = Member(entry, "leaderboardId").ToString(),
            .rank = AsWholeNumber(entry["rank"]),
            .score = AsWholeNumber(entry["score"]),
            .timestamp = AsWholeNumber(entry["timestamp"]),
            .userName = Member(entry, "userName").ToString()};
}

}

// The address comes from the three arguments and the body from the model. The two are not compared
// here, so the caller keeps them in agreement.
HttpServerRequest_Leaderboards_CreateLeaderboardEntry::
    HttpServerRequest_Leaderboards_CreateLeaderboardEntry(const std::string& brand,
                                                          const std::string& leaderboardId,
                                                          const std::string& userName,
                                                          const LeaderboardModel& model)
    : HttpServerRequest(
          {.name = "LEADERBOARDS_CREATELEADERBOARDENTRY",
           .method = "POST",
           .path = Path(EntryPath, brand, leaderboardId, userName),
           .body = ToJson(model),
           .read = Acknowledge<HttpServerResponse_Leaderboards_CreateLeaderboardEntry>}) {}

// Address and body both come from the model, so they cannot disagree, but its brand, id and user
// name must be filled in first.
HttpServerRequest_Leaderboards_UpdateLeaderboardEntry::
    HttpServerRequest_Leaderboards_UpdateLeaderboardEntry(const LeaderboardModel& model)
    : HttpServerRequest(
          {.name = "LEADERBOARDS_UPDATEENTRY",
           .method = "PUT",
           .path = Path(EntryPath, model.brand, model.leaderboardId, model.userName),
           .body = ToJson(model),
           .read = Acknowledge<HttpServerResponse_Leaderboards_UpdateLeaderboardEntry>}) {}

HttpServerRequest_Leaderboards_DeleteUserLeaderboardEntry::
    HttpServerRequest_Leaderboards_DeleteUserLeaderboardEntry(const std::string& brand,
                                                              const std::string& leaderboardId,
                                                              const std::string& userName)
    : HttpServerRequest(
          {.name = "LEADERBOARDS_DELETEUSERENTRY",
           .method = "DELETE",
           .path = Path(EntryPath, brand, leaderboardId, userName),
           .read = Acknowledge<HttpServerResponse_Leaderboards_DeleteUserLeaderboardEntry>}) {}

// The flag is appended as a word after the path is filled in, so the query is present for false as
// well.
HttpServerRequest_Leaderboards_GetLeaderboardEntries::
    HttpServerRequest_Leaderboards_GetLeaderboardEntries(const std::string& brand,
                                                         const std::string& leaderboardId,
                                                         bool friendsOnly)
    : HttpServerRequest(
          {.name = "LEADERBOARDS_GETENTRIES",
           .path = Path("/api/v1/leaderboard/{}/{}?friendsOnly=", brand, leaderboardId) +
                   (friendsOnly ? "true" : "false"),
           .read = [](const WebReply& reply) {
               // The member pointer tells Answer both which response type to make and which of its
               // fields takes the list.
               return Answer(&HttpServerResponse_Leaderboards_GetLeaderboardEntries::Model,
                             EachObject(JsonOf(reply), ReadEntry));
           }}) {}

// The extra "rank" segment separates this lookup from the address that the writes use.
HttpServerRequest_Leaderboards_GetUserLeaderboardEntry::
    HttpServerRequest_Leaderboards_GetUserLeaderboardEntry(const std::string& brand,
                                                           const std::string& leaderboardId,
                                                           const std::string& userName)
    : HttpServerRequest(
          {.name = "LEADERBOARDS_GETUSERENTRY",
           .path = Path("/api/v1/leaderboard/rank/{}/{}/{}", brand, leaderboardId, userName),
           .read = [](const WebReply& reply) {
               // Here the whole reply is one entry, not a list of them.
               return Answer(&HttpServerResponse_Leaderboards_GetUserLeaderboardEntry::Model,
                             ReadEntry(JsonOf(reply)));
           }}) {}

}
