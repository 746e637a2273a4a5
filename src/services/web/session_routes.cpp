// The ways from the web API to the game server and chat, and the tests' hold on their clock.

#include "services/realtime/realtime_services.h"
#include "services/web/routes.h"
#include "services/web/social/circles.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

constexpr size_t MaxNameLength = 100;
// It bounds both "set" and "advance". In milliseconds it is 10^14, which fits an int64_t and which
// a double holds exactly.
constexpr int64_t LatestClockSeconds = 100'000'000'000;

/// A circle's island is named by its scene and the circle's id; no other island ends in a digit.
int SeatsOnIsland(ApiCall& call, std::string_view island) {
    // Takes the digits at the end: in "Cove123" the last other character is at 3, so the id starts
    // at 4 and is "123". A name without final digits gives an empty id. A name of digits alone is
    // all id, because npos + 1 wraps to 0.
    const std::string_view id = island.substr(island.find_last_not_of("0123456789") + 1);
    if (id.empty())
        return DefaultRoomCapacity;
    const Circle circle = FindCircle(call.Db(), ReadNumber(id, "The circle's id"));
    // A circle's island is open to joined members alone; someone invited or still asking is
    // refused here.
    RequireMember(call, circle.id);
    return circle.memberLimit;
}

Reply ListRooms(ApiCall& call, const std::string& island) {
    ValueList rooms;
    // The list covers the rooms of the one island asked for; without any, the answer is an empty
    // list and no error.
    for (const RoomInfo& room : call.context.realtime->GetRooms().ListRooms(island)) {
        rooms.emplace_back(ValueMap{{"gameSessionId", room.gameSessionId},
                                    {"name", room.name},
                                    {"currentPlayerSessionCount", room.playerCount},
                                    {"maximumPlayerSessionCount", room.capacity},
                                    {"instanceNumber", room.instanceNumber}});
    }
    return rooms;
}

Reply TakeSeat(ApiCall& call, const SeatRequest& request) {
    // An empty result means that no seat was reserved, which the caller sees as a conflict. Past
    // the check below, `seat` can be read freely.
    const std::optional<Seat> seat = call.context.realtime->GetRooms().Reserve(request);
    Require(seat.has_value(), Status::Conflict, "That room is full or has closed.");
    return ValueMap{{"playerSessionId", seat->playerSessionId},
                    {"ipAddress", call.request.localAddress},
                    {"port", int(call.context.realtime->GetGamePort())},
                    {"dnsName", call.request.localAddress},
                    {"instanceNumber", seat->room.instanceNumber}};
}

Reply AnswerSessionRequest(ApiCall& call) {
    const Value body = call.JsonBody();
    const std::string action = ReadText(body, "gameliftAction", MaxNameLength);
    const std::string island = ReadText(body, "islandName", MaxNameLength);
    Require(!island.empty(), Status::BadRequest, "islandName is missing.");
    // This comes before the choice of action on purpose: it also holds the membership check, which
    // must guard the listing of a circle's rooms as much as the taking of a seat.
    const int seats = SeatsOnIsland(call, island);
    if (action == "ListSessions")
        return ListRooms(call, island);
    Require(action == "CreateOrJoinSession", Status::BadRequest, "There is no such action.");
    return TakeSeat(call, {.player = {call.caller.name, call.caller.isStaff},
                           .islandName = island,
                           .gameSessionId = ReadText(body, "gameSessionId", MaxNameLength),
                           .capacity = seats});
}

/// It takes a token so that the game refreshes an expired one before it shows it to chat.
Reply LocateChat(ApiCall& call) {
    return ValueMap{{"ipAddress", call.request.localAddress},
                    {"port", int(call.context.realtime->GetChatPort())}};
}

Reply ControlClock(ApiCall& call) {
    // The route is open to Access::Anyone, so this test is what limits it. It matches IPv4
    // loopback addresses as text; "::1" does not pass.
    Require(call.request.peerAddress.starts_with("127."), Status::Forbidden,
            "The clock can be set only from this machine.");
    const Value body = call.JsonBody();
    const double advance = body["advance"].DoubleOr(0);
    // The advance may be negative. Written as "less than", the test refuses NaN too, since every
    // such comparison with NaN is false.
    Require(std::abs(advance) < LatestClockSeconds, Status::BadRequest, "advance is out of range.");
    Clock& clock = call.context.clock;
    // The steps have a fixed order: hold, set, advance, catch up. With both "set" and "advance"
    // given, the advance counts from the newly set time.
    if (body["hold"].BoolOr(false))
        clock.Hold();
    if (body.Contains("set"))
        clock.SetSeconds(ReadInteger(body, "set", 0, LatestClockSeconds));
    clock.Advance(advance);
    // CatchUp comes last so that the realtime services meet the clock at its final time.
    call.context.realtime->CatchUp();
    // Dividing by 1000.0 keeps the fraction: 1500 ms is answered as 1.5.
    return ValueMap{{"now", clock.NowMs() / 1000.0}};
}

}

Routes SessionRoutes() {
    return {
        {"POST", "api/v1/misc/gl", Access::Player, AnswerSessionRequest},
        {"GET", "api/v1/misc/chat", Access::Player, LocateChat},
    };
}

Routes ClockControlRoutes() {
    return {{"POST", "test/clock", Access::Anyone, ControlClock}};
}

}
