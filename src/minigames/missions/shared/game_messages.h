#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/motion.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class SequenceMotion;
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

/// Minutes and seconds, which can pulse red.
class MissionClock : public Behaviour {
public:
    Ref<Text> minutesTextField;
    Ref<Text> seccondsTextField;
    /// Those that take the warning colour.
    std::vector<Ref<Text>> textFields;

    void SetCurrentValue(float seconds);
    void SetLabelColor(Color color);
    void PlayPulse();
    void StopPulse();

private:
    std::shared_ptr<SequenceMotion> m_PulseMotion;

    LUM_TYPE(MissionClock)
};

/// A line of help, which fades in, stays three seconds and fades out. Where its leaving is
/// guarded, a tap or a caller cannot hurry it once it is set.
class MissionInfoMessage : public Behaviour, public ClickHandler {
public:
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    bool isAnimatingOut = false;

    void SetLabelText(const std::string& text);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

protected:
    bool guardsExit = true;

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(MissionInfoMessage)
};

/// Holds one help line at a time: a new one takes the old one's place at once.
class MissionInfoMessagesContainer : public Behaviour {
public:
    Ref<Template> MessageTemplate;

    Ref<MissionInfoMessage> AddMessage(const std::string& value, float startDelay);
    void ClearContents();

private:
    LUM_TYPE(MissionInfoMessagesContainer)
};

}
