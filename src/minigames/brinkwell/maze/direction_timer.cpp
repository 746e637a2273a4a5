/*
 * Runs a ring timer through its whole life: it grows in, empties over the wait, shrinks and
 * destroys its object. AnimateIn starts the growth, OnFrame counts the wait and calls AnimateOut
 * when it is over, and Invalidate redraws the ring from the same two times.
 */
#include "minigames/brinkwell/maze/direction_timer.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/base/cooldown_ring.h"
#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerDirectionTimer, Engine::Behaviour,
             Fields(canvasGroup, circleShape, isWaiting, waitTime), Watched(passedTime))

namespace Brinkwell::MazeNavigation {
namespace {

using namespace Dudu;

constexpr float InSeconds = 0.5f;
constexpr float OutSeconds = 0.3f;
constexpr float SmallScale = 0.1f;

}

void PlayerDirectionTimer::OnCreate() {
    if (circleShape) {
        circleShape->startAngle = 0;
        circleShape->MarkMeshDirty();
    }
}

void PlayerDirectionTimer::AnimateIn(float startDelay) {
    // Hides the small ring during the start delay; the motion's onStart shows it as the growth
    // begins.
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    GetObject()->SetLocalScale(Vector3::One * SmallScale);
    // The back easing overshoots full size a little before it settles.
    const auto grow = MakeMotion<ScaleMotion>(
        {.duration = InSeconds, .ease = Back::easeOut, .startDelay = startDelay}, Vector3::One,
        GetObject());
    grow->onStart = {this, [this] {
                         if (canvasGroup)
                             canvasGroup->SetAlpha(1);
                     }};
    MotionsOf(*this)->Add(grow);
}

void PlayerDirectionTimer::OnFrame() {
    if (!isWaiting || !AdvanceRingWait(passedTime, waitTime, circleShape))
        return;
    // Cleared first, or each frame of the shrinking would start another AnimateOut.
    isWaiting = false;
    AnimateOut(0);
}

void PlayerDirectionTimer::Invalidate() {
    DrawRingWait(passedTime, waitTime, circleShape);
}

void PlayerDirectionTimer::AnimateOut(float startDelay) {
    const auto shrink = MakeMotion<ScaleMotion>(
        {.duration = OutSeconds, .ease = Back::easeIn, .startDelay = startDelay},
        Vector3::One * SmallScale, GetObject());
    // Copied here, so a listener has to be set before AnimateOut is called; onAnimateOutComplete
    // is only read at the end.
    shrink->onStart = onAnimateOutStart;
    shrink->onComplete = {this, [this] {
                              Destroy(GetObject());
                              if (onAnimateOutComplete)
                                  onAnimateOutComplete();
                          }};
    MotionsOf(*this)->Add(shrink);
}

}
