/*
 * Runs a round of the scramble, from dealing the words to reporting the result. Starting a round
 * clears the rows, draws and scrambles new words, gives one to each row and starts the clock. A
 * row that the player completes calls CheckWinState, which adds time or ends the round; OnFrame
 * ends it when the time runs out. Both ends go through PlayEndSequence, whose PostGame state stops
 * the clock and keeps a second ending from starting.
 */
#include "minigames/word_puzzles/scramble/word_scramble_manager.h"

#include "engine/base/text.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/word_puzzles/scramble/letter_block.h"
#include "minigames/word_puzzles/scramble/word_row.h"
#include "minigames/word_puzzles/timer.h"

LUM_DESCRIBE_ENUM(WordPuzzles::WordScrambleManager::GameState, Menu, Main, PostGame, Lose, Win)
LUM_DESCRIBE(WordPuzzles::WordScrambleManager, Minigames::MiniGameBase,
             Fields(m_Settings, m_WordList, m_Timer, m_TimerBar, m_MenuScreen, m_MainScreen,
                    m_WordParent, m_LetterBlockTemplate, m_WordRowTemplate, m_SolvedSound,
                    m_WinSound, m_LoseSound),
             Watched(m_gameState, m_TimeLeft), Methods(Restart, Menu))

namespace WordPuzzles {
namespace {

using Minigames::MinigameMedal;

constexpr float RevealSeconds = 1;
constexpr float ResultDelaySeconds = 2;

// Indexed by the number of solved rows, 0 to 4, hence one entry more than there are rows.
constexpr MinigameMedal MedalBySolvedWords[WordScrambleManager::NumberOfWords + 1] = {
    MinigameMedal::NONE, MinigameMedal::BRONZE, MinigameMedal::SILVER, MinigameMedal::SILVER,
    MinigameMedal::GOLD};

}

void WordScrambleManager::SetGameState(GameState state) {
    if (std::exchange(m_gameState, state) == state)
        return;
    // Win and Lose show neither screen, and the timer is visible only in Main.
    m_MenuScreen->SetActive(state == GameState::Menu);
    m_MainScreen->SetActive(state == GameState::Main || state == GameState::PostGame);
    m_Timer->GetObject()->SetActive(state == GameState::Main);
}

void WordScrambleManager::DoLoadGame() {
    SetGameState(GameState::Menu);
    // Rows are made once and kept for later rounds, so a repeated call adds neither a row nor a
    // second subscription.
    while (m_WordRows.size() < NumberOfWords) {
        const auto row = Instantiate<WordRow>(m_WordRowTemplate, m_WordParent);
        row->GetObject()->SetName(fmt::format("Row {}", m_WordRows.size()));
        row->OnWordCompleted.Add(this, &Self::CheckWinState);
        m_WordRows.push_back(row);
    }
}

void WordScrambleManager::DoStartGame() {
    if (m_WordRows.empty())
        DoLoadGame();
    // Comes after DoLoadGame, which sets the state to Menu.
    SetGameState(GameState::Main);
    // Must precede InitializeRow, which appends blocks to whatever the row still holds.
    ClearGameState();
    GenerateScrambledWords();
    for (int i = 0; i < NumberOfWords; ++i) {
        const ScrambledWord& word = m_ScrambledWords[i];
        m_WordRows[i]->InitializeRow(word,
                                     m_Settings->GetBrandIcon(word.GetUnscrambledWord().brand),
                                     m_Settings->m_LetterBlockSize, this);
    }
    m_TimeLeft = StartingTime;
    ShowTime();
    m_Active = true;
}

void WordScrambleManager::DoQuitGame() {
    Log::Info("Quitting Word Scramble Mini-game");
}

void WordScrambleManager::Restart() {
    // In PostGame the end sequence is still working through the rows and has yet to report, so a
    // new deal would be caught up in it.
    if (m_gameState != GameState::PostGame)
        DoStartGame();
}

void WordScrambleManager::ClearGameState() {
    for (const Ref<WordRow>& row : m_WordRows)
        row->Clear();
}

void WordScrambleManager::GenerateScrambledWords() {
    std::vector<Word> words = m_WordList->GetWords();
    // Taking the first four words below requires that many to exist.
    if (words.size() < NumberOfWords)
        throw std::runtime_error("The scramble's word list has fewer words than it has rows");
    Random::Shuffle(words);
    m_ScrambledWords.clear();
    // Shuffling and then taking from the front uses no list entry twice in a round. Upper case is
    // applied before scrambling, so the solution and the blocks agree letter for letter.
    for (const Word& drawn : std::span(words).first(NumberOfWords))
        m_ScrambledWords.emplace_back(Word(Strings::ToUpper(drawn.word), drawn.brand), false);
}

Ref<LetterBlock> WordScrambleManager::GetLetterBlock() {
    if (m_PoolIndex >= m_LetterBlockPool.size())
        m_LetterBlockPool.push_back(Instantiate<LetterBlock>(m_LetterBlockTemplate, GetObject()));
    const Ref<LetterBlock> block = m_LetterBlockPool[m_PoolIndex++];
    block->GetObject()->SetActive(true);
    return block;
}

void WordScrambleManager::OnFrame() {
    if (!m_Active || m_gameState != GameState::Main)
        return;
    // Held at 0, so the test below for exactly 0 succeeds even when a frame is longer than the
    // time left.
    m_TimeLeft = std::max(0.f, m_TimeLeft - Time::Delta());
    if (m_TimeLeft == 0)
        EndLose();
    ShowTime();
}

void WordScrambleManager::ShowTime() {
    m_TimerBar->SetValue(m_TimeLeft / StartingTime);
    m_Timer->SetTime(m_TimeLeft);
}

int WordScrambleManager::CountSolvedRows() const {
    return int(std::ranges::count_if(m_WordRows, [](auto row) { return row->IsCompleted(); }));
}

void WordScrambleManager::CheckWinState() {
    // The last row ends the round at once, without the extra time or the solved sound.
    if (CountSolvedRows() == NumberOfWords)
        return EndWin();
    m_TimeLeft += AwardedTime;
    Hub::AudioManager::Play(m_SolvedSound);
}

void WordScrambleManager::EndWin() {
    if (m_gameState == GameState::PostGame)
        return;
    m_WinTimer = m_TimeLeft;
    StartRoutine(PlayEndSequence(GameState::Win));
}

void WordScrambleManager::EndLose() {
    if (m_gameState != GameState::PostGame)
        StartRoutine(PlayEndSequence(GameState::Lose));
}

Routine WordScrambleManager::PlayEndSequence(GameState outcome) {
    SetGameState(GameState::PostGame);
    // Taken before the reveal, so it stands for the player's own work.
    const int solvedWords = CountSolvedRows();
    Hub::AudioManager::Play(outcome == GameState::Win ? m_WinSound : m_LoseSound);
    if (outcome == GameState::Lose) {
        // Solved rows get their second as well: a loss takes four seconds for the rows and two
        // more before the result, a win only the two.
        for (const Ref<WordRow>& row : m_WordRows) {
            row->SolveWord();
            co_await Seconds(RevealSeconds);
        }
    }
    co_await Seconds(ResultDelaySeconds);
    SetGameState(outcome);
    ReportResult(solvedWords);
}

void WordScrambleManager::ReportResult(int solvedWords) {
    // Relies on the outcome state set just before, and must be read before the state returns to
    // Menu. A win scores the whole seconds left, 37 for 37.8; a loss scores 0 with no medal.
    const bool hasWon = m_gameState == GameState::Win;
    EndGame(Minigames::MinigameOutputData(
        Minigames::MiniGameManager::GetMinigameSaveID(), hasWon ? int(m_WinTimer) : 0,
        hasWon ? MedalBySolvedWords[solvedWords] : MinigameMedal::NONE));
    SetGameState(GameState::Menu);
}

}
