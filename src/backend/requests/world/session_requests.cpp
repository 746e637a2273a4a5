/*
 * Asks for a seat in a game session, the list of sessions, or the chat server's address. Both
 * session requests post JSON to the same path, where `gameliftAction` tells them apart. The
 * replies are parsed into models, one for a seat and a list for the sessions.
 */
#include "backend/requests/world/session_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

constexpr const char* SessionsPath = "/api/v1/misc/gl";

ServerResponse ReadChatServer(const WebReply& reply) {
    const Value server = JsonOf(reply);
    const auto response =
        Answer(&HttpServerResponse_Misc_GetChatServer::ipAddress, server["ipAddress"].AsText());
    // `Answer` fills in the address alone, so the port is set on the same response afterwards.
    response->port = server["port"].AsInt();
    return response;
}

}

// `gameSessionId` is written into the body even when empty, so a call that names no room sends ""
// and does not leave the member out. The endpoint is marked `Secret::InReply`, which the list
// request is not.
HttpServerRequest_Misc_GameLiftJoinOrCreateSession::
    HttpServerRequest_Misc_GameLiftJoinOrCreateSession(const std::string& islandName,
                                                       const std::string& gameSessionId)
    : HttpServerRequest({.name = "MISC_GAMELIFT",
                         .method = "POST",
                         .path = SessionsPath,
                         .body = Json::Write(ValueMap{{"gameliftAction", "CreateOrJoinSession"},
                                                      {"islandName", islandName},
                                                      {"gameSessionId", gameSessionId}}),
                         .json = JsonHeaders::ContentType,
                         .secret = Secret::InReply,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Misc_GameLiftJoinOrCreateSession::
                                               m_GameliftPlayerSessionModel,
                                           GameliftPlayerSessionModel::ParseJson(JsonOf(reply)));
                         }}) {}

HttpServerRequest_Misc_GameLiftListSessions::HttpServerRequest_Misc_GameLiftListSessions(
    const std::string& islandName)
    : HttpServerRequest(
          {.name = "MISC_GAMELIFT_LIST",
           .method = "POST",
           .path = SessionsPath,
           .body = Json::Write(
               ValueMap{{"gameliftAction", "ListSessions"}, {"islandName", islandName}}),
           .json = JsonHeaders::ContentType,
           .read = [](const WebReply& reply) {
               // Each object of the reply becomes one model, so a reply with three sessions gives
               // three entries.
               return Answer(
                   &HttpServerResponse_Misc_GameLiftListSessions::m_GameliftGameSessionModels,
                   EachObject(JsonOf(reply), GameliftGameSessionModel::ParseJson));
           }}) {}

HttpServerRequest_Misc_GetChatServer::HttpServerRequest_Misc_GetChatServer()
    : HttpServerRequest(
          {.name = "MISC_CHAT_SERVER", .path = "/api/v1/misc/chat", .read = ReadChatServer}) {}

}
