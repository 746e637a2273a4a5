/*
 * Turns laid-out characters into quads and draws them into a mesh, in two steps so that a caller
 * can move or hide quads in between. MakeQuads needs only the markup, format and layout; Build
 * then takes glyph images from the atlas and adds shadows, outlines, faces, and last emoji and
 * underlines. Quads, placed characters and markup characters share one index, so the quads must
 * keep their order. Boxes are worked out in ems around the pen and scaled by each character's size
 * at the end.
 */
#include "engine/ui/text/text_mesh.h"

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {

namespace {

// All in ems.
/// Room around a letter's ink for its smoothed edge.
constexpr float EdgeRoom = 0.04f;
constexpr float BoldGrowth = 0.018f;
// Keeps the edge room, bold growth and outline together within the field's reach, even for bold
// text with the widest outline.
constexpr float WidestOutline = DistanceField::Reach - EdgeRoom - BoldGrowth;
constexpr float UnderlineDrop = 0.17f;
constexpr float UnderlineThickness = 0.08f;

// The sideways shift for each em of height: a corner 0.5 em above the baseline moves 0.1 em to the
// right, and one below it moves left.
constexpr float ItalicSlant = 0.2f;

}

TextMesher::TextMesher(const Markup& markup, const TextFormat& format, const TextLayout& layout,
                       const TextLook& look)
    : m_Markup(markup), m_Format(format), m_Layout(layout), m_Look(look) {
    m_Look.outline = std::clamp(look.outline, 0.0f, WidestOutline);
}

const CharacterStyle& TextMesher::GetStyle(size_t place) const {
    return m_Markup.styles[m_Markup.characters[place].style];
}

// Reads the glyph, so it may be called for visible characters only. MakeQuads and AddLetter must
// get the same box from it, or the letter would be stretched on its quad.
Rect TextMesher::GetEmBox(size_t place) const {
    const Glyph& glyph = *m_Layout.characters[place].glyph;
    const float growth = GetStyle(place).isBold || m_Format.isBold ? BoldGrowth : 0;
    const float room = glyph.isEmoji ? 0 : EdgeRoom + growth + m_Look.outline;
    return Rect::FromMinMax({glyph.left - room, glyph.bottom - room},
                            {glyph.right + room, glyph.top + room});
}

std::vector<CharacterQuad> TextMesher::MakeQuads() const {
    std::vector<CharacterQuad> quads(m_Layout.characters.size());
    for (size_t place = 0; place < quads.size(); ++place) {
        const PlacedCharacter& character = m_Layout.characters[place];
        quads[place].isVisible = character.isVisible;
        // A hidden character keeps its slot as a quad shrunk to the pen's place, so that indices
        // still match the layout.
        quads[place].corners.fill(character.origin);
        if (!character.isVisible)
            continue;
        const bool isItalic = GetStyle(place).isItalic || m_Format.isItalic;
        const float slant = isItalic && !character.glyph->isEmoji ? ItalicSlant : 0;
        const auto corners = GetCorners(GetEmBox(place));
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 slanted(corners[i].x + corners[i].y * slant, corners[i].y);
            quads[place].corners[i] = character.origin + slanted * character.size;
        }
    }
    return quads;
}

// Alphas multiply down the chain: a look at 0.5 with a tag at 0.5 gives a face of 0.25, and a
// shadow of 0.8 is then drawn at 0.2. Shadows and outlines so fade along with their letter.
Color TextMesher::GetColor(size_t place, Layer layer) const {
    Color face = m_Look.color;
    if (const auto& tagged = GetStyle(place).color)
        face = tagged->WithAlpha(tagged->a * face.a);
    if (layer == Layer::Face)
        return face;
    const Color own = layer == Layer::Shadow ? m_Look.shadowColor : m_Look.outlineColor;
    return own.WithAlpha(own.a * face.a);
}

// Takes only positions from the quad. The texture and shape coordinates come from the upright box,
// so a slanted or moved quad still shows the whole letter.
void TextMesher::AddLetter(size_t place, const CharacterQuad& quad, Layer layer,
                           UiMesh& mesh) const {
    const PlacedCharacter& character = m_Layout.characters[place];
    const AtlasGlyph& field = GlyphAtlas::Get(*character.glyph);
    const Vector3 offset =
        layer == Layer::Shadow ? m_Look.shadowOffset * character.size : Vector2();

    UiVertex model;
    model.color = GetColor(place, layer);
    model.shape.fieldRange = 2 * DistanceField::Reach;
    // Bold thickens each layer alike, while the outline widens only the layers beneath the face.
    // The shadow therefore has the shape of the outlined letter.
    model.shape.radius = (GetStyle(place).isBold || m_Format.isBold ? BoldGrowth : 0) +
                         (layer == Layer::Face ? 0 : m_Look.outline);
    model.shape.textureShare = 0;

    std::array<UiVertex, 4> vertices;
    const auto corners = GetCorners(GetEmBox(place));
    for (size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = model;
        vertices[i].position = quad.corners[i] + offset;
        vertices[i].uv = field.penUv + corners[i] * field.uvPerEm;
        vertices[i].shapePoint = corners[i];
    }
    mesh.UseImage(field.page);
    mesh.AddQuad(vertices);
}

void TextMesher::AddEmoji(size_t place, const CharacterQuad& quad, UiMesh& mesh) const {
    std::array<UiVertex, 4> vertices;
    const auto uvs = GetCorners({0, 0, 1, 1});
    // Emoji keep their own colours and take only the text's alpha.
    const Color color = Color::White.WithAlpha(GetColor(place, Layer::Face).a);
    for (size_t i = 0; i < uvs.size(); ++i)
        vertices[i] = {.position = quad.corners[i], .uv = uvs[i], .color = color};
    mesh.UseImage(&GlyphAtlas::GetEmoji(m_Markup.GetBytes(m_Markup.characters[place])));
    mesh.AddQuad(vertices);
}

void TextMesher::AddUnderline(size_t place, UiMesh& mesh) const {
    const PlacedCharacter& character = m_Layout.characters[place];
    // Trailing spaces lie beyond the line's box, which leaves them out. Testing the middle of the
    // cell lets the last letter's advance reach slightly past the box.
    const bool isPastLineEnd =
        character.origin.x + character.advance / 2 > m_Layout.lines[character.line].box.XMax();
    if (isPastLineEnd)
        return;
    mesh.UseImage(nullptr);
    mesh.AddRect({character.origin.x, character.origin.y - UnderlineDrop * character.size,
                  character.advance, UnderlineThickness * character.size},
                 {}, GetColor(place, Layer::Face));
}

void TextMesher::Build(std::span<const CharacterQuad> quads, UiMesh& mesh) const {
    const size_t count = std::min(quads.size(), m_Layout.characters.size());
    const auto shows = [&](size_t place, bool asEmoji) {
        const PlacedCharacter& character = m_Layout.characters[place];
        // The caller may clear the quad's flag, and the layout's own flag must be tested before
        // the glyph is read, since that is null for spaces.
        return quads[place].isVisible && character.isVisible && character.glyph->isEmoji == asEmoji;
    };
    // Layer by layer, so that no outline covers a neighbouring letter.
    const auto addLetters = [&](Layer layer) {
        for (size_t place = 0; place < count; ++place) {
            if (shows(place, false))
                AddLetter(place, quads[place], layer, mesh);
        }
    };
    if (m_Look.shadowColor.a > 0)
        addLetters(Layer::Shadow);
    if (m_Look.outline > 0)
        addLetters(Layer::Outline);
    addLetters(Layer::Face);

    // Spaces are not visible but can be underlined, so underlines cannot go by each quad's flag.
    // They stop after the last visible quad instead: if the last 4 of 10 are hidden, only places 0
    // to 5 are looked at.
    size_t shownEnd = count;
    while (shownEnd > 0 && !quads[shownEnd - 1].isVisible)
        --shownEnd;
    for (size_t place = 0; place < shownEnd; ++place) {
        if (shows(place, true))
            AddEmoji(place, quads[place], mesh);
        else if (GetStyle(place).isUnderlined)
            AddUnderline(place, mesh);
    }
}

}
