#pragma once

#include "minigames/framework/menus/buttons.h"

namespace Dudu {

/// The dot of one page. That of the current page ignores clicks.
class LevelSelectPageButton : public ClickableWidget {
public:
    int num = 0;
    Ref<SceneObject> selectedObject;

    void SetIsSelected(bool value);

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(LevelSelectPageButton)
};

using InstructionPageButton = LevelSelectPageButton;

/// An area that is swiped sideways and settles on whole pages, each as wide as itself. Its content
/// is anchored at its left edge.
class ScrollPageRect : public Behaviour, public DragHandler {
public:
    Action<int> onPageChanged;
    float pageSize = 0;
    bool isDragging = false;
    /// How fast the content follows its target while it is held, and after that.
    float scrollSpeed = 40;
    float snapSpeed = 40;
    float scrollDamping = 0.9f;
    /// The target settles on a page once the content is this near to it.
    float snapDistance = 10;
    int currentPageNum = 0;
    Vector2 targetPosition;
    Vector2 scrollVelocity;
    Ref<RectTransform> contentTransform;

    int GetPagesTotal() const;
    /// The content's x on the last page, and on the first.
    float GetMaxScroll() const { return std::min(pageSize - contentTransform->GetWidth(), 0.0f); }
    float GetMinScroll() const { return 0; }

    void SetPage(int value, bool isAnimated);
    /// These wrap round.
    void NextPage() { TurnPage(1); }
    void PreviousPage() { TurnPage(-1); }

    /// Makes a dot for each page, which shows it and leads to it.
    void AddPageButtons(Ref<Template> dotTemplate, Ref<SceneObject> container);

protected:
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector2 FollowTarget(Vector2 position);
    /// How many pages lie to the left, with the content at `x`.
    float GetPagesPassed(float x) const;
    int ClampPage(int page) const;
    void TurnPage(int step);
    void ShowPage(int page);

    float m_LastDragTime = 0;
    std::vector<Ref<LevelSelectPageButton>> m_PageButtons;

    LUM_TYPE(ScrollPageRect)
};

}
