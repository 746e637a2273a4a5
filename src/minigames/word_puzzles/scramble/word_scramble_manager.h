/*
 * Declares the scramble's controller, which owns the round's state, clock, words and rows. Rows
 * and blocks reach back to it for settings and letter blocks, while the drag code reads
 * GetGameState to learn whether play is on.
 */
#pragma once

#include "minigames/host/mini_game_base.h"
#include "minigames/word_puzzles/scramble/scramble_words.h"

namespace Engine {
class Slider;
}

namespace Hub {
class SoundDefinition;
}

namespace WordPuzzles {

class LetterBlock;
class Timer;
class WordRow;

/// The word scramble: four rows of mixed-up letters to put in order before the clock runs out.
class WordScrambleManager : public Minigames::MiniGameBase {
public:
    // Main is play, and PostGame lasts while the ending is shown. Win and Lose are brief:
    // ReportResult reads them and then returns to Menu.
    enum class GameState { Menu, Main, PostGame, Lose, Win };

    static constexpr float StartingTime = 120;
    // Seconds for each solved row but the last, so at most 30 in a round.
    static constexpr float AwardedTime = 10;
    static constexpr int NumberOfWords = 4;

    GameState GetGameState() const { return m_gameState; }
    Ref<WordScrambleSettings> GetSettings() const { return m_Settings; }
    Ref<LetterBlock> GetLetterBlock();

    /// Deals new words, unless a finished round is still to be reported.
    void Restart();
    // Leaves the time as it stands, since the clock counts only in Main.
    void Menu() { SetGameState(GameState::Menu); }

    bool UsePlayerAvatar() const override { return false; }

private:
    void OnFrame() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override { m_Active = false; }
    void DoQuitGame() override;
    void DoTogglePause(bool) override {}

    void SetGameState(GameState state);
    void ClearGameState();
    void GenerateScrambledWords();
    void ShowTime();
    int CountSolvedRows() const;
    void CheckWinState();
    void EndWin();
    void EndLose();
    Routine PlayEndSequence(GameState outcome);
    void ReportResult(int solvedWords);

    Ref<WordScrambleSettings> m_Settings;
    Ref<ScrambleWordList> m_WordList;
    Ref<Timer> m_Timer;
    Ref<Slider> m_TimerBar;
    Ref<SceneObject> m_MenuScreen;
    Ref<SceneObject> m_MainScreen;
    Ref<SceneObject> m_WordParent;
    Ref<Template> m_LetterBlockTemplate;
    Ref<Template> m_WordRowTemplate;
    Ref<Hub::SoundDefinition> m_SolvedSound;
    Ref<Hub::SoundDefinition> m_WinSound;
    Ref<Hub::SoundDefinition> m_LoseSound;

    GameState m_gameState = GameState::Menu;
    // Set once a round is dealt and cleared by DoEndGame; the clock needs both this and Main.
    bool m_Active = false;
    float m_TimeLeft = 0;
    // Time left at the moment of the win, from which the score is made.
    float m_WinTimer = 0;
    // Entry i belongs to row i.
    std::vector<ScrambledWord> m_ScrambledWords;
    std::vector<Ref<WordRow>> m_WordRows;
    std::vector<Ref<LetterBlock>> m_LetterBlockPool;
    size_t m_PoolIndex = 0;

    LUM_TYPE(WordScrambleManager)
};

}
