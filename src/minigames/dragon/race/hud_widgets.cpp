/*
 * Drives the race's on-screen readouts and touch buttons. Lap counts, messages and clock times are
 * pushed in by callers, while the bar and the portraits read their Player every frame through
 * LapPosition and isRaceComplete. SetMapData builds one portrait per racer, and each portrait then
 * moves itself from the Player it was handed. Reset drops both the bar's player and the portraits,
 * so SetData and SetMapData are both needed again after it.
 */
#include "minigames/dragon/race/hud_widgets.h"

#include "engine/scene/rect_transform.h"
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
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRaceProgress, Engine::Behaviour,
             Fields(barTransform, MapItemTemplate, mapContainerTransform))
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

void DestroyChildren(const Ref<SceneObject>& container) {
    for (const Ref<SceneObject>& child : container->GetChildren())
        DestroyNow(child);
}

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

// Jumps straight to the enlarged scale and lets the motion bring it back to one, so the bounce is
// a sudden swell that settles. The manager is fetched or added on demand, so the object needs no
// set-up in the scene.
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

// Splits the seconds into three zero-padded pairs: 83.5 reads 01, 23 and 50. The last field takes
// hundredths in spite of its name, which is why two digits are enough for it.
void DragonRacingClock::SetTimeValue(float seconds) {
    const GameUtil::TimeParts parts = GameUtil::GetTimeParts(seconds);
    minutesTextField->SetText(fmt::format("{:02}", parts.minutes));
    secondsTextField->SetText(fmt::format("{:02}", parts.seconds));
    millisecondsTextField->SetText(fmt::format("{:02}", parts.hundredths));
}

void DragonRacingPlayerRaceProgress::SetMapData(const std::vector<Ref<Player>>& racers) {
    if (!MapItemTemplate || !mapContainerTransform)
        return;
    // The old portraits go first, so calling this again for a new race does not pile a second set
    // on the first.
    DestroyChildren(mapContainerTransform);
    std::vector<Ref<Player>> order = racers;
    // Works on a copy because the caller's list is const. A stable partition keeps the rivals in
    // their given order: A, local, B becomes A, B, local.
    std::stable_partition(order.begin(), order.end(),
                          [](const Ref<Player>& racer) { return !racer->IsLocal(); });
    for (const Ref<Player>& racer : order) {
        const auto item = Instantiate<DragonRacingPlayerRaceMapPlayerItem>(MapItemTemplate,
                                                                           mapContainerTransform);
        // The portrait's OnFrame does nothing until it has a player, so this assignment is what
        // sets it moving.
        item->player = racer;
        item->SetCharacterType(racer->characterType);
    }
}

void DragonRacingPlayerRaceProgress::Reset() {
    player = {};
    if (barTransform)
        barTransform->SetLocalScale({0, 1, 1});
    if (mapContainerTransform)
        DestroyChildren(mapContainerTransform);
}

// A finished racer is pinned to a full bar because Player goes on opening laps after the finish,
// and LapPosition would start again from zero. Before that, a quarter of a lap gives an x scale of
// 0.25.
void DragonRacingPlayerRaceProgress::OnFrame() {
    if (!player || !barTransform)
        return;
    barTransform->SetLocalScale(
        {player->isRaceComplete ? 1 : std::max(0.0f, player->LapPosition()), 1, 1});
}

// Adds a portrait without removing an earlier one, so it is meant to be called once for each item.
void DragonRacingPlayerRaceMapPlayerItem::SetCharacterType(DragonCharacterType type) {
    Instantiate(DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(type),
                profileContainerTransform);
}

void DragonRacingPlayerRaceMapPlayerItem::OnFrame() {
    const Ref<SceneObject> parent = GetObject()->GetParent();
    if (!player || !parent || !parent->GetRect())
        return;
    // Clamped so that a dragon already past its lap's end, but not yet credited with the lap,
    // stays on the map. On a parent 600 wide, 0.25 puts the portrait at x 150.
    const float flown = player->isRaceComplete ? 1 : std::clamp(player->LapPosition(), 0.0f, 1.0f);
    const Ref<RectTransform> rect = GetObject()->GetRect();
    rect->SetAnchoredPosition(
        {parent->GetRect()->GetWidth() * flown, rect->GetAnchoredPosition().y});
}

void DragonRacingPlayerControls::ResetToStart() {
    // Drops the caption removal that ShowInfolabels may have scheduled, so it cannot fire into the
    // next race.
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
    // Takes the captions out now instead of at the scheduled time; without the cancel the delayed
    // call would animate them out a second time.
    CancelCalls();
    AnimateOutInfoLabels();
}

void DragonRacingPlayerControls::AnimateOutInfoLabels() {
    climbButton->AnimateOutInfoLabel();
    diveButton->AnimateOutInfoLabel();
}

}
