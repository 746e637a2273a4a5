#include "minigames/fennick/result_message.h"

#include "minigames/framework/effects/screen_flash.h"

#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/professor.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Fennick::SuperColliderUnlockCustomisationItem, Dudu::ResultPanelPart,
             Fields(canvasGroup, shadowObject, containerTransform, contentTransform, effectObject))
LUM_DESCRIBE(Fennick::SuperColliderResultsGearUnlockedInfoContainer, Dudu::ResultPanelPart,
             Fields(UnlockCustomisationItemTemplate, currentAnimator, layoutGroup,
                    unlockedContainerTransform, progressTextField),
             Methods(OnAnimEventOnUnlocked, OnAnimEventOnContentShown))
LUM_DESCRIBE(Fennick::SuperColliderResultMessage, Dudu::ResultMessage,
             Fields(ScreenFlashTemplate, clayRemainingTextField, starResultContainer,
                    gearUnlockedInfoContainer, scoreResultItem, newRecordMessage, character),
             Watched(isScoreAnimatingIn), Methods(OnEventPlayAgainPress, OnEventMainMenuPress))

namespace Fennick {
namespace {

using namespace Dudu;

constexpr float PanelDrop = 400;
constexpr float PanelInTime = 0.4f;
constexpr float BackdropAlpha = 0.6f;
constexpr float BackdropInTime = 1;
constexpr float UnlockDelay = 0.3f;
// Tall enough for the gear box to stand clear above the buttons.
constexpr float UnlockedPanelHeight = 1050;
constexpr float UnlockedGrowTime = 0.4f;
constexpr float GearBoxDelay = 0.7f;
constexpr float CountDelay = 0.3f;
constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 2;
constexpr float ScoreLoopVolume = 0.3f;
constexpr float StarBounceTime = 0.2f;
constexpr std::array TierBounce = {0.2f, 0.5f, 1.0f};
constexpr float PerfectBounceTime = 0.4f;
constexpr float PerfectFlashTime = 0.2f;
constexpr float HitDelay = 0.2f;
constexpr float HitShakeTime = 0.25f;

float RandomSign(float magnitude) {
    return RandomUtil::GetDirection(magnitude);
}

}

void SuperColliderUnlockCustomisationItem::SetContent(CharacterFeatureType featureType,
                                                      const std::string& id) {
    if (!contentTransform || !SuperCollierTemplateManager::IsAvailable())
        return;
    if (const Ref<Template> option =
            SuperCollierTemplateManager::Instance()->GetCharacterFeatureOptionTemplate(featureType,
                                                                                       id))
        Instantiate(option, contentTransform);
}

void SuperColliderUnlockCustomisationItem::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void SuperColliderUnlockCustomisationItem::AnimateIn(float startDelay) {
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    SetVisible(false);
    if (shadowObject)
        shadowObject->SetActive(true);
    container->SetLocalEulerAngles({0, 0, RandomSign(Random::Range(5.0f, 10.0f))});
    container->SetLocalScale({1.4f, 1.4f, 1});
    auto hideShadow = MakeDelay(0.5f, {this, [this] {
                                           if (shadowObject)
                                               shadowObject->SetActive(false);
                                       }});
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({1, Elastic::easeOut}, 1.0f, container), hideShadow,
                   MakeMotion<RotationMotion>({0.4f, Quadratic::easeOut, 0.1f}, Vector3::Zero,
                                              container, true)},
                  MotionTarget(container));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          SetVisible(true);
                          PlaySound("show", 0.7f, Random::Range(0.9f, 1.1f));
                          if (effectObject)
                              effectObject->SetActive(true);
                      }};
    Motions()->Add(group);
}

void SuperColliderResultsGearUnlockedInfoContainer::SetProgress(int owned, int total) {
    if (progressTextField)
        progressTextField->SetText(
            Strings::ToUpper(fmt::format("{0} of {1} Collected", owned, total)));
}

void SuperColliderResultsGearUnlockedInfoContainer::AddContent(CharacterFeatureType featureType,
                                                               const std::string& id) {
    if (!UnlockCustomisationItemTemplate || !unlockedContainerTransform)
        return;
    const Ref<SuperColliderUnlockCustomisationItem> item =
        Instantiate(UnlockCustomisationItemTemplate, unlockedContainerTransform)
            ->GetComponent<SuperColliderUnlockCustomisationItem>();
    if (!item)
        return;
    item->SetContent(featureType, id);
    item->SetVisible(false);
    unlockCustomisationItems.push_back(item);
}

void SuperColliderResultsGearUnlockedInfoContainer::PlayTransitionIn() {
    if (currentAnimator)
        currentAnimator->SetTrigger("TransitionIn");
}

void SuperColliderResultsGearUnlockedInfoContainer::OnAnimEventOnUnlocked() {
    PlaySound("unlocked");
}

void SuperColliderResultsGearUnlockedInfoContainer::OnAnimEventOnContentShown() {
    if (onAnimateInComplete)
        onAnimateInComplete();
    if (unlockedContainerTransform)
        Layout::Rebuild(unlockedContainerTransform);
    StartRoutine(PopItemsIn());
}

Routine SuperColliderResultsGearUnlockedInfoContainer::PopItemsIn() {
    co_await EndOfFrame();
    if (layoutGroup)
        layoutGroup->SetEnabled(false);
    for (size_t i = 0; i < unlockCustomisationItems.size(); ++i) {
        if (const Ref<SuperColliderUnlockCustomisationItem>& item = unlockCustomisationItems[i]) {
            item->AnimateIn(float(i) * 0.25f);
            item->SetToFront();
        }
    }
}

void SuperColliderResultsGearUnlockedInfoContainer::Pause() {
    ResultPanelPart::Pause();
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void SuperColliderResultsGearUnlockedInfoContainer::Resume() {
    ResultPanelPart::Resume();
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

SuperColliderResultSummary
SuperColliderResultMessage::Summarise(const SuperColliderGameManager& manager) {
    const SuperColliderSessionData& session = manager.sessionData;
    SuperColliderResultSummary result{.clayUsed = session.clayUsed,
                                      .clayTotal = session.clayTotal,
                                      .stars = session.stars,
                                      .isBestScore = session.isBestScore,
                                      .unlocked = session.unlockedCharacterCustomisations};
    result.ownedOptions = SuperColliderUtils::GetPlayer().GetCustomisationOwnedCount();
    if (manager.gameData) {
        // A first pass has already moved the manager on to the next level: score the one played.
        result.resultRewards = manager.gameData->GetLevelRewards(session.levelId);
        result.totalOptions = int(manager.gameData->characterCustomisationOptions.size());
    }
    return result;
}

float SuperColliderResultMessage::ResultValue(float clayUsed, float clayTotal) {
    return 1 - Math::Clamp01(clayTotal > 0 ? clayUsed / clayTotal : 1);
}

float SuperColliderResultMessage::CountDuration(float value) {
    return CountMinTime + (CountMaxTime - CountMinTime) * Math::Clamp01(2 * value);
}

int SuperColliderResultMessage::CountPercent(float value) {
    return SuperColliderUtils::RoundUpPercent(value);
}

void SuperColliderResultMessage::OnCreate() {
    Dudu::ResultMessage::OnCreate();
    if (clayRemainingTextField)
        clayRemainingTextField->SetText("0%");
    if (starResultContainer)
        starResultContainer->SetCurrentValue(0);
    if (SuperColliderGameManager::IsAvailable())
        summary = Summarise(*SuperColliderGameManager::Instance());
}

void SuperColliderResultMessage::AnimateIn() {
    if (gearUnlockedInfoContainer)
        gearUnlockedInfoContainer->SetProgress(summary.ownedOptions, summary.totalOptions);
    if (character)
        character->SetVisible(false);
    const Ref<SceneObject> panel = panelTransform ? panelTransform->GetObject() : GetObject();
    m_PanelOrigin = panel->GetLocalPosition();
    panel->SetLocalPosition(m_PanelOrigin - Vector3{0, PanelDrop, 0});
    if (backgroundImage)
        backgroundImage->SetAlpha(0);
    PlaySound("whooshIn");
    auto slide = MakeMotion<PositionMotion>({PanelInTime}, m_PanelOrigin, panel, true);
    slide->onComplete = {this, &SuperColliderResultMessage::OnPanelArrived};
    std::vector<MotionPtr> motions = {slide};
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaImageMotion>({BackdropInTime}, BackdropAlpha, backgroundImage));
    GetMotionManager()->Add(MakeGroup(motions, MotionTarget(panel)));
    if (!summary.unlocked.empty())
        GetMotionManager()->Add(
            MakeDelay(UnlockDelay, {this, &SuperColliderResultMessage::ShowUnlockedOptions}),
            false);
}

void SuperColliderResultMessage::ShowUnlockedOptions() {
    if (gearUnlockedInfoContainer)
        for (const SuperColliderSessionUnlockedCharacterCustomisationData& option :
             summary.unlocked)
            gearUnlockedInfoContainer->AddContent(option.featureType, option.id);
    if (panelTransform) {
        auto grow = std::make_shared<NumberMotion>();
        grow->SetParameters(panelTransform->GetSize().y, UnlockedPanelHeight);
        grow->duration = UnlockedGrowTime;
        grow->ease = Back::easeIn;
        grow->onApply.Add(this, [this](float height) { panelTransform->SetHeight(height); });
        GetMotionManager()->Add(grow, false);
    }
    GetMotionManager()->Add(
        MakeDelay(GearBoxDelay, {this,
                                 [this] {
                                     if (!gearUnlockedInfoContainer)
                                         return;
                                     gearUnlockedInfoContainer->SetVisible(true);
                                     gearUnlockedInfoContainer->PlayTransitionIn();
                                     if (!character)
                                         return;
                                     character->isDelayedWait = false;
                                     character->PlayLookDown({});
                                     gearUnlockedInfoContainer->onAnimateInComplete = {
                                         this, [this] {
                                             character->isDelayedWait = true;
                                             character->PlayIdle();
                                         }};
                                 }}),
        false);
}

void SuperColliderResultMessage::OnPanelArrived() {
    if (character) {
        character->SetVisible(true);
        character->PlayAnimateIn({character, &SuperColliderProfessorWendelCharacter::PlayIdle});
    }
    GetMotionManager()->Add(
        MakeDelay(CountDelay, {this, &SuperColliderResultMessage::AnimateInResults}), false);
}

void SuperColliderResultMessage::AnimateInResults() {
    isScoreAnimatingIn = true;
    m_TierReached = {};
    PlayScoreLoop();
    const float value = ResultValue(summary.clayUsed, summary.clayTotal);
    scoreMotion = std::make_shared<NumberMotion>();
    scoreMotion->SetParameters(0, value);
    scoreMotion->ease = Linear::easeNone;
    scoreMotion->duration = CountDuration(value);
    scoreMotion->onUpdate = {this, &SuperColliderResultMessage::OnCountUpdate};
    scoreMotion->onComplete = {this, &SuperColliderResultMessage::OnCountComplete};
    GetMotionManager()->Add(scoreMotion, false);
}

void SuperColliderResultMessage::PlayScoreLoop() {
    const Ref<AudioPlayer> player = GetComponent<AudioPlayer>();
    if (!player || !player->HasAudio("score")) {
        if (player)
            player->PlayAudio("score");
        return;
    }
    m_ScoreLoop =
        player->PlayAudio("score", ScoreLoopVolume, AudioLayerType::SFX, 1, 0, false, false);
    if (m_ScoreLoop)
        m_ScoreLoop->onComplete.Add(this, [this] {
            if (isScoreAnimatingIn && m_ScoreLoop)
                m_ScoreLoop->Play();
        });
}

void SuperColliderResultMessage::OnCountUpdate() {
    const int percent = CountPercent(scoreMotion->currentValue);
    const int rewards = int(summary.resultRewards.size());
    for (int tier = 0; tier < 3 && tier < rewards; ++tier) {
        if (m_TierReached[tier] || percent < summary.resultRewards[rewards - 1 - tier].passTarget)
            continue;
        m_TierReached[tier] = true;
        if (starResultContainer)
            if (const Ref<StarResultItem> star = starResultContainer->GetStarItem(tier)) {
                star->SetCompleted(true);
                star->PlayScaleBounce(StarBounceTime, 0);
            }
        if (scoreResultItem)
            scoreResultItem->PlayScaleBounce(0, TierBounce[tier]);
    }
    if (clayRemainingTextField)
        clayRemainingTextField->SetText(fmt::format("{:.1f}%", float(percent)));
}

void SuperColliderResultMessage::OnCountComplete() {
    if (m_ScoreLoop)
        Destroy(m_ScoreLoop->GetObject());
    m_ScoreLoop = {};
    isScoreAnimatingIn = false;
    if (summary.stars == 3) {
        if (starResultContainer)
            for (const Ref<StarResultItem>& star : starResultContainer->starItems)
                if (star) {
                    star->SetPerfect(true);
                    star->PlayScaleBounce(PerfectBounceTime, 0);
                }
        PlaySound("perfect");
        if (character) {
            character->isDelayedWait = true;
            character->PlayAmazed({character, &SuperColliderProfessorWendelCharacter::PlayIdle});
        }
        PlayScreenFlash(PerfectFlashTime, 0);
    }
    if (summary.isBestScore && newRecordMessage) {
        newRecordMessage->SetVisible(true);
        newRecordMessage->AnimateIn(0);
        if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
            player->PlayAudioOn(GetObject(), "newRecord");
    }
    GetMotionManager()->Add(MakeDelay(HitDelay, {this, &SuperColliderResultMessage::PlayHit}),
                            false);
}

void SuperColliderResultMessage::PlayHit() {
    const Ref<SceneObject> panel = panelTransform ? panelTransform->GetObject() : GetObject();
    const Vector3 start = panel->GetLocalPosition();
    auto shake = std::make_shared<NumberMotion>();
    shake->SetParameters(0, 1);
    shake->duration = HitShakeTime;
    shake->onUpdate = {this, [panel, start] {
                           panel->SetLocalPosition(
                               start + Vector3{RandomSign(Random::Range(0.0f, 1.0f)),
                                               RandomSign(Random::Range(0.5f, 1.0f)), 0});
                       }};
    shake->onComplete = {this, [panel, start] { panel->SetLocalPosition(start); }};
    panel->SetLocalScale({1.4f, 1.1f, 1});
    panel->SetLocalEulerAngles({0, 0, RandomSign(Random::Range(5.0f, 8.0f))});
    GetMotionManager()->Add(
        MakeGroup({shake, MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, 1.0f, panel),
                   MakeMotion<RotationMotion>({0.1f}, Vector3::Zero, panel, true)},
                  MotionTarget(panel)));
}

void SuperColliderResultMessage::PlayScreenFlash(float duration, float startDelay) {
    if (!ScreenFlashTemplate)
        return;
    Ref<SceneObject> canvas = GetObject()->GetParent() ? GetObject()->GetParent() : GetObject();
    if (SuperColliderGameManager::IsAvailable() &&
        SuperColliderGameManager::Instance()->canvasTransform)
        canvas = SuperColliderGameManager::Instance()->canvasTransform;
    const Ref<SceneObject> flashObject = Instantiate(ScreenFlashTemplate, canvas);
    if (const Ref<Dudu::ScreenFlash> flash = flashObject->GetComponent<Dudu::ScreenFlash>()) {
        flash->duration = duration;
        flash->startDelay = startDelay;
    }
}

void SuperColliderResultMessage::OnPointerClick(const PointerEvent& pointer) {
    if (isInteractionEnabled && isScoreAnimatingIn && scoreMotion)
        scoreMotion->deltaSpeed = std::min(scoreMotion->deltaSpeed + 1, float(MaxCountSpeed));
}

void SuperColliderResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform ? panelTransform->GetObject() : GetObject();
    auto drop = MakeMotion<PositionMotion>(
        {0.2f}, panel->GetLocalPosition() - Vector3{0, PanelDrop, 0}, panel, true);
    drop->onComplete = {this, [panel] { panel->SetActive(false); }};
    std::vector<MotionPtr> motions = {drop};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.3f}, 0.0f, backgroundImage));
    if (panelCanvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 0.0f, panelCanvasGroup));
    const auto group = MakeGroup(motions, MotionTarget(Ref<SuperColliderResultMessage>(this)));
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

void SuperColliderResultMessage::Pause() {
    SetEnabled(false);
    GetMotionManager()->Pause();
}

void SuperColliderResultMessage::Resume() {
    SetEnabled(true);
    GetMotionManager()->Resume();
}

}
