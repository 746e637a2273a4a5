#include "backend/requests/social/friend_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "core/data/dict_helper.h"

namespace Backend {

namespace {

FriendsModel ReadFriend(const Value& entry) {
    return {.friendUserName = entry["friendUserName"].ToString(),
            .status = entry["status"].ToString(),
            .timestamp = DictHelper::GetLongValue(entry, "timestamp", 0)};
}

template <class Response>
ServerResponse ReadFriends(const WebReply& reply) {
    const Value list = JsonOf(reply);
    return Answer(&Response::Models,
                  EachObject(list.IsNull() ? Value(ValueList()) : list, ReadFriend));
}

}

HttpServerRequest_Friends_GetAllFriends::HttpServerRequest_Friends_GetAllFriends()
    : HttpServerRequest({.name = "FRIENDS_GETALLFRIENDS",
                         .path = "/api/v1/friends/",
                         .read = ReadFriends<HttpServerResponse_Friends_GetAllFriends>}) {}

HttpServerRequest_Friends_GetPendingRequests::HttpServerRequest_Friends_GetPendingRequests()
    : HttpServerRequest({.name = "FRIEND_GETPENDINGREQUESTS",
                         .path = "/api/v1/friends/request",
                         .read = ReadFriends<HttpServerResponse_Friends_GetPendingRequests>}) {}

HttpServerRequest_Friends_GetAllBlockedUsers::HttpServerRequest_Friends_GetAllBlockedUsers()
    : HttpServerRequest({.name = "FRIENDS_GETALLBLOCKEDUSERS",
                         .path = "/api/v1/friends/block",
                         .read = ReadFriends<HttpServerResponse_Friends_GetAllBlockedUsers>}) {}

HttpServerRequest_Friends_RequestFriend::HttpServerRequest_Friends_RequestFriend(
    const std::string& userName)
    : HttpServerRequest({.name = "FRIEND_REQUESTFRIEND",
                         .method = "POST",
                         .path = "/api/v1/friends/request",
                         .body = userName,
                         .read = Acknowledge<HttpServerResponse_Friends_RequestFriend>}) {}

HttpServerRequest_Friends_ReplyRequest::HttpServerRequest_Friends_ReplyRequest(
    const FriendRequestReplyModel& model)
    : HttpServerRequest({.name = "FRIENDS_REPLYREQUEST",
                         .method = "PUT",
                         .path = "/api/v1/friends/request",
                         .body = ToJson(model),
                         .read = Acknowledge<HttpServerResponse_Friends_ReplyRequest>}) {}

HttpServerRequest_Friends_RemoveFriend::HttpServerRequest_Friends_RemoveFriend(
    const std::string& userName)
    : HttpServerRequest({.name = "FRIENDS_REMOVEFRIEND",
                         .method = "DELETE",
                         .path = "/api/v1/friends/remove",
                         .body = userName,
                         .read = Acknowledge<HttpServerResponse_Friends_RemoveFriend>}) {}

HttpServerRequest_Friends_BlockUser::HttpServerRequest_Friends_BlockUser(
    const std::string& userName)
    : HttpServerRequest({.name = "FRIEND_BLOCKUSER",
                         .method = "POST",
                         .path = "/api/v1/friends/block",
                         .body = userName,
                         .read = Acknowledge<HttpServerResponse_Friends_BlockUser>}) {}

}
