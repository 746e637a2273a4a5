/*
 * Holds the word data of the scramble: stored groups are flattened into words that carry their
 * brand, and a word is paired with a shuffled copy of its letters. The shuffle happens in the
 * constructor, so a finished ScrambledWord never starts out in its solved order.
 */
#include "minigames/word_puzzles/scramble/scramble_words.h"

#include "engine/render/sprite.h"

LUM_DESCRIBE_ENUM(WordPuzzles::WordBrand, Lumtree, Brinkwell, Dreadmoss, Skarnel, TheVantrix,
                  TheGorvane, Qnby, Corvasse, Tellmoor)
LUM_DESCRIBE_RECORD(WordPuzzles::ScrambleWordList::Group, Fields(brand, words))
LUM_DESCRIBE(WordPuzzles::ScrambleWordList, Engine::DataAsset, Fields(m_Groups))
LUM_DESCRIBE_RECORD(WordPuzzles::WordScrambleSettings::BrandIcon, Fields(brand, brandIcon))
LUM_DESCRIBE(WordPuzzles::WordScrambleSettings, Engine::DataAsset,
             Fields(m_LetterBlockSize, m_RowDistance, m_BonusLetterColour, m_CompletedColour,
                    brandIcons))

namespace WordPuzzles {

Word::Word(std::string text, WordBrand wordBrand) : word(std::move(text)), brand(wordBrand) {
    std::erase(word, ' ');
}

ScrambledWord::ScrambledWord(Word word, bool isBonusWord)
    : m_UnscrambledWord(std::move(word)), m_IsBonusWord(isBonusWord) {
    ScrambleWord();
}

void ScrambledWord::ScrambleWord() {
    const std::string& word = m_UnscrambledWord.word;
    // Shuffling "AAA" could never give another order, and the loop below would not end. An empty
    // word also throws: word[0] is then the terminator, and nothing differs from it.
    if (word.find_first_not_of(word[0]) == std::string::npos)
        throw std::invalid_argument(fmt::format("The word '{}' cannot be scrambled", word));
    m_ScrambledWord = word;
    while (m_ScrambledWord == word)
        Random::Shuffle(m_ScrambledWord);
}

std::vector<Word> ScrambleWordList::GetWords() const {
    std::vector<Word> all;
    for (const Group& group : m_Groups) {
        for (const std::string& word : group.words)
            all.emplace_back(word, group.brand);
    }
    return all;
}

Ref<Sprite> WordScrambleSettings::GetBrandIcon(WordBrand brand) const {
    // The first entry wins if a brand is listed twice.
    const auto found = std::ranges::find(brandIcons, brand, &BrandIcon::brand);
    return found == brandIcons.end() ? Ref<Sprite>() : found->brandIcon;
}

}
