/*
 * Gathers the room from the furnishing and node managers into one layout, writes it as JSON under
 * a single key, and reads it back. Save needs Initialise to have run, while Load and LoadTest do
 * not use what it sets.
 */
#include "avatar/home/home_island_save_manager.h"

#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"

LUM_DESCRIBE(Avatar::HomeIslandSaveManager, Engine::Behaviour, Fields(m_AssetLoader))

namespace Avatar {

void HomeIslandSaveManager::Initialise(Ref<HomeIslandFurnishingManager> furnishingManager,
                                       Ref<HomeIslandNodeManager> nodeManager) {
    m_FurnishingManager = furnishingManager;
    m_NodeManager = nodeManager;
}

std::optional<HomeIslandSaveData> HomeIslandSaveManager::Load() {
    // A player who has never saved gets none without a warning; the warning below is for text that
    // fails to parse.
    if (!vyxPrefs::HasKey(SaveKey))
        return std::nullopt;
    std::optional<HomeIslandSaveData> layout =
        HomeIslandSaveData::Parse(vyxPrefs::GetValue<std::string>(SaveKey));
    if (!layout)
        Log::Warning("The stored home island cannot be read; showing the default room.");
    return layout;
}

HomeIslandSaveData HomeIslandSaveManager::LoadTest(int index) const {
    std::optional<HomeIslandSaveData> layout =
        HomeIslandSaveData::Parse(m_AssetLoader->GetLayoutAssetByID(index));
    // Nothing is left to fall back on after a default layout, so this throws where Load returns
    // none.
    if (!layout)
        throw std::runtime_error(fmt::format("Default layout {} is not a room.", index));
    return std::move(*layout);
}

bool HomeIslandSaveManager::Save() {
    // Ends the selection before the records are collected below.
    m_FurnishingManager->DeselectFurnishing();

    HomeIslandSaveData layout;
    layout.m_Blueprint = m_NodeManager->GetCurrentBlueprint();
    layout.m_FloorColourID = m_FurnishingManager->GetFloorTexture();
    layout.m_WallColourID = m_FurnishingManager->GetWallTexture();
    for (const FurnishingRecord& record : m_FurnishingManager->GetRecords())
        layout.Add(record);

    vyxPrefs::Set(SaveKey, ToJson(layout));
    // A locked save leaves the room marked as changed and adds nothing to the daily goal.
    if (vyxPrefs::IsLocked())
        return false;
    m_FurnishingManager->IsDirty = false;
    Hub::DailyGoalsManager::Add("HOME_DECORATE");
    return true;
}

}
