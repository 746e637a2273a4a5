/*
 * Shows the ride's time as text and plays the warning around it: a siren on the animator, an alarm
 * sound, a pulsing icon and a shaking label whose words alternate. Slides of the whole clock run
 * on its own motion manager, the label has another, and the icon's pulse is attached to the image,
 * so each can be stopped without the others. BeginSirenPulse starts the alarm and the label
 * together. EndSirenPulse, StopSirenPulse and SetTimeRanOut each end both, differing in the
 * animator trigger and in whether a closing sound plays.
 */
#include "minigames/escape_ride/game_clock.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/escape_ride/session_data.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameClockHuppyUpMessage,
             Engine::Behaviour, Fields(labelTextField),
             Methods(AnimateIn, StopAnimation, SetVisible, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameClock, Engine::Behaviour,
             Fields(secondsTextField, hurryUpMessage, scoreInfo, containerTransform, iconImage,
                    canvasGroup, currentAnimator, audioObject),
             Methods(ResetToStart, Pause, Resume, StartIconPulse, StopIconPulse, BeginSirenPulse,
                     EndSirenPulse, StopSirenPulse, SetTimeRanOut))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr const char* HurryUpCalls[] = {"HURRY UP!", "PEDAL TO THE METAL!"};
constexpr float HurryUpInTime = 0.3f;
constexpr float HurryUpCallTime = 1;
constexpr float HurryUpPulse = 0.4f;
constexpr float HurryUpPulseTime = 0.3f;
constexpr float HurryUpShake = 5;
constexpr float HurryUpShakeTime = 0.3f;

/// How far above its place the clock hides.
constexpr float ClockSlide = 150;
constexpr float IconPulseAlphaHigh = 0.5f;
constexpr float IconPulseAlphaLow = 0.3f;
constexpr float IconAlphaPulseTime = 1;
constexpr float IconScalePulse = 0.2f;
constexpr float IconScalePulseTime = 0.5f;
constexpr float IconSettleTime = 0.5f;
constexpr char IconPulseId[] = "icon pulse";

constexpr char AlarmLoopSound[] = "alarmLoop";
constexpr char AlarmEndSound[] = "alarmEnd";

// The clock's animator.
constexpr char DefaultTrigger[] = "Default";
constexpr char ShowSirenTrigger[] = "Show Siren";
constexpr char EndSirenTrigger[] = "End Siren";

}

// The hurry-up label.

Ref<MotionManager> EscapeQuelmontGameClockHuppyUpMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void EscapeQuelmontGameClockHuppyUpMessage::AnimateIn() {
    m_Call = 0;
    auto pop = MakeMotion<ScaleMotion>({HurryUpInTime, Elastic::easeOut}, 1.0f, GetObject());
    // The endless loop starts only when the pop has finished, so the two never drive the label's
    // scale at the same time.
    pop->onComplete = {this, &EscapeQuelmontGameClockHuppyUpMessage::StartLoop};
    Motions()->Add(pop);
}

void EscapeQuelmontGameClockHuppyUpMessage::StartLoop() {
    auto calls = MakeDelay(HurryUpCallTime);
    // A repeat total of -1 runs without end, as do the pulse and the shake beside it;
    // StopAnimation or ResetToStart ends them by clearing the motions.
    calls->repeatTotal = -1;
    calls->onRepeat = {this, &EscapeQuelmontGameClockHuppyUpMessage::ShowNextCall};
    const Ref<SceneObject> label = GetObject();
    Motions()->Add(
        MakeGroup({calls, MotionUtil::ScalePulse(HurryUpPulse, HurryUpPulseTime, -1, label),
                   MotionUtil::Shake(HurryUpShake, HurryUpShakeTime, -1, label)},
                  label));
}

void EscapeQuelmontGameClockHuppyUpMessage::ShowNextCall() {
    // Wraps round the list, so with two calls the index goes 0, 1, 0. Another entry in the list
    // needs no change here.
    m_Call = (m_Call + 1) % int(std::size(HurryUpCalls));
    if (labelTextField)
        labelTextField->SetText(HurryUpCalls[m_Call]);
}

// Only clears the motions. ResetToStart also puts back the scale and rotation that the pulse and
// shake may have left part way.
void EscapeQuelmontGameClockHuppyUpMessage::StopAnimation() {
    Motions()->Clear();
}

void EscapeQuelmontGameClockHuppyUpMessage::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void EscapeQuelmontGameClockHuppyUpMessage::ResetToStart() {
    // Cleared before the scale and rotation are restored, since a motion still running would
    // overwrite them.
    Motions()->Clear();
    GetObject()->SetLocalScale(Vector3::One);
    GetObject()->SetLocalRotation({});
}

// The clock.

void EscapeQuelmontGameClock::OnCreate() {
    // The resting place is recorded before any slide. Every slide is measured from it, so repeated
    // slides do not drift.
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
}

Ref<MotionManager> EscapeQuelmontGameClock::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void EscapeQuelmontGameClock::SetCurrentValue(float seconds) {
    if (secondsTextField)
        secondsTextField->SetText(SessionTexts::ClockText(seconds));
}

void EscapeQuelmontGameClock::SetAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

// Works through the canvas group's alpha and leaves the object active, unlike the hurry-up label,
// which is switched off altogether.
void EscapeQuelmontGameClock::SetVisible(bool value) {
    SetAlpha(value ? 1 : 0);
}

// Resets the readings, animator, label, icon and sounds, but not the clock's place or alpha, which
// belong to the slide methods and SetVisible.
void EscapeQuelmontGameClock::ResetToStart() {
    SetCurrentValue(0);
    if (scoreInfo)
        scoreInfo->ResetToStart();
    IfPresent::SetTrigger(currentAnimator, DefaultTrigger);
    if (hurryUpMessage)
        hurryUpMessage->ResetToStart();
    ResetIcon();
    ClearSounds();
}

void EscapeQuelmontGameClock::Pause() {
    // Only the animator is held, by a speed of zero, so it goes on from the same point in Resume.
    // Motions and sounds are not touched here.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void EscapeQuelmontGameClock::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void EscapeQuelmontGameClock::SetAnimatedOut() {
    // Stops a slide still under way, which would otherwise go on moving the clock, or hide it on
    // completing an earlier AnimateOut.
    Motions()->Clear();
    SetAlpha(0);
    // A clock resting at y -40 waits at y 110.
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition + Vector2(0, ClockSlide));
}

void EscapeQuelmontGameClock::AnimateIn(float startDelay, float duration) {
    // Starts from the hidden place even if the clock is already showing, so the slide always
    // covers the same distance.
    SetAnimatedOut();
    if (!containerTransform)
        return;
    auto slide = MakeMotion<AnchoredPositionMotion>({duration, Quadratic::easeOut, startDelay},
                                                    containerOriginPosition, containerTransform);
    // The clock stays transparent through the start delay and appears only as the slide begins.
    slide->onStart = {this, [this] { SetAlpha(1); }};
    Motions()->Add(slide);
}

void EscapeQuelmontGameClock::AnimateOut(float startDelay, float duration) {
    if (!containerTransform)
        return;
    // The goal is the same hidden place that SetAnimatedOut uses, not an offset from the present
    // position, so leaving in the middle of a slide ends there too.
    auto slide = MakeMotion<AnchoredPositionMotion>(
        {duration, Quadratic::easeOut, startDelay},
        containerOriginPosition + Vector2(0, ClockSlide), containerTransform);
    // Hidden only at the end, so the clock can be seen sliding away.
    slide->onComplete = {this, [this] { SetAlpha(0); }};
    Motions()->Add(slide);
}

void EscapeQuelmontGameClock::ResetIcon() {
    if (!iconImage)
        return;
    // The motions go first, or they would write over the scale and colour set next. White also
    // restores the full alpha that the pulse lowers.
    ComponentExtensions::RemoveMotionBehaviours(iconImage);
    iconImage->GetObject()->SetLocalScale(Vector3::One);
    iconImage->SetColor(Color::White);
}

void EscapeQuelmontGameClock::StartIconPulse() {
    if (!iconImage)
        return;
    // Removes an earlier pulse, so a second call starts it afresh instead of running two on one
    // icon.
    ResetIcon();
    const Ref<SceneObject> icon = iconImage->GetObject();
    auto pulse = MakeGroup({MotionUtil::AlphaPulse(IconPulseAlphaHigh, IconPulseAlphaLow,
                                                   IconAlphaPulseTime, -1, iconImage),
                            MotionUtil::ScalePulse(IconScalePulse, IconScalePulseTime, -1, icon)},
                           icon);
    ComponentExtensions::AddMotionBehaviour(iconImage, pulse, IconPulseId);
}

void EscapeQuelmontGameClock::StopIconPulse() {
    if (!iconImage)
        return;
    // The pulse is removed without a reset, so the settling motions take the icon from wherever it
    // stopped back to full alpha and size in half a second. ResetIcon does the same at once.
    ComponentExtensions::RemoveMotionBehaviours(iconImage);
    const Ref<SceneObject> icon = iconImage->GetObject();
    auto settle = MakeGroup({MakeMotion<AlphaImageMotion>({IconSettleTime}, 1.0f, iconImage),
                             MakeMotion<ScaleMotion>({IconSettleTime}, 1.0f, icon)},
                            icon);
    ComponentExtensions::AddMotionBehaviour(iconImage, settle, IconPulseId);
}

void EscapeQuelmontGameClock::ClearSounds() {
    if (!audioObject)
        return;
    // Destroys every child of the audio object, whatever it is, so nothing that must last may be
    // placed under it.
    for (const Ref<SceneObject>& sound : audioObject->GetChildren())
        Destroy(sound);
}

void EscapeQuelmontGameClock::HideHurryUp() {
    if (!hurryUpMessage)
        return;
    hurryUpMessage->SetVisible(false);
    hurryUpMessage->StopAnimation();
}

void EscapeQuelmontGameClock::BeginSirenPulse() {
    IfPresent::SetTrigger(currentAnimator, ShowSirenTrigger);
    if (hurryUpMessage) {
        hurryUpMessage->SetVisible(true);
        hurryUpMessage->AnimateIn();
    }
    // Clears an earlier alarm first, so calling this twice does not leave two loops sounding
    // together.
    ClearSounds();
    if (const auto audio = GetComponent<AudioPlayer>())
        audio->PlayAudioOn(audioObject ? audioObject : GetObject(), AlarmLoopSound, 1,
                           AudioLayerType::SFX, 1, 0, true);
}

void EscapeQuelmontGameClock::EndSirenPulse() {
    IfPresent::SetTrigger(currentAnimator, EndSirenTrigger);
    // Must come before the closing sound is played on the same audio object, or it would be
    // cleared with the loop.
    ClearSounds();
    HideHurryUp();
    if (const auto audio = GetComponent<AudioPlayer>())
        audio->PlayAudioOn(audioObject ? audioObject : GetObject(), AlarmEndSound);
}

// Ends the alarm without a closing sound and sends the animator its default trigger rather than
// the siren's ending.
void EscapeQuelmontGameClock::StopSirenPulse() {
    IfPresent::SetTrigger(currentAnimator, DefaultTrigger);
    HideHurryUp();
    ClearSounds();
}

void EscapeQuelmontGameClock::SetTimeRanOut() {
    // Stops the siren first because that clears the sounds; the closing sound is played afterwards
    // so that it survives.
    StopSirenPulse();
    if (const auto audio = GetComponent<AudioPlayer>())
        audio->PlayAudioOn(audioObject ? audioObject : GetObject(), AlarmEndSound);
}

}
