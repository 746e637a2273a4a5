#pragma once

#include "minigames/brinkwell/maze/game_data.h"

namespace Dudu {
class UICircleShape;
}

namespace Brinkwell::MazeNavigation {

/// A ring that empties over its wait while a direction is waited for, then shrinks away and
/// takes its object with it.
class PlayerDirectionTimer : public Behaviour {
public:
    Action<> onAnimateOutStart;
    Action<> onAnimateOutComplete;
    Ref<CanvasGroup> canvasGroup;
    /// Its start angle sets how much of the ring is drawn.
    Ref<Dudu::UICircleShape> circleShape;
    bool isWaiting = true;
    float passedTime = 0;
    /// Seconds.
    float waitTime = 5;

    /// Grows in from a tenth of its size after `startDelay` seconds.
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// Draws the part of the wait that is left.
    void Invalidate();

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(PlayerDirectionTimer)
};

}
