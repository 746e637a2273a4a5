#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/pointer/pointer_event.h"
#include "hub/comics/comic.h"

namespace Engine {
class Image;
class Template;
}

namespace Hub::ComicCreation {

class ComicEditor;
class ComicPanelReorderer;
class ComicPreviewCreator;
class FinishComicPanel;

/// A panel's small picture in the strip: a tap opens its menu, a drag moves it.
class ComicPanelButton : public Behaviour, public PressHandler, public DragHandler {
public:
    Ref<Sprite> GetSprite() const;
    void SetSprite(Ref<Sprite> sprite);
    Ref<Image> GetImage() const { return image; }
    Ref<RectTransform> GetRectTransform() const { return rectTransform; }

    Ref<ComicPanelReorderer> Reorderer;
    int PanelIndex = 0;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// The strip follows the pointer itself; taking the drag keeps the row from scrolling.
    bool PrepareDrag(const PointerEvent&) override { return true; }

    Ref<Image> image;
    Ref<RectTransform> rectTransform;

    LUM_TYPE(ComicPanelButton)
};

/// The row of panel pictures under the editor, with an add-panel button at its end. Dragging a
/// picture sideways moves its panel.
class ComicPanelReorderer : public Behaviour {
public:
    struct PanelPair {
        Ref<ComicPanelButton> Button;
        std::shared_ptr<ComicPanel> Panel;
    };

    static constexpr float SlotGap = 10;
    static constexpr int PictureWidth = 240;

    /// Matches the buttons to the editor's comic.
    void UpdatePanels();
    void UpdatePanelSprite(int index);
    void UpdatePanelPositions();
    /// Gives the strip's order to the comic.
    void ApplyPanelPositions();
    void OnPanelSelected(Ref<ComicPanelButton> panel, const PointerEvent& a_EventData);
    void OnPanelDeselected();
    void OpenSelectedPanel();
    void CloneSelectedPanel();
    void DeleteSelectedPanel();

    bool Dragging() const { return m_Dragging; }
    void SetDragging(bool dragging) { m_Dragging = dragging; }
    const std::vector<PanelPair>& Panels() const { return panels; }
    int SelectedIndex() const { return m_SelectedIndex; }

private:
    Routine DragPanel();
    Vector2 PointerIn(const RectTransform& rect) const;
    void MoveHeldPanel(int& current, int target);
    int FindPair(const std::shared_ptr<ComicPanel>& panel) const;

    bool m_Dragging = false;
    Ref<Template> panelButtonTemplate;
    Ref<RectTransform> panelButtonParent;
    Ref<RectTransform> draggingParent;
    Ref<ComicPreviewCreator> previewCreator;
    Ref<ComicEditor> editor;
    Ref<RectTransform> m_AddPanelButton;
    Ref<RectTransform> m_Dropdown;
    std::vector<PanelPair> panels;
    Ref<ComicPanelButton> panelBeingDragged;
    float mouseOffset = 0;
    int m_SelectedIndex = 0;
    Ref<const PointerEvent> m_PanelPressedEventData;

    LUM_TYPE(ComicPanelReorderer)
};

/// One panel's picture in the finish panel; a tap goes back to editing it.
class FinishPanelButton : public Behaviour {
public:
    void Initialize(Ref<FinishComicPanel> a_FinishPanel, Ref<Sprite> a_Sprite, int a_Index);
    void OnPress();

private:
    void OnDestroy() override;

    Ref<Image> m_Image;
    int m_Index = 0;
    Ref<FinishComicPanel> m_FinishPanel;

    LUM_TYPE(FinishPanelButton)
};

/// The whole comic, panel by panel, before it is posted.
class FinishComicPanel : public Behaviour {
public:
    static constexpr int PictureWidth = 360;

    void UpdatePanels(std::shared_ptr<Comic> a_Comic);
    void SelectPanel(int a_Index);
    void NewPanel();
    int ButtonCount() const { return int(m_PanelButtons.size()); }

private:
    Ref<RectTransform> m_PanelButtonParent;
    Ref<Template> m_PanelButtonTemplate;
    Ref<ComicEditor> m_ComicEditor;
    Ref<ComicPreviewCreator> m_PreviewCreator;
    Ref<RectTransform> m_AddPanelButton;
    std::vector<Ref<FinishPanelButton>> m_PanelButtons;
    std::shared_ptr<Comic> m_Comic;

    LUM_TYPE(FinishComicPanel)
};

}
