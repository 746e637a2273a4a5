#include "ui/widgets/stay_in_view.h"

#include "engine/runtime/application.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"

LUM_DESCRIBE(Ui::StayInView, Engine::Behaviour, Fields(m_Tail, m_Margin, m_TailInset))

namespace Ui {

void StayInView::OnEnable() {
    m_Shift = 0;
    if (const Ref<RectTransform> rect = GetRect())
        m_Rest = rect->GetAnchoredPosition();
    if (m_Tail)
        m_TailRest = m_Tail->GetAnchoredPosition();
}

void StayInView::OnDisable() {
    Shift(0);
}

void StayInView::OnLateFrame() {
    if (const std::optional<float> shift = FindShift())
        Shift(*shift);
}

// Judged where the panel would stand unmoved, so that it comes back once the view has room.
std::optional<float> StayInView::FindShift() const {
    const Ref<RectTransform> rect = GetRect();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!rect || !canvas || canvas->GetMode() != CanvasMode::World)
        return std::nullopt;
    const Rect local = rect->GetLocalRect();
    const float height = ScreenPoints::GetScreenRect(rect).Center().y;
    const std::optional<Vector2> left = ScreenPoints::ToLocal(GetObject(), {m_Margin, height});
    const std::optional<Vector2> right =
        ScreenPoints::ToLocal(GetObject(), {Screen::GetSize().x - m_Margin, height});
    if (!left || !right || left->x >= right->x)
        return std::nullopt;
    const float restMin = local.Min().x - m_Shift;
    const float restMax = local.Max().x - m_Shift;
    // One too wide for the screen shows its start, where reading begins.
    if (restMin < left->x)
        return left->x - restMin;
    if (restMax > right->x)
        return std::max(right->x - restMax, left->x - restMin);
    return 0.0f;
}

void StayInView::Shift(float shift) {
    const Ref<RectTransform> rect = GetRect();
    if (!rect || shift == m_Shift)
        return;
    m_Shift = shift;
    const float scale = GetObject()->GetLocalScale().x;
    rect->SetAnchoredPosition(m_Rest + Vector2(shift * scale, 0));
    if (!m_Tail)
        return;
    const float reach = std::max(0.0f, rect->GetSize().x / 2 - m_TailInset);
    m_Tail->SetAnchoredPosition(m_TailRest + Vector2(Math::Clamp(-shift, -reach, reach), 0));
}

}
