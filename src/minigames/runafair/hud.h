#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class DifficultySelectMenu;
class MotionManager;
class ObjectivesRequirementInfoMessage;
class UICircleBorder;
}

// The game's screen: the clock, the served-orders counter, the options button and the touch
// controls, with the count-in, the sale frenzy, the time warnings and the customers' prompts.
namespace RunAFair {

class RunAFairBookWaitMessage;
class RunAFairHelpMessage;
class RunAFairCustomerStatusContainer;
class RunAFairPlayerControls;
class RunAFairTouchControlsHelpMessage;

/// The count before play, and its twin that calls a sale frenzy: it springs in tilted, counts 3,
/// 2, 1, and spins away. Space, Return, Enter or a click skips it.
class RunAFairCountdownMessage : public Behaviour, public Dudu::IPauseable, public ClickHandler {
public:
    static constexpr int CountFrom = 3;

    Action<> onClicked;
    Action<> onAnimatedOutStarted;
    Action<> onAnimateOutCompleted;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timeTextField;
    Ref<SceneObject> spinnerObject;
    /// How much faster than a second each count goes.
    float timeSpeed = 2;
    bool isAnimatingOut = false;
    bool isInteractionEnabled = true;
    Vector3 originPosition;

    void AnimateIn(float startDelay, Action<> onComplete);
    void StartCountDown(float startDelay, Action<> onComplete);
    /// Only the first does anything; the message is gone when it is out.
    void AnimateOut(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

protected:
    /// What shows once the count is over, instead of a number.
    virtual void ShowFinalCount();

    void OnCreate() override;

private:
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    void Skip();
    Ref<Dudu::MotionManager> Motions();

    int m_Count = CountFrom;
    bool m_IsPaused = false;

    LUM_TYPE(RunAFairCountdownMessage)
};

class RunAFairStartGameMessage : public RunAFairCountdownMessage {
public:
    Ref<SceneObject> goTextField;

protected:
    void ShowFinalCount() override;

    LUM_TYPE(RunAFairStartGameMessage)
};

class RunAFairSaleFrenzyMessage : public RunAFairCountdownMessage {
    LUM_TYPE(RunAFairSaleFrenzyMessage)
};

/// "60s" or "15s" left: it swings in from the left, counts down while it shows, and leaves to the
/// right.
class RunAFairTimeWarningMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onClicked;
    Action<> onAnimatedOutStarted;
    Action<> onAnimateOutCompleted;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timeTextField;
    bool isInteractionEnabled = true;
    bool isAnimatingOut = false;
    Vector3 originPosition;

    void SetTimeText(std::string text);
    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairTimeWarningMessage)
};

/// A prompt on a customer's card that pops in and then wobbles until it is put away.
class RunAFairCardPrompt : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    /// The phase of the wobble, in radians.
    float position = 0;

    void AnimateIn(float startDelay);
    void AnimateOut();
    bool IsWobbling() const { return m_IsWobbling; }
    void Pause() override;
    void Resume() override;

protected:
    virtual float WobbleSpeed() const = 0;
    virtual void Wobble() = 0;

private:
    void OnFrame() override;
    Ref<Dudu::MotionManager> Motions();

    bool m_IsWobbling = false;
    bool m_IsPaused = false;

    LUM_TYPE(RunAFairCardPrompt)
};

/// A customer's order is running out of time: the prompt shakes.
class RunAFairTimeAlertPrompt : public RunAFairCardPrompt {
public:
    float shakeSpeed = 20;
    /// Degrees.
    float shakeAmount = 10;

protected:
    float WobbleSpeed() const override { return shakeSpeed; }
    void Wobble() override;

    LUM_TYPE(RunAFairTimeAlertPrompt)
};

/// A customer is on the way to the shop: the prompt bounces.
class RunAFairOnWayToStorePrompt : public RunAFairCardPrompt {
public:
    float bounceSpeed = 8;
    float bounceAmount = 0.08f;

protected:
    float WobbleSpeed() const override { return bounceSpeed; }
    void Wobble() override;

    LUM_TYPE(RunAFairOnWayToStorePrompt)
};

/// The seconds left, rounded up.
class RunAFairClock : public Behaviour {
public:
    Ref<Text> numTextField;
    Ref<CanvasGroup> canvasGroup;

    static std::string TextOf(float seconds);
    void SetCurrentValue(float seconds);
    void ResetToStart();
    void SetVisible(bool value);

    LUM_TYPE(RunAFairClock)
};

/// The customers served, which bounces with each one.
class RunAFairCompletedOrdersInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Text> numTextField;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> currentTransform;

    void SetCurrentValue(int value);
    void ResetToStart() { SetCurrentValue(0); }
    void PlayBounce();
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairCompletedOrdersInfo)
};

/// A ring that empties towards its target.
class RunAFairTImeBar : public Behaviour {
public:
    static constexpr float Follow = 30;

    Ref<Dudu::UICircleBorder> barShape;
    float currentValue = 0;
    float targetValue = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(RunAFairTImeBar)
};

class RunAFairSpinner : public Behaviour {
public:
    /// Degrees a second.
    float spinSpeed = 20;
    Ref<SceneObject> currentTransform;

private:
    void OnFrame() override;

    LUM_TYPE(RunAFairSpinner)
};

/// The game's overlay. Its two bars slide in when play starts; it makes every panel and message
/// of play from its templates, panels in `contentTransform` and the rest in `messagesTransform`.
class RunAFairHud : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float BarDrop = 400;
    static constexpr float ObjectivesDelay = 1;

    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> StartGameMessageTemplate;
    Ref<Template> TouchControlsHelpMessageTemplate;
    Ref<Template> BookWaitMessageTemplate;
    Ref<Template> SaleFrenzyMessageTemplate;
    Ref<Template> HelpMessageTemplate;
    Ref<Template> TimeWarningMessageTemplate;
    Ref<RunAFairClock> clock;
    Ref<RunAFairCompletedOrdersInfo> completedOrdersInfo;
    Ref<RunAFairCustomerStatusContainer> customerStatusContainer;
    Ref<RunAFairPlayerControls> playerControls;
    Ref<SceneObject> topContentsTransform;
    Ref<SceneObject> bottomContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> bottomContentsCanvasGroup;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentTransform;
    Vector3 topContentOriginPosition;
    Vector3 bottomContentOriginPosition;

    void SetControlsVisible(bool value);
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void ResetToStart();
    void ClearMessages();
    void ClearContent();

    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    Ref<RunAFairBookWaitMessage> ShowBookWaitMessage(BookType bookType, float startDelay,
                                                     Action<> onComplete);
    Ref<RunAFairTouchControlsHelpMessage> ShowTouchControlsHelpMessage(float startDelay);
    Ref<RunAFairStartGameMessage> ShowStartMessage(float startDelay, Action<> onAnimateOutStarted,
                                                   Action<> onAnimateOutCompleted);
    Ref<RunAFairTimeWarningMessage> ShowTimeWarningMessage(float startDelay, float showTime,
                                                           Action<> onAnimateOutStarted,
                                                           Action<> onAnimateOutCompleted);
    Ref<RunAFairSaleFrenzyMessage> ShowSaleFrenzyMessage(float startDelay,
                                                         Action<> onAnimateOutStarted,
                                                         Action<> onAnimateOutCompleted);
    /// A help balloon in the messages area; it leaves `duration` after it is in when
    /// `animateOutEnabled`.
    Ref<RunAFairHelpMessage> ShowHelpMessage(std::string label, float startDelay, float duration,
                                             bool isInteractionEnabled, bool animateOutEnabled,
                                             Action<> onAnimateInComplete, Action<> onClosed);
    Ref<Dudu::DifficultySelectMenu>
    ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext, Action<> onBack);
    Ref<Dudu::ObjectivesRequirementInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    void OnEventOptionsPress();

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;

    static void RefreshObjectives(Dudu::ObjectivesRequirementInfoMessage& message);
    /// A countdown message's way: in, count, out.
    template <class Message>
    Ref<Message> ShowCountdown(const Ref<Template>& from, float startDelay,
                               Action<> onAnimateOutStarted, Action<> onAnimateOutCompleted);
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(RunAFairHud)
};

}
