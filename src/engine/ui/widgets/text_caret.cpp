/*
 * Draws either the selection's rectangles or a caret that blinks on unscaled time; `Show` sets
 * both and `OnLateFrame` switches the light.
 */
#include "engine/ui/widgets/text_caret.h"

LUM_DESCRIBE(Engine::TextCaret, Engine::Graphic)

namespace Engine {

namespace {

constexpr float CaretWidth = 2.5f;
constexpr double BlinkSeconds = 1.1;
constexpr Color SelectionColor = Color::FromRgb(0x6C63D9, 0.3f);

}

void TextCaret::Show(const Rect& caret, std::vector<Rect> selection) {
    // Only place and height are taken; the width given is replaced.
    m_Caret = {caret.x, caret.y, CaretWidth, caret.height};
    m_Selection = std::move(selection);
    m_ShownAt = Time::UnscaledNow();
    MarkMeshDirty();
}

void TextCaret::OnLateFrame() {
    // Lit for the first 0.55 seconds after `Show`, then dark for as long.
    SetAndRedraw(m_IsLit,
                 std::fmod(Time::UnscaledNow() - m_ShownAt, BlinkSeconds) < BlinkSeconds / 2);
}

void TextCaret::BuildMesh(UiMesh& mesh) {
    for (const Rect& rect : m_Selection)
        mesh.AddRect(rect, {}, SelectionColor);
    if (m_IsLit && m_Selection.empty())
        mesh.AddRect(m_Caret, {}, GetColor());
}

}
