#pragma once

#include "minigames/host/mini_game_base.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_letter.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_score.h"

#include <unordered_set>

namespace Engine {
class AudioSource;
class Slider;
}

namespace Avatar {
class BlankAvatarMesh;
}

namespace WordPuzzles {

class Timer;

/// The letter grid: trace words through neighbouring tiles before the clock runs out. The round is
/// in letter_grid_manager.cpp, the tiles in letter_grid_board.cpp, words in letter_grid_words.cpp.
class LetterGridManager : public Minigames::MiniGameBase {
public:
    enum class GameState { MENU, PLAYING, FINISHED };

    static constexpr int LETTERGRID_HIGHSCORE_1 = 10;
    static constexpr int LETTERGRID_HIGHSCORE_2 = 50;
    static constexpr int LETTERGRID_SCORE_POOL_COUNT = 10;
    static constexpr int LETTERGRID_BRONZE = 30;
    static constexpr int LETTERGRID_SILVER = 100;
    static constexpr int LETTERGRID_GOLD = 150;

    static Minigames::MinigameMedal GetMedalFor(int score);

    bool UsePlayerAvatar() const override { return false; }

    /// Gives the round up: the score counts, but wins no medal.
    void EndGame();
    void PauseGame();

    /// Adds the tile to the word and answers true, or takes it back if it was the last one added.
    bool SelectLetter(Ref<LetterGridLetter> tile);

    GameState GetGameState() const { return m_gameState; }
    bool IsSelecting() const { return m_isSelecting; }
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    int GetCurrentScore() const { return m_CurrentScore; }
    float GetTimeRemaining() const { return m_TimeRemaining; }
    /// Row 0 is at the bottom.
    Ref<LetterGridLetter> GetLetter(int column, int row) const;
    ValueMap GetCustomResultData() const;

private:
    /// The links that a cell owns, to the right, top right, top and top left.
    using CellConnectors = std::array<Ref<SceneObject>, 4>;

    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;
    void DoTogglePause(bool paused) override;
    void OnFrame() override;

    void ReadInDictionary();
    void ClearGameState();
    void ShowPlayer();
    void CountScoreTrophies();
    void SetCurrentWord(std::string word);
    void SetCurrentScore(int score);
    void SetTimeRemaining(float seconds);

    char GetRandomCharacter() const;
    Vector2 GetTilePosition(int column, int row) const;
    LetterGridLetter::Connectors GetConnectorsOf(int column, int row) const;
    CellConnectors SpawnConnectors(int column, int row);
    void SpawnTemplates();
    void DestroyBoard();
    void AddTemplateToColumn(int column);
    void RemoveSelectedLetters();
    void ResetLetterPositionsAndIndices();

    Ref<LetterGridLetter> GetPreviousSelection() const;
    bool IsValidSelection(Ref<LetterGridLetter> tile) const;
    bool CheckAdjacency(Ref<LetterGridLetter> tile) const;
    void DeselectPreviousLetter(Ref<LetterGridLetter> tile);
    void DeselectAllSelectedLetters();
    void ResolveWordCompletion();
    bool CheckForValidWord() const;
    bool ShouldDoublePoints() const;
    bool Score();
    void Celebrate(int points);
    void PlayTraceNote();

    int NUM_COLUMNS = 5;
    int NUM_ROWS = 4;
    int MAX_SELECTABLE_ROW = 3;
    float m_LetterWidth = 50;
    float m_LetterHeight = 50;
    float m_StartingOffsetX = -100;
    float m_StartingOffsetY = -100;
    float m_PaddingX = 10;
    float m_PaddingY = 10;
    float m_ConnectorOffset = 5;
    float m_TimeLimit = 120;
    std::vector<LetterGridScoreInfoObject> m_ScoreInfo;
    int m_MinimumScoreableWordLength = 4;
    std::string m_DoublePointsLetters = "KJXQZ";
    /// The letter bag: a letter is as likely as it is frequent here.
    std::string m_PossibleCharacters = "AAABCCDDEEEFFGGHHIIIJKLMNNOOOPQRSSTUUUVWXYYZ";
    /// Inside the content folder.
    std::string m_DictionaryPath = "Assets/Resources/words.txt";
    int m_GreatScoreThreshold = 20;
    std::string m_PlayerAnimGoodTrigger = "EmoteYes";
    std::string m_PlayerAnimGreatTrigger = "EmoteGood";

    Ref<Text> m_WordDisplay;
    Ref<Timer> m_TimeDisplay;
    Ref<Slider> m_TimeSlider;
    Ref<Text> m_ScoreDisplay;
    Ref<SceneObject> m_PlayScreen;
    Ref<SceneObject> m_StartMenuScreen;
    Ref<SceneObject> m_EndGameScreen;
    Ref<SceneObject> m_LetterParent;
    Ref<SceneObject> m_EffectParent;
    Ref<SceneObject> m_PlayerParent;
    Ref<Template> m_LetterTemplate;
    Ref<Template> m_ConnectorTemplate;
    Ref<Template> m_ScoreEffectTemplate;
    Ref<AudioSource> m_TraceSound;
    Ref<AudioSource> m_GoodSound;
    Ref<AudioSource> m_GreatSound;
    Ref<AudioSource> m_MissSound;

    GameState m_gameState = GameState::MENU;
    /// Both by column, then row.
    std::vector<std::vector<Ref<LetterGridLetter>>> m_Letters;
    std::vector<std::vector<CellConnectors>> m_Connectors;
    std::vector<Ref<LetterGridScoreEffect>> m_PointTextEffects;
    int m_lastUsedScoreEffect = 0;
    bool m_isSelecting = false;
    std::vector<Ref<LetterGridLetter>> m_SelectedLetters;
    std::string m_CurrentWord;
    std::unordered_set<std::string> m_Dictionary;
    float m_TimeRemaining = 0;
    int m_CurrentScore = 0;
    int m_NumWordsMade = 0;
    int m_LongestWord = 0;
    bool m_hasAchievedFirstHighScore = false;
    bool m_hasAchievedSecondHighScore = false;
    Ref<Avatar::BlankAvatarMesh> m_PlayerMesh;

    LUM_TYPE(LetterGridManager)
};

}
