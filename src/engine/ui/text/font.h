#pragma once

#include "engine/base/math/vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The families that text is set in. Each falls back on `Plain`, and then on the colour emoji.
enum class Typeface { Interface, Speech, Plain, Fixed };

/// The shape of one character. Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    float advance = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    /// A coloured picture in place of an outline.
    bool isEmoji = false;
    char32_t code = 0;
    /// The font file that holds it, and its number there.
    int file = 0;
    uint32_t number = 0;

    bool HasInk() const { return right > left && top > bottom; }
};

/// How far a line reaches above and below its baseline, in ems; both are positive.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;
};

/// A straight piece of a glyph's outline, in ems.
struct GlyphEdge {
    Vector2 from;
    Vector2 to;
};

/// Some characters exist both as a letter and as an emoji; a selector after them chooses.
enum class GlyphLook { Usual, Letter, Emoji };

/// The installed fonts. Measuring reads outlines only, so it costs little with nothing drawn.
namespace Fonts {

/// A character that no font has gets the replacement sign. The reference stays valid for good.
const Glyph& GetGlyph(Typeface typeface, char32_t code, GlyphLook look = GlyphLook::Usual);
LineMetrics GetLineMetrics(Typeface typeface);
/// What to add to the advance of `first` when `second` follows it.
float GetKerning(const Glyph& first, const Glyph& second);
/// The closed contours of a glyph, with their curves cut into short pieces.
std::vector<GlyphEdge> GetOutline(const Glyph& glyph);

}

}
