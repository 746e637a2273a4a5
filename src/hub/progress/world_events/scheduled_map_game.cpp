/*
 * Matches a calendar event to this island's map game by type, giving null without `OnIsland` or a
 * map game's model.
 */
#include "hub/progress/world_events/scheduled_map_game.h"

#include "world/map_games/map_game_data_model.h"

namespace Hub {

Ref<IScheduledMapGame> IScheduledMapGames::FindGameOf(Ref<World::IWorldEventDataModel> eventModel) {
    const Ref<World::MapGameDataModel> game = eventModel.As<World::MapGameDataModel>();
    return game && OnIsland ? OnIsland->FindScheduledGame(game->GetMapGameType()) : nullptr;
}

}
