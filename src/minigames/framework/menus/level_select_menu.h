#pragma once

#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/menu_panel.h"
#include "minigames/framework/menus/scroll_page_rect.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// What the two level menus share. The game adds the levels and fills in their buttons.
class LevelMenu : public ChoiceMenu {
public:
    Ref<Template> LevelSelectOptionTemplate;
    /// At every click, ahead of the change of `selectedValue`.
    Action<int> onSelected;
    int selectedValue = -1;

    /// `isPassed` says that the level may be played. The button's object is named "Level ID".
    Ref<LevelSelectMenuButton> AddLevel(int id, bool isPassed);
    void SetSelectedValue(int value);
    /// In page order.
    std::vector<Ref<LevelSelectMenuButton>> GetLevelButtons() const;

protected:
    virtual Ref<SceneObject> GetParentForNextLevel() { return contentTransform->GetObject(); }
    /// How far the panel slides.
    float GetDrop() const { return GetRect()->GetHeight() / 2 + 200; }

    LUM_TYPE(LevelMenu)
};

/// All of a game's levels on one panel.
class LevelSelectMenu : public LevelMenu {
public:
    /// May be absent.
    Ref<SceneObject> nextButtonObject;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

    LUM_TYPE(LevelSelectMenu)
};

/// Levels on pages that turn by a swipe, an arrow or a dot. Fill it before its first frame.
class ScrollableLevelSelectMenu : public LevelMenu, public IPauseable {
public:
    Ref<Template> LevelSelectPageTemplate;
    Ref<Template> PageButtonTemplate;
    Action<> onAnimateInStarted;
    Action<> onAnimateInCompleted;
    Action<> onAnimateOutCompleted;
    int itemsPerPage = 10;
    /// Where the first page lies in the content.
    Vector2 pageStartOffset{25, -25};
    /// A menu that is kept can be opened again.
    bool destroyOnAnimateOutEnabled = true;
    Ref<SceneObject> pageButtonContainerTransform;
    Ref<ScrollPageRect> scrollRect;
    // These three may be absent. With one page they are hidden.
    Ref<CanvasGroup> pageButtonMenuCanvasGroup;
    Ref<DefaultButton> previousPageButton;
    Ref<DefaultButton> nextPageButton;

    /// Later levels go on the new page.
    void AddPage();
    /// Fixes the places of the buttons on the page that is being filled.
    void EndPage();
    /// `AddLevel`, on a new page when there is none or it is full.
    Ref<LevelSelectMenuButton> AddPagedLevel(int id, bool isPassed);
    void SnapPageToSelectedOption();

    /// An opening and a closing do not replace each other.
    virtual Animation AnimateIn(float startDelay = 0, Action<> onComplete = {});
    virtual Animation AnimateOut(float startDelay = 0, Action<> onComplete = {});
    /// Of the pointer only.
    void SetInteractionEnabled(bool value) { canvasGroup->SetInteractable(value); }
    void Pause() override { SetRunning(false); }
    void Resume() override { SetRunning(true); }

    void OnEventShowNextPress() { Raise({scrollRect, &ScrollPageRect::NextPage}); }
    void OnEventShowPreviousPress() { Raise({scrollRect, &ScrollPageRect::PreviousPage}); }

protected:
    void OnStart() override;
    Ref<SceneObject> GetParentForNextLevel() override;

    Ref<SceneObject> m_Page;

private:
    void SetRunning(bool isRunning);

    LUM_TYPE(ScrollableLevelSelectMenu)
};

}
