#include "ui/lists/vyx_scroll_rect.h"

LUM_DESCRIBE(Ui::VyxScrollRect, Engine::ScrollView)

namespace Ui {

void VyxScrollRect::AddVerticalScrollValidation(const ScrollValidation& a_Validation) {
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

void VyxScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    if (!pointer.IsPrimary() || !IsRunning() || !m_Content)
        return;
    ScrollView::OnBeginDrag(pointer);
    m_PointerPrevLocalCursor = pointer.PositionIn(*GetViewport()).value_or(Vector2());
    m_IsDragging = true;
}

void VyxScrollRect::OnDrag(const PointerEvent& pointer) {
    const std::optional<Vector2> cursor = pointer.PositionIn(*GetViewport());
    if (!m_IsDragging || !pointer.IsPrimary() || !IsRunning() || !cursor)
        return;
    const Vector2 delta = Validate(*cursor - m_PointerPrevLocalCursor);
    UpdateBounds();
    const Vector2 offset = CalculateOffset(delta);
    Vector2 position = m_Content->GetAnchoredPosition() + delta + offset;
    for (int axis = 0; axis < 2 && m_Movement == ScrollMovement::Elastic; ++axis)
        position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
    SetContentPosition(position);
    m_PointerPrevLocalCursor = *cursor;
}

void VyxScrollRect::OnEndDrag(const PointerEvent& pointer) {
    ScrollView::OnEndDrag(pointer);
    if (pointer.IsPrimary())
        m_IsDragging = false;
}

void VyxScrollRect::OnWheel(const PointerEvent& pointer) {
    if (!IsRunning() || !m_Content)
        return;
    Vector2 position = m_Content->GetAnchoredPosition();
    position += Validate(GetWheelDelta(pointer));
    UpdateBounds();
    if (m_Movement == ScrollMovement::Clamped)
        position += CalculateOffset(position - m_Content->GetAnchoredPosition());
    SetContentPosition(position);
    StopMovement();
}

Vector2 VyxScrollRect::Validate(Vector2 delta) const {
    m_HorizontalScrollValidations(m_Content->GetAnchoredPosition(), delta);
    m_VerticalScrollValidations(m_Content->GetAnchoredPosition(), delta);
    return delta;
}

}
