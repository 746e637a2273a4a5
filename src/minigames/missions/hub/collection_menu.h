#pragma once

#include "minigames/framework/loading/asset_loaders.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu::Vantrix {

/// The hub's collection button, which slides aside while the collection is open.
class ClueProgressMenuButton : public DefaultButton {
public:
    bool isAnimatedIn = true;
    Vector2 originPosition;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

private:
    void OnStart() override;

    LUM_TYPE(ClueProgressMenuButton)
};

/// Enlarges a picture in the middle of the screen, tilted, until it is tapped again.
class ClueImagePreviewPanel : public ClickableWidget {
public:
    /// It covers the screen: it does not swell under the pointer as a button does.
    ClueImagePreviewPanel() { m_HoverScale = m_PressScale = 1; }

    Action<> onClose;
    Ref<SceneObject> containerTransform;
    Ref<Image> backgroundImage;
    float scaleFactor = 2;
    Vector3 originPostion;
    Ref<SceneObject> imageObject;

    /// Takes the picture under its holder, where it stands.
    void SetContent(Ref<SceneObject> image);
    /// Puts the picture back under `home` as it was laid out before, whatever pose a press on
    /// its button had given it when it was taken.
    void PutContentBack(Ref<SceneObject> home);
    void AnimateIn();
    void AnimateOut();

private:
    /// How the picture was laid out in its place.
    struct Layout {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        float depth = 0;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
        int siblingIndex = 0;
    };

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnLateFrame() override;
    void CoverCanvas(const std::array<Vector3, 4>& corners);

    std::optional<Layout> m_ContentLayout;

    LUM_TYPE(ClueImagePreviewPanel)
};

/// A held clue's card: its number, name, story and place, with its large icon, its place's photo
/// and its branch's badge; the icon and the photo can be enlarged.
class ClueInfoPanel : public Behaviour {
public:
    Ref<Template> PollingMessageTemplate;
    Ref<Template> ClueImagePreviewTemplate;
    Action<> onClosed;
    Ref<Text> numTextField;
    Ref<Text> nameTextField;
    Ref<Text> titleTextField;
    Ref<Text> infoTextField;
    Ref<Text> branchTextField;
    Ref<Text> locationTextField;
    Ref<Image> backgroundImage;
    Ref<SceneObject> clueIconObject;
    Ref<SceneObject> branchIconObject;
    Ref<Image> locationImage;
    Ref<SceneObject> branchContainerTransform;
    Ref<SceneObject> iconContainerTransform;
    Ref<SceneObject> locationContainerTransform;
    Ref<SceneObject> panelTransform;
    bool isInteractionEnabled = true;
    Vector3 panelOriginPosition;

    void SetData(const std::string& name);
    void AnimateIn();
    void AnimateOut();
    void OnEventClueIconPress();
    void OnEventLocationImagePress();
    void OnEventClosePress();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowLoaded(std::vector<Ref<SceneObject>> waiting);
    void Preview(Ref<SceneObject> image, float scale, Ref<SceneObject> home);
    float GetDrop() const;

    std::unique_ptr<ResourcesLoader> m_Loader;

    LUM_TYPE(ClueInfoPanel)
};

/// The whole collection in a grid: held clues open their cards, missing ones say how to get them.
class ClueHuntPlayerProgressMenu : public Behaviour {
public:
    Event<> onClosed;
    Ref<Template> FoundItemTemplate;
    Ref<Template> LockedItemTemplate;
    Ref<Template> SpacerTemplate;
    Ref<Template> ClueInfoTemplate;
    Ref<Template> ClueConfirmMessageTemplate;
    Ref<Text> progressTextField;
    Ref<SceneObject> panelContainerTransform;
    Ref<SceneObject> contentTransform;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    Vector3 panelOriginPosition;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnEventClosePress();

private:
    void OnCreate() override;
    void AddItem(const VantrixInfoData& clue, const PlayerGameData& player);
    float GetScreenWidth() const;

    LUM_TYPE(ClueHuntPlayerProgressMenu)
};

}
