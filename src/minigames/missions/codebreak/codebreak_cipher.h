#pragma once

#include "engine/engine.h"

namespace Dudu::Codebreak {

/// How letters get their codes: by their place in the alphabet, or drawn at random.
enum class CodeEncryptOption { MATCHED_ALPHA = 0, RANDOM_ALPHA = 1 };

/// A phrase turned into the puzzle of the code-breaking game.
struct EncryptedPhrase {
    /// The phrase as written, split at every space.
    std::vector<std::string> phraseWords;
    std::string encryptedPhrase;
    /// One code a character: "1" to "26" for a letter, the character itself for the rest.
    std::vector<std::string> encryptedValues;
    /// The phrase's letters, once each, shuffled.
    std::vector<char> uniqueChars;
    /// The codes, once each, in the order they first appear; spaces left out.
    std::vector<std::string> uniqueCodes;
};

/// Turns a level's phrase into its puzzle: each letter's code, the letters filled in at the start,
/// the tray's decoys and each code's colour. All chance comes from the shared generator, which
/// `Encypt` seeds, so a level always gives the same puzzle when these are called in their order.
namespace CodebreakGameUtil {

std::vector<char> GetAlphaCharArray();
std::vector<char> GetVowelCharArray();
/// The capital letter of a character, or none for anything that is not a letter of A to Z.
std::optional<char> LetterOf(char character);

EncryptedPhrase Encypt(std::string_view phrase, CodeEncryptOption encryptOption, int seed);
/// The letters filled in at the start, in the order picked; fewer when the pool runs out.
std::vector<std::string> GetRandomStrings(const std::vector<char>& uniqueChars, int num,
                                          bool includeVowels);
/// The phrase's letters, then as many decoys as asked and the alphabet allows.
std::vector<std::string> GetExtraChars(const std::vector<char>& uniqueChars, int addNum);
/// A colour for each code, `numColors` of them different while the palette lasts; white for all
/// when `numColors` is 0.
std::map<std::string, Color> GetColorsForCodes(const std::vector<std::string>& codedValues,
                                               const std::vector<Color>& colors, int numColors);
/// The label's consonants, once each.
std::string RemoveVowelsAndSpecialChars(std::string_view label);

}

}
