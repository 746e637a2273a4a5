#pragma once

#include "engine/engine.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Ui {

/// A scroll view whose drag and wheel steps first pass through validations, and which moves its
/// content itself: a drag moves it from wherever it is, so a list may shift it meanwhile, and it
/// coasts by the speed that it had before each frame's slowing.
class VyxScrollRect : public ScrollView {
public:
    /// Gets the content's anchored position and the step, which it may change.
    using ScrollValidation = Action<Vector2, Vector2&>;

    // A validation is held once.
    void AddVerticalScrollValidation(const ScrollValidation& a_Validation);
    void AddHorizontalScrollValidation(const ScrollValidation& a_Validation);
    void RemoveVerticalScrollValidation(const ScrollValidation& a_Validation);
    void RemoveHorizontalScrollValidation(const ScrollValidation& a_Validation);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(const PointerEvent& pointer) override;

    /// What brings the content back inside the view after it has moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    /// How far content that is pulled `overStretching` past its end really goes.
    static float RubberDelta(float overStretching, float viewSize);
    void UpdatePrevPosition();

    /// Of the content, in its parent's units a second.
    Vector2 GetScrollVelocity() const { return m_MyVelocity; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Takes the content's bounds afresh, and the view's where a new window size changed them.
    void UpdateContentBounds();
    Vector2 Validate(Vector2 delta) const;
    void Coast(float seconds);
    void FollowDrag(float seconds);

    Vector2 m_PointerPrevLocalCursor;
    Rect m_MyViewBounds;
    bool m_IsDragging = false;
    Vector2 m_MyPrevPosition;
    Vector2 m_MyVelocity;
    Event<Vector2, Vector2&> m_VerticalScrollValidations;
    Event<Vector2, Vector2&> m_HorizontalScrollValidations;

    LUM_TYPE(VyxScrollRect)
};

}
