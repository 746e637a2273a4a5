#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class BoxCollider;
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

}
