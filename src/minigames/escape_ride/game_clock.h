#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontGameClockTimeBonusScoreInfo;

/// The clock's "HURRY UP!" label, which pops in and then flashes its two calls in turn.
class EscapeQuelmontGameClockHuppyUpMessage : public Behaviour {
public:
    Ref<Text> labelTextField;

    void AnimateIn();
    void StopAnimation();
    void SetVisible(bool value);
    void ResetToStart();

private:
    void StartLoop();
    void ShowNextCall();
    Ref<MotionManager> Motions();

    int m_Call = 0;

    LUM_TYPE(EscapeQuelmontGameClockHuppyUpMessage)
};

/// The ride's countdown clock, with its siren once the time bonus runs out and its icon that
/// pulses while the systems are down.
class EscapeQuelmontGameClock : public Behaviour, public IPauseable {
public:
    Ref<Text> secondsTextField;
    Ref<EscapeQuelmontGameClockHuppyUpMessage> hurryUpMessage;
    Ref<EscapeQuelmontGameClockTimeBonusScoreInfo> scoreInfo;
    Ref<RectTransform> containerTransform;
    Ref<Image> iconImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> currentAnimator;
    /// What the clock's sounds play on.
    Ref<SceneObject> audioObject;

    /// Seconds left, shown rounded up.
    void SetCurrentValue(float seconds);
    void SetVisible(bool value);
    void ResetToStart();
    void Pause() override;
    void Resume() override;
    void SetAnimatedOut();
    void AnimateIn(float startDelay, float duration);
    void AnimateOut(float startDelay, float duration);
    void StartIconPulse();
    void StopIconPulse();
    void BeginSirenPulse();
    void EndSirenPulse();
    void StopSirenPulse();
    void SetTimeRanOut();

private:
    void OnCreate() override;
    Ref<MotionManager> Motions();
    void SetAlpha(float alpha);
    void ClearSounds();
    void ResetIcon();
    void HideHurryUp();

    Vector2 containerOriginPosition;

    LUM_TYPE(EscapeQuelmontGameClock)
};

}
