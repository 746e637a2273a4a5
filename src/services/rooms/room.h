#pragma once

#include "network/wire/island_messages.h"
#include "services/rooms/map_game_host.h"
#include "services/rooms/room_directory.h"

#include <chrono>

namespace Services {

/// One island's room on the game server: who is in it, their objects, and what they may tell one
/// another. A player's id is that of their connection.
class Room {
public:
    static constexpr double TickSeconds = 0.1;
    /// With the frame size, this bounds the snapshot.
    static constexpr size_t MostObjectsOfAPlayer = 8;
    /// How long a newcomer waits at most for one who joined before it to place an avatar: a client
    /// announces it as it is answered, unless its look is still loading. The wait ends after as
    /// long in real time too, should the clock stand still meanwhile: the newcomer's game may hold
    /// its own clock until it is answered, as a test's game does for any answer it waits for, and
    /// so hold up whoever moves the clock.
    static constexpr double ArrivingSeconds = 2;

    Room(RoomInfo info, const RealtimeOptions& options);

    const RoomInfo& GetInfo() const { return m_Info; }
    bool IsEmpty() const { return m_Members.empty() && m_Newcomers.empty(); }
    /// In the order of joining; not those whose joins still wait.
    std::vector<uint32_t> GetPlayerIds() const { return m_Members.GetKeys(); }

    /// Does nothing for a player who has left.
    void SendTo(uint32_t playerId, ByteSpan frame);
    void SendToOthers(uint32_t playerId, ByteSpan frame);
    void SendToAll(ByteSpan frame);

    /// Answers the player with the snapshot and tells the others, once those who joined before
    /// have placed their avatars, so that the snapshot shows where they stand and the newcomer
    /// takes a place apart from them.
    void Join(uint32_t playerId, const PlayerIdentity& identity, Link& link);
    /// Refuses a join of a player who has asked to join already: after the answer to that join
    /// while it still waits, as each join is answered in the order of asking.
    void RefuseJoin(uint32_t playerId, Link& link);
    void Leave(uint32_t playerId);
    /// Ignores what the player has no right to send; throws at what is malformed.
    void Handle(uint32_t playerId, const IncomingMessage& message);
    void PassTime(double seconds);

private:
    struct Member {
        uint32_t id = 0;
        PlayerIdentity identity;
        Link* link = nullptr;
        PlayerHandler objects;
        /// Seconds since joining while no avatar has been placed.
        double arriving = 0;
        std::chrono::steady_clock::time_point joined = std::chrono::steady_clock::now();
        bool hasAvatar = false;
    };
    struct Newcomer {
        uint32_t id = 0;
        PlayerIdentity identity;
        Link* link = nullptr;
        /// The joins asked for since, refused once this one is answered.
        int laterJoins = 0;
    };

    /// Answers the newcomers in the order of their joins while nobody is still arriving.
    void LetNewcomersIn();
    bool IsAnyoneArriving() const;
    void Admit(const Newcomer& newcomer);
    Lumtree_GameSpecificJoinDataModel TakeSnapshot() const;
    void CreateObject(Member& owner, CreateNetworkObjectModel object);
    void UpdateObject(Member& owner, NetworkObjectUpdateModel update);
    void Relay(Member& sender, const IncomingMessage& action, bool includeSender);
    void RememberAppearance(Member& owner, const std::string& appearance);
    void SendUpdates();
    /// A fault in a game's rules is logged, and must not take the server down.
    void TellMapGames(const std::function<void(MapGameHost&)>& call);

    RoomInfo m_Info;
    OrderedMap<uint32_t, Member> m_Members;
    std::vector<Newcomer> m_Newcomers;
    uint32_t m_LastObjectId = 0;
    /// The latest state of each object that has changed since the last batch.
    NetworkMultiObjectUpdateModel m_Batch;
    double m_SinceTick = 0;
    std::unique_ptr<MapGameHost> m_MapGames;
};

}
