#pragma once

#include "avatar/home/home_island_save_data.h"

namespace Engine {
class NavSurface;
}

namespace Avatar {

class HomeIslandAssetLoader;
class HomeIslandCamera;
class HomeIslandFurnishingManager;
class HomeIslandNodeManager;
class HomeIslandSaveManager;
class HomeIslandUI;

/// Bakes the home's walkable ground again when the furniture has changed.
class HomeIslandNavMeshManager : public Behaviour {
public:
    /// The avatar is never part of it: a surface leaves out whatever belongs to an agent.
    void BuildNavMesh();

private:
    Ref<NavSurface> m_Surface;

    LUM_TYPE(HomeIslandNavMeshManager)
};

/// Starts the home island's other managers, which share its object, loads the room, and switches
/// edit mode on and off.
class HomeIslandManager : public Behaviour {
public:
    static bool IsOnHomeIsland() { return bool(m_Current); }
    static bool IsInFurnishingMode() { return m_Current && m_Current->m_IsInFurnishingMode; }

    Ref<HomeIslandUI> GetUI() const { return m_UI; }

    /// The stored layout, or else the default one. Unsaved changes are lost.
    void LoadHomeIsland();
    void LoadTest(int layoutIndex);
    void EnterFurnishingMode();
    void ExitFurnishingMode();
    void ReturnToMainMenu();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitialiseManagers();
    void InitialiseUI();
    void LoadLayout(const HomeIslandSaveData& layout);
    void SetFurnishingMode(bool on);

    static inline Ref<HomeIslandManager> m_Current;

    Ref<HomeIslandCamera> m_FurnishingModeCamera;
    Ref<HomeIslandUI> m_UI;
    Ref<HomeIslandNavMeshManager> m_NavMeshManager;
    /// Lets presses reach the furniture; enabled only in edit mode.
    Ref<Component> m_Raycaster;

    Ref<HomeIslandAssetLoader> m_AssetLoader;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    Ref<HomeIslandNodeManager> m_NodeManager;
    Ref<HomeIslandSaveManager> m_SaveManager;
    bool m_IsInFurnishingMode = false;
    bool m_AreManagersInitialised = false;
    bool m_isUIInitialised = false;

    LUM_TYPE(HomeIslandManager)
};

}
