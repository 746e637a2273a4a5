#pragma once

// The parts of a job card: its pay, the family's portrait, its headers and messages, the groups
// of its places, the closing reward and the tick that flies to the jobs left.

#include "minigames/framework/pauseable.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/trailed_icon.h"

namespace Engine {
class Animator;
class AudioClip;
class Image;
class Text;
class TrailRenderer;
}

namespace Tullova {

class ResourceSlot;

/// The card's pay, "$" and the amount.
class JobItemCashInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> valueTextField;
    int currentValue = 0;

    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void SetAlpha(float value, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    /// Counts, rounded down, in place of a count under way.
    void AnimateValueTo(int target, float duration, Action<> onComplete = {});
    void PlayBounce(float startDelay);
    void AnimateOut(float startDelay);
    void SetLabelColor(Color color, bool isAnimated, float startDelay = 0, float duration = 0.5f);

    LUM_TYPE(JobItemCashInfo)
};

/// The member of the family on the card.
class JobItemFamilyPortrait : public Behaviour {
public:
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> iconObject;
    Ref<CanvasGroup> currentCanvasGroup;

    void CreateIcon(Ref<Template> iconTemplate);
    void PlayBounce(float amount);
    void AnimateIn(float startDelay);

private:
    void OnCreate() override;

    Vector2 m_ContainerOriginPosition;

    LUM_TYPE(JobItemFamilyPortrait)
};

/// Something that the card shows in one of its looks only.
class JobItemAppearanceDecoration : public Behaviour {
public:
    JobItem::AppearanceState state = JobItem::AppearanceState::DEFAULT;
    bool isVisible = true;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void SetAlpha(float target, bool isAnimated, float startDelay = 0, float duration = 0.5f);

    LUM_TYPE(JobItemAppearanceDecoration)
};

/// What the family likes: every picture under it takes one colour.
class JobitemLikesMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Color currentColor = Color::White;

    void SetColor(Color color, bool isAnimated, float startDelay = 0, float duration = 0.2f);
    void SetVisible(bool value);

    LUM_TYPE(JobitemLikesMessage)
};

/// The base of the card's done and expired headers.
class JobItemHeaderMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    /// Cancels one that is still to come in.
    void SetVisible(bool value);
    virtual void AnimateIn(float startDelay, float duration);

    LUM_TYPE(JobItemHeaderMessage)
};

class JobItemHeaderCompleteMessage : public JobItemHeaderMessage, public Dudu::IPauseable {
public:
    void Pause() override {}
    void Resume() override {}

    LUM_TYPE(JobItemHeaderCompleteMessage)
};

/// "HURRY UP" while the family is about to leave, "TIMES UP" once it has.
class JobItemHeaderExpiredMessage : public JobItemHeaderMessage, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Ref<Text> messageTextField;

    void AnimateIn(float startDelay, float duration) override;
    void SetMessageText(std::string text);
    void PlayHurryUp();
    void PlayExpired();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(JobItemHeaderExpiredMessage)
};

/// The family's name above the card.
class JobItemHeaderFamilyNameMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    bool isVisible = true;

    void SetVisible(bool value);
    void AnimateIn(float startDelay, float duration);

    LUM_TYPE(JobItemHeaderFamilyNameMessage)
};

/// "Babysitting!" while the job runs.
class JobInProgressMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);

    LUM_TYPE(JobInProgressMessage)
};

/// The places of one kind on a card, with a shadow that lifts once they are all filled.
class JobItemResourceGroupArea : public Behaviour, public Dudu::IPauseable {
public:
    Ref<AudioClip> filledAudioClip;
    ResourceType resourceType = ResourceType::NONE;
    Ref<CanvasGroup> shadowCanvasGroup;
    Ref<SceneObject> contentsTransform;
    bool isFilled = false;

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnContentsChanged();

    Vector2 m_ContentsOriginPosition;
    float m_ShadowOriginAlpha = 1;
    std::vector<Ref<ResourceSlot>> m_Slots;

    LUM_TYPE(JobItemResourceGroupArea)
};

/// "Good!", "Great!" or "Perfect!" with the pay, over a finished card.
class JobCompleteRewardMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<AudioClip> showAudioClip;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> cashTextField;
    Ref<SceneObject> contentsTransform;
    int currentValue = 0;

    void AnimateIn(float startDelay);
    void AnimateCashValueTo(int target, float startDelay, float duration, Action<> onComplete = {});
    void SetCashValue(int value);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(JobCompleteRewardMessage)
};

/// The tick of a finished job, flying to the count of jobs left.
class JobCompeleteIcon : public TrailedIcon {
public:
    Action<> onComplete;
    Vector3 targetPosition;
    float startDelay = 0;
    float passedTime = 0;
    bool hasStarted = false;
    bool isMoving = false;
    float positionSmoothTime = 0.1f;
    Vector3 positionVelocity;
    float positionMaxSpeed = 5;
    Ref<CanvasGroup> canvasGroup;

    void Play();
    /// Under that rectangle, where it stands now, at its own size.
    void SetParent(Ref<SceneObject> parent);
    void SetVisible(bool value);
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }

    static constexpr float ArriveDistance = 0.05f;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(JobCompeleteIcon)
};

}
