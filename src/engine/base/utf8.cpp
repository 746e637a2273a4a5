/*
 * Converts between UTF-8 bytes, characters and UTF-16 units. Next reads one character and Append
 * writes one, and the conversions loop over them, so these two settle what bad input becomes. Next
 * answers it with U+FFFD and moves on by a single byte; Append writes U+FFFD for a lone surrogate
 * or a code past the last character.
 */
#include "engine/base/text.h"

namespace Engine::Utf8 {

namespace {

constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;

bool IsIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

bool IsCharacter(char32_t code) {
    return code <= LastCharacter && !IsIn(HighSurrogates, code) && !IsIn(LowSurrogates, code);
}

// Sums three comparisons: U+00E9 gives 1, U+20AC gives 2, U+1F600 gives 3.
int TrailingBytesFor(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= FirstPaired);
}

}

char32_t Next(std::string_view text, size_t& offset) {
    // `offset` must lie inside the text. It moves past this byte at once, so each early return
    // below consumes exactly one byte.
    const uint8_t lead = uint8_t(text[offset++]);
    if (lead < 0x80)
        return lead;
    // The leading one bits give the sequence's length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one and is refused.
    const int trailing = std::countl_one(lead) - 1;
    if (trailing < 1 || offset + size_t(trailing) > text.size())
        return Replacement;
    // For E2 82 AC the mask is 0x0F and leaves 2; the loop then makes 0x82 and 0x20AC.
    char32_t character = lead & (0x3F >> trailing);
    for (char byte : text.substr(offset, size_t(trailing))) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // The length check refuses overlong forms: C0 AF would read as 0x2F, which needs no trailing
    // byte.
    if (!IsCharacter(character) || TrailingBytesFor(character) != trailing)
        return Replacement;
    offset += size_t(trailing);
    return character;
}

void Append(std::string& text, char32_t character) {
    constexpr uint8_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(character))
        character = Replacement;
    int trailing = TrailingBytesFor(character);
    // U+20AC has two trailing bytes: 0xE0 with the top bits 2 gives E2, then the loop adds 82 and
    // AC.
    text += char(LeadMarks[trailing] | character >> 6 * trailing);
    while (trailing-- > 0)
        text += char(0x80 | (character >> 6 * trailing & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (char32_t character : characters)
        Append(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t character : Decode(text)) {
        if (character < FirstPaired) {
            units += char16_t(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D; the lower ten,
            // 0x200, give DE00.
            units += char16_t(HighSurrogates + ((character - FirstPaired) >> 10));
            units += char16_t(LowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A surrogate without its partner stays as it is, and Append turns it into U+FFFD.
        if (IsIn(HighSurrogates, character) && i + 1 < units.size() &&
            IsIn(LowSurrogates, units[i + 1]))
            character = FirstPaired + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // A genuine U+FFFD in the text takes three bytes, so only a replacement that moved one
        // byte marks an error.
        if (Next(text, offset) == Replacement && offset == start + 1)
            return false;
    }
    return true;
}

}
