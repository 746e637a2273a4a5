#pragma once

// What comes before a ride: the panel that tells how to play, the level's banner with its bonus,
// the 3-2-1 to the start, and the quicker 3-2-1 after a crash.

#include "minigames/escape_ride/play_messages.h"

namespace Dudu {
class AudioChannel;
class NumberMotion;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// How to ride, over a dimmed screen, until a tap or a key.
class EscapeQuelmontHowToPlayInfoMessage : public EscapeQuelmontMessage, public ClickHandler {
public:
    Action<> onAnimateOutCompleted;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<RectTransform> panelTransform;
    Ref<SceneObject> tapToStartMessageObject;
    Ref<RectTransform> keyboardControlsObject;
    Ref<Text> startTextField;
    bool isInteractionEnabled = true;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Dismiss();

    Vector2 panelOriginPosition;

    LUM_TYPE(EscapeQuelmontHowToPlayInfoMessage)
};

/// The level's banner, which counts up the bonus the level is worth.
class EscapeQuelmontStartGameLevelMessage : public EscapeQuelmontMessage, public ClickHandler {
public:
    struct MotionId {
        static constexpr char scalePulse[] = "scalePulse";
        static constexpr char valueTo[] = "valueTo";
    };
    struct CallbackId {
        static constexpr char playAnimator[] = "playAnimator";
    };

    Action<> onAnimateInComplete;
    Action<> onAnimateOutStarted;
    Action<> onAnimateOutComplete;
    Action<> onShowScoreStarted;
    Ref<Text> scoreTitleTextField;
    Ref<Text> scoreValueTextField;
    Ref<Text> levelTextField;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    bool isAnimatedIn = false;
    bool isAnimatingOut = false;
    Ref<AudioChannel> scoreLoopAudioChannel;
    int currentValue = 0;
    int targetValue = 0;

    void SetLevelText(const std::string& text);
    void SetScoreValue(int value);
    static std::string ScoreText(int value);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void AnimateScoreValueTo(int value, float startDelay);
    /// Seconds a count from one value to another takes.
    static float CountDuration(int from, int to);
    void Pause() override;
    void Resume() override;

    void OnAnimEventShowScoreStarted();
    void OnAnimEventAnimateInDone();
    void OnAnimEventAnimateOutStarted();
    void OnAnimEventAnimateOutDone();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnCountStarted();
    void OnCounted(float value);
    void OnCountDone();
    void StopLoop();
    void Whiten(Color color);

    std::shared_ptr<NumberMotion> m_Count;
    float m_CountTime = 0;

    LUM_TYPE(EscapeQuelmontStartGameLevelMessage)
};

/// 3, 2, 1 and go, before a level starts.
class EscapeQuelmontStartGameCountdown : public EscapeQuelmontMessage {
public:
    Action<> onComplete;
    int currentValue = 3;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> progressObject;
    Ref<SceneObject> completeMessageObject;
    Ref<Text> numTextField;

    void Play(float startDelay);

private:
    void OnCreate() override;
    void PlayNext(float delay);
    void Step();

    LUM_TYPE(EscapeQuelmontStartGameCountdown)
};

/// The quicker 3, 2, 1 before a restarted bike drops; a tap ends it at once.
class EscapeQuelmontResumePlayCountdown : public EscapeQuelmontMessage, public ClickHandler {
public:
    Action<> onComplete;
    int currentValue = 3;
    Ref<Text> numTextField;
    bool isInteractionEnabled = true;

    void Play(float startDelay);

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void PlayNext(float delay);
    void Step();
    void Complete();

    LUM_TYPE(EscapeQuelmontResumePlayCountdown)
};

}
