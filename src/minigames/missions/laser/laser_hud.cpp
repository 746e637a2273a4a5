#include "minigames/missions/laser/laser_hud.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/laser/laser_game_manager.h"

LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserLivesInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserRoomProgressInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserClock, Engine::Behaviour,
             Fields(minutesTextField, seccondsTextField, textFields),
             Methods(SetCurrentValue, PlayPulse, StopPulse))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserLastChanceMessage, Dudu::Vantrix::MissionGameMessage)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserInfoMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup, isInteractionEnabled), Watched(isAnimatingOut))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserInfoMessagesContainer, Engine::Behaviour,
             Fields(MessageTemplate))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserAlarmEffect, Engine::Behaviour, Fields(currentImage))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserHud, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, livesInfo, roomProgress, infoMessages,
                    messagesTransform, contentTransform),
             Methods(OnOptionsMenuPress))

namespace Dudu::MissionLaser {

namespace {

constexpr float PulseSeconds = 0.2f;
constexpr float InfoFadeInSeconds = 0.2f;
constexpr float InfoHoldSeconds = 3;
constexpr float InfoFadeOutSeconds = 0.5f;
constexpr float AlarmLow = 0.5f;
constexpr float AlarmHigh = 0.8f;
constexpr float AlarmStepSeconds = 0.15f;
constexpr int AlarmRepeats = 3;

}

void MissionLaserRoomProgressInfo::SetValues(int passed, int total) {
    numTextField->SetText(fmt::format("{}/{}", passed, total));
}

void MissionLaserClock::SetCurrentValue(float seconds) {
    // Whole ticks of a ten-millionth of a second, as a time span counts them.
    const auto ticks = static_cast<int64_t>(double(seconds) * 10'000'000.0);
    const int64_t wholeSeconds = ticks / 10'000'000;
    minutesTextField->SetText(fmt::format("{:02}", wholeSeconds / 60));
    seccondsTextField->SetText(fmt::format("{:02}", wholeSeconds % 60));
}

void MissionLaserClock::SetLabelColor(Color color) {
    for (const Ref<Text>& field : textFields)
        field->SetColor(color);
}

void MissionLaserClock::PlayPulse() {
    auto toRed = MakeMotion<ColorMotion>({PulseSeconds});
    toRed->SetParameters(Color::White, Color::Red);
    auto toWhite = MakeMotion<ColorMotion>({PulseSeconds});
    toWhite->SetParameters(Color::Red, Color::White);
    toRed->onApply.Add(this, &MissionLaserClock::SetLabelColor);
    toWhite->onApply.Add(this, &MissionLaserClock::SetLabelColor);
    m_PulseMotion = MakeSequence({toRed, toWhite}, this);
    m_PulseMotion->repeatTotal = -1;
    GetComponentInParent<MotionManager>()->Add(m_PulseMotion);
}

void MissionLaserClock::StopPulse() {
    GetComponentInParent<MotionManager>()->Remove(MotionTarget(this));
    SetLabelColor(Color::White);
}

MissionLaserLastChanceMessage::MissionLaserLastChanceMessage() {
    showTime = 2;
    playsSound = true;
}

void MissionLaserInfoMessage::SetLabelText(const std::string& text) {
    labelTextField->SetText(text);
}

void MissionLaserInfoMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {InfoFadeInSeconds, Quadratic::easeOut, startDelay}, 1.0f, canvasGroup);
    fade->onComplete = {this, [this] { AnimateOut(InfoHoldSeconds); }};
    GetComponent<MotionManager>()->Add(fade);
}

void MissionLaserInfoMessage::AnimateOut(float startDelay) {
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {InfoFadeOutSeconds, Quadratic::easeOut, startDelay}, 0.0f, canvasGroup);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(fade);
}

void MissionLaserInfoMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0);
}

Ref<MissionLaserInfoMessage> MissionLaserInfoMessagesContainer::AddMessage(const std::string& value,
                                                                           float startDelay) {
    ClearContents();
    const auto message = Instantiate<MissionLaserInfoMessage>(MessageTemplate, GetObject());
    message->SetLabelText(value);
    message->AnimateIn(startDelay);
    return message;
}

void MissionLaserInfoMessagesContainer::ClearContents() {
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        DestroyNow(child);
}

void MissionLaserAlarmEffect::OnStart() {
    const Ref<MissionLaserGameManager> manager = MissionLaserGameManager::IsAvailable()
                                                     ? MissionLaserGameManager::Instance()
                                                     : Ref<MissionLaserGameManager>();
    currentImage->SetAlpha(AlarmLow);
    auto rise = MakeMotion<AlphaImageMotion>({AlarmStepSeconds}, AlarmHigh, currentImage);
    if (manager)
        rise->onStart = {manager, [manager] { manager->PlayAudio("alarmLoop", 0.5f, 1); }};
    auto fall = MakeMotion<AlphaImageMotion>(
        {AlarmStepSeconds, Quadratic::easeOut, 0, AlarmStepSeconds}, AlarmLow, currentImage);
    m_FadeMotion = MakeSequence({rise, fall}, this);
    m_FadeMotion->repeatTotal = AlarmRepeats;
}

void MissionLaserAlarmEffect::OnFrame() {
    if (!m_FadeMotion)
        return;
    m_FadeMotion->Update(Time::Delta());
    if (m_FadeMotion->IsComplete())
        Destroy(GetObject());
}

void MissionLaserHud::SetVisible(bool isVisible) {
    contentTransform->SetActive(isVisible);
}

void MissionLaserHud::ShowLastChanceMessage(float startDelay) {
    Instantiate<MissionLaserLastChanceMessage>(LastChanceMessageTemplate, messagesTransform)
        ->AnimateIn(startDelay);
}

void MissionLaserHud::ClearMessages() {
    messagesTransform->DestroyChildren();
}

void MissionLaserHud::OnOptionsMenuPress() {
    if (MissionLaserGameManager::IsAvailable())
        MissionLaserGameManager::Instance()->ShowOptionsMenu();
}

}
