#pragma once

// The avatar creator's grids of parts, and the buttons that fill and scroll them.

#include "avatar/appearance/avatar_appearance_data.h"
#include "avatar/parts/avatar_component.h"

namespace Engine {
class Button;
class GridLayout;
class Image;
class ScrollView;
}

namespace Avatar {

class AvatarCreatorPanel;

using ChangeAvatarComponent = Action<Ref<AvatarComponent>>;

/// One part in a grid. It stays blank, and does nothing, until its picture is there.
class AvatarGridSelectorButton : public Behaviour {
public:
    void Setup(Ref<AvatarComponent> part, const ChangeAvatarComponent& callback);
    void SelectThisAsset() const { m_changeCallback(m_assetComponent); }
    /// Rings the part if the look has it on.
    void ShowWorn(const AvatarAppearanceData& look);

private:
    void Show(Ref<Sprite> sprite, Color color);

    Ref<Image> m_buttonImage;
    Ref<Button> m_button;
    Ref<SceneObject> m_WornMark;
    /// What a colour is shown on; with none, the image's own shape.
    Ref<Sprite> m_GenericColourImage;

    Ref<AvatarComponent> m_assetComponent;
    ChangeAvatarComponent m_changeCallback;

    LUM_TYPE(AvatarGridSelectorButton)
};

/// The main grid of parts, and the grid of colours that some kinds of part bring.
class AvatarGridSelectionPanel : public Behaviour {
public:
    using Parts = std::vector<Ref<AvatarComponent>>;

    /// Set by a purchase: the main grid fills itself again.
    static inline bool NeedOwnedItemsUpdated = false;

    /// Late in each frame in which a grid has changed.
    Event<> GridSelectionPanelUpdatedEvent;
    /// Whenever the main grid is filled.
    Event<> OnSelection_Opened;

    void Open(const Parts& parts, const ChangeAvatarComponent& callback, AVATARPIECE piece);
    void OpenColor(const Parts& parts, const ChangeAvatarComponent& callback);
    void CloseColor();

    AVATARPIECE GetLastPieceTypeLoaded() const { return m_lastPieceTypeLoaded; }
    Ref<RectTransform> GetContentArea() const { return m_contentArea; }
    Ref<RectTransform> GetViewport() const { return m_Viewport; }

private:
    void OnLateFrame() override;
    void Fill(const RectTransform& area, Ref<AvatarGridSelectorButton> buttonTemplate,
              const Parts& parts, const ChangeAvatarComponent& callback);
    void MarkWornParts();

    Ref<AvatarGridSelectorButton> m_selectionButtonTemplate;
    Ref<AvatarGridSelectorButton> m_selectionColorButtonTemplate;
    Ref<RectTransform> m_contentArea;
    Ref<RectTransform> m_colorContentArea;
    Ref<RectTransform> m_Viewport;
    Ref<SceneObject> m_ColorScrollArea;
    /// Whose edited look the grids mark.
    Ref<AvatarCreatorPanel> m_CreatorPanel;
    std::optional<AvatarAppearanceData> m_MarkedLook;

    AVATARPIECE m_lastPieceTypeLoaded = AVATARPIECE::INVALID;
    ChangeAvatarComponent m_LastCallback;
    bool m_GridUpdated = false;

    LUM_TYPE(AvatarGridSelectionPanel)
};

/// A category: fills the grids with the player's parts of one kind, and is not interactable while
/// they show.
class AvatarOpenSelectionGridButton : public Behaviour {
public:
    void OnButtonClick();
    void ChangeDisplayedComponents(AVATARPIECE piece) { m_ComponentTypeToShow = piece; }

private:
    void OnCreate() override;
    void ShowChosen(bool chosen);

    AVATARPIECE m_ComponentTypeToShow = AVATARPIECE::TOP;
    Ref<AvatarGridSelectionPanel> m_selectionPanel;
    Ref<AvatarCreatorPanel> m_creatorPanel;
    Ref<SceneObject> m_ChosenMark;

    LUM_TYPE(AvatarOpenSelectionGridButton)
};

/// The two buttons that scroll the main grid by a row.
class Avatar_GridDisplayButtons : public Behaviour {
public:
    /// Toward the top.
    void IncrementScrollView();
    void DecrementScrollView();
    void UpdateButtonState();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Returns the new position, which may lie beyond the ends.
    float ScrollByRows(int rows);
    void ShowButtons(bool up, bool down);

    Ref<ScrollView> m_ScrollRect;
    Ref<GridLayout> m_GridLayoutReference;
    Ref<AvatarGridSelectionPanel> m_GridSelectionPanel;
    Ref<Button> m_IncrementButton;
    Ref<Button> m_DecrementButton;

    LUM_TYPE(Avatar_GridDisplayButtons)
};

}
