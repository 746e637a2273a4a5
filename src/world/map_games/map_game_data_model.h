#pragma once

#include "network/wire/map_games/control_models.h"
#include "world/session/island_model.h"

namespace World {

/// What the calendar and the popups know of a map game.
class MapGameDataModel : public DataAsset, public IWorldEventDataModel {
public:
    MapGameType GetMapGameType() const { return m_MapGameType; }
    Ref<Sprite> GetIcon() const { return m_Icon; }

private:
    MapGameType m_MapGameType = MapGameType::INVALID;
    Ref<Sprite> m_Icon;

    LUM_TYPE(MapGameDataModel)
};

/// The table of all map games, loaded on first use.
class MapGameDataModelList {
public:
    static const MapGameDataModelList& Instance();

    Ref<MapGameDataModel> GetMapGameDataModel(MapGameType type) const;

private:
    MapGameDataModelList();
    bool IsMapGameDataValid() const;

    std::vector<Ref<MapGameDataModel>> m_MapGameModels;
};

}
