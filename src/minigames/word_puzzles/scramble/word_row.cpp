/*
 * Builds a row of letter blocks from a scrambled word, keeps their order and decides when it
 * spells the solution. The order of m_LetterBlocks is the order on screen, and InsertLetter keeps
 * each block's own index in step with it. CheckWord handles a word solved by the player, SolveWord
 * a reveal; both lock the blocks and fade in the brand icon. A row is used again for later rounds,
 * and Clear must come before the next InitializeRow, which appends its blocks.
 */
#include "minigames/word_puzzles/scramble/word_row.h"

#include "engine/ui/graphics/image.h"
#include "minigames/word_puzzles/scramble/letter_block.h"
#include "minigames/word_puzzles/scramble/word_scramble_manager.h"

LUM_DESCRIBE(WordPuzzles::WordRow, Engine::Behaviour,
             Fields(m_LetterParent, m_BrandIcon, m_LeftOffset, m_RightOffset, m_BrandFadeInDelay,
                    m_BrandFadeInTime),
             Watched(m_Word, m_Completed))

namespace WordPuzzles {
namespace {

/// In blocks, back from the end of the row.
constexpr float IconInset = 0.25f;

}

void WordRow::InitializeRow(const ScrambledWord& word, Ref<Sprite> icon, float letterSize,
                            Ref<WordScrambleManager> manager) {
    m_Manager = manager;
    m_Word = word.GetUnscrambledWord().word;
    m_LetterSize = letterSize;
    if (!std::exchange(m_initialised, true)) {
        // Read before the alpha is set to 0 below; reading it again in a later round could make
        // the icon fade in to nothing.
        m_OrigBrandColor = m_BrandIcon->GetColor();
        m_LetterParent->SetOffsetMin({m_LeftOffset, m_LetterParent->GetOffsetMin().y});
    }

    const int count = GetLetterCount();
    m_BrandIcon->SetSprite(icon);
    m_BrandIcon->SetEnabled(icon != nullptr);
    m_BrandIcon->SetAlpha(0);
    // With a size of 100 and five letters this is x = 475.
    m_BrandIcon->GetRect()->SetAnchoredPosition({letterSize * (count - IconInset), 0});
    GetRect()->SetWidth(m_RightOffset + letterSize * count);

    for (int i = 0; i < count; ++i) {
        m_LetterBlocks.push_back(manager->GetLetterBlock());
        m_LetterBlocks.back()->InitBlock(word.GetScrambledWord()[i], i, this,
                                         m_LetterParent->GetObject(), false);
    }
}

// May run before the first InitializeRow: there are no blocks then, so the unset manager is not
// used.
void WordRow::Clear() {
    StopAllRoutines();
    for (const Ref<LetterBlock>& block : std::exchange(m_LetterBlocks, {})) {
        block->GetObject()->SetActive(false);
        block->GetObject()->SetParent(m_Manager->GetObject(), false);
    }
    m_Word.clear();
    m_Completed = false;
}

int WordRow::GetLetterCount() const {
    if (m_Word.empty())
        Log::Error("Word Null");
    return int(m_Word.size());
}

std::string WordRow::GetLetters() const {
    std::string letters;
    for (const Ref<LetterBlock>& block : m_LetterBlocks)
        letters += block->GetLetter();
    return letters;
}

// Swaps neighbours step by step, so the blocks in between keep their order. Moving slot 1 to slot
// 3 turns ABCDE into ACDBE: C and D each go back one slot, and B is told its slot last. An index
// outside the row throws.
void WordRow::InsertLetter(int currentIndex, int newIndex) {
    if (currentIndex == newIndex)
        return;
    const int step = newIndex > currentIndex ? 1 : -1;
    for (int i = currentIndex; i != newIndex; i += step) {
        std::swap(m_LetterBlocks.at(i), m_LetterBlocks.at(i + step));
        m_LetterBlocks[i]->NewPosition(i);
    }
    m_LetterBlocks[newIndex]->NewPosition(newIndex);
}

void WordRow::CheckWord() {
    // Letters are compared, not blocks, so two equal letters may stand in either order.
    if (m_Completed || GetLetters() != m_Word)
        return;
    LockBlocks();
    // Must precede the event, whose handler in the manager counts the completed rows, this one
    // included.
    m_Completed = true;
    OnWordCompleted();
    FadeInIcon();
}

void WordRow::SolveWord() {
    if (GetLetters() == m_Word)
        return;
    const int count = GetLetterCount();
    // Fills the slots from the left. For CAT shown as TAC, C moves to slot 0 and gives CTA, then A
    // moves to slot 1 and gives CAT. Slots before `place` are not touched again.
    for (int place = 0; place < count; ++place) {
        if (m_LetterBlocks[place]->GetLetter() == m_Word[place])
            continue;
        for (int later = place + 1; later < count; ++later) {
            if (m_LetterBlocks[later]->GetLetter() == m_Word[place])
                InsertLetter(later, place);
        }
    }
    LockBlocks();
    FadeInIcon();
}

void WordRow::LockBlocks() {
    for (const Ref<LetterBlock>& block : m_LetterBlocks)
        block->LockBlock();
}

void WordRow::FadeInIcon() {
    // Ends an earlier fade, so that two never set the alpha at once.
    StopAllRoutines();
    StartRoutine(FadeIcon());
}

Routine WordRow::FadeIcon() {
    co_await Seconds(m_BrandFadeInDelay);
    // Runs until the timer has passed the fade time, so the last step reaches the full alpha: with
    // a time of 1 and frames of 0.3 seconds, the ratios are 0.3, 0.6, 0.9 and 1.2.
    for (float timer = 0; timer <= m_BrandFadeInTime;) {
        timer += Time::Delta();
        m_BrandIcon->SetAlpha(Math::Lerp(0, m_OrigBrandColor.a, timer / m_BrandFadeInTime));
        co_await NextFrame();
    }
}

bool WordRow::MarkChar(char c) {
    for (const Ref<LetterBlock>& block : m_LetterBlocks) {
        // Skipping marked blocks lets repeated calls for one letter mark its further copies in
        // turn.
        if (block->GetLetter() == c && !block->IsMarkedLetter()) {
            block->MarkLetter();
            return true;
        }
    }
    return false;
}

}
