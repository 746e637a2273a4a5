#pragma once

#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class AudioChannel;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontHud;
class Player;

/// A level being played: the player at the track's start, the clock and the time bonus, the
/// distance to the exit and the near-end music, the crashes that shut the systems down, the
/// first-crash and systems stories, and the hand-over at the exit. The tutorial plays its story
/// and loads the first level by itself.
class EscapeQuelmontActiveGameState : public EscapeQuelmontGameState, public IPauseable {
public:
    void Startup() override;
    void Shutdown() override;
    /// Loads the current level's track afresh and plays it in this state.
    void LoadGame();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void FadeMusicTo(float volume, float duration, float startDelay = 0);

    void OnPlayerGameStarted();
    void OnGoalReachedEnd();
    void OnPlayerRestartStart();
    void OnPlayerRestartDone();
    void OnPlayerThrottleApplied();
    void OnPlayerTrickLanded();
    void OnPlayerBrakeApplied();
    void OnPlayerSpinApplied();
    void OnPlayerCrashed();
    void OnPlayerCheckpointReached();
    void OnTutorialLevelCompleted();

    /// World units from the point to the exit; 0 once past it.
    static float DistanceToExit(Vector3 point, const Ref<SceneObject>& endLocation);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ResetForPlay();
    void SetUpLevel();
    void StartPlay();
    void StartGame(Action<> onComplete);
    void OnGameStarted();
    void OnTutorialStarted();
    void UpdateBonusTime();
    void UpdateDistance();
    void ReachNearEnd();
    void OnFirstCrash();
    void OnFirstSystemsOffline();
    void ListenToPlayer(bool listens);
    void ForgetPlayerListeners();
    void ForgetAllListeners();
    void LoadFirstLevel();
    void OnTrackReloaded();
    void PlayMusic(Ref<AudioClip> clip, float volume, bool loops);

    Ref<GameCamera> gameCamera;
    EscapeQuelmontLevelData levelData;
    Ref<SceneObject> startLocation;
    Ref<SceneObject> endLocation;
    Ref<Player> localPlayer;
    Dudu::MusicTrack music;

    LUM_TYPE(EscapeQuelmontActiveGameState)
};

}
