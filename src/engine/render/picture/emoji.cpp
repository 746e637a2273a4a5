/*
 * Turns emoji text into a square picture, or only tells whether the font has it. The UTF-8 text
 * becomes glyph indices; a lone glyph stands for itself, while a longer run must be found in the
 * font's ligature table, and 0 means that there is none. Both public calls take that path, and
 * drawing then loads the glyph's bitmap and copies its middle. Faces and table are made at first
 * use and kept.
 */
#include "engine/render/picture/picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Engine {

namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr char32_t ColourVariant = 0xFE0F;

using Glyphs = std::vector<unsigned>;

/// The font's table of glyph sequences that join into one picture (OpenType "GSUB", type 4).
class LigatureTable {
public:
    // Without a GSUB table the map stays empty, so a lone character is still found but no joined
    // sequence is.
    explicit LigatureTable(FT_Face face) {
        FT_ULong size = 0;
        // With no buffer the call only tells the length; the second one fills the bytes.
        if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &size) != 0)
            return;
        m_Bytes.resize(size);
        FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, m_Bytes.data(), &size);
        constexpr unsigned LookupListField = 8, LigatureLookup = 4;
        for (size_t lookup : Children(Word(LookupListField), 0)) {
            if (Word(lookup) != LigatureLookup)
                continue;
            for (size_t subtable : Children(lookup, 4))
                ReadSubtable(subtable);
        }
    }

    /// The joined glyph, or 0.
    unsigned Find(const Glyphs& sequence) const {
        const auto found = m_Ligatures.find(sequence);
        return found == m_Ligatures.end() ? 0 : found->second;
    }

private:
    // The font stores numbers high byte first: 01 02 is 258. An offset past the table's end
    // throws.
    unsigned Word(size_t at) const { return m_Bytes.at(at) << 8 | m_Bytes.at(at + 1); }

    /// A count at `table + field`, followed by that many offsets from `table`.
    std::vector<size_t> Children(size_t table, size_t field) const {
        std::vector<size_t> children(Word(table + field));
        for (size_t i = 0; i < children.size(); ++i)
            children[i] = table + Word(table + field + 2 + 2 * i);
        return children;
    }

    // Order matters: the glyph at index i here starts the ligatures of set i. Format 2 lists
    // ranges, so 10 to 12 gives 10, 11, 12; otherwise an entry is one glyph, read as a range of
    // one.
    Glyphs ReadCoverage(size_t table) const {
        const bool hasRanges = Word(table) == 2;
        Glyphs glyphs;
        for (unsigned i = 0; i < Word(table + 2); ++i) {
            const size_t entry = table + 4 + i * (hasRanges ? 6 : 2);
            for (unsigned glyph = Word(entry); glyph <= Word(entry + (hasRanges ? 2 : 0)); ++glyph)
                glyphs.push_back(glyph);
        }
        return glyphs;
    }

    void ReadSubtable(size_t table) {
        const Glyphs firstGlyphs = ReadCoverage(table + Word(table + 2));
        const std::vector<size_t> sets = Children(table, 4);
        for (size_t i = 0; i < sets.size(); ++i) {
            for (size_t ligature : Children(sets[i], 0)) {
                Glyphs sequence{firstGlyphs.at(i)};
                // The stored count includes the first glyph, which only the coverage names: a
                // count of 3 reads two more, at bytes 4 and 6.
                for (unsigned part = 1; part < Word(ligature + 2); ++part)
                    sequence.push_back(Word(ligature + 2 + 2 * part));
                m_Ligatures.emplace(std::move(sequence), Word(ligature));
            }
        }
    }

    std::vector<uint8_t> m_Bytes;
    std::map<Glyphs, unsigned> m_Ligatures;
};

FT_Face OpenFont() {
    static FT_Library library = nullptr;
    FT_Face face = nullptr;
    if ((!library && FT_Init_FreeType(&library) != 0) ||
        FT_New_Face(library, FontFile, 0, &face) != 0 || FT_Select_Size(face, 0) != 0)
        throw std::runtime_error(fmt::format("Cannot open the emoji font {}", FontFile));
    return face;
}

Glyphs GlyphsOf(FT_Face face, std::string_view utf8) {
    Glyphs glyphs;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[at++]);
        // The leading ones give the sequence's length and the mask strips them: E2 has three,
        // leaving 2, and 9D A4 then make it 0x2764. ASCII has none and keeps its seven bits.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        for (int i = 1; i < length && at < utf8.size(); ++i)
            character = character << 6 | (utf8[at++] & 0x3F);
        // Dropped, so that text with and without it gives the same glyphs to look up.
        if (character != ColourVariant)
            glyphs.push_back(FT_Get_Char_Index(face, character));
    }
    return glyphs;
}

unsigned JoinedGlyph(FT_Face face, const Glyphs& glyphs) {
    if (glyphs.size() == 1)
        return glyphs.front();
    // Built from whichever face comes first; it serves both callers' faces, since they open the
    // same file.
    static const LigatureTable ligatures(face);
    return ligatures.Find(glyphs);
}

}

bool Picture::HasEmoji(std::string_view emoji) {
    static const FT_Face face = OpenFont();
    return JoinedGlyph(face, GlyphsOf(face, emoji)) != 0;
}

std::optional<Picture> Picture::FromEmoji(std::string_view emoji) {
    static const FT_Face face = OpenFont();
    const unsigned glyph = JoinedGlyph(face, GlyphsOf(face, emoji));
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
        return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return std::nullopt;

    // The middle of the glyph, which may be larger than the picture, or smaller.
    Picture picture(EmojiSize, EmojiSize);
    // A bitmap 136 wide gives left 4, and columns 4 to 131 are copied. One 100 wide gives -14, so
    // it fills columns 14 to 113 and the rest stays transparent.
    const int left = (int(bitmap.width) - EmojiSize) / 2;
    const int top = (int(bitmap.rows) - EmojiSize) / 2;
    const int firstX = std::max(0, -left);
    const int endX = std::min(EmojiSize, int(bitmap.width) - left);
    for (int y = std::max(0, -top); y < std::min(EmojiSize, int(bitmap.rows) - top); ++y) {
        const uint8_t* row = bitmap.buffer + (y + top) * bitmap.pitch;
        Color32* into = picture.m_Pixels.data() + size_t(y) * EmojiSize;
        for (int x = firstX; x < endX; ++x) {
            const uint8_t* pixel = row + (x + left) * 4;
            // FreeType's pixels are premultiplied and in BGRA order, where a Picture holds
            // neither.
            into[x] = Unpremultiplied(Color32(pixel[2], pixel[1], pixel[0], pixel[3]));
        }
    }
    return picture;
}

}
