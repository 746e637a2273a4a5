#pragma once

#include "hub/audio/audio_manager.h"
#include "minigames/host/mini_game_base.h"

namespace Hub {
class MusicDefinition;
}

namespace ArcadeRunners {

using namespace Lumtree;

namespace KRVRunner {
class CurvedController;
class KRVCameraController;
class KRVPlayerController;
class PursuitController;
class TrackGenerator;
class TrackSegment;
}

/// The endless runner as the hub sees it: the run's state, score and clock, the high-score trophy,
/// pause and resume through the game's own four screens, the music, and the guess at how far the
/// next checkpoint lies. The start screen shows when the scene opens; its play button calls
/// `StartGame`.
class KRVRunnerManager : public Minigames::MiniGameBase {
public:
    enum class GameState { MENU, PLAYING, PAUSED, FINISHED };

    static constexpr int ACHIEVEMENT_SCORE = 500;

    bool UseCommonGUI() const override { return false; }

    void ResetGameState();
    void StartOrResumeGame();
    void PauseGame();
    void HideUI();
    void AddPoints(int points) { m_PointsCollected += points; }
    void PassCheckpoint();
    /// Never rises between two checkpoints.
    float EstimateNextCheckpointDistance();
    /// Hands the run's result to the hub.
    void FinishRun();
    /// The end screen's and the pause screen's way out.
    void LeaveGame() { QuitGame(); }

    GameState GetGameState() const { return m_gameState; }
    bool IsGamePlaying() const { return m_gameState == GameState::PLAYING; }
    bool HasGameStarted() const {
        return m_gameState == GameState::PLAYING || m_gameState == GameState::PAUSED;
    }
    bool IsGamePaused() const { return m_gameState == GameState::PAUSED; }
    float GetGenerationDistance() const { return m_GenerationDistance; }
    Ref<KRVRunner::TrackGenerator> GetTrackGenerator() const { return m_TrackGenerator; }
    Ref<KRVRunner::KRVPlayerController> GetPlayerController() const { return m_PlayerController; }
    int GetPointsCollected() const { return m_PointsCollected; }
    float GetCurrentPlayTime() const { return m_CurrPlayTime; }
    Ref<KRVRunner::TrackSegment> GetNextCheckpoint() const { return m_NextCheckpoint; }
    void SetNextCheckpoint(Ref<KRVRunner::TrackSegment> checkpoint) {
        m_NextCheckpoint = checkpoint;
    }
    int GetCheckpointScoreValue() const { return m_CheckpointScoreValue; }
    void ForgetCheckpointGuess() { m_CheckpointGuessedDistance = Math::Infinity; }
    float GetCurrentGenerationLimit() const;
    Vector3 GetPlayerPosition() const;
    float GetDistanceTraveled() const;
    int GetScore() const;
    float GetGlobalVolume() const;
    void SetGlobalVolume(float volume);
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);

private:
    void OnStart() override;
    void OnFrame() override;
    /// The end screen's heading stands in front of the hub's board, above it; where the board
    /// leaves it no room, as a member's does on a wide screen, it gives way to the board's words.
    void OnLateFrame() override;
    /// Whether no words of another screen stand where the end screen's heading does.
    bool IsEndHeadingClear() const;

    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;
    void DoTogglePause(bool) override {}

    void ShowOnly(Ref<SceneObject> screen);

    Ref<KRVRunner::KRVPlayerController> m_PlayerController;
    Ref<KRVRunner::TrackGenerator> m_TrackGenerator;
    Ref<KRVRunner::PursuitController> m_Pursuer;
    Ref<KRVRunner::CurvedController> m_CurveController;
    Ref<KRVRunner::KRVCameraController> m_CameraController;
    float m_GenerationDistance = 100;
    float m_DistanceScoreMultiplier = 0.1f;
    int m_CheckpointScoreValue = 25;
    float m_EstimatedSegmentLength = 16;
    Ref<Hub::MusicDefinition> m_Music;
    Ref<SceneObject> m_PlayScreen;
    Ref<SceneObject> m_EndScreen;
    /// The end screen's heading: a run that won a medal is met as a fine flight, not as a catch.
    Ref<Text> m_EndHeading;
    Ref<SceneObject> m_StartScreen;
    Ref<SceneObject> m_PauseScreen;
    GameState m_gameState = GameState::MENU;
    int m_PointsCollected = 0;
    float m_CurrPlayTime = 0;
    Ref<KRVRunner::TrackSegment> m_NextCheckpoint;
    float m_CheckpointGuessedDistance = Math::Infinity;
    bool m_isFirstPlay = true;
    bool m_hasScoreAchievement = false;
    std::vector<Hub::AudioManager::SoundHandle> m_MusicHandleList;

    LUM_TYPE(KRVRunnerManager)
};

}
