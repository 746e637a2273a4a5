/*
 * Turns a plain phrase into codes, and draws the starting letters, decoys and colours that go with
 * it. Encypt runs first: it seeds the shared generator, and its uniqueChars and uniqueCodes have
 * the form that the later draws take as input. Those draws continue the same random sequence, so
 * adding, removing or reordering one changes every result after it. LetterOf decides what counts
 * as a letter, so case is ignored when codes are given out and all other characters pass through
 * as they are.
 */
#include "minigames/missions/codebreak/codebreak_cipher.h"

#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Dudu::Codebreak::CodeEncryptOption, MATCHED_ALPHA, RANDOM_ALPHA)

namespace Dudu::Codebreak::CodebreakGameUtil {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Vowels = "AEIOU";

bool IsVowel(char letter) {
    return Vowels.find(letter) != std::string_view::npos;
}

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

}

std::vector<char> GetAlphaCharArray() {
    return {Alphabet.begin(), Alphabet.end()};
}

std::vector<char> GetVowelCharArray() {
    return {Vowels.begin(), Vowels.end()};
}

std::optional<char> LetterOf(char character) {
    // The cast matters because std::toupper is undefined for a negative char, which bytes outside
    // ASCII can be.
    const char upper = char(std::toupper(static_cast<unsigned char>(character)));
    if (Alphabet.find(upper) == std::string_view::npos)
        return std::nullopt;
    return upper;
}

EncryptedPhrase Encypt(std::string_view phrase, CodeEncryptOption encryptOption, int seed) {
    EncryptedPhrase result;
    std::vector<std::string> codes;
    // The code for a letter sits at its place in the alphabet, counted from 0: codes[2] is "3",
    // for C.
    for (int number = 1; number <= int(Alphabet.size()); ++number)
        codes.push_back(std::to_string(number));
    RandomUtil::SetInitStateSeed(seed);
    // Letters are gathered in order of first appearance, so the random draws below happen in an
    // order fixed by the phrase.
    for (const char character : phrase) {
        if (const auto letter = LetterOf(character); letter && !Holds(result.uniqueChars, *letter))
            result.uniqueChars.push_back(*letter);
    }
    std::map<char, std::string> codeOf;
    for (const char letter : result.uniqueChars) {
        if (encryptOption == CodeEncryptOption::RANDOM_ALPHA) {
            const std::string code = RandomUtil::GetValue(codes);
            codeOf[letter] = code;
            // A drawn code leaves the list, so two letters can't share one. At most 26 letters
            // draw from 26 codes, so the list can't run out early.
            codes.erase(std::ranges::find(codes, code));
        } else {
            // Nothing is erased on this path, so the list keeps its alphabet order and the index
            // stays right.
            codeOf[letter] = codes[Alphabet.find(letter)];
        }
    }
    for (const char character : phrase) {
        const auto letter = LetterOf(character);
        result.encryptedValues.push_back(letter ? codeOf[*letter] : std::string(1, character));
        result.encryptedPhrase += result.encryptedValues.back();
    }
    // Punctuation counts as a code here: "A, B" with matched codes gives "1", "," and "2".
    for (const std::string& value : result.encryptedValues) {
        if (value != " " && !Holds(result.uniqueCodes, value))
            result.uniqueCodes.push_back(value);
    }
    // Splitting keeps empty words: "A  B" with two spaces gives "A", "" and "B", and an empty
    // phrase gives one empty word.
    size_t start = 0;
    while (true) {
        const size_t space = phrase.find(' ', start);
        result.phraseWords.emplace_back(phrase.substr(start, space - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    // Shuffling waits until the codes are drawn, since an earlier shuffle would change which code
    // each letter gets for a seed.
    RandomUtil::Shuffle(result.uniqueChars);
    return result;
}

std::vector<std::string> GetRandomStrings(const std::vector<char>& uniqueChars, int num,
                                          bool includeVowels) {
    std::vector<char> pool;
    for (const char letter : uniqueChars) {
        if (includeVowels || !IsVowel(letter))
            pool.push_back(letter);
    }
    std::vector<std::string> picked;
    // Each pick leaves the pool, so the loop ends even when num exceeds the letters there are. A
    // num of 0 or less picks none.
    while (!pool.empty() && int(picked.size()) < num) {
        const char letter = RandomUtil::GetValue(pool);
        picked.emplace_back(1, letter);
        pool.erase(std::ranges::find(pool, letter));
    }
    return picked;
}

std::vector<std::string> GetExtraChars(const std::vector<char>& uniqueChars, int addNum) {
    std::vector<std::string> letters;
    for (const char letter : uniqueChars)
        letters.emplace_back(1, letter);
    std::vector<char> candidates;
    for (const char letter : Alphabet) {
        if (!Holds(uniqueChars, letter))
            candidates.push_back(letter);
    }
    RandomUtil::Shuffle(candidates);
    // With 20 letters in the phrase, 6 candidates remain, so a request for 10 decoys gives 6 and a
    // negative one gives none.
    const int count = std::clamp(addNum, 0, int(candidates.size()));
    for (int index = 0; index < count; ++index)
        letters.emplace_back(1, candidates[index]);
    return letters;
}

std::map<std::string, Color> GetColorsForCodes(const std::vector<std::string>& codedValues,
                                               const std::vector<Color>& colors, int numColors) {
    std::vector<Color> palette = colors;
    std::vector<Color> chosen;
    while (int(chosen.size()) < numColors && !colors.empty()) {
        const Color color = RandomUtil::GetValue(palette);
        chosen.push_back(color);
        palette.erase(std::ranges::find(palette, color));
        // An emptied palette is refilled, so colours repeat only after all have been used: 5 from
        // a palette of 3 gives the 3, then 2 of them again.
        if (palette.empty())
            palette = colors;
    }
    std::map<std::string, Color> codeColorMap;
    for (const std::string& code : codedValues)
        codeColorMap[code] =
            numColors != 0 && !chosen.empty() ? RandomUtil::GetValue(chosen) : Color::White;
    return codeColorMap;
}

// Keeps the order of first appearance and the case as written: "HELLO" gives "HL".
std::string RemoveVowelsAndSpecialChars(std::string_view label) {
    std::string seen;
    std::string kept;
    for (const char character : label) {
        if (seen.find(character) != std::string::npos)
            continue;
        seen += character;
        if (const auto letter = LetterOf(character); letter && !IsVowel(*letter))
            kept += character;
    }
    return kept;
}

}
