#pragma once

// Friends, friend requests and blocks.

#include "backend/models/social_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_Friends_GetAllFriends : HttpServerRequest {
    HttpServerRequest_Friends_GetAllFriends();
};

struct HttpServerResponse_Friends_GetAllFriends : HttpServerResponse {
    std::vector<FriendsModel> Models;
};

/// The requests that others have sent to the player.
struct HttpServerRequest_Friends_GetPendingRequests : HttpServerRequest {
    HttpServerRequest_Friends_GetPendingRequests();
};

struct HttpServerResponse_Friends_GetPendingRequests : HttpServerResponse {
    std::vector<FriendsModel> Models;
};

struct HttpServerRequest_Friends_GetAllBlockedUsers : HttpServerRequest {
    HttpServerRequest_Friends_GetAllBlockedUsers();
};

struct HttpServerResponse_Friends_GetAllBlockedUsers : HttpServerResponse {
    std::vector<FriendsModel> Models;
};

struct HttpServerRequest_Friends_RequestFriend : HttpServerRequest {
    explicit HttpServerRequest_Friends_RequestFriend(const std::string& userName);
};

struct HttpServerResponse_Friends_RequestFriend : HttpServerResponse {};

struct HttpServerRequest_Friends_ReplyRequest : HttpServerRequest {
    explicit HttpServerRequest_Friends_ReplyRequest(const FriendRequestReplyModel& model);
};

struct HttpServerResponse_Friends_ReplyRequest : HttpServerResponse {};

struct HttpServerRequest_Friends_RemoveFriend : HttpServerRequest {
    explicit HttpServerRequest_Friends_RemoveFriend(const std::string& userName);
};

struct HttpServerResponse_Friends_RemoveFriend : HttpServerResponse {};

struct HttpServerRequest_Friends_BlockUser : HttpServerRequest {
    explicit HttpServerRequest_Friends_BlockUser(const std::string& userName);
};

struct HttpServerResponse_Friends_BlockUser : HttpServerResponse {};

}
