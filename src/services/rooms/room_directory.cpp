/*
 * Takes a seat through its life: `Reserve` holds it under a fresh id, `Claim` trades that id for
 * an entry among the seated, and `Release` frees it. These calls, like `ListRooms` and
 * `IsSeatedIn`, lock the one mutex, and the private helpers count on it being held. No timer runs:
 * `Reserve`, `ListRooms` and `Claim` begin with `Sweep`, which drops what has lapsed.
 */
#include "services/rooms/room_directory.h"

#include <sodium.h>

namespace Services {

namespace {

constexpr double ReservationSeconds = 60;
/// Whoever is alone in a room and picks it from the list leaves it before asking for it again.
constexpr double EmptyRoomSeconds = 60;

// Gives 32 hex digits after the prefix. The id must be hard to guess, since it is all that `Claim`
// asks for.
std::string NewPlayerSessionId() {
    std::array<uint8_t, 16> secret;
    randombytes_buf(secret.data(), secret.size());
    return fmt::format("seat-{:02x}", fmt::join(secret, ""));
}

}

RoomInfo RoomDirectory::Entry::Describe() const {
    RoomInfo described = info;
    described.playerCount = static_cast<int>(reservations.size() + seated.size());
    return described;
}

RoomDirectory::RoomDirectory(std::function<double()> now) : m_Now(std::move(now)) {
    // 1 means that the library was initialised before, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The source of random numbers cannot be opened");
}

std::optional<Seat> RoomDirectory::Reserve(const SeatRequest& request) {
    // Read before the lock is taken, here and in the other methods, so that the callback never
    // runs with the mutex held.
    const double now = m_Now();
    const std::lock_guard lock(m_Mutex);
    Sweep(now);
    // A player holds one reservation at most, or asking again and again would fill every room.
    for (Entry& room : m_Rooms) {
        // Done before the search, so the player's old place counts as free: one of 20 holders in a
        // room for 20 can ask for it again. The old reservation is gone even when the request then
        // fails.
        std::erase_if(room.reservations, [&](const Reservation& held) {
            return held.seat.player.userName == request.player.userName;
        });
    }

    Entry* room = FindFreeSeat(request);
    if (!room && !request.gameSessionId.empty())
        return std::nullopt;
    if (!room)
        room = &OpenRoom(request);
    Seat& seat =
        room->reservations.emplace_back(Seat{NewPlayerSessionId(), request.player}, now).seat;
    // Described once the reservation is in, so the count includes the player: the first in a new
    // room sees 1.
    seat.room = room->Describe();
    return seat;
}

std::vector<RoomInfo> RoomDirectory::ListRooms(const std::string& islandName) {
    const double now = m_Now();
    const std::lock_guard lock(m_Mutex);
    Sweep(now);
    std::vector<RoomInfo> rooms;
    for (const Entry& room : m_Rooms) {
        // An empty room stays open for a while and `Reserve` can still pick it, but it is not
        // listed.
        if (room.info.islandName == islandName && !room.IsEmpty())
            rooms.push_back(room.Describe());
    }
    return rooms;
}

std::optional<Seat> RoomDirectory::Claim(const std::string& playerSessionId) {
    const double now = m_Now();
    const std::lock_guard lock(m_Mutex);
    Sweep(now);
    for (Entry& room : m_Rooms) {
        const auto held = std::ranges::find_if(room.reservations, [&](const Reservation& each) {
            return each.seat.playerSessionId == playerSessionId;
        });
        if (held == room.reservations.end())
            continue;
        // The seat moves from one list to the other under a single lock, so the room's count stays
        // the same and nobody can take the place in between.
        Seat seat = std::move(held->seat);
        room.reservations.erase(held);
        room.seated.push_back(seat.player.userName);
        return seat;
    }
    return std::nullopt;
}

void RoomDirectory::Release(const Seat& seat) {
    const double now = m_Now();
    const std::lock_guard lock(m_Mutex);
    for (Entry& room : m_Rooms) {
        // A name can be seated twice, as a seated player may reserve and claim again. Each release
        // removes one entry.
        const auto sitter = std::ranges::find(room.seated, seat.player.userName);
        if (room.info.gameSessionId == seat.room.gameSessionId && sitter != room.seated.end()) {
            room.seated.erase(sitter);
            room.lastLeftAt = now;
        }
    }
}

bool RoomDirectory::IsSeatedIn(const std::string& userName, const std::string& roomName) {
    const std::lock_guard lock(m_Mutex);
    return std::ranges::any_of(m_Rooms, [&](const Entry& room) {
        return room.info.name == roomName && std::ranges::count(room.seated, userName) > 0;
    });
}

// Prefers the oldest room with people or reservations in it, and falls back on the oldest empty
// one: with an empty room first and one of 3 out of 20 second, the second is chosen.
RoomDirectory::Entry* RoomDirectory::FindFreeSeat(const SeatRequest& request) {
    Entry* emptyRoom = nullptr;
    for (Entry& room : m_Rooms) {
        const bool isWanted =
            room.info.islandName == request.islandName &&
            (request.gameSessionId.empty() || request.gameSessionId == room.info.gameSessionId);
        if (!isWanted || room.Describe().playerCount >= room.info.capacity)
            continue;
        if (!room.IsEmpty())
            return &room;
        emptyRoom = emptyRoom ? emptyRoom : &room;
    }
    return emptyRoom;
}

RoomDirectory::Entry& RoomDirectory::OpenRoom(const SeatRequest& request) {
    RoomInfo info{.gameSessionId = fmt::format("room-{}", ++m_RoomsOpened),
                  .islandName = request.islandName,
                  .capacity = request.capacity};
    const auto hasSameNumber = [&](const Entry& room) {
        return room.info.islandName == info.islandName &&
               room.info.instanceNumber == info.instanceNumber;
    };
    // Takes the lowest free number: with 1 and 3 open, the new room is 2. The session id comes
    // from a counter and is not reused like this.
    while (std::ranges::any_of(m_Rooms, hasSameNumber))
        ++info.instanceNumber;
    info.name = fmt::format("{} {}", info.islandName, info.instanceNumber);
    return m_Rooms.emplace_back(std::move(info));
}

void RoomDirectory::Sweep(double now) {
    for (Entry& room : m_Rooms) {
        std::erase_if(room.reservations, [&](const Reservation& held) {
            // The distance counts in both directions, because the clock may jump back: a
            // reservation made at 1000 lapses at 1061, and also if the clock falls to 930.
            return std::abs(now - held.madeAt) > ReservationSeconds;
        });
    }
    // Runs after the reservations are swept, as that may have emptied a room. One that nobody ever
    // left has minus infinity as its time and goes at once.
    std::erase_if(m_Rooms, [&](const Entry& room) {
        return room.IsEmpty() && std::abs(now - room.lastLeftAt) > EmptyRoomSeconds;
    });
}

}
