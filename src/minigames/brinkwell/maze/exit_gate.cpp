#include "minigames/brinkwell/maze/exit_gate.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "minigames/brinkwell/maze/player.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGate, Engine::Behaviour,
             Fields(doorPanelCollider, movementTarget, lookAtTarget, currentAnimator),
             Watched(unlockedCount, isUnlocked),
             Methods(OnAnimEventOpenComplete, OnAnimEventCloseComplete))

LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitCutsceneDirector, Engine::Behaviour,
             Fields(isPlaying, characterObject, cameraObject, cutsceneDirector),
             Watched(isPaused, passedTime))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitLocationTrigger, Engine::Behaviour)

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

void ExitCutsceneDirector::OnCreate() {
    if (!cutsceneDirector)
        cutsceneDirector = GetComponent<TimelinePlayer>();
}

void ExitCutsceneDirector::OnStart() {
    // At the first frame, so that a game which stops the ending as the maze loads has its say.
    if (isPlaying)
        Play();
    else
        Stop();
}

void ExitCutsceneDirector::Play() {
    isPlaying = true;
    cutsceneDirector->SetEnabled(true);
    if (characterObject)
        characterObject->SetActive(true);
    if (cameraObject)
        cameraObject->SetActive(true);
    cutsceneDirector->SetTime(0);
    passedTime = 0;
    cutsceneDirector->Play();
}

void ExitCutsceneDirector::Stop() {
    isPlaying = false;
    // The timeline first: stopping it puts back what it touched, and the objects go after that.
    cutsceneDirector->Stop();
    cutsceneDirector->SetEnabled(false);
    cutsceneDirector->SetTime(0);
    if (characterObject)
        characterObject->SetActive(false);
    if (cameraObject)
        cameraObject->SetActive(false);
    passedTime = 0;
}

void ExitCutsceneDirector::OnFrame() {
    if (!isPlaying || isPaused)
        return;
    const float duration = cutsceneDirector->GetDuration();
    passedTime += Time::Delta();
    if (passedTime < duration)
        return;
    passedTime = duration;
    isPlaying = false;
    if (onComplete)
        onComplete();
}

void ExitLocationTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (other->GetObject()->GetName().find(SceneObjectName::CHARACTER) == std::string::npos)
        return;
    if (const Ref<Player> player = Player::Current())
        player->ReachExit();
}

}
