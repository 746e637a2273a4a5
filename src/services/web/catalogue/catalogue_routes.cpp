// What is the same for every player: the store, books, metadata, adverts, events, videos and files.

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "services/web/routes.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// Is 604,800 seconds; a range of exactly that length is still accepted.
constexpr int64_t LongestEventRangeSeconds = 7 * 24 * 60 * 60;
constexpr int64_t LatestEventSeconds = 100'000'000'000;

// Compared with the end of the path, case included. No extension here is the ending of another, so
// the order is free.
constexpr std::pair<std::string_view, std::string_view> MediaTypes[] = {
    {".jpg", "image/jpeg"},
    {".json", "application/json"},
    {".mp3", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
};

Reply ServeFile(const ApiCall& call, std::string_view path) {
    const std::optional<std::filesystem::path> file = call.context.catalogue.FindServedFile(path);
    // A file that was found can still fail to read. Both cases leave `content` empty and end in
    // the same 404.
    std::optional<std::string> content = file ? Files::ReadAll(*file) : std::nullopt;
    Require(content.has_value(), Status::NotFound, "There is no such file.");
    for (const auto& [extension, type] : MediaTypes) {
        if (path.ends_with(extension))
            return {std::move(*content), std::string(type)};
    }
    // A type that is not in the table is served as plain bytes rather than refused.
    return {std::move(*content), "application/octet-stream"};
}

Reply GetFile(ApiCall& call) {
    return ServeFile(call, call.Path("path"));
}

Reply ListStore(ApiCall& call) {
    return call.context.catalogue.GetStoreItems();
}

Reply ListStoreWithTag(ApiCall& call) {
    // Takes a copy on purpose: the catalogue's list is shared by all calls, and the erasing below
    // must not touch it.
    ValueList items = call.context.catalogue.GetStoreItems().AsList();
    // Tags match whole and exactly, so "hat" does not find "hats". A tag that no item has gives an
    // empty list, not a 404.
    std::erase_if(items, [tag = Value(call.Path("tag"))](const Value& item) {
        return std::ranges::count(item["tags"].AsList(), tag) == 0;
    });
    return items;
}

// The reference points into the catalogue, which keeps its parsed files, so it outlives the call.
const Value& FindBook(const ApiCall& call, const std::string& isbn) {
    const Value& book = call.context.catalogue.FindBook(isbn);
    Require(book.IsMap(), Status::NotFound, "There is no book with that ISBN.");
    return book;
}

// Makes the ID from the name: "Ann Lee" becomes "ann-lee". A book without an author or illustrator
// gets an empty list instead of an entry with a null name.
ValueList DescribeContributor(const Value& name) {
    if (name.IsNull())
        return {};
    const std::string id = Strings::Replace(Strings::ToLower(name.AsText()), " ", "-");
    return {ValueMap{{"name", name}, {"ID", id}}};
}

Reply GetBook(ApiCall& call) {
    const Value& book = FindBook(call, call.Query("isbn"));
    // The title fills three members and the description two. "availabilityPAIS" tells whether the
    // book has a "cover" entry, not whether the file is there; GetCover finds that out.
    return ValueMap{{"wrenfieldTitle", book["title"]},
                    {"availabilityPAIS", book.Contains("cover")},
                    {"textRoleContributorIDs", DescribeContributor(book["author"])},
                    {"kidsDescription", book["description"]},
                    {"tradeTitle", book["title"]},
                    {"artRoleContributorIDs", DescribeContributor(book["illustrator"])},
                    {"tradeLongDescription", book["description"]},
                    {"title", book["title"]},
                    {"propertyID", book["brand"].ToString()},
                    {"seriesNumber", book["number"].ToString()},
                    {"seriesTitle", book["series"].ToString()}};
}

Reply GetCover(ApiCall& call) {
    // The "cover" entry is a path under `files/`, and its extension decides the media type, since
    // the route itself has none.
    return ServeFile(call, FindBook(call, call.Path("isbn"))["cover"].TextOr());
}

Reply GetMetadata(ApiCall& call) {
    const std::string& name = call.Path("item");
    const Value document = call.context.catalogue.FindMetadata(name);
    Require(!document.IsNull(), Status::NotFound, "There is no such metadata item.");
    // The document travels as JSON text inside "value", so the receiver has to parse twice. The
    // list has one entry, with the name given under both keys.
    return ValueList{
        ValueMap{{"itemName", name}, {"metaKey", name}, {"value", Json::Write(document)}}};
}

Reply ListAdverts(ApiCall& call) {
    ValueList adverts;
    for (const Value& advert : call.context.catalogue.GetAdverts().AsList()) {
        // The scope must match exactly; one that no advert has gives an empty list.
        if (advert["scope"].AsText() != call.Path("scope"))
            continue;
        // The base URL ends with a slash, so "image" and "page" are written in the seed file
        // without a leading one.
        adverts.emplace_back(ValueMap{{"imageURL", call.GetBaseUrl() + advert["image"].AsText()},
                                      {"scope", advert["scope"]},
                                      {"websiteURL", call.GetBaseUrl() + advert["page"].AsText()}});
    }
    return adverts;
}

Reply LocateVideo(ApiCall& call) {
    const std::string id = call.Query("videoId");
    // The name check comes first, so that an id with a folder in it never becomes part of a path.
    Require(Files::IsPlainName(id) &&
                call.context.catalogue.FindServedFile(fmt::format("videos/{}.mp4", id)),
            Status::NotFound, "There is no such video.");
    // The file is looked up by the raw id, but the URL needs it escaped: "a b" gives
    // "videos/a%20b.mp4". The address leads back to the server's own files, where GetFile answers.
    return Reply::PlainText(
        fmt::format("{}videos/{}.mp4", call.GetBaseUrl(), Strings::PercentEncode(id)));
}

// The type goes out as the number of its enum value, the same number that ListEventsOfType takes
// in its path. Renumbering WorldEventType would change both.
Reply DescribeEvents(const std::vector<WorldEvent>& events) {
    ValueList entries;
    for (const WorldEvent& event : events) {
        entries.emplace_back(ValueMap{{"eventUniqueId", event.id},
                                      {"eventDescription", event.description},
                                      {"eventEndTime", event.end},
                                      {"eventStartTime", event.start},
                                      {"eventTitle", event.title},
                                      {"eventType", int(event.type)},
                                      {"eventSubType", event.subType},
                                      {"eventVisibilityTime", 0}});
    }
    return entries;
}

Reply ListEventsBetween(ApiCall& call) {
    const int64_t from = ReadNumber(call.Path("from"), "The start");
    const int64_t to = ReadNumber(call.Path("to"), "The end");
    // The order matters: once 0 <= from <= to <= LatestEventSeconds holds, the subtraction cannot
    // overflow, whatever numbers the path held.
    Require(from >= 0 && from <= to && to <= LatestEventSeconds &&
                to - from <= LongestEventRangeSeconds,
            Status::BadRequest, "Events are listed for up to seven days at a time.");
    return DescribeEvents(call.context.events.Between(from, to));
}

Reply ListEventsOfType(ApiCall& call) {
    const int64_t type = ReadNumber(call.Path("type"), "The type");
    // The call's clock is in milliseconds and the event list takes seconds.
    std::vector<WorldEvent> events = call.context.events.Upcoming(call.nowMs / 1000);
    // Compares as int64_t. Narrowing `type` to int instead could let 4294967297 pass for 1. A
    // number that no event has gives an empty list.
    std::erase_if(events, [&](const WorldEvent& event) { return int(event.type) != type; });
    return DescribeEvents(events);
}

Reply ListSpecialEvents(ApiCall& call) {
    std::vector<WorldEvent> events = call.context.events.Upcoming(call.nowMs / 1000);
    // Leaves out the MapGame events alone; they can still be had through ListEventsOfType by their
    // number.
    std::erase_if(events,
                  [](const WorldEvent& event) { return event.type == WorldEventType::MapGame; });
    return DescribeEvents(events);
}

}

// Routes that begin alike differ in their number of segments, such as "events", "events/{type}"
// and "events/{from}/{to}", so no path fits two of them. Just the last two need an account.
Routes CatalogueRoutes() {
    return {
        {"GET", "api/v1/store", Access::Anyone, ListStore},
        {"GET", "api/v1/store/{tag}", Access::Anyone, ListStoreWithTag},
        {"GET", "api/v1/book", Access::Anyone, GetBook},
        {"GET", "v1/products/identifiers/isbn/{isbn}/primary/renditions/300", Access::Anyone,
         GetCover},
        {"GET", "api/v1/metadata/{item}", Access::Anyone, GetMetadata},
        {"GET", "api/v1/ads/{scope}", Access::Anyone, ListAdverts},
        {"GET", "api/v1/misc/bc", Access::Anyone, LocateVideo},
        {"GET", "api/v1/events", Access::Anyone, ListSpecialEvents},
        {"GET", "api/v1/events/{type}", Access::Account, ListEventsOfType},
        {"GET", "api/v1/events/{from}/{to}", Access::Account, ListEventsBetween},
    };
}

// The path may span several folders, as in the "videos/..." addresses that LocateVideo gives out.
// What it names is looked up under `files/`.
Routes FileRoutes() {
    return {{"GET", "{path...}", Access::Anyone, GetFile}};
}

}
