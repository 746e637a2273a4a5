/*
 * Shows the end of a race by counting the session's remaining cash up in millions. The target, the
 * duration and the stars' thresholds all come from the game manager, through its session record
 * and its reward data, and each shown value is formatted into the money line. The passed variant
 * reads the reward tiers once on creation and keeps them in the same unit as the count, so that
 * the two can be compared directly. Each star reached then fires the confetti and shakes the
 * panel.
 */
#include "minigames/vornash/vehicle_chase/result_messages.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/vornash/base/confetti_cannon.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultMessage, Dudu::CountUpResultMessage,
             Fields(moneyTextField, starsResultItem, moneyLabel))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultPassedMessage,
             Vornash::ZoboRacers::ZoboRacersResultMessage, Fields(ConfettiCannonTemplate),
             Methods(AddShake))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultFailedMessage,
             Vornash::ZoboRacers::ZoboRacersResultMessage)

namespace Vornash::ZoboRacers {

namespace {

using namespace Dudu;

constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 4;
constexpr float CashMillion = 1000000;
/// The star whose tier pleases the crowd.
constexpr int TopTier = 2;
constexpr float ConfettiShake = 20;
constexpr float ShakeTime = 0.25f;

}

const ZoboRacersGameSessionData& ZoboRacersResultMessage::Session() const {
    // The empty record outlives the call, so a reference can be returned even when there is no
    // manager; callers then read its default values.
    static const ZoboRacersGameSessionData none;
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    return manager ? manager->sessionData : none;
}

std::string ZoboRacersResultMessage::FormatMoney(float millions) const {
    // For 1234.5 the point is at index 4, so one comma goes in at index 1 and gives 1,234.5. For
    // 250.0 the loop starts at 0 and inserts nothing.
    std::string number = fmt::format("{:.1f}", millions);
    // Thousands of millions are grouped, as the player's own numbers are.
    for (int at = int(number.find('.')) - 3; at > 0; at -= 3)
        number.insert(size_t(at), ",");
    return fmt::format(fmt::runtime(moneyLabel), number);
}

void ZoboRacersResultMessage::OnCreate() {
    CountUpResultMessage::OnCreate();
    ShowValue(0);
    if (starResultContainer)
        starResultContainer->SetCurrentValue(0);
}

float ZoboRacersResultMessage::GetCountTarget() const {
    return float(Session().remainingCash) / CashMillion;
}

float ZoboRacersResultMessage::GetCountDuration(float) const {
    const ZoboRacersGameSessionData& session = Session();
    const float share =
        session.totalCash > 0 ? float(session.remainingCash) / float(session.totalCash) : 0;
    // The more cash is left, the longer the count: half of it gives 0.3 + 3.7 * 0.5 = 2.15
    // seconds, and none of it, or a total of zero, gives 0.3.
    return Math::Lerp(CountMinTime, CountMaxTime, share);
}

void ZoboRacersResultMessage::ShowValue(float shown) {
    if (moneyTextField)
        moneyTextField->SetText(FormatMoney(shown));
}

void ZoboRacersResultMessage::AnimateOut(Action<> onComplete) {
    DisableInput();
    CountUpResultMessage::AnimateOut(std::move(onComplete));
}

void ZoboRacersResultPassedMessage::OnCreate() {
    ZoboRacersResultMessage::OnCreate();
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager || !manager->gameData)
        return;
    // The tiers of the level just raced: a first pass has already moved the manager on.
    std::vector<ZoboRacersResultRewardData> tiers =
        manager->gameData->GetLevelRewards(Session().levelId, manager->currentDifficulty);
    // GetStarTarget uses the tier as an index, so the one-star tier has to come first whatever the
    // order in the data.
    std::ranges::stable_sort(tiers, std::less<>(), &ZoboRacersResultRewardData::stars);
    // A tier is given as the cash stolen, but the count shows the cash left. Of a total of
    // 5,000,000, a tier of 2,000,000 stolen becomes a threshold of 3.0.
    for (const ZoboRacersResultRewardData& tier : tiers)
        m_Thresholds.push_back(float(GameConstants::totalCash - tier.stolenCash) / CashMillion);
}

std::optional<float> ZoboRacersResultPassedMessage::GetStarTarget(int tier) const {
    // Tiers count from zero. Past the last threshold there is no target, which also covers a panel
    // created without game data.
    if (tier >= int(m_Thresholds.size()))
        return std::nullopt;
    return m_Thresholds[size_t(tier)];
}

void ZoboRacersResultPassedMessage::OnStarReached(int tier) {
    if (tier == TopTier)
        PlaySound("crowd pleased");
    ShowConfettiCannon();
}

void ZoboRacersResultPassedMessage::ShowConfettiCannon() {
    if (!ConfettiCannonTemplate)
        return;
    // Counts the cannons actually fired, over all stars. Without a template there is neither
    // confetti nor shake.
    cannonCount +=
        int(ConfettiCannon::FireFromBothEdges(ConfettiCannonTemplate, GetObject()).size());
    AddShake(ConfettiShake);
}

void ZoboRacersResultPassedMessage::AddShake(float shakeAmount) {
    CameraShakeEffect::AddTo(GetObject(), shakeAmount, ShakeTime);
}

}
