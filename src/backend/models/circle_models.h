/*
 * Plain data for circles, their members, and a circle together with its member list. The methods
 * only derive display values from the fields and change nothing.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/object/object.h"
#include "floors.h"

namespace Backend {

enum class CircleType { Any, Public, Private };
enum class CircleCategory { Any, RolePlay, Classroom, Friend, Discussion, WritingGroup };
// Joined comes first and is also the default in the models below, so a status that was never
// filled in reads as Joined and not as None.
enum class CircleMemberStatus {
    Joined,
    RequestedJoin,
    Invited,
    Removed,
    Banned,
    None,
    PendingModeration
};

/// A group of players. The `src` members are its totals in the summer reading programme.
struct CircleModel {
    /// Absent until the server has made the circle.
    std::optional<int64_t> circleId;
    std::string circleName;
    std::string circleDescription;
    /// Whether players may ask to join.
    bool circleJoinEnabled = false;
    CircleType circleType = CircleType::Any;
    CircleCategory circleCategory = CircleCategory::Any;
    std::string circleOwner;
    int circleMaxMembers = 0;
    int circleCurrentMemberCount = 0;
    /// Unix milliseconds.
    int64_t creationDate = 0;
    int64_t lastUpdatedDate = 0;
    CircleMemberStatus myMembershipStatus = CircleMemberStatus::Joined;
    // Optional, so that a missing figure can be told from a real 0.
    std::optional<int> srcTotalCheckins;
    std::optional<int> srcNumBooksDonated;
    std::optional<int> srcHighestStreak;
    std::string srcHighestStreakUsername;

    DateTime CreationDateTime() const;
    DateTime LastUpdatedDateTime() const;
    int NumBooksDonatedToShow() const;

    LUM_RECORD(CircleModel)
};

// One player's place in a circle, with that player's own share of the reading figures.
struct CircleMemberModel {
    int64_t circleID = 0;
    std::string username;
    std::string readingBook;
    CircleMemberStatus memberStatus = CircleMemberStatus::Joined;
    std::optional<int> srcTotalCheckins;
    std::optional<int> srcNumBooksDonated;
    std::optional<int> srcHighestStreak;

    int NumBooksDonatedToShow() const;

    LUM_RECORD(CircleMemberModel)
};

// The member count inside circleModel is a field of its own and is not worked out from this list,
// so the two can differ.
struct CircleWithMembersModel {
    CircleModel circleModel;
    std::vector<CircleMemberModel> circleMembers;

    LUM_RECORD(CircleWithMembersModel)
};

}
