/*
 * Sends the circle requests and turns each reply into a callback with an error text, empty on
 * success. Report serves the requests whose caller needs only success or failure, ReportList the
 * two paged lists, and GetCircleWithMembers reads a reply type of its own. The reply handlers hold
 * copies of the callback and the texts, so they do not depend on the locals of the function that
 * sent the request.
 */
#include "backend/groups/groups_api.h"

#include "backend/requests/social/circle_requests.h"
#include "engine/object/enums.h"

namespace Backend::GroupsAPI {

namespace {

// Chooses the text of a failure: the fixed one, or the server's BodyErrorMessage when that is not
// empty.
enum class Wording { Fixed, ServersIfAny };

// If the server refuses with "Circle is full", ServersIfAny passes on that text, while Fixed
// passes on the failure text given here. With an empty explanation both give the failure text.
HttpServerCallback Report(Callback callback, std::string failure,
                          Wording wording = Wording::Fixed) {
    return {Forever, [=](const ServerRequest&, const ServerResponse& response) {
                const std::string& explanation = response->BodyErrorMessage;
                if (!response->hasError())
                    callback("");
                else
                    callback(wording == Wording::Fixed || explanation.empty() ? failure
                                                                              : explanation);
            }};
}

// Success is judged by the type of the reply: one that does not hold a list of CircleModel counts
// as a failure, and the callback gets the failure text with an empty list.
HttpServerCallback ReportList(ListCallback callback, std::string failure, std::string whenEmpty) {
    return {
        Forever, [=](const ServerRequest&, const ServerResponse& response) {
            const auto* list =
                response->As<HttpServerResponse_Generic_JSONFromBody<std::vector<CircleModel>>>();
            if (!list)
                return callback(failure, {});
            // An empty page is a success and is only logged. The callback still gets an empty
            // error text, so a caller tells the end of the pages from a failure by the text, not
            // by the list.
            if (list->ResponseModel.empty())
                Log::Info(whenEmpty);
            callback("", list->ResponseModel);
        }};
}

}

void FetchMyGroups(CircleCategory category, CircleType type, bool oldestFirst, int page,
                   ListCallback callback) {
    SendRequest<HttpServerRequest_Circles_ListMyCircles>(
        ReportList(callback, "Failed to fetch current user's Circles.",
                   "[GroupsAPI] No Circles found for current user."),
        category, type, oldestFirst, page, GROUPS_PER_PAGE, REQUEST_SRC_DATA);
}

void FetchOtherGroups(CircleCategory category, CircleType type, bool oldestFirst, int page,
                      ListCallback callback) {
    // Built before sending, because the reply handler receives only finished text and knows
    // nothing of the category or the type.
    const std::string whenEmpty =
        fmt::format("[GroupsAPI] No Circles found [category = {}, visibility = {}].",
                    EnumName(category), EnumName(type));
    SendRequest<HttpServerRequest_Circles_ListCircles>(
        ReportList(callback, "Failed to fetch Circles from server.", whenEmpty), category, type,
        oldestFirst, page, GROUPS_PER_PAGE, REQUEST_SRC_DATA);
}

void GetCircleWithMembers(int64_t circleId, CircleCallback callback) {
    const auto report = [callback](const ServerRequest&, const ServerResponse& response) {
        const auto* found = response->As<HttpServerResponse_Circles_GetCircleWithMembers>();
        // A reply of the right type may still carry no circle, and that is a failure too. So
        // whenever the error text is empty, the optional holds a value.
        if (found && found->ResponseModel)
            callback("", found->ResponseModel);
        else
            callback("Failed to fetch Circle.", std::nullopt);
    };
    SendRequest<HttpServerRequest_Circles_GetCircleWithMembers>({Forever, report}, circleId,
                                                                REQUEST_SRC_DATA);
}

void RequestOrJoinGroup(int64_t circleId, Callback callback) {
    SendRequest<HttpServerRequest_Circles_JoinCircle>(
        Report(callback, "Failed to join Circle.", Wording::ServersIfAny), circleId);
}

// Creating and editing send the same request with the whole model.
void CreateOrEditGroup(const CircleModel& circle, Callback callback) {
    SendRequest<HttpServerRequest_Circles_CreateCircle>(
        Report(callback, "Failed to create Circle.", Wording::ServersIfAny), circle);
}

void SetReading(int64_t circleId, const std::string& bookName, Callback callback) {
    SendRequest<HttpServerRequest_Circles_SubmitBookName>(Report(callback, "Failed to set status."),
                                                          circleId, bookName);
}

void ReportGroup(int64_t circleId, const std::string& reportDetails, Callback callback) {
    SendRequest<HttpServerRequest_Circles_ReportCircle>(Report(callback, "Failed to send report."),
                                                        circleId, reportDetails);
}

void LeaveGroup(int64_t circleId, Callback callback) {
    SendRequest<HttpServerRequest_Circles_LeaveCircle>(Report(callback, "Failed to leave Circle."),
                                                       circleId);
}

// The name goes into the failure text before sending: for "mira" it reads "Failed to remove user
// 'mira'."
void RemovePlayer(int64_t circleId, const std::string& playerUsername, Callback callback) {
    SendRequest<HttpServerRequest_Circles_RemoveUserFromCircle>(
        Report(callback, fmt::format("Failed to remove user '{}'.", playerUsername)), circleId,
        playerUsername);
}

void InvitePlayer(int64_t circleId, const std::string& playerUsername, Callback callback) {
    SendRequest<HttpServerRequest_Circles_InviteToCircle>(
        Report(callback, fmt::format("Failed to invite user '{}'.", playerUsername)), circleId,
        playerUsername);
}

void AcceptOrRejectPlayerRequest(int64_t circleId, const std::string& playerUsername, bool approve,
                                 Callback callback) {
    // The flag picks the verb here and also travels in the request. With approve false and the
    // name "mira", a failure reads "Failed to reject user 'mira'."
    const std::string failure =
        fmt::format("Failed to {} user '{}'.", approve ? "accept" : "reject", playerUsername);
    SendRequest<HttpServerRequest_Circles_ApproveMember>(Report(callback, failure), circleId,
                                                         playerUsername, approve);
}

void DeleteGroup(int64_t circleId, Callback callback) {
    SendRequest<HttpServerRequest_Circles_DeleteCircle>(
        Report(callback, "Failed to delete Circle."), circleId);
}

}
