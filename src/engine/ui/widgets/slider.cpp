/*
 * Keeps a value and shows it through anchors: a handle or fill is spanned over a stretch of its
 * parent, the track. A new value passes through `SetValueQuietly`, which constrains and shows it;
 * `SetValue` adds the event. Pointer input runs the other way, from a place on the track through
 * `FindFraction` to `SetValue`.
 */
#include "engine/ui/widgets/slider.h"

LUM_DESCRIBE_ENUM(Engine::TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
LUM_DESCRIBE(Engine::TrackWidget, Engine::Widget,
             Fields(m_Value, m_Direction, m_Handle, OnValueChanged), Methods(SetValue))
LUM_DESCRIBE(Engine::Slider, Engine::TrackWidget, Fields(m_Min, m_Max, m_WholeNumbers, m_Fill))
LUM_DESCRIBE(Engine::Scrollbar, Engine::TrackWidget, Fields(m_Size))

namespace Engine {

namespace {

Ref<RectTransform> GetParentRect(Ref<RectTransform> rect) {
    const Ref<SceneObject> parent = rect ? rect->GetObject()->GetParent() : nullptr;
    return parent ? parent->GetRect() : nullptr;
}

}

void TrackWidget::SetValue(float value) {
    const float before = m_Value;
    SetValueQuietly(value);
    // Compared after `Constrain`, so a value that is clamped back to the old one raises no event.
    if (m_Value != before)
        OnValueChanged(m_Value);
}

void TrackWidget::SetValueQuietly(float value) {
    if (!std::isnan(value))
        m_Value = Constrain(value);
    // Runs even when the value is unchanged, since a new range moves the handle: 5 stands at a
    // half of 0 to 10 but at a quarter of 0 to 20.
    ShowValue();
}

void TrackWidget::OnEnable() {
    Widget::OnEnable();
    SetValueQuietly(m_Value);
}

void TrackWidget::OnFieldsChanged() {
    Widget::OnFieldsChanged();
    SetValueQuietly(m_Value);
}

std::optional<float> TrackWidget::FindFraction(const PointerEvent& pointer,
                                               Ref<RectTransform> part) const {
    const Ref<RectTransform> track = GetParentRect(part);
    if (!track || !Accepts(pointer))
        return std::nullopt;
    const std::optional<Vector2> point = pointer.PositionIn(*track);
    const Rect area = track->GetLocalRect();
    // A track without length would mean a division by zero below.
    if (!point || area.Size()[GetAxis()] <= 0)
        return std::nullopt;
    const float fraction = (*point - area.Min())[GetAxis()] / area.Size()[GetAxis()];
    return IsReversed() ? 1 - fraction : fraction;
}

void TrackWidget::Span(Ref<RectTransform> part, float from, float to) const {
    if (!part)
        return;
    Vector2 min = part->GetAnchorMin();
    Vector2 max = part->GetAnchorMax();
    // When reversed, the stretch is mirrored and its ends change places: 0 to 0.3 becomes 0.7 to
    // 1.
    min[GetAxis()] = IsReversed() ? 1 - to : from;
    max[GetAxis()] = IsReversed() ? 1 - from : to;
    if (min != part->GetAnchorMin() || max != part->GetAnchorMax())
        part->SetAnchors(min, max);
}

int TrackWidget::GetAxis() const {
    return m_Direction == TrackDirection::BottomToTop || m_Direction == TrackDirection::TopToBottom;
}

bool TrackWidget::IsReversed() const {
    return m_Direction == TrackDirection::RightToLeft || m_Direction == TrackDirection::TopToBottom;
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    SetValue(m_Value);
}

float Slider::GetFraction() const {
    return Math::InverseLerp(m_Min, m_Max, m_Value);
}

void Slider::SetFraction(float fraction) {
    SetValue(Math::Lerp(m_Min, m_Max, fraction));
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (const std::optional<float> fraction = FindFraction(pointer, m_Handle ? m_Handle : m_Fill))
        SetFraction(*fraction);
}

float Slider::Constrain(float value) const {
    // Clamping comes last, so the limits hold even when they are not whole.
    return Math::Clamp(m_WholeNumbers ? Math::Round(value) : value, m_Min, m_Max);
}

void Slider::ShowValue() {
    Span(m_Fill, 0, GetFraction());
    Span(m_Handle, GetFraction(), GetFraction());
}

void Scrollbar::SetSize(float size) {
    m_Size = Math::Clamp01(size);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    const std::optional<float> place = FindFraction(pointer, m_Handle);
    if (!place)
        return;
    // The grip keeps the handle from jumping to the pointer. With size 0.2 and value 0.5 the
    // handle starts at 0.4, so a press at 0.45 gives 0.05, and dragging to 0.65 gives (0.65 -
    // 0.05) / 0.8 = 0.75.
    m_Grip = *place - m_Value * (1 - m_Size);
    const Ref<SceneObject> hit = pointer.hit.object;
    if (!hit || !hit->IsUnder(m_Handle->GetObject())) {
        // A press on the bare track centres the handle on the pointer, as far as the ends allow.
        m_Grip = m_Size / 2;
        OnDrag(pointer);
    }
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
    const std::optional<float> place = FindFraction(pointer, m_Handle);
    // A handle of size 1 has no room to move, and the division would be by zero.
    if (place && m_Size < 1)
        SetValue((*place - m_Grip) / (1 - m_Size));
}

float Scrollbar::Constrain(float value) const {
    return Math::Clamp01(value);
}

void Scrollbar::ShowValue() {
    const float start = m_Value * (1 - m_Size);
    Span(m_Handle, start, start + m_Size);
}

}
