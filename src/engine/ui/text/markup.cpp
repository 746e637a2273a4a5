/*
 * Reads a string once from front to back and turns it into characters, plain text, links and
 * styles. At each '<' it tries a tag; a failed try does not move the reading position, so the '<'
 * is then read as an ordinary character. Each kind of tag keeps a stack of open values, which lets
 * tags close in any order. An accepted tag appends a snapshot of the stacks' tops to the styles,
 * and later characters point at the newest snapshot.
 */
#include "engine/ui/text/markup.h"

#include "engine/base/text.h"

namespace Engine {

namespace {

constexpr size_t LongestTag = 256;
constexpr float LargestNumber = 10000;

constexpr char32_t LetterSelector = 0xFE0E;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr char32_t Joiner = 0x200D;
constexpr char32_t Keycap = 0x20E3;

bool IsSkinTone(char32_t code) {
    return code >= 0x1F3FB && code <= 0x1F3FF;
}

bool IsFlagLetter(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool IsPictograph(char32_t code) {
    return (code >= 0x2190 && code < 0x2C00) || code >= 0x1F000;
}

std::string_view Unquote(std::string_view value) {
    const bool isQuoted =
        value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// Reads "12", "12px", "0.5em" or "70%".
std::optional<TextLength> ReadLength(std::string_view value) {
    if (value.starts_with('+'))
        value.remove_prefix(1);
    float number = 0;
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, number, std::chars_format::fixed);
    // The comparison is negated so that "nan", which parses as a number, is refused as well as
    // numbers out of range.
    if (error != std::errc() || !(std::abs(number) <= LargestNumber))
        return std::nullopt;

    const std::string_view unit(rest, end);
    if (unit.empty() || unit == "px")
        return TextLength{.units = number};
    if (unit == "em" || unit == "%")
        return TextLength{.ems = unit == "%" ? number / 100 : number};
    return std::nullopt;
}

/// A size with a sign is added to the font size.
std::optional<TextLength> ReadSize(std::string_view value) {
    auto size = ReadLength(value);
    // "+4" becomes 1 em plus 4 units and "-50%" becomes 0.5 em. Reading `value[0]` is fine here,
    // because a length that was read has at least one character.
    if (size && (value[0] == '+' || value[0] == '-'))
        size->ems += 1;
    return size;
}

/// The values that one kind of tag has set and that are not closed yet.
template <class T>
class TagStack {
public:
    /// False for an opening tag whose value could not be read.
    bool Apply(bool closes, const std::optional<T>& value) {
        // A closing tag with nothing open is accepted without effect, so a stray "</b>" vanishes
        // from the text.
        if (closes && !m_Values.empty())
            m_Values.pop_back();
        else if (!closes && value)
            m_Values.push_back(*value);
        return closes || value;
    }

    std::optional<T> GetTop() const {
        return m_Values.empty() ? std::nullopt : std::optional(m_Values.back());
    }

private:
    std::vector<T> m_Values;
};

class MarkupReader {
public:
    explicit MarkupReader(std::string_view source) : m_Source(source) {}

    Markup Read(bool readsTags) {
        while (m_At < m_Source.size()) {
            if (!readsTags || m_Source[m_At] != '<' || !ReadTag())
                ReadCharacter();
        }
        return std::move(m_Result);
    }

private:
    char32_t TakeCode() {
        const char32_t code = Utf8::Next(m_Source, m_At);
        // `m_At` counts bytes, but positions count 16-bit units, where a code above 0xFFFF takes
        // two. All reading forward goes through here to keep the two in step.
        m_Result.sourceLength += code > 0xFFFF ? 2 : 1;
        return code;
    }

    char32_t PeekCode() const {
        size_t at = m_At;
        return at < m_Source.size() ? Utf8::Next(m_Source, at) : 0;
    }

    /// Takes in the selectors, skin tones and joined parts that belong to the character.
    void ReadModifiers(MarkupCharacter& character) {
        // Two flag letters make one flag, so a run of four gives two characters.
        if (IsFlagLetter(character.code) && IsFlagLetter(PeekCode()))
            TakeCode();
        for (char32_t next = PeekCode();; next = PeekCode()) {
            const bool extendsPicture =
                IsPictograph(character.code) && (next == Joiner || IsSkinTone(next));
            if (!extendsPicture && next != LetterSelector && next != EmojiSelector &&
                next != Keycap)
                return;
            // The last modifier decides the look. "1" followed by 0xFE0F and 0x20E3 is one
            // character with code '1' and the emoji look; the full sequence survives in its bytes.
            character.look = TakeCode() == LetterSelector ? GlyphLook::Letter : GlyphLook::Emoji;
            // Only a pictograph is taken in after a joiner; a letter there starts a character of
            // its own.
            if (next == Joiner && IsPictograph(PeekCode()))
                TakeCode();
        }
    }

    void ReadCharacter() {
        const size_t start = m_At;
        // The index must be noted before `TakeCode` moves the source length on.
        MarkupCharacter character = {.index = m_Result.sourceLength};
        character.code = TakeCode();
        ReadModifiers(character);
        Add(character, m_Source.substr(start, m_At - start));
    }

    void Add(MarkupCharacter character, std::string_view bytes) {
        character.plainStart = static_cast<int>(m_Result.plainText.size());
        character.plainLength = static_cast<int>(bytes.size());
        character.style = static_cast<int>(m_Result.styles.size()) - 1;
        m_Result.plainText += bytes;
        m_Result.characters.push_back(character);
    }

    bool ReadTag() {
        // The limit keeps a text full of unclosed '<' from being searched to its end at each one.
        // In "a < b <i>" the first '<' meets another before any '>', and so is text.
        const std::string_view rest = m_Source.substr(m_At + 1, LongestTag);
        const size_t length = rest.find_first_of("<>\n");
        if (length == std::string_view::npos || rest[length] != '>')
            return false;

        std::string_view tag = rest.substr(0, length);
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        // Without '=' the position is clamped to the tag's end, which makes the whole tag its name
        // and leaves the value empty.
        const size_t equals = std::min(tag.find('='), tag.size());
        std::string name(tag.substr(0, equals));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!ApplyTag(name, Unquote(tag.substr(std::min(equals + 1, tag.size()))), closes))
            return false;

        // Steps over the tag code by code, so that its 16-bit units are counted. The 2 stands for
        // the angle brackets: "<b>" has length 1 and ends 3 bytes on.
        for (const size_t end = m_At + length + 2; m_At < end;)
            TakeCode();
        m_Result.styles.push_back(GetStyle());
        return true;
    }

    bool ApplyTag(const std::string& name, std::string_view value, bool closes) {
        if (name == "noparse") {
            // Inside a literal stretch a second "<noparse>" is refused and shown as text, while
            // the closing tag is accepted anywhere.
            const bool wasLiteral = std::exchange(m_IsLiteral, !closes);
            return closes || !wasLiteral;
        }
        if (m_IsLiteral)
            return false;
        if (name == "b" || name == "i" || name == "u")
            return (name == "b"   ? m_Bold
                    : name == "i" ? m_Italic
                                  : m_Underline)
                .Apply(closes, true);
        if (name == "color")
            return m_Color.Apply(closes, Color::Parse(value));
        if (name == "size")
            return m_Size.Apply(closes, ReadSize(value));
        if (name == "voffset")
            return m_Rise.Apply(closes, ReadLength(value));
        if (name == "link") {
            // The link is stored first, so that the last index is its own. Closing ignores the
            // value passed below.
            if (!closes)
                m_Result.links.emplace_back(value);
            return m_Link.Apply(closes, static_cast<int>(m_Result.links.size()) - 1);
        }
        if (name == "br" && !closes) {
            // The tag has not been stepped over yet, so the line break gets the position of its
            // '<'.
            Add({.code = '\n', .index = m_Result.sourceLength}, "\n");
            return true;
        }
        // Some labels close a size with </font>.
        return name == "font" && closes;
    }

    CharacterStyle GetStyle() const {
        return {.isBold = m_Bold.GetTop().has_value(),
                .isItalic = m_Italic.GetTop().has_value(),
                .isUnderlined = m_Underline.GetTop().has_value(),
                .color = m_Color.GetTop(),
                .size = m_Size.GetTop().value_or(TextLength{.ems = 1}),
                .rise = m_Rise.GetTop().value_or(TextLength{}),
                .link = m_Link.GetTop().value_or(-1)};
    }

    std::string_view m_Source;
    size_t m_At = 0;
    Markup m_Result;
    bool m_IsLiteral = false;
    TagStack<bool> m_Bold;
    TagStack<bool> m_Italic;
    TagStack<bool> m_Underline;
    TagStack<Color> m_Color;
    TagStack<TextLength> m_Size;
    TagStack<TextLength> m_Rise;
    TagStack<int> m_Link;
};

}

Markup Markup::Parse(std::string_view source, bool readsTags) {
    return MarkupReader(source).Read(readsTags);
}

}
