#include "minigames/escape_ride/readouts.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontDistanceInfo, Engine::Behaviour,
             Fields(distanceTextField, canvasGroup), Methods(SetCurrentValue, SetVisible))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTricksInfo, Engine::Behaviour,
             Fields(whheliesContainerObject, backFlipsContainerObject, frontFlipsContainerObject,
                    airTimeContainerObject, wheelieValueTextField, backFlipsValueTextField,
                    frontFlipsValueTextField, airTimeValueTextField, canvasGroup),
             Methods(PlayBounceWheelie, PlayBounceBackFlips, PlayBounceFrontFlips,
                     PlayBounceAirTime, SetVisible, ResetToStart, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontScoreResultInfo, Engine::Behaviour,
             Fields(timeInfoTextField, backFlipInfoTextField, frontFlipInfoTextField,
                    wheelieInfoTextField, airTimeInfoTextField, noCrashInfoTextField))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float BounceScale = 1.1f;
constexpr float BounceUpTime = 0.1f;
constexpr float BounceHoldTime = 0.05f;
constexpr float BounceDownTime = 0.3f;

void Write(const Ref<Text>& field, const std::string& text) {
    if (field)
        field->SetText(text);
}

/// A designer's number as it was typed: "2.5", "120".
std::string Plain(float value) {
    return fmt::format("{}", value);
}

}

void EscapeQuelmontDistanceInfo::SetCurrentValue(float distanceUnits) {
    Write(distanceTextField, SessionTexts::DistanceText(distanceUnits));
}

void EscapeQuelmontDistanceInfo::SetVisible(bool value) {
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
    return fmt::format("{:.1f} s", seconds);
}

void EscapeQuelmontTricksInfo::SetWheelieText(const std::string& text) {
    Write(wheelieValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetBackFlipsText(const std::string& text) {
    Write(backFlipsValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetFrontFlipsText(const std::string& text) {
    Write(frontFlipsValueTextField, text);
}

void EscapeQuelmontTricksInfo::SetAirTimeText(const std::string& text) {
    Write(airTimeValueTextField, text);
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
    grow->endDelay = BounceHoldTime;
    auto shrink = MakeMotion<ScaleMotion>({BounceDownTime}, 1.0f, container);
    GetOrAddComponent<MotionManager>()->Add(MakeSequence({grow, shrink}, container));
}

void EscapeQuelmontTricksInfo::Pause() {
    SetEnabled(false);
    if (const auto motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void EscapeQuelmontTricksInfo::Resume() {
    SetEnabled(true);
    if (const auto motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

void EscapeQuelmontScoreResultInfo::OnStart() {
    if (const auto manager = EscapeQuelmontGameManager::Instance(); manager && manager->gameData)
        Show(manager->levelData, manager->gameData->scoreValues);
}

void EscapeQuelmontScoreResultInfo::Show(const EscapeQuelmontLevelData& level,
                                         const EscapeQuelmontGameScoreValueData& values) {
    Write(timeInfoTextField,
          fmt::format("+{} pts max", StringUtil::ToNumber(float(level.bonusScore))));
    Write(backFlipInfoTextField, fmt::format("/trick = {} pts", Plain(values.backflipUnitScore)));
    Write(frontFlipInfoTextField, fmt::format("/trick = {} pts", Plain(values.frontflipUnitScore)));
    Write(wheelieInfoTextField, fmt::format("/ft = {} pt", Plain(values.wheelieDistanceUnitScore)));
    Write(airTimeInfoTextField, fmt::format("/s = {} pts", Plain(values.airTimeUnitScore)));
    Write(noCrashInfoTextField, fmt::format("+{} pts", Plain(values.noCrashScore)));
}

}
