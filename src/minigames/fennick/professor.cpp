/*
 * Drives the animated professor and the messages shown over the game. The professor plays one clip
 * at a time through Play: animation events report back by clip name, and idle counts its loops
 * before it breaks into a random gesture and returns. Help messages slide or fade with motions and
 * destroy themselves once they are out. The start message waits with delayed callbacks, fires
 * animator triggers and passes the animation's end on to its listeners. Pausing has to stop both
 * the animators and whatever callbacks or motions are still running.
 */
#include "minigames/fennick/professor.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Fennick::SuperColliderProfessorWendelCharacterEyes, Dudu::EyeBlinker,
             Fields(leftEyeObject, rightEyeObject))
LUM_DESCRIBE(Fennick::SuperColliderProfessorWendelCharacter, Engine::Behaviour,
             Fields(currentAnimator, eyes, isDelayedWait, isPlayLocked),
             Watched(currentClipName, isWaiting),
             Methods(OnAnimEventAnimationComplete, OnAnimEventIdleComplete, OnAnimEventLookWait,
                     OnAnimEventEyesStopBlinking, OnAnimEventEyesResumeBlinking,
                     OnAnimEventEyesClosed, OnAnimEventEyesOpen, OnAnimEventBounceLanded,
                     OnAnimEventItchNoseStart, OnAnimEventAmazedStart))
LUM_DESCRIBE(Fennick::SuperColliderHelpMessage, Engine::Behaviour,
             Fields(containerTransform, canvasGroup, labelTextField, contentSizeFitter, maxWidth,
                    isInteractionEnabled))
LUM_DESCRIBE(Fennick::SuperColliderInteractionHelpMessage, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Fennick::GameHelpMessage, Engine::Behaviour, Fields(id))
LUM_DESCRIBE(Fennick::GameHelpPointerAnimation, Engine::Behaviour, Fields(id, currentAnimator))
LUM_DESCRIBE(Fennick::SuperColliderStartGameMessage, Engine::Behaviour,
             Fields(redBallCharacter, blueBallCharacter, currentAnimator, canvasGroup),
             Watched(isInteractionEnabled),
             Methods(OnAnimEventOnTransitionInComplete, OnAnimEventOnTransitionOutComplete))
LUM_DESCRIBE(Fennick::SuperColliderSmashMessage, Engine::Behaviour, Fields(currentAnimator),
             Methods(OnAnimPlayComplete))

namespace Fennick {
namespace {

using namespace Dudu;

// An idle spell lasts 6 loops plus a rounded random share of 6 more, so between 6 and 12.
constexpr int IdleLoopsMin = 6;
constexpr int IdleLoopsSpread = 6;
/// After its idle loops the professor looks around more often than he scratches his nose.
constexpr float LookAroundChance = 0.7f;
// Bounds in seconds for a held look, before the animation event's own timeAmount multiplies them.
constexpr float LookWaitMin = 1.5f;
constexpr float LookWaitMax = 3;
constexpr float HelpDrop = 200;
constexpr float HelpInTime = 0.4f;
constexpr float HelpOutTime = 0.3f;
constexpr float HintInTime = 0.6f;
constexpr float HintOutTime = 0.3f;

// Play clears this whole list before it sets a trigger. A trigger added for a new clip belongs
// here too, or it could stay set and fire after a later clip was asked for.
constexpr std::array AllTriggers = {
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::LOOK_DOWN,
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::LOOK_AROUND,
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::ANIMATE_IN,
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::AMAZED,
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::ITCHY_NOSE,
    SuperColliderProfessorWendelCharacter::AnimatorTriggerNames::IDLE,
};

}

void DressBall(Character& ball, const SuperColliderPlayerCharacterSettingsData& settings) {
    ball.SetEyesFeature(settings.eyes);
    ball.SetMouthFeature(settings.mouth);
    ball.SetOtherFeature(settings.other);
}

// Open and closed are shown by switching the eye objects on and off, so whatever is drawn behind
// them serves as the closed look. An eye that is not assigned is skipped.
void SuperColliderProfessorWendelCharacterEyes::ShowEyes(bool open) {
    for (const Ref<SceneObject>& eye : {leftEyeObject, rightEyeObject})
        if (eye)
            eye->SetActive(open);
}

// An animator assigned beforehand is kept; the search among the children is only a fallback.
void SuperColliderProfessorWendelCharacter::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
}

void SuperColliderProfessorWendelCharacter::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void SuperColliderProfessorWendelCharacter::SetAnimatorSpeed(float speed) {
    IfPresent::SetSpeed(currentAnimator, speed);
}

void SuperColliderProfessorWendelCharacter::ResetAllTriggers() {
    if (!currentAnimator)
        return;
    for (const char* trigger : AllTriggers)
        currentAnimator->ResetTrigger(trigger);
}

// The single way into a clip. It first undoes what the previous clip may have left behind: a
// pending wait, a stopped animator, closed eyes and unused triggers. When locked it returns false
// before changing anything, so the current clip goes on and the refused onComplete is never
// called.
bool SuperColliderProfessorWendelCharacter::Play(const char* trigger, Action<> onComplete,
                                                 bool ignoreLock) {
    if (isPlayLocked && !ignoreLock)
        return false;
    // A look wait from the clip being replaced would otherwise end in the middle of the new one
    // and change isWaiting and the animator speed.
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        Destroy(pending);
    isWaiting = false;
    // OnAnimEventLookWait may have stopped the animator, and a stopped animator would not play the
    // new clip.
    SetAnimatorSpeed(1);
    // The view compares the text of the names; comparing the two pointers would depend on where
    // the strings are stored.
    const bool isIdle = std::string_view(trigger) == AnimatorTriggerNames::IDLE;
    if (eyes) {
        // Blinking is left to chance only in idle. Other clips start with open eyes and can move
        // them through the eye events.
        eyes->canBlink = isIdle;
        eyes->SetOpen();
    }
    ResetAllTriggers();
    currentClipName.clear();
    if (currentAnimator)
        currentAnimator->SetTrigger(trigger);
    currentClipName = trigger;
    if (isIdle) {
        // A random value of 0.5 gives 6 + 3 = 9 loops.
        m_IdleLoopsLeft = IdleLoopsMin + Math::RoundToInt(IdleLoopsSpread * Random::Value());
        onIdlePlayCompleted = {this, &SuperColliderProfessorWendelCharacter::CountIdleLoop};
        return true;
    }
    // Without this, an idle event arriving during the new clip would still be counted and could
    // cut the clip short with a gesture.
    onIdlePlayCompleted = {};
    onPlayCompleted = {this, [this, onComplete] {
                           // Cleared before onComplete runs, because onComplete may start another
                           // clip that installs its own handler here. Clearing it afterwards would
                           // wipe that new handler.
                           onPlayCompleted = {};
                           if (onComplete)
                               onComplete();
                       }};
    return true;
}

// The entrance is the one clip that ignores isPlayLocked, so it plays even on a professor who is
// locked.
void SuperColliderProfessorWendelCharacter::PlayAnimateIn(Action<> onComplete) {
    Play(AnimatorTriggerNames::ANIMATE_IN, std::move(onComplete), true);
}

void SuperColliderProfessorWendelCharacter::PlayLookDown(Action<> onComplete) {
    Play(AnimatorTriggerNames::LOOK_DOWN, std::move(onComplete));
}

void SuperColliderProfessorWendelCharacter::PlayLookAround(Action<> onComplete) {
    Play(AnimatorTriggerNames::LOOK_AROUND, std::move(onComplete));
}

void SuperColliderProfessorWendelCharacter::PlayItchyNose(Action<> onComplete) {
    Play(AnimatorTriggerNames::ITCHY_NOSE, std::move(onComplete));
}

void SuperColliderProfessorWendelCharacter::PlayAmazed(Action<> onComplete) {
    Play(AnimatorTriggerNames::AMAZED, std::move(onComplete));
}

void SuperColliderProfessorWendelCharacter::PlayIdle() {
    Play(AnimatorTriggerNames::IDLE, {});
}

// Runs once for each finished idle loop. With 9 loops to go, the first eight calls only count down
// and the ninth picks a gesture, which leads back to PlayIdle and a fresh count. If the lock
// refuses the gesture, the count stays at zero or below, so each later loop tries again until one
// is accepted.
void SuperColliderProfessorWendelCharacter::CountIdleLoop() {
    if (--m_IdleLoopsLeft > 0)
        return;
    onPlayCompleted = {};
    const Action<> backToIdle{this, &SuperColliderProfessorWendelCharacter::PlayIdle};
    // A value of 0.69 looks around and 0.7 scratches the nose.
    if (Random::Value() < LookAroundChance)
        PlayLookAround(backToIdle);
    else
        PlayItchyNose(backToIdle);
}

void SuperColliderProfessorWendelCharacter::OnAnimEventAnimationComplete(
    const std::string& clipName) {
    // The clip's event has to pass the same name as the trigger that started it. A late event from
    // a clip that has been replaced does not match and is dropped, so it cannot finish the new
    // clip early.
    if (clipName == currentClipName && onPlayCompleted)
        onPlayCompleted();
}

void SuperColliderProfessorWendelCharacter::OnAnimEventIdleComplete() {
    if (onIdlePlayCompleted)
        onIdlePlayCompleted();
}

// Freezes the animation in the middle of a look. With isDelayedWait the hold ends by itself;
// without it the pose stays until something such as a new Play sets the speed again.
void SuperColliderProfessorWendelCharacter::OnAnimEventLookWait(float timeAmount) {
    isWaiting = true;
    SetAnimatorSpeed(0);
    if (!isDelayedWait)
        return;
    const Ref<DelayedCallbackBehaviour> wait = AddComponent<DelayedCallbackBehaviour>();
    // The event scales the random wait: a timeAmount of 2 holds the look for 3 to 6 seconds.
    wait->waitTime = Random::Range(LookWaitMin, LookWaitMax) * timeAmount;
    wait->onComplete = {this, &SuperColliderProfessorWendelCharacter::EndLookWait};
}

void SuperColliderProfessorWendelCharacter::EndLookWait() {
    isWaiting = false;
    SetAnimatorSpeed(1);
}

void SuperColliderProfessorWendelCharacter::OnAnimEventEyesStopBlinking() {
    if (eyes)
        eyes->canBlink = false;
}

void SuperColliderProfessorWendelCharacter::OnAnimEventEyesResumeBlinking() {
    if (eyes)
        eyes->canBlink = true;
}

void SuperColliderProfessorWendelCharacter::OnAnimEventEyesClosed() {
    if (eyes)
        eyes->SetClosed();
}

void SuperColliderProfessorWendelCharacter::OnAnimEventEyesOpen() {
    if (eyes)
        eyes->SetOpen();
}

// The pending look wait is paused along with the animator; otherwise it would run out during the
// pause and set the animator going again.
void SuperColliderProfessorWendelCharacter::Pause() {
    SetAnimatorSpeed(0);
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Pause();
}

void SuperColliderProfessorWendelCharacter::Resume() {
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Resume();
    // During a look wait the animator was already stopped before the pause. Starting it here would
    // cut the look short, so that is left to EndLookWait.
    if (!isWaiting)
        SetAnimatorSpeed(1);
}

// The resting place is remembered once, before any slide moves the container. Both AnimateIn and
// AnimateOut measure from it, so repeated slides do not add up.
void SuperColliderHelpMessage::OnCreate() {
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
}

Ref<MotionManager> SuperColliderHelpMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// The layout is rebuilt at once for the new text, but the width check is put off to the end of the
// frame by FitWidth, when the size can be read. Without a label nothing happens.
void SuperColliderHelpMessage::SetLabelText(const std::string& text) {
    if (!labelTextField)
        return;
    labelTextField->SetText(text);
    if (containerTransform)
        Layout::Rebuild(containerTransform->GetObject());
    StartRoutine(FitWidth());
}

Routine SuperColliderHelpMessage::FitWidth() {
    co_await EndOfFrame();
    // Only a container that is too wide is changed. With a maxWidth of 400, one that is 380 wide
    // keeps its size and one that is 520 wide is cut to 400.
    if (!containerTransform || containerTransform->GetSize().x <= maxWidth)
        co_return;
    // The fitter's width mode is changed before the fixed width is set and the layout rebuilt, so
    // that the rebuild works with the new width.
    if (contentSizeFitter)
        contentSizeFitter->SetWidthFit(SizeFit::Own);
    containerTransform->SetWidth(maxWidth);
    Layout::Rebuild(containerTransform->GetObject());
}

// The message is put 200 units away in y and slides back to its resting place. It stays
// transparent through startDelay and appears when the slide starts, so it is not seen waiting out
// of place. Without a container it returns at once and onComplete is not called.
void SuperColliderHelpMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (!containerTransform)
        return;
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(containerOriginPosition + Vector2{0, HelpDrop});
    const auto slide = MakeMotion<UIPositionMotion>({HelpInTime, Back::easeOut, startDelay},
                                                    containerOriginPosition, containerTransform);
    // Unscaled time lets the message move even while game time is slowed or stopped.
    slide->useUnscaledTime = true;
    slide->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                      }};
    slide->onComplete = {this, [onComplete] {
                             if (onComplete)
                                 onComplete();
                         }};
    Motions()->Add(slide);
}

void SuperColliderHelpMessage::AnimateOut(float startDelay, Action<> onComplete) {
    // Switched off before the slide begins, so a second click cannot start another slide and run
    // the ending twice.
    isInteractionEnabled = false;
    if (canvasGroup)
        canvasGroup->SetTakesPointer(false);
    if (!containerTransform) {
        Destroy(GetObject());
        return;
    }
    const auto slide = MakeMotion<UIPositionMotion>({HelpOutTime, Back::easeIn, startDelay},
                                                    containerOriginPosition + Vector2{0, HelpDrop},
                                                    containerTransform);
    slide->useUnscaledTime = true;
    slide->onComplete = {this, [this, onComplete] {
                             // The callback comes before the destruction, so the message still
                             // exists while its listener runs.
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
    Motions()->Add(slide);
}

void SuperColliderHelpMessage::OnPointerClick(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        AnimateOut(0, {});
}

void SuperColliderHelpMessage::Pause() {
    Motions()->Pause();
}

void SuperColliderHelpMessage::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> SuperColliderInteractionHelpMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Only the alpha changes here, so a hint without a canvas group has nothing to animate and stays
// as it is.
void SuperColliderInteractionHelpMessage::AnimateIn(float startDelay) {
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(0);
    Motions()->Add(MakeMotion<AlphaCanvasGroupMotion>({HintInTime, Quadratic::easeOut, startDelay},
                                                      1.0f, canvasGroup));
}

void SuperColliderInteractionHelpMessage::AnimateOut() {
    // With nothing to fade, the hint is removed at once; otherwise it goes when the fade has
    // finished.
    if (!canvasGroup) {
        Destroy(GetObject());
        return;
    }
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({HintOutTime}, 0.0f, canvasGroup);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    Motions()->Add(fade);
}

void SuperColliderInteractionHelpMessage::Pause() {
    Motions()->Pause();
}

void SuperColliderInteractionHelpMessage::Resume() {
    Motions()->Resume();
}

void GameHelpPointerAnimation::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void GameHelpPointerAnimation::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

void SuperColliderStartGameMessage::OnCreate() {
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // Takes the first saved look for the colour. A player who has none gets default settings with
    // just the type filled in, so Dress always receives a value for both balls.
    const auto settings = [&player](CharacterBallType type) {
        for (const SuperColliderPlayerCharacterSettingsData& ball :
             player.characterCustomisationSettings)
            if (ball.type == type)
                return ball;
        return SuperColliderPlayerCharacterSettingsData{.type = type};
    };
    Dress(settings(CharacterBallType::RED), settings(CharacterBallType::BLUE));
}

void SuperColliderStartGameMessage::Dress(const SuperColliderPlayerCharacterSettingsData& red,
                                          const SuperColliderPlayerCharacterSettingsData& blue) {
    if (redBallCharacter)
        DressBall(*redBallCharacter, red);
    if (blueBallCharacter)
        DressBall(*blueBallCharacter, blue);
    // The layer is set after dressing, so that it covers the children the balls have once their
    // features are in place.
    for (const Ref<Character>& ball : {redBallCharacter, blueBallCharacter})
        if (ball)
            ball->SetChildrenToLayer(LayerName::UI);
}

// Hidden at once and shown by TransitionIn after the delay, so the message does not appear in its
// unanimated state while it waits.
void SuperColliderStartGameMessage::PlayTransitionIn(float startDelay) {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    const Ref<DelayedCallbackBehaviour> wait = AddComponent<DelayedCallbackBehaviour>();
    wait->waitTime = startDelay;
    wait->onComplete = {this, &SuperColliderStartGameMessage::TransitionIn};
}

void SuperColliderStartGameMessage::TransitionIn() {
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
    if (currentAnimator)
        currentAnimator->SetTrigger("Transition In");
}

void SuperColliderStartGameMessage::PlayTransitionOut(float startDelay) {
    // Cleared at the start of the delay and not at its end, so that clicks during the wait cannot
    // queue a second transition.
    isInteractionEnabled = false;
    if (canvasGroup)
        canvasGroup->SetTakesPointer(false);
    const Ref<DelayedCallbackBehaviour> wait = AddComponent<DelayedCallbackBehaviour>();
    wait->waitTime = startDelay;
    wait->onComplete = {this, &SuperColliderStartGameMessage::TransitionOut};
}

// Listeners hear of the start before the animation is triggered. The end is reported separately,
// by the animation event that calls onTransitionOutComplete, and the message does not destroy
// itself.
void SuperColliderStartGameMessage::TransitionOut() {
    if (onTransitionOutStarted)
        onTransitionOutStarted();
    if (currentAnimator)
        currentAnimator->SetTrigger("Transition Out");
}

void SuperColliderStartGameMessage::OnAnimEventOnTransitionInComplete() {
    if (onTransitionInComplete)
        onTransitionInComplete();
}

void SuperColliderStartGameMessage::OnAnimEventOnTransitionOutComplete() {
    if (onTransitionOutComplete)
        onTransitionOutComplete();
}

void SuperColliderStartGameMessage::OnPointerClick(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        PlayTransitionOut(0);
}

// A transition may still be waiting in a delayed callback when the pause comes. Pausing it too
// keeps the message from appearing or leaving while the game is paused.
void SuperColliderStartGameMessage::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Pause();
}

void SuperColliderStartGameMessage::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Resume();
}

// The message lives for one play of its animation: the event at the end of the clip removes it, so
// pausing the animator also puts off its removal.
void SuperColliderSmashMessage::OnAnimPlayComplete() {
    Destroy(GetObject());
}

void SuperColliderSmashMessage::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void SuperColliderSmashMessage::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

}
