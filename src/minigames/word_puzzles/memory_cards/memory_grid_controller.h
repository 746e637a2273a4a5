#pragma once

#include "minigames/host/mini_game_base.h"
#include "minigames/word_puzzles/memory_cards/memory_card.h"

namespace Engine {
class GridLayout;
}

namespace Hub {
class SoundDefinition;
}

namespace WordPuzzles {

struct MemoryLevel {
    int m_GridX = 0;
    int m_GridY = 0;
    /// Seconds that the level adds to the clock.
    float m_StartTime = 0;

    LUM_RECORD(MemoryLevel)
};

class MemorySettings : public DataAsset {
public:
    std::vector<MemoryLevel> m_Levels;
    /// Degrees a second.
    float m_CardFlipSpeed = 0;
    /// Seconds for which a turned pair shows before it is resolved.
    float m_CardStayTime = 0;

    LUM_TYPE(MemorySettings)
};

/// The memory game: two grids of pairs against one clock, whose remainder is the score.
class MemoryGridController : public Minigames::MiniGameBase {
public:
    /// With the pairs found so far.
    Event<int> GroupFoundEvent;
    /// With the level's number: when its cards are laid out, and when they are first shown.
    Event<int> NextLevelEvent;
    Event<int> LevelStartedEvent;

    void SetLevel(int index);
    /// Keeps the time left and any mismatch.
    void RestartGame() { SetLevel(0); }
    void OnCardClicked(Ref<MemoryCard> card);
    /// Reports the result, once for each game.
    void EndGame();

    /// 1 for the first.
    int GetCurrentLevel() const { return m_CurrentLevel; }
    int GetFoundGroups() const { return m_FoundGroups; }
    const std::string& GetTimerString() const { return m_TimerString; }
    Point GetGridPosition(int index) const { return {index / m_GridX, index % m_GridX}; }
    int GetArrayPosition(int x, int y) const { return x + y * m_GridX; }

    bool UseCommonGUI() const override;

private:
    void OnFrame() override;
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override {}
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    /// Stops the clock, the preview and every pair check that is waiting.
    void StopLevel();
    void PopulateGrid(int columns, int rows);
    void FitCells();
    void UpdateTimerString();
    Routine StartLevel();
    Routine CheckPair(Ref<MemoryCard> first, Ref<MemoryCard> second);
    void OnLevelCleared();

    Ref<MemorySettings> m_Settings;
    Ref<RectTransform> m_GridPanel;
    Ref<GridLayout> m_GridLayout;
    Ref<Template> m_CardTemplate;
    std::vector<Ref<Sprite>> m_GroupSprites;
    Ref<Hub::SoundDefinition> m_CardFlipSound;
    Ref<Hub::SoundDefinition> m_MatchSound;
    Ref<Hub::SoundDefinition> m_FailMatchSound;

    std::vector<Ref<MemoryCard>> m_Grid;
    Ref<MemoryCard> m_SelectedCard;
    int m_GridX = 0;
    int m_GridY = 0;
    int m_TotalGroups = 0;
    int m_CurrentLevel = 0;
    int m_FoundGroups = 0;
    std::string m_TimerString;
    float m_TimeRemaining = 0;
    bool m_IsGameActive = false;
    bool m_hasFailedACheck = false;
    bool m_HasEnded = false;

    LUM_TYPE(MemoryGridController)
};

}
