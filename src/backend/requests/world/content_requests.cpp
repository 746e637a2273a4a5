/*
 * Describes the endpoints for books, stored text, adverts, metadata and events, and turns their
 * replies into models. Each constructor supplies a `read` function that runs once a reply is
 * there: it takes the JSON or the plain body, maps the objects through a reader such as
 * `ReadBook`, and lets `Answer` put the result into the named field of the response. The three
 * event requests share `EventList` and differ in path, token and failure rule.
 */
#include "backend/requests/world/content_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "engine/base/text.h"

namespace Backend {

namespace {

// The readers for books, adverts and metadata fetch their members through this, so even a flag
// such as `availabilityPAIS` is text first and parsed afterwards.
std::string TextOf(const Value& object, std::string_view member) {
    return Member(object, member).ToString();
}

// A value that is not a list counts as no contributors, so a book without one of the roles can
// still be read.
std::vector<BookContributorModel> ReadContributors(const Value& list) {
    if (!list.IsList())
        return {};
    return EachObject(list, [](const Value& person) {
        // Filled by position: name, then ID. Both are strings, so a swap would compile unnoticed.
        return BookContributorModel{TextOf(person, "name"), TextOf(person, "ID")};
    });
}

// The ISBN is the one that was asked for and is not read from the reply. The named fields must
// stay in the order in which `BookModel` declares them, or this does not compile.
BookModel ReadBook(const Value& book, const std::string& isbn) {
    return {.wrenfieldTitle = TextOf(book, "wrenfieldTitle"),
            .availabilityPAIS = Strings::ParseBool(TextOf(book, "availabilityPAIS")),
            .textRoleContributorIDs = ReadContributors(book["textRoleContributorIDs"]),
            .kidsDescription = TextOf(book, "kidsDescription"),
            .tradeTitle = TextOf(book, "tradeTitle"),
            .artRoleContributorIDs = ReadContributors(book["artRoleContributorIDs"]),
            .tradeLongDescription = TextOf(book, "tradeLongDescription"),
            .title = TextOf(book, "title"),
            .propertyID = TextOf(book, "propertyID"),
            .seriesNumber = TextOf(book, "seriesNumber"),
            .seriesTitle = TextOf(book, "seriesTitle"),
            .ISBN = isbn};
}

AdContentModel ReadAdvert(const Value& advert) {
    // Filled by position with three strings, so the order must follow the fields of
    // `AdContentModel`; the compiler cannot notice a swap.
    return {TextOf(advert, "imageURL"), TextOf(advert, "scope"), TextOf(advert, "websiteURL")};
}

MetadataModel ReadMetadata(const Value& item) {
    return {TextOf(item, "itemName"), TextOf(item, "metaKey"), TextOf(item, "value")};
}

// `Response` must have an `Events` field that can hold the parsed items. The lambda captures
// nothing, so the endpoint does not depend on the arguments once they have been moved or copied
// into it.
template <class Response>
Endpoint EventList(std::string name, std::string path, Token token, Failure failure) {
    return {.name = std::move(name),
            .path = std::move(path),
            .token = token,
            .json = JsonHeaders::ContentType,
            .failure = failure,
            .unreadable = Unreadable::LoggedException,
            .read = [](const WebReply& reply) {
                return Answer(&Response::Events, EachObject(JsonOf(reply, EmptyResponseError),
                                                            EventItemModel::ParseJson));
            }};
}

}

HttpServerRequest_Books_GetBookByISBN::HttpServerRequest_Books_GetBookByISBN(
    const std::string& isbn)
    : HttpServerRequest({.name = "BOOKS_GETBOOKBYISBN",
                         .base = URLType::AUTH,
                         .path = Path("/api/v1/book?isbn={}", isbn),
                         .read =
                             [isbn](const WebReply& reply) {
                                 // Uses a captured copy of `isbn`. The constructor's reference may
                                 // be gone by the time the reply comes, and the `ISBN` member is
                                 // not yet initialised when the lambda is made.
                                 return Answer(&HttpServerResponse_Books_GetBookByISBN::Model,
                                               ReadBook(JsonOf(reply), isbn));
                             }}),
      ISBN(isbn) {}

// Slashes in the storage path are kept, so "texts/a.txt" still names a file in a folder. The body
// is delivered as it came, without being parsed as JSON.
HttpServerRequest_GetData::HttpServerRequest_GetData(const std::string& storagePath)
    : HttpServerRequest({.name = "GETDATA",
                         .base = URLType::AWS,
                         .path = PathValue::Keeping('/', storagePath).text,
                         .token = Token::None,
                         .json = JsonHeaders::ContentType,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_GetData::Data,
                                           BodyOf(reply, EmptyResponseError));
                         }}) {}

HttpServerRequest_Ads_GetAds::HttpServerRequest_Ads_GetAds(const std::string& scope)
    : HttpServerRequest({.name = "ADS_GETADS",
                         .path = Path("api/v1/ads/{}/", scope),
                         .json = JsonHeaders::ContentType,
                         .unreadable = Unreadable::LoggedException,
                         .read = [](const WebReply& reply) {
                             return Answer(
                                 &HttpServerResponse_Ads_GetAds::Ads,
                                 EachObject(JsonOf(reply, EmptyResponseError), ReadAdvert));
                         }}) {}

HttpServerRequest_Metadata_GetMetadata::HttpServerRequest_Metadata_GetMetadata(
    const std::string& itemName)
    : HttpServerRequest({.name = "METADATA_GETMETADATA",
                         .path = Path("/api/v1/metadata/{}", itemName),
                         .token = Token::None,
                         .read =
                             [](const WebReply& reply) {
                                 return Answer(&HttpServerResponse_Metadata_GetMetadata::Models,
                                               EachObject(JsonOf(reply), ReadMetadata));
                             }}),
      ItemName(itemName) {}

// Both bounds go into the path in seconds, the earlier first: 100 and 200 give
// "api/v1/events/100/200". Their order is not checked here.
HttpServerRequest_Events_GetEventsFromTo::HttpServerRequest_Events_GetEventsFromTo(
    int64_t fromSeconds, int64_t toSeconds)
    : HttpServerRequest(EventList<HttpServerResponse_Events_GetEvents>(
          "EVENTS_GETEVENTSFROMTO", Path("api/v1/events/{}/{}", fromSeconds, toSeconds),
          Token::Required, Failure::UnexpectedStatus)) {}

// The type is the last part of the path, so type 3 gives "api/v1/events/3". Failure is judged by
// `ErrorsMember`, not by `UnexpectedStatus` as for a span of time.
HttpServerRequest_Events_GetEventsOfType::HttpServerRequest_Events_GetEventsOfType(int eventType)
    : HttpServerRequest(EventList<HttpServerResponse_Events_GetEventsOfType>(
          "EVENTS_GETEVENTSOFTYPE", Path("api/v1/events/{}", eventType), Token::Required,
          Failure::ErrorsMember)) {}

// Uses the bare events path, with neither type nor times, and is the one event request that asks
// for no token.
HttpServerRequest_Events_GetNonMapGameEvents::HttpServerRequest_Events_GetNonMapGameEvents()
    : HttpServerRequest(EventList<HttpServerResponse_Events_GetNonMapGameEvents>(
          "EVENTS_GETNONMAPGAMEEVENTS", "api/v1/events/", Token::None, Failure::ErrorsMember)) {}

}
