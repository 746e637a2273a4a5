#include "backend/models/content_models.h"

#include "engine/object/describe.h"

LUM_DESCRIBE_RECORD(Backend::StoreItemModel,
                    Fields(uniqueId, assetBundleId, name, description, tokenPrice, tags))
LUM_DESCRIBE_RECORD(Backend::BookEntityModel, Fields(ID, AUDIOBOOK, PDF, MIN_VERSION, LANGUAGE))
LUM_DESCRIBE_RECORD(Backend::BooksModel, Fields(BOOKS))

namespace Backend {

// TODO(wire): DictHelper getters, which warn, in place of TextOr, IntOr and LongOr in this file.

EventItemModel EventItemModel::ParseJson(const Value& object) {
    return {.eventUniqueId = object["eventUniqueId"].TextOr(),
            .eventDescription = object["eventDescription"].TextOr(),
            .eventEndTime = object["eventEndTime"].LongOr(0),
            .eventStartTime = object["eventStartTime"].LongOr(0),
            .eventTitle = object["eventTitle"].TextOr(),
            .eventType = object["eventType"].IntOr(0),
            .eventSubType = object["eventSubType"].IntOr(0),
            .eventVisibilityTime = object["eventVisibilityTime"].LongOr(0)};
}

GameliftPlayerSessionModel GameliftPlayerSessionModel::ParseJson(const Value& object) {
    GameliftPlayerSessionModel seat{.playerSessionId = object["playerSessionId"].AsText(),
                                    .ipAddress = object["ipAddress"].AsText(),
                                    .dnsName = object["dnsName"].AsText()};
    seat.port = object["port"].IntOr(seat.port);
    seat.instanceNumber = object["instanceNumber"].IntOr(seat.instanceNumber);
    return seat;
}

GameliftGameSessionModel GameliftGameSessionModel::ParseJson(const Value& object) {
    GameliftGameSessionModel room{.gameSessionId = object["gameSessionId"].AsText(),
                                  .name = object["name"].AsText()};
    room.currentPlayerSessionCount =
        object["currentPlayerSessionCount"].IntOr(room.currentPlayerSessionCount);
    room.maximumPlayerSessionCount =
        object["maximumPlayerSessionCount"].IntOr(room.maximumPlayerSessionCount);
    room.instanceNumber = object["instanceNumber"].IntOr(room.instanceNumber);
    return room;
}

}
