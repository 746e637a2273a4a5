/*
 * Builds the requests for the store's goods, the token balance and the unread alerts. Both store
 * lists come from one template and differ in name, path and response type. The token calls
 * exchange a bare number as text in place of a JSON object, in both directions. Alerts are read
 * one by one from a JSON list, with missing times allowed.
 */
#include "backend/requests/player/store_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "engine/base/text.h"

namespace Backend {

namespace {

// Response must have a field Items that can take a list of StoreItemModel. It is fixed at compile
// time, so the reader captures nothing.
template <class Response>
Endpoint StoreEndpoint(std::string name, std::string path) {
    return {.name = std::move(name),
            .path = std::move(path),
            .json = JsonHeaders::Accept,
            .failure = Failure::ClientError,
            .read = [](const WebReply& reply) {
                return Answer(&Response::Items, RecordsOf<StoreItemModel>(JsonOf(reply)));
            }};
}

UserAlertResponseModel ReadAlert(const Value& alert) {
    // A time that the alert does not contain becomes 0, so 0 means "not given".
    const auto timeOf = [&](std::string_view member) {
        return alert.Contains(member) ? AsWholeNumber(alert[member]) : 0;
    };
    // Filled by position: posted time before read time, then the text and the user name. Swapping
    // the two times would still compile.
    return {timeOf("postedOn"), timeOf("readOn"), alert["text"].ToString(),
            alert["username"].ToString()};
}

}

HttpServerRequest_Store_GetAllStoreItems::HttpServerRequest_Store_GetAllStoreItems()
    : HttpServerRequest(StoreEndpoint<HttpServerResponse_Store_GetAllStoreItems>(
          "STORE_GETALLSTOREITEMS", "/api/v1/store")) {}

// The tag becomes the last segment of the path.
HttpServerRequest_Store_GetAllStoreItemsWithTag::HttpServerRequest_Store_GetAllStoreItemsWithTag(
    const std::string& tag)
    : HttpServerRequest(StoreEndpoint<HttpServerResponse_Store_GetAllStoreItemsWithTag>(
          "STORE_GETALLSTOREITEMSWITHTAG", Path("/api/v1/store/{}", tag))) {}

HttpServerRequest_Tokens_GetTokens::HttpServerRequest_Tokens_GetTokens()
    : HttpServerRequest({.name = "TOKENS_GETTOKENS",
                         .path = "/api/v1/tokens",
                         .json = JsonHeaders::Accept,
                         .failure = Failure::ClientError,
                         .unreadable = Unreadable::LoggedException,
                         .read = [](const WebReply& reply) {
                             // The whole body is the number: a reply of "250" gives 250 tokens.
                             return Answer(&HttpServerResponse_Tokens_GetTokens::tokens,
                                           Strings::ParseInt(reply.body));
                         }}) {}

// The body is a difference, not a new balance: -5 is sent as "-5" and takes five away.
HttpServerRequest_Tokens_AddOrRemoveTokens::HttpServerRequest_Tokens_AddOrRemoveTokens(int change)
    : HttpServerRequest({.name = "TOKENS_ADDORREMOVE",
                         .method = "POST",
                         .path = "/api/v1/tokens",
                         .body = std::to_string(change),
                         .failure = Failure::ClientError,
                         .read = Acknowledge<HttpServerResponse_Tokens_AddOrRemoveTokens>}) {}

HttpServerRequest_UserAlerts_GetAllUnreadAlerts::HttpServerRequest_UserAlerts_GetAllUnreadAlerts()
    : HttpServerRequest({.name = "USERALERTS_GETALLUNREADALERTS",
                         .path = "api/v1/misc/alerts/unread",
                         .unreadable = Unreadable::LoggedException,
                         .read = [](const WebReply& reply) {
                             return Answer(
                                 &HttpServerResponse_UserAlerts_GetAllUnreadAlerts::Models,
                                 EachObject(Json::Parse(reply.body), ReadAlert));
                         }}) {}

}
