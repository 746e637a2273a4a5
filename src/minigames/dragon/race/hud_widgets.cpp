#include "minigames/dragon/race/hud_widgets.h"

#include "engine/ui/text/text.h"
#include "minigames/dragon/race/player.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(DragonRacing::DragonRacingLapProgress, Engine::Behaviour,
             Fields(lapCountTextField, lapTotalTextField, finalLapMessageObject,
                    raceOverMessageObject))
LUM_DESCRIBE(DragonRacing::DragonRacingClock, Engine::Behaviour,
             Fields(minutesTextField, secondsTextField, millisecondsTextField))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRaceProgress, Engine::Behaviour, Fields(barTransform))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRaceMapPlayerItem, Engine::Behaviour,
             Fields(player, profileContainerTransform))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerControls, Engine::Behaviour,
             Fields(onClimbPressDown, onClimbPressRelease, onDivePressDown, onDivePressRelease,
                    climbButton, diveButton),
             Methods(OnEventClimbPressDown, OnEventClimbPressRelease, OnEventDivePressDown,
                     OnEventDivePressRelease))

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr Vector3 LapBounceScale{1.3f, 1.15f, 1};
/// How long the controls' captions stay.
constexpr float InfoLabelSeconds = 20;

}

void DragonRacingLapProgress::SetLapCount(int value) {
    lapCountTextField->SetText(std::to_string(value));
}

void DragonRacingLapProgress::SetLapTotal(int value) {
    lapTotalTextField->SetText(std::to_string(value));
}

void DragonRacingLapProgress::SetFinalLapMessageVisible(bool value) {
    IfPresent::SetActive(finalLapMessageObject, value);
}

void DragonRacingLapProgress::SetRaceOverMessageVisible(bool value) {
    IfPresent::SetActive(raceOverMessageObject, value);
}

void DragonRacingLapProgress::Bounce() {
    GetObject()->SetLocalScale(LapBounceScale);
    GetObject()->GetOrAddComponent<MotionManager>()->Add(
        MakeMotion<ScaleMotion>({}, Vector3::One, GetObject()));
}

void DragonRacingLapProgress::ResetToStart() {
    lapCountTextField->SetText("0");
    SetFinalLapMessageVisible(false);
    SetRaceOverMessageVisible(false);
}

void DragonRacingClock::SetTimeValue(float seconds) {
    const GameUtil::TimeParts parts = GameUtil::GetTimeParts(seconds);
    minutesTextField->SetText(fmt::format("{:02}", parts.minutes));
    secondsTextField->SetText(fmt::format("{:02}", parts.seconds));
    millisecondsTextField->SetText(fmt::format("{:02}", parts.hundredths));
}

void DragonRacingPlayerRaceProgress::Reset() {
    player = {};
    if (barTransform)
        barTransform->SetLocalScale({0, 1, 1});
}

void DragonRacingPlayerRaceProgress::OnFrame() {
    if (!player || !barTransform)
        return;
    barTransform->SetLocalScale(
        {player->isRaceComplete ? 1 : std::max(0.0f, player->LapPosition()), 1, 1});
}

void DragonRacingPlayerRaceMapPlayerItem::SetCharacterType(DragonCharacterType type) {
    Instantiate(DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(type),
                profileContainerTransform);
}

void DragonRacingPlayerControls::ResetToStart() {
    CancelCalls();
    climbButton->ResetToStart();
    diveButton->ResetToStart();
}

void DragonRacingPlayerControls::PlayHighlightPulses() {
    climbButton->PlayHighlightPulse();
    diveButton->PlayHighlightPulse();
}

void DragonRacingPlayerControls::StopHighlightPulses() {
    climbButton->StopHighlightPulse();
    diveButton->StopHighlightPulse();
}

void DragonRacingPlayerControls::ShowInfolabels() {
    climbButton->AnimateInInfoLabel();
    diveButton->AnimateInInfoLabel();
    CallLater(InfoLabelSeconds, {this, &DragonRacingPlayerControls::AnimateOutInfoLabels});
}

void DragonRacingPlayerControls::HideInfoLabels() {
    CancelCalls();
    AnimateOutInfoLabels();
}

void DragonRacingPlayerControls::AnimateOutInfoLabels() {
    climbButton->AnimateOutInfoLabel();
    diveButton->AnimateOutInfoLabel();
}

}
