#pragma once

// The players' groups. Screens use them through `GroupsAPI`.

#include "backend/models/circle_models.h"
#include "backend/requests/generic_requests.h"

namespace Backend {

struct HttpServerResponse_Circles_ListCircles
    : HttpServerResponse_Generic_JSONFromBody<std::vector<CircleModel>> {};

/// The circles that the player is not in. Pages count from 0.
struct HttpServerRequest_Circles_ListCircles
    : HttpServerRequest_Generic_Get<HttpServerResponse_Circles_ListCircles> {
    HttpServerRequest_Circles_ListCircles(CircleCategory category, CircleType type,
                                          bool oldestFirst, int page, int pageSize,
                                          bool withReadingData);
};

struct HttpServerResponse_Circles_ListMyCircles
    : HttpServerResponse_Generic_JSONFromBody<std::vector<CircleModel>> {};

/// The circles that the player has joined or is invited to.
struct HttpServerRequest_Circles_ListMyCircles
    : HttpServerRequest_Generic_Get<HttpServerResponse_Circles_ListMyCircles> {
    HttpServerRequest_Circles_ListMyCircles(CircleCategory category, CircleType type,
                                            bool oldestFirst, int page, int pageSize,
                                            bool withReadingData);
};

struct HttpServerResponse_Circles_GetCircleWithMembers
    : HttpServerResponse_Generic_JSONFromBody<std::optional<CircleWithMembersModel>> {};

struct HttpServerRequest_Circles_GetCircleWithMembers
    : HttpServerRequest_Generic_Get<HttpServerResponse_Circles_GetCircleWithMembers> {
    HttpServerRequest_Circles_GetCircleWithMembers(int64_t circleId, bool withReadingData);
};

struct HttpServerResponse_Circles_CreateCircle : HttpServerResponse_Generic {};

/// Edits the circle when the model has an id.
struct HttpServerRequest_Circles_CreateCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_CreateCircle> {
    explicit HttpServerRequest_Circles_CreateCircle(const CircleModel& circle);
};

struct HttpServerResponse_Circles_DeleteCircle : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_DeleteCircle
    : HttpServerRequest_Generic_Delete<HttpServerResponse_Circles_DeleteCircle> {
    explicit HttpServerRequest_Circles_DeleteCircle(int64_t circleId);
};

struct HttpServerResponse_Circles_JoinCircle : HttpServerResponse_Generic {};

/// Joins a public circle, asks to join a private one, or accepts an invitation.
struct HttpServerRequest_Circles_JoinCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_JoinCircle> {
    explicit HttpServerRequest_Circles_JoinCircle(int64_t circleId);
};

struct HttpServerResponse_Circles_LeaveCircle : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_LeaveCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_LeaveCircle> {
    explicit HttpServerRequest_Circles_LeaveCircle(int64_t circleId);
};

struct HttpServerResponse_Circles_InviteToCircle : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_InviteToCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_InviteToCircle> {
    HttpServerRequest_Circles_InviteToCircle(int64_t circleId, const std::string& userName);
};

struct HttpServerResponse_Circles_RemoveUserFromCircle : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_RemoveUserFromCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_RemoveUserFromCircle> {
    HttpServerRequest_Circles_RemoveUserFromCircle(int64_t circleId, const std::string& userName);
};

struct HttpServerResponse_Circles_ApproveMember : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_ApproveMember
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_ApproveMember> {
    HttpServerRequest_Circles_ApproveMember(int64_t circleId, const std::string& userName,
                                            bool approve);
};

struct HttpServerResponse_Circles_ReportCircle : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_ReportCircle
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_ReportCircle> {
    HttpServerRequest_Circles_ReportCircle(int64_t circleId, const std::string& reason);
};

struct HttpServerResponse_Circles_SubmitBookName : HttpServerResponse_Generic {};

struct HttpServerRequest_Circles_SubmitBookName
    : HttpServerRequest_Generic_Post<HttpServerResponse_Circles_SubmitBookName> {
    HttpServerRequest_Circles_SubmitBookName(int64_t circleId, const std::string& bookName);
};

}
