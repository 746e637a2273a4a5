/*
 * Runs the on-screen touch controls: a pad whose thumb trails a target, buttons that report being
 * held, and a virtual stick read from raw touches. The pad's callers set only a target, and its
 * frame step eases the thumb there, while fades, springs and pulses run as motions filed under
 * ids. The stick turns each frame's touches into a direction that others read from its fields. The
 * set of controls passes resets and captions on to whichever widgets it has, and skips those that
 * are absent.
 */
#include "minigames/carpet_ride/player_controls.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/messages/hints.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/motion/stepped_motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideDirectionControl, Dudu::DisabledWhilePaused,
             Fields(maxDistance, canvasGroup, thumbOverlayImage, infoLabel, highlightPulse,
                    thumbTransform),
             Watched(thumbTargetPosition))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRidePlayerControls, Engine::Behaviour,
             Fields(specialButton, movementDirectionControl, movementControlnfoMessage, canvasGroup,
                    boostButton, turnLeftButton, turnRightButton, touchDirectionInteraction),
             Methods(ResetToStart, SetVisible, ShowInfolabels))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideHeldControlButton, Engine::Behaviour,
             Fields(onPressDown, onPressUp, highlightImage, defaultColor, pressedColor, pressScale,
                    defaultScale, isInteractionEnabled),
             Watched(isPressed), Methods(ResetToStart))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRidePlayerBoostControlButton,
             Tellmoor::MagicCarpetRide::MagicCarpetRideHeldControlButton)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRidePlayerTurnControlButton,
             Tellmoor::MagicCarpetRide::MagicCarpetRideHeldControlButton,
             Fields(turnDirection, turnSpeed))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideTouchDirectionInteraction, Engine::Behaviour,
             Fields(isEnabled, dragDistance, dampingTime, dampingMaxSpeed),
             Watched(isPressing, hasMoved, fingerId, direction, moveDistance, targetTouchPosition,
                     centerTouchPosition),
             Methods(ResetToStart))

namespace Tellmoor::MagicCarpetRide {

namespace {

// Each id names one slot for a motion on the pad. A method clears the slot before it fills it, so
// two motions of one kind never pull against each other.
constexpr std::string_view AlphaToId = "alphaTo";
constexpr std::string_view MoveToCenterId = "moveToCenter";
constexpr std::string_view ThumbPulseId = "thumbPulse";
/// A share of the way that the thumb covers in a second.
constexpr float ThumbFollowSpeed = 10;
constexpr float CaptionTime = 5;
constexpr float MoveToCenterTime = 2;
/// How near the centre, in anchored units, a settling thumb snaps onto it.
constexpr float SnapDistance = 0.1f;

}

// Covers a share of the remaining way, so the thumb starts fast and slows as it nears the target.
// At 60 frames a second the share is 10 / 60, about 0.17; a frame longer than 0.1 seconds is
// clamped to 1 and lands on the target instead of passing it.
void MagicCarpetRideDirectionControl::OnFrame() {
    const Vector2 at = thumbTransform->GetAnchoredPosition();
    thumbTransform->SetAnchoredPosition(
        Vector2::Lerp(at, thumbTargetPosition, Math::Clamp01(ThumbFollowSpeed * Time::Delta())));
}

// Expects a direction of length one, since the distance alone is capped. With the default limit of
// 60, a distance of 25 puts the target 25 units out and a distance of 200 puts it 60 out.
void MagicCarpetRideDirectionControl::SetThumbTargetDirection(Vector2 direction, float distance) {
    thumbTargetPosition = direction * std::min(distance, maxDistance);
}

void MagicCarpetRideDirectionControl::ResetToStart() {
    // Motions go first, so that no spring or pulse still running can move the thumb after it is
    // put back.
    Dudu::ComponentExtensions::RemoveMotionBehaviours(this);
    if (infoLabel)
        infoLabel->ResetToStart();
    StopHighlightPulse();
    // The target and the position are both cleared: with the target left as it was, the next frame
    // would start the thumb back toward it.
    thumbTargetPosition = {};
    thumbTransform->SetAnchoredPosition({});
}

void MagicCarpetRideDirectionControl::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideDirectionControl::SetAlpha(float value, bool isAnimated, float startDelay,
                                               float duration) {
    // Also needed when the change is immediate, or a fade in progress would overwrite the new
    // value on its next step.
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, AlphaToId);
    if (!isAnimated) {
        canvasGroup->SetAlpha(value);
        return;
    }
    Dudu::ComponentExtensions::AddMotionBehaviour(
        this,
        Dudu::MakeMotion<Dudu::AlphaCanvasGroupMotion>(
            {duration, Dudu::Quadratic::easeOut, startDelay}, value, canvasGroup),
        std::string(AlphaToId));
}

void MagicCarpetRideDirectionControl::MoveToCenter(bool isAnimated, float startDelay, float spring,
                                                   float friction) {
    StopMoveToCenter();
    if (!isAnimated) {
        thumbTransform->SetAnchoredPosition({});
        return;
    }
    // A spring toward the centre, which snaps there once close after its first second.
    const auto settle = std::make_shared<Dudu::SpringPositionMotion>();
    settle->SetParameters(Vector3::Zero, thumbTransform->GetObject(), true);
    settle->spring = spring;
    settle->friction = friction;
    settle->startDelay = startDelay;
    settle->duration = MoveToCenterTime;
    // The motion owns this callback, so it captures a plain pointer to the motion. A shared
    // pointer would make the motion own itself, and it would never be freed.
    settle->onUpdate = {this, [this, settle = settle.get()] {
                            const Vector3 at = thumbTransform->GetObject()->GetLocalPosition();
                            // The motion's time includes the start delay, so the delay is taken
                            // off: with a delay of 0.5 the snap can come only after 1.5. The wait
                            // matters because a spring may swing through the centre early on while
                            // still moving fast.
                            if (settle->time - settle->startDelay > 1 &&
                                at.Length() < SnapDistance) {
                                thumbTransform->GetObject()->SetLocalPosition(Vector3::Zero);
                                // Kept last, because it removes the very motion whose callback is
                                // running.
                                StopMoveToCenter();
                            }
                        }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, settle, std::string(MoveToCenterId));
}

void MagicCarpetRideDirectionControl::StopMoveToCenter() {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, MoveToCenterId);
}

void MagicCarpetRideDirectionControl::PlayThumbPulse(int repeatTotal) {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, ThumbPulseId);
    std::vector<Dudu::MotionPtr> pulses{
        Dudu::MotionUtil::ScalePulse(0.2f, 0.3f, repeatTotal, thumbTransform->GetObject())};
    if (thumbOverlayImage)
        pulses.push_back(
            Dudu::MotionUtil::FadePulse(0, 0.3f, 0.4f, repeatTotal, thumbOverlayImage));
    Dudu::ComponentExtensions::AddMotionBehaviour(this, Dudu::MakeGroup(pulses, this),
                                                  std::string(ThumbPulseId));
}

// Removing the pulse can leave the thumb mid-swing, so a short motion brings its scale back to one
// and the overlay to clear. It takes the pulse's own id, so a pulse started meanwhile replaces it.
void MagicCarpetRideDirectionControl::StopThumbPulse() {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, ThumbPulseId);
    std::vector<Dudu::MotionPtr> settle{
        Dudu::MakeMotion<Dudu::ScaleMotion>({0.2f}, Vector3::One, thumbTransform->GetObject())};
    if (thumbOverlayImage)
        settle.push_back(Dudu::MakeMotion<Dudu::AlphaImageMotion>({0.2f}, 0, thumbOverlayImage));
    Dudu::ComponentExtensions::AddMotionBehaviour(this, Dudu::MakeGroup(settle, this),
                                                  std::string(ThumbPulseId));
}

void MagicCarpetRideDirectionControl::PlayHighlightPulse() {
    if (highlightPulse)
        highlightPulse->SetEnabled(true);
}

void MagicCarpetRideDirectionControl::StopHighlightPulse() {
    if (!highlightPulse)
        return;
    highlightPulse->ResetToStart();
    highlightPulse->SetEnabled(false);
}

void MagicCarpetRideDirectionControl::AnimateInInfoLabel(float startDelay) {
    if (infoLabel)
        infoLabel->AnimateIn(startDelay);
}

void MagicCarpetRideDirectionControl::AnimateOutInfoLabel(float startDelay) {
    if (infoLabel)
        infoLabel->AnimateOut(startDelay);
}

void MagicCarpetRideHeldControlButton::OnCreate() {
    currentTransform = GetObject()->GetRect();
}

void MagicCarpetRideHeldControlButton::OnPointerDown(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    // The state changes before the event goes out, so a listener that reads `isPressed` sees the
    // new value. The release keeps the same order.
    ShowPressed(true);
    onPressDown();
}

void MagicCarpetRideHeldControlButton::OnPointerUp(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    ShowPressed(false);
    onPressUp();
}

// Works even while interaction is off, as it goes straight to the look and skips the check made
// for pointers.
void MagicCarpetRideHeldControlButton::ResetToStart() {
    ShowPressed(false);
}

void MagicCarpetRideHeldControlButton::ShowPressed(bool pressed) {
    isPressed = pressed;
    if (highlightImage)
        highlightImage->SetColor(pressed ? pressedColor : defaultColor);
    const float scale = pressed ? pressScale : defaultScale;
    GetObject()->SetLocalScale({scale, scale, 1});
}

void MagicCarpetRideTouchDirectionInteraction::OnFrame() {
    Step(Input::GetTouches(), Time::Delta());
}

// A press sets the centre, and later frames measure the finger against it. With a centre of (100,
// 100) and the finger at (103, 104) the distance is 5, so the direction is (0.6, 0.8) and
// `hasMoved` is set. The frame of the press itself gives no direction.
void MagicCarpetRideTouchDirectionInteraction::Step(std::span<const Touch> touches,
                                                    float deltaTime) {
    // The direction and distance keep their last values after the finger lifts, so a reader must
    // check `isPressing` or `hasMoved` first.
    if (touches.empty()) {
        isPressing = hasMoved = false;
        velocity = {};
        fingerId = -1;
        return;
    }
    const Touch& touch = touches.front();
    const Vector2 at = touch.position;
    // A different finger in first place counts as a new press. Otherwise, when the first of two
    // fingers lifts, the gap between them would read as a long drag.
    if (!isPressing || touch.fingerId != fingerId) {
        isPressing = true;
        hasMoved = false;
        fingerId = touch.fingerId;
        targetTouchPosition = centerTouchPosition = at;
        return;
    }
    if (Vector2::Distance(at, centerTouchPosition) >= dragDistance) {
        // Taken before the centre moves, while `moveDistance` below is measured after, from the
        // centre's new place.
        direction = (at - centerTouchPosition).Normalized();
        hasMoved = true;
        targetTouchPosition = at;
        centerTouchPosition = Vector2::SmoothDamp(centerTouchPosition, at, velocity, dampingTime,
                                                  dampingMaxSpeed, deltaTime);
        moveDistance = Vector2::Distance(at, centerTouchPosition);
        return;
    }
    // Within the drag distance the last direction stays but no longer counts as movement. The
    // centre goes on creeping to where the finger last dragged, not to where it rests now.
    hasMoved = false;
    centerTouchPosition = Vector2::SmoothDamp(centerTouchPosition, targetTouchPosition, velocity,
                                              dampingTime, dampingMaxSpeed, deltaTime);
}

// The centre and target can stay as they are, because the next press sets both before they are
// read.
void MagicCarpetRideTouchDirectionInteraction::ResetToStart() {
    isPressing = hasMoved = false;
    velocity = direction = {};
    fingerId = -1;
}

void MagicCarpetRidePlayerControls::ResetToStart() {
    canvasGroup->SetAlpha(0);
    // The buttons have different types, so each is turned into a reference to their shared base to
    // fit one list.
    for (const auto& button : {Ref<MagicCarpetRideHeldControlButton>(boostButton),
                               Ref<MagicCarpetRideHeldControlButton>(turnLeftButton),
                               Ref<MagicCarpetRideHeldControlButton>(turnRightButton)}) {
        if (button)
            button->ResetToStart();
    }
    if (touchDirectionInteraction)
        touchDirectionInteraction->ResetToStart();
    if (specialButton)
        specialButton->ResetToStart();
    if (movementDirectionControl)
        movementDirectionControl->ResetToStart();
    // Drops a caption hide still waiting from `ShowInfolabels`, which would otherwise fire after
    // the reset and animate the captions out.
    Dudu::ComponentExtensions::StopAllDelayCallbacks(this);
}

void MagicCarpetRidePlayerControls::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRidePlayerControls::ShowInfolabels() {
    if (specialButton)
        specialButton->AnimateInInfoLabel(0);
    if (movementDirectionControl)
        movementDirectionControl->AnimateInInfoLabel(0);
    Dudu::ComponentExtensions::DelayCallback(
        this, CaptionTime, {this, &MagicCarpetRidePlayerControls::HideInfoLabels});
}

// Checks the widgets again because it runs after a delay and reads the fields as they are then.
void MagicCarpetRidePlayerControls::HideInfoLabels() {
    if (specialButton)
        specialButton->AnimateOutInfoLabel(0);
    if (movementDirectionControl)
        movementDirectionControl->AnimateOutInfoLabel(0);
}

}
