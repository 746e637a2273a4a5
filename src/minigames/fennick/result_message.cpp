/*
 * Fills the result panel from one finished attempt and times what happens on it. OnCreate takes a
 * snapshot of the session into the summary, and the overrides that feed the base class its count,
 * star targets and record flag read from that snapshot. AnimateIn starts the base sequence and,
 * when options were won, queues the gear box beside it. The box is then led by its animator: the
 * content-shown event releases the waiting professor, rebuilds the layout and pops the won items
 * in one after another. Delays and tweens go through the motion managers, while the item pop-in is
 * started by a routine.
 */
#include "minigames/fennick/result_message.h"

#include "hub/audio/sound_chance.h"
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
LUM_DESCRIBE(Fennick::SuperColliderResultMessage, Dudu::CountUpResultMessage,
             Fields(clayRemainingTextField, titleTextField, failedTitle, gearUnlockedInfoContainer,
                    character))

namespace Fennick {
namespace {

using namespace Dudu;

constexpr float ResultUnlockDelay = 0.3f;
// Tall enough for the gear box to stand clear above the buttons.
constexpr float UnlockedPanelHeight = 1050;
constexpr float UnlockedGrowTime = 0.4f;
// Longer than the 0.4 s growth queued in the same call, so the panel has its full height before
// the box appears in it.
constexpr float GearBoxDelay = 0.7f;
constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 2;
constexpr float HitDelay = 0.2f;
constexpr float HitShakeTime = 0.25f;

float RandomSign(float magnitude) {
    return RandomUtil::GetDirection(magnitude);
}

}

// Puts the option's own template under contentTransform. When the manager has no template for this
// type and id, the item stays empty but still pops in with its shadow and effect.
void SuperColliderUnlockCustomisationItem::SetContent(CharacterFeatureType featureType,
                                                      const std::string& id) {
    if (!contentTransform || !SuperCollierTemplateManager::IsAvailable())
        return;
    if (const Ref<Template> option =
            SuperCollierTemplateManager::Instance()->GetCharacterFeatureOptionTemplate(featureType,
                                                                                       id))
        Instantiate(option, contentTransform);
}

// Works through alpha and leaves the object active, so a hidden item can still be measured and
// placed by the layout before it pops in.
void SuperColliderUnlockCustomisationItem::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void SuperColliderUnlockCustomisationItem::AnimateIn(float startDelay) {
    // The pose is set on the container, or on the item itself when no container is assigned.
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    SetVisible(false);
    if (shadowObject)
        shadowObject->SetActive(true);
    // The tilt and the 1.4 scale are applied at once, while the item is invisible. The group below
    // then brings both back to rest, so the item seems to drop onto the panel.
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
    // Revealing the item belongs to the group's start, not to this call; otherwise a delayed item
    // would sit there oversized and tilted until its turn.
    group->onStart = {this, [this] {
                          SetVisible(true);
                          PlaySound("show", 0.7f, Hub::SoundChance::Range(0.9f, 1.1f));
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

// Appends without clearing or checking for duplicates, so adding the same option twice gives two
// items. The order of calls is the order in which they pop in.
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

// Sets the trigger and nothing more. The sound, the completion callback and the items follow from
// the animation event handlers below, so without an animator the added items stay hidden.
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
    // Positions have to be settled here, because PopItemsIn switches the layout group off before
    // the items move.
    if (unlockedContainerTransform)
        Layout::Rebuild(unlockedContainerTransform);
    StartRoutine(PopItemsIn());
}

Routine SuperColliderResultsGearUnlockedInfoContainer::PopItemsIn() {
    co_await EndOfFrame();
    // With the group still enabled, the sibling changes made by SetToFront below could rearrange
    // the items in the box.
    if (layoutGroup)
        layoutGroup->SetEnabled(false);
    for (size_t i = 0; i < unlockCustomisationItems.size(); ++i) {
        if (const Ref<SuperColliderUnlockCustomisationItem>& item = unlockCustomisationItems[i]) {
            // Items start a quarter second apart: 0, 0.25, 0.5 s and so on. A missing item is
            // skipped but keeps its time slot.
            item->AnimateIn(float(i) * 0.25f);
            item->SetToFront();
        }
    }
}

// Speed 0 freezes the clip and with it the events that move the sequence on. Resume sets the speed
// to 1, whatever it was before.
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
                                      .isFailed = session.resultType ==
                                                  SuperColliderSessionResultType::FAILED,
                                      .isBestScore = session.isBestScore,
                                      .unlocked = session.unlockedCharacterCustomisations};
    result.ownedOptions = SuperColliderUtils::GetPlayer().GetCustomisationOwnedCount();
    // Without game data the rewards stay empty and the option total stays 0, so GetStarTarget
    // offers no targets.
    if (manager.gameData) {
        // A first pass has already moved the manager on to the next level: score the one played.
        result.resultRewards = manager.gameData->GetLevelRewards(session.levelId);
        result.totalOptions = int(manager.gameData->characterCustomisationOptions.size());
    }
    return result;
}

// Using 30 of 120 gives 1 - 0.25 = 0.75. Using more than the total clamps to 0, and a total of 0
// also counts as nothing left, which avoids the division.
float SuperColliderResultMessage::ResultValue(float clayUsed, float clayTotal) {
    return 1 - Math::Clamp01(clayTotal > 0 ? clayUsed / clayTotal : 1);
}

// Grows linearly up to half the clay left, then stays at the maximum: 0 takes 0.3 s, 0.25 takes
// 1.15 s, and 0.5 or more takes 2 s.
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
    // Taken once; later changes to the session don't reach the panel. Without a manager the
    // defaults remain, which give a count target of 0, no stars and no unlocks.
    if (SuperColliderGameManager::IsAvailable())
        summary = Summarise(*SuperColliderGameManager::Instance());
    if (summary.isFailed && titleTextField && !failedTitle.empty())
        titleTextField->SetText(failedTitle);
}

void SuperColliderResultMessage::AnimateIn() {
    if (gearUnlockedInfoContainer)
        gearUnlockedInfoContainer->SetProgress(summary.ownedOptions, summary.totalOptions);
    // Hidden before the base animation begins; OnPanelArrived brings the professor back with the
    // entrance.
    if (character)
        character->SetVisible(false);
    CountUpResultMessage::AnimateIn();
    if (!summary.unlocked.empty())
        GetMotionManager()->Add(
            MakeDelay(ResultUnlockDelay, {this, &SuperColliderResultMessage::ShowUnlockedOptions}),
            false);
}

float SuperColliderResultMessage::GetCountTarget() const {
    return ResultValue(summary.clayUsed, summary.clayTotal);
}

std::optional<float> SuperColliderResultMessage::GetStarTarget(int tier) const {
    // Stored from 3 stars down.
    const int rewards = int(summary.resultRewards.size());
    // Tiers count from 0 for one star. With three rewards, tier 0 reads index 2 and tier 2 reads
    // index 0, while tier 3 has no target.
    if (tier >= rewards)
        return std::nullopt;
    return float(summary.resultRewards[rewards - 1 - tier].passTarget);
}

void SuperColliderResultMessage::ShowValue(float shown) {
    if (clayRemainingTextField)
        clayRemainingTextField->SetText(fmt::format("{:.1f}%", shown));
}

Ref<SceneObject> SuperColliderResultMessage::GetFlashParent() const {
    if (SuperColliderGameManager::IsAvailable() &&
        SuperColliderGameManager::Instance()->canvasTransform)
        return SuperColliderGameManager::Instance()->canvasTransform;
    return CountUpResultMessage::GetFlashParent();
}

void SuperColliderResultMessage::ShowUnlockedOptions() {
    // The items are created invisible ahead of the box's transition, so they are in place when its
    // content-shown event arrives.
    if (gearUnlockedInfoContainer)
        for (const SuperColliderSessionUnlockedCharacterCustomisationData& option :
             summary.unlocked)
            gearUnlockedInfoContainer->AddContent(option.featureType, option.id);
    if (panelTransform) {
        auto grow = std::make_shared<NumberMotion>();
        grow->SetParameters(panelTransform->GetSize().y, UnlockedPanelHeight);
        grow->duration = UnlockedGrowTime;
        // This easing pulls back first, so the panel dips slightly below its current height before
        // it grows.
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
                                     // The look-down pose must last until the box has shown its
                                     // content, however long that takes, so its automatic release
                                     // is switched off. The callback below turns it on again and
                                     // returns the professor to idle.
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
    CountUpResultMessage::OnPanelArrived();
}

// Three stars earn the amazed animation; the hit follows 0.2 s later for any result.
void SuperColliderResultMessage::OnCountCompleted() {
    if (summary.stars == 3 && character) {
        character->isDelayedWait = true;
        character->PlayAmazed({character, &SuperColliderProfessorWendelCharacter::PlayIdle});
    }
    GetMotionManager()->Add(MakeDelay(HitDelay, {this, &SuperColliderResultMessage::PlayHit}),
                            false);
}

void SuperColliderResultMessage::PlayHit() {
    const Ref<SceneObject> panel = panelTransform ? panelTransform->GetObject() : GetObject();
    // Each shake offset is added to this resting position, not to the previous offset, so the
    // panel can't drift, and completion puts it back exactly here.
    const Vector3 start = panel->GetLocalPosition();
    auto shake = std::make_shared<NumberMotion>();
    // The number itself is never read; the motion serves as a timer that calls onUpdate for a
    // quarter second.
    shake->SetParameters(0, 1);
    shake->duration = HitShakeTime;
    shake->onUpdate = {this, [panel, start] {
                           panel->SetLocalPosition(
                               start + Vector3{RandomSign(Random::Range(0.0f, 1.0f)),
                                               RandomSign(Random::Range(0.5f, 1.0f)), 0});
                       }};
    shake->onComplete = {this, [panel, start] { panel->SetLocalPosition(start); }};
    // The panel is knocked out of shape at once, wider than tall and tilted by 5 to 8 degrees. The
    // group then eases the scale back in 0.2 s and the tilt in 0.1 s while the shake runs.
    panel->SetLocalScale({1.4f, 1.1f, 1});
    panel->SetLocalEulerAngles({0, 0, RandomSign(Random::Range(5.0f, 8.0f))});
    GetMotionManager()->Add(
        MakeGroup({shake, MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, 1.0f, panel),
                   MakeMotion<RotationMotion>({0.1f}, Vector3::Zero, panel, true)},
                  MotionTarget(panel)));
}

}
