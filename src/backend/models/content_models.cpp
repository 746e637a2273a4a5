/*
 * Turns JSON objects into content models in two ways: the store and book records are described to
 * the engine field by field, while events and game sessions are read by hand in ParseJson, with a
 * fallback for numbers that are missing.
 */
#include "backend/models/content_models.h"

#include "core/data/dict_helper.h"
#include "engine/object/describe.h"

LUM_DESCRIBE_RECORD(Backend::StoreItemModel,
                    Fields(uniqueId, assetBundleId, name, description, tokenPrice, tags))
LUM_DESCRIBE_RECORD(Backend::BookEntityModel, Fields(ID, AUDIOBOOK, PDF, MIN_VERSION, LANGUAGE))
LUM_DESCRIBE_RECORD(Backend::BooksModel, Fields(BOOKS))

namespace Backend {

// A missing key gives an empty text or 0 instead of a failure, so a caller has to check the fields
// it relies on. The initialisers must stay in the order in which the struct declares its members.
EventItemModel EventItemModel::ParseJson(const Value& object) {
    return {.eventUniqueId = DictHelper::GetValue<std::string>(object, "eventUniqueId", ""),
            .eventDescription = DictHelper::GetValue<std::string>(object, "eventDescription", ""),
            .eventEndTime = DictHelper::GetLongValue(object, "eventEndTime", 0),
            .eventStartTime = DictHelper::GetLongValue(object, "eventStartTime", 0),
            .eventTitle = DictHelper::GetValue<std::string>(object, "eventTitle", ""),
            .eventType = DictHelper::GetIntValue(object, "eventType", 0),
            .eventSubType = DictHelper::GetIntValue(object, "eventSubType", 0),
            .eventVisibilityTime = DictHelper::GetLongValue(object, "eventVisibilityTime", 0)};
}

GameliftPlayerSessionModel GameliftPlayerSessionModel::ParseJson(const Value& object) {
    GameliftPlayerSessionModel seat{.playerSessionId = object["playerSessionId"].AsText(),
                                    .ipAddress = object["ipAddress"].AsText(),
                                    .dnsName = object["dnsName"].AsText()};
    // The seat is built first so that its own default can serve as the fallback. An object with
    // port 7000 and no instanceNumber gives port 7000 and leaves instanceNumber as the struct
    // declares it.
    seat.port = DictHelper::GetIntValue(object, "port", seat.port);
    seat.instanceNumber = DictHelper::GetIntValue(object, "instanceNumber", seat.instanceNumber);
    return seat;
}

GameliftGameSessionModel GameliftGameSessionModel::ParseJson(const Value& object) {
    GameliftGameSessionModel room{.gameSessionId = object["gameSessionId"].AsText(),
                                  .name = object["name"].AsText()};
    // The counts fall back on the struct's defaults in the same way, which keeps those defaults in
    // one place, the declaration.
    room.currentPlayerSessionCount = DictHelper::GetIntValue(object, "currentPlayerSessionCount",
                                                             room.currentPlayerSessionCount);
    room.maximumPlayerSessionCount = DictHelper::GetIntValue(object, "maximumPlayerSessionCount",
                                                             room.maximumPlayerSessionCount);
    room.instanceNumber = DictHelper::GetIntValue(object, "instanceNumber", room.instanceNumber);
    return room;
}

}
