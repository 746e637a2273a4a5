/*
 * Keeps the signed-in player's friends and pending requests in memory and brings them in line with
 * the server. Signing in clears the lists and fetches friends and incoming requests; later calls
 * send one change each and adjust the lists when the reply comes. Replies pass through
 * ForThisPlayer, so a late one can't alter another player's lists. RemoveFriend is the exception
 * in order: it changes the list first and undoes that on failure.
 */
#include "hub/profile/friends/friends.h"

#include "backend/login/login_manager.h"
#include "backend/requests/social/friend_requests.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/local_player.h"

LUM_START_UP(BeforeFirstScene, &Hub::Friends::Initialize)

namespace Hub::Friends {

namespace {

List m_FriendsList;
List m_IncomingFriendRequests;
// Filled only by requests sent since the last sign-in; it isn't fetched from the server.
std::vector<std::string> m_OutgoingFriendRequests;

/// Drops a reply that comes after its player has signed out: the lists are another's by then.
HttpServerCallback ForThisPlayer(const Callback& onReply) {
    // The name is taken when the request is made and compared when the reply arrives.
    return {Forever, [onReply, asker = LocalPlayerName()](const ServerRequest&,
                                                          const ServerResponse& response) {
                if (IsLocalPlayerName(asker))
                    onReply(response);
            }};
}

void LogFailure(const ServerResponse& response) {
    Log::Error("[Friends] {}\n{}", response->Error, response->Body);
}

// Returns a copy, so the result stays valid after the entry is removed from the list.
std::optional<FriendsModel> Find(const List& list, const std::string& userName) {
    const auto found = std::ranges::find(list, userName, &FriendsModel::friendUserName);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

bool HasAsked(const std::string& userName) {
    return std::ranges::count(m_OutgoingFriendRequests, userName) > 0;
}

// The check keeps a friend from appearing twice when a fresh list arrived before this reply.
void AddToFriends(const FriendsModel& model) {
    if (!Find(m_FriendsList, model.friendUserName))
        m_FriendsList.push_back(model);
}

void RemoveFrom(List& list, const std::string& userName) {
    std::erase_if(list,
                  [&](const FriendsModel& model) { return model.friendUserName == userName; });
}

void OnFriendsListed(const ServerResponse& response) {
    // A good reply replaces the whole list; a failed one leaves the old list in place.
    if (const auto* list = response->As<HttpServerResponse_Friends_GetAllFriends>())
        m_FriendsList = list->Models;
    else
        LogFailure(response);
}

void OnRequestsListed(const ServerResponse& response) {
    const auto* list = response->As<HttpServerResponse_Friends_GetPendingRequests>();
    if (!list)
        return Log::Error("{}\n{}", response->Error, response->Body);
    m_IncomingFriendRequests = list->Models;
    OnRequestsUpdated(list->Models);
}

void OnLoggedIn() {
    // Cleared before the online check, so an offline sign-in doesn't show the previous player's
    // friends.
    m_FriendsList.clear();
    m_IncomingFriendRequests.clear();
    m_OutgoingFriendRequests.clear();
    if (!LoginManager::IsOnline())
        return;
    R2UServerManager::Friends_GetAllFriends(ForThisPlayer(&OnFriendsListed));
    CheckPendingRequests();
}

}

void Initialize() {
    LoginManager::SubscribeOnLoginSuccess(&OnLoggedIn);
}

// Returned by value, so a caller can walk through it while a reply changes the original.
List GetFriendsList() {
    return m_FriendsList;
}

List GetIncomingFriendRequests() {
    return m_IncomingFriendRequests;
}

std::vector<std::string> GetOutgoingFriendRequests() {
    return m_OutgoingFriendRequests;
}

FriendStatus GetFriendStatus(const std::string& userName) {
    // Friends are checked first because a name stays among the outgoing requests until the next
    // sign-in, even once the two are friends.
    if (Find(m_FriendsList, userName))
        return FriendStatus::Friend;
    return HasAsked(userName) ? FriendStatus::RequestSent : FriendStatus::NotFriend;
}

void CheckPendingRequests() {
    if (LoginManager::IsOnline())
        R2UServerManager::Friends_GetPendingRequests(ForThisPlayer(&OnRequestsListed));
}

void SendFriendRequest(const std::string& userName, const Callback& callback) {
    // A repeated or offline request ends here, without calling the callback.
    if (HasAsked(userName) || !LoginManager::IsOnline())
        return;
    // The name is listed only after the server accepts it. Two calls can both pass the first check
    // before either reply arrives, so HasAsked is tested again here.
    const auto onReply = [userName, callback](const ServerResponse& response) {
        AdobeAnalyticsActions::OnFriendRequestSent();
        if (response->hasError())
            LogFailure(response);
        else if (!HasAsked(userName))
            m_OutgoingFriendRequests.push_back(userName);
        callback(response);
    };
    R2UServerManager::Friends_RequestFriend(userName, ForThisPlayer({Forever, onReply}));
}

void AnswerFriendRequest(const FriendRequestReplyModel& reply, const AnswerCallback& callback) {
    if (!LoginManager::IsOnline())
        return;
    const auto onReply = [reply, callback](const ServerResponse& response) {
        AdobeAnalyticsActions::OnFriendRequestAccepted();
        if (response->hasError()) {
            LogFailure(response);
            // The request stays on the list after a failure, so it can be answered again.
            callback(response, std::nullopt);
            return;
        }
        // Copied before the entry is removed below, because the callback is given it; it is empty
        // if the request was no longer listed.
        const auto request = Find(m_IncomingFriendRequests, reply.friendUserName);
        // A refresh may have taken the request off the list while the reply was under way.
        if (reply.approve)
            AddToFriends(request.value_or(FriendsModel{.friendUserName = reply.friendUserName}));
        RemoveFrom(m_IncomingFriendRequests, reply.friendUserName);
        // Fetches the list again after the local removal, so it ends up as the server has it.
        CheckPendingRequests();
        callback(response, request);
    };
    R2UServerManager::Friends_ReplyFriendRequest(reply, ForThisPlayer({Forever, onReply}));
}

void RemoveFriend(const std::string& userName, const Callback& callback) {
    // Copied before the removal so that a failed reply can put the friend back; the entry then
    // goes to the end of the list. It is empty for a name that wasn't a friend, and nothing is
    // restored.
    const std::optional<FriendsModel> removed = Find(m_FriendsList, userName);
    RemoveFrom(m_FriendsList, userName);
    if (!LoginManager::IsOnline())
        return;
    const auto onReply = [removed, callback](const ServerResponse& response) {
        if (response->hasError()) {
            LogFailure(response);
            if (removed)
                AddToFriends(*removed);
        }
        callback(response);
    };
    R2UServerManager::Friends_RemoveFriend(userName, ForThisPlayer({Forever, onReply}));
}

}
