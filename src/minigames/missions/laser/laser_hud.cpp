/*
 * Fills in the laser game's HUD texts and messages and runs the alarm flash. The HUD creates and
 * clears messages under one transform and passes the options button to the game manager, while the
 * alarm effect steps its own fade and destroys itself when done.
 */
#include "minigames/missions/laser/laser_hud.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/laser/laser_game_manager.h"

LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserLivesInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserRoomProgressInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserClock, Dudu::Vantrix::MissionClock)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserLastChanceMessage, Dudu::Vantrix::MissionGameMessage)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserInfoMessage, Dudu::Vantrix::MissionInfoMessage)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserInfoMessagesContainer,
             Dudu::Vantrix::MissionInfoMessagesContainer)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserAlarmEffect, Engine::Behaviour, Fields(currentImage))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserHud, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, livesInfo, roomProgress, infoMessages,
                    messagesTransform, contentTransform),
             Methods(OnOptionsMenuPress))

namespace Dudu::MissionLaser {

namespace {

constexpr float AlarmLow = 0.5f;
constexpr float AlarmHigh = 0.8f;
constexpr float AlarmStepSeconds = 0.15f;
constexpr int AlarmRepeats = 3;

}

void MissionLaserRoomProgressInfo::SetValues(int passed, int total) {
    numTextField->SetText(fmt::format("{}/{}", passed, total));
}

MissionLaserLastChanceMessage::MissionLaserLastChanceMessage() {
    showTime = 2;
    playsSound = true;
}

void MissionLaserAlarmEffect::OnStart() {
    const Ref<MissionLaserGameManager> manager = MissionLaserGameManager::IsAvailable()
                                                     ? MissionLaserGameManager::Instance()
                                                     : Ref<MissionLaserGameManager>();
    // Starts at the low alpha that each fall returns to, so every repeat goes from 0.5 to 0.8 and
    // back without a jump.
    currentImage->SetAlpha(AlarmLow);
    auto rise = MakeMotion<AlphaImageMotion>({AlarmStepSeconds}, AlarmHigh, currentImage);
    // The sound hangs on the start of the rise and needs the manager; without one the flash plays
    // silently.
    if (manager)
        rise->onStart = {manager, [manager] { manager->PlayAudio("alarmLoop", 0.5f, 1); }};
    auto fall = MakeMotion<AlphaImageMotion>(
        {AlarmStepSeconds, Quadratic::easeOut, 0, AlarmStepSeconds}, AlarmLow, currentImage);
    m_FadeMotion = MakeSequence({rise, fall}, this);
    m_FadeMotion->repeatTotal = AlarmRepeats;
}

void MissionLaserAlarmEffect::OnFrame() {
    // There is no motion until OnStart has built it.
    if (!m_FadeMotion)
        return;
    // The sequence is stepped by hand here, so it advances only while this behaviour gets frames.
    m_FadeMotion->Update(Time::Delta());
    if (m_FadeMotion->IsComplete())
        Destroy(GetObject());
}

void MissionLaserHud::SetVisible(bool isVisible) {
    // Toggles only the content object; whatever sits outside it is unaffected.
    contentTransform->SetActive(isVisible);
}

void MissionLaserHud::ShowLastChanceMessage(float startDelay) {
    // The message exists from this call on, even during its delay, so ClearMessages also removes
    // one that has not appeared yet.
    Instantiate<MissionLaserLastChanceMessage>(LastChanceMessageTemplate, messagesTransform)
        ->AnimateIn(startDelay);
}

void MissionLaserHud::ClearMessages() {
    messagesTransform->DestroyChildren();
}

void MissionLaserHud::OnOptionsMenuPress() {
    // Without a manager the press is ignored.
    if (MissionLaserGameManager::IsAvailable())
        MissionLaserGameManager::Instance()->ShowOptionsMenu();
}

}
