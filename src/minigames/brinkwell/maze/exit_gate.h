#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Animator;
class BoxCollider;
class Image;
class TimelinePlayer;
}

namespace Dudu {
class AudioPlayer;
class MotionManager;
}

namespace Brinkwell::MazeNavigation {

class ExitGateLights;
class ExitGateSwitchStatusPanel;

/// One fail-safe on the gate's panel: checked with a pulse, then a green tick or a red cross.
class ExitGateSwitchStatusIcon : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Image> progressingImage;
    Ref<Image> successIconImage;
    Ref<Image> errorIconImage;
    Ref<Image> unlockedIconImage;
    Ref<Image> currentStatusImage;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void SetLocked();
    void SetUnlocked();
    void PlayCheckStatus(Action<> onComplete);
    void PlayCorrectStatus(Action<> onComplete);
    void PlayWrongStatus(Action<> onComplete);
    void PlayResetStatus(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    void ShowOnly(Ref<Image> image);
    void PlayStatus(Ref<Image> image, const char* sound, Action<> onComplete);
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(ExitGateSwitchStatusIcon)
};

/// The base of the panel's states, components beside it.
class GatePanelState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() {}
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;

    Ref<ExitGateSwitchStatusPanel> statusPanel;

    LUM_TYPE(GatePanelState)
};

class GatePanelActiveState : public GatePanelState {
public:
    void Shutdown() override {}

    LUM_TYPE(GatePanelActiveState)
};

/// Checks the fail-safes one icon at a time, and stops with a red flash at the first one off.
class GatePanelShowSwitchStatusState : public GatePanelState {
public:
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float ResetDelay = 2;

    Action<> onComplete;
    int index = 0;
    int unlockedCount = 0;

    void Startup() override { CheckNext(); }
    void Shutdown() override {}

private:
    void CheckNext();
    void OnChecked();
    void Finish(int icon);

    LUM_TYPE(GatePanelShowSwitchStatusState)
};

/// The gate's panel of fail-safes, one icon each.
class ExitGateSwitchStatusPanel : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> SwitchStatusIconTemplate;
    Ref<SceneObject> containerTransform;
    std::vector<Ref<ExitGateSwitchStatusIcon>> statusIcons;

    void SetSwitchTotal(int length);
    void PlayShowSwitchStatus(int unlockedCount, Action<> onComplete);
    void SetAllUnlockComplete();
    void SetIdle();
    Ref<GatePanelState> GetState() const { return m_State.Get(); }
    template <class T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<GatePanelState> m_State;

    LUM_TYPE(ExitGateSwitchStatusPanel)
};

/// The gate's own lamps: off, flashing red at a missing fail-safe, green twice as it unlocks.
class ExitGateLights : public MaterialLamp {
public:
    Color offColor = Color::FromRgb(0x7C7A9C);
    Color onColor = Color::FromRgb(0x7BCB5C);
    Color errorColor = Color::FromRgb(0xE5484D);
    Color successColor = Color::FromRgb(0xB5E061);

    void PlayOn(float startDelay, Action<> onComplete);
    void PlaySuccessFlash(float startDelay, Action<> onComplete);
    void PlayErrorLightsFlash(float startDelay, Action<> onComplete);

    LUM_TYPE(ExitGateLights)
};

/// A lamp of the exit's archway, lit once the gate stands open.
class ExitArchwayLight : public MaterialLamp {
public:
    Color onColor = Color::FromRgb(0xFFC933);

    void PlayOn(float startDelay, Action<> onComplete);

    LUM_TYPE(ExitArchwayLight)
};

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
    Ref<ExitGateLights> doorLights;
    Ref<ExitGateLights> sideLights;
    Ref<BoxCollider> doorPanelCollider;
    Ref<SceneObject> movementTarget;
    /// What the camera frames while the gate opens.
    Ref<SceneObject> lookAtTarget;
    Ref<ExitGateSwitchStatusPanel> statusPanel;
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
