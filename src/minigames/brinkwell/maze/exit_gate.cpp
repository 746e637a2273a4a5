/*
 * Drives the maze's exit: the gate with its lights and status panel, the closing cutscene and the
 * trigger that tells the player the exit is reached. A status check goes from the gate to its
 * panel, whose state walks the icons one after another, each step started by the callback of the
 * one before. The gate's unlockedCount decides how far the check gets, and a failed check also
 * flashes the gate's lights. Opening and closing only set animator triggers, and the clips' events
 * report the end. Most steps take a callback, which is also called when there is nothing to show,
 * so a caller waiting for it is not left hanging.
 */
#include "minigames/brinkwell/maze/exit_gate.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scenery.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGateSwitchStatusIcon, Engine::Behaviour,
             Fields(progressingImage, successIconImage, errorIconImage, unlockedIconImage,
                    audioPlayer))
LUM_DESCRIBE(Brinkwell::MazeNavigation::GatePanelState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GatePanelActiveState,
             Brinkwell::MazeNavigation::GatePanelState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GatePanelShowSwitchStatusState,
             Brinkwell::MazeNavigation::GatePanelState, Watched(index, unlockedCount))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGateSwitchStatusPanel, Engine::Behaviour,
             Fields(SwitchStatusIconTemplate, containerTransform))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGateLights, Brinkwell::MazeNavigation::MaterialLamp,
             Fields(offColor, onColor, errorColor, successColor))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitArchwayLight, Brinkwell::MazeNavigation::MaterialLamp,
             Fields(onColor))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitGate, Engine::Behaviour,
             Fields(doorLights, sideLights, doorPanelCollider, movementTarget, lookAtTarget,
                    statusPanel, currentAnimator),
             Watched(unlockedCount, isUnlocked),
             Methods(OnAnimEventOpenComplete, OnAnimEventCloseComplete))

LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitCutsceneDirector, Engine::Behaviour,
             Fields(isPlaying, characterObject, cameraObject, cutsceneDirector),
             Watched(isPaused, passedTime))
LUM_DESCRIBE(Brinkwell::MazeNavigation::ExitLocationTrigger, Engine::Behaviour)

namespace Brinkwell::MazeNavigation {
namespace {

using namespace Dudu;

constexpr Color White{1, 1, 1, 1};
constexpr float StatusFadeSeconds = 0.3f;
constexpr float PulseSeconds = 0.1f;
constexpr int PulseRepeats = 3;

}

void ExitGateSwitchStatusIcon::OnCreate() {
    if (!audioPlayer)
        audioPlayer = GetComponent<AudioPlayer>();
    SetLocked();
}

// The manager is added on first use, so the icon's template need not carry one.
Ref<MotionManager> ExitGateSwitchStatusIcon::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// An empty reference matches none of the images, which hides them all.
void ExitGateSwitchStatusIcon::ShowOnly(Ref<Image> image) {
    for (const Ref<Image>& each :
         {progressingImage, successIconImage, errorIconImage, unlockedIconImage}) {
        if (each)
            each->SetEnabled(each == image);
    }
}

void ExitGateSwitchStatusIcon::SetLocked() {
    ShowOnly({});
    currentStatusImage = {};
}

void ExitGateSwitchStatusIcon::SetUnlocked() {
    ShowOnly(unlockedIconImage);
    // The unlocked image is not kept as the current status, so PlayResetStatus finds nothing to
    // fade and the icon stays.
    currentStatusImage = {};
}

// Pulses the progress image, then reports back and fades it out.
void ExitGateSwitchStatusIcon::PlayCheckStatus(Action<> onComplete) {
    ShowOnly(progressingImage);
    currentStatusImage = {};
    Motions()->Clear();
    // The fade after an earlier check left this image transparent, so its colour is restored.
    progressingImage->SetColor(White);
    const auto pulse = MotionUtil::ColorPulse(White, White.WithAlpha(0.6f), PulseSeconds,
                                              PulseRepeats, Ref<Graphic>(progressingImage));
    // The callback runs before the fade is added, because it may lead to PlayStatus, which clears
    // the icon's motions and would take the fade with them.
    pulse->onComplete = {
        this, [this, onComplete] {
            if (onComplete)
                onComplete();
            const auto fade =
                MakeMotion<ColorImageMotion>({.duration = StatusFadeSeconds},
                                             Ref<Graphic>(progressingImage), White.WithAlpha(0));
            fade->onComplete = {this, [this] { progressingImage->SetEnabled(false); }};
            Motions()->Add(fade);
        }};
    Motions()->Add(pulse);
}

// Shared by the right and the wrong result: only this image is shown, fading in from nothing, with
// the sound at the fade's start.
void ExitGateSwitchStatusIcon::PlayStatus(Ref<Image> image, const char* sound,
                                          Action<> onComplete) {
    ShowOnly(image);
    // Remembered so that PlayResetStatus knows which image to fade.
    currentStatusImage = image;
    image->SetAlpha(0);
    Motions()->Clear();
    const auto fade =
        MakeMotion<AlphaImageMotion>({.duration = StatusFadeSeconds}, 1.0f, Ref<Graphic>(image));
    fade->onStart = {this, [this, sound] {
                         if (audioPlayer)
                             audioPlayer->PlayAudio(sound);
                     }};
    fade->onComplete = std::move(onComplete);
    Motions()->Add(fade);
}

void ExitGateSwitchStatusIcon::PlayCorrectStatus(Action<> onComplete) {
    PlayStatus(successIconImage, "status ok", std::move(onComplete));
}

void ExitGateSwitchStatusIcon::PlayWrongStatus(Action<> onComplete) {
    PlayStatus(errorIconImage, "status error", std::move(onComplete));
}

void ExitGateSwitchStatusIcon::PlayResetStatus(float startDelay, Action<> onComplete) {
    // Cleared before the check below, so running motions stop even when no status is shown.
    Motions()->Clear();
    if (!currentStatusImage) {
        if (onComplete)
            onComplete();
        return;
    }
    const auto fade =
        MakeMotion<AlphaImageMotion>({.duration = StatusFadeSeconds, .startDelay = startDelay},
                                     0.0f, Ref<Graphic>(currentStatusImage));
    fade->onComplete = std::move(onComplete);
    Motions()->Add(fade);
}

void ExitGateSwitchStatusIcon::Pause() {
    Motions()->Pause();
}

void ExitGateSwitchStatusIcon::Resume() {
    Motions()->Resume();
}

void GatePanelState::OnCreate() {
    // The panel's states sit on the panel's own object.
    statusPanel = GetComponent<ExitGateSwitchStatusPanel>();
}

// Starts the check of the icon at index, whose end calls OnChecked; past the last icon it only
// reports completion.
void GatePanelShowSwitchStatusState::CheckNext() {
    const std::vector<Ref<ExitGateSwitchStatusIcon>>& icons = statusPanel->statusIcons;
    if (index >= int(icons.size())) {
        if (onComplete)
            onComplete();
        return;
    }
    icons[index]->PlayCheckStatus({this, &GatePanelShowSwitchStatusState::OnChecked});
}

void GatePanelShowSwitchStatusState::OnChecked() {
    const std::vector<Ref<ExitGateSwitchStatusIcon>>& icons = statusPanel->statusIcons;
    const Ref<ExitGateSwitchStatusIcon> icon = icons[index];
    // The icons stand for a number of switches, not for particular ones. With three icons and two
    // unlocked, icons 0 and 1 succeed and icon 2 fails; with none unlocked, icon 0 fails at once
    // and the others are not checked.
    if (index < unlockedCount) {
        icon->PlayCorrectStatus({this, [this] {
                                     if (index + 1 < int(statusPanel->statusIcons.size())) {
                                         ++index;
                                         CheckNext();
                                     } else {
                                         // The last icon succeeded, so the check ends here and
                                         // does not go through CheckNext, which would report at
                                         // once without the hold.
                                         Finish(index);
                                     }
                                 }});
        return;
    }
    // The first failure ends the check. The gate's lights flash alongside the icon, and nothing
    // waits for them.
    icon->PlayWrongStatus({this, [this] { Finish(index); }});
    if (const Ref<ExitGate> gate = GetComponentInParent<ExitGate>()) {
        for (const Ref<ExitGateLights>& lights : {gate->doorLights, gate->sideLights}) {
            if (lights)
                lights->PlayErrorLightsFlash(0, {});
        }
    }
}

// Leaves the last result up for a moment, then reports back and fades that icon. Only the icon on
// which the check ended is faded; those before it keep their success image until something else is
// shown.
void GatePanelShowSwitchStatusState::Finish(int icon) {
    CallLater(HoldSeconds, {this, [this, icon] {
                                if (onComplete)
                                    onComplete();
                                statusPanel->statusIcons[icon]->PlayResetStatus(ResetDelay, {});
                            }});
}

void ExitGateSwitchStatusPanel::OnCreate() {
    SetState<GatePanelActiveState>();
}

// Adds to the icons already there: a call with 3 and then one with 2 leave five.
void ExitGateSwitchStatusPanel::SetSwitchTotal(int length) {
    for (int each = 0; each < length; ++each)
        statusIcons.push_back(
            Instantiate<ExitGateSwitchStatusIcon>(SwitchStatusIconTemplate, containerTransform));
}

void ExitGateSwitchStatusPanel::PlayShowSwitchStatus(int unlockedCount, Action<> onComplete) {
    // Without icons there is nothing to check, so the caller is answered at once and the state
    // stays as it is.
    if (statusIcons.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    // The lambda captures by reference, so it has to run before this method returns.
    SetState<GatePanelShowSwitchStatusState>([&](GatePanelShowSwitchStatusState& state) {
        state.unlockedCount = unlockedCount;
        state.onComplete = std::move(onComplete);
    });
}

void ExitGateSwitchStatusPanel::SetAllUnlockComplete() {
    for (const Ref<ExitGateSwitchStatusIcon>& icon : statusIcons)
        icon->SetUnlocked();
}

void ExitGateSwitchStatusPanel::SetIdle() {
    SetState<GatePanelActiveState>();
}

// Pauses the motions on the panel's own object only; each icon has a manager of its own and its
// own Pause.
void ExitGateSwitchStatusPanel::Pause() {
    GetOrAddComponent<MotionManager>()->Pause();
}

void ExitGateSwitchStatusPanel::Resume() {
    GetOrAddComponent<MotionManager>()->Resume();
}

void ExitGateLights::PlayOn(float startDelay, Action<> onComplete) {
    const auto motion = GetColorMotion(onColor, 0.2f, startDelay);
    motion->onComplete = std::move(onComplete);
    GetMotionManager()->Add(motion);
}

void ExitGateLights::PlaySuccessFlash(float startDelay, Action<> onComplete) {
    // Taken at the call, before any start delay, so both flashes rise from the colour the light
    // has now.
    const Color from = currentMaterial->GetColor();
    const auto first = GetColorMotion(successColor, 0.2f, 0);
    const auto second = GetColorMotion(successColor, 0.3f, 0.5f);
    // The second flash starts from the same colour again: the light dips and lights once more.
    second->onStart = {this, [this, from, second = second.get()] {
                           meshRenderer->SetMaterials(currentMaterials);
                           second->SetParameters(from, successColor);
                       }};
    const auto sequence = MakeSequence({first, second}, MotionTarget(currentMaterial));
    sequence->startDelay = startDelay;
    sequence->onComplete = std::move(onComplete);
    GetMotionManager()->Add(sequence);
}

// Lights up in the error colour, flickers four times and fades to off: 0.2 seconds, four times
// 0.2, then 0.6, or 1.6 in all.
void ExitGateLights::PlayErrorLightsFlash(float startDelay, Action<> onComplete) {
    const Color half = Color::Lerp(errorColor, offColor, 0.5f);
    std::vector<MotionPtr> steps = {GetColorMotion(errorColor, 0.2f, 0)};
    // Each step begins with the colour in which the one before ended, so the flicker has no jumps.
    // It goes halfway to off and back.
    for (int run = 0; run < 4; ++run) {
        const auto dim = MakeMotion<ColorMotion>({.duration = 0.1f});
        dim->SetParameters(errorColor, half);
        dim->onApply.Add(this, [this](Color color) { currentMaterial->SetColor(color); });
        const auto back = MakeMotion<ColorMotion>({.duration = 0.1f});
        back->SetParameters(half, errorColor);
        back->onApply.Add(this, [this](Color color) { currentMaterial->SetColor(color); });
        steps.push_back(dim);
        steps.push_back(back);
    }
    const auto off = MakeMotion<ColorMotion>({.duration = 0.6f});
    off->SetParameters(errorColor, offColor);
    off->onApply.Add(this, [this](Color color) { currentMaterial->SetColor(color); });
    off->onComplete = {this, [this] { meshRenderer->SetMaterials(currentMaterials); }};
    steps.push_back(off);
    const auto sequence = MakeSequence(steps, MotionTarget(currentMaterial));
    sequence->startDelay = startDelay;
    sequence->onComplete = std::move(onComplete);
    GetMotionManager()->Add(sequence);
}

void ExitArchwayLight::PlayOn(float startDelay, Action<> onComplete) {
    const auto motion = GetColorMotion(onColor, 0.2f, startDelay);
    motion->onComplete = std::move(onComplete);
    GetMotionManager()->Add(motion);
}

void ExitGate::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
    // The door panel slides down through the floor as it opens.
    if (const Ref<SceneEnvironmentFloor> floor = FindComponent<SceneEnvironmentFloor>();
        floor && floor->currentCollider && doorPanelCollider)
        doorPanelCollider->Ignore(floor->currentCollider);
}

// Marks the gate unlocked and shows it on the panel and lights. It does not open the door; that is
// PlayOpen's part.
void ExitGate::SetIsUnlocked() {
    isUnlocked = true;
    if (statusPanel)
        statusPanel->SetAllUnlockComplete();
    for (const Ref<ExitGateLights>& lights : {doorLights, sideLights}) {
        // The lights stay on only after their flash has ended. The callback has its own copy of
        // the reference, as the list looped over is gone by then.
        if (lights)
            lights->PlaySuccessFlash(0, {lights, [lights] { lights->PlayOn(0, {}); }});
    }
}

// Shows the count as it stands at the call, so unlockedCount has to be up to date before.
void ExitGate::PlayShowStatus(Action<> onComplete) {
    if (statusPanel) {
        statusPanel->PlayShowSwitchStatus(unlockedCount, std::move(onComplete));
        return;
    }
    if (onComplete)
        onComplete();
}

// Returns at once; the door is open only when OnAnimEventOpenComplete passes the clip's event on
// to onOpenCompleted.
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

// Freezes the door wherever its clip is. Resume goes back to a speed of 1, whatever it was before.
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

// Starts from the beginning even when already playing. The timeline and passedTime are rewound
// together, because OnFrame finds the end from passedTime and does not ask the timeline.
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

// Counts the cutscene's time and reports its end. The timeline is not stopped here, so the
// cutscene's character and camera stay active until Stop is called.
void ExitCutsceneDirector::OnFrame() {
    if (!isPlaying || isPaused)
        return;
    const float duration = cutsceneDirector->GetDuration();
    passedTime += Time::Delta();
    if (passedTime < duration)
        return;
    // The last frame usually runs over, so the time is held at the duration: 9.99 plus 0.02 in a
    // cutscene of 10 seconds gives 10.
    passedTime = duration;
    // Cleared before the callback, so the end is reported once and a callback that calls Play
    // again is not undone.
    isPlaying = false;
    if (onComplete)
        onComplete();
}

void ExitLocationTrigger::OnOverlapBegin(Ref<Collider> other) {
    // The name only has to contain the character's, so a longer name passes too; other bodies that
    // touch the exit are ignored.
    if (other->GetObject()->GetName().find(SceneObjectName::CHARACTER) == std::string::npos)
        return;
    if (const Ref<Player> player = Player::Current())
        player->ReachExit();
}

}
