#pragma once

// The screens at the end of a level. A pass reveals the score row by row: each row's points count
// up beside it and pour into the total, then the stars bounce in; a tap or a key skips the row
// being counted. A failure offers the level again.

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class AudioChannel;
class MotionManager;
class ScoreResultStatusMessage;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontScoreResultInfo;

/// The motions of a screen part run on the part's own driver.
class ResultScreenPart : public RestoredAfterPause {
public:
    Ref<MotionManager> Motions();

    LUM_TYPE(ResultScreenPart)
};

/// A scored row: its value, and a highlight that pulses while its points are counted.
class EscapeQuelmontResultItem : public ResultScreenPart {
public:
    Ref<Text> valueTextField;
    Ref<Image> highlightImage;
    MotionPtr highlightPulseMotion;

    void SetValueText(std::string text);
    void PlayHighlightPulse();
    void StopHighlightPulse(float duration);

    LUM_TYPE(EscapeQuelmontResultItem)
};

/// The rider who rode the level, sliding up into the corner of the screen.
class EscapeQuelmontResultCharacterContainer : public ResultScreenPart {
public:
    Ref<SceneObject> mrTorvinCharacterObject;
    Ref<SceneObject> agentVelloCharacterObject;
    Ref<RectTransform> contentTransform;
    Vector2 contentOriginPosition;

    void SetCharacter(CharacterType characterType);
    void AnimateIn(float startDelay);

private:
    void OnCreate() override;

    LUM_TYPE(EscapeQuelmontResultCharacterContainer)
};

class EscapeQuelmontStarResultItem : public ResultScreenPart {
public:
    bool isFilled = false;
    Ref<SceneObject> fillObject;

    void SetFilled(bool value);
    /// The fill pops in after `startDelay`, with its sound.
    void PlayScaleBounce(float duration, float startDelay);

    LUM_TYPE(EscapeQuelmontStarResultItem)
};

class EscapeQuelmontStarResultContainer : public Behaviour {
public:
    /// Left to right.
    std::vector<Ref<EscapeQuelmontStarResultItem>> starResultItems;

    /// The first `value` stars are filled.
    void SetStarValue(int value);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    /// The filled stars one after another, the last of the row after a longer wait.
    void PlayScaleBounce();

    LUM_TYPE(EscapeQuelmontStarResultContainer)
};

/// The stamp of a new best score.
class EscapeQuelmontNewRecordMessage : public ResultScreenPart {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void AnimateIn();

    LUM_TYPE(EscapeQuelmontNewRecordMessage)
};

/// A count of points that runs from one value to another.
class EscapeQuelmontScoreLabel : public ResultScreenPart {
public:
    Ref<Text> valueTextField;
    Ref<CanvasGroup> canvasGroup;
    MotionPtr scalePulseMotion;

    void SetCurrentValue(int value);
    void AnimateScoreFromTo(int startValue, int endValue, float startDelay, float endDelay,
                            float duration, Action<> onStart = {}, Action<> onComplete = {});
    void StopScoreAnimation();
    void StartScalePulse();
    void StopScalePulse();
    void SetVisible(bool value);

protected:
    virtual std::string Format(int value) const = 0;

    LUM_TYPE(EscapeQuelmontScoreLabel)
};

/// The running total: "1,250 pts".
class EscapeQuelmontScoreTotalLabel : public EscapeQuelmontScoreLabel {
public:
    void PlayScaleBounce();

private:
    std::string Format(int value) const override;

    LUM_TYPE(EscapeQuelmontScoreTotalLabel)
};

/// The points of the row being counted: "+ 150 pts".
class EscapeQuelmontScoreValueLabel : public EscapeQuelmontScoreLabel {
public:
    void PlayScaleBounce(float startDelay, float duration);
    void StopScaleBounce();
    void SetFadedIn();
    void PlayFadeIn(float duration, float startDelay = 0, float endDelay = 0,
                    Action<> onComplete = {});
    void PlayFadeOut(float duration, Action<> onComplete = {});

private:
    std::string Format(int value) const override;

    LUM_TYPE(EscapeQuelmontScoreValueLabel)
};

/// The bar that marks the row being counted.
class EscapeQuelmontScoreSelectionHighlight : public ResultScreenPart {
public:
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    void MoveTo(Vector3 position, float duration);

    LUM_TYPE(EscapeQuelmontScoreSelectionHighlight)
};

/// Both screens come up from below over a dimmed game and go down the same way.
class EscapeQuelmontResultScreen : public ResultMessage, public IPauseable {
public:
    Ref<Text> difficultyTextField;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void SetPanelOriginPosition(Vector3 position) override;
    void Pause() override;
    void Resume() override;

protected:
    static constexpr float PanelDrop = 400;

    void OnCreate() override;
    /// Once the panel is up and the game behind is dimmed.
    virtual void OnPanelArrived() {}
    /// "Difficulty: EASY", for the game's difficulty.
    void ShowDifficulty();

private:
    bool m_WasEnabled = false;
    bool m_IsPaused = false;

    LUM_TYPE(EscapeQuelmontResultScreen)
};

class EscapeQuelmontResultPassedMessage : public EscapeQuelmontResultScreen, public ClickHandler {
public:
    static constexpr int StepCount = 7;

    Ref<Text> titleTextField;
    Ref<Text> playNextLevelTextField;
    Ref<EscapeQuelmontResultCharacterContainer> characterContainer;
    Ref<EscapeQuelmontResultItem> timeBonusResultItem;
    Ref<EscapeQuelmontResultItem> backFlipsResultItem;
    Ref<EscapeQuelmontResultItem> frontFlipsResultItem;
    Ref<EscapeQuelmontResultItem> wheelieDistanceResultItem;
    Ref<EscapeQuelmontResultItem> airTimeResultItem;
    Ref<EscapeQuelmontResultItem> crashesResultItem;
    Ref<EscapeQuelmontScoreTotalLabel> scoreTotalLabel;
    Ref<EscapeQuelmontScoreValueLabel> scoreValueLabel;
    Ref<EscapeQuelmontStarResultContainer> starsContainer;
    Ref<EscapeQuelmontScoreResultInfo> scoreResultInfo;
    Ref<EscapeQuelmontNewRecordMessage> newRecordMessage;
    Ref<EscapeQuelmontScoreSelectionHighlight> scoreSelectionHighlight;
    Ref<ScoreResultStatusMessage> resultStatusMessage;
    Ref<AudioChannel> pointsAddingAudioChannel;
    int resultActionIndex = 0;
    int lastSubScore = 0;
    int resultTotalScore = 0;
    bool isAnimatingInScore = false;
    Ref<EscapeQuelmontResultItem> currentResultItem;
    std::vector<Action<>> scoreResultActions;

    bool IsLastResultAction() const { return resultActionIndex + 1 == StepCount; }
    bool HasFinalStepStarted() const { return resultActionIndex >= StepCount - 1; }
    void AnimateIn() override;
    void AnimateInScoreValues();
    void PlayNextResultAction();
    /// Skips the row being counted: its points and the total show at once.
    void ResetResultItemAnimation();
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPanelArrived() override { AnimateInScoreValues(); }
    void AddRowStep(const Ref<EscapeQuelmontResultItem>& row, int points);
    void PlayFinalStep();
    void AnimateInScoreItem(const Ref<EscapeQuelmontResultItem>& row, int points, float startDelay,
                            float endDelay, Action<> onComplete);
    void FinishScoreItem(const Ref<EscapeQuelmontResultItem>& row, float endDelay,
                         Action<> onComplete);
    void PlayPointsAdding();
    void StopPointsAdding();

    bool m_HasRevealStarted = false;

    LUM_TYPE(EscapeQuelmontResultPassedMessage)
};

class EscapeQuelmontResultFailedMessage : public EscapeQuelmontResultScreen {
private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(EscapeQuelmontResultFailedMessage)
};

}
