/*
 * Plays the doors' open and close animations and passes their ends on to whoever set the
 * callbacks. Each play call records the new state in `isClosed` and sets an animator trigger; the
 * OnAnimEvent methods, registered by name, report completion. The doors start hidden and no play
 * call shows them, so SetVisible(true) is the caller's job.
 */
#include "minigames/brinkwell/base/lockdown_doors.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"

LUM_DESCRIBE(Brinkwell::BrinkwellLockdownDoors, Engine::Behaviour,
             Fields(currentAnimator, canvasGroup), Watched(isClosed),
             Methods(SetVisible, PlayClose, PlayLockdownClose, PlayOpen, Closed,
                     OnAnimEventOpenStart, OnAnimEventCloseStart, OnAnimEventLockdownCloseStart,
                     OnAnimEventOpenComplete, OnAnimEventCloseComplete,
                     OnAnimEventLockdownCloseComplete))

namespace Brinkwell {

void BrinkwellLockdownDoors::OnCreate() {
    // References already set are kept; the look-ups only fill gaps. The canvas group has to exist
    // before SetVisible uses it below.
    if (!canvasGroup)
        canvasGroup = GetOrAddComponent<CanvasGroup>();
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
    SetVisible(false);
}

void BrinkwellLockdownDoors::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
    // Unseen doors must not take the taps meant for the game beneath them.
    canvasGroup->SetTakesPointer(value);
}

void BrinkwellLockdownDoors::SetAsLastSibling() {
    GetObject()->SetAsLastSibling();
}

void BrinkwellLockdownDoors::PlayClose() {
    // True from the moment closing starts, so code that needs the doors fully shut waits for
    // `onCloseComplete` instead.
    isClosed = true;
    currentAnimator->SetTrigger(AnimatorTriggerNames::CLOSE);
}

void BrinkwellLockdownDoors::PlayLockdownClose() {
    isClosed = true;
    currentAnimator->SetTrigger(AnimatorTriggerNames::LOCKDOWN_CLOSE);
}

void BrinkwellLockdownDoors::PlayOpen() {
    isClosed = false;
    currentAnimator->SetTrigger(AnimatorTriggerNames::OPEN);
}

void BrinkwellLockdownDoors::Closed() {
    isClosed = true;
    // Plays the closed state directly, without going through the closing trigger.
    currentAnimator->Play(AnimatorTriggerNames::CLOSED);
}

void BrinkwellLockdownDoors::OnAnimEventOpenComplete() {
    if (onOpenComplete)
        onOpenComplete();
}

void BrinkwellLockdownDoors::OnAnimEventCloseComplete() {
    if (onCloseComplete)
        onCloseComplete();
}

void BrinkwellLockdownDoors::OnAnimEventLockdownCloseComplete() {
    if (onLockdownCloseComplete)
        onLockdownCloseComplete();
}

void BrinkwellLockdownDoors::Pause() {
    // Speed 0 holds the current pose and leaves `isClosed` alone. Resume sets 1, whatever the
    // speed was before.
    currentAnimator->SetSpeed(0);
}

void BrinkwellLockdownDoors::Resume() {
    currentAnimator->SetSpeed(1);
}

}
