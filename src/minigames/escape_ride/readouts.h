#pragma once

// The HUD's readouts of the ride: the distance to the exit, the tricks done, and the panel that
// explains how a ride is scored.

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class AudioChannel;
class MotionManager;
class NumberMotion;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontGameManager;

/// The feet left to the exit.
class EscapeQuelmontDistanceInfo : public Behaviour {
public:
    Ref<Text> distanceTextField;
    Ref<CanvasGroup> canvasGroup;

    /// In distance units, shown as whole feet.
    void SetCurrentValue(float distanceUnits);
    void SetVisible(bool value);
    void ResetToStart() { SetCurrentValue(0); }

    LUM_TYPE(EscapeQuelmontDistanceInfo)
};

/// The ride's wheelie distance, flips and air time, each with a bounce as it grows.
class EscapeQuelmontTricksInfo : public Behaviour, public IPauseable {
public:
    Ref<SceneObject> whheliesContainerObject;
    Ref<SceneObject> backFlipsContainerObject;
    Ref<SceneObject> frontFlipsContainerObject;
    Ref<SceneObject> airTimeContainerObject;
    Ref<Text> wheelieValueTextField;
    Ref<Text> backFlipsValueTextField;
    Ref<Text> frontFlipsValueTextField;
    Ref<Text> airTimeValueTextField;
    Ref<CanvasGroup> canvasGroup;

    void SetWheelieText(const std::string& text);
    void SetBackFlipsText(const std::string& text);
    void SetFrontFlipsText(const std::string& text);
    void SetAirTimeText(const std::string& text);
    void PlayBounceWheelie() { PlayBounce(whheliesContainerObject); }
    void PlayBounceBackFlips() { PlayBounce(backFlipsContainerObject); }
    void PlayBounceFrontFlips() { PlayBounce(frontFlipsContainerObject); }
    void PlayBounceAirTime() { PlayBounce(airTimeContainerObject); }
    void SetVisible(bool value);
    void ResetToStart();
    void Pause() override;
    void Resume() override;

    /// "12 ft", "3 x", "1.5 s".
    static std::string WheelieText(float feet);
    static std::string FlipsText(int flips);
    static std::string AirTimeText(float seconds);

private:
    void PlayBounce(const Ref<SceneObject>& container);

    LUM_TYPE(EscapeQuelmontTricksInfo)
};

/// The time bonus under the clock: "+2,000", which slides in and out and widens as it falls.
class EscapeQuelmontGameClockTimeBonusScoreInfo : public Behaviour, public IPauseable {
public:
    Ref<Text> valueTextField;
    Ref<RectTransform> contentTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetCurrentValue(int value);
    void ResetToStart();
    void SetAnimatedIn();
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// The label's own width, in its canvas's units.
    void AnimateWidthTo(float width, float startDelay, float duration);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<MotionManager> Motions();
    void SetAlpha(float alpha);

    Vector2 originSizeDelta;
    Vector2 contentOriginPosition;

    LUM_TYPE(EscapeQuelmontGameClockTimeBonusScoreInfo)
};

/// The trick score, which counts up to each new total with a ticking sound and a bounce.
class EscapeQuelmontGameScoreInfo : public Behaviour, public IPauseable {
public:
    Ref<Text> valueTextField;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    bool canPlayAudio = true;
    int currentValue = 0;
    bool isVisible = true;
    Ref<AudioChannel> scoreLoopAudio;

    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void ResetToStart();
    void StartScaleBounce();
    void StopScaleBounce();
    /// Takes a second for every 250 points, within 0.3 to 2 seconds.
    void AnimateValueTo(int value, float startDelay);
    static float CountDuration(int from, int to);
    void Pause() override;
    void Resume() override;

private:
    void OnCountStarted();
    void OnCounted();
    void StopLoopAudio();

    std::shared_ptr<NumberMotion> m_Count;

    LUM_TYPE(EscapeQuelmontGameScoreInfo)
};

/// How a ride is scored: the time bonus at most, and the points of each trick unit.
class EscapeQuelmontScoreResultInfo : public Behaviour {
public:
    Ref<Text> timeInfoTextField;
    Ref<Text> backFlipInfoTextField;
    Ref<Text> frontFlipInfoTextField;
    Ref<Text> wheelieInfoTextField;
    Ref<Text> airTimeInfoTextField;
    Ref<Text> noCrashInfoTextField;

    void Show(const EscapeQuelmontLevelData& level, const EscapeQuelmontGameScoreValueData& values);
    /// The level just ridden. A first pass has already moved the manager on to the next level,
    /// whose time bonus is not the one that this ride could earn.
    static const EscapeQuelmontLevelData& LevelRidden(const EscapeQuelmontGameManager& manager);

private:
    void OnStart() override;

    LUM_TYPE(EscapeQuelmontScoreResultInfo)
};

}
