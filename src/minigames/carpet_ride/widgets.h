#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class Text;
}

namespace Tellmoor::MagicCarpetRide {

/// The score, which counts up to each new value.
class MagicCarpetRideScoreInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;
    Ref<Text> valueTextField;
    int currentValue = 0;

    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void ResetToStart();
    /// Slides in from the right.
    void AnimateIn(float startDelay);
    /// 0.1 s for a change under 200 points or a fall, 0.3 s for more.
    void AnimateValueTo(int targetValue, float startDelay);
    void PlayValueChangeBounce();
    static float CountDuration(int from, int to);

private:
    void OnCreate() override;

    Vector2 m_ContentOrigin;

    LUM_TYPE(MagicCarpetRideScoreInfo)
};

/// What the combo and the streak widgets share: a dimmed content that lights up once earned, a
/// flash over it and a bounce.
class MagicCarpetRideCountInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Graphic> overlayShape;
    Ref<Text> valueTextField;
    Ref<RectTransform> contentTransform;
    int currentValue = 1;
    bool isActivated = false;

    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void ResetToStart();
    void AnimateIn(float startDelay);
    void SetContentAlphaTo(float value, bool isAnimated, float startDelay, float duration);
    void PlayOverlayFadeOut(float startDelay);
    void PlayValueChangeBounce();

    /// The content's opacity while it is not yet earned.
    static constexpr float DimmedAlpha = 0.3f;

protected:
    virtual std::string Format(int value) const = 0;
    virtual int ResetValue() const = 0;

private:
    void OnCreate() override;

    Vector2 m_ContentOrigin;

    LUM_TYPE(MagicCarpetRideCountInfo)
};

/// The combo factor, "x2".
class MagicCarpetRideScoreComboInfo : public MagicCarpetRideCountInfo {
protected:
    std::string Format(int value) const override { return "x" + std::to_string(value); }
    int ResetValue() const override { return 1; }

    LUM_TYPE(MagicCarpetRideScoreComboInfo)
};

/// A short note that the streak beats the best one.
class MagicCarpetGemStreakRecordMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentsTransform;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});

private:
    void OnCreate() override;

    Vector2 m_ContentsOrigin;

    LUM_TYPE(MagicCarpetGemStreakRecordMessage)
};

/// The gems taken since the last crash.
class MagicCarpetRideScoreStreakInfo : public MagicCarpetRideCountInfo {
public:
    Ref<Template> RecordMessageTemplate;
    Ref<SceneObject> messagesTransform;

    void ShowRecordMessage(float startDelay);

protected:
    std::string Format(int value) const override { return std::to_string(value); }
    int ResetValue() const override { return 0; }

    LUM_TYPE(MagicCarpetRideScoreStreakInfo)
};

/// The wish's charge: a bar that fills, and cycles its colours while full.
class MagicCarpetRideWishStatusBar : public Dudu::DisabledWhilePaused {
public:
    Ref<RectTransform> fillTransform;
    std::vector<Ref<Graphic>> fillGraphics;
    Ref<SceneObject> maxEffectObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;
    Gradient filledBarColorGradient;
    Color defaultBarColor = Color::White;
    Color fillColor = Color::White;
    float current = 0;
    float target = 0;
    /// The fill's x when full.
    float startOffset = 0;
    float barWidth = 190;
    bool isFilledEffectVisible = false;

    void SetProgress(float value);
    void SetFillColor(Color color);
    void SetFilledEffectVisible(bool visible);
    void SetVisible(bool value);
    void ResetToStart();
    void AnimateIn(float startDelay);

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceFill();

    Vector2 m_ContentOrigin;

    LUM_TYPE(MagicCarpetRideWishStatusBar)
};

/// The seconds left.
class MagicCarpetRideClock : public Behaviour {
public:
    int currentValue = 0;
    Ref<CanvasGroup> canvasGroup;
    Ref<Graphic> overlayGraphic;
    Ref<Text> valueTextField;
    std::string labelFormat = "{0}<size=45>s</size>";

    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void ResetToStart();
    void PlayPulse();
    void StopPulse();
    void PlayBounce(int repeatTotal);

    LUM_TYPE(MagicCarpetRideClock)
};

/// A counter of the gems left, with its bounces.
class MagicCarpetRideGemsRemainingInfo : public Behaviour {
public:
    Ref<Text> valueTextField;
    Ref<Image> overlayImage;
    int currentValue = 0;

    void SetCurrentValue(int value);
    void ResetToStart();
    void PlayScaleBounce();
    void PlayValueChangeBounce();

    LUM_TYPE(MagicCarpetRideGemsRemainingInfo)
};

/// "-5s" in the cave where a crash happened.
class TimePenaltyLabel : public Behaviour {
public:
    Color defaultColor = Color::White;
    Color pulseColor = Color::Red;
    Color currentColor = Color::White;
    Ref<Text> valueTextField;
    Ref<SpriteRenderer> iconSpriteRenderer;

    void SetCurrentValue(int value);
    void SetTintColor(Color color);
    void AnimateIn();
    void PlayColorPulse(int repeatTotal);
    void ResetColor(bool isAnimated, float duration);
    void AnimateOut();

    LUM_TYPE(TimePenaltyLabel)
};

/// "+5s" that counts up beside a clock, rises and fades.
class MagicCarpetRideTimePenaltyInfoLabel : public Behaviour {
public:
    Ref<Text> valueTextField;
    int targetValue = 0;

    void AnimateIn();

    LUM_TYPE(MagicCarpetRideTimePenaltyInfoLabel)
};

}
