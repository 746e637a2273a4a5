#pragma once

// What tutorial levels put on the canvas.

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/ease.h"

namespace Dudu {

/// A line of advice. It destroys itself when it has faded out.
class TutorialMessage : public Behaviour, public ClickHandler {
public:
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    /// Flashes when the text changes.
    Ref<Graphic> overlayGraphic;
    /// Whether a tap sends it away.
    bool isInteractionEnabled = false;
    Ref<SceneObject> contentTransform;
    float pulseStartAlpha = 0.3f;

    void SetVisible(bool value) { canvasGroup->SetAlpha(value ? 1 : 0); }
    void SetLabelText(std::string text) { labelTextField->SetText(std::move(text)); }
    /// Whether that changed it.
    bool UpdateText(std::string value);

    void AnimateIn(float startDelay = 0);
    void AnimateOut(float startDelay = 0);
    void PlayPulse();
    void PlayBounce();
    void PlayContentUpdatePulse();

protected:
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override { m_ContentOrigin = contentTransform->GetLocalPosition(); }
    MotionPtr FadeAndMove(float alpha, float drop, float seconds, float startDelay);

    Vector3 m_ContentOrigin;

    LUM_TYPE(TutorialMessage)
};

/// A bouncing pointer. It destroys itself when it has faded out.
class TutorialUIArrow : public Behaviour {
public:
    Ref<SceneObject> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    /// The phase of the bounce.
    float position = 0;
    float bounceSpeed = 10;
    float moveDistance = 20;
    bool isBouncing = false;

    void AnimateIn();
    void AnimateOut();

private:
    void OnCreate() override { m_StartY = contentTransform->GetLocalPosition().y; }
    void OnFrame() override;

    float m_StartY = 0;

    LUM_TYPE(TutorialUIArrow)
};

/// Dims the screen around an area, which is put over points of the world.
class TutorialFocusArea : public Behaviour {
public:
    Ref<RectTransform> overlayTransform;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<ScalePulse> overlayScalePulse;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// It stays, for the next step of the tutorial.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});
    void PlayOverlayPulse() { overlayScalePulse->SetEnabled(true); }
    void StopOverlayPulse();

    /// The point of its own rectangle that lies over `worldPosition`.
    Vector3 GetLocalPosition(Vector3 worldPosition, Ref<Camera> camera) const;
    void SetOverlayPosition(Vector3 worldPosition, Ref<Camera> camera);
    void MoveOverlayTo(Vector3 worldPosition, Ref<Camera> camera, float startDelay = 0,
                       Action<> onComplete = {});
    void SetOverlaySizeDelta(Vector2 size) { overlayTransform->SetSizeDelta(size); }
    void SetBackgroundAlpha(float alpha) { backgroundImage->SetAlpha(alpha); }

private:
    void Play(MotionPtr motion, float startDelay, Action<> onComplete);

    LUM_TYPE(TutorialFocusArea)
};

}
