#pragma once

// What the server has for every player alike: goods, books, adverts, metadata, events and rooms.

#include "engine/base/value.h"
#include "engine/object/object.h"
#include "floors.h"

namespace Backend {

struct StoreItemModel {
    static constexpr std::string_view PLAYER_ITEMS_KEY = "PlayerItems";

    /// The name of the clothing part, or the id of the furniture.
    std::string uniqueId;
    std::string assetBundleId;
    /// The dates of the sale do not come with the reply.
    DateTime endDate;
    std::string name;
    DateTime startDate;
    std::string description;
    int tokenPrice = 0;
    std::vector<std::string> tags;

    LUM_RECORD(StoreItemModel)
};

/// An author or an illustrator.
struct BookContributorModel {
    std::string name;
    std::string ID;
};

struct BookModel {
    std::string wrenfieldTitle;
    /// Whether the server has its cover.
    bool availabilityPAIS = false;
    /// The authors.
    std::vector<BookContributorModel> textRoleContributorIDs;
    std::string kidsDescription;
    std::string tradeTitle;
    /// The illustrators.
    std::vector<BookContributorModel> artRoleContributorIDs;
    std::string tradeLongDescription;
    std::string title;
    std::string propertyID;
    std::string seriesNumber;
    std::string seriesTitle;
    std::string ISBN;
};

/// One entry of a book list. The two paths lie under the file-storage base.
struct BookEntityModel {
    /// The ISBN.
    std::string ID;
    std::string AUDIOBOOK;
    std::string PDF;
    std::string MIN_VERSION;
    std::string LANGUAGE;

    LUM_RECORD(BookEntityModel)
};

/// The value of a book list's metadata item.
struct BooksModel {
    std::vector<BookEntityModel> BOOKS;

    LUM_RECORD(BooksModel)
};

struct AdContentModel {
    std::string imageURL;
    std::string scope;
    std::string websiteURL;
};

struct MetadataModel {
    std::string itemName;
    std::string metaKey;
    /// Often a JSON document of its own.
    std::string value;
};

/// An entry of the world's calendar. Times are Unix seconds.
struct EventItemModel {
    std::string eventUniqueId;
    std::string eventDescription;
    int64_t eventEndTime = 0;
    int64_t eventStartTime = 0;
    std::string eventTitle;
    int eventType = 0;
    /// The kind of map game, or the island of a special event.
    int eventSubType = 0;
    int64_t eventVisibilityTime = 0;

    /// A missing or mistyped member keeps its default, with a warning.
    static EventItemModel ParseJson(const Value& object);
};

/// A player's seat on the game server.
struct GameliftPlayerSessionModel {
    /// Logs in to the game server once.
    std::string playerSessionId;
    std::string ipAddress;
    int port = 0;
    std::string dnsName;
    int instanceNumber = 1;

    /// Throws when a text is missing.
    static GameliftPlayerSessionModel ParseJson(const Value& object);
};

/// An open room on the game server.
struct GameliftGameSessionModel {
    std::string gameSessionId;
    std::string name;
    int currentPlayerSessionCount = 1;
    int maximumPlayerSessionCount = 20;
    int instanceNumber = 1;

    /// Throws when a text is missing.
    static GameliftGameSessionModel ParseJson(const Value& object);
};

}
