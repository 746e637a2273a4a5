/*
 * Declares a puzzle on a wall of 25 file screens, five across and five down, where a file or a
 * scanner's place is named by a single int. CrunchersGame owns the lists of files and scanners,
 * the chosen targets, the selected index and the play state, and lends them out through accessors.
 * Selector is its friend and keeps its own list of saved files. The overrides of PuzzleFrame tie
 * the puzzle to the rest of the hunt: they supply its score, its clock, its music, its failure
 * text and its restart.
 */
#pragma once

#include "minigames/word_puzzles/spy_hunt/puzzle_frame.h"

namespace Engine {
class AudioSource;
class Body3D;
class Material;
class Renderer;
}

namespace KarvexHunt {

// Declared early because Selector returns a Ref to the game before the class is defined, while the
// game itself holds a Ref to Selector.
class CrunchersGame;

/// The looks of the file screens, which the files take their colours from.
class Screen_Material_Contr final : public Behaviour {
public:
    static inline Ref<Screen_Material_Contr> m_ScreenController;

    Ref<Material> m_ScreenPhongNormal, m_ScreenPhongSelected;
    Ref<Material> m_PodMainNormal, m_PodMainSelected;
    Ref<Material> m_ScreenLiveNormal, m_ScreenLiveSelected;
    Color m_Row1, m_Row2, m_Row3, m_Row4, m_Row5;
    Color m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

private:
    // Publishes this object through the static reference. If a second one is created, it takes the
    // place of the first.
    void OnCreate() override { m_ScreenController = this; }

    LUM_TYPE(Screen_Material_Contr)
};

/// One file screen of the wall: two five-digit codes, coloured by its column and row.
class FileObj final : public Behaviour {
public:
    static std::string ColorToHexTag(Color colour, bool includeAlpha);

    void InitText();
    void SetText(const std::string& text);
    const std::string& GetText() const;
    void Select();
    void Deselect();
    // Sets the flag and nothing else. The Selector's list of saved files is separate, so the two
    // have to be changed together.
    void Save() { m_Saved = true; }
    void Unsave() { m_Saved = false; }
    void SetPlaneMat(const Ref<Material>& material);
    void DisableMat();
    Ref<Body3D> Body() const;

    int m_Index = 0;
    bool m_Saved = false;
    bool m_Target = false;
    bool m_Selected = false;

private:
    void OnCreate() override;

    // Static, so one set of row tags and one of column tags serves every file.
    static inline std::vector<std::string> m_ColourTagsRow;
    static inline std::vector<std::string> m_ColourTagsCol;

    Ref<Text> m_Text;
    Ref<Renderer> m_Plane;
    Ref<Renderer> m_PodScreen;

    LUM_TYPE(FileObj)
};

/// Patrols one row of the wall, a cell a step.
class Scanner final : public Behaviour {
public:
    enum class MoveMode { PING_PONG, CONTINUE };
    // Shared by all scanners: a change here applies to the whole wall at once.
    static inline MoveMode m_MoveMode = MoveMode::PING_PONG;

    void Initialise();
    // Counts cells row by row from 0, so row 2 and column 3 give 2 * 5 + 3 = 13. The 5 is the row
    // width and must stay equal to CrunchersGame::GRID_X.
    int Cell() const { return m_RowNum * 5 + m_CurrentColumn; }

    int m_RowNum = 0;
    int m_CurrentColumn = 0;
    int m_Direction = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void Place();

    float m_ScanTime = 1;
    float m_MinScanTime = 1;
    float m_MaxScanTime = 2;
    float m_Timer = 0;

    LUM_TYPE(Scanner)
};

/// The cursor on the wall, moved by its arrows or the keys, that saves files into the tray.
class Selector final : public Behaviour {
public:
    // Powers of two, so that one int can hold several directions: UP with LEFT is 5.
    // CrunchersGame::Directions repeats the same names and values, and the two must agree wherever
    // such an int passes between the classes.
    enum DirBits { UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8 };

    void Reset();
    void UpdateArrows();
    void Select();
    bool CheckWin() const;
    void DropScreen(int index);
    // Refers to the selector's own vector, so later saves and drops show through it and may
    // invalidate iterators taken from it.
    const std::vector<int>& Saved() const { return m_Saved; }
    int CurrentIndex() const { return m_CurrentIndex; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Move(int step);
    void RemoveSaved(size_t place);
    Ref<CrunchersGame> Game() const;

    int m_CurrentIndex = 0;
    int m_Walls = 0;
    float m_MoveDelay = 0.2f;
    float m_MoveTimer = 0;
    std::vector<int> m_Saved;
    std::vector<Ref<FileObj>> m_SavedObj;
    std::array<bool, 3> m_SavedTargets{};
    std::array<Ref<SceneObject>, 4> m_Arrows;
    Ref<Material> m_WrongMat;

    LUM_TYPE(Selector)
};

/// The file puzzle: save the three target files, among the three latest saves, before 90 s are
/// up and before a scanner reaches the selector.
class CrunchersGame final : public PuzzleFrame {
public:
    enum class NumberCrunchersGameState { DisplayingInstructions, Playing, EndScreen };
    enum Directions { UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8 };

    static constexpr int GRID_X = 5;
    static constexpr int GRID_Y = 5;
    // The arrays for target indices and for Selector::m_SavedTargets spell out their size as 3, so
    // a change here has to be made there too.
    static constexpr int m_NumTargets = 3;
    static constexpr float GRID_SPACE_X = 0.5f;
    static constexpr float GRID_SPACE_Y = 0.4f;
    static constexpr float m_ScoreMaxTime = 90;

    static Ref<CrunchersGame> Instance() { return PuzzleFrame::Instance().As<CrunchersGame>(); }

    void ResetLevel();
    bool MakeRandomTargets();
    void UpdateTargetsGUI();
    // at() checks the index and throws std::out_of_range if the file list is still empty or the
    // index lies outside it.
    Ref<FileObj> GetSelected() const { return m_FileArray.at(m_SelectedIndex); }
    void SetSelected(int index);
    static int ReturnIndexWalls(int index);
    int CheckTargetIndex(int index) const;
    void ResetGame();
    void ShowInstructions();
    void OnInstructionsOK() override;
    void Win();
    void Lose();

    NumberCrunchersGameState GameState() const { return gameState; }
    void SetGameState(NumberCrunchersGameState state);
    const std::vector<Ref<FileObj>>& Files() const { return m_FileArray; }
    const std::vector<Ref<Scanner>>& Scanners() const { return m_ScannerArray; }
    const std::array<int, 3>& TargetIndices() const { return m_TargetIndices; }
    int SelectedIndex() const { return m_SelectedIndex; }
    Ref<SceneObject> TargetAndSavedFiles() const { return targetAndSavedFiles; }
    Ref<Template> FileTemplate() const { return m_FileTemplate; }
    void PlaySelection();
    void PlayMovement();
    void PlayError();

private:
    void OnStart() override;
    void OnFrame() override;
    // Turns the time left into time used: 30 s left on the timer scores 90 - 30 = 60, so a lower
    // score is a faster win.
    float Score() const override { return m_ScoreMaxTime - m_ScoreTimer; }
    std::string_view HighScoreKey() const override;
    // Names the clock that GameManager::OnFrame adds to, which makes time spent here part of
    // CrunchersTime and of the final hunt score.
    TimerState HuntTimer() const override { return TimerState::CRUNCHERS; }
    int MusicIndex() const override;
    std::string FailureText() const override;
    void Restart() override { ResetGame(); }
    Ref<FileObj> CopyFile(int index, Vector3 position);

    NumberCrunchersGameState gameState = NumberCrunchersGameState::DisplayingInstructions;
    Ref<Template> m_FileTemplate;
    Ref<Template> m_ScannerTemplate;
    std::vector<Ref<FileObj>> m_FileArray;
    std::vector<Ref<Scanner>> m_ScannerArray;
    std::array<int, 3> m_TargetIndices{};
    int m_SelectedIndex = 0;
    Ref<Selector> m_Selector;
    Ref<SceneObject> targetAndSavedFiles;
    std::vector<Ref<Text>> m_TargetFiles;
    Ref<Text> targets;
    Vector3 thisInitialLocalScale;
    Vector3 thisInitialPosition;
    Ref<AudioSource> SelectionSound;
    Ref<AudioSource> MovementSound;
    Ref<AudioSource> ErrorSound;
    Ref<Timer> m_Timer;
    Ref<SceneObject> m_PCInst;
    Ref<SceneObject> m_IOSInst;
    // Starts full, so Score() gives 0 before any time has been taken off.
    float m_ScoreTimer = m_ScoreMaxTime;

    friend class Selector;

    LUM_TYPE(CrunchersGame)
};

}
