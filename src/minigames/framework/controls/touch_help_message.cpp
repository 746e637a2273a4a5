/*
 * Slides a hand message into place and out again while its canvas group fades. Both directions
 * build a pair of motions and pass them through `Play`, which hands them as one group to the
 * `MotionManager` on the same object, so one delay and one completion callback serve the pair. The
 * resting position read in `OnCreate` is the base of both moves. The animator is optional
 * throughout, but the contents transform and canvas group are used without a check.
 */
#include "minigames/framework/controls/touch_help_message.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::TouchControlsHelpMessage, Engine::Behaviour,
             Fields(currentAnimator, contentsTransform, canvasGroup, destroyWhenOut),
             Watched(isAnimatingOut))

namespace Dudu {

namespace {

// Both offsets are added to the resting position: from a rest at (0, 100) the entry starts at (0,
// -300), and the exit ends at (0, 50).
constexpr Vector2 EnterDrop{0, -400};
constexpr Vector2 LeaveDrop{0, -50};

}

void TouchControlsHelpMessage::OnCreate() {
    // Read once, before any motion has moved the contents, so repeated showings do not drift.
    m_ContentsOrigin = contentsTransform->GetAnchoredPosition();
}

void TouchControlsHelpMessage::AnimateIn(float startDelay, Action<> onComplete) {
    isAnimatingOut = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Loop");
    // The start state is set at once, not by the motions, so nothing shows during a start delay.
    canvasGroup->SetAlpha(0);
    contentsTransform->SetAnchoredPosition(m_ContentsOrigin + EnterDrop);
    Play(startDelay,
         {MakeMotion<UIPositionMotion>({0.3f, Back::easeOut}, m_ContentsOrigin, contentsTransform),
          MakeMotion<AlphaCanvasGroupMotion>({0.4f, Quadratic::easeOut, 0.1f}, 1, canvasGroup)},
         std::move(onComplete));
}

void TouchControlsHelpMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // A repeated call returns here, and its `onComplete` is dropped without being run.
    if (std::exchange(isAnimatingOut, true))
        return;
    if (currentAnimator)
        currentAnimator->SetTrigger("Idle");
    Action<> done = std::move(onComplete);
    if (destroyWhenOut) {
        // The lambda copies `done` before the assignment replaces it, so it holds the caller's
        // action and not itself. The caller's action runs first, while the object still exists.
        done = {this, [this, done] {
                    done();
                    Destroy(GetObject());
                }};
    }
    Play(startDelay,
         {MakeMotion<UIPositionMotion>({0.4f, Back::easeIn}, m_ContentsOrigin + LeaveDrop,
                                       contentsTransform),
          MakeMotion<AlphaCanvasGroupMotion>({0.1f, Quadratic::easeOut, 0.3f}, 0, canvasGroup)},
         std::move(done));
}

void TouchControlsHelpMessage::Play(float startDelay, std::vector<MotionPtr> motions,
                                    Action<> onComplete) {
    const auto group = MakeGroup(motions, this);
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(group);
}

void TouchControlsHelpMessage::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    GetComponent<MotionManager>()->Pause();
}

void TouchControlsHelpMessage::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    GetComponent<MotionManager>()->Resume();
}

}
