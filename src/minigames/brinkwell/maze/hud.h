#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/brinkwell/base/result_panel.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class AudioPlayer;
class DifficultySelectMenu;
class ObjectivesRequirementInfoMessage;
class TutorialMessage;
class TutorialUIArrow;
}

namespace Brinkwell {
class BrinkwellLockdownDoors;
}

namespace Brinkwell::MazeNavigation {

class MazeNavigationMapButton;
class MazeNavigationMapTimer;

/// The words over the clock in the last seconds: they pulse red, then stand out white.
class MazeNavigationClockLockdownTitle : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float HighlightSeconds = 0.5f;

    Ref<Text> labelTextField;

    void ResetToStart();
    void PlayPulse();
    void PlayHighlight();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(MazeNavigationClockLockdownTitle)
};

/// The countdown to lockdown: whole seconds while there is time, minutes to the thousandth of a
/// second once the alarm is up, which the clock's animations decide between.
class MazeNavigationClock : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorTriggerNames {
        static constexpr char IDLE[] = "Idle";
        static constexpr char LOCK_DOWN_SHOW[] = "Lock Down Show";
        static constexpr char LOCK_DOWN_HIDE[] = "Lock Down Hide";
    };
    static constexpr float SlideDistance = 200;
    static constexpr float SlideSeconds = 0.3f;

    Action<> onShowLockdownComplete;
    Action<> onHideLockdownComplete;
    Ref<Text> timeTextField;
    Ref<Text> timeLockDownTextField;
    Ref<Image> pulseOverlayImage;
    Ref<RectTransform> containerTransform;
    Ref<MazeNavigationClockLockdownTitle> lockDownTitle;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> currentAnimator;
    bool isTimeRunningOut = false;
    bool isAlertShown = false;
    Vector2 originPosition;

    /// Seconds left.
    void SetCurrentValue(float seconds);
    void ResetToStart();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void PlayShake();
    void SetAnimatedOut();
    void PlayAnimateIn(float startDelay);
    void PlayAnimateOut(float startDelay);
    void ShowTimeAlert();
    void HideTimeAlert();
    void PlayOverlayPulse();
    void ResetOverlayPulse();
    /// Whether the clock runs: the maze's time stands still while its animation does.
    bool IsRunning() const;
    void Pause() override;
    void Resume() override;
    void OnAnimEventLockDownShowStart();
    void OnAnimEventLockDownShowComplete();
    void OnAnimEventLockDownHideStart() {}
    void OnAnimEventLockDownHideComplete();

    /// "01:05.500" and "65s" for 65.5 seconds.
    static std::string LockdownText(float seconds);
    static std::string SecondsText(float seconds);

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationClock)
};

/// The red rim of the screen that flashes with the time alerts and glows through the lockdown.
class MazeNavigationClockAlertBorder : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;
    bool isShown = false;

    void ResetToStart();
    void SetVisible(bool value);
    void PlayShowTimeAlertBorder();
    void PlayShowLockdownBorder();
    void PlayHideTimeAlertBorder();
    void Pause() override;
    void Resume() override;
    void OnAnimEventShowTimeAlertStart();
    void OnAnimEventShowLockdownStart();
    void OnAnimEventHideTimeAlertComplete();
    void OnAnimEventShowTimeAlertComplete() {}
    void OnAnimEventShowLockdownComplete() {}

    LUM_TYPE(MazeNavigationClockAlertBorder)
};

/// How many fail-safes are on, of how many.
class MazeNavigationProgressInfo : public Behaviour {
public:
    static constexpr float SlideSeconds = 0.3f;

    Ref<Text> progressValueTextField;
    Ref<Text> progressTotalTextField;
    Ref<RectTransform> containerTransform;
    Ref<Image> highlightImage;
    Ref<CanvasGroup> canvasGroup;
    Vector2 originPosition;

    void SetProgress(int value, int total);
    void ResetToStart();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetAnimatedOut();
    void PlayAnimateIn(float startDelay);
    void PlayAnimateOut(float startDelay);
    void PlayPulse();

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationProgressInfo)
};

/// A short note over the maze that fades in, stays a moment and goes, or goes when tapped.
class MazeNavigationInfoMessage : public Behaviour, public ClickHandler {
public:
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float ShowSeconds = 3;

    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    virtual void AnimateIn(float startDelay);
    virtual void AnimateOut(float startDelay);
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(MazeNavigationInfoMessage)
};

/// How many fail-safes there are to find, and the time until lockdown.
class MazeNavigationLevelStartInfoMessage : public MazeNavigationInfoMessage {
public:
    Ref<Text> goalInfoTextField;
    Ref<Text> timeLimitTextField;

    void SetGoalInfoText(std::string text);
    void SetTimeLimitText(std::string text);
    void AnimateIn(float startDelay) override;

    LUM_TYPE(MazeNavigationLevelStartInfoMessage)
};

/// A fail-safe on, how many to go; or, with a pulsing glow, all of them.
class MazeNavigationSwitchProgressInfoMessage : public MazeNavigationInfoMessage {
public:
    static constexpr float PulseSeconds = 0.6f;
    static constexpr float PulseRise = 0.15f;

    Ref<Text> labelTextField;
    Ref<Image> highlightImage;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void SetLabelText(std::string text);
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;
    void PlayPulse(float startDelay);

    LUM_TYPE(MazeNavigationSwitchProgressInfoMessage)
};

/// The maze's own end-of-level panels: the time left, the medal and the difficulty. The maze's
/// results go to the hub's screen instead; these are kept for a game that shows its own.
class MazeNavigationResultMessage : public BrinkwellResultMessage {
public:
    Ref<Text> remainingTimeTextField;
    Ref<Text> medalsNumTextField;
    Ref<Text> difficultyTextField;

    void SetResult(const MazeNavigationSessionData& session, DifficultyOption difficulty);
    /// The buttons answer whether or not the panel's input is on.
    void OnEventPlayAgainPress() {
        if (onPlayAgainPressed)
            onPlayAgainPressed();
    }
    void OnEventMainMenuPress() {
        if (onMainMenuPressed)
            onMainMenuPressed();
    }
    /// "42s": what was left on the clock, from 0 to 999.
    static std::string TimeLeftText(const MazeNavigationSessionData& session);

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationResultMessage)
};

class MazeNavigationResultPassedMessage : public MazeNavigationResultMessage {
protected:
    std::vector<std::string> InSounds() const override { return {"show", "whooshIn"}; }

    LUM_TYPE(MazeNavigationResultPassedMessage)
};

class MazeNavigationResultFailedMessage : public MazeNavigationResultMessage {
    LUM_TYPE(MazeNavigationResultFailedMessage)
};

/// The maze's screen layer: the title, the difficulty menu with its medal card, the countdown and
/// its alerts, the fail-safe counter, the notes over play and the lockdown doors.
class MazeNavigationHud : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float TopSlide = 400;
    static constexpr float RightSlide = 400;
    static constexpr float BottomSlide = 420;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float ObjectivesDelay = 1;
    /// Seconds that the map lesson's words stay over the run.
    static constexpr float MapWordsSeconds = 6;
    /// The finger at the map button's top right, in the button's space, pointing down at it from
    /// the right, so that the hand stands whole beside the screen's edge; and the middle of the
    /// lesson's words beyond the hand, from the screen's bottom left corner, so that they stand
    /// whole on the narrowest screen.
    static constexpr Vector2 MapFingerPlace{12, 12};
    static constexpr float MapFingerTurn = -40;
    static constexpr Vector2 MapWordsPlace{1250, 490};

    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> SwitchProgressInfoMessageTemplate;
    Ref<Template> SwitchStartInfoMessageTemplate;
    Ref<Template> SwitchProgressCompleteMessageTemplate;
    Ref<Template> MapTemplate;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> messagesTransform;
    Ref<MazeNavigationClock> clock;
    Ref<MazeNavigationClockAlertBorder> clockAlertBorder;
    Ref<BrinkwellLockdownDoors> lockdownDoors;
    Ref<MazeNavigationProgressInfo> progressInfo;
    Ref<MazeNavigationMapButton> mapButton;
    Ref<MazeNavigationMapTimer> mapTimer;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> optionsButton;

    void SetVisible(bool value);
    /// Ready for a new run: everything back in place, closed doors open and hidden.
    void ResetToStart();
    void ClearMessages();
    void AnimateIn(Action<> onComplete = {});
    void SetAnimatedOut();
    /// Slides the clock and the panels off screen, as the result comes in over them.
    void AnimateOut();
    void Pause() override;
    void Resume() override;
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    Ref<Dudu::ObjectivesRequirementInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    Ref<Dudu::DifficultySelectMenu>
    ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext, Action<> onBack);
    void ShowLevelStartInfoMessage(std::string goalInfoMessage, std::string timeLimitMessage);
    void ShowSwitchProgressInfoMessage(std::string value);
    void ShowSwitchProgressCompleteMessage();
    /// Opens the overhead map of the maze.
    void ShowMap();
    void AnimateInStarMapButton(float startDelay);
    void AnimateInStarMapTimer(float startDelay);
    /// Both slide away for good: the run is over.
    void LockMapButtons();
    void OnEventOptionsPress();
    void OnEventMapPress() { ShowMap(); }
    /// The map lesson's finger at the map button and its words `label` beside it, from the two
    /// templates, once `story` has gone with its own pointers. The words go after a while, the
    /// finger when the map first opens or the run ends.
    void PointAtMapAfter(Ref<Component> story, Ref<Template> finger, Ref<Template> words,
                         std::string label);
    /// Takes the pointers at the map button away.
    void ClearMapPointers();

protected:
    void OnCreate() override;

private:
    void RefreshObjectives(const Ref<Dudu::ObjectivesRequirementInfoMessage>& message);
    /// Ends a slide-in at once, with its completion: a pause then finds the panels in place
    /// rather than half off the screen under the pause screen.
    void FinishAnimateIn();

    Routine PointAtMapOnceGone(Ref<Component> story, Ref<Template> finger, Ref<Template> words,
                               std::string label);

    Action<> m_OnAnimatedIn;
    bool m_MapLessonDue = false;
    Ref<Dudu::TutorialUIArrow> m_MapFinger;
    Ref<Dudu::TutorialMessage> m_MapWords;
    Vector2 m_TopOrigin;
    Vector2 m_RightOrigin;
    Vector2 m_BottomOrigin;

    LUM_TYPE(MazeNavigationHud)
};

}
