/*
 * Describes the circle types to the engine by their members and converts raw fields for display:
 * stored milliseconds into dates, and donation counts into the number to show.
 */
#include "backend/models/circle_models.h"

#include "backend/models/reading_models.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/object/describe.h"

// These lists repeat the enums and fields of the header, so a value or field added there has to be
// added here too.
LUM_DESCRIBE_ENUM(Backend::CircleType, Any, Public, Private)
LUM_DESCRIBE_ENUM(Backend::CircleCategory, Any, RolePlay, Classroom, Friend, Discussion,
                  WritingGroup)
LUM_DESCRIBE_ENUM(Backend::CircleMemberStatus, Joined, RequestedJoin, Invited, Removed, Banned,
                  None, PendingModeration)
LUM_DESCRIBE_RECORD(Backend::CircleModel,
                    Fields(circleId, circleName, circleDescription, circleJoinEnabled, circleType,
                           circleCategory, circleOwner, circleMaxMembers, circleCurrentMemberCount,
                           creationDate, lastUpdatedDate, myMembershipStatus, srcTotalCheckins,
                           srcNumBooksDonated, srcHighestStreak, srcHighestStreakUsername))
LUM_DESCRIBE_RECORD(Backend::CircleMemberModel,
                    Fields(circleID, username, readingBook, memberStatus, srcTotalCheckins,
                           srcNumBooksDonated, srcHighestStreak))
LUM_DESCRIBE_RECORD(Backend::CircleWithMembersModel, Fields(circleModel, circleMembers))

namespace Backend {

DateTime CircleModel::CreationDateTime() const {
    return R2UServerManager::FromUNIXMsToDateTime(creationDate);
}

DateTime CircleModel::LastUpdatedDateTime() const {
    return R2UServerManager::FromUNIXMsToDateTime(lastUpdatedDate);
}

// A missing count is treated as 0 before the conversion, so callers need not tell "none sent" from
// "none donated".
int CircleModel::NumBooksDonatedToShow() const {
    return DonatedBooksToShow(srcNumBooksDonated.value_or(0));
}

// Uses the same conversion as the circle's total, so both figures follow one rule.
int CircleMemberModel::NumBooksDonatedToShow() const {
    return DonatedBooksToShow(srcNumBooksDonated.value_or(0));
}

}
