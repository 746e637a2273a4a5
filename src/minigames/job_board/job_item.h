#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}

namespace Tullova {

class JobSlot;
class ResourceCharacterSlot;
class ResourceItem;
class ResourceKidKitSlot;
class ResourceSlot;

/// One family's booked job on the board: it waits for the player to drag sitters and kid kits
/// into its slots, runs for the family's time once every slot is filled, then pays and goes; a
/// family that waits too long leaves unpaid. While its pause group is locked it goes on moving
/// when the rest of the game is paused.
///
/// Built so far: the job's record, its slots and the pay they bring. Its life of states, its
/// looks and its pay-out follow.
class JobItem : public Behaviour, public Dudu::IPauseable, public Dudu::IPauseableGroup {
public:
    enum class StatusOption { WAITING_RESOURCES = 0, IN_PROGRESS = 1, COMPLETED = 2, EXPIRED = 3 };
    enum class AppearanceState {
        DEFAULT = 0,
        PROGRESS = 1,
        EXPIRING = 2,
        EXPIRED = 3,
        COMPLETE = 4
    };

    /// The flat rate falls while the family waits; the bonus is what matching items bring.
    struct JobCashData {
        int flatRate = 0;
        int bonus = 0;

        int Total() const { return flatRate + bonus; }

        LUM_RECORD(JobCashData)
    };

    Event<> onResourcesChanged;
    Event<Ref<ResourceItem>> onResourcesAdded;
    Event<Ref<ResourceItem>> onResourcesRemoved;
    StatusOption status = StatusOption::WAITING_RESOURCES;
    BabysitterFamilyData familyData;
    /// The family member on the card; empty while the template's own portrait stays.
    std::string characterId;
    JobCashData cash;
    /// Seconds waited after the grace period, up to the family's `waitTime`.
    float waitingTime = 0;
    float passedTime = 0;
    /// Of every clock of the job; 0 stops them.
    float timeFactor = 1;
    /// Of the wait alone; 0 keeps the family waiting for ever.
    float expireTimeSpeed = 1;
    bool isExpiring = false;
    bool isPrompted = false;
    bool isInteractionEnabled = true;
    Ref<CanvasGroup> canvasGroup;
    Ref<JobSlot> currentSlot;
    Ref<Canvas> rootCanvas;

    bool IsStatusWaitingResources() const { return status == StatusOption::WAITING_RESOURCES; }
    bool IsStatusInProgress() const { return status == StatusOption::IN_PROGRESS; }
    bool IsStatusCompleted() const { return status == StatusOption::COMPLETED; }
    bool IsStatusExpired() const { return status == StatusOption::EXPIRED; }
    bool IsFamilyType(FamilyType type) const { return familyData.type == type; }

    std::vector<Ref<ResourceSlot>> ResourceSlots() const;
    std::vector<Ref<ResourceItem>> ResourceItems() const;
    std::vector<Ref<ResourceCharacterSlot>> CharacterSlots() const;
    std::vector<Ref<ResourceKidKitSlot>> KidKitSlots() const;
    /// True for a card without slots.
    bool IsAllResourcesAllocated() const;
    bool AllResourcesInteractionEnded() const;
    bool IsResourceTypeAllocated(ResourceType resourceType) const;
    /// The items on slots that prefer another type.
    int PreferredResourcesInvalidCount() const;
    bool HasAssignedAllPreferredResources() const { return PreferredResourcesInvalidCount() == 0; }
    bool HasPreferredKidKits() const { return !familyData.preferredKidKits.empty(); }

    /// From `cashReward.max` with the whole wait left to `min` with none, to the nearest even.
    int CalculateFlateRateCash() const;
    /// What the items on the card's slots bring.
    int CalcuateBonusCash() const;

    void SetResourceSlotsDisabled();
    /// The card and every item on it.
    void SetInteractionEnabled(bool value);
    void RemoveFromSlot();

    bool IsPauseGroupLocked() const override { return m_IsPauseGroupLocked; }
    void SetPauseGroupLocked(bool locked) override { m_IsPauseGroupLocked = locked; }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnResourceAdded(Ref<ResourceItem> item);
    void OnResourceRemoved(Ref<ResourceItem> item);

    bool m_IsPauseGroupLocked = false;

    LUM_TYPE(JobItem)
};

}
