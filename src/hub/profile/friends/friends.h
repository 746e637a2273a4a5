#pragma once

#include "backend/models/social_models.h"
#include "backend/requests/http_server_response.h"
#include "engine/engine.h"

/// The local player's friends and friend requests, from one login to the next. Nothing is sent for
/// a guest, and so no callback runs.
namespace Hub::Friends {

enum class FriendStatus { NotFriend, Friend, RequestSent };

using List = std::vector<FriendsModel>;
using Callback = Action<const ServerResponse&>;
/// With the request that was answered; none after an error.
using AnswerCallback = Action<const ServerResponse&, const std::optional<FriendsModel>&>;

/// With the incoming requests, after each refresh that succeeds.
inline Event<const List&> OnRequestsUpdated;

void Initialize();

List GetFriendsList();
List GetIncomingFriendRequests();
/// The names that the player has asked during this login.
std::vector<std::string> GetOutgoingFriendRequests();
/// Incoming requests do not count.
FriendStatus GetFriendStatus(const std::string& userName);

void CheckPendingRequests();
/// Does nothing for a user who has been asked already.
void SendFriendRequest(const std::string& userName, const Callback& callback = {});
void AnswerFriendRequest(const FriendRequestReplyModel& reply, const AnswerCallback& callback = {});
/// The friend leaves the list at once, and returns if the server refuses.
void RemoveFriend(const std::string& userName, const Callback& callback = {});

}
