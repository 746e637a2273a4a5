/*
 * Measures, cuts, trims, splits, parses and escapes UTF-8 text. Callers give and get positions in
 * 16-bit units, while the searching and cutting work on byte offsets; OffsetOf and PositionOf
 * translate between the two by walking from the start of the text. Trimming rests on KeptRange and
 * splitting on SplitWhere, and Replace is a split followed by a join. Number parsing returns an
 * empty optional on bad input, which Require turns into an exception.
 */
#include "engine/base/text.h"

#include "engine/base/bytes.h"

#include <clocale>
#include <cwctype>

namespace Engine::Strings {

namespace {

constexpr size_t NotFound = std::string_view::npos;

/// Knows the letters of every script, whatever the program's own locale is.
locale_t Unicode() {
    // Made on the first call and kept for the life of the process. newlocale gives null where the
    // system lacks C.UTF-8, hence the second try.
    static const locale_t locale = [] {
        const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// As UTF-16 counts: U+00E9 is one unit, while U+1F600 needs a surrogate pair and is two.
int UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

/// The byte at which unit `position` starts. Within a pair, the pair's start or else its end.
size_t OffsetOf(std::string_view text, int position, bool roundUp) {
    // In "a😀b" the emoji fills bytes 1 to 4. Position 2 falls inside it, so the count drops from 1
    // to -1: rounding down gives byte 1, rounding up byte 5. A position of zero or less gives 0,
    // one past the end gives the text's size.
    size_t offset = 0;
    while (position > 0 && offset < text.size()) {
        const size_t start = offset;
        position -= UnitsOf(Utf8::Next(text, offset));
        if (position < 0 && !roundUp)
            return start;
    }
    return offset;
}

int PositionOf(std::string_view text, size_t offset) {
    return offset == NotFound ? -1 : Length(text.substr(0, offset));
}

/// The bytes from the first character that trimming keeps to the end of the last.
std::pair<size_t, size_t> KeptRange(std::string_view text, std::string_view characters) {
    const std::u32string removed = Utf8::Decode(characters);
    // When nothing is kept these stay as they are, so "  " gives {2, 0} and `first` lies past
    // `end`. IsBlank and Trim rely on that. "  ab " gives {2, 4}.
    size_t first = text.size();
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = Utf8::Next(text, offset);
        if (removed.empty() ? IsWhiteSpace(character) : removed.find(character) != NotFound)
            continue;
        first = std::min(first, start);
        end = offset;
    }
    return {first, end};
}

// Maps one character to one, so the count of characters stays the same, though the count of bytes
// may not. Invalid bytes come out as an encoded U+FFFD.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        Utf8::Append(mapped, map(Utf8::Next(text, offset)));
    return mapped;
}

// `find` gets the rest of the text and returns a byte index in it, or NotFound for the last part.
// "a,,b" gives "a", "" and "b", or just "a" and "b" when empty parts are dropped.
std::vector<std::string> SplitWhere(std::string_view text, auto find, size_t separatorSize,
                                    EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const size_t end = find(text);
        if (const auto part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        // Must come before the prefix is removed, since adding to NotFound would wrap around.
        if (end == NotFound)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars refuses a leading plus, so one is taken off. "+-5" keeps its plus and fails;
    // otherwise it would read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars also knows other spellings, such as "inf" and "nan". Letting through
        // just these three words, and otherwise only the characters of a number, keeps those out.
        const bool isWord = digits == "NaN" || digits == "Infinity" || digits == "-Infinity";
        if (!isWord && digits.find_first_not_of("0123456789.,eE+-") != NotFound)
            return std::nullopt;
        // Commas go only from the part before the fraction or exponent: "1,234.5" becomes
        // "1234.5", but "1.2,3" keeps its comma and fails below. Without a "." or exponent the
        // whole text counts as that part.
        const auto wholeEnd = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
        if (!digits.starts_with(','))
            digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
    }
    T number{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // Parsing stops at the first character it can't use, so "12abc" is caught by the pointer short
    // of the end. A number too large for T, such as 3000000000 for int32_t, is caught by the error
    // code.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text, std::string_view wanted) {
    if (!parsed)
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
    return *parsed;
}

}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();)
        length += UnitsOf(Utf8::Next(text, offset));
    return length;
}

std::string Substring(std::string_view text, int start, int length) {
    // Subtracting instead of adding `start` and `length` avoids an overflow. A start past the end
    // makes the right side negative, so even a length of 0 throws.
    if (start < 0 || length < 0 || length > Length(text) - start)
        throw std::out_of_range("The range is outside the text");
    // The start rounds up and the end down, which drops a halved emoji at either side. For "😀"
    // with start 1 and length 0 that gives bytes 4 and 0, so the maximum below keeps the size from
    // wrapping.
    const size_t first = OffsetOf(text, start, true);
    const size_t end = OffsetOf(text, start + length, false);
    return std::string(text.substr(first, std::max(first, end) - first));
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, Length(text) - start);
}

// An emoji that straddles the limit goes whole: "a😀" cut to 2 gives "a". A negative limit gives an
// empty text.
std::string Truncate(std::string_view text, int maxLength) {
    return std::string(text.substr(0, OffsetOf(text, maxLength, false)));
}

// Searching bytes is sound because no valid UTF-8 character begins inside another. The result
// counts from the start of the text, not from `start`: "b" in "a😀b" is at byte 5 and so at
// position 3.
int IndexOf(std::string_view text, std::string_view part, int start) {
    return PositionOf(text, text.find(part, OffsetOf(text, start, true)));
}

int LastIndexOf(std::string_view text, std::string_view part) {
    return PositionOf(text, text.rfind(part));
}

std::string PadLeft(std::string_view text, int length, char padding) {
    return std::string(size_t(std::max(0, length - Length(text))), padding).append(text);
}

std::string PadRight(std::string_view text, int length, char padding) {
    return std::string(text).append(size_t(std::max(0, length - Length(text))), padding);
}

bool IsWhiteSpace(char32_t character) {
    // Counted as white space even where the C library says no, as it may for no-break spaces.
    constexpr std::u32string_view UnbreakableSpaces = U"\u0085\u00A0\u2007\u202F";
    return iswspace_l(character, Unicode()) || UnbreakableSpaces.find(character) != NotFound;
}

bool IsLetter(char32_t character) {
    return iswalpha_l(character, Unicode());
}

// ASCII only, unlike IsLetter, so digits of other scripts don't count.
bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsUpper(char32_t character) {
    return iswupper_l(character, Unicode());
}

bool IsLower(char32_t character) {
    return iswlower_l(character, Unicode());
}

char32_t ToUpper(char32_t character) {
    return towupper_l(character, Unicode());
}

char32_t ToLower(char32_t character) {
    return towlower_l(character, Unicode());
}

bool IsBlank(std::string_view text) {
    return KeptRange(text, {}).second == 0;
}

std::string Trim(std::string_view text, std::string_view characters) {
    const auto [first, end] = KeptRange(text, characters);
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(KeptRange(text, characters).first));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, KeptRange(text, characters).second));
}

std::string ToUpper(std::string_view text) {
    // The parameter type of MapCharacters picks the overload that takes a single character.
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != NotFound;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
    return ToLower(first) == ToLower(second);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return ToLower(text).starts_with(ToLower(start));
}

int CompareAlphabetically(std::string_view first, std::string_view second) {
    // Compares bytes, which for UTF-8 is the order of code points, so "é" comes after "z".
    const int byLetter = ToLower(first).compare(ToLower(second));
    // On a tie the operands are swapped, because capitals have the lower codes: "a" against "A"
    // gives -1, lower case first.
    return std::clamp(byLetter != 0 ? byLetter : second.compare(first), -1, 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty) {
    const auto find = [&](std::string_view rest) {
        // An empty separator would match at 0 and remove nothing, so the loop would never end.
        // Reporting no match gives the text back as one part.
        return separator.empty() ? NotFound : rest.find(separator);
    };
    return SplitWhere(text, find, separator.size(), empty);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty) {
    const auto find = [&](std::string_view rest) { return rest.find_first_of(separators); };
    return SplitWhere(text, find, 1, empty);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Keeping empty parts preserves matches at the ends and next to each other. "aaa" with "aa"
    // replaced by "b" splits into "" and "a" and joins to "ba"; inserted text isn't searched
    // again. An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::optional<int32_t> TryParseInt(std::string_view text) {
    return TryParseNumber<int32_t>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

int32_t ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (uint8_t byte : ViewAsBytes(text)) {
        const bool isMark = std::string_view("-._~").find(char(byte)) != NotFound;
        // Works on bytes, so the ASCII test must guard the letter test: the first byte of "é",
        // 0xC3, would otherwise pass as the letter U+00C3. It becomes "%C3%A9".
        if (isMark || (byte < 0x80 && IsLetterOrDigit(byte)))
            encoded += char(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool opensEscape = text[i] == '%' && i + 2 < text.size();
        const auto byte = opensEscape ? Hex::TryDecode(text.substr(i + 1, 2)) : std::nullopt;
        decoded += byte ? char(byte->front()) : text[i];
        // Skips the two digits, and the loop skips the percent sign. Decoded bytes aren't read
        // again, so "%2541" gives "%41".
        i += byte ? 2 : 0;
    }
    return decoded;
}

std::string EscapeUrl(std::string_view text) {
    // A plus in the text is "%2B" by now, so the ones put in here can only mean spaces.
    return Replace(PercentEncode(text), "%20", "+");
}

std::string UnescapeUrl(std::string_view text) {
    // Plus signs must turn into spaces before decoding, or a plus that came from "%2B" would
    // become a space too.
    return PercentDecode(Replace(text, "+", " "));
}

}
