#pragma once

#include "engine/base/math/color.h"
#include "engine/ui/text/font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A length that may follow a font size: `ems` times that size, plus `units`.
struct TextLength {
    float ems = 0;
    float units = 0;

    float At(float fontSize) const { return ems * fontSize + units; }
};

/// What the tags around a character say about it.
struct CharacterStyle {
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    std::optional<Color> color;
    TextLength size = {.ems = 1};
    TextLength rise;
    /// An index into `Markup::links`, or -1.
    int link = -1;
};

/// One thing that the reader sees: a letter, a space, a line break or a whole emoji.
struct MarkupCharacter {
    char32_t code = 0;
    GlyphLook look = GlyphLook::Usual;
    /// Where it starts in the source, in 16-bit units.
    int index = 0;
    /// Its bytes in `Markup::plainText`.
    int plainStart = 0;
    int plainLength = 0;
    /// An index into `Markup::styles`.
    int style = 0;
};

/// Text with its tags read: b, i, u, color, size, voffset, link, br and noparse. Players' text
/// comes through here, so anything that is not a sound tag is simply shown as it stands.
struct Markup {
    std::vector<MarkupCharacter> characters;
    std::vector<CharacterStyle> styles = {{}};
    std::vector<std::string> links;
    std::string plainText;
    /// The length of the source, in 16-bit units.
    int sourceLength = 0;

    static Markup Parse(std::string_view source, bool readsTags = true);

    std::string_view GetBytes(const MarkupCharacter& character) const {
        return std::string_view(plainText).substr(character.plainStart, character.plainLength);
    }
};

}
