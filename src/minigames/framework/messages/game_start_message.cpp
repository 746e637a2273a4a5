/*
 * Shows the message that leads into play, in three stages that the caller starts one by one:
 * AnimateIn, StartCountdown and AnimateOut. None of them starts the next, so the caller links them
 * through the completion callbacks. The resting positions stored in OnCreate are the reference for
 * every slide. The count is an update behaviour under its own id, and the two transitions share
 * another.
 */
#include "minigames/framework/messages/game_start_message.h"

#include "engine/render/particles.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::GameStartMessage, Engine::Behaviour,
             Fields(canvasGroup, contentCanvasGroup, infoCanvasGroup, messageCanvasGroup,
                    contentTransform, messageTransform, infoTransform, backgroundImage,
                    spinnerObject, startingMessageObject, getReadyMessageObject, timeTextField,
                    infoTextField),
             Watched(m_Count))

namespace Dudu {

namespace {

constexpr float CountFrom = 3;
/// The count runs at this many times the game's speed.
constexpr float CountSpeed = 2;
constexpr float DimmedAlpha = 0.8f;
constexpr std::string_view CountDownId = "countDown";
constexpr std::string_view TransitionId = "transition";

}

// These must be read before any slide moves the parts; a position read halfway would become the
// new resting place.
void GameStartMessage::OnCreate() {
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
    m_MessageOrigin = messageTransform->GetAnchoredPosition();
    m_InfoOrigin = infoTransform->GetAnchoredPosition();
}

void GameStartMessage::SetInfoText(const std::string& text) {
    infoTextField->SetText(text);
}

// Inactive particle systems are included too. Without clear, emission stops or starts but the
// particles already in the air live on.
void GameStartMessage::SetParticlesEmitting(bool emitting, bool clear) {
    for (const Ref<Particles>& particles :
         GetComponentsInChildren<Particles>(Search::WithInactive)) {
        particles->SetEmissionEnabled(emitting);
        if (clear)
            particles->Clear();
    }
}

void GameStartMessage::AnimateIn(float startDelay, Action<> onComplete) {
    startingMessageObject->SetActive(true);
    getReadyMessageObject->SetActive(false);
    SetParticlesEmitting(false, true);
    canvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    // The content starts 150 units below its place and rises into it.
    contentTransform->SetAnchoredPosition(m_ContentOrigin + Vector2(0, -150));
    const auto group =
        MakeGroup({MakeMotion<AlphaImageMotion>({0.6f}, DimmedAlpha, backgroundImage),
                   MakeMotion<UIPositionMotion>({0.3f}, m_ContentOrigin, contentTransform),
                   MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1, contentCanvasGroup)},
                  this);
    group->startDelay = startDelay;
    // The whole message stays at alpha 0 through the start delay and appears only when the group
    // begins to move. From then on the backdrop takes longest, 0.6 s.
    group->onStart = {this, [this] {
                          canvasGroup->SetAlpha(1);
                          SetParticlesEmitting(true, false);
                      }};
    group->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, group, std::string(TransitionId));
}

void GameStartMessage::StartCountdown(Action<> onComplete) {
    m_Count = int(CountFrom);
    m_PassedTime = 0;
    timeTextField->SetText(std::to_string(m_Count));
    m_OnCountdownComplete = std::move(onComplete);
    // A count that is still running is removed first, so that a restart does not advance the time
    // twice per frame. Its callback has been replaced by then and will not be called.
    ComponentExtensions::RemoveUpdateBehaviour(this, CountDownId);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &GameStartMessage::UpdateCountdown},
                                            std::string(CountDownId));
}

// With two counted seconds per real one, 3 shows until 0.25 s, 2 until 0.75 s and 1 until 1.25 s.
// The get-ready message then takes over, and the callback follows at 1.5 s.
void GameStartMessage::UpdateCountdown() {
    m_PassedTime += Time::Delta() * CountSpeed;
    // The clamp makes the last value exactly 0 even when a frame overshoots, which the comparison
    // at the end relies on.
    const float left = std::max(CountFrom - m_PassedTime, 0.0f);
    // Halves go to the even number, so the first count stays half as long as the others.
    const int count = int(std::nearbyint(left));
    // The text is set only when the number changes. A long frame can skip a number, going from 3
    // straight to 1 for example.
    if (count != m_Count) {
        m_Count = count;
        timeTextField->SetText(std::to_string(count));
        if (count == 0) {
            // The text has just become 0, but its object is hidden in the same step, so the player
            // does not see a zero.
            timeTextField->GetObject()->SetActive(false);
            spinnerObject->SetActive(false);
            startingMessageObject->SetActive(false);
            getReadyMessageObject->SetActive(true);
            getReadyMessageObject->SetLocalScale({0.3f, 0.3f, 1});
            ComponentExtensions::AddMotionBehaviour(
                this, MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut}, Vector3::One,
                                              getReadyMessageObject));
        }
    }
    if (left == 0) {
        ComponentExtensions::RemoveUpdateBehaviour(this, CountDownId);
        // The member is emptied before the call, so a callback that starts a new countdown does
        // not have its own callback wiped afterwards.
        std::exchange(m_OnCountdownComplete, {})();
    }
}

void GameStartMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // Input is cut off at once, not after the start delay.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    // Puts the message and the content's alpha at their full, resting state, so that the exit also
    // looks right after an entrance that was cut short.
    messageTransform->SetAnchoredPosition(m_MessageOrigin);
    contentCanvasGroup->SetAlpha(1);
    // The message leaves to the left and the info to the right 0.05 s later. Each fades only in
    // the last 0.1 s of its slide, and the backdrop ends last, at 0.4 s.
    const auto group = MakeGroup(
        {MakeMotion<AlphaImageMotion>({0.4f}, 0, backgroundImage),
         MakeMotion<UIPositionMotion>({0.3f, Back::easeIn}, m_MessageOrigin + Vector2(-300, 0),
                                      messageTransform),
         MakeMotion<UIPositionMotion>({0.3f, Back::easeIn, 0.05f}, m_InfoOrigin + Vector2(300, 0),
                                      infoTransform),
         MakeMotion<AlphaCanvasGroupMotion>({0.1f, Quadratic::easeOut, 0.25f}, 0, infoCanvasGroup),
         MakeMotion<AlphaCanvasGroupMotion>({0.1f, Quadratic::easeOut, 0.2f}, 0,
                                            messageCanvasGroup)},
        this);
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          SetParticlesEmitting(false, false);
                          onAnimateOutStart();
                      }};
    // Both callbacks run before the object is destroyed, so they can still use the message.
    group->onComplete = {this, [this, onComplete] {
                             onAnimateOutCompleted();
                             onComplete();
                             Destroy(GetObject());
                         }};
    ComponentExtensions::AddMotionBehaviour(this, group, std::string(TransitionId));
}

}
