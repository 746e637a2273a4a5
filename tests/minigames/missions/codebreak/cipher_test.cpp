/*
 * Checks how a phrase becomes codes, and how the tray's letters, the letters placed at the start
 * and the codes' colours are drawn from it. Encypt yields the unique letters that the drawing
 * functions then take. Those functions have no seed parameter, so the tests seed the shared
 * generator first, either directly or through Encypt.
 */
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/codebreak/codebreak_cipher.h"
#include "support/engine_test.h"

namespace Dudu::Codebreak {
namespace {

using namespace CodebreakGameUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::string_view Pangram = "The quick brown fox jumps over the lazy dog";

TEST(Cipher, LettersTakeTheirPlaceInTheAlphabetAndTheRestStandsAsItIs) {
    const EncryptedPhrase puzzle = Encypt("Go, team!", CodeEncryptOption::MATCHED_ALPHA, 3);
    EXPECT_THAT(puzzle.encryptedValues,
                ElementsAre("7", "15", ",", " ", "20", "5", "1", "13", "!"));
    // The codes are joined without separators, so 7 and 15 run together as 715.
    EXPECT_EQ(puzzle.encryptedPhrase, "715, 205113!");
    // The space is the only sign left out of the unique codes; punctuation counts as a code but
    // not among the unique letters below.
    EXPECT_THAT(puzzle.uniqueCodes, ElementsAre("7", "15", ",", "20", "5", "1", "13", "!"));
    EXPECT_THAT(puzzle.phraseWords, ElementsAre("Go,", "team!"));
    EXPECT_THAT(puzzle.uniqueChars, UnorderedElementsAreArray({'G', 'O', 'T', 'E', 'A', 'M'}));

    EXPECT_EQ(Encypt("hello", CodeEncryptOption::RANDOM_ALPHA, 9).encryptedValues,
              Encypt("HELLO", CodeEncryptOption::RANDOM_ALPHA, 9).encryptedValues);
    // Words are split at every single space, so the double space and the one at the end each leave
    // an empty word.
    EXPECT_THAT(Encypt("a  b ", CodeEncryptOption::MATCHED_ALPHA, 1).phraseWords,
                ElementsAre("a", "", "b", ""));
}

TEST(Cipher, ASeedAlwaysGivesTheSamePuzzleAndRandomCodesAreAllDifferent) {
    const auto setUp = [](int seed) {
        const EncryptedPhrase puzzle = Encypt(Pangram, CodeEncryptOption::RANDOM_ALPHA, seed);
        // Neither this nor the next call is given a seed. Their results repeat only because
        // Encypt's seed carries on into them, so the order of the three calls matters.
        const auto tray = GetExtraChars(puzzle.uniqueChars, 5);
        const auto placed = GetRandomStrings(puzzle.uniqueChars, 4, false);
        return std::tuple(puzzle.encryptedValues, tray, placed);
    };
    EXPECT_EQ(setUp(42), setUp(42));
    EXPECT_NE(std::get<0>(setUp(42)), std::get<0>(setUp(43)));

    const EncryptedPhrase puzzle = Encypt(Pangram, CodeEncryptOption::RANDOM_ALPHA, 5);
    std::set<std::string> codes(puzzle.uniqueCodes.begin(), puzzle.uniqueCodes.end());
    // The pangram has all 26 letters and no punctuation, so any code used twice would make the set
    // smaller.
    EXPECT_EQ(codes.size(), 26U);
    EXPECT_EQ(GetExtraChars(puzzle.uniqueChars, 5).size(), 26U) << "no letter is left for decoys";
}

TEST(Cipher, TheTrayHoldsThePhrasesLettersFirstAndTheStartLettersComeFromThem) {
    RandomUtil::SetInitStateSeed(7);
    const std::vector<char> letters = {'D', 'O', 'G'};
    // Three letters of the phrase plus four decoys make seven.
    const auto tray = GetExtraChars(letters, 4);
    ASSERT_EQ(tray.size(), 7U);
    EXPECT_THAT(std::vector(tray.begin(), tray.begin() + 3), ElementsAre("D", "O", "G"));
    for (size_t index = 3; index < tray.size(); ++index)
        EXPECT_EQ(std::ranges::count(tray, tray[index]), 1) << "decoys are new letters";

    // Five are asked for, but O is a vowel and not allowed, which leaves D and G.
    const auto placed = GetRandomStrings(letters, 5, false);
    EXPECT_THAT(placed, UnorderedElementsAreArray({"D", "G"}))
        << "no vowels, and no more than there are";
    EXPECT_THAT(GetRandomStrings({'A', 'E'}, 2, false), IsEmpty());
    EXPECT_THAT(GetRandomStrings(letters, 0, true), IsEmpty());
}

TEST(Cipher, CodesTakeColoursFromTheirPaletteOrAllWhite) {
    const std::vector<Color> palette = {Color::Red, Color::Blue, Color(0, 1, 0, 1)};
    RandomUtil::SetInitStateSeed(2);
    const auto coloured = GetColorsForCodes({"1", "2", "3", "4", ","}, palette, 2);
    std::set<std::tuple<float, float, float>> used;
    for (const auto& [code, color] : coloured)
        used.insert({color.r, color.g, color.b});
    EXPECT_EQ(coloured.size(), 5U);
    EXPECT_LE(used.size(), 2U);

    // Takes the seed's first value as a yardstick, then seeds again. If the white colouring drew
    // even once, the value read after it would differ.
    RandomUtil::SetInitStateSeed(2);
    const float next = Random::Value();
    RandomUtil::SetInitStateSeed(2);
    for (const auto& [code, color] : GetColorsForCodes({"1", "2"}, palette, 0))
        EXPECT_EQ(color, Color::White) << code;
    EXPECT_EQ(Random::Value(), next) << "white draws nothing";
    EXPECT_EQ(GetColorsForCodes({"1"}, {}, 3).at("1"), Color::White) << "an empty palette ends";
}

TEST(Cipher, ALabelKeepsItsConsonantsOnce) {
    // The first l is kept and the other two are dropped, in the order of first appearance and with
    // the case unchanged.
    EXPECT_EQ(RemoveVowelsAndSpecialChars("Hello World"), "HlWrd");
}

}
}
