/*
 * Times a wait and shows it as a ring that slides in, empties and slides away. AnimateIn starts
 * the wait and queues the slide, OnFrame advances the wait until it ends, and then AnimateOut
 * takes the ring off. The slides and instant placements all measure from the place recorded in
 * OnCreate, while `passedTime` and `isWaiting` hold the wait itself.
 */
#include "minigames/brinkwell/base/cooldown_ring.h"

#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Brinkwell::BrinkwellCooldownRing, Engine::Behaviour,
             Fields(circleShape, contentTransform, waitTime, slideDistance),
             Watched(passedTime, isWaiting, isInteractionEnabled))

namespace Brinkwell {
namespace {

constexpr float SlideSeconds = 0.5f;

}

void BrinkwellCooldownRing::OnCreate() {
    // Read once, so the content must stand at its resting place when the component is created; a
    // displaced start would shift every later slide.
    m_Origin = contentTransform->GetAnchoredPosition();
    if (circleShape) {
        circleShape->startAngle = 360;
        circleShape->MarkMeshDirty();
    }
}

void DrawRingWait(float passedTime, float waitTime, const Ref<Dudu::UICircleShape>& ring) {
    if (!ring)
        return;
    // With 2.5 of 10 seconds passed the angle is (1 - 0.25) * 360 = 270. A `waitTime` of 0 counts
    // as fully passed, giving 0 and avoiding the division.
    ring->startAngle = (1 - (waitTime > 0 ? passedTime / waitTime : 1)) * 360;
    ring->MarkMeshDirty();
}

bool AdvanceRingWait(float& passedTime, float waitTime, const Ref<Dudu::UICircleShape>& ring) {
    // Capped at the end, so a long frame cannot push the angle below 0: 9.9 plus 0.3 becomes 10,
    // not 10.2.
    passedTime = std::min(passedTime + Time::Delta(), waitTime);
    DrawRingWait(passedTime, waitTime, ring);
    return passedTime >= waitTime;
}

void BrinkwellCooldownRing::Invalidate() {
    DrawRingWait(passedTime, waitTime, circleShape);
}

void BrinkwellCooldownRing::AnimateIn(float startDelay, Action<> onComplete) {
    // A refused slide changes nothing and `onComplete` is never called.
    if (!BeginSlide(true))
        return;
    // The wait also runs during the delay and the slide: with a delay of 0.2, about 0.7 seconds
    // are gone when the ring arrives.
    isWaiting = true;
    passedTime = 0;
    Invalidate();
    const auto slide = Slide(contentTransform, m_Origin, SlideSeconds, startDelay);
    slide->onStart = {this, [this] { Whoosh(*this, "whooshIn"); }};
    slide->onComplete = {this, [this, onComplete] {
                             isInteractionEnabled = true;
                             if (onComplete)
                                 onComplete();
                         }};
    MotionsOf(*this)->Add(slide);
}

void BrinkwellCooldownRing::OnFrame() {
    if (!isWaiting || !AdvanceRingWait(passedTime, waitTime, circleShape))
        return;
    // Cleared first, so the next frame does not bounce and slide out again.
    isWaiting = false;
    PlayBounce();
    AnimateOut(0);
}

void BrinkwellCooldownRing::AnimateOut(float startDelay, Action<> onComplete) {
    if (!BeginSlide(false))
        return;
    // Off from the call on, even during the delay, whereas AnimateIn turns it on only when its
    // slide completes.
    isInteractionEnabled = false;
    const auto slide =
        Slide(contentTransform, m_Origin - Vector2(0, slideDistance), SlideSeconds, startDelay);
    slide->onStart = {this, [this] {
                          Whoosh(*this, "whooshOut");
                          if (onAnimateOutStarted)
                              onAnimateOutStarted();
                      }};
    slide->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(slide);
}

void BrinkwellCooldownRing::SetAnimatedIn() {
    // Motions still under way would move the ring off the place set next.
    MotionsOf(*this)->Clear();
    contentTransform->SetAnchoredPosition(m_Origin);
    OnPlaced(true);
}

void BrinkwellCooldownRing::SetAnimatedOut() {
    MotionsOf(*this)->Clear();
    contentTransform->SetAnchoredPosition(m_Origin - Vector2(0, slideDistance));
    OnPlaced(false);
}

// Refills the ring and stops the wait, but leaves its position and any running slide alone.
void BrinkwellCooldownRing::ResetToStart() {
    isWaiting = false;
    passedTime = 0;
    Invalidate();
}

void BrinkwellCooldownRing::PlayBounce() {
    MotionsOf(*this)->Add(Dudu::MotionUtil::ScaleBounce(0.2f, 0.15f, 0.1f, GetObject()));
}

void BrinkwellCooldownRing::PlayShake() {
    MotionsOf(*this)->Add(Dudu::MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

void BrinkwellCooldownRing::OnPointerClick(const PointerEvent&) {
    PlayShake();
}

}
