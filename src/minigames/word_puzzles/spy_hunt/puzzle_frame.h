#pragma once

#include "minigames/word_puzzles/spy_hunt/game_manager.h"

namespace Engine {
class ClipPlayer;
class Text;
}

namespace KarvexHunt {

/// The countdown display of the puzzles: two-digit minutes and seconds.
class Timer final : public Behaviour {
public:
    static constexpr float StartSeconds = 90;

    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds);
    /// Back to 90 s; the label follows in the next frame.
    void Reset() { currentTime = StartSeconds; }
    const std::string& Label() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> text;
    float currentTime = StartSeconds;

    LUM_TYPE(Timer)
};

/// The whole seconds of a puzzle's time, in the words of the hunt's result: 75.4 s is
/// "1 min 15 s".
std::string PuzzleTimeText(float seconds);

/// What the three puzzles share: a limited play that counts toward the hunt's time, a best time
/// on the device after a win, up to two retries after a loss, and the way back to the hunt.
class PuzzleFrame : public Behaviour {
public:
    static constexpr int Retries = 2;

    static Ref<PuzzleFrame> Instance() { return s_Instance; }

    void ShowScoreScreen();
    void ShowMiniGameFailedNoRetry();
    void ShowMiniGameFailedRetry();
    void EndGameAccepted();
    virtual void OnInstructionsOK() = 0;

    bool GameWon() const { return gameWon; }
    int RetriesAvailable() const { return m_retriesAvailable; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Seconds used in this attempt.
    virtual float Score() const = 0;
    virtual std::string_view HighScoreKey() const = 0;
    virtual TimerState HuntTimer() const = 0;
    virtual int MusicIndex() const = 0;
    virtual std::string FailureText() const;
    /// A new attempt after a loss.
    virtual void Restart() = 0;

    /// After a loss: the failure dialog, once.
    void ShowContinueButton();
    void StartHuntTimer();
    float HuntSpeed() const;
    void PlayForward(const Ref<ClipPlayer>& animation, const std::string& clip, float speed);
    void PlayBackward(const Ref<ClipPlayer>& animation, const std::string& clip, float speed);

    bool gameWon = false;
    int m_retriesAvailable = Retries;
    bool m_ShownScore = false;
    bool endGameMessageShown = false;
    Ref<SceneObject> m_Instructions;
    float gameCompleteTimerSeconds = 1;
    float gameCompleteCountdown = 0;
    float introTimerSeconds = 1;
    float introTimerCountdown = 0;
    Ref<ClipPlayer> dangerDoor;

private:
    static inline Ref<PuzzleFrame> s_Instance;

    LUM_TYPE(PuzzleFrame)
};

}
