#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Texts are UTF-8 throughout. Bytes that are not valid UTF-8 read as U+FFFD, one for each.
namespace Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// The character that starts at byte `offset`, which then moves past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
bool IsValid(std::string_view text);

}

/// Operations on text. Lengths and positions count 16-bit units, so an emoji counts as two; nothing
/// depends on the device's language.
namespace Strings {

int Length(std::string_view text);
/// Throws std::out_of_range when the range leaves the text. Half of an emoji is dropped.
std::string Substring(std::string_view text, int start, int length);
std::string Substring(std::string_view text, int start);
/// The first `maxLength` units, or all of a shorter text.
std::string Truncate(std::string_view text, int maxLength);
/// -1 when `part` does not occur.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
std::string PadLeft(std::string_view text, int length, char padding = ' ');
std::string PadRight(std::string_view text, int length, char padding = ' ');

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// These remove white space, or any of `characters` when some are given.
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
/// Dictionary order, as for a list of names: by letter whatever the case, then lower case first.
int CompareAlphabetically(std::string_view first, std::string_view second);

enum class EmptyParts { Keep, Drop };

/// An empty text has one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the ASCII characters of `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Replaces every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These allow white space around the number and a sign before it. Fractions use "." and may have
/// an exponent and commas between thousands.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);
/// The same, throwing std::invalid_argument.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// Writes all but letters, digits and "-._~" as "%XX". Right for a path segment or a query value.
std::string PercentEncode(std::string_view text);
/// Leaves a broken escape as it stands.
std::string PercentDecode(std::string_view text);
/// The form encoding: as above, but a space is "+".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}

}
