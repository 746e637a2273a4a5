/*
 * Finds glyphs and their metrics, kerning and outlines through FreeType, with lengths in ems. A
 * sign is looked up in the wanted typeface, the fallback and the emoji font, in an order that
 * depends on its look, and the glyph notes its file and number so that later calls can return to
 * the same face. Opened faces and found glyphs are kept in function statics. Loading a glyph
 * overwrites its face's single slot, so what is needed from it has to be read before the next
 * load.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Engine {

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

/// In the order of `Typeface`, then the emoji.
constexpr FontFile Files[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
};
constexpr int FallbackFile = static_cast<int>(Typeface::Plain);
// The emoji font has to stay the last entry, and the others have to match the values of
// `Typeface`.
constexpr int EmojiFile = std::size(Files) - 1;

constexpr char32_t ReplacementSign = 0xFFFD;
constexpr char32_t FirstPictograph = 0x1F000;
// One box for all emoji, in ems; `ReadGlyph` adds only the code, file and number.
constexpr Glyph EmojiShape = {
    .advance = 1.25f, .left = 0.04f, .bottom = -0.2f, .right = 1.21f, .top = 0.9f, .isEmoji = true};

/// The signs below the pictographs that are emoji unless a selector says otherwise.
constexpr std::pair<char32_t, char32_t> EmojiSigns[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23F3}, {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F},
    {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26FD}, {0x2705, 0x2705},
    {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274E}, {0x2753, 0x2757}, {0x2764, 0x2764},
    {0x2795, 0x2797}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B55},
};

bool IsUsuallyEmoji(char32_t code) {
    return code >= FirstPictograph || std::ranges::any_of(EmojiSigns, [code](const auto& range) {
               return code >= range.first && code <= range.second;
           });
}

/// Opens each font file when it is first needed.
class FontShelf {
public:
    FontShelf() {
        if (FT_Init_FreeType(&m_Library) != 0)
            throw std::runtime_error("The font library could not be started");
    }
    // This also closes the faces that were opened from the library.
    ~FontShelf() { FT_Done_FreeType(m_Library); }

    FT_Face Open(int file) {
        // Throws if the file cannot be opened, naming the package to install; a face that is
        // already open is returned as it is.
        if (!m_Faces[file] && FT_New_Face(m_Library, Files[file].path, 0, &m_Faces[file]) != 0) {
            throw std::runtime_error(fmt::format("Cannot read the font {}; install the package {}",
                                                 Files[file].path, Files[file].package));
        }
        return m_Faces[file];
    }

private:
    FT_Library m_Library = nullptr;
    std::array<FT_Face, std::size(Files)> m_Faces = {};
};

FT_Face OpenFace(int file) {
    static FontShelf shelf;
    return shelf.Open(file);
}

std::optional<Glyph> ReadGlyph(int file, char32_t code) {
    const FT_Face face = OpenFace(file);
    const FT_UInt number = FT_Get_Char_Index(face, code);
    // FreeType answers 0 when the face has no glyph for the sign, and the caller then tries the
    // next file.
    if (number == 0)
        return std::nullopt;

    Glyph glyph = EmojiShape;
    if (file != EmojiFile) {
        // Without scaling, the metrics come in font units and no size has to be set. At 1000 units
        // per em, a bearing of 700 and a height of 900 put the bottom at -0.2, below the baseline.
        if (FT_Load_Glyph(face, number, FT_LOAD_NO_SCALE) != 0)
            return std::nullopt;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        const float em = face->units_per_EM;
        glyph = {.advance = metrics.horiAdvance / em,
                 .left = metrics.horiBearingX / em,
                 .bottom = (metrics.horiBearingY - metrics.height) / em,
                 .right = (metrics.horiBearingX + metrics.width) / em,
                 .top = metrics.horiBearingY / em};
    }
    glyph.code = code;
    glyph.file = file;
    glyph.number = number;
    return glyph;
}

Glyph ChooseGlyph(Typeface typeface, char32_t code, bool prefersEmoji) {
    std::array order = {static_cast<int>(typeface), FallbackFile, EmojiFile};
    if (prefersEmoji)
        std::ranges::rotate(order, order.end() - 1);
    for (const int file : order) {
        if (const auto glyph = ReadGlyph(file, code))
            return *glyph;
    }
    // If even the replacement sign is lacking, the result is an empty glyph, not an error.
    return ReadGlyph(FallbackFile, ReplacementSign).value_or(Glyph{});
}

/// Follows an outline and notes its edges. Its steps answer 0, which is success.
struct Pen {
    static constexpr int PiecesInCurve = 8;

    float unitsPerEm = 1;
    Vector2 place;
    std::vector<GlyphEdge> edges;

    Vector2 ToEms(const FT_Vector* point) const { return Vector2(point->x, point->y) / unitsPerEm; }

    int Move(const FT_Vector* to) {
        place = ToEms(to);
        return 0;
    }

    /// A Bezier curve from the pen's place, by its further control points.
    int Draw(std::initializer_list<const FT_Vector*> controls) {
        // One further point makes a straight line, two a quadratic curve and three a cubic one.
        std::array<Vector2, 4> curve = {place};
        std::ranges::transform(controls, curve.begin() + 1,
                               [&](auto* point) { return ToEms(point); });
        for (int piece = 1; piece <= PiecesInCurve; ++piece) {
            const float t = static_cast<float>(piece) / PiecesInCurve;
            auto points = curve;
            // Blends neighbouring points until one is left, which lies on the curve. For x values
            // 0, 4 and 4 at t = 0.5, the first round gives 2 and 4, and the second 3.
            for (size_t count = controls.size(); count > 0; --count) {
                for (size_t i = 0; i < count; ++i)
                    points[i] = points[i] * (1 - t) + points[i + 1] * t;
            }
            // The exchange yields the old place and moves the pen on, so each edge starts exactly
            // where the last one ended and no gap opens in the contour.
            edges.push_back({std::exchange(place, points[0]), points[0]});
        }
        return 0;
    }
};

}

const Glyph& Fonts::GetGlyph(Typeface typeface, char32_t code, GlyphLook look) {
    // References into this map stay valid as it grows, so callers may hold on to the glyph they
    // get.
    static std::unordered_map<uint64_t, Glyph> known;
    // The typeface and the look have eight bits each below the code: code 0x41 with typeface 1 and
    // look 0 gives 0x410100.
    const uint64_t key = uint64_t{code} << 16 | uint64_t(typeface) << 8 | uint64_t(look);
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    // Signs up to 0x7F, such as digits, try the typeface first even when the emoji look is asked
    // for.
    const bool prefersEmoji =
        look == GlyphLook::Usual ? IsUsuallyEmoji(code) : look == GlyphLook::Emoji && code > 0x7F;
    return known.emplace(key, ChooseGlyph(typeface, code, prefersEmoji)).first->second;
}

LineMetrics Fonts::GetLineMetrics(Typeface typeface) {
    const FT_Face face = OpenFace(static_cast<int>(typeface));
    const float em = face->units_per_EM;
    // FreeType gives the descender as a negative number below the baseline, so the sign is turned
    // to make it a length.
    return {face->ascender / em, -face->descender / em};
}

float Fonts::GetKerning(const Glyph& first, const Glyph& second) {
    // Glyph numbers mean something only within their own file, so a pair from two files has no
    // kerning.
    if (first.file != second.file || first.isEmoji)
        return 0;
    const FT_Face face = OpenFace(first.file);
    FT_Vector kerning = {};
    if (FT_HAS_KERNING(face))
        FT_Get_Kerning(face, first.number, second.number, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

std::vector<GlyphEdge> Fonts::GetOutline(const Glyph& glyph) {
    const FT_Face face = OpenFace(glyph.file);
    if (glyph.isEmoji || FT_Load_Glyph(face, glyph.number, FT_LOAD_NO_SCALE) != 0)
        return {};

    using Point = const FT_Vector*;
    // The shift and delta left out here are zero, so points arrive in plain font units. The last
    // argument of each step is the `Pen` handed to the decomposition.
    static constexpr FT_Outline_Funcs Steps = {
        .move_to = [](Point to, void* pen) { return static_cast<Pen*>(pen)->Move(to); },
        .line_to = [](Point to, void* pen) { return static_cast<Pen*>(pen)->Draw({to}); },
        .conic_to = [](Point a, Point to,
                       void* pen) { return static_cast<Pen*>(pen)->Draw({a, to}); },
        .cubic_to = [](Point a, Point b, Point to,
                       void* pen) { return static_cast<Pen*>(pen)->Draw({a, b, to}); }};
    Pen pen = {.unitsPerEm = static_cast<float>(face->units_per_EM)};
    FT_Outline_Decompose(&face->glyph->outline, &Steps, &pen);
    // A member of a local is not moved from by itself on return, so without this the edges would
    // be copied.
    return std::move(pen.edges);
}

}
