/*
 * Builds the requests for reading circles: listing and fetching them, creating and deleting them,
 * managing members, reporting a circle and submitting a book name. Each constructor gives a name,
 * an address and sometimes a body to a generic Get, Post or Delete base, so no reply is read here.
 * Ids, user names and flags travel in the query. Only the circle itself, the reason for a report
 * and the book name are sent as bodies.
 */
#include "backend/requests/social/circle_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

// Shared by the two listings, which differ only in the path segment passed as list: "list" or
// "mylist".
std::string ListPath(const std::string& list, CircleCategory category, CircleType type,
                     bool oldestFirst, int page, int pageSize, bool withReadingData) {
    // The placeholders are filled in order, and that order is not the one of the parameters: page
    // and size come first, and type comes before category. Page 2 with size 20 gives
    // "pageNumber=2&size=20". Type and category are sent by name, so renaming an enumerator
    // changes what the server receives.
    return Path("/api/v1/misc/circles/{}?pageNumber={}&size={}&circleType={}&circleCategory={}"
                "&oldestFirst={}&retrieveSrcData={}",
                list, page, pageSize, EnumName(type), EnumName(category), oldestFirst,
                withReadingData);
}

}

HttpServerRequest_Circles_ListCircles::HttpServerRequest_Circles_ListCircles(
    CircleCategory category, CircleType type, bool oldestFirst, int page, int pageSize,
    bool withReadingData)
    : HttpServerRequest_Generic_Get("LIST_CIRCLES", ListPath("list", category, type, oldestFirst,
                                                             page, pageSize, withReadingData)) {}

// Takes the same filters as the general listing. No user name is put in the address.
HttpServerRequest_Circles_ListMyCircles::HttpServerRequest_Circles_ListMyCircles(
    CircleCategory category, CircleType type, bool oldestFirst, int page, int pageSize,
    bool withReadingData)
    : HttpServerRequest_Generic_Get(
          "LIST_MY_CIRCLES",
          ListPath("mylist", category, type, oldestFirst, page, pageSize, withReadingData)) {}

// The circle is picked by the query, not by a path segment. The flag goes out under the same name,
// retrieveSrcData, as in the listings.
HttpServerRequest_Circles_GetCircleWithMembers::HttpServerRequest_Circles_GetCircleWithMembers(
    int64_t circleId, bool withReadingData)
    : HttpServerRequest_Generic_Get("GET_CIRCLE_WITH_MEMBERS",
                                    Path("/api/v1/misc/circles/?circleId={}&retrieveSrcData={}",
                                         circleId, withReadingData)) {}

// The one request here whose body is JSON. The address carries no id, so whatever identifies the
// circle has to be in the model.
HttpServerRequest_Circles_CreateCircle::HttpServerRequest_Circles_CreateCircle(
    const CircleModel& circle)
    : HttpServerRequest_Generic_Post("CIRCLE_CREATE_OR_UPDATE", "/api/v1/misc/circles",
                                     ToJson(circle, JsonStyle::General)) {}

// The same address as for creating, with the DELETE method and the id in the query.
HttpServerRequest_Circles_DeleteCircle::HttpServerRequest_Circles_DeleteCircle(int64_t circleId)
    : HttpServerRequest_Generic_Delete("DELETE_CIRCLE",
                                       Path("/api/v1/misc/circles?circleId={}", circleId)) {}

// Names only the circle, as leaving does; inviting and removing also name a user.
HttpServerRequest_Circles_JoinCircle::HttpServerRequest_Circles_JoinCircle(int64_t circleId)
    : HttpServerRequest_Generic_Post("JOIN_CIRCLE",
                                     Path("/api/v1/misc/circles/join?circleId={}", circleId)) {}

HttpServerRequest_Circles_LeaveCircle::HttpServerRequest_Circles_LeaveCircle(int64_t circleId)
    : HttpServerRequest_Generic_Post("LEAVE_CIRCLE",
                                     Path("/api/v1/misc/circles/leave?circleId={}", circleId)) {}

HttpServerRequest_Circles_InviteToCircle::HttpServerRequest_Circles_InviteToCircle(
    int64_t circleId, const std::string& userName)
    : HttpServerRequest_Generic_Post(
          "INVITE_TO_CIRCLE",
          Path("/api/v1/misc/circles/invite?circleId={}&username={}", circleId, userName)) {}

// A POST like the other membership changes, not a DELETE, so the "remove" segment is what tells
// the server the action.
HttpServerRequest_Circles_RemoveUserFromCircle::HttpServerRequest_Circles_RemoveUserFromCircle(
    int64_t circleId, const std::string& userName)
    : HttpServerRequest_Generic_Post(
          "REMOVE_USER_FROM_CIRCLE",
          Path("/api/v1/misc/circles/remove?circleId={}&username={}", circleId, userName)) {}

// Approving and turning down are one call: the decision is a value in the query, not a separate
// address.
HttpServerRequest_Circles_ApproveMember::HttpServerRequest_Circles_ApproveMember(
    int64_t circleId, const std::string& userName, bool approve)
    : HttpServerRequest_Generic_Post(
          "APPROVE_CIRCLE_MEMBER",
          Path("/api/v1/misc/circles/approvemember?circleId={}&username={}&approve={}", circleId,
               userName, approve)) {}

// The reason is passed on as plain text, without being wrapped in JSON.
HttpServerRequest_Circles_ReportCircle::HttpServerRequest_Circles_ReportCircle(
    int64_t circleId, const std::string& reason)
    : HttpServerRequest_Generic_Post(
          "REPORT_CIRCLE", Path("/api/v1/misc/circles/report?circleId={}", circleId), reason) {}

// The book name is the plain body as well, while the circle it belongs to is named in the query.
HttpServerRequest_Circles_SubmitBookName::HttpServerRequest_Circles_SubmitBookName(
    int64_t circleId, const std::string& bookName)
    : HttpServerRequest_Generic_Post("SUBMIT_CIRCLE_BOOKNAME",
                                     Path("/api/v1/misc/circles/book?circleId={}", circleId),
                                     bookName) {}

}
