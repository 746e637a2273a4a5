#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace World {

enum class IslandID { MAIN, BRKW, ZQVU, SKRL, HOME, TLMR, VRNA, PLST, TUTO, EVENT, CIRCLE };

/// What menus and loading screens know of an island.
class IslandModel : public DataAsset {
public:
    IslandID GetIslandID() const { return m_IslandID; }
    const std::string& GetIslandName() const { return m_IslandName; }
    const std::string& GetSceneName() const { return m_SceneName; }
    Ref<Sprite> GetSprite() const { return m_Sprite; }

private:
    IslandID m_IslandID = IslandID::MAIN;
    std::string m_IslandName;
    std::string m_SceneName;
    Ref<Sprite> m_Sprite;

    LUM_TYPE(IslandModel)
};

/// The table of all islands, loaded on first use.
class IslandModelList {
public:
    static const IslandModelList& Instance();

    Ref<IslandModel> GetIslandDataModel(IslandID id) const;
    Ref<IslandModel> GetIslandDataModel(std::string_view sceneName) const;
    const std::vector<Ref<IslandModel>>& GetIslandModels() const { return m_IslandModels; }
    /// A room as players know it, "Lumtree Island 2" for "MAIN_island 2": the island's name
    /// and the room's number. A room of no known island keeps its own name.
    std::string GetRoomLabel(const std::string& roomName) const;

    /// Empty for an island that has no model.
    static std::string GetIslandSceneName(IslandID id);
    /// Whether that island's scene is the active one.
    static bool IsCurrentIsland(IslandID id);
    /// One model for each island, each with a name and a scene.
    static bool IsIslandModelDataValid(const std::vector<Ref<IslandModel>>& models);

private:
    IslandModelList();

    std::vector<Ref<IslandModel>> m_IslandModels;
};

/// Something that takes place on an island: a map game or a special event.
class IWorldEventDataModel {
public:
    virtual ~IWorldEventDataModel() = default;

    const std::string& GetEventName() const { return m_EventName; }
    void SetEventName(std::string name) { m_EventName = std::move(name); }
    Ref<IslandModel> GetIsland() const { return m_Island; }
    void SetIsland(Ref<IslandModel> island) { m_Island = island; }

protected:
    std::string m_EventName;
    Ref<IslandModel> m_Island;
};

/// A special event of the world's calendar.
class WorldEventDataModel : public Tracked, public IWorldEventDataModel {};

}
