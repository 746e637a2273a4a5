/*
 * Runs the warning lights and wall screens of the maze's lockdown. The lights pass show and hide
 * to an animator as triggers, while a striped screen has its own frame loop that scrolls a texture
 * and steps through its messages only between Show and Hide. The countdown keeps no time of its
 * own but reads the game manager's session data anew, and the info screen draws a random message
 * when it is enabled.
 */
#include "minigames/brinkwell/maze/lockdown.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownLights, Engine::Behaviour, Fields(currentAnimator))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownScreen, Engine::Behaviour,
             Fields(scrollSpeed, messageObjects, waitTime, containerObject, screenMeshRenderer),
             Watched(isShown, messageIndex))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownScreenCountdownClock, Engine::Behaviour,
             Fields(timeTextField))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownScreenInfoMessage, Engine::Behaviour,
             Fields(messageObjects, screenMeshes, screenMeshFilter), Watched(messageIndex))

namespace Brinkwell::MazeNavigation {

void LockdownLights::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
}

void LockdownLights::Show() {
    currentAnimator->SetTrigger("Show");
}

void LockdownLights::Hide() {
    currentAnimator->SetTrigger("Hide");
}

// Speed 0 holds the beacons in their present pose, so Resume goes on with the same animation
// instead of starting it over.
void LockdownLights::Pause() {
    currentAnimator->SetSpeed(0);
}

void LockdownLights::Resume() {
    currentAnimator->SetSpeed(1);
}

void LockdownScreen::OnCreate() {
    if (screenMeshRenderer) {
        // The renderer's material is shared, so the screen scrolls a copy of its own; moving the
        // shared offset would move the stripes wherever that material is used. OnDestroy frees the
        // copy.
        currentMaterial = screenMeshRenderer->GetSharedMaterial()->Copy(Ref<LockdownScreen>(this));
        mainTextureOffset = currentMaterial->GetTextureOffset();
    }
    SetCurrentMessage(0);
}

void LockdownScreen::OnDestroy() {
    if (currentMaterial)
        Destroy(currentMaterial);
}

void LockdownScreen::Show() {
    if (containerObject)
        containerObject->SetActive(true);
    isShown = true;
}

void LockdownScreen::Hide() {
    if (containerObject)
        containerObject->SetActive(false);
    isShown = false;
}

void LockdownScreen::SetCurrentMessage(int value) {
    if (messageObjects.empty())
        return;
    // Wraps past the end, so OnFrame can simply ask for the next index: with three messages, 2 + 1
    // gives 0. The value must not be negative, because % keeps the sign.
    messageIndex = value % int(messageObjects.size());
    // Off before on matters with a single message: old and new are then the same object, which has
    // to end up active.
    if (currentMessageObject)
        currentMessageObject->SetActive(false);
    currentMessageObject = messageObjects[messageIndex];
    currentMessageObject->SetActive(true);
}

void LockdownScreen::OnFrame() {
    if (!isShown)
        return;
    // By the frame, not by time, as the screens always ran.
    mainTextureOffset.x += scrollSpeed;
    if (currentMaterial) {
        currentMaterial->SetTextureOffset(mainTextureOffset);
        screenMeshRenderer->SetMaterial(currentMaterial);
    }
    passedTime += Time::Delta();
    if (passedTime >= waitTime) {
        // Starting again from 0 drops any overshoot, so a message stays for at least waitTime.
        passedTime = 0;
        SetCurrentMessage(messageIndex + 1);
    }
}

// Rounds down: 9.7 seconds left reads 9, and the last second reads 0.
void LockdownScreenCountdownClock::Show() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (manager && timeTextField)
        timeTextField->SetText(
            fmt::format("{}", int(std::floor(manager->sessionData.RemainingTime()))));
}

void LockdownScreenInfoMessage::OnEnable() {
    if (messageObjects.empty())
        return;
    SetCurrentMessage(Dudu::RandomUtil::GetRange(0, int(messageObjects.size()) - 1));
}

void LockdownScreenInfoMessage::SetCurrentMessage(int value) {
    // One index picks both the message and its panel, so both lists are checked: three messages
    // with two meshes make 2 throw, before anything on the screen has changed.
    if (value < 0 || value >= int(messageObjects.size()) || value >= int(screenMeshes.size()))
        throw std::out_of_range(fmt::format("The lockdown screen \"{}\" has no message {}",
                                            GetObject()->GetName(), value));
    messageIndex = value;
    // All are turned off, not just the last one shown, so it does not matter which ones the scene
    // left on.
    for (const Ref<SceneObject>& message : messageObjects)
        message->SetActive(false);
    currentMessageObject = messageObjects[value];
    currentMessageObject->SetActive(true);
    if (screenMeshFilter)
        screenMeshFilter->SetMesh(screenMeshes[value]);
}

}
