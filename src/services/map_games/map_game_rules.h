#pragma once

#include "engine/base/random.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "network/wire/network_message.h"

// How one kind of map game plays on the game server. `MapGameRoomHost` runs the part that every
// game shares (the schedule, enrolment, the clock, the end and its results screen's 30 seconds) and
// hands the rest to the current game's `MapGameRules`.

namespace Services {

using namespace Network;

/// A round of a game as its rules see it: who plays, the clock, and the room to speak to. It lives
/// from the start of play to the end.
class MapGameRound {
public:
    virtual ~MapGameRound() = default;

    /// Owner ids, in the order of enrolment. A player who leaves is taken off at once.
    virtual const std::vector<uint32_t>& GetParticipants() const = 0;
    bool IsParticipant(uint32_t playerId) const;
    /// Seconds since play began.
    virtual float GetGameTime() const = 0;
    /// The round's own chance; every draw that the clients must repeat goes through a seed sent to
    /// them instead.
    virtual Engine::RandomGenerator& GetRandom() = 0;
    /// The game's data file.
    const MapGameDataFile& GetData() const { return MapGameDataFile::Get(GetType()); }
    virtual MapGameType GetType() const = 0;

    virtual void SendTo(uint32_t playerId, ByteSpan frame) = 0;
    /// To every participant; the onlookers hear nothing.
    virtual void SendToParticipants(ByteSpan frame) = 0;
    /// To every participant but the sender: what "relays" means.
    virtual void RelayToParticipants(uint32_t senderId, ByteSpan frame) = 0;
    /// To the whole room, onlookers too.
    virtual void SendToAll(ByteSpan frame) = 0;
    virtual void SendToOthers(uint32_t senderId, ByteSpan frame) = 0;

    /// Ends play: the host sends the results of `MapGameRules::GetResults` and the end. Safe to
    /// call more than once; the later calls do nothing.
    virtual void EndGame() = 0;
};

/// One kind of game's own part of the rules. Every call comes from the room's thread, and only
/// while the game is current; `round` is the same object from `StartGame` to `GetResults`.
class MapGameRules {
public:
    virtual ~MapGameRules() = default;

    virtual MapGameType GetType() const = 0;

    /// The settings of the message that opens enrolment.
    virtual Bytes GetEnrolSettings() const { return {}; }
    /// The settings of a joining player's snapshot, in the pregame, in play and at the end.
    virtual Bytes GetStateSettings() const { return GetEnrolSettings(); }

    /// Play begins with these participants, just before the start message goes out.
    virtual void StartGame(MapGameRound& round) {}
    /// The settings of the start message, for one receiver, whether a participant or not.
    virtual Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) { return {}; }
    /// Just after the start message has gone to the whole room: what must follow it at once.
    virtual void OnPlayStarted(MapGameRound& round) {}
    /// Ten times a second during play, after the clock has moved on.
    virtual void Tick(MapGameRound& round, float seconds) {}
    /// A message of the game's own (a tag from 400 up) from a participant, during play. Its model
    /// may be malformed: reading it then throws, and the host drops the sender.
    virtual void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) {
    }
    /// A participant has left the room. The host has taken them off the list already, and ends the
    /// round itself when nobody is left.
    virtual void OnPlayerLeft(MapGameRound& round, uint32_t playerId) {}
    /// The results of the end message.
    virtual Bytes GetResults(MapGameRound& round) { return {}; }
};

/// The rules of a game that the server can run, or none.
std::unique_ptr<MapGameRules> MakeMapGameRules(MapGameType type);

}
