#pragma once

#include "engine/base/math/geometry.h"
#include "engine/object/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

class Scrollbar;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content inside its viewport by drag, wheel and scroll bars. A subclass can replace the
/// drag, the wheel and the late frame step.
class ScrollView : public Behaviour, public DragHandler, public WheelHandler {
public:
    /// With the new position, at the end of each frame in which content or view moved or resized.
    Event<Vector2> OnValueChanged;

    Ref<RectTransform> GetContent() const { return m_Content; }
    void SetContent(Ref<RectTransform> content) { m_Content = content; }
    /// The scroll view's own rectangle unless another is named.
    Ref<RectTransform> GetViewport() const;
    Ref<Scrollbar> GetHorizontalBar() const { return m_HorizontalBar; }
    Ref<Scrollbar> GetVerticalBar() const { return m_VerticalBar; }

    bool IsHorizontal() const { return m_Horizontal; }
    bool IsVertical() const { return m_Vertical; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }

    /// From 0 to 1 on each axis: x is 0 at the left, y is 1 at the top. These bring the layout up
    /// to date first.
    Vector2 GetPosition();
    void SetPosition(Vector2 position);
    float GetHorizontalPosition() { return GetPosition().x; }
    float GetVerticalPosition() { return GetPosition().y; }
    void SetHorizontalPosition(float position) { SetPositionOn(0, position); }
    void SetVerticalPosition(float position) { SetPositionOn(1, position); }

    /// Of the content, in its parent's units a second.
    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }

    bool PrepareDrag(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(const PointerEvent& pointer) override;

    /// How far content that is pulled `overStretch` past its end really goes.
    static float RubberDelta(float overStretch, float viewSize);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Takes `m_ViewBounds` and `m_ContentBounds` afresh, in the viewport's space. Content that is
    /// smaller than the view counts as filling it.
    void UpdateBounds();
    /// What brings the content back inside `view` after it has moved by `delta`.
    Vector2 GetOffset(const Rect& view, Vector2 delta) const;
    /// The wheel's turn as a movement of the content.
    Vector2 GetWheelDelta(const PointerEvent& pointer) const;
    /// Moves only along the axes that scroll.
    void SetContentPosition(Vector2 anchoredPosition);
    /// The end of each late step: shows the position on the bars and reports a move.
    void ShowMovement();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    /// The seconds in which stretched content springs back.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    /// The share of its speed that the content keeps after a second.
    float m_DecelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float m_WheelSensitivity = 60;

    Rect m_ViewBounds;
    Rect m_ContentBounds;

private:
    void SetPositionOn(int axis, float position);
    Vector2 GetPositionFromBounds() const;
    void Coast(float seconds);
    void ShowOnBar(Ref<Scrollbar> bar, int axis);
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    Ref<ScrollView> FindDragTaker(const PointerEvent& pointer) const;

    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;
    /// Whether a bar is hidden while the content fits.
    bool m_HidesIdleBars = true;

    Vector2 m_Velocity;
    bool m_IsDragged = false;
    /// The outer scroll view that got this drag, because it runs across this one's axis.
    Ref<ScrollView> m_DragTaker;
    Vector2 m_DragStartPointer;
    Vector2 m_DragStartContent;
    Vector2 m_LastPosition;
    Rect m_LastViewBounds;
    Rect m_LastContentBounds;

    LUM_TYPE(ScrollView)
};

}
