/*
 * Lets an object shape its own size or rectangle. The element and the size fitter work within the
 * layout pass: one amends the wish that `Layout::GetWish` gathers, the other turns the finished
 * wish into a width or height. The aspect and safe-area fitters set the rectangle straight from
 * their own hooks instead.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/object/describe.h"
#include "engine/runtime/application.h"

LUM_DESCRIBE_ENUM(Engine::SizeFit, Own, Min, Preferred)
LUM_DESCRIBE_ENUM(Engine::AspectFit, WidthSetsHeight, HeightSetsWidth, InsideParent, CoverParent)
LUM_DESCRIBE(Engine::LayoutElement, Engine::LayoutPart,
             Fields(m_Ignored, m_MinWidth, m_MinHeight, m_PreferredWidth, m_PreferredHeight,
                    m_FlexibleWidth, m_FlexibleHeight))
LUM_DESCRIBE(Engine::SizeFitter, Engine::LayoutPart, Fields(m_Width, m_Height, m_MaxWidth))
LUM_DESCRIBE(Engine::AspectFitter, Engine::LayoutPart, Fields(m_Aspect, m_Mode))
LUM_DESCRIBE(Engine::SafeAreaFitter, Engine::LayoutPart)

namespace Engine {

SizeWish LayoutElement::GetSettings(int axis) const {
    return axis == 0 ? SizeWish{m_MinWidth, m_PreferredWidth, m_FlexibleWidth}
                     : SizeWish{m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

// Zero counts as a request; an axis has no say only when all three of its settings are negative.
bool LayoutElement::HasSay(int axis) const {
    const SizeWish settings = GetSettings(axis);
    return std::max({settings.min, settings.preferred, settings.flexible}) >= 0;
}

void LayoutElement::AmendWish(int axis, std::optional<SizeWish>& wish) const {
    if (!HasSay(axis))
        return;
    const SizeWish settings = GetSettings(axis);
    SizeWish amended = wish.value_or(SizeWish{});
    // Each step moves the other bound along, so that min stays at or below preferred. From {40,
    // 120}, a preferred of 30 gives {30, 30}, and a min of 50 then gives {50, 50}: the min comes
    // last and wins.
    if (settings.preferred >= 0)
        amended = {std::min(amended.min, settings.preferred), settings.preferred, amended.flexible};
    if (settings.min >= 0)
        amended = {settings.min, std::max(amended.preferred, settings.min), amended.flexible};
    if (settings.flexible >= 0)
        amended.flexible = settings.flexible;
    wish = amended;
}

std::optional<float> SizeFitter::GetFittedLength(int axis) const {
    const SizeFit fit = axis == 0 ? m_Width : m_Height;
    const auto wish = fit == SizeFit::Own ? std::nullopt : Layout::GetWish(*GetObject(), axis);
    if (!wish)
        return std::nullopt;
    const float length = fit == SizeFit::Min ? wish->min : wish->preferred;
    return axis == 0 ? std::min(length, m_MaxWidth) : length;
}

void SizeFitter::FitSelf(int axis) {
    if (const auto length = GetFittedLength(axis))
        axis == 0 ? RequireRect().SetWidth(*length) : RequireRect().SetHeight(*length);
}

void AspectFitter::SetAspect(float aspect) {
    m_Aspect = aspect;
    Fit();
}

void AspectFitter::SetMode(AspectFit mode) {
    m_Mode = mode;
    Fit();
}

void AspectFitter::Fit() {
    // The exchange has to come last: if the flag were set before another test returned, it would
    // stay set and block later fits. It stops the resizing below from re-entering through
    // `OnRectChanged`.
    if (!IsRunning() || !(m_Aspect > 0) || std::exchange(m_IsFitting, true))
        return;
    RectTransform& rect = RequireRect();
    if (m_Mode == AspectFit::WidthSetsHeight)
        rect.SetHeight(rect.GetWidth() / m_Aspect);
    else if (m_Mode == AspectFit::HeightSetsWidth)
        rect.SetWidth(rect.GetHeight() * m_Aspect);
    else
        FitToParent(rect);
    m_IsFitting = false;
}

// The object stretches with its parent, so it hears whenever that is resized.
void AspectFitter::FitToParent(RectTransform& rect) const {
    const Ref<SceneObject> parent = GetObject()->GetParent();
    if (!parent || !parent->GetRect())
        return;
    const Vector2 room = parent->GetRect()->GetSize();
    // With an aspect of 2 in a 400 by 300 parent, inside gives 400 by 200 and cover gives 600 by
    // 300.
    const float width = m_Mode == AspectFit::InsideParent ? std::min(room.x, room.y * m_Aspect)
                                                          : std::max(room.x, room.y * m_Aspect);
    // Between stretched anchors the size is relative to the parent, hence the subtraction: 400 by
    // 200 in that parent becomes (0, -100).
    rect.Place(Vector2::Zero, Vector2::One, {}, Vector2(width, width / m_Aspect) - room);
}

void SafeAreaFitter::Fit() {
    const Rect area = Screen::GetSafeArea();
    // Anchors are fractions, not pixels: on a screen 2000 high, a safe area from 100 to 1900 gives
    // 0.05 to 0.95.
    const Vector2 perPixel(1.0f / Screen::GetWidth(), 1.0f / Screen::GetHeight());
    RequireRect().SetAnchors(Vector2::Scale(area.Min(), perPixel),
                             Vector2::Scale(area.Max(), perPixel));
}

}
