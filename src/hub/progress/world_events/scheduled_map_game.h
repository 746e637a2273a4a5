#pragma once

#include "hub/progress/world_events/world_event_object.h"
#include "network/wire/map_games/map_game_type.h"

namespace World {
class SpawnBeacon;
}

namespace Hub {

/// A map game, as the schedule and its popup see it.
class IScheduledMapGame {
public:
    using GameEvent = Event<Ref<IScheduledMapGame>>;

    GameEvent OnLocalPlayer_Unenrolled;
    GameEvent OnGameState_Changed;
    GameEvent OnGameEnd_WithReference;

    virtual MapGameState GetGameState() const = 0;
    virtual bool IsLocalPlayerEnrolled() const = 0;
    /// The event that this round belongs to; it may be null.
    virtual WorldEvent GetMapGameEvent() const = 0;
    /// Where a player who joins from the schedule is put; it may be none.
    virtual Ref<World::SpawnBeacon> GetMapGameSpawnBeacon() const = 0;

    bool CanEnrolPlayer() const { return GetGameState() == MapGameState::PREGAME; }

protected:
    virtual ~IScheduledMapGame() = default;
};

/// An island's map games. Their manager sets `OnIsland` to itself when it is created.
class IScheduledMapGames {
public:
    static inline Ref<IScheduledMapGames> OnIsland;

    IScheduledMapGame::GameEvent OnPlayerEnrolledIntoMapGame;

    /// None for a special event's model, and where this island does not have the game.
    static Ref<IScheduledMapGame> FindGameOf(Ref<World::IWorldEventDataModel> eventModel);

    // Both may give none.
    virtual Ref<IScheduledMapGame> FindScheduledGame(MapGameType type) const = 0;
    virtual Ref<IScheduledMapGame> GetCurrentScheduledGame() const = 0;

protected:
    virtual ~IScheduledMapGames() = default;
};

/// Subscribes `listener` unless it is subscribed already.
template <class... Args>
void ListenOnce(Event<Args...>& event, const std::type_identity_t<Action<Args...>>& listener) {
    if (!event.Contains(listener))
        event.Add(listener);
}

}
