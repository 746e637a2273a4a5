/*
 * Turns ride values into HUD text and animates the readouts. Motions run in a MotionManager on the
 * readout's own object, which is added when first needed. The score counter is the most involved:
 * its count motion starts a pulse and a looping sound, writes the number on each update, and ends
 * both when it completes. The time bonus slides and widens relative to a layout stored at
 * creation, and the result panel fills its texts once at start from the level and score values.
 * Text fields and canvas groups may be left unassigned, and their updates are then skipped.
 */
#include "minigames/escape_ride/readouts.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/math_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontDistanceInfo, Engine::Behaviour,
             Fields(distanceTextField, canvasGroup), Methods(SetCurrentValue, SetVisible))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTricksInfo, Engine::Behaviour,
             Fields(whheliesContainerObject, backFlipsContainerObject, frontFlipsContainerObject,
                    airTimeContainerObject, wheelieValueTextField, backFlipsValueTextField,
                    frontFlipsValueTextField, airTimeValueTextField, canvasGroup),
             Methods(PlayBounceWheelie, PlayBounceBackFlips, PlayBounceFrontFlips,
                     PlayBounceAirTime, SetVisible, ResetToStart, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameClockTimeBonusScoreInfo,
             Engine::Behaviour, Fields(valueTextField, contentTransform, canvasGroup),
             Methods(ResetToStart, SetAnimatedIn, SetAnimatedOut, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameScoreInfo, Engine::Behaviour,
             Fields(valueTextField, containerTransform, canvasGroup, canPlayAudio),
             Watched(currentValue, isVisible), Methods(SetVisible, ResetToStart, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreResultInfo, Engine::Behaviour,
             Fields(timeInfoTextField, backFlipInfoTextField, frontFlipInfoTextField,
                    wheelieInfoTextField, airTimeInfoTextField, noCrashInfoTextField))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float BounceScale = 1.1f;
constexpr float BounceUpTime = 0.1f;
constexpr float BounceHoldTime = 0.05f;
constexpr float BounceDownTime = 0.3f;

// Shared by the endless-looking pulse and the motion that settles it, so that starting either one
// removes the other.
constexpr char ScalePulseId[] = "scalePulse";
// Lets a new count find and remove the one before it.
constexpr char ValueToId[] = "valueTo";
constexpr char ReadoutScoreLoopSound[] = "scoreLoop";
constexpr float ScorePulseScale = 0.1f;
constexpr float ScorePulseTime = 0.7f;
constexpr float ScoreSettleTime = 0.3f;
/// Points counted in a second, and the count's shortest and longest times.
constexpr float ReadoutCountRate = 250;
constexpr float ReadoutCountMinTime = 0.3f;
constexpr float ReadoutCountMaxTime = 2;
constexpr float ReadoutLoopVolume = 0.2f;
constexpr float ReadoutLoopVolumeMin = 0.1f;
constexpr float ReadoutLoopVolumeMax = 0.3f;

/// How far the time bonus rises as it goes, and how long it takes.
constexpr float BonusSlide = 50;
constexpr float BonusSlideTime = 0.7f;

/// A designer's number as it was typed: "2.5", "120".
std::string Plain(float value) {
    // With no precision given, fmt prints the shortest digits that read back as the same float, so
    // no trailing zeros appear.
    return fmt::format("{}", value);
}

}

void EscapeQuelmontDistanceInfo::SetCurrentValue(float distanceUnits) {
    IfPresent::SetText(distanceTextField, SessionTexts::DistanceText(distanceUnits));
}

void EscapeQuelmontDistanceInfo::SetVisible(bool value) {
    // Hides by alpha alone: the object stays active and its text can still be updated while
    // hidden.
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

std::string EscapeQuelmontTricksInfo::WheelieText(float feet) {
    return StringUtil::ToNumber(feet) + " ft";
}

std::string EscapeQuelmontTricksInfo::FlipsText(int flips) {
    return fmt::format("{} x", flips);
}

std::string EscapeQuelmontTricksInfo::AirTimeText(float seconds) {
    // Rounds to one decimal: 2.46 seconds reads "2.5 s" and 3 seconds reads "3.0 s".
    return fmt::format("{:.1f} s", seconds);
}

void EscapeQuelmontTricksInfo::SetWheelieText(const std::string& text) {
    IfPresent::SetText(wheelieValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetBackFlipsText(const std::string& text) {
    IfPresent::SetText(backFlipsValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetFrontFlipsText(const std::string& text) {
    IfPresent::SetText(frontFlipsValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetAirTimeText(const std::string& text) {
    IfPresent::SetText(airTimeValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void EscapeQuelmontTricksInfo::ResetToStart() {
    SetWheelieText("0 ft");
    SetBackFlipsText("0 x");
    SetFrontFlipsText("0 x");
    SetAirTimeText("0 s");
}

void EscapeQuelmontTricksInfo::PlayBounce(const Ref<SceneObject>& container) {
    if (!container)
        return;
    auto grow = MakeMotion<ScaleMotion>({BounceUpTime, Elastic::easeOut}, BounceScale, container);
    // The hold belongs to the growing motion, so the container rests at full size before the
    // sequence goes on to shrink it.
    grow->endDelay = BounceHoldTime;
    auto shrink = MakeMotion<ScaleMotion>({BounceDownTime}, 1.0f, container);
    GetOrAddComponent<MotionManager>()->Add(MakeSequence({grow, shrink}, container));
}

void EscapeQuelmontTricksInfo::Pause() {
    SetEnabledWithMotions(*this, false);
}

void EscapeQuelmontTricksInfo::Resume() {
    SetEnabledWithMotions(*this, true);
}

// Stores the layout as the scene has it. This must happen before any slide or widening, because
// resets and slides are measured from these values and not from the current ones; otherwise
// repeated runs would drift.
void EscapeQuelmontGameClockTimeBonusScoreInfo::OnCreate() {
    if (const Ref<RectTransform> rect = GetObject()->GetRect())
        originSizeDelta = rect->GetSizeDelta();
    if (contentTransform)
        contentOriginPosition = contentTransform->GetAnchoredPosition();
}

Ref<MotionManager> EscapeQuelmontGameClockTimeBonusScoreInfo::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::SetAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::SetCurrentValue(int value) {
    IfPresent::SetText(valueTextField, "+" + StringUtil::ToNumber(float(value)));
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::ResetToStart() {
    // Running motions go first, so that a slide or widening in progress cannot overwrite the
    // values restored below.
    Motions()->Clear();
    SetAnimatedIn();
    if (const Ref<RectTransform> rect = GetObject()->GetRect())
        rect->SetSizeDelta(originSizeDelta);
    SetCurrentValue(0);
}

// Jumps to the state that AnimateIn ends in: content at its origin, fully opaque, with nothing
// left running.
void EscapeQuelmontGameClockTimeBonusScoreInfo::SetAnimatedIn() {
    if (contentTransform)
        contentTransform->SetAnchoredPosition(contentOriginPosition);
    SetAlpha(1);
    Motions()->Clear();
}

// Jumps to the state that AnimateOut ends in. With an origin of (0, 10) the content sits at (0,
// 60), with alpha 0.
void EscapeQuelmontGameClockTimeBonusScoreInfo::SetAnimatedOut() {
    if (contentTransform)
        contentTransform->SetAnchoredPosition(contentOriginPosition + Vector2(0, BonusSlide));
    SetAlpha(0);
    Motions()->Clear();
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::AnimateIn(float startDelay) {
    Motions()->Clear();
    if (!contentTransform)
        return;
    // Placed at the raised position at once, even with a start delay, so the slide begins there:
    // from (0, 60) down to an origin of (0, 10). The Back easing carries it slightly past the
    // origin before it settles.
    contentTransform->SetAnchoredPosition(contentOriginPosition + Vector2(0, BonusSlide));
    auto slide = MakeMotion<AnchoredPositionMotion>({BonusSlideTime, Back::easeOut, startDelay},
                                                    contentOriginPosition, contentTransform);
    // The alpha changes when the slide starts, not when it is requested, so a readout hidden by
    // SetAnimatedOut stays hidden through the delay.
    slide->onStart = {this, [this] { SetAlpha(1); }};
    Motions()->Add(slide);
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::AnimateOut(float startDelay) {
    if (!contentTransform)
        return;
    auto slide = MakeMotion<AnchoredPositionMotion>({BonusSlideTime, Back::easeOut, startDelay},
                                                    contentOriginPosition + Vector2(0, BonusSlide),
                                                    contentTransform);
    // Hidden on completion, so the content remains visible all the way up.
    slide->onComplete = {this, [this] { SetAlpha(0); }};
    Motions()->Add(slide);
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::AnimateWidthTo(float width, float startDelay,
                                                               float duration) {
    const Ref<RectTransform> rect = GetObject()->GetRect();
    if (!rect)
        return;
    // The starting width is read now, not when the delay ends. A change of width made during the
    // delay is therefore overwritten once the motion begins.
    auto widen = MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay},
                                          rect->GetSizeDelta().x, width);
    // Only the width is driven; the height is read again on each update, so changes made to it
    // elsewhere survive.
    widen->onApply.Add(this, [rect](float value) {
        if (rect)
            rect->SetSizeDelta({value, rect->GetSizeDelta().y});
    });
    Motions()->Add(widen, false);
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::Pause() {
    // Looks the manager up without adding one, so pausing a readout that has never animated does
    // not create it.
    if (const auto motions = GetComponent<MotionManager>())
        motions->Pause();
}

void EscapeQuelmontGameClockTimeBonusScoreInfo::Resume() {
    if (const auto motions = GetComponent<MotionManager>())
        motions->Resume();
}

void EscapeQuelmontGameScoreInfo::SetCurrentValue(int value) {
    // Also the starting point of the next count, so it has to follow the number on display.
    currentValue = value;
    IfPresent::SetText(valueTextField, StringUtil::ToNumber(float(value)));
}

void EscapeQuelmontGameScoreInfo::SetVisible(bool value) {
    // Kept apart from the alpha because OnCountStarted reads it to decide whether the count may be
    // heard.
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void EscapeQuelmontGameScoreInfo::ResetToStart() {
    SetCurrentValue(0);
    // A pulse may have left the container at another size, and clearing the motions does not put
    // it back.
    if (containerTransform)
        containerTransform->SetLocalScale(Vector3::One);
    SetVisible(true);
    GetOrAddComponent<MotionManager>()->Clear();
    m_Count = {};
    // Stops the channels found in the whole hierarchy, inactive objects included, not just the one
    // held in scoreLoopAudio.
    for (const Ref<AudioChannel>& channel :
         GetObject()->GetComponentsInChildren<AudioChannel>(Search::WithInactive))
        channel->Stop();
    scoreLoopAudio = {};
}

void EscapeQuelmontGameScoreInfo::StartScaleBounce() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    // Removes an earlier pulse or a settling motion, so that two motions never drive the
    // container's scale against each other.
    motions->RemoveById(ScalePulseId);
    if (!containerTransform)
        return;
    const MotionUtil::Sequence pulse =
        MotionUtil::ScalePulse(ScorePulseScale, ScorePulseTime, -1, containerTransform);
    pulse->id = ScalePulseId;
    motions->Add(pulse);
}

void EscapeQuelmontGameScoreInfo::StopScaleBounce() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->RemoveById(ScalePulseId);
    if (!containerTransform)
        return;
    // Removing the pulse can leave the scale anywhere in its swing, so it is eased back to 1
    // instead of jumping.
    auto settle = MakeMotion<ScaleMotion>({ScoreSettleTime}, 1.0f, containerTransform);
    // Carries the pulse's id so that StartScaleBounce can cancel it if a new count begins within
    // these 0.3 seconds.
    settle->id = ScalePulseId;
    motions->Add(settle);
}

// Takes the size of the change in either direction. From 0 to 50 works out at 0.2 seconds and is
// raised to 0.3; 0 to 250 takes 1 second; 0 to 1000 would take 4 and is cut to 2.
float EscapeQuelmontGameScoreInfo::CountDuration(int from, int to) {
    return std::clamp(float(std::abs(to - from)) / ReadoutCountRate, ReadoutCountMinTime,
                      ReadoutCountMaxTime);
}

void EscapeQuelmontGameScoreInfo::AnimateValueTo(int value, float startDelay) {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    // The new count starts from currentValue, which the old one was writing, so an interrupted
    // count goes on from the number shown. Both must not run together, or they would write
    // different values in turn.
    motions->RemoveById(ValueToId);
    // Ends the loop of an interrupted count here, since OnCounted is tied to a count's completion.
    StopLoopAudio();
    m_Count =
        MakeMotion<NumberMotion>({CountDuration(currentValue, value), Linear::easeNone, startDelay},
                                 float(currentValue), float(value));
    m_Count->id = ValueToId;
    m_Count->onStart = {this, &EscapeQuelmontGameScoreInfo::OnCountStarted};
    // The motion runs on floats and the display takes whole numbers. The sound is tested because a
    // hidden or muted readout counts without one.
    m_Count->onApply.Add(this, [this](float counted) {
        SetCurrentValue(Math::RoundToInt(counted));
        // The tick grows louder the longer the count runs.
        if (scoreLoopAudio && m_Count)
            scoreLoopAudio->SetVolume(
                FloatExtensions::Normalize(m_Count->time, ReadoutCountMinTime, ReadoutCountMaxTime,
                                           ReadoutLoopVolumeMin, ReadoutLoopVolumeMax, true));
    });
    m_Count->onComplete = {this, &EscapeQuelmontGameScoreInfo::OnCounted};
    motions->Add(m_Count, false);
}

// Runs once the start delay is over, so the pulse and the sound begin together with the digits.
// The pulse starts even when the readout is hidden or muted; just the sound is held back.
void EscapeQuelmontGameScoreInfo::OnCountStarted() {
    StartScaleBounce();
    if (!isVisible || !canPlayAudio)
        return;
    // The channel is kept so that the count can change its volume, and Pause, Resume and the end
    // of the count can reach it.
    if (const auto audio = GetComponent<AudioPlayer>())
        scoreLoopAudio = audio->PlayAudio(ReadoutScoreLoopSound, ReadoutLoopVolume,
                                          AudioLayerType::SFX, 1, 0, true);
}

void EscapeQuelmontGameScoreInfo::OnCounted() {
    StopLoopAudio();
    StopScaleBounce();
}

void EscapeQuelmontGameScoreInfo::StopLoopAudio() {
    StopChannel(scoreLoopAudio);
}

void EscapeQuelmontGameScoreInfo::Pause() {
    SetEnabledWithMotions(*this, false);
    // The sound is not a motion, so it is paused on its own; otherwise it would keep ticking over
    // a number that stands still.
    if (scoreLoopAudio)
        scoreLoopAudio->Pause();
}

void EscapeQuelmontGameScoreInfo::Resume() {
    SetEnabledWithMotions(*this, true);
    if (scoreLoopAudio)
        scoreLoopAudio->Resume();
}

void EscapeQuelmontScoreResultInfo::OnStart() {
    // The game data is tested here for LevelRidden too, which uses it without a check of its own.
    // If either is absent, the texts stay as the scene has them.
    if (const auto manager = EscapeQuelmontGameManager::Instance(); manager && manager->gameData)
        Show(LevelRidden(*manager), manager->gameData->scoreValues);
}

const EscapeQuelmontLevelData&
EscapeQuelmontScoreResultInfo::LevelRidden(const EscapeQuelmontGameManager& manager) {
    // After a pass the level is looked up by the id stored with the result. If there was no pass,
    // or the id is not found, the manager's current level is used. The result is a reference to
    // data held elsewhere, so it should be used at once and not stored.
    if (manager.sessionData.IsResultPassed())
        if (const EscapeQuelmontLevelData* ridden =
                manager.gameData->FindLevel(manager.sessionData.passedLevelId))
            return *ridden;
    return manager.levelData;
}

void EscapeQuelmontScoreResultInfo::Show(const EscapeQuelmontLevelData& level,
                                         const EscapeQuelmontGameScoreValueData& values) {
    // The bonus is given as a maximum, while the lines below it state a price per unit or a fixed
    // sum.
    IfPresent::SetText(timeInfoTextField,
                       fmt::format("+{} pts max", StringUtil::ToNumber(float(level.bonusScore))));
    IfPresent::SetText(backFlipInfoTextField,
                       fmt::format("/trick = {} pts", Plain(values.backflipUnitScore)));
    IfPresent::SetText(frontFlipInfoTextField,
                       fmt::format("/trick = {} pts", Plain(values.frontflipUnitScore)));
    // Plain keeps fractions that a whole-number format would lose: a unit score of 0.5 reads "/ft
    // = 0.5 pt".
    IfPresent::SetText(wheelieInfoTextField,
                       fmt::format("/ft = {} pt", Plain(values.wheelieDistanceUnitScore)));
    IfPresent::SetText(airTimeInfoTextField,
                       fmt::format("/s = {} pts", Plain(values.airTimeUnitScore)));
    IfPresent::SetText(noCrashInfoTextField, fmt::format("+{} pts", Plain(values.noCrashScore)));
}

}
