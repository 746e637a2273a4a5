/*
 * Takes the track's systems offline and brings them back. Startup stops the session timer, shuts
 * the track objects down and puts the message on the HUD; the next checkpoint starts a countdown
 * in OnFrame, whose end wakes the track objects and sends the message away. The message plays its
 * motions through a MotionManager on its own object and calls back once it has left, and that call
 * starts the timer again and removes the behaviour. The status moves one way, from DISABLED
 * through ACTIVATING to ACTIVATED.
 */
#include "minigames/escape_ride/systems_shutdown.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::SystemStatus, DISABLED, ACTIVATING, ACTIVATED)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSystemShutdownComputer, Engine::Behaviour,
             Fields(currentAnimator),
             Methods(Show, Hide, Pause, Resume, OnAnimEventShowComplete, OnAnimEventHideComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSystemShutdownMessage, Engine::Behaviour,
             Fields(canvasGroup, frameTransform, contentObject, waitingMessageObject,
                    activatingMessageObject, activatedMessageObject, computers, timeValueTextField),
             Methods(ShowActivatingMessage, ShowActivatedMessage, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::SystemsShutdownBehaviour,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameBehaviour, Fields(waitTime),
             Watched(systemStatus, passedTime), Methods(Pause, Resume))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float PanelSmall = 0.3f;
constexpr float FrameLarge = 1.1f;
constexpr float PanelGrowDelay = 0.15f;
constexpr float PanelGrowTime = 0.5f;
constexpr float PanelShrinkTime = 0.3f;
constexpr float FrameShowTime = 0.2f;
constexpr float FrameHideTime = 0.5f;
constexpr float BounceDelay = 0.15f;
constexpr float BounceTime = 0.5f;
constexpr Vector3 BounceSquash{1.2f, 0.8f, 1};
/// Counted units a second of the countdown back.
constexpr float ShutdownCountRate = 5;
constexpr float FrameShowDelay = 0.5f;
constexpr float FrameHideDelay = 0.3f;
constexpr float MessageOutDelay = 1;
/// The HUD's right-hand readouts make room for the message while the systems are down.
constexpr float MessageInDelay = 0;
constexpr Vector3 RightContentsOffset{-50, -50, 0};
constexpr float RightContentsDelay = 0.3f;
constexpr float RightContentsReturnDelay = 0.5f;

}

void EscapeQuelmontSystemShutdownComputer::Show() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

void EscapeQuelmontSystemShutdownComputer::Hide() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Hide");
}

// Speed 0 holds the animation where it is, so its end event waits for Resume, and a message on its
// way out waits with it.
void EscapeQuelmontSystemShutdownComputer::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void EscapeQuelmontSystemShutdownComputer::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void EscapeQuelmontSystemShutdownComputer::OnAnimEventShowComplete() {
    if (onShowComplete)
        onShowComplete();
}

void EscapeQuelmontSystemShutdownComputer::OnAnimEventHideComplete() {
    if (onHideComplete)
        onHideComplete();
}

Ref<MotionManager> EscapeQuelmontSystemShutdownMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// AnimateIn and AnimateOut each add the panel's own motion to this group. The computers are walked
// when the group starts, not when it is made, so entries emptied during the delay are skipped.
std::shared_ptr<GroupMotion>
EscapeQuelmontSystemShutdownMessage::MakeComputersGroup(float startDelay, bool show) {
    const auto group = MakeGroup({}, GetObject());
    group->startDelay = startDelay;
    group->onStart = {this, [this, show] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                          for (const auto& computer : computers) {
                              if (!computer)
                                  continue;
                              if (show)
                                  computer->Show();
                              else
                                  computer->Hide();
                          }
                      }};
    return group;
}

// The panel is invisible and its content switched off until the group starts, so nothing shows
// during startDelay. The content comes on with its own motion, or it would be seen standing still
// at a scale of 0.3.
void EscapeQuelmontSystemShutdownMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    IfPresent::SetActive(contentObject, false);
    IfPresent::SetActive(waitingMessageObject, false);
    if (contentObject)
        contentObject->SetLocalScale(Vector3::One * PanelSmall);
    if (frameTransform)
        frameTransform->SetLocalScale({FrameLarge, FrameLarge, 1});
    const auto group = MakeComputersGroup(startDelay, true);
    if (contentObject) {
        auto grow = MakeMotion<ScaleMotion>({PanelGrowTime, Elastic::easeOut, PanelGrowDelay},
                                            Vector3::One, contentObject);
        grow->onStart = {this, [this] {
                             IfPresent::SetActive(contentObject, true);
                             IfPresent::SetActive(waitingMessageObject, true);
                         }};
        group->Add(grow);
    }
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

// Two things must be over before the message may go: the group with the panel's shrinking, and
// each computer's hide animation. They end independently, so each reports for itself, and OnFrame
// keeps checking once the group is done.
void EscapeQuelmontSystemShutdownMessage::AnimateOut(float startDelay, Action<> onComplete) {
    m_HiddenComputers = 0;
    m_OnLeft = std::move(onComplete);
    for (const auto& computer : computers)
        if (computer)
            computer->onHideComplete = {this,
                                        &EscapeQuelmontSystemShutdownMessage::OnComputerHidden};
    const auto group = MakeComputersGroup(startDelay, false);
    if (contentObject) {
        auto shrink = MakeMotion<ScaleMotion>({PanelShrinkTime, Back::easeIn, PanelGrowDelay},
                                              Vector3::One * PanelSmall, contentObject);
        shrink->onComplete = {this, [this] { IfPresent::SetActive(contentObject, false); }};
        group->Add(shrink);
    }
    group->onComplete = {this, [this] {
                             m_IsLeaving = true;
                             FinishIfAllHidden();
                         }};
    Motions()->Add(group);
}

void EscapeQuelmontSystemShutdownMessage::OnFrame() {
    if (m_IsLeaving)
        FinishIfAllHidden();
}

// Compares the reports with the computers that still exist, so one destroyed on the way out is not
// waited for. With three computers and two reports it waits; if the third is destroyed, 2 < 2 is
// false and the message goes.
void EscapeQuelmontSystemShutdownMessage::FinishIfAllHidden() {
    const int present =
        int(std::ranges::count_if(computers, [](const auto& each) { return bool(each); }));
    if (m_HasLeft || m_HiddenComputers < present)
        return;
    // Set before the callback runs, so that a further call cannot report the end a second time.
    m_HasLeft = true;
    if (m_OnLeft)
        m_OnLeft();
    Destroy(GetObject());
}

void EscapeQuelmontSystemShutdownMessage::ShowFrame(float startDelay) {
    if (!frameTransform)
        return;
    IfPresent::SetActive(frameTransform, false);
    auto grow = MakeMotion<ScaleMotion>({FrameShowTime, Quadratic::easeOut, startDelay},
                                        Vector3::One, frameTransform);
    grow->onStart = {this, [this] { IfPresent::SetActive(frameTransform, true); }};
    Motions()->Add(grow);
}

void EscapeQuelmontSystemShutdownMessage::HideFrame(float startDelay) {
    if (!frameTransform)
        return;
    auto grow = MakeMotion<ScaleMotion>({FrameHideTime, Quadratic::easeOut, startDelay},
                                        Vector3(FrameLarge, FrameLarge, 1), frameTransform);
    grow->onComplete = {this, [this] { IfPresent::SetActive(frameTransform, false); }};
    Motions()->Add(grow);
}

// The squash is applied at once, but the new message appears only when the motion starts. The
// callers hide the previous message first, so during the delay the panel stands squashed with
// neither of the two.
void EscapeQuelmontSystemShutdownMessage::PlayContentMessageBounce(float startDelay,
                                                                   Ref<SceneObject> shown) {
    if (!contentObject)
        return;
    contentObject->SetLocalScale(BounceSquash);
    auto bounce = MakeMotion<ScaleMotion>({BounceTime, Elastic::easeOut, startDelay}, Vector3::One,
                                          contentObject);
    bounce->onStart = {this, [shown] { IfPresent::SetActive(shown, true); }};
    Motions()->Add(bounce);
}

void EscapeQuelmontSystemShutdownMessage::ShowActivatingMessage() {
    IfPresent::SetActive(waitingMessageObject, false);
    PlayContentMessageBounce(BounceDelay, activatingMessageObject);
}

void EscapeQuelmontSystemShutdownMessage::ShowActivatedMessage() {
    IfPresent::SetActive(activatingMessageObject, false);
    PlayContentMessageBounce(BounceDelay, activatedMessageObject);
}

// The cast cuts off the fraction, so the caller rounds up first; 0.4 would otherwise read 0 with
// time still left.
void EscapeQuelmontSystemShutdownMessage::SetRemainingTime(float seconds) {
    if (timeValueTextField)
        timeValueTextField->SetText(fmt::format("{}", int(seconds)));
}

void EscapeQuelmontSystemShutdownMessage::Pause() {
    if (const auto motions = GetComponent<MotionManager>())
        motions->Pause();
}

void EscapeQuelmontSystemShutdownMessage::Resume() {
    if (const auto motions = GetComponent<MotionManager>())
        motions->Resume();
}

void SystemsShutdownBehaviour::OnCreate() {
    EscapeQuelmontGameBehaviour::OnCreate();
    systemStatus = SystemStatus::DISABLED;
    // Taken once, inactive objects included, so the start and end calls go to the same list and
    // later additions get neither.
    if (gameManager && gameManager->environmentTransform)
        systemShutdownables =
            gameManager->environmentTransform->GetComponentsInChildren<ISceneSystemShutdownable>(
                Search::WithInactive);
}

// Needs a game manager. The HUD, its clock and the message may each be missing, and their steps
// are then skipped. The checkpoint is listened for last, when the track is already down.
void SystemsShutdownBehaviour::Startup() {
    EscapeQuelmontGameManager& manager = *gameManager;
    manager.sessionData.isTimerActive = false;
    if (const Ref<EscapeQuelmontHud> hud = manager.hud) {
        if (hud->clock)
            hud->clock->StartIconPulse();
        systemsShutdownMessage = hud->ShowSystemShutdownMessage(MessageInDelay);
        hud->OffsetRightContents(RightContentsOffset, RightContentsDelay);
    }
    if (systemsShutdownMessage)
        systemsShutdownMessage->ShowFrame(FrameShowDelay);
    for (const Ref<ISceneSystemShutdownable>& each : systemShutdownables)
        if (each)
            each->ShutdownActionStart();
    manager.onSystemsOfflineStarted();
    manager.onPlayerCheckpointReached.Add(this, &SystemsShutdownBehaviour::OnCheckpointReached);
}

// Takes itself off the event, so only the first checkpoint counts. The new status is what lets
// OnFrame start counting.
void SystemsShutdownBehaviour::OnCheckpointReached() {
    gameManager->onPlayerCheckpointReached.Remove(this,
                                                  &SystemsShutdownBehaviour::OnCheckpointReached);
    if (systemsShutdownMessage)
        systemsShutdownMessage->ShowActivatingMessage();
    systemStatus = SystemStatus::ACTIVATING;
}

// At 5 units a second the default wait of 5 lasts one second. Rounding up gives each number its
// full share: with 3.2 left the message says 4, and it says 0 only when the countdown is over.
void SystemsShutdownBehaviour::OnFrame() {
    if (systemStatus != SystemStatus::ACTIVATING)
        return;
    passedTime += ShutdownCountRate * Time::Delta();
    const float remaining = std::max(waitTime - passedTime, 0.0f);
    if (systemsShutdownMessage)
        systemsShutdownMessage->SetRemainingTime(std::ceil(remaining));
    if (remaining > 0)
        return;
    systemStatus = SystemStatus::ACTIVATED;
    if (gameManager->hud)
        gameManager->hud->OffsetRightContents(Vector3::Zero, RightContentsReturnDelay);
    // The track objects return here, while the session timer stays stopped until the message has
    // left.
    for (const Ref<ISceneSystemShutdownable>& each : systemShutdownables)
        if (each)
            each->ShutdownActionEnd();
    // Without a message there is nothing to call back, so the end is run directly.
    if (!systemsShutdownMessage) {
        OnMessageLeft();
        return;
    }
    systemsShutdownMessage->ShowActivatedMessage();
    systemsShutdownMessage->HideFrame(FrameHideDelay);
    systemsShutdownMessage->AnimateOut(MessageOutDelay,
                                       {this, &SystemsShutdownBehaviour::OnMessageLeft});
}

void SystemsShutdownBehaviour::OnMessageLeft() {
    Shutdown();
    Destroy(Ref(this));
}

// Undoes what Startup did to the clock. The listener is removed here as well, for an end that
// comes before any checkpoint was reached.
void SystemsShutdownBehaviour::Shutdown() {
    if (!gameManager)
        return;
    gameManager->sessionData.isTimerActive = true;
    if (gameManager->hud && gameManager->hud->clock)
        gameManager->hud->clock->StopIconPulse();
    gameManager->onSystemsOfflineEnded();
    gameManager->onPlayerCheckpointReached.Remove(this,
                                                  &SystemsShutdownBehaviour::OnCheckpointReached);
}

// Takes the message along when the behaviour goes first, for example while it still waits for a
// checkpoint.
void SystemsShutdownBehaviour::OnDestroy() {
    if (systemsShutdownMessage)
        Destroy(systemsShutdownMessage->GetObject());
}

}
