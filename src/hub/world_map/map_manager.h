#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
class ScrollView;
}

namespace Ui {
class vyxEventScriptableMethod;
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

class Map_ExternalLink_Template;
class Map_IslandButton_Template;
class MusicDefinition;
class OpenServerBrowser;

/// The world map. A camera of its own films little models of the islands into a picture that
/// scrolls sideways, and a button is laid over each.
class Map_MapManager : public Behaviour {
public:
    /// How far below its model's point in the picture a button is placed, from its own anchor.
    static constexpr float m_buttonOffset = 650;

    Ref<SceneObject> GetPlayerTracker() const { return m_PlayerTracker; }

    void ResetSelection();
    /// From the left edge of the picture.
    void CenterScrollAreaOnPosition(float x);
    void ShowTravelButtonArrow() { ShowTutorialArrows(true); }
    void OpenServerBrowserForIsland(const std::string& a_islandName,
                                    const std::string& a_sceneName);
    void LoadIntoScene(const std::string& a_islandName, const std::string& a_sceneName);
    void OnQuitButton();

private:
    void OnCreate() override;
    void OnEnable() override { ResetSelection(); }
    void OnDestroy() override;
    void OnRectChanged() override;

    void SetUpStage();
    Routine BuildPicture();
    void PlaceButtons();
    /// Or hides both.
    void Place(Ref<SceneObject> button, Ref<SceneObject> model, bool shows) const;
    void OnOpen();
    void CenterOnTutorialIsland();
    void OnClose();
    void ShowTutorialArrows(bool isIslandSelected);

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    /// Each list of models goes with the list of buttons in the same order.
    std::vector<Ref<Map_IslandButton_Template>> m_IslandButtons;
    std::vector<Ref<Map_ExternalLink_Template>> m_ExternalLinks;
    std::vector<Ref<SceneObject>> m_IslandMeshs;
    std::vector<Ref<SceneObject>> m_ExternalLinkMeshes;
    /// Holds the camera and the models, laid out for a view that is two units high.
    Ref<SceneObject> m_Stage;
    Ref<Camera> m_islandMeshCamera;
    Ref<RawImage> m_contentRender;
    Ref<SceneObject> m_PlayerTracker;
    Ref<ScrollView> m_MapScroll;
    Ref<vyxEventScriptableMethod> m_CloseMainUIMethod, m_OpenMainUIMethod;
    Ref<OpenServerBrowser> m_OpenBrowserMethod;
    Ref<MusicDefinition> m_Music;
    Ref<SceneObject> m_SelectIslandTutorialArrow, m_TravelIslandTutorialArrow;
    Ref<SceneObject> m_EventAlternateSelectIslandTutorialArrow,
        m_EventAlternateTravelIslandTutorialArrow;

    Ref<RenderTexture> m_MapRenderTexture;
    Ref<MusicDefinition> m_PreviousMusic;
    bool m_InitialisingRenderTexture = false;

    LUM_TYPE(Map_MapManager)
};

}
