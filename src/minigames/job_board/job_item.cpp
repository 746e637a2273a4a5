/*
 * Runs one job card: it switches the card between its life states, follows the items put on and
 * taken off its slots, and works out the pay and the rating. Creation records the card's resting
 * layout; start finds its slot and canvas and subscribes to its resource slots, so the slots and
 * `familyData` must be in place by then. After that the two resource handlers keep `cash.bonus`
 * current, while the flat rate is worked out when asked for. Slots and items are looked up under
 * the card on each call, not cached.
 */
#include "minigames/job_board/job_item.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/job_board/job_item_parts.h"
#include "minigames/job_board/job_item_states.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/time_bar.h"

LUM_DESCRIBE_ENUM(Tullova::JobItem::StatusOption, WAITING_RESOURCES, IN_PROGRESS, COMPLETED,
                  EXPIRED)
LUM_DESCRIBE_ENUM(Tullova::JobItem::AppearanceState, DEFAULT, PROGRESS, EXPIRING, EXPIRED, COMPLETE)
LUM_DESCRIBE_RECORD(Tullova::JobItem::JobCashData, Fields(flatRate, bonus))
LUM_DESCRIBE_RECORD(Tullova::JobItem::CompleteMessageTemplateItem, Fields(resultType, Template))
LUM_DESCRIBE(Tullova::JobItemState, Engine::Behaviour)
LUM_DESCRIBE(Tullova::JobItem, Engine::Behaviour,
             Fields(onNewFamilyTransitionInStarted, onNewFamilyTransitionInDone,
                    onNewFamilyTransitionOutStarted, onNewFamilyTransitionOutDone, onWaitingStarted,
                    onProgressStarted, onProgressPressed, onProgressCompleted, onExpired,
                    onCompleted, onResourcesChanged, canvasGroup, CompleteMessageTemplates,
                    NewFamilyMessageTemplate, PressParticleSystemTemplates, inProgressAudioClip,
                    progressPressedAudioClip, completedAudioClip, expiringAudioClip,
                    expiredAudioClip, defaultBackgroundColor, defaultBorderColor,
                    defaultShadowColor, progressBackgroundColor, progressBorderColor,
                    progressShadowColor, expiredBackgroundColor, expiredBorderColor,
                    expiredShadowColor, completedBackgroundColor, completedBorderColor,
                    completedShadowColor, fillShapes, borderShapes, shadowShapes, headerShape,
                    overlayShape, overlayTransform, highlightCanvasGroup, containerTransform,
                    expiredHeaderMessage, completeHeaderMessage, familyNameHeaderMessage,
                    jobInProgressMessage, timeBar, cashInfo, familyPortrait),
             Watched(status, familyData, characterId, cash, waitingTime, passedTime, timeFactor,
                     expireTimeSpeed, isExpiring, isPrompted, isInteractionEnabled))

namespace Tullova {

// A state is a component on the same object as its card, which is how it finds the card it drives.
void JobItemState::OnCreate() {
    jobItem = GetComponent<JobItem>();
}

// Both measurements have to be taken before any motion changes them: wide headers are built on
// `defaultHeaderSize`, and container offsets on `containerOriginPosition`.
void JobItem::OnCreate() {
    GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    if (headerShape)
        defaultHeaderSize = headerShape->GetRect()->GetWidth();
    if (containerTransform)
        containerOriginPosition = containerTransform->GetRect()->GetAnchoredPosition();
}

void JobItem::SetWaitingState() {
    SetState<JobItemWaitingState>();
}

void JobItem::SetExpiringState() {
    SetState<JobItemExpiringState>();
}

void JobItem::SetExpiredState() {
    SetState<JobItemExpiredState>();
}

void JobItem::SetInProgressState() {
    SetState<JobItemInProgressState>();
}

void JobItem::SetPromptNewFamilyState() {
    SetState<JobItemPromptNewFamilyState>();
}

void JobItem::SetCompletedState(std::vector<Ref<ResourceItem>> nextResourceItems) {
    // The list reaches the state through the hook meant to run before its startup. The lambda
    // holds the parameter by reference, so it is good only during this call.
    SetState<JobItemCompleteState>([&](JobItemCompleteState& state) {
        state.nextResourceItems = std::move(nextResourceItems);
    });
}

// With a job of 20 s and a grace of 2 s, a wait of 6 s counts as 4 late and leaves a margin of 16:
// PERFECT from 15 up if no item is mismatched, otherwise GOOD. A wait of 13 s leaves 9, under the
// 10 that GOOD needs, so OK.
JobRewardResultStatus JobItem::GetRewardResultStatus() const {
    constexpr float PerfectShare = 0.75f;
    constexpr float GoodShare = 0.5f;
    const float duration = familyData.jobDurationTime;
    // The grace comes off once more, though the wait already starts after it: a family is
    // forgiving.
    const float late = std::max(waitingTime - familyData.waitStartDelayTime, 0.0f);
    const float margin = duration - late;
    if (PreferredResourcesInvalidCount() == 0 && margin >= PerfectShare * duration)
        return JobRewardResultStatus::PERFECT;
    if (margin >= GoodShare * duration)
        return JobRewardResultStatus::GOOD;
    return JobRewardResultStatus::OK;
}

void JobItem::OnStart() {
    currentSlot = GetComponentInParent<JobSlot>();
    rootCanvas = GetComponentInParent<Canvas>();
    // Only slots that exist now are subscribed to; one added under the card later would not reach
    // the handlers below.
    for (const Ref<ResourceSlot>& slot : ResourceSlots()) {
        slot->isTarget = true;
        slot->onContentAdded.Add(this, &JobItem::OnResourceAdded);
        slot->onContentRemoved.Add(this, &JobItem::OnResourceRemoved);
    }
    // No wait has passed yet, so the top of the range applies, with any fraction cut off.
    cash.flatRate = int(familyData.cashReward.max);
    if (cashInfo)
        cashInfo->SetCurrentValue(cash.flatRate);
}

// Order matters to listeners: the card's two events go out while `cash.bonus` still has its old
// value, and the item hears `onJobAllocated` once the new one is stored.
void JobItem::OnResourceAdded(Ref<ResourceItem> item) {
    onResourcesAdded(item);
    onResourcesChanged();
    cash.bonus = CalcuateBonusCash();
    item->onJobAllocated();
}

void JobItem::OnResourceRemoved(Ref<ResourceItem> item) {
    onResourcesRemoved(item);
    onResourcesChanged();
    cash.bonus = CalcuateBonusCash();
    item->onJobDeallocated();
}

std::vector<Ref<ResourceSlot>> JobItem::ResourceSlots() const {
    return GetComponentsInChildren<ResourceSlot>(Search::WithInactive);
}

std::vector<Ref<ResourceItem>> JobItem::ResourceItems() const {
    return GetComponentsInChildren<ResourceItem>(Search::WithInactive);
}

std::vector<Ref<ResourceCharacterSlot>> JobItem::CharacterSlots() const {
    return GetComponentsInChildren<ResourceCharacterSlot>(Search::WithInactive);
}

std::vector<Ref<ResourceKidKitSlot>> JobItem::KidKitSlots() const {
    return GetComponentsInChildren<ResourceKidKitSlot>(Search::WithInactive);
}

bool JobItem::IsAllResourcesAllocated() const {
    return std::ranges::all_of(ResourceSlots(), &ResourceSlot::isAllocated);
}

// Also true when the card holds no items.
bool JobItem::AllResourcesInteractionEnded() const {
    return std::ranges::none_of(ResourceItems(), &ResourceItem::isDragging);
}

// Other types are passed over, so a card with no slot of this type answers true.
bool JobItem::IsResourceTypeAllocated(ResourceType resourceType) const {
    return std::ranges::all_of(ResourceSlots(), [resourceType](const Ref<ResourceSlot>& slot) {
        return slot->resourceType != resourceType || slot->isAllocated;
    });
}

int JobItem::PreferredResourcesInvalidCount() const {
    int count = 0;
    for (const Ref<ResourceItem>& item : ResourceItems()) {
        // An item under the card but outside any slot has nothing to mismatch and is not counted.
        const Ref<ResourceSlot> slot =
            item->GetComponentInParent<ResourceSlot>(Search::WithInactive);
        if (slot && !slot->IsMatch(*item))
            ++count;
    }
    return count;
}

// For a range of 10 to 15 and a wait of 30, 15 s waited gives a share of 0.5 and 12.5, which
// rounds to 12. The clamp holds an overlong wait at the minimum, and a family with no wait time
// gets the minimum without a division by zero.
int JobItem::CalculateFlateRateCash() const {
    const float wait = familyData.waitTime;
    const float remaining = wait - waitingTime;
    const float share = wait > 0 ? std::clamp(remaining / wait, 0.0f, 1.0f) : 0;
    const Dudu::MinMaxRange& range = familyData.cashReward;
    return int(std::nearbyint(range.min + (range.max - range.min) * share));
}

int JobItem::CalcuateBonusCash() const {
    // From the card's own places and family, not from what the items last worked out: an item
    // that swaps in is counted before its own sum follows.
    int bonus = 0;
    for (const Ref<ResourceSlot>& slot : ResourceSlots()) {
        // A slot marked allocated but with no item yet adds nothing. At 5 per match, two matching
        // items and one mismatched bring 10.
        if (slot->isAllocated && slot->allocatedItem && slot->IsMatch(*slot->allocatedItem))
            bonus += familyData.cashResourceBonus;
    }
    return bonus;
}

void JobItem::SetResourceSlotsDisabled() {
    for (const Ref<ResourceSlot>& slot : ResourceSlots())
        slot->isAvailable = false;
}

// Reaches only the items on the card at this moment; one that arrives later keeps its own setting.
void JobItem::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    if (canvasGroup) {
        canvasGroup->SetInteractable(value);
        canvasGroup->SetTakesPointer(value);
    }
    for (const Ref<ResourceItem>& item : ResourceItems())
        item->SetInteractionEnabled(value);
}

// The slot is cleared only if it still names this card, so a card that took the place over is not
// thrown out. `currentSlot` itself is kept, and `ResetSlotStatusToEmpty` still works afterwards.
void JobItem::RemoveFromSlot() {
    if (currentSlot && currentSlot->jobItem == this)
        currentSlot->jobItem = {};
}

void JobItem::ResetSlotStatusToEmpty() {
    if (!currentSlot || !currentSlot->statusInfo)
        return;
    const Ref<JobSlotStatusInfo> info = currentSlot->statusInfo;
    info->SetEmptyState();
    info->SetVisible(true);
    info->AnimateResizeToDefault(0.1f, 0.2f);
}

// Stops the motions handed to the card's own manager; `timeFactor` and the life state are not
// touched.
void JobItem::Pause() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void JobItem::Resume() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

}
