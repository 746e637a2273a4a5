/*
 * Drives a message through an animator's "Show" and "Hide" triggers and reports the end of each
 * through an action. The animation's completion events come back into the two `OnEventAnim`
 * methods, which pass them on only if `currentState` still matches. Pausing freezes the animator
 * and the particles together.
 */
#include "minigames/framework/messages/job_item_new_family_message.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas/canvas.h"

LUM_DESCRIBE_ENUM(Dudu::JobItemNewFamilyMessage::AnimationState, NONE, SHOW, HIDE)
LUM_DESCRIBE(Dudu::JobItemNewFamilyMessage, Engine::Behaviour, Fields(canvasGroup, currentAnimator),
             Watched(currentState), Methods(OnEventAnimShowComplete, OnEventAnimHideComplete))

namespace Dudu {

void JobItemNewFamilyMessage::SetVisible(bool value) {
    // The group's opacity is set for the canvas content, and the renderers among the children are
    // switched separately.
    canvasGroup->SetAlpha(value ? 1 : 0);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
}

void JobItemNewFamilyMessage::PlayShow() {
    currentState = AnimationState::SHOW;
    currentAnimator->SetTrigger("Show");
}

void JobItemNewFamilyMessage::PlayHide() {
    currentState = AnimationState::HIDE;
    currentAnimator->SetTrigger("Hide");
    // Only emission is turned off; the particle systems themselves are not stopped or cleared
    // here.
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>())
        particles->SetEmissionEnabled(false);
}

void JobItemNewFamilyMessage::SetRunning(bool isRunning) {
    SetEnabled(isRunning);
    currentAnimator->SetSpeed(isRunning ? 1 : 0);
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>()) {
        // Only playing systems are paused and only paused ones resumed, so one that had already
        // stopped doesn't start up again on resuming.
        if (!isRunning && particles->IsPlaying())
            particles->Pause();
        else if (isRunning && particles->IsPaused())
            particles->Play();
    }
}

void JobItemNewFamilyMessage::OnEventAnimShowComplete() {
    // If a hide is asked for during the show, a late show event finds `HIDE` and is ignored.
    if (currentState == AnimationState::SHOW)
        onShowDone();
}

void JobItemNewFamilyMessage::OnEventAnimHideComplete() {
    if (currentState == AnimationState::HIDE)
        onHideDone();
}

}
