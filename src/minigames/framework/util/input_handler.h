#pragma once

#include "engine/engine.h"

namespace Dudu {

/// Touches, the mouse and the wheel as one press and one pinch, in screen pixels. Its owner calls
/// `Invalidate` once a frame and then reads the fields.
struct InputHandler {
    Vector3 startPressPosition;
    Vector3 currentPressPosition;
    Vector3 currentScrollPosition;
    /// Since the frame before. The frame in which a press starts leaves it as it was.
    Vector3 positionDelta;
    bool isPressStarted = false;
    bool isPressing = false;
    bool isPressEnded = false;
    bool isTouchInteraction = false;
    bool isScrolling = false;
    float pressTime = 0;
    /// Pinch for each notch of the wheel, and for each pixel that two fingers spread.
    float pinchMouseScrollFactor = 3;
    float pinchTouchFactor = 0.3f;
    int lastTouchFingerId = -1;
    float lastPinchDistance = 0;
    float pinchDelta = 0;

    void Invalidate();
    /// Forgets the press.
    void Reset();

    /// Through the main camera, on the plane at world depth `zDepth`.
    static Vector3 GetWorldPosition(Vector3 screenPosition, float zDepth = 0);
    Vector3 GetPressWorldPosition() const { return GetWorldPosition(currentPressPosition); }
    static int GetTouchCount();
    static float GetMouseScrollDeltaMagnitude();

private:
    void ReadPress();
    void HoldPress(Vector3 position, bool isTouch);
    void ReadPinch();

    LUM_RECORD(InputHandler)
};

}
