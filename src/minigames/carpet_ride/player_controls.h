#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
}

namespace Dudu {
class ColorGraphicPulse;
class ControlsInfoLabel;
class PressButton;
class TouchControlsHelpMessage;
}

namespace Tellmoor::MagicCarpetRide {

/// The pad that shows which way a drag steers: its thumb follows the rider's direction, pushed out
/// by how far the finger went. Steering itself is a drag anywhere on the screen.
class MagicCarpetRideDirectionControl : public Dudu::DisabledWhilePaused {
public:
    /// The farthest the thumb goes from the centre, in anchored units.
    float maxDistance = 60;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> thumbOverlayImage;
    Ref<Dudu::ControlsInfoLabel> infoLabel;
    Ref<Dudu::ColorGraphicPulse> highlightPulse;
    Ref<RectTransform> thumbTransform;
    Vector2 thumbTargetPosition;

    void SetThumbTargetDirection(Vector2 direction, float distance);
    void ResetToStart();
    void SetVisible(bool value);
    void SetAlpha(float value, bool isAnimated, float startDelay, float duration);
    void MoveToCenter(bool isAnimated, float startDelay, float spring, float friction);
    void StopMoveToCenter();
    void PlayThumbPulse(int repeatTotal);
    void StopThumbPulse();
    void PlayHighlightPulse();
    void StopHighlightPulse();
    void AnimateInInfoLabel(float startDelay);
    void AnimateOutInfoLabel(float startDelay);

private:
    void OnFrame() override;

    LUM_TYPE(MagicCarpetRideDirectionControl)
};

/// A plain held button of the touch controls: while it is held its highlight takes the whole
/// pressed colour and it dips. It keeps its listeners through a reset.
class MagicCarpetRideHeldControlButton : public Behaviour, public PressHandler {
public:
    Event<> onPressDown;
    Event<> onPressUp;
    Ref<Image> highlightImage;
    Color defaultColor = Color::White;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    float pressScale = 0.95f;
    float defaultScale = 1;
    bool isPressed = false;
    bool isInteractionEnabled = true;
    /// Its own rectangle, so that the rider can tell its touches from a drag.
    Ref<RectTransform> currentTransform;

    /// The released look, without the event.
    void ResetToStart();

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void ShowPressed(bool pressed);

    LUM_TYPE(MagicCarpetRideHeldControlButton)
};

/// Held, it drives the rider on as a held arrow key does.
class MagicCarpetRidePlayerBoostControlButton : public MagicCarpetRideHeldControlButton {
    LUM_TYPE(MagicCarpetRidePlayerBoostControlButton)
};

/// Held, it turns the rider steadily one way.
class MagicCarpetRidePlayerTurnControlButton : public MagicCarpetRideHeldControlButton {
public:
    /// 1 turns counter-clockwise (to the rider's left), -1 clockwise.
    float turnDirection = 1;
    /// Degrees a second: slower than the arrow keys' swing, so that a held finger can aim.
    float turnSpeed = 540;

    LUM_TYPE(MagicCarpetRidePlayerTurnControlButton)
};

/// A stick under the first finger: where the finger comes down is the stick's centre, a drag of
/// `dragDistance` or more gives a direction, and the centre creeps after the finger.
class MagicCarpetRideTouchDirectionInteraction : public Behaviour {
public:
    bool isEnabled = true;
    bool isPressing = false;
    bool hasMoved = false;
    int fingerId = -1;
    float dragDistance = 1;
    float dampingTime = 0.2f;
    float dampingMaxSpeed = 0.2f;
    Vector2 direction;
    float moveDistance = 0;
    Vector2 velocity;
    Vector2 targetTouchPosition;
    Vector2 centerTouchPosition;

    void ResetToStart();
    /// One frame's step over the screen's touches, the first of which counts.
    void Step(std::span<const Touch> touches, float deltaTime);

private:
    void OnFrame() override;

    LUM_TYPE(MagicCarpetRideTouchDirectionInteraction)
};

/// The rider's on-screen controls for touch play: the wish button, the direction pad and the help
/// on how to steer, and the boost and turn buttons.
class MagicCarpetRidePlayerControls : public Behaviour {
public:
    Ref<Dudu::PressButton> specialButton;
    Ref<MagicCarpetRideDirectionControl> movementDirectionControl;
    Ref<Dudu::TouchControlsHelpMessage> movementControlnfoMessage;
    Ref<CanvasGroup> canvasGroup;
    Ref<MagicCarpetRidePlayerBoostControlButton> boostButton;
    Ref<MagicCarpetRidePlayerTurnControlButton> turnLeftButton;
    Ref<MagicCarpetRidePlayerTurnControlButton> turnRightButton;
    Ref<MagicCarpetRideTouchDirectionInteraction> touchDirectionInteraction;

    /// Hidden, with the button and pad put back and their listeners gone.
    void ResetToStart();
    void SetVisible(bool value);
    /// The captions come in, and go again five seconds later.
    void ShowInfolabels();

private:
    void HideInfoLabels();

    LUM_TYPE(MagicCarpetRidePlayerControls)
};

}
