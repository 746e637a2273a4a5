#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/motion.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu::Vantrix {

/// A number of a mission game's HUD that flashes when it changes, by the nearest motion manager
/// on its object or above it.
class PulsingNumberInfo : public Behaviour {
public:
    Ref<Text> numTextField;
    Ref<Image> highlightImage;

    void SetCurrentValue(int value);
    void PlayPulse();

private:
    LUM_TYPE(PulsingNumberInfo)
};

/// A banner of a mission game that slides and fades in, holds for `hold` seconds and leaves by
/// itself, or sooner when pressed.
class MissionGameMessage : public Behaviour, public ClickHandler {
public:
    Action<> onAnimateOutDone;
    float showTime = 2;
    Ref<SceneObject> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = false;

    virtual void AnimateIn(float startDelay);
    virtual void AnimateOut(float startDelay);

protected:
    /// How long it stays before it leaves by itself, and whether it says "show" as it comes.
    float hold = 3;
    bool playsSound = false;
    /// How it leaves: the fade's length, and the wait before the content drops.
    float exitFadeSeconds = 1;
    float exitDropDelay = 0.7f;

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    virtual void OnExitComplete();
    /// Its content's drop, for those that come in differently.
    MotionPtr ExitDrop() const;

    Vector3 contentOriginPosition;

    LUM_TYPE(MissionGameMessage)
};

}
