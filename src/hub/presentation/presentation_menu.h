#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class Button;
class ColumnLayout;
class Image;
class InputField;
class Texture;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace World {
class IslandPlayer;
class PlayerInteractable;
}

namespace Hub {

/// A host's control panel for a live show on the events island: where to stand, which way to
/// face, how big to be, and what the stage's two screens show. What the audience sees goes through
/// the event tools, which send it to the whole room.
class Play_PresentationMenu_UIScreen : public ComponentSingleton<Play_PresentationMenu_UIScreen> {
public:
    struct Tab {
        Ref<Button> tabButton;
        Ref<SceneObject> content;

        void Show() const;
        void Hide() const;

        LUM_RECORD(Tab)
    };

    /// Opens the menu's screen, for the developer panel.
    static void OpenMenu();

    void Close();
    /// Anchors and pivot alike; a menu in the lower half grows upward.
    void SetAnchor(float x, float y);
    void SetPosition(float x, float y);

    void Maximize();
    void Minimize();
    void ToggleMinimize();
    void ViewTab(int index);

    void TravelToEventIsland();
    void TeleportStageLeft();
    void TeleportStageRight();
    void TeleportCouchLeft();
    void TeleportCouchRight();

    void SetAvatarSize(const std::string& text);
    void SetLoopingAnimation(bool loops);
    void SetBoldUsername(bool bold);

    void PreviewLeftScreenImageURL(const std::string& url);
    void SetLeftScreenImageURL();
    void PreviewRightScreenImageURL(const std::string& url);
    void SetRightScreenImageURL();

private:
    /// One of the stage's two screens, as the menu shows it.
    struct ScreenControls {
        Ref<InputField> field;
        Ref<Image> preview;
        Ref<Button> set;
    };

    void OnCreate() override;
    void OnOpened();

    void StartMove(Vector3 target);
    void StartSit(Ref<World::PlayerInteractable> prop);
    Routine MoveTo(Vector3 target);
    Routine SitOn(Ref<World::PlayerInteractable> prop);
    Routine TurnToAudience(Ref<World::IslandPlayer> player);
    /// Gets up and stops talking; ends once the player can walk.
    Routine StandUp(Ref<World::IslandPlayer> player);
    Routine WaitUntilOnStage();

    void Preview(ScreenControls controls, const std::string& url);
    void ShowPreview(ScreenControls controls, Ref<Texture> picture);
    ScreenControls Left() const {
        return {m_LeftScreenURLField, m_LeftScreenPreviewImage, m_LeftScreenSetButton};
    }
    ScreenControls Right() const {
        return {m_RightScreenURLField, m_RightScreenPreviewImage, m_RightScreenSetButton};
    }

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    std::vector<Tab> m_Tabs;
    Ref<RectTransform> m_PopupParent;
    Ref<SceneObject> m_MenuParent;
    Ref<InputField> m_LeftScreenURLField, m_RightScreenURLField;
    Ref<Image> m_LeftScreenPreviewImage, m_RightScreenPreviewImage;
    Ref<Button> m_LeftScreenSetButton, m_RightScreenSetButton;

    Ref<ColumnLayout> m_PopupParentLayoutGroup;
    bool m_LoopingAnimation = false;

    LUM_TYPE(Play_PresentationMenu_UIScreen)
};

}
