#pragma once

// Finding the game server and chat.

#include "backend/models/content_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

/// A seat in the named room or, without one, in any room of the island.
struct HttpServerRequest_Misc_GameLiftJoinOrCreateSession : HttpServerRequest {
    explicit HttpServerRequest_Misc_GameLiftJoinOrCreateSession(
        const std::string& islandName, const std::string& gameSessionId = {});
};

struct HttpServerResponse_Misc_GameLiftJoinOrCreateSession : HttpServerResponse {
    GameliftPlayerSessionModel m_GameliftPlayerSessionModel;
};

struct HttpServerRequest_Misc_GameLiftListSessions : HttpServerRequest {
    explicit HttpServerRequest_Misc_GameLiftListSessions(const std::string& islandName);
};

struct HttpServerResponse_Misc_GameLiftListSessions : HttpServerResponse {
    std::vector<GameliftGameSessionModel> m_GameliftGameSessionModels;
};

/// When it succeeds, the user's access token is fresh enough to show to chat.
struct HttpServerRequest_Misc_GetChatServer : HttpServerRequest {
    HttpServerRequest_Misc_GetChatServer();
};

struct HttpServerResponse_Misc_GetChatServer : HttpServerResponse {
    std::string ipAddress;
    int port = 0;
};

}
