#pragma once

#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

enum class SystemStatus { DISABLED = 0, ACTIVATING = 1, ACTIVATED = 2 };

/// One of the computer figures of the shutdown message, which boots up and powers down.
class EscapeQuelmontSystemShutdownComputer : public Behaviour, public IPauseable {
public:
    Ref<Animator> currentAnimator;
    Action<> onShowComplete;
    Action<> onHideComplete;

    void Show();
    void Hide();
    void Pause() override;
    void Resume() override;
    /// The ends of its animations.
    void OnAnimEventShowComplete();
    void OnAnimEventHideComplete();

    LUM_TYPE(EscapeQuelmontSystemShutdownComputer)
};

/// The HUD's word that the systems are offline, then coming back, then back.
class EscapeQuelmontSystemShutdownMessage : public Behaviour, public IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> frameTransform;
    Ref<SceneObject> contentObject;
    Ref<SceneObject> waitingMessageObject;
    Ref<SceneObject> activatingMessageObject;
    Ref<SceneObject> activatedMessageObject;
    std::vector<Ref<EscapeQuelmontSystemShutdownComputer>> computers;
    Ref<Text> timeValueTextField;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Goes once every computer has powered down, and destroys itself.
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void ShowFrame(float startDelay);
    void HideFrame(float startDelay);
    void ShowActivatingMessage();
    void ShowActivatedMessage();
    /// Whole seconds.
    void SetRemainingTime(float seconds);
    void Pause() override;
    void Resume() override;

private:
    void OnFrame() override;
    Ref<MotionManager> Motions();
    void PlayContentMessageBounce(float startDelay, Ref<SceneObject> shown);
    /// A group that, after `startDelay`, lights the panel and shows or hides every computer.
    std::shared_ptr<GroupMotion> MakeComputersGroup(float startDelay, bool show);
    void OnComputerHidden() { ++m_HiddenComputers; }
    void FinishIfAllHidden();

    int m_HiddenComputers = 0;
    bool m_IsLeaving = false;
    bool m_HasLeft = false;
    Action<> m_OnLeft;

    LUM_TYPE(EscapeQuelmontSystemShutdownMessage)
};

/// After the third crash in a stretch, the track's hazards and the clock stop until the next
/// checkpoint, then count back in.
class SystemsShutdownBehaviour : public EscapeQuelmontGameBehaviour, public IPauseable {
public:
    SystemStatus systemStatus = SystemStatus::DISABLED;
    /// In counted units: five a second.
    float passedTime = 0;
    float waitTime = 5;
    Ref<EscapeQuelmontSystemShutdownMessage> systemsShutdownMessage;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCheckpointReached();
    void OnMessageLeft();

    /// Track objects may go before the shutdown does; those gone are skipped.
    std::vector<Ref<ISceneSystemShutdownable>> systemShutdownables;

    LUM_TYPE(SystemsShutdownBehaviour)
};

}
