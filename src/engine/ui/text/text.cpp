/*
 * Shows a label by working in stages: fields to markup, markup to layout, layout to quads, quads
 * to mesh. Each getter asks for the stage before it and keeps its result in the mutable `m_Cache`,
 * so reading works at any time, even from const methods. `OnFieldsChanged` empties the cache when
 * a field that bears on the layout differs, and `GetLayout` also starts afresh when the rectangle
 * has changed.
 */
#include "engine/ui/text/text.h"

#include "engine/object/describe.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"

LUM_DESCRIBE_ENUM(Engine::Typeface, Interface, Speech, Plain, Fixed)
LUM_DESCRIBE_ENUM(Engine::TextOverflow, Spill, Cut, Ellipsis)
LUM_DESCRIBE(Engine::Text, Engine::Graphic,
             Fields(m_Text, m_Rich, m_Font, m_Size, m_AutoSize, m_MinSize, m_Bold, m_Italic, m_Wrap,
                    m_Alignment, m_Overflow, m_LineSpacing, m_LetterSpacing, m_Outline,
                    m_OutlineColor, m_ShadowColor, m_ShadowOffset),
             Methods(SetText))

namespace Engine {

namespace {

constexpr Color Ink = Color::FromRgb(0x33305A);

}

Text::Text() : m_OutlineColor(Ink) {
    SetColor(Ink);
    SetTakesPointer(false);
}

void Text::SetText(std::string text) {
    if (m_Text == text)
        return;
    m_Text = std::move(text);
    // The qualified name calls this class's version directly, even where a derived class overrides
    // it.
    Text::OnFieldsChanged();
}

void Text::SetRich(bool rich) {
    SetFormat(m_Rich, rich);
}

float Text::GetFontSize() const {
    return m_AutoSize ? GetLayout().fontSize : m_Size;
}

void Text::SetOutline(float width, Color color) {
    SetFormat(m_Outline, width);
    SetOutlineColor(color);
}

TextFormat Text::GetFormat() const {
    // An infinite least size turns shrinking off, since `TextLayout::Arrange` shrinks only when
    // the least size is below the size.
    return {.typeface = m_Font,
            .size = m_Size,
            .minSize = m_AutoSize ? m_MinSize : Math::Infinity,
            .isBold = m_Bold,
            .isItalic = m_Italic,
            .wraps = m_Wrap,
            .alignment = m_Alignment,
            .overflow = m_Overflow,
            .lineSpacing = m_LineSpacing,
            .letterSpacing = m_LetterSpacing};
}

TextLook Text::GetLook() const {
    return {GetColor(), m_Outline, m_OutlineColor, m_ShadowColor, m_ShadowOffset};
}

const Markup& Text::GetMarkup() const {
    if (!m_Cache.markup)
        m_Cache.markup = Markup::Parse(m_Text, m_Rich);
    return *m_Cache.markup;
}

const TextLayout& Text::GetLayout() const {
    const Rect rect = GetLocalRect();
    // The rectangle is not among the cached source fields, so it is compared here. Quads belong to
    // one layout and must go with it.
    if (!m_Cache.layout || rect != m_Cache.layoutRect) {
        m_Cache.layout = TextLayout::Arrange(GetMarkup(), GetFormat(), rect);
        m_Cache.layoutRect = rect;
        m_Cache.quads.reset();
    }
    return *m_Cache.layout;
}

Vector2 Text::GetPreferredSize(float width) const {
    if (!m_Cache.unwrappedSize)
        m_Cache.unwrappedSize = TextLayout::Measure(GetMarkup(), GetFormat(), Math::Infinity);
    // A text 200 wide fits on its unwrapped lines at 300, so one measurement serves every such
    // width. Narrower widths share a single slot, which holds the last one asked for.
    if (!m_Wrap || width >= m_Cache.unwrappedSize->x)
        return *m_Cache.unwrappedSize;
    if (!m_Cache.wrappedSize || width != m_Cache.wrapWidth) {
        m_Cache.wrappedSize = TextLayout::Measure(GetMarkup(), GetFormat(), width);
        m_Cache.wrapWidth = width;
    }
    return *m_Cache.wrappedSize;
}

void Text::AmendWish(int axis, std::optional<SizeWish>& wish) const {
    // The height depends on the present width, so the width has to be settled before axis 1 is
    // asked.
    wish = SizeWish{.preferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight()};
}

std::optional<std::string> Text::FindLink(Vector2 point) const {
    const int place = GetLayout().FindCharacter(point);
    const Markup& markup = GetMarkup();
    const int link = place < 0 ? -1 : markup.styles[markup.characters[place].style].link;
    return link < 0 ? std::nullopt : std::optional(markup.links[link]);
}

std::optional<std::string> Text::FindLinkOnScreen(Vector2 screenPoint) const {
    const auto point = ScreenPoints::ToLocal(GetObject(), screenPoint);
    return point ? FindLink(*point) : std::nullopt;
}

int Text::ToPlace(int position) const {
    const auto& characters = GetMarkup().characters;
    // Indices rise through the text, which the binary search needs. In "<b>Hi" the H has index 3,
    // so positions 0 to 3 all give place 0; a position past the last character gives the count.
    const auto found = std::ranges::lower_bound(characters, position, {}, &MarkupCharacter::index);
    return static_cast<int>(found - characters.begin());
}

Rect Text::GetCaretRect(int position) const {
    return GetLayout().GetCaret(ToPlace(position));
}

int Text::FindCaretPosition(Vector2 point) const {
    const int place = GetLayout().FindCaret(point);
    const Markup& markup = GetMarkup();
    return place < std::ssize(markup.characters) ? markup.characters[place].index
                                                 : markup.sourceLength;
}

std::vector<Rect> Text::GetSelectionRects(int from, int to) const {
    return GetLayout().GetBoxes(ToPlace(std::min(from, to)), ToPlace(std::max(from, to)));
}

const std::vector<CharacterQuad>& Text::GetQuads() const {
    // Fetched before the quads are checked, because a new layout drops them.
    const TextLayout& layout = GetLayout();
    if (!m_Cache.quads)
        m_Cache.quads = TextMesher(GetMarkup(), GetFormat(), layout, GetLook()).MakeQuads();
    return *m_Cache.quads;
}

void Text::SetQuads(std::vector<CharacterQuad> quads) {
    // Asking for the layout first brings it up to date, so that an outdated one cannot discard
    // these quads at the next read. The size then matches one quad for each character.
    quads.resize(GetLayout().characters.size());
    m_Cache.quads = std::move(quads);
    MarkMeshDirty();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    MarkLayoutDirty();
}

// A text under no canvas stands in the world, on a canvas of its own.
void Text::OnStart() {
    if (!GetCanvas())
        Canvas::AddInWorld(GetObject());
}

// A clip that animates only a colour must not cost a layout in every frame.
void Text::OnFieldsChanged() {
    // Comes before the comparison, because a colour changes the mesh but not the source.
    MarkMeshDirty();
    std::tuple source(m_Text, m_Rich, GetFormat(), m_Outline);
    if (source == m_Cache.source)
        return;
    // Assigning a fresh cache also clears every stage that came from the old fields.
    m_Cache = {.source = std::move(source)};
    MarkLayoutDirty();
}

void Text::BuildMesh(UiMesh& mesh) {
    const std::vector<CharacterQuad>& quads = GetQuads();
    TextMesher(GetMarkup(), GetFormat(), GetLayout(), GetLook()).Build(quads, mesh);
}

}
