// Friend requests, friendships and blocks.

#include "services/web/social/friends.h"

#include "services/web/accounts/credentials.h"
#include "services/web/routes.h"

namespace Services {

namespace {

// These words are stored in relations and sent to the client as they are. Part spells 'Blocked'
// out in its SQL, so a change here must be made there too.
constexpr const char* Requested = "Requested";
constexpr const char* Friend = "Friend";
constexpr const char* Blocked = "Blocked";

// A relation has a direction: the row says how `account` stands to `other`. Swapping the two asks
// a different question.
bool Holds(Database& database, int64_t account, int64_t other, const char* status) {
    return database.Any("SELECT 1 FROM relations WHERE account = ? AND other = ? AND status = ?",
                        {account, other, status});
}

void Set(ApiCall& call, int64_t account, int64_t other, const char* status) {
    // REPLACE overwrites what `account` held towards `other`. RequestFriend depends on this when a
    // new request takes the place of the caller's own block.
    call.Db().Execute("REPLACE INTO relations VALUES (?, ?, ?, ?)",
                      {account, other, status, call.nowMs});
}

// A friendship is two rows, one each way, so ListOwn finds it for both players. A pending request
// in either direction is overwritten.
void Befriend(ApiCall& call, int64_t other) {
    Set(call, call.caller.id, other, Friend);
    Set(call, other, call.caller.id, Friend);
}

/// Ends a friendship and drops requests, both ways. Blocks stay.
void Part(ApiCall& call, int64_t other) {
    // For players 3 and 8 this removes 3 to 8 and 8 to 3. Leaving out blocks means that a blocked
    // player cannot lift the block by ending a friendship.
    call.Db().Execute("DELETE FROM relations WHERE status != 'Blocked' AND "
                      "(account = ?1 AND other = ?2 OR account = ?2 AND other = ?1)",
                      {call.caller.id, other});
}

int64_t FindOtherPlayer(ApiCall& call) {
    const int64_t other = call.FindAccount(call.TextBody(MaxUserNameLength));
    Require(other != call.caller.id, Status::Unprocessable, "That is your own name.");
    return other;
}

Reply ListOwn(ApiCall& call, const char* status) {
    // The join on `other` gives the name of the player whom the caller befriended or blocked.
    // ListIncomingRequests joins on `account` instead, as there the caller is the one being asked.
    return call.Db().Rows(
        "SELECT name AS friendUserName, status, since AS timestamp FROM relations "
        "JOIN accounts ON id = other WHERE account = ? AND status = ? ORDER BY name",
        {call.caller.id, status});
}

Reply ListFriends(ApiCall& call) {
    return ListOwn(call, Friend);
}

Reply ListBlocked(ApiCall& call) {
    return ListOwn(call, Blocked);
}

Reply ListIncomingRequests(ApiCall& call) {
    return call.Db().Rows(
        "SELECT name AS friendUserName, status, since AS timestamp FROM relations "
        "JOIN accounts ON id = account WHERE other = ? AND status = ? ORDER BY since",
        {call.caller.id, Requested});
}

/// Two players who ask each other become friends. Asking someone lifts one's own block on them.
Reply RequestFriend(ApiCall& call) {
    const int64_t other = FindOtherPlayer(call);
    // The block is tested first, and from the other player's side. The caller's own block does not
    // stop the request.
    Require(!HasBlocked(call.Db(), other, call.caller.id), Status::Conflict,
            "That player is not taking your requests.");
    // If the other player has already asked, this request serves as the answer and both become
    // friends at once. Existing friends are left alone: writing Requested over one of their two
    // rows would leave a friendship that holds one way only.
    if (Holds(call.Db(), other, call.caller.id, Requested))
        Befriend(call, other);
    else if (!AreFriends(call.Db(), call.caller.id, other))
        Set(call, call.caller.id, other, Requested);
    return Reply::Done();
}

Reply AnswerRequest(ApiCall& call) {
    const Value body = call.JsonBody();
    const int64_t other = call.FindAccount(ReadText(body, "friendUserName", MaxUserNameLength));
    // Without a waiting request from that player, approving would make friends of someone who
    // never asked.
    Require(Holds(call.Db(), other, call.caller.id, Requested), Status::NotFound,
            "That player has sent you no request.");
    // Refusing removes the request and records nothing, so the same player may ask again.
    if (ReadFlag(body, "approve"))
        Befriend(call, other);
    else
        Part(call, other);
    return Reply::Done();
}

Reply RemoveFriend(ApiCall& call) {
    Part(call, FindOtherPlayer(call));
    return Reply::Done();
}

Reply Block(ApiCall& call) {
    const int64_t other = FindOtherPlayer(call);
    // Set replaces the caller's row alone. Part is needed to remove the other player's Friend or
    // Requested row, or they would go on seeing the caller as a friend. A block of theirs stays,
    // so two players can block each other.
    Part(call, other);
    Set(call, call.caller.id, other, Blocked);
    return Reply::Done();
}

}

// One direction is enough to look at, since Befriend writes both rows and Part deletes both.
bool AreFriends(Database& database, int64_t first, int64_t second) {
    return Holds(database, first, second, Friend);
}

// The order of the arguments matters, because a block is a single row held by the one who blocks.
bool HasBlocked(Database& database, int64_t blocker, int64_t blocked) {
    return Holds(database, blocker, blocked, Blocked);
}

Routes FriendRoutes() {
    return {
        {"GET", "api/v1/friends", Access::Account, ListFriends},
        {"GET", "api/v1/friends/request", Access::Account, ListIncomingRequests},
        {"POST", "api/v1/friends/request", Access::Player, RequestFriend},
        {"PUT", "api/v1/friends/request", Access::Player, AnswerRequest},
        {"DELETE", "api/v1/friends/remove", Access::Account, RemoveFriend},
        {"GET", "api/v1/friends/block", Access::Account, ListBlocked},
        {"POST", "api/v1/friends/block", Access::Account, Block},
    };
}

}
