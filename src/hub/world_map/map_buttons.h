#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class Button;
class Material;
class MeshRenderer;
class Text;
class Toggle;
}

namespace Hub {

class Map_MapManager;

/// Lies over an island's model on the map. A tap brings out the buttons that lead there.
class Map_IslandButton_Template : public Behaviour {
public:
    const std::string& GetSceneName() const { return m_SceneName; }

    void SelectIsland();
    void DeselectIsland();
    /// Puts the player's marker here, if this is the current island.
    void UpdateTravelState();
    void UpdateEventsIslandLockedState(bool a_IsLocked);
    void ShowServerBrowserForLevel();
    void LoadIntoScene();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool IsCurrentIsland() const;
    bool IsClosedToPlayer() const;
    /// The tutorial allows only one island.
    bool IsBarredByTutorial() const;

    /// By default the name in the island's model.
    std::string m_IslandName;
    std::string m_SceneName;
    Ref<Text> m_Text;
    Ref<Button> m_TravelButton;
    Ref<Button> m_InstanceButton;
    Ref<SceneObject> m_IslandTextObject;
    /// By default the one above.
    Ref<Map_MapManager> m_MapManager;
    float m_PlayerTrackerOffset = 100;
    bool m_DisabledIfGuest = false;
    bool m_DisableInstanceButton = false;

    // The events island, which is locked between events
    bool m_IsEventsIslandButton = false;
    Ref<Button> m_EventCalendarButton, m_EventHelpButton;
    Ref<MeshRenderer> m_MiniIslandMeshRenderer;
    Ref<Material> m_GreyscaleMaterial, m_ColorMaterial;
    Ref<SceneObject> m_LockedObjectParent, m_LockedTextParent, m_UnlockedTextParent;
    Ref<Text> m_NextEventText, m_EventEndsInText;

    LUM_TYPE(Map_IslandButton_Template)
};

/// An advert on the map, which leads to another app or to its page in the store.
class Map_ExternalLink_Template : public Behaviour {
public:
    static constexpr const char* AD_SUFFIX = " [AD]";

    void SelectLink();
    void DeselectLink() { m_TravelButton->SetActive(false); }
    void ShowLinkerUI();
    void LinkToOtherGame();

private:
    void OnCreate() override;

    Ref<SceneObject> m_TravelButton;
    /// By default the one above.
    Ref<Map_MapManager> m_MapManager;
    std::string m_linkName;
    Ref<Text> m_Text;
    std::string m_androidStoreLink;
    std::string m_androidBundleId;

    LUM_TYPE(Map_ExternalLink_Template)
};

/// A checkbox for one brand's island.
class IslandSelectionToggle : public Behaviour {
public:
    int BrandID = 0;

    void Initialise(int a_BrandID, const std::string& a_BrandName);
    Ref<Toggle> GetToggleComponent() const { return m_Toggle; }

private:
    Ref<Toggle> m_Toggle;
    Ref<Text> m_Text;

    LUM_TYPE(IslandSelectionToggle)
};

}
