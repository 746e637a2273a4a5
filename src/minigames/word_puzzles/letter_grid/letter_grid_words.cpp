// Tracing a word through the letter grid, and what it is worth.

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"

namespace WordPuzzles {
namespace {

using Direction = LetterGridLetter::ConnectorDirection;

/// The trace sounds a major scale, a note for each letter.
constexpr std::array TraceSemitones{0, 2, 4, 5, 7, 9, 11, 12};

// Takes the cells' differences, each from -1 to 1, and adds 1 to index the table. From column 2,
// row 1 to column 3, row 2 both indices are 2, which gives TopRight. Cells further apart would
// index outside it.
Direction DirectionTo(const LetterGridLetter& from, const LetterGridLetter& neighbour) {
    using enum Direction;
    // From the bottom row up. The middle is never asked for.
    constexpr Direction Around[3][3] = {
        {BottomLeft, Bottom, BottomRight},
        {Left, Top, Right},
        {TopLeft, Top, TopRight},
    };
    return Around[neighbour.GetRowPosition() - from.GetRowPosition() + 1]
                 [neighbour.GetColumnPosition() - from.GetColumnPosition() + 1];
}

}

Ref<LetterGridLetter> LetterGridManager::GetPreviousSelection() const {
    return m_SelectedLetters.empty() ? Ref<LetterGridLetter>() : m_SelectedLetters.back();
}

bool LetterGridManager::SelectLetter(Ref<LetterGridLetter> tile) {
    if (m_gameState != GameState::PLAYING)
        return false;
    // Read before the tile is added, or it would be the tile itself and the link would have no
    // direction.
    const Ref<LetterGridLetter> previous = GetPreviousSelection();
    if (!IsValidSelection(tile)) {
        if (tile == previous)
            DeselectPreviousLetter(tile);
        return false;
    }
    SetCurrentWord(m_CurrentWord + tile->GetLetter());
    m_SelectedLetters.push_back(tile);
    // The first tile has nothing to link to. Later ones light the link that points back to the
    // tile before.
    if (previous)
        tile->HighlightDirection(DirectionTo(*tile, *previous));
    PlayTraceNote();
    return true;
}

// Rows count from 0, so a limit of 3 leaves four rows open to tracing. The empty test must come
// before CheckAdjacency, which reads the previous tile without checking that there is one.
bool LetterGridManager::IsValidSelection(Ref<LetterGridLetter> tile) const {
    if (tile->GetRowPosition() > MAX_SELECTABLE_ROW)
        return false;
    return m_SelectedLetters.empty() ||
           (std::ranges::count(m_SelectedLetters, tile) == 0 && CheckAdjacency(tile));
}

bool LetterGridManager::CheckAdjacency(Ref<LetterGridLetter> tile) const {
    const Ref<LetterGridLetter> previous = GetPreviousSelection();
    // Diagonal neighbours pass, and so does a tile compared with itself. The count in
    // IsValidSelection is what rules out repeats.
    return std::abs(tile->GetColumnPosition() - previous->GetColumnPosition()) <= 1 &&
           std::abs(tile->GetRowPosition() - previous->GetRowPosition()) <= 1;
}

void LetterGridManager::DeselectPreviousLetter(Ref<LetterGridLetter> tile) {
    // Each traced tile adds exactly one character, so the word and the list of tiles must shrink
    // together.
    SetCurrentWord(m_CurrentWord.substr(0, m_CurrentWord.size() - 1));
    m_SelectedLetters.pop_back();
    tile->SetSelected(false);
    PlayTraceNote();
}

void LetterGridManager::DeselectAllSelectedLetters() {
    // Empties the list first, so that each tile is told of its deselection when the selection is
    // already gone.
    for (const Ref<LetterGridLetter>& tile : std::exchange(m_SelectedLetters, {}))
        tile->SetSelected(false);
}

void LetterGridManager::ResolveWordCompletion() {
    std::vector<Ref<LetterGridLetter>> usedUp;
    // Score comes last because it changes the score and the clock. It needs the word and the
    // traced tiles, so both are cleared only further down. A listed word that is too short or
    // earns nothing falls through to the miss sound, while a lone tile stays silent.
    if (CheckForValidWord() && m_gameState == GameState::PLAYING && Score()) {
        // Copied so the tiles can be destroyed at the end, after they have been deselected.
        usedUp = m_SelectedLetters;
        RemoveSelectedLetters();
        ++m_NumWordsMade;
        m_LongestWord = std::max(m_LongestWord, int(m_CurrentWord.size()));
    } else if (m_SelectedLetters.size() > 1) {
        m_MissSound->Play();
    }
    m_isSelecting = false;
    Log::Info("Selected word: {}", m_CurrentWord);
    SetCurrentWord("");
    DeselectAllSelectedLetters();
    for (const Ref<LetterGridLetter>& tile : usedUp)
        Destroy(tile->GetObject());
    CountScoreTrophies();
}

bool LetterGridManager::CheckForValidWord() const {
    return m_Dictionary.contains(Strings::ToLower(m_CurrentWord));
}

bool LetterGridManager::ShouldDoublePoints() const {
    // One such letter is enough, and several still only double. The match is case sensitive,
    // unlike the word list lookup.
    if (m_CurrentWord.find_first_of(m_DoublePointsLetters) == std::string::npos)
        return false;
    Log::Info("Word contains double points letter!!!");
    return true;
}

bool LetterGridManager::Score() {
    const int length = int(m_CurrentWord.size());
    if (length < m_MinimumScoreableWordLength)
        return false;
    int points = 0;
    float bonusTime = 0;
    // Rows add up. If one gave 5 points for four letters or more and another 3 for exactly five, a
    // five-letter word would earn 8, or 16 when doubled. Bonus time is never doubled.
    for (const LetterGridScoreInfoObject& row : m_ScoreInfo) {
        points += row.GetScore(length);
        bonusTime += row.GetBonusTime(length);
    }
    if (ShouldDoublePoints())
        points *= 2;
    // Without points the word fails before anything has changed, and its bonus time is dropped.
    if (points < 1)
        return false;
    SetCurrentScore(m_CurrentScore + points);
    SetTimeRemaining(m_TimeRemaining + bonusTime);
    Celebrate(points);
    return true;
}

void LetterGridManager::Celebrate(int points) {
    // Starts at the last traced tile, so the selection must not be empty here.
    m_PointTextEffects[m_lastUsedScoreEffect]->StartAnimate(std::to_string(points),
                                                            GetPreviousSelection()->GetPosition());
    // Despite its name this is the effect to use next. It goes round the pool, from 9 back to 0.
    m_lastUsedScoreEffect = (m_lastUsedScoreEffect + 1) % LETTERGRID_SCORE_POOL_COUNT;
    const bool isGreat = points > m_GreatScoreThreshold;
    m_PlayerMesh->GetAnimator()->SetTrigger(isGreat ? m_PlayerAnimGreatTrigger
                                                    : m_PlayerAnimGoodTrigger);
    (isGreat ? m_GreatSound : m_GoodSound)->Play();
}

void LetterGridManager::PlayTraceNote() {
    // The note follows the word's length: one letter gives pitch 1, five give 7 semitones or about
    // 1.5, eight or more give the octave, 2. An empty word, left after taking back the only tile,
    // plays the first note.
    const int note = std::clamp(int(m_CurrentWord.size()), 1, int(TraceSemitones.size())) - 1;
    m_TraceSound->SetPitch(std::exp2(TraceSemitones[note] / 12.0f));
    m_TraceSound->Play();
}

}
