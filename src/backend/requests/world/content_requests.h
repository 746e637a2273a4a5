/*
 * Declares each content request next to the response that its reply becomes. The book and metadata
 * requests also keep what was asked for, so code that is handed the request can tell which item it
 * concerned.
 */
#pragma once

// Books, text files, adverts, metadata and the calendar of events.

#include "backend/models/content_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

struct HttpServerRequest_Books_GetBookByISBN : HttpServerRequest {
    explicit HttpServerRequest_Books_GetBookByISBN(const std::string& isbn);

    // Being const, it keeps the value given at construction, and it also makes the request
    // impossible to assign to.
    const std::string ISBN;
};

struct HttpServerResponse_Books_GetBookByISBN : HttpServerResponse {
    BookModel Model;
};

/// A text file under the file-storage base.
struct HttpServerRequest_GetData : HttpServerRequest {
    explicit HttpServerRequest_GetData(const std::string& storagePath);
};

struct HttpServerResponse_GetData : HttpServerResponse {
    std::string Data;
};

struct HttpServerRequest_Ads_GetAds : HttpServerRequest {
    explicit HttpServerRequest_Ads_GetAds(const std::string& scope);
};

struct HttpServerResponse_Ads_GetAds : HttpServerResponse {
    std::vector<AdContentModel> Ads;
};

struct HttpServerRequest_Metadata_GetMetadata : HttpServerRequest {
    explicit HttpServerRequest_Metadata_GetMetadata(const std::string& itemName);

    const std::string ItemName;
};

struct HttpServerResponse_Metadata_GetMetadata : HttpServerResponse {
    std::vector<MetadataModel> Models;
};

struct HttpServerRequest_Events_GetEventsFromTo : HttpServerRequest {
    // Both arguments have the same type, so swapping them compiles; the start comes first.
    HttpServerRequest_Events_GetEventsFromTo(int64_t fromSeconds, int64_t toSeconds);
};

struct HttpServerResponse_Events_GetEvents : HttpServerResponse {
    // This response belongs to `GetEventsFromTo`, although its name lacks the `FromTo`. The other
    // two event requests have responses named exactly like them.
    std::vector<EventItemModel> Events;
};

struct HttpServerRequest_Events_GetEventsOfType : HttpServerRequest {
    // Any integer is accepted and goes into the path as it is.
    explicit HttpServerRequest_Events_GetEventsOfType(int eventType);
};

struct HttpServerResponse_Events_GetEventsOfType : HttpServerResponse {
    std::vector<EventItemModel> Events;
};

struct HttpServerRequest_Events_GetNonMapGameEvents : HttpServerRequest {
    HttpServerRequest_Events_GetNonMapGameEvents();
};

struct HttpServerResponse_Events_GetNonMapGameEvents : HttpServerResponse {
    std::vector<EventItemModel> Events;
};

}
