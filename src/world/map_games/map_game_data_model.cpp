/*
 * Loads the map game models from the asset folder into a shared list, checks the list while it is
 * built, and looks models up by game type. A failed check is only logged, so callers still get the
 * list and must handle an empty reference.
 */
#include "world/map_games/map_game_data_model.h"

#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE(World::MapGameDataModel, Engine::DataAsset,
             Fields(m_MapGameType, m_EventName, m_Island, m_Icon))

namespace World {

const MapGameDataModelList& MapGameDataModelList::Instance() {
    return ReadOncePerListing([] { return MapGameDataModelList(); });
}

MapGameDataModelList::MapGameDataModelList()
    : m_MapGameModels(Assets::LoadAll<MapGameDataModel>("Model Data/Map Game Models")) {
    if (!IsMapGameDataValid())
        Log::Error(
            "Invalid Map Game Data. Ensure every map game in the MapGameType enum has a "
            "valid model and all fields are filled out and that the Game Type field matches.");
}

Ref<MapGameDataModel> MapGameDataModelList::GetMapGameDataModel(MapGameType type) const {
    for (const Ref<MapGameDataModel>& model : m_MapGameModels)
        if (model->GetMapGameType() == type)
            return model;
    return {};
}

bool MapGameDataModelList::IsMapGameDataValid() const {
    std::vector<MapGameType> types = EnumValues<MapGameType>();
    std::erase(types, MapGameType::INVALID);
    // Equal sizes plus a match for each type rule out duplicates: with three types and three
    // models, two models sharing a type leave another type unmatched, and its lookup comes back
    // empty.
    return m_MapGameModels.size() == types.size() &&
           std::ranges::all_of(types, [&](MapGameType type) {
               const Ref<MapGameDataModel> model = GetMapGameDataModel(type);
               return model && !model->GetEventName().empty() && model->GetIsland();
           });
}

}
