#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Graphic;
}

namespace Dudu {
class GroupMotion;
}

namespace Tullova {

using namespace Lumtree;

class CashInfo;
class JobsBookDayCompleteMessage;
class JobsBookProgressInfo;
class JobItem;
class JobItemList;
class ResourceCharacterItem;
class ResourceItem;
class ResourceKidKitItem;

/// The game board: the column of job slots, the side panel of sitters and kid kits, and the
/// overlay that dims it. It knows which item the player drags, so that only one drags at a time.
class JobsBook : public Behaviour {
public:
    Ref<Template> CompleteMessageTemplate;
    Ref<CashInfo> cashInfo;
    Ref<JobsBookProgressInfo> progressInfo;
    Ref<JobItemList> jobsList;
    /// The one being dragged, or none.
    Ref<ResourceItem> selectedResourceItem;
    Ref<Graphic> overlayShape;
    Ref<Canvas> currentCanvas;

    /// The one of the level being played, else the first in the scene.
    static Ref<JobsBook> Current();

    bool CanDragResourceItem(const Ref<ResourceItem>& item) const {
        return !selectedResourceItem || selectedResourceItem == item;
    }
    /// The day's end: "Training done!" after the tutorial, else the day's own.
    Ref<JobsBookDayCompleteMessage> ShowCompleteMessage(float startDelay, int messageType,
                                                        Action<> onAnimateOutStarted = {});
    /// A fade replaces the one before.
    void SetOverlayAlpha(float value, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    std::vector<Ref<JobItem>> JobItems() const;
    /// Every card has been paid or has expired.
    bool IsAllJobsDone() const;
    std::vector<Ref<ResourceItem>> ResourceItems() const;
    std::vector<Ref<ResourceCharacterItem>> ResourceCharacterItems() const;
    std::vector<Ref<ResourceKidKitItem>> ResourceKidKitItems() const;

private:
    void OnCreate() override;

    LUM_TYPE(JobsBook)
};

/// How many of the day's jobs are left, rolling to each new number in turn.
class JobsBookProgressInfo : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onValueChangeDone;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> highlightCanvasGroup;
    /// Where the ticks of finished jobs fly.
    Ref<SceneObject> targetTransform;
    bool isVisible = true;
    int currentValue = 0;

    void SetVisible(bool value);
    bool IsVisible() const { return isVisible; }
    /// At once.
    void SetCurrentValue(int value);
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void PlayFadeOutHighlight(float startDelay, float duration);
    void PlayBounce(float amount);
    Vector3 TargetWorldPosition() const;
    /// Rolls the number in after any roll still under way.
    void AnimateValueTo(int value, float startDelay);
    void Pause() override;
    void Resume() override;

    /// How far the panel and the rolling numbers travel.
    static constexpr float HideOffset = 150;
    static constexpr float RollOffset = 200;

private:
    void OnCreate() override;
    void StartNextRoll();

    std::deque<std::shared_ptr<Dudu::GroupMotion>> m_LabelMotions;
    Vector2 m_ContentOriginPosition;
    Vector2 m_LabelOriginPosition;

    LUM_TYPE(JobsBookProgressInfo)
};

/// The day's end over the board; it leaves by itself a second after it has come, or at a press.
class JobsBookDayCompleteMessage : public Behaviour, public Dudu::IPauseable, public PressHandler {
public:
    enum class MessageType { DEFAULT = 0, TRAINING_DONE = 1 };

    Action<> onAnimateOutStarted;
    Action<> onAnimateInComplete;
    Ref<SceneObject> contentTransform;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> trainingDoneMessageObject;
    Ref<SceneObject> defaultMessageObject;
    bool isInteractable = true;

    void SetMessageType(MessageType type);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;

    Vector2 m_ContentOriginPosition;
    bool m_IsLeaving = false;

    LUM_TYPE(JobsBookDayCompleteMessage)
};

}
