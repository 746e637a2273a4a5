/*
 * Checks text on its way from tags to placed glyphs: markup is parsed into characters with styles,
 * fonts give a glyph for a code, and the layout breaks, cuts, shrinks and aligns the result. Most
 * layout tests measure a piece of text with WidthOf and use that width for the box, so what they
 * expect doesn't hang on the metrics of a particular font. Show then turns the placed characters
 * back into a short string that is easy to compare.
 */
#include "engine/ui/text/text_layout.h"

using namespace Engine;

namespace {

constexpr Rect Roomy(0, 0, 2000, 1000);

TextFormat TopLeft() {
    return {.size = 20, .alignment = Alignment::TopLeft};
}

// Measures at size 20 with no limit on the width, so nothing wraps. The result is a fitting width
// only for text laid out at that same size.
float WidthOf(std::string_view text) {
    return TextLayout::Measure(Markup::Parse(text), TopLeft(), Math::Infinity).x;
}

/// The characters that show, with a bar between lines and a tilde for the ellipsis.
std::string Show(std::string_view text, const TextFormat& format, const Rect& box) {
    const TextLayout layout = TextLayout::Arrange(Markup::Parse(text), format, box);
    std::string shown;
    int line = 0;
    for (const PlacedCharacter& character : layout.characters) {
        // Spaces are placed but not visible, which is why "sunny day" comes out as "sunnyday".
        if (!character.isVisible)
            continue;
        // Adds one bar for each line passed since the last visible character, so the empty line in
        // "a\n\nb" gives 2 - 0 = 2 bars.
        shown.append(character.line - std::exchange(line, character.line), '|');
        shown += character.glyph->code < 128 ? static_cast<char>(character.glyph->code) : '~';
    }
    return shown;
}

}

TEST(Markup, TagsNestAndCloseInAnyOrder) {
    const Markup markup =
        Markup::Parse("a<B><color=\"red\">b<color=#00ff0080>c</b></color>d</color><size=50%>e"
                      "<size=+4><voffset=-4px>f</size></size><link=\"000-001\"><u>g</link>h");
    // A character holds an index into the shared list of styles, not a style of its own.
    const auto style = [&](int place) { return markup.styles[markup.characters[place].style]; };

    EXPECT_EQ(markup.plainText, "abcdefgh");
    EXPECT_FALSE(style(0).isBold || style(0).color);
    EXPECT_TRUE(style(2).isBold);
    EXPECT_EQ(Color32(*style(2).color), Color32(0, 255, 0, 128));
    // The bold tag was closed while both colours inside it were still open. The one </color> then
    // ended the green, so d is back to the outer red.
    EXPECT_FALSE(style(3).isBold);
    EXPECT_EQ(style(3).color, Color::Red);
    EXPECT_EQ(style(4).size.At(20), 10);
    // The +4 counts from the base size of 20, not from the enclosing 50%, which would give 14.
    EXPECT_EQ(style(5).size.At(20), 24);
    EXPECT_EQ(style(5).rise.At(20), -4);
    // A style names its link by index into the list of links, with -1 for none, and the quotes are
    // not part of the link's text.
    EXPECT_EQ(markup.links.at(style(6).link), "000-001");
    EXPECT_EQ(style(7).link, -1);
    // The underline opened inside the link and was not closed with it.
    EXPECT_TRUE(style(7).isUnderlined);
}

TEST(Markup, WhatIsNotASoundTagShowsAsItStands) {
    for (const char* text : {"I <3 you", "a < b > c", "<>", "</>", "<color=nope>x", "<size=>x",
                             "<size=nan>x", "<size=1e30>x", "<size=12", "<script>", "\xFF<\xC3"})
        EXPECT_EQ(Markup::Parse(text).plainText, text);

    // Known closing tags with nothing to close are dropped, unlike the unknown or malformed tags
    // above.
    EXPECT_EQ(Markup::Parse("</b></color></link>x</font>").plainText, "x");
    EXPECT_EQ(Markup::Parse("<noparse><b>x</noparse><b>y").plainText, "<b>xy");
    EXPECT_EQ(Markup::Parse("<b>x", false).plainText, "<b>x");
}

TEST(Markup, AnEmojiSequenceIsOneCharacterAndPositionsCountUnits) {
    const Markup markup = Markup::Parse("👩🏽‍🚀<b>🇳🇴🇸🇪é");
    ASSERT_EQ(markup.characters.size(), 4u);
    EXPECT_EQ(markup.GetBytes(markup.characters[0]), "👩🏽‍🚀");
    // Positions count UTF-16 units of the source, tags included: the astronaut takes 2 + 2 + 1 + 2
    // = 7 and <b> takes 3, so the first flag starts at 10. Two flags of 4 units each put the last
    // letter at 18.
    EXPECT_EQ(markup.characters[1].index, 10);
    EXPECT_EQ(markup.characters[3].index, 18);
    EXPECT_EQ(markup.sourceLength, 19);
}

TEST(Fonts, FallBackOnThePlainFaceAndOnEmoji) {
    const int own = Fonts::GetGlyph(Typeface::Interface, 'a').file;
    EXPECT_NE(Fonts::GetGlyph(Typeface::Interface, U'Ж').file, own);
    EXPECT_FALSE(Fonts::GetGlyph(Typeface::Interface, U'★').isEmoji);
    EXPECT_TRUE(Fonts::GetGlyph(Typeface::Interface, U'😀').isEmoji);
    // Asking for the emoji look decides for a character that also exists as plain text.
    EXPECT_TRUE(Fonts::GetGlyph(Typeface::Speech, U'✔', GlyphLook::Emoji).isEmoji);
    // A private use code that no font has a glyph for comes back as the replacement character.
    EXPECT_EQ(Fonts::GetGlyph(Typeface::Interface, 0x10FFFD).code, U'\uFFFD');
}

TEST(TextLayout, BreaksBetweenWordsAndInsideThemOnlyWhenItMust) {
    const float width = WidthOf("sunny day");
    // The three spaces before the break take no room, so the line still fits a box exactly as wide
    // as its words.
    EXPECT_EQ(Show("sunny day   out", TopLeft(), {0, 0, width, 500}), "sunnyday|out");
    EXPECT_EQ(Show("sunny day", TopLeft(), {0, 0, width - 1, 500}), "sunny|day");
    EXPECT_EQ(Show("a\n\nb<br>c", TopLeft(), Roomy), "a||b|c");
    // Even with a width below zero each line takes one character, so the layout comes to an end.
    EXPECT_EQ(Show("abc", TopLeft(), {0, 0, -5, 500}), "a|b|c");
}

TEST(TextLayout, BreaksAfterAHyphenOnlyBetweenWordsAndNeverInsideANumber) {
    struct Case {
        const char* text;
        /// The line is as wide as this text, and a hair less where it ends in a tilde.
        const char* room;
        const char* shown;
    };
    // A number moves down whole while it fits a line: "ages 10-12" one unit too narrow gives
    // "10-12" a line of its own. "12:30" in the room of "12:" fits no line, so it is split after
    // all. "X-ray" also stays whole, though "Spook-O-" may end a line after its single letter.
    const Case cases[] = {
        {"sunny-days", "sunny day~", "sunny-|days"},
        {"Spook-O-Meter", "Spook-O-", "Spook-O-|Meter"},
        {"fills the Spook-O-Meter", "fills the Spook-", "fillstheSpook-|O-Meter"},
        {"the Spook-O-Meter", "the Spook-O-", "theSpook-O-|Meter"},
        {"Spook-O-Meter", "O-Meter", "Spook-|O-Meter"},
        {"Spook-O-Meter", "Spook-", "Spook-|O-Met|er"},
        {"go X-ray", "go X-ray~", "go|X-ray"},
        {"time 00:56", "time 00:56~", "time|00:56"},
        {"lose -5", "lose -5~", "lose|-5"},
        {"ages 10-12", "ages 10-12~", "ages|10-12"},
        {"Hello!", "Hello", "Hell|o!"},
        {"Spook-O-Meter", "Spook", "Spoo|k-O-|Meter"},
        {"12:30", "12:", "12:|30"},
        {"-5", "-", "-|5"},
    };
    for (const Case& each : cases) {
        const std::string_view room = each.room;
        const float width =
            room.ends_with('~') ? WidthOf(room.substr(0, room.size() - 1)) - 1 : WidthOf(room);
        EXPECT_EQ(Show(each.text, TopLeft(), {0, 0, width, 500}), each.shown) << each.text;
    }
}

TEST(TextLayout, CutsOrEndsInDotsWhenTooLong) {
    TextFormat format = TopLeft();
    // A height of 30 holds one line at size 20 but not two, and the 20 extra units of width leave
    // room for the ellipsis after "two".
    const Rect oneLine(0, 0, WidthOf("one two") + 20, 30);
    format.overflow = TextOverflow::Cut;
    EXPECT_EQ(Show("one two three", format, oneLine), "onetwo");
    format.overflow = TextOverflow::Ellipsis;
    EXPECT_EQ(Show("one two three", format, oneLine), "onetwo~");
    EXPECT_EQ(Show("one two", format, oneLine), "onetwo");
    // Without wrapping the text is too wide rather than too tall, and the ellipsis has to fit
    // inside the width along with the letters before it.
    format.wraps = false;
    EXPECT_EQ(Show("mmmmmmmm", format, {0, 0, WidthOf("mmm…"), 30}), "mmm~");
}

TEST(TextLayout, ShrinksJustEnoughAndKeepsWordsWhole) {
    TextFormat format = {.size = 40, .minSize = 8};
    const Markup markup = Markup::Parse("Extraordinary");
    EXPECT_EQ(TextLayout::Arrange(markup, format, Roomy).fontSize, 40);

    const TextLayout narrow =
        TextLayout::Arrange(markup, format, {0, 0, WidthOf("Extraordinary"), 500});
    // The width was measured at size 20, so a text that starts at 40 has to shrink to about half.
    EXPECT_NEAR(narrow.fontSize, 20, 0.5f);
    EXPECT_EQ(narrow.lines.size(), 1u);

    // Nothing fits this box, so shrinking stops at the minimum size and the layout reports the
    // overflow.
    const TextLayout tiny = TextLayout::Arrange(markup, format, {0, 0, 10, 5});
    EXPECT_EQ(tiny.fontSize, 8);
    EXPECT_TRUE(tiny.isOverflowing);
}

TEST(TextLayout, AShrunkTextShrinksItsTagsFixedSizesWithIt) {
    const TextFormat format = {.size = 20, .minSize = 4, .alignment = Alignment::TopLeft};
    const Markup markup = Markup::Parse("<size=30>$</size>9.9<voffset=-4px><size=16>M</size>");
    const TextLayout full = TextLayout::Arrange(markup, format, Roomy);
    ASSERT_EQ(full.fontSize, 20);
    EXPECT_EQ(full.characters[0].size, 30);

    const TextLayout half =
        TextLayout::Arrange(markup, format, {0, 0, full.size.x * 0.5f, full.size.y});
    // Sizes and rises fixed by tags follow the same ratio as the font: at a scale of 0.5 the 30
    // becomes 15, the 16 becomes 8 and the -4 becomes -2.
    const float scale = half.fontSize / 20;
    // Makes sure that the text really shrank, as the checks below would prove little at a scale
    // near 1.
    ASSERT_LT(scale, 0.6f);
    EXPECT_NEAR(half.characters[0].size, 30 * scale, 0.01f) << "the dollar keeps its share";
    EXPECT_NEAR(half.characters[1].size, half.fontSize, 0.01f);
    EXPECT_NEAR(half.characters.back().size, 16 * scale, 0.01f);
    EXPECT_NEAR(half.characters.back().origin.y - half.characters[1].origin.y, -4 * scale, 0.5f);
    EXPECT_FALSE(half.isOverflowing);
}

TEST(TextLayout, AlignsWithoutTrailingSpaceAndLimitsHugeTags) {
    const TextFormat format = {.size = 20, .alignment = Alignment::BottomRight};
    const Rect line = TextLayout::Arrange(Markup::Parse("hi  "), format, Roomy).lines[0].box;
    EXPECT_NEAR(line.x, Roomy.XMax() - WidthOf("hi"), 0.01f);
    // The bottom line stands at y = 0, so y grows upwards in a layout.
    EXPECT_NEAR(line.y, 0, 0.01f);
    EXPECT_LT(TextLayout::Measure(Markup::Parse("<size=9999><voffset=9999>x"), format, 100).y, 400);
}

TEST(TextLayout, EveryCaretIsFoundAtItsOwnPlace) {
    const Markup markup = Markup::Parse("one two\n\nthree 🍎\n");
    const TextLayout layout = TextLayout::Arrange(markup, TopLeft(), {0, 0, WidthOf("three"), 500});
    // There is one more caret than there are characters, and the last stands after the closing
    // line break, on an empty line.
    for (int place = 0; place <= std::ssize(markup.characters); ++place)
        EXPECT_EQ(layout.FindCaret(layout.GetCaret(place).Center()), place);
    // The range runs from inside "one" into "two", which the narrow box puts on the next line, so
    // it needs one box for each line.
    EXPECT_EQ(layout.GetBoxes(1, 6).size(), 2u);
    // An empty text still gives a caret with a height, so an empty field can show one.
    EXPECT_GT(TextLayout::Arrange({}, TopLeft(), Roomy).GetCaret(0).height, 20);
}
