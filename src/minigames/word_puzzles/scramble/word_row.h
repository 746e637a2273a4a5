#pragma once

#include "minigames/word_puzzles/scramble/scramble_words.h"

namespace Engine {
class Image;
}

namespace WordPuzzles {

class LetterBlock;
class WordScrambleManager;

/// One scrambled word as a row of blocks. Once it spells the word it locks and shows its brand.
class WordRow : public Behaviour {
public:
    /// Only when the player has solved it.
    Event<> OnWordCompleted;

    void InitializeRow(const ScrambledWord& word, Ref<Sprite> icon, float letterSize,
                       Ref<WordScrambleManager> manager);
    void Clear();
    /// Moves one block; those between make room.
    void InsertLetter(int currentIndex, int newIndex);
    void CheckWord();
    /// Reveals the word, which does not complete the row.
    void SolveWord();
    void FadeInIcon();
    /// Marks the first unmarked block of that letter; false if there is none.
    bool MarkChar(char c);

    Ref<WordScrambleManager> GetManager() const { return m_Manager; }
    float GetLetterSize() const { return m_LetterSize; }
    int GetLetterCount() const;
    bool IsCompleted() const { return m_Completed; }
    /// As the blocks stand, from left to right.
    std::string GetLetters() const;

private:
    void LockBlocks();
    Routine FadeIcon();

    Ref<RectTransform> m_LetterParent;
    Ref<Image> m_BrandIcon;
    float m_LeftOffset = 20;
    float m_RightOffset = 20;
    float m_BrandFadeInDelay = 1;
    float m_BrandFadeInTime = 1;

    Ref<WordScrambleManager> m_Manager;
    /// The solution; empty while the row is clear.
    std::string m_Word;
    std::vector<Ref<LetterBlock>> m_LetterBlocks;
    float m_LetterSize = 0;
    bool m_Completed = false;
    bool m_initialised = false;
    Color m_OrigBrandColor;

    LUM_TYPE(WordRow)
};

}
