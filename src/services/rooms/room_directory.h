#pragma once

#include "services/realtime/realtime_options.h"

#include <map>
#include <mutex>

namespace Services {

constexpr int DefaultRoomCapacity = 20;

struct RoomInfo {
    std::string gameSessionId;
    std::string islandName;
    /// Unique among the open rooms; it also names the room's chat channel.
    std::string name;
    int instanceNumber = 1;
    int capacity = DefaultRoomCapacity;
    /// Those in the room and those who hold a seat in it.
    int playerCount = 0;
};

struct SeatRequest {
    PlayerIdentity player;
    std::string islandName;
    /// The room wanted; empty for any room of the island.
    std::string gameSessionId;
    /// The seats of a room that has to be made.
    int capacity = DefaultRoomCapacity;
};

struct Seat {
    /// Logs in to the game server once.
    std::string playerSessionId;
    PlayerIdentity player;
    RoomInfo room;
};

/// Which rooms are open and who holds a seat in them. The web API hands seats out and the game
/// server takes them in, so any thread may call.
class RoomDirectory {
public:
    explicit RoomDirectory(std::function<double()> now);

    /// Finds a room with a free seat or makes one. None when the room asked for is full or gone.
    std::optional<Seat> Reserve(const SeatRequest& request);
    std::vector<RoomInfo> ListRooms(const std::string& islandName);

    /// Uses a reservation up; its seat then stays taken until `Release`.
    std::optional<Seat> Claim(const std::string& playerSessionId);
    void Release(const Seat& seat);
    bool IsSeatedIn(const std::string& userName, const std::string& roomName);

private:
    struct Reservation {
        Seat seat;
        double madeAt = 0;
    };
    struct Entry {
        RoomInfo info;
        std::vector<Reservation> reservations;
        std::vector<std::string> seated;
        double lastLeftAt = -std::numeric_limits<double>::infinity();

        bool IsEmpty() const { return reservations.empty() && seated.empty(); }
        RoomInfo Describe() const;
    };

    Entry* FindFreeSeat(const SeatRequest& request);
    Entry& OpenRoom(const SeatRequest& request);
    void Sweep(double now);

    std::function<double()> m_Now;
    std::mutex m_Mutex;
    /// Oldest first.
    std::vector<Entry> m_Rooms;
    uint64_t m_RoomsOpened = 0;
};

}
