#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::How2Make {

/// Throws a rectangle of the interface: it flies by its velocity, falls, spins and slows, and
/// reports when its time is up.
class How2MakeCanvasRigidBody : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onCompleted;
    /// Canvas units a second, downwards.
    float gravity = 600;
    Vector2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    /// Kept of the velocity and the spin each frame.
    float drag = 0.9f;
    float angularDrag = 0.95f;
    float passedTime = 0;
    float aliveTime = 3;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    /// Throws `object` at `degrees` from the right, at `speed`, spinning by `spin`.
    static Ref<How2MakeCanvasRigidBody> Throw(Ref<SceneObject> object, float degrees, float speed,
                                              float spin);

private:
    void OnFrame() override;

    LUM_TYPE(How2MakeCanvasRigidBody)
};

/// A short help that drops in from above and goes when tapped.
class How2MakeHelpMessage : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    /// The box that moves.
    Ref<SceneObject> contentTransform;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    void SetLabelText(std::string text);
    std::string GetLabelText() const;
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    Vector2 m_Origin;
    bool m_IsLeaving = false;

    LUM_TYPE(How2MakeHelpMessage)
};

/// A looping hint that goes after some loops.
class How2MakeInteractionHelpMessage : public Behaviour {
public:
    int loopCount = 0;
    int maxLoopCount = 3;

    void OnAnimEventOnLoopComplete();

    LUM_TYPE(How2MakeInteractionHelpMessage)
};

/// A content piece of the machine's info panel whose text the game sets.
class How2MakeMachineContentMessage : public Behaviour {
public:
    Ref<Text> messageTextField;

    void SetMessageText(std::string text);

    LUM_TYPE(How2MakeMachineContentMessage)
};

struct CharacterProfileTemplateItem {
    How2MakeCharacterType type = How2MakeCharacterType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterProfileTemplateItem)
};

/// What a character says of the result, beside its portrait.
class How2MakeMachineCharacterResponseMessage : public How2MakeMachineContentMessage {
public:
    std::vector<CharacterProfileTemplateItem> CharacterTemplates;
    Ref<SceneObject> characterContainerTransform;

    /// Throws when the character has no portrait.
    void SetData(How2MakeCharacterType characterType, std::string message);

    LUM_TYPE(How2MakeMachineCharacterResponseMessage)
};

/// The panel on the machine and on the comparison window that says what to do and what was made.
class How2MakeMachineInfoMessage : public Behaviour, public Dudu::IPauseable {
public:
    enum class ContentType {
        TRY_TO_REMEMBER = 0,
        THIS_IS_WHAT_YOU_MADE = 1,
        SHOULD_LOOK_LIKE = 2,
        CHARACTER_RESPONSE_MESSAGE = 3,
        ITS_PERFECT = 4,
    };

    struct MessageContentTemplateItem {
        ContentType contentType = ContentType::TRY_TO_REMEMBER;
        Ref<Template> Template;

        LUM_RECORD(MessageContentTemplateItem)
    };

    Action<> onLanded;
    std::vector<MessageContentTemplateItem> ContentTemplates;
    Ref<Animator> currentAnimator;
    /// The panel whose height changes.
    Ref<SceneObject> contentObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> messageContainerTransform;

    void ResetToStart();
    void SetVisible(bool value);
    void SetContentHeight(float height, bool isAnimated);
    /// Throws when the panel has no piece of that type.
    Ref<SceneObject> SetMessageContent(ContentType type);
    /// Flings the panel off; it comes back hidden in its place once it has fallen.
    void Throw();
    void PlayShow();
    void OnAnimEventPanelLanded() { onLanded(); }
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();
    void PutBack();

    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_Parent;
    int m_SiblingIndex = 0;
    Vector2 m_Origin;
    Quaternion m_OriginRotation;

    LUM_TYPE(How2MakeMachineInfoMessage)
};

/// A message with a next button, closed by a tap anywhere on it: the button is flung away and
/// the message goes when it has fallen.
class How2MakeNextButtonMessage : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Action<> onClosed;
    Ref<SceneObject> nextButtonObject;
    Ref<CanvasGroup> canvasGroup;
    /// The scene turns it on where the message takes taps.
    bool isInteractionEnabled = false;

    virtual void AnimateOut();
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

protected:
    Ref<Dudu::MotionManager> Motions();
    /// The button grows in after `startDelay` while the message appears.
    void PopIn(float startDelay, Action<> onShown = {});
    void ThrowButton();

    bool m_IsClosing = false;

    LUM_TYPE(How2MakeNextButtonMessage)
};

/// "Try to remember": the look at the character before building it.
class How2MakeReviewCharacterMessage : public How2MakeNextButtonMessage {
public:
    void AnimateOut() override;

    LUM_TYPE(How2MakeReviewCharacterMessage)
};

/// Shown when the part verdicts are in; it appears after a few seconds.
class How2MakeReviewResultMessage : public How2MakeNextButtonMessage {
public:
    bool isShown = false;

    void AnimateIn();
    void AnimateOut() override;

    LUM_TYPE(How2MakeReviewResultMessage)
};

/// The end of the demonstration.
class How2MakeDemoCompleteMessage : public How2MakeNextButtonMessage {
public:
    void AnimateIn(float startDelay);
    void AnimateOut() override;

    LUM_TYPE(How2MakeDemoCompleteMessage)
};

/// Beside the comparison of the build with the real character.
class How2MakeResultCharacterMessage : public How2MakeNextButtonMessage {
public:
    void AnimateOut() override;

    LUM_TYPE(How2MakeResultCharacterMessage)
};

/// How many characters are completed, slid in beside the menu.
class How2MakeCharactersProgressInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    Ref<Text> valueTextField;
    /// Shown when every character is completed; slides in by its child "container".
    Ref<SceneObject> completedMessageObject;

    void SetVisible(bool value);
    void SetValues(int value, int total);
    void SetCompletedMessageVisible(bool value);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void PlayBounce(float startDelay);
    void AnimateInCompleteMessage(float startDelay);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    Vector2 m_Origin;

    LUM_TYPE(How2MakeCharactersProgressInfo)
};

/// The best score of the character about to be built.
class How2MakeCharacterBestResultInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> valueTextField;
    Ref<SceneObject> containerTransform;
    std::string labelString = "{0}<size=35>%</size>";

    void SetVisible(bool value);
    void SetValue(float value);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    Vector2 m_Origin;

    LUM_TYPE(How2MakeCharacterBestResultInfo)
};

}
