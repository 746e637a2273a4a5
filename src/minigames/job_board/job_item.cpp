#include "minigames/job_board/job_item.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/resources.h"

LUM_DESCRIBE_ENUM(Tullova::JobItem::StatusOption, WAITING_RESOURCES, IN_PROGRESS, COMPLETED,
                  EXPIRED)
LUM_DESCRIBE_ENUM(Tullova::JobItem::AppearanceState, DEFAULT, PROGRESS, EXPIRING, EXPIRED, COMPLETE)
LUM_DESCRIBE_RECORD(Tullova::JobItem::JobCashData, Fields(flatRate, bonus))
LUM_DESCRIBE(Tullova::JobItem, Engine::Behaviour, Fields(onResourcesChanged, canvasGroup),
             Watched(status, familyData, characterId, cash, waitingTime, passedTime, timeFactor,
                     expireTimeSpeed, isExpiring, isPrompted, isInteractionEnabled))

namespace Tullova {

void JobItem::OnStart() {
    currentSlot = GetComponentInParent<JobSlot>();
    rootCanvas = GetComponentInParent<Canvas>();
    for (const Ref<ResourceSlot>& slot : ResourceSlots()) {
        slot->isTarget = true;
        slot->onContentAdded.Add(this, &JobItem::OnResourceAdded);
        slot->onContentRemoved.Add(this, &JobItem::OnResourceRemoved);
    }
    cash.flatRate = int(familyData.cashReward.max);
}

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

bool JobItem::AllResourcesInteractionEnded() const {
    return std::ranges::none_of(ResourceItems(), &ResourceItem::isDragging);
}

bool JobItem::IsResourceTypeAllocated(ResourceType resourceType) const {
    return std::ranges::all_of(ResourceSlots(), [resourceType](const Ref<ResourceSlot>& slot) {
        return slot->resourceType != resourceType || slot->isAllocated;
    });
}

int JobItem::PreferredResourcesInvalidCount() const {
    int count = 0;
    for (const Ref<ResourceItem>& item : ResourceItems()) {
        const Ref<ResourceSlot> slot =
            item->GetComponentInParent<ResourceSlot>(Search::WithInactive);
        if (slot && !slot->IsMatch(*item))
            ++count;
    }
    return count;
}

int JobItem::CalculateFlateRateCash() const {
    const float wait = familyData.waitTime;
    const float remaining = wait - waitingTime;
    const float share = wait > 0 ? std::clamp(remaining / wait, 0.0f, 1.0f) : 0;
    const Dudu::MinMaxRange& range = familyData.cashReward;
    return int(std::nearbyint(range.min + (range.max - range.min) * share));
}

int JobItem::CalcuateBonusCash() const {
    int bonus = 0;
    for (const Ref<ResourceSlot>& slot : ResourceSlots()) {
        if (slot->isAllocated && slot->allocatedItem)
            bonus += slot->allocatedItem->cash;
    }
    return bonus;
}

void JobItem::SetResourceSlotsDisabled() {
    for (const Ref<ResourceSlot>& slot : ResourceSlots())
        slot->isAvailable = false;
}

void JobItem::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    if (canvasGroup) {
        canvasGroup->SetInteractable(value);
        canvasGroup->SetTakesPointer(value);
    }
    for (const Ref<ResourceItem>& item : ResourceItems())
        item->SetInteractionEnabled(value);
}

void JobItem::RemoveFromSlot() {
    if (currentSlot && currentSlot->jobItem == this)
        currentSlot->jobItem = {};
}

void JobItem::Pause() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void JobItem::Resume() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

}
