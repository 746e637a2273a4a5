#pragma once

#include "services/web/http/api_call.h"

namespace Services {

/// The numbers are those on the wire and in the database.
enum MemberStatus { Joined, RequestedJoin, Invited, Removed, NotAMember = 5 };

constexpr std::array<std::string_view, 3> CircleTypeNames = {"Any", "Public", "Private"};
constexpr std::array<std::string_view, 6> CircleCategoryNames = {
    "Any", "RolePlay", "Classroom", "Friend", "Discussion", "WritingGroup"};
constexpr int PublicCircle = 1;
constexpr int PrivateCircle = 2;

/// Only its owner and the staff post in it.
constexpr int64_t AnnouncementsCircleId = 8606;

/// What the rules need to know of a circle.
struct Circle {
    int64_t id = 0;
    int64_t owner = 0;
    bool isPrivate = false;
    bool takesRequests = false;
    int memberLimit = 0;
    int memberCount = 0;
};

struct NewCircle {
    /// Null for the next free one.
    Value id;
    std::string name;
    std::string description;
    int type = PublicCircle;
    int category = 0;
    int64_t owner = 0;
};

/// The place of `name` in a list of names; refuses a name that is not there.
int NumberOf(std::span<const std::string_view> names, std::string_view name);

/// Its owner is its first member. Returns its id.
int64_t CreateCircle(Database& database, const NewCircle& circle, int64_t nowMs);
/// Refuses with 404 when there is none.
Circle FindCircle(Database& database, int64_t id);
/// The circle that "circleId" names, which the caller must own.
Circle FindOwnCircle(ApiCall& call);

MemberStatus GetMemberStatus(Database& database, int64_t circle, int64_t account);
void SetMemberStatus(Database& database, int64_t circle, int64_t account, MemberStatus status,
                     int64_t nowMs);
/// Lets a player in, unless the circle is full.
void AdmitMember(ApiCall& call, const Circle& circle, int64_t account);
void RequireMember(ApiCall& call, int64_t circle);

/// Passes each circle of an account that is going to its longest-standing other member.
void HandOverCircles(Database& database, int64_t owner);

}
