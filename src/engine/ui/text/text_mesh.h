#pragma once

#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/text/text_layout.h"

#include <array>

namespace Engine {

/// The quad that one character is drawn on: bottom left, top left, top right, bottom right.
struct CharacterQuad {
    std::array<Vector3, 4> corners;
    bool isVisible = false;
};

/// The paint on a text. Widths and offsets are in ems.
struct TextLook {
    Color color;
    float outline = 0;
    Color outlineColor;
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset;
};

/// Turns laid-out text into triangles. It refers to its arguments, so it is short-lived.
class TextMesher {
public:
    TextMesher(const Markup& markup, const TextFormat& format, const TextLayout& layout,
               const TextLook& look);

    /// One quad for each character; this needs no graphics device.
    std::vector<CharacterQuad> MakeQuads() const;
    /// Draws the characters on `quads`, which are those made above, moved at will.
    void Build(std::span<const CharacterQuad> quads, UiMesh& mesh) const;

private:
    enum class Layer { Shadow, Outline, Face };

    const CharacterStyle& GetStyle(size_t place) const;
    Rect GetEmBox(size_t place) const;
    Color GetColor(size_t place, Layer layer) const;
    void AddLetter(size_t place, const CharacterQuad& quad, Layer layer, UiMesh& mesh) const;
    void AddEmoji(size_t place, const CharacterQuad& quad, UiMesh& mesh) const;
    void AddUnderline(size_t place, UiMesh& mesh) const;

    const Markup& m_Markup;
    const TextFormat& m_Format;
    const TextLayout& m_Layout;
    TextLook m_Look;
};

}
