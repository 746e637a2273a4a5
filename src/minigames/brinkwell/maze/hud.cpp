/*
 * Drives the maze's on-screen layer: the clock with its lockdown alert, the alert border, the
 * progress counter, passing messages, the map button and timer, and the result panel.
 * MazeNavigationHud creates menus and messages from templates under contentsTransform or
 * messagesTransform, and reports outcomes through callbacks and the game manager singleton. The
 * clock, the counter and the HUD record their resting positions in OnCreate and measure later
 * slides from them, so OnCreate has to run before a reset or an animation. Alerts start as
 * animator triggers, and animation events then call back into the clock and the border to start
 * colour motions or change alpha. Motions are added under a target so that one of them can be
 * found or removed while the others keep running.
 */
#include "minigames/brinkwell/maze/hud.h"

#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/base/story_tutorial.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/map.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationClockLockdownTitle, Engine::Behaviour,
             Fields(labelTextField))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationClock, Engine::Behaviour,
             Fields(timeTextField, timeLockDownTextField, pulseOverlayImage, containerTransform,
                    lockDownTitle, canvasGroup, currentAnimator),
             Watched(isTimeRunningOut, isAlertShown),
             Methods(OnAnimEventLockDownShowStart, OnAnimEventLockDownShowComplete,
                     OnAnimEventLockDownHideStart, OnAnimEventLockDownHideComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationClockAlertBorder, Engine::Behaviour,
             Fields(currentAnimator, canvasGroup), Watched(isShown),
             Methods(OnAnimEventShowTimeAlertStart, OnAnimEventShowLockdownStart,
                     OnAnimEventHideTimeAlertComplete, OnAnimEventShowTimeAlertComplete,
                     OnAnimEventShowLockdownComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationProgressInfo, Engine::Behaviour,
             Fields(progressValueTextField, progressTotalTextField, containerTransform,
                    highlightImage, canvasGroup))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationInfoMessage, Engine::Behaviour,
             Fields(canvasGroup), Watched(isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationLevelStartInfoMessage,
             Brinkwell::MazeNavigation::MazeNavigationInfoMessage,
             Fields(goalInfoTextField, timeLimitTextField))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationSwitchProgressInfoMessage,
             Brinkwell::MazeNavigation::MazeNavigationInfoMessage,
             Fields(labelTextField, highlightImage, audioPlayer))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationResultMessage,
             Brinkwell::BrinkwellResultMessage,
             Fields(remainingTimeTextField, medalsNumTextField, difficultyTextField),
             Methods(OnEventPlayAgainPress, OnEventMainMenuPress))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationResultPassedMessage,
             Brinkwell::MazeNavigation::MazeNavigationResultMessage)
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationResultFailedMessage,
             Brinkwell::MazeNavigation::MazeNavigationResultMessage)
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate,
                    DifficultySelectMenuTemplate, SwitchProgressInfoMessageTemplate,
                    SwitchStartInfoMessageTemplate, SwitchProgressCompleteMessageTemplate,
                    MapTemplate, contentsTransform, messagesTransform, clock, clockAlertBorder,
                    lockdownDoors, progressInfo, mapButton, mapTimer, topContentsTransform,
                    rightContentsTransform, bottomContentsTransform, canvasGroup, optionsButton),
             Methods(OnEventOptionsPress, OnEventMapPress))

namespace Brinkwell::MazeNavigation {
namespace {

using namespace Dudu;

constexpr Color Red = Color::FromRgb(0xE5484D);
constexpr Color HudWhite{1, 1, 1, 1};
constexpr float OverlayPulseSeconds = 0.3f;
constexpr float OverlayPulseAlpha = 0.7f;
// PlayAnimateIn and PlayAnimateOut move the counter sideways by this distance, while
// SetAnimatedOut parks it ProgressOutRise higher instead. The two need not agree, because
// PlayAnimateIn sets its own starting position.
constexpr float ProgressSlide = 250;
constexpr float ProgressOutRise = 200;
constexpr float MapOpenDelay = 0.7f;
constexpr float MapButtonReturn = 0.6f;
// Used twice in a row when the map has a cooldown: once before the timer slides in, and again
// between the timer starting to leave and the button returning.
constexpr float MapReturnDelay = 0.7f;
constexpr float PlayerReturnDelay = 0.1f;

}

// The motions go first, since a pulse still running would write its own colour over the red on its
// next step.
void MazeNavigationClockLockdownTitle::ResetToStart() {
    MotionsOf(*this)->Clear();
    if (labelTextField)
        labelTextField->SetColor(Red);
}

// Pulse and highlight both write the label's colour. Each clears the motions before adding its
// own, so they never compete for the label.
void MazeNavigationClockLockdownTitle::PlayPulse() {
    MotionsOf(*this)->Clear();
    MotionsOf(*this)->Add(MotionUtil::ColorPulse(HudWhite, Red, PulseSeconds, -1, labelTextField));
}

void MazeNavigationClockLockdownTitle::PlayHighlight() {
    MotionsOf(*this)->Clear();
    const auto motion = MakeMotion<ColorMotion>({.duration = HighlightSeconds});
    // Starts from whatever colour the label has at this moment, so a highlight that interrupts a
    // pulse halfway blends to white without a jump.
    motion->SetParameters(labelTextField->GetColor(), HudWhite);
    motion->onApply.Add(this, [this](Color color) { labelTextField->SetColor(color); });
    MotionsOf(*this)->Add(motion);
}

void MazeNavigationClockLockdownTitle::Pause() {
    MotionsOf(*this)->Pause();
}

void MazeNavigationClockLockdownTitle::Resume() {
    MotionsOf(*this)->Resume();
}

void MazeNavigationClock::OnCreate() {
    if (containerTransform)
        originPosition = containerTransform->GetAnchoredPosition();
}

// Formats seconds as minutes, seconds and milliseconds. For 75.5 the product is 755,000,000 ticks,
// then 75,500 milliseconds, shown as 01:15.500. The count needs 64 bits, as 300 seconds is already
// 3,000,000,000 ticks. Fractions of a millisecond are cut off, and minutes are taken modulo 60, so
// whole hours do not show.
std::string MazeNavigationClock::LockdownText(float seconds) {
    // Counted in ticks of 100 nanoseconds, in single precision, as the display always was.
    const auto ticks = int64_t(float(seconds) * 10'000'000.0f);
    const int64_t milliseconds = ticks / 10'000;
    return fmt::format("{:02}:{:02}.{:03}", (milliseconds / 60'000) % 60,
                       (milliseconds / 1000) % 60, milliseconds % 1000);
}

// Rounds down and caps the number at 999 so the text keeps to three digits: 12.9 gives 12s and
// 1500 gives 999s.
std::string MazeNavigationClock::SecondsText(float seconds) {
    return fmt::format("{}s", int(std::floor(std::min(seconds, 999.0f))));
}

// Feeds the same time to both fields, but formats it only for those that are present and enabled.
// A field that is disabled keeps its old text until the first call after it is enabled.
void MazeNavigationClock::SetCurrentValue(float seconds) {
    if (timeLockDownTextField && timeLockDownTextField->IsEnabled())
        timeLockDownTextField->SetText(LockdownText(seconds));
    if (timeTextField && timeTextField->IsEnabled())
        timeTextField->SetText(SecondsText(seconds));
}

// Clears the motions before restoring anything, because a slide or shake still running would move
// the container away from its origin again. The alert flag is dropped directly and the animator is
// sent to idle, so no hide animation plays and HideTimeAlert does nothing until the next alert.
void MazeNavigationClock::ResetToStart() {
    MotionsOf(*this)->Clear();
    if (timeTextField)
        timeTextField->SetText("");
    if (pulseOverlayImage) {
        pulseOverlayImage->SetColor(Red.WithAlpha(0));
        pulseOverlayImage->SetEnabled(false);
    }
    if (containerTransform) {
        containerTransform->GetObject()->SetLocalRotation({});
        containerTransform->SetAnchoredPosition(originPosition);
    }
    canvasGroup->SetAlpha(1);
    currentAnimator->SetTrigger(AnimatorTriggerNames::IDLE);
    if (lockDownTitle)
        lockDownTitle->ResetToStart();
    isTimeRunningOut = false;
    isAlertShown = false;
}

void MazeNavigationClock::PlayShake() {
    MotionsOf(*this)->Add(MotionUtil::Shake(3, 0.15f, 2, containerTransform->GetObject()));
}

void MazeNavigationClock::SetAnimatedOut() {
    canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(originPosition + Vector2(0, SlideDistance));
}

// The clock is made transparent and moved out at once, and the slide's start handler makes it
// visible. It therefore stays hidden through startDelay instead of waiting in view at the outer
// position.
void MazeNavigationClock::PlayAnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(originPosition + Vector2(0, SlideDistance));
    const auto slide = Slide(containerTransform, originPosition, SlideSeconds, startDelay);
    slide->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    MotionsOf(*this)->Add(slide);
}

void MazeNavigationClock::PlayAnimateOut(float startDelay) {
    const auto slide = Slide(containerTransform, originPosition + Vector2(0, SlideDistance),
                             SlideSeconds, startDelay);
    // Alpha drops only when the slide has ended, so the clock stays visible while it moves.
    slide->onComplete = {this, [this] { canvasGroup->SetAlpha(0); }};
    MotionsOf(*this)->Add(slide);
}

// Can be called repeatedly while time is short: isAlertShown lets a single trigger through until
// HideTimeAlert or ResetToStart clears it. The title and overlay effects are not started here but
// in OnAnimEventLockDownShowStart.
void MazeNavigationClock::ShowTimeAlert() {
    if (isAlertShown)
        return;
    isAlertShown = true;
    currentAnimator->SetTrigger(AnimatorTriggerNames::LOCK_DOWN_SHOW);
}

void MazeNavigationClock::HideTimeAlert() {
    if (!isAlertShown)
        return;
    isAlertShown = false;
    currentAnimator->SetTrigger(AnimatorTriggerNames::LOCK_DOWN_HIDE);
}

// Has to enable the image first, since ResetToStart and the end of ResetOverlayPulse leave it
// disabled. The colour swings between opaque red and red at 0.7 alpha.
void MazeNavigationClock::PlayOverlayPulse() {
    pulseOverlayImage->SetEnabled(true);
    MotionsOf(*this)->Add(MotionUtil::ColorPulse(Red, Red.WithAlpha(OverlayPulseAlpha),
                                                 OverlayPulseSeconds, -1,
                                                 Ref<Graphic>(pulseOverlayImage)));
}

// Removes motions by the overlay's own target, so a slide or shake of the clock carries on. The
// pulse goes before the fade is added because both drive the colour of this image, and the image
// is disabled only once the fade has finished.
void MazeNavigationClock::ResetOverlayPulse() {
    MotionsOf(*this)->Remove(MotionTarget(pulseOverlayImage));
    const auto fade = MakeMotion<ColorImageMotion>(
        {.duration = OverlayPulseSeconds}, Ref<Graphic>(pulseOverlayImage), Red.WithAlpha(0));
    fade->onComplete = {this, [this] { pulseOverlayImage->SetEnabled(false); }};
    MotionsOf(*this)->Add(fade);
}

// Reads the running state from the animator's speed, which Pause sets to 0 and Resume to 1, so
// there is no separate flag to keep in step. Without an animator the clock counts as not running.
bool MazeNavigationClock::IsRunning() const {
    return currentAnimator && currentAnimator->GetSpeed() > 0;
}

// The animator and the motions advance independently, so both have to be stopped. Stopping one
// alone would leave the alert animation or the colour pulses running.
void MazeNavigationClock::Pause() {
    currentAnimator->SetSpeed(0);
    MotionsOf(*this)->Pause();
}

void MazeNavigationClock::Resume() {
    currentAnimator->SetSpeed(1);
    MotionsOf(*this)->Resume();
}

void MazeNavigationClock::OnAnimEventLockDownShowStart() {
    if (!lockDownTitle)
        return;
    // The flag is read when the animation event arrives, not when the trigger is sent, so it must
    // be set before the event. When time is running out the title turns steady white and the
    // overlay pulses; otherwise the title itself pulses.
    if (isTimeRunningOut) {
        lockDownTitle->PlayHighlight();
        PlayOverlayPulse();
    } else {
        lockDownTitle->PlayPulse();
    }
}

void MazeNavigationClock::OnAnimEventLockDownShowComplete() {
    if (onShowLockdownComplete)
        onShowLockdownComplete();
}

void MazeNavigationClock::OnAnimEventLockDownHideComplete() {
    if (onHideLockdownComplete)
        onHideLockdownComplete();
}

void MazeNavigationClockAlertBorder::ResetToStart() {
    currentAnimator->SetTrigger("Idle");
    isShown = false;
    canvasGroup->SetAlpha(0);
}

void MazeNavigationClockAlertBorder::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

// Time alert and lockdown share isShown, so whichever comes first holds the border. With the time
// alert up, PlayShowLockdownBorder returns without sending its trigger until
// PlayHideTimeAlertBorder or ResetToStart clears the flag.
void MazeNavigationClockAlertBorder::PlayShowTimeAlertBorder() {
    if (isShown)
        return;
    isShown = true;
    currentAnimator->SetTrigger("Show Alert");
}

void MazeNavigationClockAlertBorder::PlayShowLockdownBorder() {
    if (isShown)
        return;
    isShown = true;
    currentAnimator->SetTrigger("Show Lockdown");
}

void MazeNavigationClockAlertBorder::PlayHideTimeAlertBorder() {
    if (!isShown)
        return;
    isShown = false;
    currentAnimator->SetTrigger("Hide Alert");
}

void MazeNavigationClockAlertBorder::Pause() {
    currentAnimator->SetSpeed(0);
}

void MazeNavigationClockAlertBorder::Resume() {
    currentAnimator->SetSpeed(1);
}

// The border becomes visible from the animation's first event rather than from the call that sent
// the trigger, so it does not appear before its animation has begun.
void MazeNavigationClockAlertBorder::OnAnimEventShowTimeAlertStart() {
    canvasGroup->SetAlpha(1);
}

void MazeNavigationClockAlertBorder::OnAnimEventShowLockdownStart() {
    canvasGroup->SetAlpha(1);
}

// Waits for the end of the hide animation. Setting alpha to 0 along with the trigger would cut
// that animation out of sight.
void MazeNavigationClockAlertBorder::OnAnimEventHideTimeAlertComplete() {
    canvasGroup->SetAlpha(0);
}

void MazeNavigationProgressInfo::OnCreate() {
    if (containerTransform)
        originPosition = containerTransform->GetAnchoredPosition();
}

void MazeNavigationProgressInfo::SetProgress(int value, int total) {
    progressValueTextField->SetText(std::to_string(value));
    progressTotalTextField->SetText(std::to_string(total));
}

// Clears motions before restoring the position, so a slide in progress cannot carry the counter
// off again.
void MazeNavigationProgressInfo::ResetToStart() {
    MotionsOf(*this)->Clear();
    SetProgress(0, 0);
    containerTransform->SetAnchoredPosition(originPosition);
    canvasGroup->SetAlpha(1);
}

void MazeNavigationProgressInfo::SetAnimatedOut() {
    canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(originPosition + Vector2(0, ProgressOutRise));
}

void MazeNavigationProgressInfo::PlayAnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    containerTransform->SetAnchoredPosition(originPosition + Vector2(ProgressSlide, 0));
    const auto slide = Slide(containerTransform, originPosition, SlideSeconds, startDelay);
    slide->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    MotionsOf(*this)->Add(slide);
}

void MazeNavigationProgressInfo::PlayAnimateOut(float startDelay) {
    const auto slide = Slide(containerTransform, originPosition + Vector2(ProgressSlide, 0),
                             SlideSeconds, startDelay);
    slide->onComplete = {this, [this] { canvasGroup->SetAlpha(0); }};
    MotionsOf(*this)->Add(slide);
}

// Flashes the highlight from opaque white to clear in a quarter of a second while the container
// bounces. The two run as one group under this component's target, and the image is switched off
// again when the fade ends.
void MazeNavigationProgressInfo::PlayPulse() {
    highlightImage->SetEnabled(true);
    highlightImage->SetColor(HudWhite);
    const auto fade =
        MakeMotion<AlphaImageMotion>({.duration = 0.25f}, 0.0f, Ref<Graphic>(highlightImage));
    fade->onComplete = {this, [this] { highlightImage->SetEnabled(false); }};
    MotionsOf(*this)->Add(MakeGroup(
        {fade, MotionUtil::ScaleBounce(0.15f, 0.15f, 0.1f, containerTransform->GetObject())},
        MotionTarget(Ref<MazeNavigationProgressInfo>(this))));
}

// The fades below use canvasGroup without checking it, so one is found or added here when the
// field was left unset.
void MazeNavigationInfoMessage::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetOrAddComponent<CanvasGroup>();
}

Ref<MotionManager> MazeNavigationInfoMessage::Motions() {
    return MotionsOf(*this);
}

// Starts a chain that needs no owner: fade in, then AnimateOut with ShowSeconds as its delay, then
// destruction of the object. The visible time is thus the start delay of the closing fade.
void MazeNavigationInfoMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = FadeInSeconds, .startDelay = startDelay}, 1.0f, canvasGroup);
    fade->onComplete = {this, [this] { AnimateOut(ShowSeconds); }};
    Motions()->Add(fade);
}

void MazeNavigationInfoMessage::AnimateOut(float startDelay) {
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = FadeOutSeconds, .startDelay = startDelay}, 0.0f, canvasGroup);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    Motions()->Add(fade);
}

// Turns interaction off before closing, so a second click during the fade does not start another
// one.
void MazeNavigationInfoMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0);
}

void MazeNavigationLevelStartInfoMessage::SetGoalInfoText(std::string text) {
    goalInfoTextField->SetText(std::move(text));
}

void MazeNavigationLevelStartInfoMessage::SetTimeLimitText(std::string text) {
    timeLimitTextField->SetText(std::move(text));
}

void MazeNavigationLevelStartInfoMessage::AnimateIn(float startDelay) {
    MazeNavigationInfoMessage::AnimateIn(startDelay);
}

void MazeNavigationSwitchProgressInfoMessage::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
}

void MazeNavigationSwitchProgressInfoMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = FadeInSeconds, .startDelay = startDelay}, 1.0f, canvasGroup);
    // Waits with CallLater instead of passing ShowSeconds to AnimateOut. AnimateOut here stops the
    // highlight pulse at once whatever its delay, so a delayed call would end the pulse as soon as
    // the message had faded in.
    fade->onComplete = {this,
                        [this] { CallLater(ShowSeconds, {this, [this] { AnimateOut(0); }}); }};
    Motions()->Add(fade);
}

void MazeNavigationSwitchProgressInfoMessage::AnimateOut(float startDelay) {
    if (highlightImage) {
        // Takes away the pulse before adding the closing fade, as both drive the highlight's
        // alpha. This fade has no delay, even when startDelay holds back the message itself.
        Motions()->Remove(MotionTarget(highlightImage));
        Motions()->Add(
            MakeMotion<AlphaImageMotion>({.duration = 0.3f}, 0.0f, Ref<Graphic>(highlightImage)));
    }
    MazeNavigationInfoMessage::AnimateOut(startDelay);
}

void MazeNavigationSwitchProgressInfoMessage::PlayPulse(float startDelay) {
    if (!highlightImage)
        return;
    // Keeps the highlight's own colour and clears only its alpha, so nothing shows during
    // startDelay.
    highlightImage->SetColor(highlightImage->GetColor().WithAlpha(0));
    const auto pulse =
        MotionUtil::AlphaPulse(PulseRise, 0, PulseSeconds / 2, -1, Ref<Graphic>(highlightImage));
    pulse->startDelay = startDelay;
    // The sound is tied to each repeat of the pulse rather than to a timer of its own, so it keeps
    // pace with the highlight and stops when AnimateOut removes the pulse.
    pulse->onRepeat = {this, [this] {
                           if (audioPlayer)
                               audioPlayer->PlayAudio("pulse", 0.7f);
                       }};
    Motions()->Add(pulse);
}

// Clamps at both ends before rounding down: a run of 60 seconds with 47.3 used leaves 12.7 and
// shows 12s, while a run past its limit shows 0s rather than a negative number.
std::string MazeNavigationResultMessage::TimeLeftText(const MazeNavigationSessionData& session) {
    const float left = std::clamp(session.totalTime - session.passedTime, 0.0f, 999.0f);
    return fmt::format("{}s", int(std::floor(left)));
}

// Fills itself from the finished session when a game manager exists. Without one the panel keeps
// its template texts until SetResult is called.
void MazeNavigationResultMessage::OnCreate() {
    MenuPanel::OnCreate();
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        SetResult(manager->sessionData, manager->currentDifficulty);
}

void MazeNavigationResultMessage::SetResult(const MazeNavigationSessionData& session,
                                            DifficultyOption difficulty) {
    remainingTimeTextField->SetText(TimeLeftText(session));
    medalsNumTextField->SetText(MedalText(session.medals));
    // The panel's own caption has a space before its colon.
    difficultyTextField->SetText(Strings::ToUpper(
        fmt::format("Difficulty : {}", StringUtil::GetDifficultyName(difficulty))));
}

// The origins are read once, while the three parts still rest in their layout places. Slides take
// their ends from these values and not from the current position, so sliding out twice does not
// push a part further away.
void MazeNavigationHud::OnCreate() {
    m_TopOrigin = topContentsTransform->GetAnchoredPosition();
    m_RightOrigin = rightContentsTransform->GetAnchoredPosition();
    m_BottomOrigin = bottomContentsTransform->GetAnchoredPosition();
}

void MazeNavigationHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

// Stops routines first, so a map lesson still waiting for its story cannot place pointers in the
// next run. The map controls are left slid out with the timer hidden; AnimateInStarMapButton or
// AnimateInStarMapTimer brings them in later.
void MazeNavigationHud::ResetToStart() {
    StopAllRoutines();
    clock->ResetToStart();
    clockAlertBorder->ResetToStart();
    // Doors that closed on the last run open again out of sight.
    if (lockdownDoors->isClosed)
        lockdownDoors->PlayOpen();
    lockdownDoors->SetVisible(false);
    lockdownDoors->ResetToStart();
    progressInfo->ResetToStart();
    mapTimer->ResetToStart();
    mapButton->ResetToStart();
    mapTimer->SetVisible(false);
    mapTimer->SetAnimatedOut();
    mapButton->SetAnimatedOut();
    ClearMapPointers();
}

// Reaches further than messages: the title screen, the difficulty menu, the objectives and the map
// are also children of contentsTransform and go too. Each child list is copied into a local first,
// so destroying objects cannot disturb the loop, which runs from last to first.
void MazeNavigationHud::ClearMessages() {
    StopAllRoutines();
    for (const Ref<SceneObject>& parent : {messagesTransform, contentsTransform}) {
        const std::vector<Ref<SceneObject>> children = parent->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            Destroy(*child);
    }
}

void MazeNavigationHud::AnimateIn(Action<> onComplete) {
    SetAnimatedOut();
    const auto group = MakeGroup({}, MotionTarget(Ref<MazeNavigationHud>(this)));
    const std::tuple<Ref<RectTransform>, Vector2, float> parts[] = {
        {topContentsTransform, m_TopOrigin, 0},
        {rightContentsTransform, m_RightOrigin, 0.2f},
        {bottomContentsTransform, m_BottomOrigin, 0.4f}};
    for (const auto& [rect, origin, delay] : parts) {
        const auto slide = Slide(rect, origin, SlideSeconds, delay, Back::easeOut);
        const Ref<SceneObject> object = rect->GetObject();
        // Captures the object by value, because the handler runs after the loop and its local
        // parts array are gone.
        slide->onStart = {this, [object] { object->SetActive(true); }};
        group->Add(slide);
    }
    m_OnAnimatedIn = std::move(onComplete);
    // The callback is moved out of the member before it is run. It can then start another
    // AnimateIn with a new callback without having that one erased, and the old one cannot run
    // twice.
    group->onComplete = {this, [this] { std::exchange(m_OnAnimatedIn, {})(); }};
    MotionsOf(*this)->Add(group);
}

// Jumps to the end of the entrance and does what the removed motions would have done: it activates
// each part, since a later slide may not have started yet, sets the resting positions and runs the
// stored callback. With no HUD motion under way it does nothing.
void MazeNavigationHud::FinishAnimateIn() {
    const MotionTarget target(Ref<MazeNavigationHud>(this));
    if (!MotionsOf(*this)->HasMotion(target))
        return;
    MotionsOf(*this)->Remove(target);
    for (const auto& [rect, origin] : {std::pair{topContentsTransform, m_TopOrigin},
                                       std::pair{rightContentsTransform, m_RightOrigin},
                                       std::pair{bottomContentsTransform, m_BottomOrigin}}) {
        rect->GetObject()->SetActive(true);
        rect->SetAnchoredPosition(origin);
    }
    std::exchange(m_OnAnimatedIn, {})();
}

// Removes the HUD's group before placing the parts, or its slides would pull them back in. Top
// goes up, right goes further right, and bottom goes down, hence the minus.
void MazeNavigationHud::SetAnimatedOut() {
    MotionsOf(*this)->Remove(MotionTarget(Ref<MazeNavigationHud>(this)));
    topContentsTransform->SetAnchoredPosition(m_TopOrigin + Vector2(0, TopSlide));
    rightContentsTransform->SetAnchoredPosition(m_RightOrigin + Vector2(RightSlide, 0));
    bottomContentsTransform->SetAnchoredPosition(m_BottomOrigin - Vector2(0, BottomSlide));
}

// All parts leave together without the stagger of AnimateIn. The map pointers are dismissed first,
// because the button they point at may be leaving with its part.
void MazeNavigationHud::AnimateOut() {
    ClearMapPointers();
    const auto group = MakeGroup({}, MotionTarget(Ref<MazeNavigationHud>(this)));
    const std::pair<Ref<RectTransform>, Vector2> parts[] = {
        {topContentsTransform, m_TopOrigin + Vector2(0, TopSlide)},
        {rightContentsTransform, m_RightOrigin + Vector2(RightSlide, 0)},
        {bottomContentsTransform, m_BottomOrigin - Vector2(0, BottomSlide)}};
    for (const auto& [rect, away] : parts)
        group->Add(Slide(rect, away, SlideSeconds, 0, Back::easeIn));
    MotionsOf(*this)->Add(group);
}

// Completes the entrance before freezing the motions, since otherwise the parts would hang halfway
// and the entrance callback would wait for Resume. Inactive objects are searched too, so a part
// that is not yet shown is also held. The clock needs its own call because its animator is not a
// motion.
void MazeNavigationHud::Pause() {
    FinishAnimateIn();
    clock->Pause();
    for (const Ref<MotionManager>& motions :
         GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(false);
}

void MazeNavigationHud::Resume() {
    clock->Resume();
    for (const Ref<MotionManager>& motions :
         GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(true);
}

// The options button is hidden while the title is up and returns when it closes, before the
// caller's callback runs, so that callback can still hide it again.
void MazeNavigationHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                        Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    if (optionsButton)
        optionsButton->SetActive(false);
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = {this, [this, onAnimateOutCompleted] {
                           if (optionsButton)
                               optionsButton->SetActive(true);
                           if (onAnimateOutCompleted)
                               onAnimateOutCompleted();
                       }};
    title->AnimateIn(startDelay);
}

Ref<ObjectivesRequirementInfoMessage>
MazeNavigationHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto message = Instantiate<ObjectivesRequirementInfoMessage>(
        ObjectivesInfoMessageTemplate, contentsTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    RefreshObjectives(message);
    // Filling in the first texts should not count as a change. Clearing the mark here leaves
    // FlashIfChanged to react only to later choices in the difficulty menu.
    message->hasChanged = false;
    message->AnimateIn(startDelay);
    return message;
}

void MazeNavigationHud::RefreshObjectives(const Ref<ObjectivesRequirementInfoMessage>& message) {
    const MazeNavigationGameManager& manager = *MazeNavigationGameManager::Instance();
    message->SetValueText(MazeNavigationUtils::GetObjectiveLabel(
        *manager.gameData, manager.currentLevel, manager.currentDifficulty));
    message->SetDifficultyText(DifficultyCaption(manager.currentDifficulty));
    message->SetMedal(manager.currentDifficulty);
}

Ref<DifficultySelectMenu>
MazeNavigationHud::ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext,
                                            Action<> onBack) {
    MazeNavigationGameManager& manager = *MazeNavigationGameManager::Instance();
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentsTransform);
    if (optionsButton)
        optionsButton->SetActive(false);
    const MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    menu->SetPassedLevels(player, 0, [&manager](DifficultyOption difficulty) {
        return manager.gameData->GetEnabledLevelsCount(difficulty);
    });
    const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay);
    objectives->SetToFront();
    menu->AnimateOutWith(objectives);
    // The first selection is made before onSelected is attached, so it does not go through that
    // handler. Confirming without touching an option still works, since onNext reads selectedValue
    // from the menu.
    menu->SetSelectedValueOrEasy(player);
    menu->onSelected = {this, [this, objectives](DifficultyOption chosen) {
                            // The level must be chosen first, because RefreshObjectives builds its
                            // label from the manager's current level and difficulty. The choice
                            // stands even if the objectives message is already gone.
                            MazeNavigationGameManager::Instance()->SelectLevelForDifficulty(chosen);
                            if (!objectives)
                                return;
                            RefreshObjectives(objectives);
                            objectives->FlashIfChanged();
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [this, menu, onNext] {
                        if (optionsButton)
                            optionsButton->SetActive(true);
                        MazeNavigationGameManager& game = *MazeNavigationGameManager::Instance();
                        // The maze of the confirmed difficulty, whatever was highlighted last.
                        game.SelectLevelForDifficulty(menu->selectedValue);
                        // Reads the player record afresh and changes two fields, so its other
                        // values are saved as they are now and not as they were when the menu
                        // opened. currentLevel is valid here only because the level was selected
                        // just above.
                        MazeNavigationPlayerData record = MazeNavigationUtils::GetPlayer();
                        record.selectedDifficulty = menu->selectedValue;
                        record.selectedLevelId = game.currentLevel;
                        MazeNavigationUtils::SavePlayer(record);
                        if (onNext)
                            onNext(menu->selectedValue);
                    }};
    menu->AnimateIn(startDelay);
    return menu;
}

void MazeNavigationHud::ShowLevelStartInfoMessage(std::string goalInfoMessage,
                                                  std::string timeLimitMessage) {
    const auto message = Instantiate<MazeNavigationLevelStartInfoMessage>(
        SwitchStartInfoMessageTemplate, messagesTransform);
    message->AnimateIn(0);
    message->SetGoalInfoText(std::move(goalInfoMessage));
    message->SetTimeLimitText(std::move(timeLimitMessage));
}

void MazeNavigationHud::ShowSwitchProgressInfoMessage(std::string value) {
    const auto message = Instantiate<MazeNavigationSwitchProgressInfoMessage>(
        SwitchProgressInfoMessageTemplate, messagesTransform);
    message->SetLabelText(std::move(value));
    message->AnimateIn(0);
}

// Uses the wording of its own template, so no label is set. The pulse waits 0.15 seconds while the
// message is already fading in.
void MazeNavigationHud::ShowSwitchProgressCompleteMessage() {
    const auto message = Instantiate<MazeNavigationSwitchProgressInfoMessage>(
        SwitchProgressCompleteMessageTemplate, messagesTransform);
    message->AnimateIn(0);
    message->PlayPulse(0.15f);
}

// Opens the map in steps: the player is frozen and the button slides out at once, the map follows
// after MapOpenDelay, and the map takes input only when it is fully in. Opening counts towards
// timesLookedAtMap immediately, even if the map is closed straight away.
void MazeNavigationHud::ShowMap() {
    MazeNavigationGameManager& manager = *MazeNavigationGameManager::Instance();
    const auto map = Instantiate<MazeNavigationMapMenu>(MapTemplate, contentsTransform);
    map->SetData(manager.currentLevel);
    ++manager.timesLookedAtMap;
    ClearMapPointers();
    if (const Ref<Player> player = Player::Current())
        player->SetInteractionEnabled(false);
    mapButton->PlayAnimateOut(0);
    mapButton->SetInteractionEnabled(false);
    map->SetInteractionEnabled(false);
    map->onAnimateInStarted = {this, [this, map] {
                                   MazeNavigationGameManager::Instance()->onMazeMapShown();
                                   // The delay runs on the map rather than on the HUD, tying it to
                                   // this one viewing. AnimateInStarMapButton turns the button's
                                   // interaction off again later, until it is back in place.
                                   map->CallLater(
                                       MapButtonReturn,
                                       {map, [this] { mapButton->SetInteractionEnabled(true); }});
                               }};
    map->onAnimateOutStarted = {
        this, [this] {
            MazeNavigationGameManager& game = *MazeNavigationGameManager::Instance();
            // With a cooldown the timer comes in first and the button follows when the timer
            // starts to leave; without one the button returns directly. Both wait MapReturnDelay
            // from the moment the map begins to close.
            if (game.gameData->GetDifficulty(game.currentDifficulty).isMapCooldownEnabled)
                AnimateInStarMapTimer(MapReturnDelay);
            else
                AnimateInStarMapButton(MapReturnDelay);
            // The player can move again shortly after the map starts closing, well before the map
            // controls are back. The player is looked up again when the delay ends, since it may
            // no longer exist by then.
            CallLater(PlayerReturnDelay, {this, [] {
                                              if (const Ref<Player> player = Player::Current())
                                                  player->SetInteractionEnabled(true);
                                          }});
        }};
    map->onAnimateOutComplete = {this,
                                 [] { MazeNavigationGameManager::Instance()->onMazeMapHidden(); }};
    map->AnimateIn(MapOpenDelay, {this, [map] { map->SetInteractionEnabled(true); }});
    manager.onMazeMapOpened();
}

// The due flag is set after ClearMapPointers, which clears it. The same flag serves as
// cancellation: any later ClearMapPointers makes the waiting routine leave without showing
// anything.
void MazeNavigationHud::PointAtMapAfter(Ref<Component> story, Ref<Template> finger,
                                        Ref<Template> words, std::string label) {
    ClearMapPointers();
    m_MapLessonDue = true;
    StartRoutine(PointAtMapOnceGone(std::move(story), std::move(finger), std::move(words),
                                    std::move(label)));
}

// Takes its arguments by value so that they live in the coroutine's frame. References to the
// caller's arguments would dangle after the first wait.
Routine MazeNavigationHud::PointAtMapOnceGone(Ref<Component> story, Ref<Template> finger,
                                              Ref<Template> words, std::string label) {
    // The story's clean-up takes every pointer on the canvas with it as it goes.
    while (story)
        co_await NextFrame();
    // Gives the clean-up one more frame after the story is gone, so the new pointers are not swept
    // away with the old ones.
    co_await NextFrame();
    if (!m_MapLessonDue || !mapButton)
        co_return;
    // Cleared before anything is placed, so if two routines were waiting, the first shows the
    // lesson and the second finds the flag down and leaves.
    m_MapLessonDue = false;
    m_MapFinger = PlaceTutorialUIArrow(finger, mapButton->GetObject(), MapFingerPlace,
                                       Quaternion::Euler(0, 0, MapFingerTurn));
    m_MapFinger->AnimateIn();
    m_MapWords = PlaceTutorialMessage(words, messagesTransform, std::move(label), MapWordsPlace);
    const Ref<RectTransform> rect = m_MapWords->GetRect();
    // Anchors the message to the lower left corner of its parent with the pivot in its middle, so
    // MapWordsPlace means the distance from that corner to the message's centre. The position has
    // to be set after the anchors, which change what it is measured from.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(MapWordsPlace);
    m_MapWords->AnimateIn();
    // Only the words time out; the finger stays until ClearMapPointers, for example when the map
    // is opened. Emptying m_MapWords keeps that call from animating the words out a second time.
    CallLater(MapWordsSeconds, {this, [this] {
                                    if (m_MapWords)
                                        m_MapWords->AnimateOut();
                                    m_MapWords = {};
                                }});
}

// Drops the references at once while the pointers are still animating out, so a repeated call
// finds nothing to do and new pointers can be placed straight away.
void MazeNavigationHud::ClearMapPointers() {
    m_MapLessonDue = false;
    if (m_MapFinger)
        m_MapFinger->AnimateOut();
    if (m_MapWords)
        m_MapWords->AnimateOut();
    m_MapFinger = {};
    m_MapWords = {};
}

// Interaction stays off until the slide has finished, so a press cannot open the map while the
// button is still moving in.
void MazeNavigationHud::AnimateInStarMapButton(float startDelay) {
    mapButton->SetInteractionEnabled(false);
    mapButton->SetAnimatedOut();
    mapButton->SetVisible(true);
    mapButton->AnimateIn(startDelay, {this, [this] { mapButton->SetInteractionEnabled(true); }});
}

void MazeNavigationHud::AnimateInStarMapTimer(float startDelay) {
    mapTimer->SetAnimatedOut();
    mapTimer->SetVisible(true);
    // Links the cooldown to the button: the button is brought in when the timer starts to leave,
    // not when it has gone. The handler is set before AnimateIn so that it is in place for the
    // timer's whole stay.
    mapTimer->onAnimateOutStarted = {this, [this] { AnimateInStarMapButton(MapReturnDelay); }};
    mapTimer->AnimateIn(startDelay);
}

// Handles the button and the timer alike, because either may be on screen depending on whether a
// cooldown is running.
void MazeNavigationHud::LockMapButtons() {
    mapButton->PlayAnimateOut(0);
    mapTimer->PlayAnimateOut(0);
    mapButton->SetInteractionEnabled(false);
    mapTimer->SetInteractionEnabled(false);
    mapButton->isLocked = true;
    mapTimer->isLocked = true;
}

void MazeNavigationHud::OnEventOptionsPress() {
    MazeNavigationGameManager::Instance()->ShowOptionsMenu();
}

}
