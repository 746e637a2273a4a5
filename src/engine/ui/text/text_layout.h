#pragma once

#include "engine/base/math/geometry.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/markup.h"

namespace Engine {

/// What becomes of text that does not fit its box.
enum class TextOverflow { Spill, Cut, Ellipsis };

/// Everything besides the characters and the box that decides where they go.
struct TextFormat {
    Typeface typeface = Typeface::Interface;
    float size = 28;
    /// Below `size`, the text shrinks as far as this to fit its box.
    float minSize = Math::Infinity;
    bool isBold = false;
    bool isItalic = false;
    bool wraps = true;
    Alignment alignment = Alignment::Center;
    TextOverflow overflow = TextOverflow::Spill;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    /// None for spaces and line breaks.
    const Glyph* glyph = nullptr;
    /// The pen's place, raised by any voffset.
    Vector2 origin;
    float advance = 0;
    float size = 0;
    int line = 0;
    /// False for what has no ink, and for what was cut off.
    bool isVisible = false;
};

/// The characters from `first` up to `end`, and the box around them without trailing spaces.
struct TextLine {
    int first = 0;
    int end = 0;
    Rect box;
    float baseline = 0;
};

/// Marked-up text broken into lines and placed in a box. There is always at least one line.
struct TextLayout {
    /// One for each character of the markup.
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;
    /// The size that was used, after any shrinking.
    float fontSize = 0;
    /// The room that all the lines take, cut off or not.
    Vector2 size;
    bool isOverflowing = false;

    static TextLayout Arrange(const Markup& markup, const TextFormat& format, const Rect& box);
    /// The room needed at full size when lines may be `width` long.
    static Vector2 Measure(const Markup& markup, const TextFormat& format, float width);

    /// A line of no width before character `place`; after the last for their count.
    Rect GetCaret(int place) const;
    /// The place whose caret is nearest to a point.
    int FindCaret(Vector2 point) const;
    /// The character whose cell holds a point, or -1.
    int FindCharacter(Vector2 point) const;
    /// One box for each line of the characters from `first` up to `end`.
    std::vector<Rect> GetBoxes(int first, int end) const;
};

}
