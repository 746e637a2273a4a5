#pragma once

#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Dudu {

/// A hand that shows how to steer by dragging: it bounces up into place and sinks away again. One
/// that is kept can be shown any number of times; otherwise it destroys itself once it is out.
/// It needs a `MotionManager` on its object.
class TouchControlsHelpMessage : public Behaviour, public IPauseable {
public:
    /// The hand's graph, with the triggers "Loop" and "Idle".
    Ref<Animator> currentAnimator;
    Ref<RectTransform> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isAnimatingOut = false;
    bool destroyWhenOut = false;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// Only once until the next `AnimateIn`.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void Play(float startDelay, std::vector<MotionPtr> motions, Action<> onComplete);

    Vector2 m_ContentsOrigin;

    LUM_TYPE(TouchControlsHelpMessage)
};

}
