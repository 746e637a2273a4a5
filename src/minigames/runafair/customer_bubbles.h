#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

// What customers say: the bubble over a customer's head in the shop, and the short line on its
// card in the HUD.
namespace RunAFair {

class CustomerCharacter;

/// The bubbles that a customer shows over its head.
enum class ReactionMessageType { ANGRY = 0, ORDER_COMPLETED = 1, WAITING_FOR_ORDER = 2 };

/// A bubble that floats over a customer, facing the camera: angry, thankful, or waiting for the
/// books it lacks. Its clips say when it has shown and when it has hidden; then it is gone.
class CustomerCharacterReactionMessage : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float Scale = 0.6f;

    Ref<CustomerCharacter> character;
    Vector3 targetPositionOffset;
    /// Degrees, turned on top of facing the camera.
    Vector3 anglesOffset;
    bool isHiding = false;
    bool isShown = false;
    /// It hides by itself `waitTime` after it has shown.
    bool isWaiting = false;
    float passedTime = 0;
    float waitTime = 0;
    Ref<Animator> currentAnimator;

    void PlayShow();
    void PlayHide();
    void HideAfter(float seconds);
    void OnAnimEventShowComplete() { isShown = true; }
    void OnAnimEventHideComplete();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(CustomerCharacterReactionMessage)
};

/// The waiting bubble, with the books still missing laid on an arc over its middle.
class CustomerCharacterWaitingReactionMessage : public CustomerCharacterReactionMessage {
public:
    static constexpr float SlotRadius = 0.65f;
    static constexpr float SlotSpacing = 50;

    Ref<Template> SlotTemplate;
    Ref<SceneObject> booksContainerTransform;

    /// Degrees from the right, the first at the left of the arc.
    static std::vector<float> SlotAngles(int count);
    void SetRequiredBooks(const std::vector<BookType>& bookTypes);

    LUM_TYPE(CustomerCharacterWaitingReactionMessage)
};

enum class RunAFairCustomerDialogueMessageType {
    NONE = 0,
    ARRIVING = 1,
    ENTERED_STORE = 2,
    EXITING_STORE_COMPLETED_ORDER = 3,
    EXITING_STORE_INCOMPLETE_ORDER = 4,
    COMPLETED_ORDER = 5,
    FRUSTRATED = 6,
    ANGRY = 7,
    KNOCKED = 8
};

/// One line a customer says on its card, drawn from its template's texts; it pops in, tilted,
/// and fades away.
class RunAFairCustomerDialogueMessage : public Behaviour, public Dudu::IPauseable {
public:
    RunAFairCustomerDialogueMessageType messageType = RunAFairCustomerDialogueMessageType::NONE;
    std::vector<std::string> messageOptions;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isAnimatingOut = false;

    void AnimateIn(float startDelay, Action<> onComplete);
    /// False, and nothing done, while it is already fading.
    bool AnimateOut(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairCustomerDialogueMessage)
};

struct DialogueMessageTemplateItem {
    RunAFairCustomerDialogueMessageType messageType = RunAFairCustomerDialogueMessageType::NONE;
    Ref<Template> Template;

    LUM_RECORD(DialogueMessageTemplateItem)
};

/// The place on a card for the customer's one line at a time.
class RunAFairCustomerDialogueMessageContainer : public Behaviour {
public:
    static constexpr float HoldTime = 5;

    std::vector<DialogueMessageTemplateItem> messageTemplates;
    Ref<SceneObject> containerTransform;
    Ref<RunAFairCustomerDialogueMessage> currentMessage;

    /// Replaces the line shown at once. `showTime` does not change how long a line that leaves by
    /// itself holds.
    Ref<RunAFairCustomerDialogueMessage> ShowMessage(RunAFairCustomerDialogueMessageType type,
                                                     float startDelay, float showTime,
                                                     bool canAnimateOutAfterShow);
    void AnimateOutCurrent(float startDelay);
    void AnimateOutCurrentMessage() { AnimateOutCurrent(0); }
    void ClearMessages();
    bool HasMessage() const { return bool(currentMessage); }
    RunAFairCustomerDialogueMessageType CurrentMessageType() const;

    LUM_TYPE(RunAFairCustomerDialogueMessageContainer)
};

}
