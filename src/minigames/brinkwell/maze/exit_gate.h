#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class BoxCollider;
class TimelinePlayer;
}

namespace Brinkwell::MazeNavigation {

/// The gate at the maze's exit. It stays locked until every switch in play is pressed; a walk
/// into the open gate ends at `movementTarget`.
class ExitGate : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorTriggerNames {
        static constexpr char OPEN[] = "Open";
        static constexpr char CLOSE[] = "Close";
    };

    Action<> onOpenCompleted;
    Action<> onCloseCompleted;
    /// Switches pressed so far.
    int unlockedCount = 0;
    bool isUnlocked = false;
    Ref<BoxCollider> doorPanelCollider;
    Ref<SceneObject> movementTarget;
    /// What the camera frames while the gate opens.
    Ref<SceneObject> lookAtTarget;
    Ref<Animator> currentAnimator;

    void SetIsUnlocked();
    /// Checks the fail-safes one by one on its panel, and calls back once the player may choose
    /// again.
    void PlayShowStatus(Action<> onComplete);
    void PlayOpen();
    void PlayClose();
    void OnAnimEventOpenComplete();
    void OnAnimEventCloseComplete();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

    LUM_TYPE(ExitGate)
};

/// The short scene of the character leaving the maze, on its own camera and with its own copy of
/// the character. A maze plays it as it loads; the game stops it for every run and plays it once
/// the run is won.
class ExitCutsceneDirector : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    bool isPlaying = true;
    bool isPaused = false;
    float passedTime = 0;
    Ref<SceneObject> characterObject;
    Ref<SceneObject> cameraObject;
    Ref<TimelinePlayer> cutsceneDirector;

    void Play();
    void Stop();
    /// Holds back the end; the timeline keeps its own time.
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(ExitCutsceneDirector)
};

/// Beyond the exit: the character that walks in has left the maze.
class ExitLocationTrigger : public Behaviour, public TriggerListener {
protected:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(ExitLocationTrigger)
};

}
