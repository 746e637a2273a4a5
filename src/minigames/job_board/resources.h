#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class AudioClip;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
}

namespace Dudu {
class UICircleShape;
}

namespace Tullova {

class JobItem;
class JobsBook;
class RequiresResourceInfo;
class ResourceIcon;
class ResourceItem;
class ResourceQuantityInfo;
class ResourceRewardInfo;
class ResourceSlotHighlight;
class ResourceStatusInfo;

/// A place for sitters or kid kits: a side panel's stack of one type, or a place on a job card
/// where the family prefers one type.
class ResourceSlot : public Behaviour {
public:
    Event<Ref<ResourceItem>> onContentAdded;
    Event<Ref<ResourceItem>> onContentRemoved;
    Event<> onContentsChanged;
    ResourceType resourceType = ResourceType::NONE;
    Ref<ResourceSlotHighlight> highlight;
    /// Side panel slots only.
    Ref<ResourceQuantityInfo> quantityInfo;
    Ref<ResourceStatusInfo> statusInfo;
    Ref<ResourceItem> allocatedItem;
    Ref<Graphic> borderShape;
    Ref<Graphic> overlayShape;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    int id = 0;
    /// May receive items; a job takes this away from its slots once it runs, ends or expires.
    bool isAvailable = true;
    bool isAllocated = false;
    /// On a job card.
    bool isTarget = false;
    bool isVisible = true;
    Ref<Canvas> rootCanvas;

    virtual bool IsMatch(const ResourceItem& item) const = 0;
    void SetAllocated(Ref<ResourceItem> item);
    void SetDeallocated(Ref<ResourceItem> item);
    /// The items in its contents, hidden ones too.
    std::vector<Ref<ResourceItem>> ResourceItems() const;
    int ResourcesCount() const { return int(ResourceItems().size()); }
    void UpdateInventoryInfo();
    /// The family whose job card holds the slot; none in the side panel.
    Ref<JobItem> GetJobItem() const;
    Vector3 WorldPosition() const;
    Vector3 CanvasPosition() const;

    // Looks.
    void SetVisible(bool value);
    void FadeHighlightIn();
    void FadeHighlightOut();
    void SetBorderColor(Color color, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    void SetOverlayColor(Color color, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    void AnimateIn(float startDelay);
    void ClearContents();

    /// The slots made so far in this run; each slot's `id` is the count when it was made.
    static inline int slotId = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(ResourceSlot)
};

class ResourceCharacterSlot : public ResourceSlot {
public:
    ResourceCharacterType characterType = ResourceCharacterType::NONE;

    bool IsMatch(const ResourceItem& item) const override;

    LUM_TYPE(ResourceCharacterSlot)
};

class ResourceKidKitSlot : public ResourceSlot {
public:
    ResourceKidKitType kidKitType = ResourceKidKitType::NONE;

    bool IsMatch(const ResourceItem& item) const override;

    LUM_TYPE(ResourceKidKitSlot)
};

/// A state of a sitter or kid kit.
class ResourceItemState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<ResourceItem> resourceItem;

    LUM_TYPE(ResourceItemState)
};

/// A state that stands still while the game is paused.
class PausedResourceItemState : public ResourceItemState, public Dudu::IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    LUM_TYPE(PausedResourceItemState)
};

/// A sitter or kid kit that the player can drag from its stack onto a job card and between cards.
/// Only one item drags at a time.
class ResourceItemAvailableState : public PausedResourceItemState {
public:
    /// In the local space of the item's parent.
    Vector3 targetPosition;
    Vector3 dragOffset;
    /// On the screen, of the pointer's last move of more than `DragMoveDistance`.
    Vector3 dragDirection;
    Vector3 lastDragMovePosition;
    float lastDragTime = 0;
    bool hasDragMoved = false;
    /// -1 for the mouse.
    int touchFingerId = -1;
    bool isTouchInteraction = false;
    std::vector<Ref<ResourceSlot>> availableSlots;
    Ref<JobsBook> jobsBook;

    void Startup() override;
    void Shutdown() override;
    void InvalidateTargetSlots();
    void DragStarted();
    void DragUpdated();
    void DragEnded();

    bool IsPressedDown() const;
    bool IsPressWithinBounds() const;
    bool IsPressed() const;
    Vector3 PressScreenPosition() const;

    /// Pixels that a pointer must move to count as a move.
    static constexpr float DragMoveDistance = 10;
    /// Within this of a matching slot the item settles whatever the way the pointer went.
    static constexpr float SnapDistance = 50;
    static constexpr float OffsetMaxSpeed = 24000;
    /// How far a finger lifts the item where the screen does not say its density.
    static constexpr float FingerLift = 150;
    static constexpr float FingerLiftPerInch = 25.349998f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnJobExpired(Ref<JobItem>) { InvalidateTargetSlots(); }
    void OnAllocationChanged(Ref<ResourceSlot>) { InvalidateTargetSlots(); }
    void InputStep();
    void DragMotionStep();
    void RestMotionStep();
    bool ShouldSettle(const ResourceSlot& slot, Vector3 canvasPosition) const;
    Vector3 LocalTarget(const ResourceSlot& slot) const;
    Vector3 MoveTowards(Vector3 target, float smoothTime);

    bool m_IsPrepared = false;

    LUM_TYPE(ResourceItemAvailableState)
};

/// A sitter or kit at work on a job that runs.
class ResourceItemInUseState : public PausedResourceItemState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 m_Target;
    bool m_HasDropped = false;

    LUM_TYPE(ResourceItemInUseState)
};

/// The stand-in for a sitter or kit at work: it shows more of itself as the job runs, and
/// becomes available when the job ends.
class ResourceItemResettingState : public PausedResourceItemState {
public:
    Ref<JobItem> jobItem;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(ResourceItemResettingState)
};

/// A sitter or kit whose job has ended; the card goes with it.
class ResourceItemCompletedState : public ResourceItemState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(ResourceItemCompletedState)
};

/// A sitter or kid kit on the board. It always belongs to a slot: its stack in the side panel, or
/// a place on a job card, where it brings the family's bonus if it is what the family asked for.
class ResourceItem : public Behaviour, public Dudu::IPauseable {
public:
    enum class StatusOption { NONE = 0, IN_USE = 1, RESETTING = 2, AVAILABLE = 3 };
    enum class SlotResourceMatchStatus { NONE = 0, MATCH = 1, NO_MATCH = 2 };

    Ref<Template> ActiveLineEffectTemplate;
    Event<> onPressed;
    Event<> onReleased;
    Event<> onAllocateChanged;
    Event<> onJobAllocated;
    Event<> onJobDeallocated;
    Ref<AudioClip> droppedAudioClip;
    Ref<AudioClip> pickupAudioClip;
    Ref<AudioClip> shakeAudioClip;
    ResourceType resourceType = ResourceType::NONE;
    StatusOption statusOption = StatusOption::NONE;
    /// Its stack in the side panel; none while it works on a job.
    Ref<ResourceSlot> ownerSlot;
    /// The job slot that it left when the drag began.
    Ref<ResourceSlot> lastAllocatedSlot;
    /// Where it is aimed while dragged, and where it goes when let go.
    Ref<ResourceSlot> selectedSlot;
    /// Where it counts; none while it is picked up.
    Ref<ResourceSlot> allocatedSlot;
    Ref<RectTransform> hitAreaTransform;
    Ref<SceneObject> contentsTransform;
    Ref<ResourceIcon> icon;
    Ref<Mask> mask;
    Ref<Dudu::UICircleShape> maskShape;
    Ref<Graphic> shadowShape;
    Ref<RequiresResourceInfo> requiresInfo;
    Ref<ResourceRewardInfo> rewardInfo;
    Ref<SceneObject> lineEffectObject;
    Ref<SceneObject> highlightObject;
    Ref<CanvasGroup> canvasGroup;
    /// What it adds to the job that it is aimed at or on: the family's bonus on a match.
    int cash = 0;
    SlotResourceMatchStatus slotMatchStatus = SlotResourceMatchStatus::NONE;
    bool isDragging = false;
    bool isPulsing = false;
    bool isPickedUp = false;
    bool isInteractionEnabled = true;
    Vector3 velocity;
    Vector3 offsetVelocity;
    Ref<Canvas> rootCanvas;
    /// Its own while it is picked up.
    Ref<Canvas> currentCanvas;
    /// How each canvas inside it was sorted when it was made: lifted with the item, each keeps
    /// its order above the item's own.
    struct DefaultCanvasSortingData {
        std::string sortingLayerName;
        int sortingOrder = 0;
    };
    std::map<Ref<Canvas>, DefaultCanvasSortingData> canvasSortingOrderDictionary;
    Vector3 contentsOriginPosition;

    void SetAvailableState();
    void SetInUseState();
    void SetCompletedState();
    void SetWaitingForAvailableState(Ref<JobItem> jobItem);
    template <std::derived_from<ResourceItemState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    Ref<ResourceItemState> GetCurrentState() const { return m_State.Get(); }

    /// Lifts it out of its slot; false when it is already up.
    bool Pickup();
    /// Puts it down in the slot; false when it was not picked up.
    bool Drop(Ref<ResourceSlot> slot);
    void SetAllocatedSlot(Ref<ResourceSlot> slot);
    void ClearAllocatedSlot();
    void SetOwnerAsAllocatedSlot() { SetAllocatedSlot(ownerSlot); }
    void SetSelectedSlot(Ref<ResourceSlot> slot);
    void SetSelectedSlotAsOwner() { SetSelectedSlot(ownerSlot); }
    void SetAllocatedSlotToLast();
    /// Dropped on a job slot that holds another item, sends that one where this came from, or
    /// home.
    void CheckSwapAllocatedSlot();
    void SwapToSlot(Ref<ResourceSlot> slot);
    void ResetToOwnerSlot() { SwapToSlot(ownerSlot); }
    void SetParentToJobsBook();
    void SetParentToAllocatedSlot();
    void UpdateSlotInventoryInfo();
    /// The match with the aimed-at slot, its bonus and its badges.
    void Invalidate();
    virtual SlotResourceMatchStatus SlotMatchesType(const ResourceSlot* slot) const {
        return SlotResourceMatchStatus::NONE;
    }
    void SetInteractionEnabled(bool value);

    bool IsStatusAvailable() const { return statusOption == StatusOption::AVAILABLE; }
    bool IsSlotAllocated() const { return bool(allocatedSlot); }
    bool IsAllocatedToTarget() const { return allocatedSlot && allocatedSlot->isTarget; }
    bool HasSelectedSlot() const { return bool(selectedSlot); }
    bool HasLastAllocatedSlot() const { return bool(lastAllocatedSlot); }
    bool IsSelectedSlotOwner() const { return selectedSlot && selectedSlot == ownerSlot; }
    bool IsCurrentSlotOwner() const { return allocatedSlot && allocatedSlot == ownerSlot; }
    Vector3 WorldPosition() const;
    Vector3 ScreenPosition() const;
    Vector3 CanvasPosition() const;
    /// In the local space of the item's parent.
    Vector3 GetScreenToLocalPosition(Vector3 screenPoint) const;
    Vector3 GetScreenToLocalPosition(const ResourceSlot& slot) const;

    // Looks.
    void PlayShake(float amount, int repeatTotal);
    void StopShake();
    void PlayBounce(float amount);
    void PlayPulse();
    void StopPulse();
    void SetShadowAlpha(float alpha, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    void MoveOffsetTo(float value, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    void MoveOffsetToCenter(bool isAnimated, float startDelay = 0, float duration = 0.5f);
    void SetRenderingSortingOverride(std::string_view layerName, int sortingOrder);
    void ClearRenderingSortingOverride();
    void ShowLineEffects();
    void RemoveLineEffects();
    void SetMaskEnabled(bool value);
    /// 0 shows nothing, 1 all of it.
    void SetMaskAmount(float value);
    void AnimateValueTo(float value, float speed);
    void SetHighlightVisible(bool value);
    void SetDisplayOrderToFront();
    /// The bonus badge and the badge of the sitter or kit that the slot wants.
    void SetRewardInfoVisible(bool value);
    void SetRequiresInfoVisible(bool value);
    /// The bonus badge's bounce, and the wanted badge's.
    void PlayTickBounce();
    void PlayRequiresInfoBounce();
    void Pause() override;
    void Resume() override;

    /// Of a job slot's hold on its item: what the item's bonus badge counts up in.
    static constexpr float RewardCountTime = 0.3f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PlaySound(const Ref<AudioClip>& clip);

    Dudu::StateSlot<ResourceItemState> m_State;

    LUM_TYPE(ResourceItem)
};

class ResourceCharacterItem : public ResourceItem {
public:
    ResourceCharacterType characterType = ResourceCharacterType::NONE;

    /// The type and its picture.
    void SetType(ResourceCharacterType type);
    SlotResourceMatchStatus SlotMatchesType(const ResourceSlot* slot) const override;

    LUM_TYPE(ResourceCharacterItem)
};

class ResourceKidKitItem : public ResourceItem {
public:
    ResourceKidKitType kidKitType = ResourceKidKitType::NONE;

    void SetType(ResourceKidKitType type);
    SlotResourceMatchStatus SlotMatchesType(const ResourceSlot* slot) const override;

    LUM_TYPE(ResourceKidKitItem)
};

}
