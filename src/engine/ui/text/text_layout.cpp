/*
 * Sets marked-up text into lines inside a box and answers questions about the result. Constructing
 * a `Typesetter` sizes the characters and breaks the lines, after which its size and fit can be
 * read; `Finish` then cuts what must not show, aligns the rest and gives the layout away, so it
 * comes last. `Arrange` tries the full size first and, where shrinking is allowed, searches for a
 * smaller one with trial typesetters. The lookups at the end rely on there being at least one line
 * and on lines covering the characters in order without gaps.
 */
#include "engine/ui/text/text_layout.h"

namespace Engine {

namespace {

constexpr float SmallestSize = 0.001f;
/// No tag makes a letter larger, or lifts it further, than this many times the font size.
constexpr float LargestTagScale = 8;
// In ems, added to each bold character: 0.84 at size 28.
constexpr float BoldAdvance = 0.03f;
constexpr int SpacesInTab = 4;
constexpr char32_t Ellipsis = 0x2026;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t Hyphen = 0x2010;
/// Each side of a break after a hyphen keeps this many letters, so that "X-ray" stays whole.
constexpr int LettersBesideHyphen = 2;

/// Text that was measured must fit a box of its own size, in spite of rounding.
constexpr float Slack = 1.0005f;
/// Shrinking tries this many evenly spaced sizes.
constexpr int ShrinkSteps = 64;

bool IsSpace(char32_t code) {
    return code <= ' ' || code == ZeroWidthSpace;
}

bool IsHyphen(char32_t code) {
    return code == '-' || code == Hyphen;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// What stands inside a number, as in "00:56" or "9.9".
bool IsNumberSign(char32_t code) {
    return code == ':' || code == '.' || code == ',';
}

/// A mark that closes what stands before it, and so never starts a line.
bool IsClosingMark(char32_t code) {
    return IsHyphen(code) || code == Ellipsis ||
           std::u32string_view(U".,;:!?)]}%").find(code) != std::u32string_view::npos;
}

/// Letters, digits and other writing, but no space, hyphen or ASCII punctuation.
bool IsLetter(char32_t code) {
    const bool isAsciiSign = code < 0x80 && !IsDigit(code) && !(code >= 'a' && code <= 'z') &&
                             !(code >= 'A' && code <= 'Z');
    return !IsSpace(code) && !isAsciiSign && !IsHyphen(code);
}

// Such characters, line breaks included, keep their place in the layout but get no advance and no
// glyph.
bool HasNoWidth(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= ZeroWidthSpace && code <= 0x200F) ||
           code == 0x7F || code == 0xFEFF;
}

/// Sets the text at one size. Lines start at x = 0 and run down from y = 0 until it is aligned.
class Typesetter {
public:
    Typesetter(const Markup& markup, const TextFormat& format, float size, float width)
        : m_Markup(markup), m_Format(format), m_Metrics(Fonts::GetLineMetrics(format.typeface)),
          m_Width(width * Slack) {
        m_Layout.fontSize = std::max(size, SmallestSize);
        // A text shrunk to fit shrinks its tags' fixed sizes and rises with it, as one picture.
        m_TagScale = format.size > size ? size / format.size : 1;
        // The order matters: breaking lines adds up the advances that shaping sets.
        Shape();
        BreakLines();
    }

    Vector2 GetSize() const { return m_Layout.size; }

    bool Fits(Vector2 room) const {
        return m_Layout.size.x <= room.x * Slack && m_Layout.size.y <= room.y * Slack;
    }
    bool SplitsWord() const { return m_SplitsWord; }

    // Moves the layout out, so nothing may be asked of the typesetter afterwards.
    TextLayout Finish(const Rect& box) {
        m_Layout.isOverflowing = !Fits(box.Size());
        size_t shownLines = m_Layout.lines.size();
        if (m_Layout.isOverflowing && m_Format.overflow != TextOverflow::Spill)
            shownLines = CutTo(box.Size());
        // Lines run down from 0, so the last shown line's bottom, negated, is the height to align.
        // Two lines of 30 end at -60 and give 60; hidden lines do not count.
        Align(box, -m_Layout.lines[shownLines - 1].box.y);
        return std::move(m_Layout);
    }

private:
    // Ems follow the given size by themselves, but units need the scale. With a format size of 40
    // shrunk to 20, a length of 10 units becomes 5.
    float Scaled(TextLength length, float fontSize) const {
        return length.ems * fontSize + length.units * m_TagScale;
    }
    char32_t GetCode(int place) const { return m_Markup.characters[place].code; }
    int GetCount() const { return static_cast<int>(m_Markup.characters.size()); }

    void Shape() {
        const float fontSize = m_Layout.fontSize;
        const float limit = fontSize * LargestTagScale;
        // Needed for more than speed: `previous` points into this vector, and growth would leave
        // it dangling.
        m_Layout.characters.reserve(GetCount());
        PlacedCharacter* previous = nullptr;
        for (const MarkupCharacter& character : m_Markup.characters) {
            const CharacterStyle& style = m_Markup.styles[character.style];
            PlacedCharacter& placed = m_Layout.characters.emplace_back();
            placed.size = std::clamp(Scaled(style.size, fontSize), SmallestSize, limit);
            // A rise in ems refers to the character's own size, not the text's. Until `Align` adds
            // the baseline, `origin.y` holds the rise alone.
            placed.origin.y = std::clamp(Scaled(style.rise, placed.size), -limit, limit);
            if (HasNoWidth(character.code))
                continue;

            const bool isTab = character.code == '\t';
            const Glyph& glyph =
                Fonts::GetGlyph(m_Format.typeface, isTab ? ' ' : character.code, character.look);
            const float weight = style.isBold || m_Format.isBold ? BoldAdvance : 0;
            const float advance = glyph.advance * (isTab ? SpacesInTab : 1);
            // Weight and letter spacing are in ems as well. An advance of 0.5 in bold at size 28
            // gives 0.53 * 28 = 14.84.
            placed.advance = (advance + weight + m_Format.letterSpacing) * placed.size;
            placed.isVisible = glyph.HasInk();
            placed.glyph = placed.isVisible ? &glyph : nullptr;
            // Kerning goes into the advance of the earlier character, and only between two with
            // ink; a space has no glyph here and so takes none.
            if (previous && previous->glyph && placed.glyph)
                previous->advance += Fonts::GetKerning(*previous->glyph, glyph) * previous->size;
            previous = &placed;
        }
    }

    /// A line may end after a space or an emoji, and after a hyphen between two words of two
    /// letters or more: "Spook-O-Meter" breaks once at most, and "-5" or "10-12" never.
    bool MayBreakAfter(int lineStart, int place) const {
        const Glyph* glyph = m_Layout.characters[place].glyph;
        if (IsSpace(GetCode(place)) || (glyph && glyph->isEmoji))
            return true;
        return IsHyphen(GetCode(place)) && place + 1 < GetCount() && JoinsWords(lineStart, place);
    }

    bool JoinsWords(int lineStart, int hyphen) const {
        // A hyphen at the start of the line counts as having a space before it, as what stood on
        // the line above no longer matters.
        const char32_t before = hyphen > lineStart ? GetCode(hyphen - 1) : U' ';
        const char32_t after = GetCode(hyphen + 1);
        if (IsDigit(before) || IsDigit(after) || IsHyphen(after))
            return false;
        // Letters are counted across other hyphens, back to the line's start. "Spook-O-Meter" may
        // break after "Spook-", but then "O-" has one letter before its hyphen on the new line and
        // stays with "Meter".
        int lettersBefore = 0;
        for (int place = hyphen - 1; place >= lineStart && !IsSpace(GetCode(place)); --place)
            lettersBefore += IsLetter(GetCode(place));
        int lettersAfter = 0;
        for (int place = hyphen + 1; place < GetCount() && !IsSpace(GetCode(place)); ++place)
            lettersAfter += IsLetter(GetCode(place));
        return lettersBefore >= LettersBesideHyphen && lettersAfter >= LettersBesideHyphen;
    }

    /// A word too long for a line of its own is split before `place` or a little sooner, so that
    /// the next line starts with no hyphen or stop and no number is cut, where the word allows.
    int SplitWord(int lineStart, int place) const {
        // For "abc12:34" with place 6, before the '3', it steps back over the time and returns 3,
        // which keeps "12:34" whole. "12:34" alone offers no such spot and is cut at `place`.
        // Either way the result lies past `lineStart`.
        for (int end = place; end > lineStart; --end) {
            const char32_t before = GetCode(end - 1);
            const char32_t after = GetCode(end);
            const bool opensNumber =
                IsHyphen(before) ||
                (IsNumberSign(before) && end - 2 >= lineStart && IsDigit(GetCode(end - 2)));
            const bool cutsNumber = IsDigit(after) && (IsDigit(before) || opensNumber);
            if (!IsClosingMark(after) && !cutsNumber)
                return end;
        }
        return place;
    }

    // Gives the place after the line's last character; a line break belongs to the line it ends.
    int FindLineEnd(int first) {
        float pen = 0;
        int lastBreak = first;
        for (int place = first; place < GetCount(); ++place) {
            if (GetCode(place) == '\n')
                return place + 1;
            pen += m_Layout.characters[place].advance;
            // Spaces may hang over the edge. Requiring `place > first` leaves at least one
            // character on each line, so `BreakLines` moves on even when the width is zero.
            if (m_Format.wraps && pen > m_Width && place > first && !IsSpace(GetCode(place))) {
                // No break was found since the line began, so a word must be cut. `Arrange` takes
                // this as a reason to shrink.
                m_SplitsWord |= lastBreak == first;
                return lastBreak > first ? lastBreak : SplitWord(first, place);
            }
            // Tested after the width, so that a break counts only once the character before it has
            // fitted.
            if (MayBreakAfter(first, place))
                lastBreak = place + 1;
        }
        return GetCount();
    }

    void BreakLines() {
        for (int first = 0; first < GetCount(); first = m_Layout.lines.back().end)
            AddLine(first, FindLineEnd(first));
        if (GetCount() == 0 || GetCode(GetCount() - 1) == '\n')
            AddLine(GetCount(), GetCount());
    }

    void AddLine(int first, int end) {
        // An empty line has no characters to take its height from, so it uses the text's size.
        const float emptySize = first == end ? m_Layout.fontSize : 0;
        float ascent = m_Metrics.ascent * emptySize;
        float descent = m_Metrics.descent * emptySize;
        float pen = 0;
        float width = 0;
        for (int place = first; place < end; ++place) {
            PlacedCharacter& character = m_Layout.characters[place];
            character.line = static_cast<int>(m_Layout.lines.size());
            character.origin.x = pen;
            pen += character.advance;
            // Spaces move the pen but widen the line only when ink follows, so trailing ones do
            // not upset the alignment.
            width = IsSpace(GetCode(place)) ? width : pen;
            // A raised character reaches higher above the baseline and less far below it, hence
            // the opposite signs.
            ascent = std::max(ascent, m_Metrics.ascent * character.size + character.origin.y);
            descent = std::max(descent, m_Metrics.descent * character.size - character.origin.y);
        }

        float top = 0;
        if (!m_Layout.lines.empty()) {
            const Rect& above = m_Layout.lines.back().box;
            // Spacing scales the step from the top of the line above. If that is at 0 with height
            // 30, a spacing of 1.5 starts this line at -45, and 1 starts it at -30.
            top = above.YMax() - above.height * m_Format.lineSpacing;
        }
        const float height = ascent + descent;
        m_Layout.lines.push_back({first, end, {0, top - height, width, height}, top - ascent});
        m_Layout.size = Vector2::Max(m_Layout.size, {width, height - top});
    }

    /// Hides what lies outside the room, and gives the number of lines that still show.
    size_t CutTo(Vector2 room) {
        // The first line counts as shown however low the room is, so callers can index `shown -
        // 1`.
        size_t shown = 1;
        while (shown < m_Layout.lines.size() && -m_Layout.lines[shown].box.y <= room.y * Slack)
            ++shown;
        for (int place = m_Layout.lines[shown - 1].end; place < GetCount(); ++place)
            m_Layout.characters[place].isVisible = false;
        for (size_t line = 0; line < shown; ++line) {
            // The last shown line is cut even if it fits its width, so that an ellipsis can tell
            // of the text hidden below.
            const bool hidesMore = line + 1 == shown && m_Layout.lines[line].end < GetCount();
            if (hidesMore || m_Layout.lines[line].box.width > m_Width)
                CutLine(m_Layout.lines[line]);
        }
        return shown;
    }

    void CutLine(TextLine& line) {
        const Glyph& dots = Fonts::GetGlyph(m_Format.typeface, Ellipsis);
        const bool showsDots = m_Format.overflow == TextOverflow::Ellipsis;
        for (int place = line.end - 1; place >= line.first; --place) {
            PlacedCharacter& character = m_Layout.characters[place];
            const float advance = showsDots ? dots.advance * character.size : character.advance;
            if (character.origin.x + advance <= m_Width) {
                if (showsDots) {
                    character.glyph = &dots;
                    character.advance = advance;
                    character.isVisible = true;
                }
                line.box.width = character.origin.x + advance;
                return;
            }
            character.isVisible = false;
        }
        line.box.width = 0;
    }

    void Align(const Rect& box, float height) {
        const Vector2 share = GetLeadingShare(m_Format.alignment);
        // With a box 100 high, text 60 high and a share of 0.5, the text starts 20 below the box's
        // top. Text taller than the box sticks out by the same rule.
        const float top = box.YMax() - (box.height - height) * share.y;
        for (TextLine& line : m_Layout.lines) {
            line.box.x = box.x + (box.width - line.box.width) * share.x;
            line.box.y += top;
            line.baseline += top;
            // Origins still count from the line's start and baseline, so each is moved exactly
            // once. Hidden characters move too.
            for (int place = line.first; place < line.end; ++place)
                m_Layout.characters[place].origin += Vector2(line.box.x, line.baseline);
        }
    }

    // Markup and format are held by reference and must outlive the typesetter.
    const Markup& m_Markup;
    const TextFormat& m_Format;
    LineMetrics m_Metrics;
    float m_Width;
    float m_TagScale = 1;
    TextLayout m_Layout;
    bool m_SplitsWord = false;
};

/// The largest size below the format's own at which the text fits with its words whole.
float FindFittingSize(const Markup& markup, const TextFormat& format, Vector2 room) {
    const auto sizeAt = [&](int step) {
        return Math::Lerp(format.minSize, format.size, static_cast<float>(step) / ShrinkSteps);
    };
    // Step 0, the least size, is the answer when nothing larger fits, and is never tried itself.
    // Step 64 is known to fail, as `Arrange` has tried it. Halving the gap takes six trials;
    // between sizes 10 and 28 the first is step 32, size 19.
    int fitting = 0;
    for (int tooLarge = ShrinkSteps; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        const Typesetter trial(markup, format, sizeAt(middle), room.x);
        (trial.Fits(room) && !trial.SplitsWord() ? fitting : tooLarge) = middle;
    }
    return sizeAt(fitting);
}

}

TextLayout TextLayout::Arrange(const Markup& markup, const TextFormat& format, const Rect& box) {
    Typesetter atFullSize(markup, format, format.size, box.width);
    if (format.minSize >= format.size || (atFullSize.Fits(box.Size()) && !atFullSize.SplitsWord()))
        return atFullSize.Finish(box);
    const float size = FindFittingSize(markup, format, box.Size());
    // At the least size the text may still be too large; `Finish` then marks it as overflowing and
    // cuts it if the format says so.
    return Typesetter(markup, format, size, box.width).Finish(box);
}

Vector2 TextLayout::Measure(const Markup& markup, const TextFormat& format, float width) {
    // Measures at the format's full size, whatever its least size allows.
    return Typesetter(markup, format, format.size, width).GetSize();
}

Rect TextLayout::GetCaret(int place) const {
    if (place >= 0 && place < std::ssize(characters)) {
        const Rect& box = lines[characters[place].line].box;
        return {characters[place].origin.x, box.y, 0, box.height};
    }
    const TextLine& line = place < 0 ? lines.front() : lines.back();
    // On an empty last line the last character belongs to the line above, or does not exist, so
    // the caret takes the line's own edge.
    const bool isAtStart = place < 0 || line.first == line.end;
    const float x = isAtStart ? line.box.x : characters.back().origin.x + characters.back().advance;
    return {x, line.box.y, 0, line.box.height};
}

int TextLayout::FindCaret(Vector2 point) const {
    // Finds the first line whose bottom is not above the point. The search stops short of the last
    // line, which thereby takes all points below it; points above the text get the first.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const TextLine& each) { return point.y >= each.box.y; });
    // The place after a line's last character shows on the next line.
    const int last = line + 1 == lines.end() ? line->end : line->end - 1;
    int place = line->first;
    // The caret passes a character once the point is beyond its middle: with origin 10 and advance
    // 8, x = 15 gives the place after it.
    while (place < last && point.x > characters[place].origin.x + characters[place].advance / 2)
        ++place;
    return place;
}

int TextLayout::FindCharacter(Vector2 point) const {
    for (int place = 0; place < std::ssize(characters); ++place) {
        const PlacedCharacter& character = characters[place];
        const Rect& box = lines[character.line].box;
        // A glyph that is not visible was hidden by a cut. Spaces have no glyph and can still be
        // hit, so a link has no holes between its words.
        const bool isCutOff = character.glyph && !character.isVisible;
        if (!isCutOff &&
            Rect(character.origin.x, box.y, character.advance, box.height).Contains(point))
            return place;
    }
    return -1;
}

std::vector<Rect> TextLayout::GetBoxes(int first, int end) const {
    std::vector<Rect> boxes;
    for (const TextLine& line : lines) {
        const int from = std::max(first, line.first);
        const int last = std::min(end, line.end) - 1;
        if (from > last)
            continue;
        const float left = characters[from].origin.x;
        const float right = characters[last].origin.x + characters[last].advance;
        boxes.emplace_back(left, line.box.y, right - left, line.box.height);
    }
    return boxes;
}

}
