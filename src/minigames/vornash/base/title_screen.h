#pragma once

#include "engine/engine.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Camera;
class CanvasGroup;
}

namespace Dudu {
class MaskTransition;
}

namespace Vornash {

using namespace Engine;

class VornashStartButton;
class VornashTitleSign;

/// A game's first screen: an iris opens on a sign that hangs from two wires, which taps knock
/// about and tear down, and a start button. Start, or Space or Return, opens its doors and
/// closes it. Its animator fires "Transition In" and `outTrigger`, and calls back by its events.
/// Its options button opens the game's options, through `onOptionsPress`.
class VornashTitleScreen : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onOptionsPress;
    Action<> onAmimateOutStarted;
    Action<> onAmimateInCompleted;
    Action<> onAnimateOutCompleted;
    /// Once the player has started and the doors are open.
    Action<> onClosed;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> TitleScreenSignTemplate;
    Ref<VornashTitleSign> titleSign;
    /// Where new signs hang.
    Ref<SceneObject> titleContainerTransform;
    /// What a shake moves.
    Ref<SceneObject> contentTransform;
    Ref<VornashStartButton> startButton;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;
    /// The trigger that opens the doors.
    std::string outTrigger = "Transition Out";
    bool isAnimatingOut = false;
    bool isInteractionEnabled = false;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void OnEventStartPress();
    void OnEventOptionsPress();
    /// Only the first call counts.
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void AddNewSign();
    void AddShake(float amount);

    void OnAnimEventTransitionInComplete();
    void OnAnimEventSignAnimateInComplete();
    void OnAnimEventDoorsOpenStart();
    virtual void OnAnimEventDoorsOpenComplete();
    void OnAnimEventTransitionOutComplete();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnSignBroken();
    void WatchSign(const Ref<VornashTitleSign>& sign);
    void ShowSign(Ref<VornashTitleSign> sign);
    void OpenIris(Ref<Dudu::MaskTransition> mask);

    Ref<Camera> m_Camera;

    LUM_TYPE(VornashTitleScreen)
};

}
