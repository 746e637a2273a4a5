// Frames as they arrive on a connection, and the models read from them: a client reads what a
// server sends, and the services read what clients send, so both models of each message are tried.

#include "fuzz/fuzz_target.h"
#include "network/wire/chat_messages.h"
#include "network/wire/frame_reader.h"
#include "network/wire/island_messages.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/map_games/chicken_chaser_messages.h"
#include "network/wire/map_games/frozen_fight_messages.h"
#include "network/wire/map_games/holey_swiss_cheese_messages.h"
#include "network/wire/map_games/hot_dog_scramble_messages.h"
#include "network/wire/map_games/scavenger_hunt_messages.h"
#include "network/wire/map_games/spotlight_dodge_messages.h"
#include "network/wire/map_games/trivia_messages.h"
#include "network/wire/map_games/vorpuff_mania_messages.h"
#include "network/wire/routing/routing_messages.h"

using namespace Engine;
using namespace Network;

namespace {

/// The three services number their messages apart, so a frame is read in one of their tables.
enum class Table : uint8_t { Game, Chat, Routing };

// A frame that does not fit the model is expected to throw WireError, and that is the one accepted
// failure: another exception leaves the target. Catching it here, for each model, lets the next
// model and the frames behind this one still be tried.
template <class Model>
void TryToRead(const IncomingMessage& frame) {
    try {
        (void)frame.GetModel<Model>();
    } catch (const WireError&) {
    }
}

// Compares the frame's tag with each listed message in turn through the fold at the end. A tag
// that is in no list is passed over without reading anything, so a message is tried only if
// ReadInTable names it.
template <class... Messages>
void ReadAs(const IncomingMessage& frame, const Messages&... messages) {
    // Takes the message as a generic parameter because each one has a type of its own, from which
    // the two models are taken.
    const auto tryOne = [&](const auto& message) {
        using Message = std::remove_cvref_t<decltype(message)>;
        // The bytes are read only as the message they claim to be. There is no stop after a match,
        // so two entries with the same tag would both be tried.
        if (frame.Tag != message.Tag)
            return;
        // The two models may differ, and the same bytes are tried as both because the frame does
        // not say which side sent it.
        TryToRead<typename Message::Sent>(frame);
        TryToRead<typename Message::Received>(frame);
    };
    (tryOne(messages), ...);
}

// A tag has a meaning only within one table: LOGIN and JOIN_ROOM stand in both the game's and the
// routing list as different messages. A new message must be added to the list of its service, or
// its models are not tried here.
void ReadInTable(Table table, const IncomingMessage& frame) {
    switch (table) {
    // The island's, the lobby's and the map games' messages are in one list, since they share the
    // game connection and its tags.
    case Table::Game:
        return ReadAs(
            frame, NetworkMessages_Lumtree::CHAT_EMOJI, NetworkMessages_Lumtree::CRASH_PLAYER,
            NetworkMessages_Lumtree::DICE_ROLL, NetworkMessages_Lumtree::EMOTE_PLAYER,
            NetworkMessages_Lumtree::ENROLL_PLAYER,
            NetworkMessages_Lumtree::EXTRA_PLAYER_ANIMATION_DATA,
            NetworkMessages_Lumtree::FIRE_CATAPULT, NetworkMessages_Lumtree::GET_ADMIN_TOOLS,
            NetworkMessages_Lumtree::KICK_PLAYER, NetworkMessages_Lumtree::MAPGAME_END_GAME,
            NetworkMessages_Lumtree::MAPGAME_START_ENROLL,
            NetworkMessages_Lumtree::MAPGAME_START_GAME, NetworkMessages_Lumtree::MAPGAME_TIME_SYNC,
            NetworkMessages_Lumtree::NETWORK_AUDIOBOOK,
            NetworkMessages_Lumtree::NETWORK_BEHAVIOUR_UPDATE,
            NetworkMessages_Lumtree::ROOM_CREATE_OBJECT, NetworkMessages_Lumtree::SEND_ADMIN_TOOLS,
            NetworkMessages_Lumtree::SIT_PLAYER, NetworkMessages_Lumtree::SLIDE,
            NetworkMessages_Lumtree::STAND_PLAYER, NetworkMessages_Lumtree::STAND_PLAYER_INSTANT,
            NetworkMessages_Lumtree::TELEPORT_PLAYER, NetworkMessages_Lumtree::UNENROLL_PLAYER,
            NetworkMessages_Lumtree::UPDATE_APPEARANCE, LobbyToClient_Messages::ADD_NEW_PLAYERS,
            LobbyToClient_Messages::CONNECT_UDP, LobbyToClient_Messages::DISCONNECT,
            LobbyToClient_Messages::ECHO, LobbyToClient_Messages::ECHO_ALL,
            LobbyToClient_Messages::FINISH_UDP, LobbyToClient_Messages::JOIN_ROOM,
            LobbyToClient_Messages::LOGIN, LobbyToClient_Messages::PING,
            LobbyToClient_Messages::PING_REPLY, LobbyToClient_Messages::PLAYER_JOINED,
            LobbyToClient_Messages::PLAYER_LEFT, LobbyToClient_Messages::SET_NETWORK_AUTHORITY,
            LobbyToClient_Messages::UPDATE_CONSOLE_MATCHID,
            NetworkMessages_ChickenChaser::CHICKENCHASER_RESCUE_CHICKEN,
            NetworkMessages_ChickenChaser::CHICKENCHASER_SPAWN_NEXT_WAVE,
            NetworkMessages_ChickenChaser::CHICKENCHASER_UPDATE_CHICKEN_DESTINATION,
            NetworkMessages_FrozenFight::FROZENFIGHT_PLAYER_SNOWED_IN,
            NetworkMessages_FrozenFight::FROZENFIGHT_PLAYER_TURNED_GLACIMP,
            NetworkMessages_FrozenFight::FROZENFIGHT_SCHEDULE_SNOWBALL,
            NetworkMessages_HoleySwissCheese::HOLEYSWISSCHEESE_CRUSH_PLAYER,
            NetworkMessages_HoleySwissCheese::HOLEYSWISSCHEESE_INIT_CHEESE,
            NetworkMessages_HoleySwissCheese::HOLEYSWISSCHEESE_SPAWN_CHEESE,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_CRUSH_PLAYER,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_DAZE_PLAYER,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_DROPOFF_HOTDOG,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS,
            NetworkMessages_HotDogScramble::HOTDOGSCRAMBLE_PICKUP_HOTDOG,
            NetworkMessages_ScavengerHunt::SCAVENGERHUNT_DASH,
            NetworkMessages_ScavengerHunt::SCAVENGERHUNT_INIT_GEMS,
            NetworkMessages_ScavengerHunt::SCAVENGERHUNT_MOVE_FRAME,
            NetworkMessages_ScavengerHunt::SCAVENGERHUNT_SET_GEM_OWNER,
            NetworkMessages_ScavengerHunt::SCAVENGERHUNT_SPAWN_GEM,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_PICKUP_DOG,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_PICKUP_SPANNER,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_RESCUE_DOG,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_SPAWN_DOG,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_SPAWN_SPANNER,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_SPOTLIGHT_HIT,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_UPDATE_GATE_STATE,
            NetworkMessages_SpotlightDodge::SPOTLIGHTDODGE_USE_GENERATOR,
            NetworkMessages_Trivia::TRIVIA_ANSWER_QUESTION,
            NetworkMessages_Trivia::TRIVIA_BETWEEN_QUESTION,
            NetworkMessages_Trivia::TRIVIA_NEXT_QUESTION,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_ENSNARE_PLAYER,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_PICKUP_YARN,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_SAVE_VORPUFFS,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_SPAWN_NEXT_WAVE,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_SPAWN_YARN,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_THROW_YARN,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_UPDATE_PLAYER_POSITION,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_VORPUFF_POUNCE,
            NetworkMessages_VorpuffMania::VORPUFFMANIA_VORPUFF_UPDATE);
    // Each case returns the void result of ReadAs, so none runs on into the next.
    case Table::Chat:
        return ReadAs(frame, ChatMessages::DISCONNECT, ChatMessages::LOGIN, ChatMessages::PING,
                      ChatMessages::PUBLISH, ChatMessages::SET_STATUS, ChatMessages::SUBSCRIBE,
                      ChatMessages::UNSUBSCRIBED);
    case Table::Routing:
        return ReadAs(frame, RoutingToClient_Messages::AVAILABLE_ROOMS,
                      RoutingToClient_Messages::CREATE_ROOM, RoutingToClient_Messages::JOIN_ROOM,
                      RoutingToClient_Messages::LOGIN, RoutingToClient_Messages::MATCHMAKE_GAME,
                      RoutingToClient_Messages::MATCHMAKE_GAME_CODE,
                      RoutingToClient_Messages::TOURNAMENT_BRACKET_INFO,
                      RoutingToClient_Messages::TOURNAMENT_GET_INFO,
                      RoutingToClient_Messages::TOURNAMENT_MATCH_READY,
                      RoutingToClient_Messages::TOURNAMENT_RESET_DATA_DEBUG,
                      RoutingToClient_Messages::TOURNAMENT_START_NOW_DEBUG);
    }
}

// Builds an input in the layout the target takes apart: the table, the place of the cut, then the
// frames end to end. The 3 puts the cut after the third byte of the frames. A chat example
// therefore starts with 1 and 3, and its first frame reaches the reader as three bytes and then
// the remainder.
Bytes Prefixed(Table table, std::vector<Bytes> frames) {
    Bytes bytes{uint8_t(table), 3};
    for (const Bytes& frame : frames)
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    return bytes;
}

std::vector<Bytes> WireExamples() {
    using namespace NetworkMessages_Lumtree;
    using namespace NetworkMessages_Trivia;
    // One example for each table. The game's has frames made for both directions and an ECHO that
    // carries a whole frame as its payload, so mutations can reach a message inside a message.
    return {
        Prefixed(Table::Game,
                 {ROOM_CREATE_OBJECT.ToClient(
                      {OwnerType::Client, 3, "\1", "Bo", 1, NetworkObjectType::PLAYER, {}, {1}}),
                  NETWORK_BEHAVIOUR_UPDATE.ToServer({3, 1, {4, 2}}), EMOTE_PLAYER.ToServer({}),
                  TRIVIA_ANSWER_QUESTION.ToServer({2}),
                  LobbyToClient_Messages::ECHO.ToServer({UPDATE_APPEARANCE.ToServer({3, "{}"})})}),
        Prefixed(Table::Chat, {ChatMessages::LOGIN.ToServer({"app", "1", "token of Ada"}),
                               ChatMessages::PUBLISH.ToServer({"Global", "hello"})}),
        Prefixed(Table::Routing, {RoutingToClient_Messages::JOIN_ROOM.ToServer({})}),
    };
}

}

LUMTREE_FUZZ_TARGET(wire, WireExamples) {
    // Two bytes are needed to choose the table and the cut. An input of exactly two goes on with
    // no frame bytes at all.
    if (data.size() < 2)
        return;
    // The divisor is the number of tables, so every byte names one: 5 leaves 2, the routing table.
    // A further table needs a larger divisor as well as a case in ReadInTable.
    const Table table = Table(data[0] % 3);
    // The second byte cuts the rest in two, as the network may.
    const ByteSpan rest = data.subspan(2);
    // Held to the length that is left, as first and subspan must not go past the end. With a
    // second byte of 200 and 40 bytes left, the cut is 40 and the second piece is empty. The cut
    // is never later than 255, the most one byte can say.
    const size_t cut = std::min<size_t>(data[1], rest.size());
    // One reader takes both pieces, because the start of a frame that the cut divides has to be
    // kept until its end arrives.
    FrameReader reader;
    // Called for each whole frame the reader cuts out. The table is fixed for the input, so all
    // its frames are read in the same one.
    const auto read = [table](IncomingMessage frame) { ReadInTable(table, frame); };
    // This catch is for bytes that cannot be cut into frames. Errors from the models do not get
    // this far, as TryToRead has already taken them.
    try {
        // If this piece throws, the second is not read: once the cutting has failed, the stream is
        // given up, as a connection would be.
        reader.ExtractMessages(rest.first(cut), read);
        reader.ExtractMessages(rest.subspan(cut), read);
    } catch (const WireError&) {
    }
}
