/*
 * Draws the short-lived texts and number effects of the mission games' HUD. The animation is
 * handed to a motion manager, and completion callbacks chain the stages: an entrance schedules its
 * own exit with the holding time as the delay, and the exit destroys the object. Banners and help
 * lines therefore need one AnimateIn call and no timer of their own. The clock differs, as its
 * pulse repeats until StopPulse takes it off.
 */
#include "minigames/missions/shared/game_messages.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Vantrix::PulsingNumberInfo, Engine::Behaviour,
             Fields(numTextField, highlightImage), Methods(PlayPulse))
LUM_DESCRIBE(Dudu::Vantrix::MissionGameMessage, Engine::Behaviour,
             Fields(showTime, contentTransform, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Dudu::Vantrix::MissionClock, Engine::Behaviour,
             Fields(minutesTextField, seccondsTextField, textFields),
             Methods(SetCurrentValue, PlayPulse, StopPulse))
LUM_DESCRIBE(Dudu::Vantrix::MissionInfoMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup, isInteractionEnabled), Watched(isAnimatingOut))
LUM_DESCRIBE(Dudu::Vantrix::MissionInfoMessagesContainer, Engine::Behaviour,
             Fields(MessageTemplate))

namespace Dudu::Vantrix {

namespace {

constexpr float PulseAlpha = 0.4f;
constexpr float PulseSeconds = 0.3f;
constexpr float Drop = 100;
constexpr float ExitFall = 200;
constexpr float ClockPulseSeconds = 0.2f;
constexpr float InfoFadeInSeconds = 0.2f;
constexpr float InfoHoldSeconds = 3;
constexpr float InfoFadeOutSeconds = 0.5f;

}

void PulsingNumberInfo::SetCurrentValue(int value) {
    numTextField->SetText(std::to_string(value));
}

void PulsingNumberInfo::PlayPulse() {
    highlightImage->SetEnabled(true);
    highlightImage->SetAlpha(PulseAlpha);
    auto fade = MakeMotion<AlphaGraphicMotion>({PulseSeconds}, 0.0f, highlightImage);
    // The highlight fades from 0.4 to 0 in 0.3 seconds and is then disabled until the next pulse.
    fade->onComplete = {this, [this] { highlightImage->SetEnabled(false); }};
    GetComponentInParent<MotionManager>()->Add(fade);
}

void MissionGameMessage::OnCreate() {
    // Taken before any motion moves the content. Entrance and exit are both measured from this
    // point, so it must hold the resting position.
    contentOriginPosition = contentTransform->GetLocalPosition();
}

void MissionGameMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    contentTransform->SetLocalPosition(contentOriginPosition + Vector3::Down * Drop);
    // The content starts 100 units below its resting place and slides up to it while the group
    // fades in.
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({0.2f, Quadratic::easeOut, startDelay}, 1.0f,
                                            canvasGroup),
         MakeMotion<PositionMotion>({0.2f}, contentOriginPosition, contentTransform, true)},
        GetObject());
    group->startDelay = startDelay;
    // The hold is simply the exit's start delay: with the default of 3, leaving begins three
    // seconds after the entrance is complete.
    group->onComplete = {this, [this] { AnimateOut(hold); }};
    GetComponent<MotionManager>()->Add(group);
    if (playsSound) {
        if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
            player->PlayAudio("show");
    }
}

void MissionGameMessage::AnimateOut(float startDelay) {
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({exitFadeSeconds}, 0.0f, canvasGroup), ExitDrop()},
        GetObject());
    group->startDelay = startDelay;
    // Clicks are cut off when the exit starts, not when it is scheduled. During the hold a click
    // still reaches OnPointerClick, which adds an exit without delay.
    group->onStart = {this, [this] {
                          isInteractionEnabled = false;
                          canvasGroup->SetTakesPointer(false);
                      }};
    group->onComplete = {this, &MissionGameMessage::OnExitComplete};
    GetComponent<MotionManager>()->Add(group);
}

// With the default values the drop waits 0.7 seconds and lasts 0.3, so it ends together with the
// one-second fade.
MotionPtr MissionGameMessage::ExitDrop() const {
    return MakeMotion<PositionMotion>({0.3f, Quadratic::easeOut, exitDropDelay},
                                      contentOriginPosition + Vector3::Down * ExitFall,
                                      contentTransform, true);
}

void MissionGameMessage::OnExitComplete() {
    Destroy(GetObject());
}

void MissionGameMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

void MissionClock::SetCurrentValue(float seconds) {
    // Whole ticks of a ten-millionth of a second, as a time span counts them.
    const auto ticks = static_cast<int64_t>(double(seconds) * 10'000'000.0);
    // Integer division drops the fraction: 125.9 seconds gives 125, shown as 02 and 05. Minutes
    // don't roll over into hours, so 3600 seconds shows 60 and 00.
    const int64_t wholeSeconds = ticks / 10'000'000;
    minutesTextField->SetText(fmt::format("{:02}", wholeSeconds / 60));
    seccondsTextField->SetText(fmt::format("{:02}", wholeSeconds % 60));
}

void MissionClock::SetLabelColor(Color color) {
    for (const Ref<Text>& field : textFields)
        field->SetColor(color);
}

void MissionClock::PlayPulse() {
    auto toRed = MakeMotion<ColorMotion>({ClockPulseSeconds});
    toRed->SetParameters(Color::White, Color::Red);
    auto toWhite = MakeMotion<ColorMotion>({ClockPulseSeconds});
    toWhite->SetParameters(Color::Red, Color::White);
    toRed->onApply.Add(this, &MissionClock::SetLabelColor);
    toWhite->onApply.Add(this, &MissionClock::SetLabelColor);
    // One cycle takes 0.4 seconds, white to red and back. The sequence is made with this clock as
    // its target, which is how StopPulse finds it.
    m_PulseMotion = MakeSequence({toRed, toWhite}, this);
    m_PulseMotion->repeatTotal = -1;
    GetComponentInParent<MotionManager>()->Add(m_PulseMotion);
}

void MissionClock::StopPulse() {
    GetComponentInParent<MotionManager>()->Remove(MotionTarget(this));
    // The pulse can be removed halfway through a colour change, so white is set again by hand.
    SetLabelColor(Color::White);
}

void MissionInfoMessage::SetLabelText(const std::string& text) {
    labelTextField->SetText(text);
}

void MissionInfoMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {InfoFadeInSeconds, Quadratic::easeOut, startDelay}, 1.0f, canvasGroup);
    fade->onComplete = {this, [this] { AnimateOut(InfoHoldSeconds); }};
    GetComponent<MotionManager>()->Add(fade);
}

void MissionInfoMessage::AnimateOut(float startDelay) {
    // The flag is set when the exit is scheduled, at the start of the three-second hold. A tap
    // during the fade-in comes before that and leaves at once; the fade-in's own call then stops
    // here and adds no second exit.
    if (guardsExit && isAnimatingOut)
        return;
    isAnimatingOut = true;
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {InfoFadeOutSeconds, Quadratic::easeOut, startDelay}, 0.0f, canvasGroup);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(fade);
}

void MissionInfoMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0);
}

Ref<MissionInfoMessage> MissionInfoMessagesContainer::AddMessage(const std::string& value,
                                                                 float startDelay) {
    // Must come before the new line is made, which is a child of the same object and would be
    // removed with the others.
    ClearContents();
    const auto message = Instantiate<MissionInfoMessage>(MessageTemplate, GetObject());
    message->SetLabelText(value);
    message->AnimateIn(startDelay);
    return message;
}

void MissionInfoMessagesContainer::ClearContents() {
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        DestroyNow(child);
}

}
