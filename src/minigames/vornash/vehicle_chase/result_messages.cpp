#include "minigames/vornash/vehicle_chase/result_messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultMessage, Dudu::CountUpResultMessage,
             Fields(moneyTextField, starsResultItem, moneyLabel))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultPassedMessage,
             Vornash::ZoboRacers::ZoboRacersResultMessage, Fields(ConfettiCannonTemplate),
             Methods(AddShake))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultFailedMessage,
             Vornash::ZoboRacers::ZoboRacersResultMessage)
LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::ConfettiCannon::AlignType, LEFT, RIGHT)
LUM_DESCRIBE(Vornash::ZoboRacers::ConfettiCannon, Engine::Behaviour,
             Fields(ConfettiEffectTemplate, alignType, currentAnimator, containerTransform,
                    fireTransform, kablamLabelTransform),
             Methods(OnAnimEventFire, OnAnimEventPlayComplete))

namespace Vornash::ZoboRacers {

namespace {

using namespace Dudu;

constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 4;
constexpr float Million = 1000000;
/// The star whose tier pleases the crowd.
constexpr int TopTier = 2;
constexpr float ConfettiShake = 20;
constexpr float ShakeTime = 0.25f;
constexpr float ConfettiScale = 0.15f;
/// How far, in canvas units, a pair of cannons may stand above or below its place.
constexpr float CannonHeightSpread = 120;

}

const ZoboRacersGameSessionData& ZoboRacersResultMessage::Session() const {
    static const ZoboRacersGameSessionData none;
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    return manager ? manager->sessionData : none;
}

std::string ZoboRacersResultMessage::FormatMoney(float millions) const {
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
    return float(Session().remainingCash) / Million;
}

float ZoboRacersResultMessage::GetCountDuration(float) const {
    const ZoboRacersGameSessionData& session = Session();
    const float share =
        session.totalCash > 0 ? float(session.remainingCash) / float(session.totalCash) : 0;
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
    std::ranges::stable_sort(tiers, std::less<>(), &ZoboRacersResultRewardData::stars);
    for (const ZoboRacersResultRewardData& tier : tiers)
        m_Thresholds.push_back(float(GameConstants::totalCash - tier.stolenCash) / Million);
}

std::optional<float> ZoboRacersResultPassedMessage::GetStarTarget(int tier) const {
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
    // Each pair stands a little higher or lower, so that the volleys of several stars spread.
    const float lift = RandomUtil::GetDirection(RandomUtil::GetValue()) * CannonHeightSpread;
    for (const ConfettiCannon::AlignType side :
         {ConfettiCannon::AlignType::LEFT, ConfettiCannon::AlignType::RIGHT}) {
        const Ref<ConfettiCannon> cannon =
            Instantiate<ConfettiCannon>(ConfettiCannonTemplate, GetObject());
        cannon->alignType = side;
        if (const Ref<RectTransform> rect = cannon->containerTransform
                                                ? cannon->containerTransform->GetRect()
                                                : Ref<RectTransform>())
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + Vector2(0, lift));
        ++cannonCount;
    }
    AddShake(ConfettiShake);
}

void ZoboRacersResultPassedMessage::AddShake(float shakeAmount) {
    CameraShakeEffect::AddTo(GetObject(), shakeAmount, ShakeTime);
}

void ConfettiCannon::OnStart() {
    const bool isLeft = alignType == AlignType::LEFT;
    if (const Ref<RectTransform> rect =
            containerTransform ? containerTransform->GetRect() : Ref<RectTransform>()) {
        const float edge = isLeft ? 0.0f : 1.0f;
        rect->SetAnchorMin({edge, rect->GetAnchorMin().y});
        rect->SetAnchorMax({edge, rect->GetAnchorMax().y});
        rect->SetAnchoredPosition({0, rect->GetAnchoredPosition().y});
    }
    const Vector3 facing{isLeft ? 1.0f : -1.0f, 1, 1};
    if (containerTransform)
        containerTransform->SetLocalScale(facing);
    if (kablamLabelTransform)
        kablamLabelTransform->SetLocalScale(facing);
}

void ConfettiCannon::OnAnimEventFire() {
    if (ConfettiEffectTemplate && fireTransform) {
        const Ref<SceneObject> confetti =
            Instantiate(ConfettiEffectTemplate, fireTransform->GetPosition(),
                        fireTransform->GetRotation(), GetObject()->GetParent());
        confetti->SetLocalScale(Vector3::One * ConfettiScale);
    }
    if (const Ref<AudioPlayer> player = GetComponentInParent<AudioPlayer>())
        player->PlayAudio("fire", 1, AudioLayerType::SFX, RandomUtil::GetRange(0.9f, 1.1f));
}

void ConfettiCannon::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ConfettiCannon::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
