#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace WordPuzzles {

using namespace Lumtree;

enum class WordBrand {
    Lumtree,
    Brinkwell,
    Dreadmoss,
    Skarnel,
    TheVantrix,
    TheGorvane,
    Qnby,
    Corvasse,
    Tellmoor
};

struct Word {
    /// Drops the spaces of `text`.
    Word(std::string text, WordBrand wordBrand);

    std::string word;
    WordBrand brand;
};

/// A word, and its letters in another order.
class ScrambledWord {
public:
    /// Throws for a word that has no other order.
    ScrambledWord(Word word, bool isBonusWord);

    const Word& GetUnscrambledWord() const { return m_UnscrambledWord; }
    const std::string& GetScrambledWord() const { return m_ScrambledWord; }
    bool IsBonusWord() const { return m_IsBonusWord; }

private:
    void ScrambleWord();

    Word m_UnscrambledWord;
    std::string m_ScrambledWord;
    bool m_IsBonusWord;
};

/// The words that the scramble draws from, by the books that they come from.
class ScrambleWordList : public DataAsset {
public:
    struct Group {
        WordBrand brand = WordBrand::Lumtree;
        std::vector<std::string> words;

        LUM_RECORD(Group)
    };

    std::vector<Word> GetWords() const;

private:
    std::vector<Group> m_Groups;

    LUM_TYPE(ScrambleWordList)
};

class WordScrambleSettings : public DataAsset {
public:
    struct BrandIcon {
        WordBrand brand = WordBrand::Lumtree;
        Ref<Sprite> brandIcon;

        LUM_RECORD(BrandIcon)
    };

    /// None when the brand has no entry.
    Ref<Sprite> GetBrandIcon(WordBrand brand) const;

    /// The side of a block, and the spacing of a row.
    float m_LetterBlockSize = 0;
    float m_RowDistance = 0;
    Color m_BonusLetterColour;
    Color m_CompletedColour;
    std::vector<BrandIcon> brandIcons;

    LUM_TYPE(WordScrambleSettings)
};

}
