/*
 * Reworks and inspects texts: casing, word splitting, counting, hashing and size formatting. The
 * functions that look at single characters decode UTF-8 first and encode the result again, so that
 * a letter of several bytes is handled as one. ToCamelCase and FormatVariableName both split
 * words, but by separate rules, so a change to one does not reach the other.
 */
#include "core/helpers/string_extensions.h"

#include "engine/base/format.h"
#include "engine/base/text.h"

LUM_DESCRIBE_ENUM(Core::StringExtensions::SizeUnits, Byte, KB, MB, GB, TB, PB, EB, ZB, YB)

namespace Core::StringExtensions {
namespace {

/// Puts a space after the first character of each run whose cases are as in `isLower`. Runs are
/// taken from the left and do not overlap.
std::u32string SpaceAfterFirstOf(std::u32string_view text, std::initializer_list<bool> isLower) {
    std::u32string spaced;
    while (!text.empty()) {
        const std::u32string_view run = text.substr(0, isLower.size());
        // Near the end of the text the run is shorter than the pattern, and so never matches.
        const bool matches =
            std::ranges::equal(run, isLower, {}, [](char32_t c) { return Strings::IsLower(c); });
        spaced += text[0];
        if (matches)
            spaced.append(U" ").append(run.substr(1));
        text.remove_prefix(matches ? run.size() : 1);
    }
    return spaced;
}

}

std::string ToTitleCase(std::string_view str) {
    std::u32string text = Utf8::Decode(str);
    bool isInWord = false;
    for (char32_t& character : text) {
        character = isInWord ? Strings::ToLower(character) : Strings::ToUpper(character);
        // Apostrophes and digits continue a word but cannot begin one: "DON'T" gives "Don't" and
        // "a1b" gives "A1b", but "3rd" gives "3Rd".
        isInWord = Strings::IsLetter(character) ||
                   (isInWord && (character == '\'' || Strings::IsDigit(character)));
    }
    return Utf8::Encode(text);
}

std::string ToCamelCase(std::string_view str) {
    // The inner pass splits a run of capitals from the word after it, the outer one a small letter
    // from what follows: "myXMLReader" becomes "myXML Reader", then "my XML Reader". The pattern
    // asks for "not lower case" and not for capitals, so "level2" gives "level 2".
    return Utf8::Encode(SpaceAfterFirstOf(
        SpaceAfterFirstOf(Utf8::Decode(str), {false, false, true}), {true, false}));
}

int CountString(std::string_view s, std::string_view str) {
    if (str.empty())
        throw std::invalid_argument("An empty text cannot be counted.");
    // Divides the length lost by removing every match by the length of one: "banana" without "an"
    // shrinks from 6 to 2, and 4 / 2 gives 2. An empty `str` would divide by zero.
    return int((s.size() - Strings::Replace(s, str, "").size()) / str.size());
}

int32_t GetStableHashCode(std::string_view str) {
    constexpr uint32_t Seed = 352654597;
    constexpr uint32_t Mixer = 1566083941;
    uint32_t halves[2] = {Seed, Seed};
    const std::u16string units = Utf8::ToUtf16(str);
    // Units at even and odd positions feed separate halves. The arithmetic is unsigned so that
    // overflow wraps in a defined way, and the final cast can give a negative result. Changing a
    // constant or the UTF-16 step changes the hashes.
    for (size_t i = 0; i < units.size(); ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return int32_t(halves[0] + halves[1] * Mixer);
}

bool IsValidPath(std::string_view str) {
    // The explicit length of 2 keeps the null character in the set; without it the view would end
    // before it.
    return str.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string ToSize(int64_t value, SizeUnits unit) {
    // The unit's position in SizeUnits is the power of 1024, so the order of the enum matters:
    // 1536 in KB gives "1.50".
    return Format::Number(double(value) / std::pow(1024.0, int(unit)), "0.00");
}

std::string FormatVariableName(std::string_view a_VariableName) {
    a_VariableName.remove_prefix(a_VariableName.starts_with("m_") ? 2 : 0);
    // Also covers a bare "m_", which leaves no first character to read below.
    if (Strings::IsBlank(a_VariableName))
        return {};
    const std::u32string name = Utf8::Decode(a_VariableName);
    std::u32string words(1, name[0]);
    for (size_t i = 1; i < name.size(); ++i) {
        const bool followsCapital = Strings::IsUpper(name[i - 1]);
        const bool endsCapitals = i + 1 < name.size() && !Strings::IsUpper(name[i + 1]);
        // A capital after a non-capital starts a word, unless a space is already there. Within a
        // run of capitals only the last one does, and only if something else follows: "HTTPServer"
        // gives "HTTP Server", while "PlayerHP" gives "Player HP".
        if (Strings::IsUpper(name[i]) && (followsCapital ? endsCapitals : name[i - 1] != ' '))
            words += ' ';
        words += name[i];
    }
    return Utf8::Encode(words);
}

std::string RemoveFromEnd(std::string_view a_String, int a_NumberOfCharactersToRemove) {
    // Removing 3 characters from a text of 3 keeps 0 and gives ""; removing 4 would keep -1 and
    // throws.
    const int kept = Strings::Length(a_String) - a_NumberOfCharactersToRemove;
    if (kept < 0)
        throw std::invalid_argument("The text is shorter than what is to be removed.");
    return Strings::Substring(a_String, 0, kept);
}

}
