#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::ZoboRacers {

/// A word that bursts out on the track where something hit, and then goes: the rider's bonk and
/// the wall smash.
class BurstMessage : public Behaviour, public Dudu::IPauseable {
public:
    float playSpeed = 1;
    Ref<Animator> currentAnimator;

    /// Plays the burst, at whose end the message destroys itself.
    void PlayHide();
    void OnAnimEventHidePlayComplete() { Destroy(GetObject()); }
    void Pause() override { currentAnimator->SetSpeed(0); }
    void Resume() override { currentAnimator->SetSpeed(playSpeed); }

private:
    void OnStart() override { currentAnimator->SetSpeed(playSpeed); }

    LUM_TYPE(BurstMessage)
};

class BonkMessage : public BurstMessage {
    LUM_TYPE(BonkMessage)
};

class WallSmashMessage : public BurstMessage {
    LUM_TYPE(WallSmashMessage)
};

/// The camera frame with its blinking "REC" that comes in while the buggy is in slow motion. Its
/// motions run in real time, so slow motion does not slow them.
class ZoboRacersActionVisionMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> frameCanvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<CanvasGroup> recMessageCanvasGroup;
    Ref<SceneObject> containerTransform;

    void AnimateIn();
    /// After a moment the frame opens out and fades, and the message goes.
    void AnimateOut();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersActionVisionMessage)
};

/// A word of praise for a landing, with the combo of tricks when there was one; it rises in, and a
/// tap sends it off early.
class ZoboRacersLandingResultMessage : public Behaviour,
                                       public ClickHandler,
                                       public Dudu::IPauseable {
public:
    Ref<SceneObject> comboMessageObject;
    Ref<RectTransform> contentTransform;
    Ref<Text> comboValueTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    void SetComboMessageVisible(bool value);
    void SetComboValue(int value);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Destroys the message at its end, before `onComplete` runs.
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Vector2 m_ContentOrigin;
    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersLandingResultMessage)
};

}
