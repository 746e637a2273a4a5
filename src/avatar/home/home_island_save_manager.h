#pragma once

#include "avatar/home/home_island_save_data.h"

namespace Avatar {

class HomeIslandAssetLoader;
class HomeIslandFurnishingManager;
class HomeIslandNodeManager;

/// Stores the room as one text in the player's save, and reads it back.
class HomeIslandSaveManager : public Behaviour {
public:
    static constexpr std::string_view SaveKey = "home_island";

    void Initialise(Ref<HomeIslandFurnishingManager> furnishingManager,
                    Ref<HomeIslandNodeManager> nodeManager);

    /// None when nothing is stored, or nothing that can be read.
    static std::optional<HomeIslandSaveData> Load();
    /// One of the default layouts. Throws if the scene's text is no layout.
    HomeIslandSaveData LoadTest(int index) const;
    /// False when the save is locked; the room then still counts as changed.
    bool Save();

private:
    Ref<HomeIslandAssetLoader> m_AssetLoader;

    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    Ref<HomeIslandNodeManager> m_NodeManager;

    LUM_TYPE(HomeIslandSaveManager)
};

}
