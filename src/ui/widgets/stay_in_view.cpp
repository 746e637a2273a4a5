#include "ui/widgets/stay_in_view.h"

#include "engine/runtime/application.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"

LUM_DESCRIBE(Ui::StayInView, Engine::Behaviour, Fields(m_Tail, m_Margin, m_TailInset))

namespace Ui {

void StayInView::OnEnable() {
    m_Shift = 0;
    m_Group = GetComponent<CanvasGroup>();
    if (const Ref<RectTransform> rect = GetRect())
        m_Rest = rect->GetAnchoredPosition();
    if (m_Tail)
        m_TailRest = m_Tail->GetAnchoredPosition();
}

void StayInView::OnDisable() {
    Shift(0);
    Show(true);
}

void StayInView::OnLateFrame() {
    const std::optional<Placing> placing = FindPlacing();
    if (!placing)
        return;
    Shift(placing->isShown ? placing->shift : 0);
    Show(placing->isShown);
}

// Judged where the panel would stand unmoved, so that it comes back once the view has room.
std::optional<StayInView::Placing> StayInView::FindPlacing() const {
    const Ref<RectTransform> rect = GetRect();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!rect || !canvas || canvas->GetMode() != CanvasMode::World)
        return std::nullopt;
    const Rect local = rect->GetLocalRect();
    const Rect onScreen = ScreenPoints::GetScreenRect(rect);
    const float height = onScreen.Center().y;
    const float width = Screen::GetSize().x;
    const std::optional<Vector2> left = ScreenPoints::ToLocal(GetObject(), {m_Margin, height});
    const std::optional<Vector2> right =
        ScreenPoints::ToLocal(GetObject(), {width - m_Margin, height});
    const std::optional<Vector2> leftEdge = ScreenPoints::ToLocal(GetObject(), {0, height});
    const std::optional<Vector2> rightEdge = ScreenPoints::ToLocal(GetObject(), {width, height});
    if (!left || !right || !leftEdge || !rightEdge || left->x >= right->x)
        return std::nullopt;
    // The speaker is at the panel's pivot, where it stands unmoved. The panel slides only
    // sideways: above the screen's top, or with the speaker below its foot, it cannot be read.
    const float speaker = -m_Shift;
    const float speakerHeight = onScreen.Min().y + rect->GetPivot().y * onScreen.Size().y;
    Placing placing{.isShown = speaker >= leftEdge->x && speaker <= rightEdge->x &&
                               speakerHeight >= 0 && onScreen.Max().y <= Screen::GetSize().y};
    const float restMin = local.Min().x - m_Shift;
    const float restMax = local.Max().x - m_Shift;
    // One too wide for the screen shows its start, where reading begins.
    if (restMin < left->x)
        placing.shift = left->x - restMin;
    else if (restMax > right->x)
        placing.shift = std::max(right->x - restMax, left->x - restMin);
    return placing;
}

void StayInView::Show(bool shown) {
    if (m_Group)
        m_Group->SetAlpha(shown ? 1 : 0);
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
