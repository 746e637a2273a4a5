/*
 * Moves the scrolled content by drag, wheel and its own momentum. Drag and wheel steps go through
 * `Validate`, and `CalculateOffset` then measures how far the content would leave the view.
 * `OnLateFrame` either derives a velocity from the drag or lets `Coast` use that velocity up and
 * pull overstretched content back. The bounds must be fresh before an offset is calculated, so the
 * handlers call `UpdateContentBounds` first.
 */
#include "ui/lists/vyx_scroll_rect.h"

#include "engine/ui/layout/layout.h"

LUM_DESCRIBE(Ui::VyxScrollRect, Engine::ScrollView, Watched(m_MyVelocity, m_IsDragging))

namespace Ui {

namespace {

constexpr float RubberStiffness = 0.55f;
/// Units a second below which the content stops.
constexpr float RestSpeed = 1;
/// How quickly, each second, the velocity follows the dragging pointer.
constexpr float VelocityResponse = 10;
/// Squared lengths below this are no movement.
constexpr float Stillness = 1e-10f;

// Compares squares and so needs no root: the limit of 1e-10 stands for a length of 0.00001.
bool IsMoving(Vector2 v) {
    return v.x * v.x + v.y * v.y >= Stillness;
}

}

void VyxScrollRect::AddVerticalScrollValidation(const ScrollValidation& a_Validation) {
    // Removing before adding keeps a repeated registration from running twice on one step.
    RemoveVerticalScrollValidation(a_Validation);
    m_VerticalScrollValidations.Add(a_Validation);
}

void VyxScrollRect::AddHorizontalScrollValidation(const ScrollValidation& a_Validation) {
    RemoveHorizontalScrollValidation(a_Validation);
    m_HorizontalScrollValidations.Add(a_Validation);
}

void VyxScrollRect::RemoveVerticalScrollValidation(const ScrollValidation& a_Validation) {
    m_VerticalScrollValidations.Remove(a_Validation);
}

void VyxScrollRect::RemoveHorizontalScrollValidation(const ScrollValidation& a_Validation) {
    m_HorizontalScrollValidations.Remove(a_Validation);
}

void VyxScrollRect::OnCreate() {
    ScrollView::OnCreate();
    m_MyViewBounds = GetViewport()->GetLocalRect();
}

void VyxScrollRect::OnDisable() {
    ScrollView::OnDisable();
    // A drag that the hidden view never sees end would otherwise keep it from coasting back.
    m_IsDragging = false;
}

void VyxScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    if (!pointer.IsPrimary() || !IsRunning() || !m_Content)
        return;
    UpdateContentBounds();
    m_PointerPrevLocalCursor = pointer.PositionIn(*GetViewport()).value_or(Vector2());
    m_IsDragging = true;
}

void VyxScrollRect::OnDrag(const PointerEvent& pointer) {
    if (!pointer.IsPrimary() || !IsRunning() || !m_Content)
        return;
    // Without a position the previous cursor stays as it is, so the next event that has one covers
    // the whole gap.
    const std::optional<Vector2> cursor = pointer.PositionIn(*GetViewport());
    if (!cursor)
        return;
    UpdateContentBounds();
    const Vector2 delta = Validate(*cursor - m_PointerPrevLocalCursor);
    const Vector2 offset = CalculateOffset(delta);
    // `delta + offset` puts overstretched content exactly at its edge. In elastic movement the
    // loop then lets it out again by the shorter rubber distance; in clamped movement it stays at
    // the edge.
    Vector2 position = m_Content->GetAnchoredPosition() + delta + offset;
    for (int axis = 0; axis < 2 && m_Movement == ScrollMovement::Elastic; ++axis) {
        if (offset[axis] != 0)
            position[axis] -= RubberDelta(offset[axis], m_MyViewBounds.Size()[axis]);
    }
    SetContentPosition(position);
    m_PointerPrevLocalCursor = *cursor;
}

void VyxScrollRect::OnEndDrag(const PointerEvent& pointer) {
    ScrollView::OnEndDrag(pointer);
    m_IsDragging = false;
}

void VyxScrollRect::OnWheel(const PointerEvent& pointer) {
    if (!IsRunning() || !m_Content)
        return;
    UpdateContentBounds();
    Vector2 delta(pointer.wheel.x, -pointer.wheel.y);
    // With one scroll direction, the stronger wheel axis drives it: a delta of (3, -1) in a
    // vertical list becomes (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    const Vector2 before = m_Content->GetAnchoredPosition();
    Vector2 position = before + Validate(delta * m_WheelSensitivity);
    // Only clamped movement is corrected at once. Elastic content may overshoot here, and `Coast`
    // brings it back in later frames.
    if (m_Movement == ScrollMovement::Clamped)
        position += CalculateOffset(position - m_Content->GetAnchoredPosition());
    SetContentPosition(position);
    UpdateContentBounds();
    // Ends any earlier coasting, which would otherwise carry on from the new position.
    m_MyVelocity = {};
}

Vector2 VyxScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_Movement == ScrollMovement::Unrestricted)
        return offset;
    // Shifts the bounds by `delta` instead of moving the content. With a view from x = 0 and
    // content whose left edge would land at 30, the offset is 0 - 30 = -30. An axis that does not
    // scroll keeps an offset of 0.
    const Vector2 contentMin = m_ContentBounds.Min() + delta;
    const Vector2 contentMax = m_ContentBounds.Max() + delta;
    const Vector2 viewMin = m_MyViewBounds.Min();
    const Vector2 viewMax = m_MyViewBounds.Max();
    if (m_Horizontal) {
        if (viewMin.x < contentMin.x)
            offset.x = viewMin.x - contentMin.x;
        else if (viewMax.x > contentMax.x)
            offset.x = viewMax.x - contentMax.x;
    }
    if (m_Vertical) {
        if (viewMax.y > contentMax.y)
            offset.y = viewMax.y - contentMax.y;
        else if (viewMin.y < contentMin.y)
            offset.y = viewMin.y - contentMin.y;
    }
    return offset;
}

float VyxScrollRect::RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the stretch and stays below `viewSize`, however far the pull.
    // For a stretch of 100 in a view of 500: 100 * 0.55 / 500 + 1 = 1.11, and (1 - 1 / 1.11) * 500
    // is about 49.5. `viewSize` must not be zero.
    return (1 - 1 / (std::abs(overStretching) * RubberStiffness / viewSize + 1)) * viewSize *
           Math::Sign(overStretching);
}

void VyxScrollRect::UpdatePrevPosition() {
    m_MyPrevPosition = m_Content ? m_Content->GetAnchoredPosition() : Vector2();
}

void VyxScrollRect::OnLateFrame() {
    if (!m_Content)
        return;
    // Brings the layout up to date before the bounds are read from it.
    Layout::Update();
    const float seconds = Time::UnscaledDelta();
    // `FollowDrag` divides by this time, so a frame of no length must be left out.
    if (seconds > 0) {
        UpdateContentBounds();
        if (!m_IsDragging)
            Coast(seconds);
        else if (m_Inertia)
            FollowDrag(seconds);
    }
    // Taken after this frame's coasting, so that the next `FollowDrag` measures only what has
    // moved the content since.
    UpdatePrevPosition();
    UpdateContentBounds();
    ShowMovement();
}

void VyxScrollRect::UpdateContentBounds() {
    UpdateBounds();
    m_MyViewBounds = m_ViewBounds;
}

Vector2 VyxScrollRect::Validate(Vector2 delta) const {
    // Both events share one `delta`: the vertical validations receive it as the horizontal ones
    // left it. Callers must have checked `m_Content`.
    m_HorizontalScrollValidations(m_Content->GetAnchoredPosition(), delta);
    m_VerticalScrollValidations(m_Content->GetAnchoredPosition(), delta);
    return delta;
}

// Treats each axis by itself: a spring back if it is overstretched and elastic, otherwise slowing
// by inertia, otherwise a stop. The slowing depends on time and not on the frame count: at a rate
// of 0.25, half a second multiplies the speed by 0.25^0.5 = 0.5.
void VyxScrollRect::Coast(float seconds) {
    const Vector2 offset = CalculateOffset({});
    if (!IsMoving(offset) && !IsMoving(m_MyVelocity))
        return;
    const Vector2 before = m_Content->GetAnchoredPosition();
    Vector2 position = before;
    Vector2 velocity = m_MyVelocity;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_Movement == ScrollMovement::Elastic && offset[axis] != 0) {
            float speed = m_MyVelocity[axis];
            // `speed` goes in as the current velocity and comes out updated, so the spring takes
            // over smoothly from a fling.
            position[axis] = Math::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                              m_Elasticity, Math::Infinity, seconds);
            if (std::abs(speed) < RestSpeed)
                speed = 0;
            velocity[axis] = speed;
        } else if (m_Inertia) {
            // Moves by the speed from before this frame's slowing.
            velocity[axis] *= std::pow(m_DecelerationRate, seconds);
            if (std::abs(m_MyVelocity[axis]) < RestSpeed)
                velocity[axis] = 0;
            position[axis] += m_MyVelocity[axis] * seconds;
        } else {
            velocity[axis] = 0;
        }
    }
    m_MyVelocity = velocity;
    // The bounds still describe the content at `before`, so the offset needs the whole step from
    // there.
    if (m_Movement == ScrollMovement::Clamped)
        position += CalculateOffset(position - before);
    SetContentPosition(position);
}

void VyxScrollRect::FollowDrag(float seconds) {
    // Blends towards the drag's speed, so that one uneven frame does not decide the fling. A frame
    // of 0.02 seconds takes over 0.02 * 10 = 20% of it; from 0.1 seconds on, the dragged speed
    // replaces the old one entirely.
    const Vector2 dragged = (m_Content->GetAnchoredPosition() - m_MyPrevPosition) / seconds;
    m_MyVelocity =
        Vector2::Lerp(m_MyVelocity, dragged, std::clamp(seconds * VelocityResponse, 0.0f, 1.0f));
}

}
