/*
 * Polls the engine's input and folds it into one press and one pinch. Each `Invalidate` compares
 * the new input with what the fields kept from the call before, so starts, ends and deltas come
 * out right only if it runs exactly once a frame. Touches take precedence over the mouse for the
 * press, and the wheel over two fingers for the pinch.
 */
#include "minigames/framework/util/input_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

LUM_DESCRIBE_RECORD(Dudu::InputHandler, Fields(pinchMouseScrollFactor, pinchTouchFactor))

namespace Dudu {

namespace {

/// The mouse is read as a mouse here, even while it also acts as a touch.
std::vector<Touch> GetFingers() {
    std::vector<Touch> fingers;
    std::ranges::remove_copy_if(Input::GetTouches(), std::back_inserter(fingers), &Touch::isMouse);
    return fingers;
}

}

void InputHandler::Invalidate() {
    ReadPress();
    ReadPinch();
}

void InputHandler::ReadPress() {
    isPressStarted = isPressEnded = false;
    if (const std::vector<Touch> fingers = GetFingers(); !fingers.empty()) {
        const Touch& first = fingers.front();
        // When the leading finger changes, say from 0 to 1 as the first one lifts, the press is
        // begun anew. Otherwise the jump between the two fingers would show up in `positionDelta`.
        // No `isPressEnded` is reported for this change.
        if (lastTouchFingerId != -1 && lastTouchFingerId != first.fingerId)
            isPressing = false;
        lastTouchFingerId = first.fingerId;
        HoldPress(first.position, true);
    } else if (Input::IsHeld(MouseButton::Primary)) {
        HoldPress(Input::GetMousePosition(), false);
    } else {
        // Takes the old value while clearing it, so the end shows for one frame only.
        isPressEnded = std::exchange(isPressing, false);
        pressTime = 0;
    }
}

void InputHandler::HoldPress(Vector3 position, bool isTouch) {
    isTouchInteraction = isTouch;
    isPressStarted = !std::exchange(isPressing, true);
    if (isPressStarted)
        startPressPosition = position;
    else
        positionDelta = position - currentPressPosition;
    // Must follow the delta, which needs the position of the frame before: from x 100 to 130 gives
    // 30.
    currentPressPosition = position;
    pressTime += Time::Delta();
}

void InputHandler::ReadPinch() {
    const std::vector<Touch> fingers = GetFingers();
    isScrolling = true;
    // The length covers both axes, so a purely sideways wheel also lands here, with a `pinchDelta`
    // of 0.
    if (GetMouseScrollDeltaMagnitude() != 0) {
        pinchDelta = Input::GetWheel().y * pinchMouseScrollFactor;
        currentScrollPosition = Input::GetMousePosition();
    } else if (fingers.size() == 2) {
        currentScrollPosition = (fingers[0].position + fingers[1].position) / 2;
        const float distance = Vector2::Distance(fingers[0].position, fingers[1].position);
        // Zero means that no distance is known yet. The first frame only records one; otherwise
        // fingers 200 pixels apart would start with a jump of 60.
        if (lastPinchDistance != 0)
            pinchDelta = (distance - lastPinchDistance) * pinchTouchFactor;
        lastPinchDistance = distance;
    } else {
        // Any other number of fingers, three included, ends the pinch.
        isScrolling = false;
        lastPinchDistance = pinchDelta = 0;
    }
}

// Leaves the scroll state and the factors alone. A finger or button still held starts a new press
// at the next `Invalidate`.
void InputHandler::Reset() {
    positionDelta = startPressPosition = currentPressPosition = {};
    pressTime = pinchDelta = 0;
    lastTouchFingerId = -1;
    isPressStarted = isPressing = isPressEnded = isTouchInteraction = false;
}

Vector3 InputHandler::GetWorldPosition(Vector3 screenPosition, float zDepth) {
    const Ref<Camera> camera = Camera::Main();
    // Expects a distance from the camera, not a world z: depth 0 seen from z -10 is 10.
    return camera->ScreenToWorldPoint(
        screenPosition.WithZ(zDepth - camera->GetObject()->GetPosition().z));
}

int InputHandler::GetTouchCount() {
    return int(GetFingers().size());
}

float InputHandler::GetMouseScrollDeltaMagnitude() {
    return Input::GetWheel().Length();
}

}
