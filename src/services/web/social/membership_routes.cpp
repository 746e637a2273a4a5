// Joining and leaving circles. The game shows these refusals to the player as they stand.

#include "services/web/routes.h"
#include "services/web/social/circles.h"
#include "services/web/social/friends.h"

namespace Services {

namespace {

// SetReadingStatus passes this to TextBody as the limit for a reading status.
constexpr size_t MaxReadingStatusLength = 200;

/// Joins a public circle, asks to join a private one, or accepts an invitation.
Reply Join(ApiCall& call) {
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    const MemberStatus status = GetMemberStatus(call.Db(), circle.id, call.caller.id);
    Require(status != Joined, Status::Conflict, "You are already in this Circle.");
    // Removed is a lasting state. Leave refuses it as well, so a removed player cannot clear it by
    // leaving and joining again.
    Require(status != Removed, Status::Conflict,
            "You were removed from this Circle. Its leader can invite you back.");
    // An invitation opens even a private circle that takes no requests, which is why this test
    // comes before the one on takesRequests.
    if (status == Invited || !circle.isPrivate) {
        AdmitMember(call, circle, call.caller.id);
        return Reply::Done();
    }
    Require(circle.takesRequests, Status::Conflict, "This Circle is not taking new members.");
    // Asking again while a request is waiting ends up here too, and writes the same status with
    // the new time.
    SetMemberStatus(call.Db(), circle.id, call.caller.id, RequestedJoin, call.nowMs);
    return Reply::Done();
}

/// Also withdraws a request and declines an invitation. The last to leave closes the circle.
Reply Leave(ApiCall& call) {
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    const MemberStatus status = GetMemberStatus(call.Db(), circle.id, call.caller.id);
    // Invited and RequestedJoin pass this check, and that is how a refusal of an invitation or a
    // withdrawn request reaches the last step.
    Require(status != NotAMember && status != Removed, Status::Conflict,
            "You are not in this Circle.");
    // A leader may go only when memberCount is 1. With 2 or more, the circle would be left with an
    // owner who is not in it.
    if (circle.owner == call.caller.id) {
        Require(circle.memberCount == 1, Status::Conflict, "Choose a new leader before you leave.");
        call.Db().Execute("DELETE FROM circles WHERE id = ?", {circle.id});
    }
    SetMemberStatus(call.Db(), circle.id, call.caller.id, NotAMember, call.nowMs);
    return Reply::Done();
}

/// Inviting someone who has asked to join lets them in.
Reply Invite(ApiCall& call) {
    const Circle circle = FindOwnCircle(call);
    const int64_t guest = call.FindAccount(call.Query("username"));
    const MemberStatus status = GetMemberStatus(call.Db(), circle.id, guest);
    Require(status != Joined, Status::Conflict, "That player is already in this Circle.");
    // The order of the arguments matters: the question is whether the guest has blocked the
    // caller, not the reverse.
    Require(!HasBlocked(call.Db(), guest, call.caller.id), Status::Conflict,
            "That player is not taking your invitations.");
    // Both sides have agreed by now, so no further answer is needed. Any other status that gets
    // this far, Removed included, becomes Invited, and the next Join by that player succeeds.
    if (status == RequestedJoin)
        AdmitMember(call, circle, guest);
    else
        SetMemberStatus(call.Db(), circle.id, guest, Invited, call.nowMs);
    return Reply::Done();
}

// Settles a waiting request for the circle's leader. A refused applicant goes back to NotAMember,
// not to Removed, and so may ask again.
Reply AnswerMembershipRequest(ApiCall& call) {
    const Circle circle = FindOwnCircle(call);
    const int64_t applicant = call.FindAccount(call.Query("username"));
    // Without this check, approving would admit a player who never asked, and refusing would turn
    // a Joined or Removed player into a NotAMember.
    Require(GetMemberStatus(call.Db(), circle.id, applicant) == RequestedJoin, Status::Conflict,
            "That player has not asked to join.");
    if (call.QueryFlag("approve"))
        AdmitMember(call, circle, applicant);
    else
        SetMemberStatus(call.Db(), circle.id, applicant, NotAMember, call.nowMs);
    return Reply::Done();
}

// Marks the player as Removed instead of wiping the status, because Join looks for that mark to
// keep them out until they are invited again.
Reply RemoveMember(ApiCall& call) {
    const Circle circle = FindOwnCircle(call);
    const int64_t member = call.FindAccount(call.Query("username"));
    Require(member != circle.owner, Status::Conflict, "The leader cannot be removed.");
    // Only NotAMember is refused, so a leader can also use this on someone who is merely invited
    // or has asked to join.
    Require(GetMemberStatus(call.Db(), circle.id, member) != NotAMember, Status::Conflict,
            "That player is not in this Circle.");
    SetMemberStatus(call.Db(), circle.id, member, Removed, call.nowMs);
    return Reply::Done();
}

Reply SetReadingStatus(ApiCall& call) {
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    // The count that the update returns is not looked at. Without this check, a player with no row
    // in the circle would be told that all went well though nothing was stored.
    RequireMember(call, circle.id);
    call.Db().Execute("UPDATE members SET reading = ? WHERE circle = ? AND account = ?",
                      {call.TextBody(MaxReadingStatusLength), circle.id, call.caller.id});
    return Reply::Done();
}

}

// The handlers above are local to this file, so this table is the only way to reach them. Leaving
// asks for Access::Account, the other routes for Access::Player.
Routes MembershipRoutes() {
    return {
        {"POST", "api/v1/misc/circles/join", Access::Player, Join},
        {"POST", "api/v1/misc/circles/leave", Access::Account, Leave},
        {"POST", "api/v1/misc/circles/invite", Access::Player, Invite},
        {"POST", "api/v1/misc/circles/approvemember", Access::Player, AnswerMembershipRequest},
        {"POST", "api/v1/misc/circles/remove", Access::Player, RemoveMember},
        {"POST", "api/v1/misc/circles/book", Access::Player, SetReadingStatus},
    };
}

}
