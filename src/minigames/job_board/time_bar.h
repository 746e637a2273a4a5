#pragma once

// The ring around a job card that empties while its family waits and fills while it runs, and
// the level's cash display with the coins that fly into it.

#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"
#include "minigames/job_board/trailed_icon.h"

namespace Engine {
class TrailRenderer;
class AudioClip;
class CanvasGroup;
class Graphic;
class Particles;
class Sprite;
class Text;
}

namespace Dudu {
class ColorGraphicPulse;
class GroupMotion;
class UICircleBorder;
}

namespace Tullova {

/// A job's time ring, in five looks: waiting, running, done, about to expire, expired.
class TimeBar : public Behaviour {
public:
    enum class AppearanceState {
        DEFAULT = 0,
        PROGRESS = 1,
        COMPLETE = 2,
        EXPIRING = 3,
        EXPIRED = 4
    };

    Color defaultBackgroundColor;
    Color defaultBarInnerColor;
    Color defaultBarFillColor;
    Color progressBackgroundColor;
    Color progressBarInnerColor;
    Color progressBarFillColor;
    Color progress2BarFillColor;
    Color completeBarInnerColor;
    Color expiring1BarInnerColor;
    Color expiring2BarInnerColor;
    Color expiredBarInnerColor;
    float defaultLineWidth = 10;
    float progressLineWidth = 20;
    /// The background ring is this much wider than the bar.
    float offsetLineWidth = 8;
    float defaultSize = 0;
    float progressSize = 0;
    Ref<Sprite> defaultBarSprite;
    Ref<Sprite> progressBarSprite;
    Ref<SceneObject> alertMessageObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::UICircleBorder> backgroundShape;
    Ref<Dudu::UICircleBorder> barInnerShape;
    Ref<Dudu::UICircleBorder> barShape;
    /// Stored only: 1 fills, -1 empties.
    int direction = 1;

    /// 1 is a full ring, 0 none.
    void SetCurrentValue(float value);
    /// A share of the way there in each frame, `speed` times the frame's time.
    void AnimateValueTo(float value, float speed);
    void SetVisible(bool value);
    void SetAlertMessageVisible(bool value);
    void SetDirection(int value) { direction = value; }
    void SetAppearance(AppearanceState state, bool isAnimated, float startDelay = 0,
                       float duration = 0.2f);
    void SetBarWidth(float width, bool isAnimated, float startDelay = 0, float duration = 0.2f);
    void SetSize(float size, bool isAnimated, float startDelay = 0, float duration = 0.2f);
    /// The group that changes the three rings' colours; none when it is done at once.
    std::shared_ptr<Dudu::GroupMotion> SetBarAppearance(bool isAnimated, Color backgroundColor,
                                                        Color barInnerColor, Color barFillColor,
                                                        float startDelay = 0,
                                                        float duration = 0.2f);
    void SetBarColor(Color color, bool isAnimated, float startDelay = 0, float duration = 0.2f);
    Ref<Dudu::ColorGraphicPulse> PlayBarColorPulse(Color startColor, Color endColor, float speed);
    void StopBarColorPulse();
    Ref<Dudu::ColorGraphicPulse> GetBarColorPulse() const;

private:
    void OnCreate() override;
    void Redraw(const Ref<Dudu::UICircleBorder>& shape);

    LUM_TYPE(TimeBar)
};

/// Swells in and out beside a job that is about to expire.
class TimeBarAlertIcon : public Behaviour {
public:
    float pulseSpeed = 5;
    float position = 0;
    float scaleOffset = 0.1f;

private:
    void OnFrame() override;

    LUM_TYPE(TimeBarAlertIcon)
};

/// The level's cash so far, "$" and the amount, with the coin that the paid cash flies to.
class CashInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> iconTransform;
    Ref<Text> valueTextField;
    Ref<Graphic> highlightShape;
    Ref<SceneObject> shineTransform;
    Ref<SceneObject> shineTargetTransform;
    int currentValue = 0;

    void SetCurrentValue(int value);
    void AnimateValueTo(int target, float duration, Action<> onComplete = {});
    void PlayBounce(float startDelay);
    void PlayIconBounce(float startDelay);
    void FadeOutHighlight(float startAlpha, float startDelay, float duration);
    void PlayMoveShine(float startDelay, float duration);
    Vector3 IconWorldPosition() const;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Vector2 m_ShineOriginPosition;
    float m_IconOriginAngle = 0;

    LUM_TYPE(CashInfo)
};

/// A coin of paid cash on its way to the cash display.
class CashIcon : public TrailedIcon {
public:
    Action<> onComplete;
    Ref<AudioClip> whooshAudioClip;
    Ref<AudioClip> addedAudioClip;
    /// In the world.
    Vector3 targetPosition;
    /// Degrees about z at the end.
    float targetAngle = 0;
    float startDelay = 0;
    float passedTime = 0;
    float positionSmoothTime = 0.1f;
    float angleSmoothTime = 0.1f;
    Vector3 positionVelocity;
    float angleVelocity = 0;
    float positionMaxSpeed = 5;
    float angleMaxSpeed = 5;
    bool hasStarted = false;
    bool atTarget = false;
    Ref<Graphic> contentShape;
    /// The cash that it carries.
    int value = 0;

    void SetVisible(bool value);
    void Play();

    /// Closer than this, in the world, it has arrived.
    static constexpr float ArriveDistance = 0.05f;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CashIcon)
};

}
