#include "minigames/vornash/vehicle_chase/result_messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultMessage, Dudu::ResultMessage,
             Fields(moneyTextField, starResultContainer, moneyResultItem, starsResultItem,
                    moneyLabel),
             Watched(isScoreAnimatingIn))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersResultPassedMessage,
             Vornash::ZoboRacers::ZoboRacersResultMessage,
             Fields(ScreenFlashTemplate, ConfettiCannonTemplate, newRecordMessage))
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

constexpr float PanelDrop = 400;
constexpr float PanelInTime = 0.4f;
constexpr float BackdropInTime = 1;
constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 4;
constexpr float Million = 1000000;
constexpr float StarBounceTime = 0.2f;
constexpr std::array TierBounce = {0.2f, 0.5f, 1.0f};
constexpr float PerfectBounceTime = 0.4f;
constexpr float PerfectFlashTime = 0.2f;
constexpr float ConfettiScale = 0.15f;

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
    ResultMessage::OnCreate();
    if (moneyTextField)
        moneyTextField->SetText(FormatMoney(0));
    if (starResultContainer)
        starResultContainer->SetCurrentValue(0);
}

void ZoboRacersResultMessage::AnimateIn() {
    const Animation opening =
        Play(0, {SlidePanelIn(PanelDrop, {PanelInTime}), FadeBackgroundIn(BackdropInTime)});
    PlaySound("whooshIn");
    GetMotionManager()->Add(MakeDelay(PanelInTime, {this, &Self::AnimateInResults}), false);
}

void ZoboRacersResultMessage::AnimateInResults() {
    const ZoboRacersGameSessionData& session = Session();
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>()) {
        m_ScoreLoop = player->PlayAudio("score", 1, AudioLayerType::SFX, 1, 0, false, false);
        if (m_ScoreLoop)
            m_ScoreLoop->onComplete.Add(this, [this] {
                if (isScoreAnimatingIn && m_ScoreLoop)
                    m_ScoreLoop->Play();
            });
    }
    const float share =
        session.totalCash > 0 ? float(session.remainingCash) / float(session.totalCash) : 0;
    scoreMotion = std::make_shared<NumberMotion>();
    scoreMotion->SetParameters(0, float(session.remainingCash) / Million);
    scoreMotion->ease = Linear::easeNone;
    scoreMotion->duration = Math::Lerp(CountMinTime, CountMaxTime, share);
    scoreMotion->onUpdate = {this, &Self::OnCountUpdate};
    scoreMotion->onComplete = {this, &Self::OnCountComplete};
    isScoreAnimatingIn = true;
    GetMotionManager()->Add(scoreMotion, false);
}

void ZoboRacersResultMessage::OnCountUpdate() {
    if (moneyTextField)
        moneyTextField->SetText(FormatMoney(scoreMotion->currentValue));
}

void ZoboRacersResultMessage::OnCountComplete() {
    isScoreAnimatingIn = false;
    OnCountUpdate();
    if (m_ScoreLoop) {
        m_ScoreLoop->Stop();
        m_ScoreLoop->Destroy();
    }
    m_ScoreLoop = {};
}

void ZoboRacersResultMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled && isScoreAnimatingIn && scoreMotion)
        scoreMotion->deltaSpeed = std::min(scoreMotion->deltaSpeed + 1, float(MaxCountSpeed));
}

void ZoboRacersResultMessage::AnimateOut(Action<> onComplete) {
    DisableInput();
    const Animation closing = Play(0, {SlidePanelOut(PanelDrop, {0.2f}), FadeBackgroundOut(0.3f),
                                       FadeOut(panelCanvasGroup, {0.2f})});
    closing->onComplete = {this, [this, onComplete] {
                               Destroy(GetObject());
                               onComplete();
                           }};
    PlaySound("whooshOut");
}

void ZoboRacersResultMessage::Pause() {
    SetEnabled(false);
    GetMotionManager()->Pause();
}

void ZoboRacersResultMessage::Resume() {
    SetEnabled(true);
    GetMotionManager()->Resume();
}

void ZoboRacersResultPassedMessage::OnCountUpdate() {
    if (m_Thresholds.empty()) {
        // The tiers of the level just raced: a first pass has already moved the manager on.
        const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
        std::vector<ZoboRacersResultRewardData> tiers =
            manager->gameData->GetLevelRewards(Session().levelId, manager->currentDifficulty);
        std::ranges::stable_sort(tiers, std::less<>(), &ZoboRacersResultRewardData::stars);
        for (const ZoboRacersResultRewardData& tier : tiers)
            m_Thresholds.push_back(float(GameConstants::totalCash - tier.stolenCash) / Million);
    }
    const float value = scoreMotion->currentValue;
    for (int tier = 0; tier < 3 && tier < int(m_Thresholds.size()); ++tier) {
        if (m_TierReached[tier] || value < m_Thresholds[tier] - 1e-4f)
            continue;
        m_TierReached[tier] = true;
        if (starResultContainer)
            if (const Ref<StarResultItem> star = starResultContainer->GetStarItem(tier)) {
                star->SetCompleted(true);
                star->PlayScaleBounce(StarBounceTime, 0);
            }
        if (moneyResultItem)
            moneyResultItem->PlayScaleBounce(0, TierBounce[tier]);
        if (tier == 2) {
            PlaySound("crowd pleased");
            ShowConfettiCannon();
        }
    }
    ZoboRacersResultMessage::OnCountUpdate();
}

void ZoboRacersResultPassedMessage::OnCountComplete() {
    ZoboRacersResultMessage::OnCountComplete();
    const ZoboRacersGameSessionData& session = Session();
    if (session.stars == 3) {
        if (starResultContainer)
            for (const Ref<StarResultItem>& star : starResultContainer->starItems) {
                star->SetPerfect(true);
                star->PlayScaleBounce(PerfectBounceTime, 0);
            }
        PlaySound("perfect");
        PlayScreenFlash(PerfectFlashTime, 0);
    }
    if (session.isBestScore && newRecordMessage) {
        newRecordMessage->SetVisible(true);
        newRecordMessage->AnimateIn(0);
        PlaySound("newRecord");
    }
}

void ZoboRacersResultPassedMessage::PlayScreenFlash(float duration, float startDelay) {
    if (!ScreenFlashTemplate)
        return;
    const Ref<ScreenFlash> flash =
        Instantiate<ScreenFlash>(ScreenFlashTemplate, GetObject()->GetParent());
    flash->duration = duration;
    flash->startDelay = startDelay;
}

void ZoboRacersResultPassedMessage::ShowConfettiCannon() {
    if (!ConfettiCannonTemplate)
        return;
    for (const ConfettiCannon::AlignType side :
         {ConfettiCannon::AlignType::LEFT, ConfettiCannon::AlignType::RIGHT}) {
        const Ref<ConfettiCannon> cannon =
            Instantiate<ConfettiCannon>(ConfettiCannonTemplate, GetObject());
        cannon->alignType = side;
        ++cannonCount;
    }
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
