#include "minigames/brinkwell/maze/exit_gate.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGate, Engine::Behaviour,
             Fields(doorPanelCollider, movementTarget, lookAtTarget, currentAnimator),
             Watched(unlockedCount, isUnlocked),
             Methods(OnAnimEventOpenComplete, OnAnimEventCloseComplete))

namespace Brinkwell::MazeNavigation {

void ExitGate::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
    // TODO(wire): SceneEnvironmentFloor — the door panel passes through the floor as it opens
}

void ExitGate::SetIsUnlocked() {
    isUnlocked = true;
    // TODO(wire): ExitGateSwitchStatusPanel::SetAllUnlockComplete
    // TODO(wire): ExitGateLights::PlaySuccessFlash
}

void ExitGate::PlayShowStatus(Action<> onComplete) {
    // TODO(wire): ExitGateSwitchStatusPanel::PlayShowSwitchStatus(unlockedCount, onComplete)
    if (onComplete)
        onComplete();
}

void ExitGate::PlayOpen() {
    currentAnimator->SetTrigger(AnimatorTriggerNames::OPEN);
}

void ExitGate::PlayClose() {
    currentAnimator->SetTrigger(AnimatorTriggerNames::CLOSE);
}

void ExitGate::OnAnimEventOpenComplete() {
    if (onOpenCompleted)
        onOpenCompleted();
}

void ExitGate::OnAnimEventCloseComplete() {
    if (onCloseCompleted)
        onCloseCompleted();
}

void ExitGate::Pause() {
    currentAnimator->SetSpeed(0);
}

void ExitGate::Resume() {
    currentAnimator->SetSpeed(1);
}

}
