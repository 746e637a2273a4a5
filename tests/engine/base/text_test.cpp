/*
 * Checks text handling by comparing results with literals: positions and cuts counted in UTF-16
 * units over UTF-8 strings, trimming, splitting and URL escapes, strict number parsing, and
 * numbers, dates and composites written by pattern. The tests share no state and may run in any
 * order.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;
using testing::ElementsAre;

TEST(Strings, CountsAndCutsInSixteenBitUnits) {
    // In UTF-16 this is 1 + 2 + 1 = 4 units, as the apple takes a surrogate pair.
    const std::string text = "é🍎b";
    EXPECT_EQ(Strings::Length(text), 4);
    // Two units would end inside the apple's pair, so the cut falls back to one unit rather than
    // leave half a character.
    EXPECT_EQ(Strings::Truncate(text, 2), "é");
    EXPECT_EQ(Strings::Substring(text, 1, 2), "🍎");
    // Unit 2 is the second half of the pair; that half is dropped.
    EXPECT_EQ(Strings::Substring(text, 2), "b");
    EXPECT_EQ(Strings::IndexOf(text, "b"), 3);
    // Two plus three is five, past the length of four.
    EXPECT_THROW(Strings::Substring(text, 2, 3), std::out_of_range);
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text);
    // In order: an overlong form, an encoded surrogate, a sequence cut short, a lone continuation
    // byte and a byte that UTF-8 does not use.
    for (const char* broken : {"\xC0\xAF", "\xED\xA0\x80", "\xF0\x9F", "\x80", "\xFF"})
        EXPECT_FALSE(Utf8::IsValid(broken));
}

TEST(Strings, TrimsSplitsAndChangesCase) {
    EXPECT_EQ(Strings::Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(Strings::Trim("  "), "");
    EXPECT_EQ(Strings::ToUpper("éa"), "ÉA");
    EXPECT_THAT(Strings::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Strings::SplitAny("a, b", ", ", Strings::EmptyParts::Drop), ElementsAre("a", "b"));
    // What was put in is not searched again: the first two letters become one and the third stays.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Strings::EscapeUrl("a b+é/"), "a+b%2B%C3%A9%2F");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(Strings::UnescapeUrl("a+b%2B%c3%A9%zz%4"), "a b+é%zz%4");
}

TEST(Strings, ParsesWholeNumbersOnly) {
    EXPECT_EQ(Strings::TryParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::TryParseDouble("-1,234.5e1"), -12345.0);
    // The last one is one more than an int holds.
    for (const char* text : {"", "1.0", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(Strings::TryParseInt(text)) << text;
    for (const char* text : {"", "inf", "1.2.3", "1.2,3"})
        EXPECT_FALSE(Strings::TryParseFloat(text)) << text;
}

TEST(Format, WritesNumbersByPattern) {
    // Halves round away from zero on the decimal digits as written: 5.675 gives 5.68 although the
    // nearest double lies slightly below. The section is chosen after rounding, so 0.2 takes the
    // one for zero, and -0.04 loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2, "", "2"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e20, "", "-1.5E+20"},
        {1.25, "0.#", "1.3"},
        {9.96, "0.#", "10"},
        {-0.04, "0.#", "0"},
        {0.006, "0.00", "0.01"},
        {5.675, "00.00", "05.68"},
        {0, "#,###,###", ""},
        {1234, "#,###,###", "1,234"},
        {1234567890, "#,###,###", "1,234,567,890"},
        {-1234.56, "N1", "-1,234.6"},
        {2.5, "F0", "3"},
        {0.256, "0%", "26%"},
        {-3, "+0;(0);none", "(3)"},
        {0.2, "+0;(0);none", "none"},
        {1234, "0:00 's'", "12:34 s"},
    };
    for (const auto& [number, pattern, expected] : cases)
        EXPECT_EQ(Format::Number(number, pattern), expected) << pattern;
    // Widened to double first, this would show the digits of 0.10000000149.
    EXPECT_EQ(Format::Number(0.1f), "0.1");
    // This number has no positive counterpart in 64 bits, so negating it to write its digits would
    // overflow.
    EXPECT_EQ(Format::Number(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(Format, FillsComposites) {
    // Doubled braces give one brace, and `{3,3}` pads on the left to three characters.
    EXPECT_EQ(Format::Composite("{0}:{1:00} {{{2}}}{3,3}|{1:D04} {1:X2}", 3, 10, true, 'x'),
              "3:10 {True}  x|0010 0A");
    EXPECT_EQ(Format::Composite("{0:M} {0:t} {1:hh\\:mm}", DateTime(2024, 3, 9, 14, 5),
                                TimeSpan(1, 2, 3)),
              "March 09 14:05 01:02");
    for (const char* pattern : {"{1}", "{0", "}", "{x}"})
        EXPECT_THROW(Format::Composite(pattern, 1), std::invalid_argument) << pattern;
}
