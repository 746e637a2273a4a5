#pragma once

#include "core/singletons/component_singleton.h"
#include "world/map_games/map_game_base.h"

namespace World {

class MapGameTrigger;

/// Holds an island's map games by type and hands the server's calls to the one it last addressed.
class MapGameManager : public ComponentSingleton<MapGameManager>,
                       public IIslandMapGames,
                       public Hub::IScheduledMapGames {
public:
    /// A second game of a type is refused with an error; the first stays.
    void RegisterMapGame(Ref<MapGameBase> mapGame, MapGameType type);
    Ref<MapGameBase> TryGetMapGame(MapGameType type) const;
    Ref<MapGameBase> GetCurrentMapGame() const { return CurrentMapGame; }

    void StartEnrollingMapGame(MapGameType type, float startTime);
    void StartCurrentMapGame(const std::vector<uint32_t>& enrolledPlayers) override;
    void EndCurrentMapGame();
    /// From the room's snapshot, once its players have been spawned.
    void UpdateMapGameState(const MapGameStateModel& model);
    /// Applies who may see whom again, after a player has been spawned.
    void UpdatePlayerVisibility();

    void RegisterTrigger(Ref<MapGameTrigger> trigger);
    void ResetAllMapGameTriggers();

    /// Undoes the current game for the local player and forgets it.
    void AbortLocalMapGame();
    /// The room is left or lost.
    void OnLeftRoom();
    /// -1 without a current game.
    int GetNumPlayersEnrolled() const;
    void CHEAT_EndMapGame();

    MapGameType GetCurrentMapGameType() const override;
    void EnrolLocalPlayer() override;
    void UnenrolLocalPlayer() override;
    Ref<Hub::IScheduledMapGame> FindScheduledGame(MapGameType type) const override;
    Ref<Hub::IScheduledMapGame> GetCurrentScheduledGame() const override { return CurrentMapGame; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGameEnrolled(Ref<Hub::IScheduledMapGame> game);

    OrderedMap<MapGameType, Ref<MapGameBase>> m_MapGames;
    std::vector<Ref<MapGameTrigger>> m_Triggers;
    Ref<MapGameBase> CurrentMapGame;

    LUM_TYPE(MapGameManager)
};

}
