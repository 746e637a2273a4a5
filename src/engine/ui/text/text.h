#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_mesh.h"

namespace Engine {

/// A label, on a canvas or by itself in the world. See `Markup` for its tags. Unless it is told
/// to, it lets the pointer through.
///
/// Positions in the text count 16-bit units, tags included; points and rectangles are in the
/// object's own space. Whatever is read is up to date, with nothing drawn and on an inactive
/// object.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// What the reader sees: the text without its tags.
    const std::string& GetPlainText() const { return GetMarkup().plainText; }
    bool IsRich() const { return m_Rich; }
    void SetRich(bool rich);

    /// With automatic size, the size that was found to fit.
    float GetFontSize() const;
    void SetFontSize(float size) { SetFormat(m_Size, size); }
    /// Shrinks the text, as far as its least size, until it fits the rectangle.
    bool IsAutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize) { SetFormat(m_AutoSize, autoSize); }
    void SetMinFontSize(float size) { SetFormat(m_MinSize, size); }
    Typeface GetFont() const { return m_Font; }
    void SetFont(Typeface font) { SetFormat(m_Font, font); }
    void SetBold(bool bold) { SetFormat(m_Bold, bold); }
    void SetItalic(bool italic) { SetFormat(m_Italic, italic); }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { SetFormat(m_Alignment, alignment); }
    bool Wraps() const { return m_Wrap; }
    void SetWrap(bool wraps) { SetFormat(m_Wrap, wraps); }
    void SetOverflow(TextOverflow overflow) { SetFormat(m_Overflow, overflow); }
    /// The width is in ems; 0.1 is bold, and 0.15 the most.
    void SetOutline(float width, Color color);
    Color GetOutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color) { SetAndRedraw(m_OutlineColor, color); }

    /// The width without wrapping, and the height at the present width.
    float GetPreferredWidth() const { return GetPreferredSize(Math::Infinity).x; }
    float GetPreferredHeight() const { return GetPreferredSize(GetLocalRect().width).y; }
    Vector2 GetPreferredSize(float width) const;
    bool IsOverflowing() const { return GetLayout().isOverflowing; }

    const Markup& GetMarkup() const;
    const TextLayout& GetLayout() const;

    /// The id of the link under a point.
    std::optional<std::string> FindLink(Vector2 point) const;
    std::optional<std::string> FindLinkOnScreen(Vector2 screenPoint) const;

    /// A line of no width, before the character at `position`.
    Rect GetCaretRect(int position) const;
    /// The position whose caret is nearest to a point.
    int FindCaretPosition(Vector2 point) const;
    /// One rectangle for each line between two positions.
    std::vector<Rect> GetSelectionRects(int from, int to) const;

    /// One quad for each character, spaces included. Quads that were moved or hidden and handed
    /// back hold until the text is laid out again.
    const std::vector<CharacterQuad>& GetQuads() const;
    void SetQuads(std::vector<CharacterQuad> quads);

    void AmendWish(int axis, std::optional<SizeWish>& wish) const override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFieldsChanged() override;
    void BuildMesh(UiMesh& mesh) override;

private:
    /// What has been worked out from the fields so far.
    struct Cache {
        /// The fields that the rest was worked out from.
        std::tuple<std::string, bool, TextFormat, float> source;
        std::optional<Markup> markup;
        std::optional<TextLayout> layout;
        Rect layoutRect;
        std::optional<std::vector<CharacterQuad>> quads;
        std::optional<Vector2> unwrappedSize;
        std::optional<Vector2> wrappedSize;
        float wrapWidth = 0;
    };

    template <class T>
    void SetFormat(T& field, T value) {
        if (std::exchange(field, value) != value)
            Text::OnFieldsChanged();
    }
    TextFormat GetFormat() const;
    TextLook GetLook() const;
    int ToPlace(int position) const;

    std::string m_Text;
    bool m_Rich = true;
    Typeface m_Font = Typeface::Interface;
    float m_Size = 28;
    bool m_AutoSize = false;
    float m_MinSize = 10;
    bool m_Bold = false;
    bool m_Italic = false;
    bool m_Wrap = true;
    Alignment m_Alignment = Alignment::Center;
    TextOverflow m_Overflow = TextOverflow::Spill;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    float m_Outline = 0;
    Color m_OutlineColor;
    Color m_ShadowColor = Color::Clear;
    Vector2 m_ShadowOffset = {0, -0.07f};

    mutable Cache m_Cache;

    LUM_TYPE(Text)
};

}
