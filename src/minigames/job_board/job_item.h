#pragma once

#include "minigames/framework/motion/ease.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"

#include "minigames/framework/util/state_slot.h"

namespace Engine {
class AudioClip;
class Canvas;
class Renderer;
class CanvasGroup;
class Graphic;
}

namespace Tullova {

class JobCompleteRewardMessage;
class JobInProgressMessage;
class JobItem;
class JobItemCashInfo;
class JobItemFamilyPortrait;
class JobItemHeaderCompleteMessage;
class JobItemHeaderExpiredMessage;
class JobItemHeaderFamilyNameMessage;
class JobSlot;
class TimeBar;
class ResourceCharacterSlot;
class ResourceItem;
class ResourceKidKitSlot;
class ResourceSlot;

/// One family's booked job on the board: it waits for the player to drag sitters and kid kits
/// into its slots, runs for the family's time once every slot is filled, then pays and goes; a
/// family that waits too long leaves unpaid. While its pause group is locked it goes on moving
/// when the rest of the game is paused.
/// A step of a job's life. All but the last, which finishes even in a pause, stand still while the
/// game is paused.
class JobItemState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<JobItem> jobItem;

    LUM_TYPE(JobItemState)
};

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

    Event<> onNewFamilyTransitionInStarted;
    Event<> onNewFamilyTransitionInDone;
    Event<> onNewFamilyTransitionOutStarted;
    Event<> onNewFamilyTransitionOutDone;
    Event<> onWaitingStarted;
    Event<> onProgressStarted;
    Event<> onProgressPressed;
    Event<> onProgressCompleted;
    Event<> onExpired;
    Event<> onCompleted;
    /// 0 to 1 while the job runs, every frame.
    Event<float> onProgressUpdated;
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
    /// The card's own sorting canvas while it is lifted above its neighbours.
    Ref<Canvas> currentCanvas;
    struct RendererSortingInfo {
        std::string sortingLayerName;
        int sortingOrder = 0;
    };
    std::map<Ref<Renderer>, RendererSortingInfo> renderingSortingDictionary;

    /// One closing message for each reward status.
    struct CompleteMessageTemplateItem {
        JobRewardResultStatus resultType = JobRewardResultStatus::UNKNOWN;
        Ref<Template> Template;

        LUM_RECORD(CompleteMessageTemplateItem)
    };
    std::vector<CompleteMessageTemplateItem> CompleteMessageTemplates;
    Ref<Template> NewFamilyMessageTemplate;
    std::vector<Ref<Template>> PressParticleSystemTemplates;
    Ref<AudioClip> inProgressAudioClip;
    Ref<AudioClip> progressPressedAudioClip;
    Ref<AudioClip> completedAudioClip;
    Ref<AudioClip> expiringAudioClip;
    Ref<AudioClip> expiredAudioClip;

    // The looks: a colour set for each look, and the shapes that take them.
    Color defaultBackgroundColor;
    Color defaultBorderColor;
    Color defaultShadowColor;
    Color progressBackgroundColor;
    Color progressBorderColor;
    Color progressShadowColor;
    Color expiredBackgroundColor;
    Color expiredBorderColor;
    Color expiredShadowColor;
    Color completedBackgroundColor;
    Color completedBorderColor;
    Color completedShadowColor;
    std::vector<Ref<Graphic>> fillShapes;
    std::vector<Ref<Graphic>> borderShapes;
    std::vector<Ref<Graphic>> shadowShapes;
    /// Its width is the header's.
    Ref<Graphic> headerShape;
    Ref<Graphic> overlayShape;
    Ref<SceneObject> overlayTransform;
    Ref<CanvasGroup> highlightCanvasGroup;
    /// What moves, bounces and shakes.
    Ref<SceneObject> containerTransform;
    Ref<JobItemHeaderExpiredMessage> expiredHeaderMessage;
    Ref<JobItemHeaderCompleteMessage> completeHeaderMessage;
    Ref<JobItemHeaderFamilyNameMessage> familyNameHeaderMessage;
    Ref<JobInProgressMessage> jobInProgressMessage;
    Ref<TimeBar> timeBar;
    Ref<JobItemCashInfo> cashInfo;
    Ref<JobItemFamilyPortrait> familyPortrait;
    float defaultHeaderSize = 0;
    Vector2 containerOriginPosition;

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

    // Life.
    void SetWaitingState();
    void SetExpiringState();
    void SetExpiredState();
    void SetInProgressState();
    void SetPromptNewFamilyState();
    /// The stand-ins that the job made for its sitters and kits become available again.
    void SetCompletedState(std::vector<Ref<ResourceItem>> nextResourceItems);
    template <std::derived_from<JobItemState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<JobItemState> GetCurrentState() const { return m_State.Get(); }
    /// How well the job was done, for its closing message.
    JobRewardResultStatus GetRewardResultStatus() const;

    // Looks.
    void SetAppearance(AppearanceState state, bool isAnimated, float duration = 0.3f);
    void SetHeaderSize(float width, bool isAnimated, float duration = 0.2f);
    void SetOverlayAlpha(float value, bool isAnimated, float startDelay = 0, float duration = 0.3f);
    void SetHighlightAlpha(float value, bool isAnimated, float startDelay = 0,
                           float duration = 0.3f);
    void SetLikesMessageColor(Color color, bool isAnimated, float startDelay = 0,
                              float duration = 0.2f);
    void SetVisible(bool value);
    void HideAllMessages();
    void AnimateIn(float startDelay, Action<> onStart = {}, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void PlayBounce(float amount);
    void PlayShake(float amount);
    /// The card's anchored position, with a Back ease's overshoot of 3.
    void MoveTo(Vector3 position, Dudu::IEase ease, float startDelay, float duration,
                Action<> onStart = {}, Action<> onComplete = {});
    void ScaleTo(Vector3 scale, Dudu::IEase ease, float startDelay, float duration,
                 Action<> onStart = {}, Action<> onComplete = {});
    void AddMotion(Dudu::MotionPtr motion);
    /// Every decoration under the card, hidden ones too, whose state `isValid` takes.
    void SetAppearanceDecorationsVisible(bool value,
                                         const std::function<bool(AppearanceState)>& isValid);
    void SetAppearanceDecorationsAlpha(AppearanceState state, float targetAlpha, bool isAnimated,
                                       float duration, float startDelay = 0);
    void MoveContainerOffset(float value, float startDelay, float duration);
    void DropContainerOffset(float startDelay, float duration);
    Ref<JobCompleteRewardMessage> ShowResultRewardMessage(JobRewardResultStatus resultType,
                                                          int total, float startDelay);
    void SetParentToJobsBook();
    void SetParentToSlot();
    void SetParentToTransform(Ref<SceneObject> parent);
    /// Counts from the front: 0 is the last of its siblings, drawn over the others.
    void SetSiblingFromFront(int offset);
    Vector3 ScreenPosition() const;

    // Drawing order.
    /// Keeps the sorting of every renderer under the card, to put back later.
    void SaveRenderingSortingValues();
    void RestoreRenderingSortingValues();
    void ClearRenderingSortingValues() { renderingSortingDictionary.clear(); }
    /// The card is drawn on that sorting layer and order, in a canvas of its own.
    void SetRenderingSortingOverride(std::string_view layerName, int sortingOrder);
    void ClearRenderingSortingOverride();
    void SetChildrenToLayer(std::string_view layerName);

    void SetResourceSlotsDisabled();
    /// The card and every item on it.
    void SetInteractionEnabled(bool value);
    void RemoveFromSlot();
    /// The slot's booking panel is empty again, seen, and back to its width.
    void ResetSlotStatusToEmpty();

    bool IsPauseGroupLocked() const override { return m_IsPauseGroupLocked; }
    void SetPauseGroupLocked(bool locked) override { m_IsPauseGroupLocked = locked; }
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnResourceAdded(Ref<ResourceItem> item);
    void OnResourceRemoved(Ref<ResourceItem> item);

    bool m_IsPauseGroupLocked = false;
    Dudu::StateSlot<JobItemState> m_State;

    LUM_TYPE(JobItem)
};

}
