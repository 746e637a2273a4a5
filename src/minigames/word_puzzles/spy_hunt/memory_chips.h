/*
 * Declares a chip-matching puzzle: chips that carry a colour id and a board id, a helper for the
 * line between two chips, and the manager that keeps the state of the round. The manager builds on
 * PuzzleFrame and fills in its hooks for score, high-score key, hunt timer, music and restart. It
 * holds the two current selections, the counts of pairs and wrong guesses, and one list of ids for
 * each board. Its static accessor narrows the frame's own instance, so no second static pointer
 * has to be kept in step.
 */
#pragma once

#include "minigames/word_puzzles/spy_hunt/puzzle_frame.h"

namespace Engine {
// Forward declarations are enough here, because these types appear only inside Ref handles.
class AudioSource;
class LineRenderer;
class Material;
class Renderer;
}

namespace KarvexHunt {

class MemoryGameManager;

/// A chip on one of the two boards: its colour id shows on its back once it is turned over.
class ChipScript final : public Behaviour {
public:
    static Color GetUniqueColor(int id);

    int GetID() const { return id; }
    int BoardID() const { return boardId; }
    bool IsPaired() const { return isPaired; }
    bool WillDeselect() const { return willDeselect; }
    int GetUniqueID();
    void OnSelect();
    void OnDeselect();
    void Deselect();
    void Lower();
    void MatchFound();

private:
    void OnStart() override;
    void OnFrame() override;

    int id = 0;
    int boardId = 0;
    Ref<Renderer> backScreen;
    bool isPaired = false;
    bool willDeselect = false;
    float deselectTimeRemaining = 0;
    float totalDeselectTime = 1;

    LUM_TYPE(ChipScript)
};

/// Draws the curved line that joins a pair.
class LineRendererHelper final : public Behaviour {
public:
    // Takes the curve parameter and four control points, as a cubic Bezier does: t = 0 gives p0
    // and t = 1 gives p3, while p1 and p2 bend the line without generally lying on it.
    static Vector3 CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    Vector3 point1;
    Vector3 point2;

private:
    void OnStart() override;

    int numPoints = 20;

    LUM_TYPE(LineRendererHelper)
};

/// Two circuit boards with seven chips each: turn one chip on each board, and equal colours make
/// a pair. Seven pairs win; 25 wrong guesses, or the clock, lose.
class MemoryGameManager final : public PuzzleFrame {
public:
    enum class MemoryGameState {
        InitialWait,
        DoorOpen,
        ZoomIn,
        DisplayingInstructions,
        Playing,
        FinishingMessage,
        ZoomOut,
        DoorClose,
        EndScreen
    };

    static Ref<MemoryGameManager> Instance() {
        return PuzzleFrame::Instance().As<MemoryGameManager>();
    }

    void ResetGame();
    void ShowInstructions();
    void OnInstructionsOK() override;
    void WinGame();
    void LoseGame();
    void LoadRandomLevel();
    void ClearLevel();
    void RandomiseChipboardMaterials();
    // The list is passed by non-const reference, and each side has its own, so a draw for the left
    // board leaves the right board's ids as they were.
    int GetRandLeftID() { return TakeRandom(m_UniqueChipIDsL); }
    int GetRandRightID() { return TakeRandom(m_UniqueChipIDsR); }
    void CheckForTouch();
    void ChipSelected(Ref<ChipScript> chip);
    void ConnectChipsWithLine(const Ref<ChipScript>& first, const Ref<ChipScript>& second);
    void UpdateClock();
    static std::string GetTimeLabel(float seconds);

    int LeftID() const { return m_LeftID; }
    Ref<AudioSource> FlipSound() const { return m_FlipSound; }
    MemoryGameState GameState() const { return gameState; }

private:
    void OnStart() override;
    void OnFrame() override;
    // Total time less the countdown: with 60 total and 42 on the countdown, the score is 18.
    float Score() const override { return totalSeconds - secondsCountdown; }
    // Returns a view that owns no text, so the characters behind it must outlive the call.
    std::string_view HighScoreKey() const override;
    TimerState HuntTimer() const override { return TimerState::MEMORY; }
    int MusicIndex() const override;
    void Restart() override { ResetGame(); }
    void Finish(bool won);
    void Step();
    static int TakeRandom(std::vector<int>& ids);
    static std::vector<int> AllIds();

    MemoryGameState gameState = MemoryGameState::InitialWait;
    std::vector<Ref<Template>> boardLayoutTemplates;
    Ref<SceneObject> leftBoard;
    Ref<SceneObject> rightBoard;
    Ref<SceneObject> chipBoardLayoutLeft;
    Ref<SceneObject> chipBoardLayoutRight;
    int m_LeftID = 0;
    std::vector<int> m_UniqueChipIDsL;
    std::vector<int> m_UniqueChipIDsR;
    float touchRadius = 40;
    Ref<ChipScript> firstChipSelected;
    Ref<ChipScript> secondChipSelected;
    int numPairs = 0;
    int totalPairs = 7;
    int numWrongGuesses = 0;
    int maxWrongGuesses = 25;
    Ref<Template> lineTemplate;
    Ref<SceneObject> linesParent;
    Ref<AudioSource> m_FlipSound;
    Ref<AudioSource> m_MatchSound;
    std::vector<Ref<Renderer>> m_Chipboards;
    std::vector<Ref<Material>> m_ChipboardMaterials;
    Ref<Timer> m_Timer;
    Ref<ClipPlayer> cameraAnimation;
    float totalSeconds = 60;
    float secondsCountdown = 0;
    float m_AnimationSpeed = 1.5f;
    // These three lengths each have a matching countdown below, which keeps the configured length
    // apart from the running value.
    float m_InitialWaitTimer = 1;
    float m_DoorAnimateTimer = 2;
    float m_ZoomAnimateTimer = 5;
    float m_InitialWaitCountdown = 0;
    float m_DoorAnimateCountdown = 0;
    float m_ZoomAnimateCountdown = 0;

    LUM_TYPE(MemoryGameManager)
};

}
