/*
 * Animates the submarine game's pop-ups, warnings, labels and flashes, and removes them. A
 * container instantiates a template under itself, hands over any texts and starts the entrance
 * with a delay. From there the objects mostly run themselves: the end of the entrance schedules
 * the exit, and the end of the exit destroys the object. Containers therefore keep no reference to
 * what they show, and clearing one means destroying its children. Motions are handed to a
 * MotionManager, apart from the screen flash, which steps its own.
 */
#include "minigames/missions/submarine/submarine_messages.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveLastChanceMessage, Dudu::Vantrix::MissionGameMessage)
LUM_DESCRIBE(Dudu::Minedive::MinediveSectionStartGameMessage, Dudu::Vantrix::MissionGameMessage,
             Fields(titleTextField, infoTextField))
LUM_DESCRIBE(Dudu::Minedive::MinediveSectionEndGameMessage, Dudu::Vantrix::MissionGameMessage,
             Fields(titleTextField))
LUM_DESCRIBE(Dudu::Minedive::MinediveFindBeaconMessage, Dudu::Vantrix::MissionGameMessage)
LUM_DESCRIBE(Dudu::Minedive::MinediveProgressMessageContainer, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, SectionStartMessageTemplate,
                    SectionCompleteMessageTemplate, GetBeaconMessageTemplate),
             Methods(ClearAll))
LUM_DESCRIBE(Dudu::Minedive::MinediveWarningMessage, Engine::Behaviour,
             Fields(canvasGroup, isInteractionEnabled), Methods(OnEventPress))
LUM_DESCRIBE(Dudu::Minedive::MinediveWarningMessageContaianer, Engine::Behaviour,
             Fields(HiddenMinesMessageTemplate), Methods(ClearAll))
LUM_DESCRIBE(Dudu::Minedive::MinediveLevelStatusMessage, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Dudu::Minedive::MinediveLevelStatusMessageContainer, Engine::Behaviour,
             Fields(HiddenMinesMessageTemplate), Methods(ClearAll))
LUM_DESCRIBE(Dudu::Minedive::MinediveTimePenaltyInfoLabel, Engine::Behaviour,
             Fields(valueTextField, targetValue))
LUM_DESCRIBE(Dudu::Minedive::MinediveScreenFlash, Engine::Behaviour,
             Fields(canvasGroup, startDelay, duration))
LUM_DESCRIBE(Dudu::Minedive::MinediveDamageEffect, Dudu::Minedive::MinediveScreenFlash)
LUM_DESCRIBE(Dudu::Minedive::MinediveBeaconCollectedEffect, Dudu::Minedive::MinediveScreenFlash)
LUM_DESCRIBE(Dudu::Minedive::MinediveLivesInfo, Engine::Behaviour, Fields(numTextField),
             Methods(PlayBounce))
LUM_DESCRIBE(Dudu::Minedive::MinediveClock, Dudu::Vantrix::MissionClock,
             Fields(TimePenaltyInfoLabelTemplate, infoContainerTransform))
LUM_DESCRIBE(Dudu::Minedive::MinediveInfoMessage, Dudu::Vantrix::MissionInfoMessage)
LUM_DESCRIBE(Dudu::Minedive::MinediveInfoMessagesContainer,
             Dudu::Vantrix::MissionInfoMessagesContainer, Methods(ClearAll))

namespace Dudu::Minedive {

namespace {

// Pop-ups start 300 units below their place and drift 100 units on leaving. The fade takes half
// the slide's time, so a leaving pop-up is already invisible for the second half of its slide.
constexpr float PopupDrop = 300;
constexpr float PopupLeave = 100;
constexpr float PopupFadeSeconds = 0.5f;
constexpr float PopupSlideSeconds = 1;
constexpr float StampScale = 2;
constexpr float StampSeconds = 0.3f;
// An untouched warning lasts 0.2 + 3 + 0.5 = 3.7 seconds after its start delay.
constexpr float WarningInSeconds = 0.2f;
constexpr float WarningHold = 3;
constexpr float WarningOutSeconds = 0.5f;
constexpr float WarningVolume = 0.8f;
constexpr int WarningPlays = 3;
constexpr float StatusInSeconds = 1;
constexpr float StatusVolume = 0.15f;

}

// Entrance and exit are the base class's, run with these values.
MinediveLastChanceMessage::MinediveLastChanceMessage() {
    showTime = 2;
    hold = 1;
    playsSound = true;
}

// AnimateIn passes showTime to AnimateOut as its start delay, so it is the time the message stands
// still between arriving and leaving.
MinediveSectionStartGameMessage::MinediveSectionStartGameMessage() {
    showTime = 2;
}

void MinediveSectionStartGameMessage::SetTitleText(const std::string& text) {
    titleTextField->SetText(text);
}

void MinediveSectionStartGameMessage::SetInfoText(const std::string& text) {
    infoTextField->SetText(text);
}

/// A pop-up that rises into place and fades in, and leaves by `leave` after its hold.
static void RiseIn(Vantrix::MissionGameMessage& message, Vector3 origin, float startDelay,
                   Action<> onArrived) {
    // Alpha and position are set at once, not by the group, so that the message is also hidden
    // while startDelay runs. Otherwise it would stand in full view until the motion began.
    message.canvasGroup->SetAlpha(0);
    message.contentTransform->SetLocalPosition(origin + Vector3::Down * PopupDrop);
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({PopupFadeSeconds}, 1.0f, message.canvasGroup),
         MakeMotion<PositionMotion>({PopupSlideSeconds}, origin, message.contentTransform, true)},
        message.GetObject());
    group->startDelay = startDelay;
    group->onComplete = std::move(onArrived);
    message.GetComponent<MotionManager>()->Add(group);
    // The sound is asked for outside the group, so startDelay does not hold it back.
    Dudu::IfPresent::PlayAudio(message, "show");
}

// Shared exit: fades out while sliding to `to`, then destroys the message. The hold before leaving
// is nothing more than the group's startDelay, so this can be called as soon as the message has
// arrived.
static void FadeAway(Vantrix::MissionGameMessage& message, Vector3 to, float startDelay) {
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({PopupFadeSeconds}, 0.0f, message.canvasGroup),
         MakeMotion<PositionMotion>({PopupSlideSeconds}, to, message.contentTransform, true)},
        message.GetObject());
    group->startDelay = startDelay;
    const Ref<Vantrix::MissionGameMessage> self(&message);
    // Presses are turned off when the fade begins, not when it is scheduled, so the message still
    // takes them during its hold.
    group->onStart = {self, [self] {
                          self->isInteractionEnabled = false;
                          self->canvasGroup->SetTakesPointer(false);
                      }};
    group->onComplete = {self, [self] { Destroy(self->GetObject()); }};
    message.GetComponent<MotionManager>()->Add(group);
}

// With no delay the message takes 1 second to rise, stands for 2 and takes 1 to leave, so it is
// destroyed after about 4 seconds.
void MinediveSectionStartGameMessage::AnimateIn(float startDelay) {
    RiseIn(*this, contentOriginPosition, startDelay, {this, [this] { AnimateOut(showTime); }});
}

void MinediveSectionStartGameMessage::AnimateOut(float startDelay) {
    // Up, as the section begins; it has faded before it reaches far into the field above.
    FadeAway(*this, contentOriginPosition + Vector3::Up * PopupLeave, startDelay);
}

MinediveFindBeaconMessage::MinediveFindBeaconMessage() {
    showTime = 2;
}

void MinediveFindBeaconMessage::AnimateIn(float startDelay) {
    RiseIn(*this, contentOriginPosition, startDelay, {this, [this] { AnimateOut(showTime); }});
}

// Leaves downwards, back the way it came, where the section messages leave upwards.
void MinediveFindBeaconMessage::AnimateOut(float startDelay) {
    FadeAway(*this, contentOriginPosition + Vector3::Down * PopupLeave, startDelay);
}

MinediveSectionEndGameMessage::MinediveSectionEndGameMessage() {
    showTime = 2;
}

void MinediveSectionEndGameMessage::SetTitleText(const std::string& text) {
    titleTextField->SetText(text);
}

// Stamps the message: it is set to double size and a tilt at once, then shrinks to scale 1 and
// turns upright within 0.3 seconds. Position and alpha are left alone, unlike in RiseIn.
void MinediveSectionEndGameMessage::AnimateIn(float startDelay) {
    contentTransform->SetLocalScale(Vector3::One * StampScale);
    // The tilt about z is drawn anew for each message; the rotation motion below ends at the
    // identity, so it leaves no trace.
    contentTransform->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5.0f, 10.0f)});
    auto group = MakeGroup(
        {MakeMotion<ScaleMotion>({StampSeconds, Bounce::easeOut}, 1.0f, contentTransform),
         MakeMotion<RotationMotion>({StampSeconds}, Quaternion{}, contentTransform, true)},
        GetObject());
    group->startDelay = startDelay;
    group->onComplete = {this, [this] { AnimateOut(showTime); }};
    GetComponent<MotionManager>()->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "show");
}

void MinediveSectionEndGameMessage::AnimateOut(float startDelay) {
    FadeAway(*this, contentOriginPosition + Vector3::Up * PopupLeave, startDelay);
}

// The number is printed as given and must already count from one; the play state passes
// sectionCompleteNum + 1.
std::string MinediveProgressMessageContainer::SectionTitle(int sectionNum) {
    return Strings::ToUpper(fmt::format("Section {}", sectionNum));
}

// With 4 sections and 3 doors left this gives "3 doors till beacon sector reached", and with 1
// left the final door's words. With 2 sections there is a single door from the start, so it reads
// "1 door till beacon sector reached" instead of calling it the final one.
std::string MinediveProgressMessageContainer::DoorsLeftText(int sectionsRemain, int sectionsTotal) {
    if (sectionsTotal > 2 && sectionsRemain == 1)
        return "Final door till beacon sector reached";
    return fmt::format("{} door{} till beacon sector reached", sectionsRemain,
                       sectionsRemain > 1 ? "s" : "");
}

void MinediveProgressMessageContainer::ShowSectionStartMessage(int sectionNum, int sectionsRemain,
                                                               int sectionsTotal,
                                                               float startDelay) {
    const auto message =
        Instantiate<MinediveSectionStartGameMessage>(SectionStartMessageTemplate, GetObject());
    // The texts go in before the entrance starts, so the template's own words are not shown on the
    // way in.
    message->SetTitleText(SectionTitle(sectionNum));
    message->SetInfoText(DoorsLeftText(sectionsRemain, sectionsTotal));
    message->AnimateIn(startDelay);
}

void MinediveProgressMessageContainer::ShowSectionEndMessage(int sectionNum, float startDelay) {
    const auto message =
        Instantiate<MinediveSectionEndGameMessage>(SectionCompleteMessageTemplate, GetObject());
    message->SetTitleText(SectionTitle(sectionNum));
    message->AnimateIn(startDelay);
}

void MinediveProgressMessageContainer::ShowGetBeaconMessage(float startDelay) {
    Instantiate<MinediveFindBeaconMessage>(GetBeaconMessageTemplate, GetObject())
        ->AnimateIn(startDelay);
}

void MinediveProgressMessageContainer::ShowLastChanceMessage(float startDelay) {
    Instantiate<MinediveLastChanceMessage>(LastChanceMessageTemplate, GetObject())
        ->AnimateIn(startDelay);
}

// Destroys whatever is under this object, messages in mid-motion included, so nothing permanent
// may be parented here.
void MinediveProgressMessageContainer::ClearAll() {
    GetObject()->DestroyChildren();
}

// Fades in, then schedules its own exit after the hold. The alarm starts with the call, not after
// startDelay, and without an AudioPlayer the warning is silent.
void MinediveWarningMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {WarningInSeconds, Quadratic::easeOut, startDelay}, 1.0f, canvasGroup);
    fade->onComplete = {this, [this] { AnimateOut(WarningHold); }};
    GetComponent<MotionManager>()->Add(fade);
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>()) {
        // The channel is kept because OnAlarmLooped has to read its loop count and end it.
        m_Alarm = player->PlayAudio("show", WarningVolume, AudioLayerType::SFX, 1, 0, true, true);
        if (m_Alarm)
            m_Alarm->onComplete.Add(this, &MinediveWarningMessage::OnAlarmLooped);
    }
}

// Ends the looping alarm by destroying its channel's object: loop counts of 1 and 2 let it play
// on, 3 stops it.
void MinediveWarningMessage::OnAlarmLooped() {
    if (m_Alarm && m_Alarm->loopCount >= WarningPlays)
        Destroy(m_Alarm->GetObject());
}

void MinediveWarningMessage::AnimateOut(float startDelay) {
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {WarningOutSeconds, Quadratic::easeOut, startDelay}, 0.0f, canvasGroup);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponent<MotionManager>()->Add(fade);
}

// The first press clears the flag, so further presses do not start another fade. The exit then
// begins at once instead of after the hold.
void MinediveWarningMessage::OnEventPress() {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0);
}

void MinediveWarningMessageContaianer::ShowHiddenMinesMessage(float startDelay) {
    Instantiate<MinediveWarningMessage>(HiddenMinesMessageTemplate, GetObject())
        ->AnimateIn(startDelay);
}

// Has no exit of its own: the line stays until its container is cleared, which the play state does
// as a section is left.
void MinediveLevelStatusMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {StatusInSeconds, Quadratic::easeOut, startDelay}, 1.0f, canvasGroup);
    // Playing the sound from onStart makes it wait for startDelay together with the fade.
    fade->onStart = {this, [this] { Dudu::IfPresent::PlayAudio(*this, "show", StatusVolume); }};
    GetComponent<MotionManager>()->Add(fade);
}

void MinediveLevelStatusMessageContainer::ShowHiddenMinesMessage(float startDelay) {
    Instantiate<MinediveLevelStatusMessage>(HiddenMinesMessageTemplate, GetObject())
        ->AnimateIn(startDelay);
}

// targetValue is read once, here, so it must be set before the label starts; AddTimePenaltyMessage
// sets it directly on the new instance.
void MinediveTimePenaltyInfoLabel::OnStart() {
    valueTextField->SetAlpha(0);
    auto count = MakeMotion<NumberMotion>({0.5f, Linear::easeNone});
    count->SetParameters(0, float(targetValue));
    count->onApply.Add(this, [this](float value) {
        // Rounding up keeps the count a whole step ahead: on the way to 5, a value of 0.1 shows
        // "-1s" and 4.2 already shows "-5s".
        valueTextField->SetText(fmt::format("-{}s", int(std::ceil(value))));
    });
    const Vector3 above = GetObject()->GetLocalPosition() + Vector3::Up * 30;
    // The motions run side by side: the text is in after 0.2 seconds and the count done after 0.5.
    // The fade out runs from 2.5 to 3.0 and the rise from 2.7 to 3.0, so both end together and the
    // label can be destroyed.
    auto group = MakeGroup(
        {count, MakeMotion<TextAlphaMotion>({0.2f}, 1.0f, valueTextField),
         MakeMotion<TextAlphaMotion>({0.5f, Quadratic::easeOut, 2.5f}, 0.0f, valueTextField),
         MakeMotion<PositionMotion>({0.3f, Quadratic::easeOut, 2.7f}, above, GetObject(), true)});
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetComponentInParent<MotionManager>()->Add(group);
}

// The motion is held here and stepped by OnFrame, so a flash needs no MotionManager. With the
// default values it is gone after 0.1 + 0.5 = 0.6 seconds.
void MinediveScreenFlash::OnStart() {
    m_FadeMotion = MakeMotion<AlphaCanvasGroupMotion>({duration, Quadratic::easeOut, startDelay},
                                                      0.0f, canvasGroup);
}

void MinediveScreenFlash::OnFrame() {
    // There is no motion to step until OnStart has run.
    if (!m_FadeMotion)
        return;
    m_FadeMotion->Update(Time::Delta());
    if (m_FadeMotion->IsComplete())
        Destroy(GetObject());
}

void MinediveLivesInfo::SetCurrentValue(int value) {
    // Pads but does not cut: 3 shows as "03", 12 as "12".
    numTextField->SetText(fmt::format("{:02}", value));
}

// Jumps to a stretched scale, wider than it is high, and springs back to 1 over 1.5 seconds.
void MinediveLivesInfo::PlayBounce() {
    GetObject()->SetLocalScale({1.3f, 1.15f, 1});
    GetComponent<MotionManager>()->Add(
        MakeMotion<ScaleMotion>({1.5f, Elastic::easeOut}, 1.0f, GetObject()));
}

void MinediveClock::AddTimePenaltyMessage(int currentValue) {
    // Removes a label still showing, so that two penalties in quick succession do not overlap.
    infoContainerTransform->DestroyChildren();
    Instantiate<MinediveTimePenaltyInfoLabel>(TimePenaltyInfoLabelTemplate, infoContainerTransform)
        ->targetValue = currentValue;
}

}
