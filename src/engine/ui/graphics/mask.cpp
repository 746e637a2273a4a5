/*
 * Stores the settings of the two masks and reports each change to TreeWatch, from the setters and
 * `OnFieldsChanged` alike. A setter stores before it reports, and reports even when the value
 * stays the same.
 */
#include "engine/ui/graphics/mask.h"

#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::RectMask, Engine::LayoutPart, Fields(m_Padding))
LUM_DESCRIBE(Engine::Mask, Engine::Behaviour, Fields(m_ShowsGraphic, m_Inverted))

namespace Engine {

// The canvases keep what they gathered of the masks until they hear that a mask changed.

void RectMask::SetPadding(const Insets& padding) {
    m_Padding = padding;
    TreeWatch::Report(*GetObject());
}

void RectMask::OnFieldsChanged() {
    LayoutPart::OnFieldsChanged();
    TreeWatch::Report(*GetObject());
}

void Mask::SetShowsGraphic(bool shows) {
    m_ShowsGraphic = shows;
    TreeWatch::Report(*GetObject());
}

void Mask::SetInverted(bool inverted) {
    m_Inverted = inverted;
    TreeWatch::Report(*GetObject());
}

void Mask::OnFieldsChanged() {
    TreeWatch::Report(*GetObject());
}

// An object without a rectangle gets a default `Rect`.
Rect RectMask::GetWindow() const {
    return GetRect() ? m_Padding.Shrink(GetRect()->GetLocalRect()) : Rect();
}

}
