/*
 * Runs the messages around the start of play: the how-to-play panel, the level banner with its
 * counting score, and the countdowns before a start and after a pause. Each one puts its waits and
 * movements into its motions or a delayed callback and tells its owner through callbacks when a
 * stage is over. Taps and keys count only while isInteractionEnabled is set. The panel, the banner
 * and the start countdown destroy their own objects at the end; the resume countdown only reports
 * that it is done.
 */
#include "minigames/escape_ride/level_start.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

// The members are listed by name, so a rename in a class has to be followed here. The banner's
// OnAnimEvent methods are not called directly in this code, yet its leaving ends in one of them.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontHowToPlayInfoMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(backgroundImage, canvasGroup, panelCanvasGroup, panelTransform,
                    tapToStartMessageObject, keyboardControlsObject, startTextField,
                    isInteractionEnabled))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontStartGameLevelMessage,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(scoreTitleTextField, scoreValueTextField, levelTextField, currentAnimator,
                    canvasGroup, isInteractionEnabled),
             Watched(isAnimatedIn, isAnimatingOut, currentValue, targetValue),
             Methods(OnAnimEventShowScoreStarted, OnAnimEventAnimateInDone,
                     OnAnimEventAnimateOutStarted, OnAnimEventAnimateOutDone))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontStartGameCountdown,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(currentValue, containerTransform, progressObject, completeMessageObject,
                    numTextField))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResumePlayCountdown,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontMessage,
             Fields(currentValue, numTextField, isInteractionEnabled))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// The how-to-play panel.
constexpr float PanelDrop = 300;
// Degrees by which the panel is turned before it comes in; it swings back to level on the way.
constexpr float PanelTiltMin = 5;
constexpr float PanelTiltMax = 10;
// Shared by the panel's move, turn and fade, so that they begin together, just after the
// background starts to darken.
constexpr float PanelInDelay = 0.1f;
constexpr float StartPanelInTime = 0.4f;
constexpr float PanelTurnTime = 0.3f;
constexpr float DimAlpha = 0.4f;
constexpr float DimTime = 0.5f;
constexpr float PanelFadeTime = 0.2f;
constexpr Vector3 TapPulse{0.2f, 0.2f, 0};
constexpr float TapPulseTime = 0.4f;
constexpr float PanelLeaveDrop = 900;
constexpr float PanelLeaveTime = 0.6f;
constexpr float PanelSpinDelay = 0.1f;
constexpr float PanelSpinTime = 0.4f;
/// Degrees a frame.
constexpr float PanelSpinStep = 1;
// The fade begins at 0.5 s and takes 0.1 s, so it ends with the 0.6 s drop and the panel stays
// visible for most of its fall.
constexpr float PanelFadeOutDelay = 0.5f;
constexpr float PanelFadeOutTime = 0.1f;
constexpr char TouchStartText[] = "TAP TO START";
constexpr char KeyStartText[] = "HIT SPACE KEY TO START";

// The banner.
constexpr char ShowTrigger[] = "Show";
constexpr char HideTrigger[] = "Hide";
constexpr char ScoreLoopSound[] = "scoreLoop";
constexpr float CountRate = 250;
constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 2;
constexpr float LoopVolumeMin = 0.1f;
constexpr float LoopVolumeMax = 0.3f;
constexpr float WhitenTime = 0.3f;

// The countdowns.
constexpr float StartFirstDelay = 0.7f;
constexpr float StartStepDelay = 0.7f;
constexpr float StartPopScale = 1.5f;
constexpr float StartPopTime = 0.25f;
constexpr float GoScale = 1.3f;
constexpr float GoGrowTime = 0.25f;
constexpr float GoTilt = 12;
constexpr float GoTiltTime = 0.15f;
constexpr float GoTiltDelay = 0.1f;
constexpr float ResumeFirstDelay = 0.3f;
constexpr float ResumeStepDelay = 0.3f;
constexpr float ResumePopTime = 0.1f;
constexpr float ResumeEndDelay = 0.1f;
// The countdowns' cues: one for each number shown, and the start. They outlast the countdown,
// which is gone as soon as its "GO!" is over.
constexpr char CountSound[] = "count";
constexpr char GoSound[] = "go";

bool WasStartKeyPressed() {
    return Input::WasConfirmPressed();
}

}

// The how-to-play panel.

void EscapeQuelmontHowToPlayInfoMessage::OnCreate() {
    // Taken before AnimateIn shifts the panel: both the way in and the way out are measured from
    // this position.
    if (panelTransform)
        panelOriginPosition = panelTransform->GetAnchoredPosition();
    // Without a manager the text, the key list and the panel's size stay as they were authored.
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    if (manager->isTouchEnabled) {
        IfPresent::SetText(startTextField, TouchStartText);
        if (keyboardControlsObject)
            keyboardControlsObject->GetObject()->SetActive(false);
        return;
    }
    IfPresent::SetText(startTextField, KeyStartText);
    // The key list is shown only while the session's play count is still 0; after that the panel
    // keeps its smaller size.
    const bool showsKeys = manager->sessionData.playCount == 0;
    if (keyboardControlsObject)
        keyboardControlsObject->GetObject()->SetActive(showsKeys);
    // The panel grows by the height of the key list to make room for it: 400 with a list of 120
    // becomes 520.
    if (showsKeys && panelTransform && keyboardControlsObject)
        panelTransform->SetSizeDelta(panelTransform->GetSizeDelta() +
                                     Vector2(0, keyboardControlsObject->GetSizeDelta().y));
}

// With interaction off the back key is not claimed either. A start key in the same frame is enough
// by itself and leaves the back key unclaimed.
void EscapeQuelmontHowToPlayInfoMessage::OnFrame() {
    // The card has no other way back: Escape, or a phone's back key, puts it away as a tap does.
    if (isInteractionEnabled && (WasStartKeyPressed() || BackKey::Claim(*GetObject())))
        Dismiss();
}

void EscapeQuelmontHowToPlayInfoMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        Dismiss();
}

// Interaction goes off first, so a second tap or key during the way out cannot begin another one.
// The owner hears of it when the panel has left, not at the tap.
void EscapeQuelmontHowToPlayInfoMessage::Dismiss() {
    isInteractionEnabled = false;
    AnimateOut(0);
}

// The starting pose is set at once, not after the delay, so the panel does not show in its resting
// place while it waits. Interaction is not switched on here: isInteractionEnabled keeps the value
// it had.
void EscapeQuelmontHowToPlayInfoMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (backgroundImage)
        backgroundImage->SetColor(Color::Black.WithAlpha(0));
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(false);
    }
    if (panelCanvasGroup)
        panelCanvasGroup->SetAlpha(0);
    std::vector<MotionPtr> motions;
    if (panelTransform) {
        panelTransform->SetAnchoredPosition(panelOriginPosition - Vector2(0, PanelDrop));
        const Ref<SceneObject> panel = panelTransform->GetObject();
        panel->SetLocalEulerAngles(
            {0, 0, RandomUtil::GetRangeDirection(PanelTiltMin, PanelTiltMax)});
        motions.push_back(MakeMotion<AnchoredPositionMotion>(
            {StartPanelInTime, Back::easeOut, PanelInDelay}, panelOriginPosition, panelTransform));
        motions.push_back(MakeMotion<RotationMotion>({PanelTurnTime, Back::easeOut, PanelInDelay},
                                                     Vector3::Zero, panel, true));
    }
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({DimTime}, DimAlpha, backgroundImage));
    if (panelCanvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>(
            {PanelFadeTime, Quadratic::easeOut, PanelInDelay}, 1.0f, panelCanvasGroup));
    auto in = MakeGroup(motions, GetObject());
    in->startDelay = startDelay;
    // The canvas group goes straight to full alpha when the motions start, because the background
    // and the panel have alphas of their own, still at 0, and do the actual fading.
    in->onStart = {this, [this] {
                       if (canvasGroup) {
                           canvasGroup->SetInteractable(true);
                           canvasGroup->SetAlpha(1);
                       }
                   }};
    // The prompt starts to pulse only once the panel has settled. onComplete is called whether or
    // not there is a prompt.
    in->onComplete = {this, [this, onComplete] {
                          if (tapToStartMessageObject)
                              Motions()->Add(MotionUtil::ScalePulse(TapPulse, TapPulseTime, -1,
                                                                    tapToStartMessageObject));
                          if (onComplete)
                              onComplete();
                      }};
    Motions()->Add(in);
}

// Clears the interaction flag itself too, since it can be called without going through Dismiss.
void EscapeQuelmontHowToPlayInfoMessage::AnimateOut(float startDelay, Action<> onComplete) {
    isInteractionEnabled = false;
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    if (tapToStartMessageObject) {
        // The pulse has to go before the scale is put back, or it would write its own scale over
        // it again.
        Motions()->Remove(tapToStartMessageObject);
        tapToStartMessageObject->SetLocalScale(Vector3::One);
    }
    std::vector<MotionPtr> motions;
    if (panelTransform) {
        motions.push_back(MakeMotion<AnchoredPositionMotion>(
            {PanelLeaveTime, Back::easeIn}, panelOriginPosition - Vector2(0, PanelLeaveDrop),
            panelTransform));
        // The panel tumbles a little as it drops, one way or the other.
        auto spin = MakeDelay(PanelSpinTime);
        spin->startDelay = PanelSpinDelay;
        // The direction is drawn once and kept for the whole tumble. The delay moves nothing
        // itself; its update adds the step to the current angle, so 0.4 s at 60 updates a second
        // turns the panel by about 24 degrees.
        const float step = RandomUtil::GetDirection(PanelSpinStep);
        const Ref<SceneObject> panel = panelTransform->GetObject();
        spin->onUpdate = {this, [panel, step] {
                              if (panel)
                                  panel->SetLocalEulerAngles(
                                      {0, 0, panel->GetLocalEulerAngles().z + step});
                          }};
        motions.push_back(spin);
    }
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({DimTime}, 0.0f, backgroundImage));
    if (panelCanvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>(
            {PanelFadeOutTime, Quadratic::easeOut, PanelFadeOutDelay}, 0.0f, panelCanvasGroup));
    auto out = MakeGroup(motions, GetObject());
    out->startDelay = startDelay;
    // Both callbacks run before the object is destroyed, the lasting onAnimateOutCompleted ahead
    // of the one given to this call.
    out->onComplete = {this, [this, onComplete] {
                           if (onAnimateOutCompleted)
                               onAnimateOutCompleted();
                           if (onComplete)
                               onComplete();
                           Destroy(GetObject());
                       }};
    Motions()->Add(out);
}

// The banner.

void EscapeQuelmontStartGameLevelMessage::OnCreate() {
    // Clears whatever text was authored, so nothing stale shows before the level and the score are
    // set.
    IfPresent::SetText(scoreValueTextField, "");
    IfPresent::SetText(levelTextField, "");
}

void EscapeQuelmontStartGameLevelMessage::SetLevelText(const std::string& text) {
    IfPresent::SetText(levelTextField, text);
}

std::string EscapeQuelmontStartGameLevelMessage::ScoreText(int value) {
    return fmt::format("+{} pts", StringUtil::ToNumber(float(value)));
}

// Only the text takes the value. After 300 has been shown currentValue is still 0, so the next
// count runs up from 0 and its length depends on its target alone.
void EscapeQuelmontStartGameLevelMessage::SetScoreValue(int value) {
    // The count always starts afresh from nothing.
    currentValue = 0;
    IfPresent::SetText(scoreValueTextField, ScoreText(value));
}

// Works once: later calls return at the flag. The banner stays at alpha 0 until the delay is over
// and the animator is told to show it.
void EscapeQuelmontStartGameLevelMessage::AnimateIn(float startDelay) {
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(true);
    }
    // Coming in and leaving share this callback id, so a banner told to leave while it still waits
    // to appear loses its pending Show.
    ComponentExtensions::StopDelayCallback(Ref(this), CallbackId::playAnimator);
    ComponentExtensions::DelayCallback(Ref(this), CallbackId::playAnimator, startDelay,
                                       {this, [this] {
                                            if (canvasGroup)
                                                canvasGroup->SetAlpha(1);
                                            if (currentAnimator)
                                                currentAnimator->SetTrigger(ShowTrigger);
                                        }});
}

// Only begins the way out. The object lives on until the animation reports its end in
// OnAnimEventAnimateOutDone.
void EscapeQuelmontStartGameLevelMessage::AnimateOut(float startDelay) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    if (canvasGroup)
        canvasGroup->SetInteractable(false);
    ComponentExtensions::StopDelayCallback(Ref(this), CallbackId::playAnimator);
    // The count runs on until the banner really goes, and then shows its end at once.
    ComponentExtensions::DelayCallback(Ref(this), CallbackId::playAnimator, startDelay,
                                       {this, [this] {
                                            if (currentAnimator)
                                                currentAnimator->SetTrigger(HideTrigger);
                                            // Clearing the motions also drops a count that is
                                            // still running, and its completion with it, so the
                                            // loop, the final number and the white colour are
                                            // settled here by hand. Left in place, the count would
                                            // write a number from midway over the final one.
                                            StopLoop();
                                            SetScoreValue(targetValue);
                                            Whiten(Color::White);
                                            Motions()->Clear();
                                        }});
}

// Seconds for a count at 250 points a second, held between 0.3 and 2: 100 points take 0.4 s, 50
// would take 0.2 s and get 0.3 s, and 1000 would take 4 s and get 2 s.
float EscapeQuelmontStartGameLevelMessage::CountDuration(int from, int to) {
    return std::clamp(float(std::abs(to - from)) / CountRate, CountMinTime, CountMaxTime);
}

// A new count replaces the one before it, as two at once would both write the score text. The
// target is kept so that leaving early can still show the full score.
void EscapeQuelmontStartGameLevelMessage::AnimateScoreValueTo(int value, float startDelay) {
    targetValue = value;
    Motions()->RemoveById(MotionId::valueTo);
    m_Count =
        MakeMotion<NumberMotion>({CountDuration(currentValue, value), Linear::easeNone, startDelay},
                                 float(currentValue), float(value));
    m_Count->id = MotionId::valueTo;
    m_CountTime = 0;
    m_Count->onStart = {this, &EscapeQuelmontStartGameLevelMessage::OnCountStarted};
    m_Count->onApply.Add(this, &EscapeQuelmontStartGameLevelMessage::OnCounted);
    m_Count->onComplete = {this, &EscapeQuelmontStartGameLevelMessage::OnCountDone};
    Motions()->Add(m_Count);
}

// Hooked to the start of the count, not to its being added, so the loop is silent through the
// start delay. Without an AudioPlayer there is no channel and the count runs without sound.
void EscapeQuelmontStartGameLevelMessage::OnCountStarted() {
    if (const auto audio = GetComponent<AudioPlayer>())
        scoreLoopAudioChannel =
            audio->PlayAudio(ScoreLoopSound, LoopVolumeMin, AudioLayerType::SFX, 1, 0, true);
}

void EscapeQuelmontStartGameLevelMessage::OnCounted(float value) {
    SetScoreValue(int(std::round(value)));
    if (scoreLoopAudioChannel && m_Count) {
        // The motion's time includes its start delay, which is taken off so that the volume
        // follows the counting alone. At 1.15 s, halfway between 0.3 and 2, the loop plays at 0.2,
        // halfway between its two volumes; short counts therefore stay quiet.
        const float elapsed = m_Count->time - m_Count->startDelay;
        scoreLoopAudioChannel->SetVolume(Math::Lerp(
            LoopVolumeMin, LoopVolumeMax, Math::InverseLerp(CountMinTime, CountMaxTime, elapsed)));
    }
}

// The title and the value are both driven from the value's colour, so they turn white together.
// Without a value text the motion starts from white.
void EscapeQuelmontStartGameLevelMessage::OnCountDone() {
    const Color from = scoreValueTextField ? scoreValueTextField->GetColor() : Color::White;
    auto whiten = MakeMotion<ColorMotion>({WhitenTime, Elastic::easeOut}, from, Color::White);
    whiten->onApply.Add(this, &EscapeQuelmontStartGameLevelMessage::Whiten);
    Motions()->Add(whiten);
    StopLoop();
}

void EscapeQuelmontStartGameLevelMessage::Whiten(Color color) {
    if (scoreValueTextField)
        scoreValueTextField->SetColor(color);
    if (scoreTitleTextField)
        scoreTitleTextField->SetColor(color);
}

// Reached from the end of a count and from the banner's leaving, so it also runs when no loop was
// started or when it has already been stopped.
void EscapeQuelmontStartGameLevelMessage::StopLoop() {
    StopChannel(scoreLoopAudioChannel);
}

void EscapeQuelmontStartGameLevelMessage::OnFrame() {
    // The flag stays set while the banner leaves; further presses do nothing because AnimateOut
    // returns once it has begun.
    if (isInteractionEnabled && (Input::WasConfirmPressed() || Input::WasPressed(Key::Up)))
        AnimateOut(0);
}

void EscapeQuelmontStartGameLevelMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

// The animator is halted by its speed, besides what the base class pauses, so the animation and
// the events along it wait for Resume.
void EscapeQuelmontStartGameLevelMessage::Pause() {
    EscapeQuelmontMessage::Pause();
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void EscapeQuelmontStartGameLevelMessage::Resume() {
    EscapeQuelmontMessage::Resume();
    // Playback goes on at speed 1, whatever it was before the pause.
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void EscapeQuelmontStartGameLevelMessage::OnAnimEventShowScoreStarted() {
    if (onShowScoreStarted)
        onShowScoreStarted();
}

void EscapeQuelmontStartGameLevelMessage::OnAnimEventAnimateInDone() {
    if (onAnimateInComplete)
        onAnimateInComplete();
}

void EscapeQuelmontStartGameLevelMessage::OnAnimEventAnimateOutStarted() {
    if (onAnimateOutStarted)
        onAnimateOutStarted();
}

// The hide animation must reach this event, since nothing else here destroys the banner. The owner
// is told first, while the object is still there.
void EscapeQuelmontStartGameLevelMessage::OnAnimEventAnimateOutDone() {
    if (onAnimateOutComplete)
        onAnimateOutComplete();
    Destroy(GetObject());
}

// The countdowns.

void EscapeQuelmontStartGameCountdown::OnCreate() {
    // The first number is on show from creation, so currentValue has to be set by then.
    IfPresent::SetText(numTextField, std::to_string(currentValue));
    if (progressObject)
        progressObject->SetActive(true);
    if (completeMessageObject)
        completeMessageObject->SetActive(false);
}

// The first number is already showing, so this only sounds its cue and starts the first wait.
// Counting from 3, the steps come 0.7 s apart and "GO!" appears 2.1 s after Play, plus any start
// delay.
void EscapeQuelmontStartGameCountdown::Play(float startDelay) {
    EscapeQuelmontGameManager::PlayLastingSound(*this, CountSound);
    PlayNext(startDelay + StartFirstDelay);
}

// Each step sets up the next wait, so no more than one is pending at a time.
void EscapeQuelmontStartGameCountdown::PlayNext(float delay) {
    auto wait = MakeDelay(delay, {this, &EscapeQuelmontStartGameCountdown::Step});
    wait->targetObject = GetObject();
    Motions()->Add(wait, false);
}

// Counts down before it shows anything: from 3 the first step shows 2. The end is tested as
// exactly 0, so currentValue has to start at 1 or more.
void EscapeQuelmontStartGameCountdown::Step() {
    --currentValue;
    EscapeQuelmontGameManager::PlayLastingSound(*this, currentValue != 0 ? CountSound : GoSound);
    if (currentValue != 0) {
        IfPresent::SetText(numTextField, std::to_string(currentValue));
        if (containerTransform) {
            // The container jumps to one and a half times its size and springs back to 1, which
            // makes each new number pop.
            containerTransform->SetLocalScale(Vector3::One * StartPopScale);
            Motions()->Add(MakeMotion<ScaleMotion>({StartPopTime, Elastic::easeOut}, 1.0f,
                                                   containerTransform));
        }
        PlayNext(StartStepDelay);
        return;
    }
    if (progressObject)
        progressObject->SetActive(false);
    // With no finishing message to show, the countdown ends here at once.
    if (!completeMessageObject) {
        Destroy(GetObject());
        if (onComplete)
            onComplete();
        return;
    }
    completeMessageObject->SetActive(true);
    // The tilt starts 0.1 s late and takes 0.15 s, so it ends together with the 0.25 s growth, and
    // the countdown finishes then.
    auto go =
        MakeGroup({MakeMotion<ScaleMotion>({GoGrowTime}, GoScale, completeMessageObject),
                   MakeMotion<RotationMotion>({GoTiltTime, Quadratic::easeOut, GoTiltDelay},
                                              Vector3(0, 0, GoTilt), completeMessageObject, true)},
                  GetObject());
    go->onComplete = {this, [this] {
                          Destroy(GetObject());
                          if (onComplete)
                              onComplete();
                      }};
    Motions()->Add(go);
}

void EscapeQuelmontResumePlayCountdown::OnCreate() {
    IfPresent::SetText(numTextField, std::to_string(currentValue));
}

// Built like the start countdown but quicker: from 3 it takes three waits of 0.3 s and a last one
// of 0.1 s, 1 s in all.
void EscapeQuelmontResumePlayCountdown::Play(float startDelay) {
    EscapeQuelmontGameManager::PlayLastingSound(*this, CountSound);
    PlayNext(startDelay + ResumeFirstDelay);
}

void EscapeQuelmontResumePlayCountdown::PlayNext(float delay) {
    auto wait = MakeDelay(delay, {this, &EscapeQuelmontResumePlayCountdown::Step});
    wait->targetObject = GetObject();
    Motions()->Add(wait, false);
}

void EscapeQuelmontResumePlayCountdown::Step() {
    --currentValue;
    EscapeQuelmontGameManager::PlayLastingSound(*this, currentValue != 0 ? CountSound : GoSound);
    if (currentValue != 0) {
        IfPresent::SetText(numTextField, std::to_string(currentValue));
        if (numTextField) {
            // The number's own object is scaled here. Its pop takes 0.1 s, well within the 0.3 s
            // before the next number.
            const Ref<SceneObject> number = numTextField->GetObject();
            number->SetLocalScale(Vector3::One * StartPopScale);
            Motions()->Add(
                MakeMotion<ScaleMotion>({ResumePopTime, Elastic::easeOut}, 1.0f, number));
        }
        PlayNext(ResumeStepDelay);
        return;
    }
    // The number is hidden instead of showing 0. There is no finishing message, just a short wait
    // before play is handed back.
    if (numTextField)
        numTextField->GetObject()->SetActive(false);
    auto wait = MakeDelay(ResumeEndDelay, {this, &EscapeQuelmontResumePlayCountdown::Complete});
    wait->targetObject = GetObject();
    Motions()->Add(wait, false);
}

// Both the last wait and a tap end up here. It only passes the news on: it neither destroys the
// object nor stops a wait still pending, so taking the countdown away is up to the receiver of
// onComplete.
void EscapeQuelmontResumePlayCountdown::Complete() {
    if (onComplete)
        onComplete();
}

// A tap skips whatever is left of the countdown and reports it done at once, without the start
// cue.
void EscapeQuelmontResumePlayCountdown::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        Complete();
}

}
