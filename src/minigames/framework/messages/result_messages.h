#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/menu_panel.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// The base of the panels at the end of a level. The game closes one from its callbacks.
class ResultMessage : public MenuPanel {
public:
    Action<> onMainMenuPressed;
    Action<> onPlayAgainPressed;
    Action<> onLevelSelectPressed;
    Ref<DefaultButton> selectLevelButton;
    Ref<DefaultButton> playAgainButton;

    virtual void AnimateIn() = 0;
    virtual void AnimateOut(Action<> onComplete = {}) = 0;

    void SetPlayAgainVisible(bool value) { playAgainButton->SetVisible(value); }
    /// Nothing unless the button is a `LabelButton`.
    void SetPlayAgainButtonText(std::string text);

    void OnEventMainMenuPress() { Raise(onMainMenuPressed); }
    void OnEventPlayAgainPress() { Raise(onPlayAgainPressed); }
    void OnEventSelectLevelPress() { Raise(onLevelSelectPressed); }

    LUM_TYPE(ResultMessage)
};

/// A result panel's row of stars.
class StarsResultContainer : public Behaviour {
public:
    std::vector<Ref<SceneObject>> stars;

    void SetCurrentValue(int value) { ActivateFirst(stars, value); }

    LUM_TYPE(StarsResultContainer)
};

/// A result panel's line that says what to aim for next, or that the aim was reached.
class ScoreResultStatusMessage : public Behaviour {
public:
    Ref<SceneObject> scoreTargetInfoMessageObject;
    Ref<SceneObject> targetReachedInfoMessageObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> scoreTargetInfoTextField;

    void SetVisible(bool value) { canvasGroup->SetAlpha(value ? 1 : 0); }
    void SetAnimatedOut() { SetVisible(false); }
    void PlayFadeAnimateIn(float startDelay = 0);
    void PlayBounceAnimateIn(float startDelay = 0);
    void ShowScoreTargetInfoMessage() { ShowReached(false); }
    void ShowTargetReachedInfoMessage() { ShowReached(true); }
    void SetScoreResultText(std::string text) {
        scoreTargetInfoTextField->SetText(std::move(text));
    }

private:
    void ShowReached(bool isReached);
    MotionPtr Play(float startDelay, const std::vector<MotionPtr>& motions);

    LUM_TYPE(ScoreResultStatusMessage)
};

/// The result panel that most games use as it is, or derive from: it slides up, and down again.
class SlidingResultMessage : public ResultMessage {
public:
    SlidingResultMessage() { backgroundAlpha = 0.6f; }

    // A game's template may leave out any of these.
    Ref<Text> titleTextField;
    Ref<Text> scoreTextField;
    Ref<Text> infoTextField;
    Ref<StarsResultContainer> starResultContainer;
    Ref<ScoreResultStatusMessage> resultStatusMessage;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;

    LUM_TYPE(SlidingResultMessage)
};

}
