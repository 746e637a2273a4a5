#pragma once

#include "minigames/brinkwell/fire_rescue/pickups.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
class Image;
class Text;
}

namespace Dudu {
class AudioPlayer;
class UICircleBorder;
}

namespace Brinkwell::FireRescue {

class Extinguisher;
class FireRescuePlayerPickupExtinguisherFuelBar;

/// A widget of the HUD that slides in from off screen and back out, by its container.
class SlidingWidget : public Dudu::DisabledWhilePaused {
public:
    static constexpr char TransitionMotionId[] = "transition";

    Ref<RectTransform> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Vector2 containerOriginPosition;

    void SetAnimatedIn();
    void SetAnimatedOut();
    virtual void PlayAnimateIn(float startDelay, float duration, Action<> onComplete = {});
    virtual void PlayAnimateOut(float startDelay, float duration, Action<> onComplete = {});
    void SetVisible(bool value);

protected:
    void OnCreate() override;
    /// From its origin.
    virtual Vector2 OffScreenOffset() const = 0;
    virtual bool ClearsMotionWhenOut() const { return true; }
    virtual void SlidOut(Action<> onComplete);

    LUM_TYPE(SlidingWidget)
};

/// The bell of the ignition timer, which rings as the fire is about to spread.
class FireRescueIgnitionTimerIcon : public Behaviour {
public:
    static constexpr char AlarmSound[] = "alarm ring";

    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Action<> onRingStarted;

    void PlayBellRing();
    void PlayIdle();
    void ResetToStart() { PlayIdle(); }
    void OnAnimEventRingStarted();

    LUM_TYPE(FireRescueIgnitionTimerIcon)
};

/// How close the fire is to spreading: the bar fills as the ignition wait passes.
class FireRescueIgnitionTimerBar : public SlidingWidget {
public:
    static constexpr char ScaleBounceMotionId[] = "scaleBounce";
    static constexpr char ColorPulseMotionId[] = "colorPulse";

    Ref<RectTransform> barTransform;
    Ref<Graphic> barGraphic;
    Color defaultBarColor = Color::FromRgb(0xFFC933);
    Color pulse1Color = Color::FromRgb(0xFF8A3D);
    Color pulse2Color = Color::FromRgb(0xE5484D);
    Ref<FireRescueIgnitionTimerIcon> timerIcon;
    float current = 0;
    float target = 0;
    float barWidth = 440;

    /// At once.
    void SetCurrent(float value);
    void ResetToStart();
    void PlayScaleBounce();
    void PlayColorPulse();
    void StopColorPulse();
    void PlayBellRing();
    void StopBellRing();
    void PlayAnimateIn(float startDelay, float duration, Action<> onComplete = {}) override;
    void PlayAnimateOut(float startDelay, float duration, Action<> onComplete = {}) override;

protected:
    void OnFrame() override;
    Vector2 OffScreenOffset() const override { return {0, 300}; }
    void SlidOut(Action<> onComplete) override;

private:
    void PlaceBar();
    void SetBarColor(Color value);

    LUM_TYPE(FireRescueIgnitionTimerBar)
};

/// The room's danger and how many fires burn.
class FireRescueDangerCategoryInfo : public SlidingWidget {
public:
    static constexpr char StatusColorMotionId[] = "statusColor";
    static constexpr char BounceMotionId[] = "bounce";
    static constexpr char LevelChangedSound[] = "level changed";

    Color safeColor = Color::FromRgb(0x7BCB5C);
    Color cautionColor = Color::FromRgb(0xFFC933);
    Color hazardousColor = Color::FromRgb(0xE5484D);
    Ref<Text> infoTextField;
    Ref<Text> conditionTextField;
    Ref<Graphic> statusBackground;
    Ref<Graphic> overlayImage;
    Ref<RectTransform> contentTransform;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// The sign's picture: one while the room is safe, another while anything burns.
    Ref<Image> statusIcon;
    Ref<Sprite> safeSprite;
    Ref<Sprite> fireSprite;

    void SetStatus(int value, bool isAnimated);
    void SetBackgroundColor(Color value, bool isAnimated, float startDelay = 0);
    void SetConditionText(std::string text);
    void SetInfoText(std::string text);
    void SetStatusIcon(int value);
    void PlayScaleBounce(float startDelay = 0);
    void ResetToStart();

protected:
    Vector2 OffScreenOffset() const override { return {0, 250}; }
    void SlidOut(Action<> onComplete) override;

    LUM_TYPE(FireRescueDangerCategoryInfo)
};

/// A ring that eases round to a share from 0 to 1.
class StatusRing : public Dudu::DisabledWhilePaused {
public:
    Ref<Dudu::UICircleBorder> bar;
    float current = 1;
    float target = 1;
    float updateSpeed = 15;

    /// At once.
    void SetCurrent(float value);

protected:
    void OnFrame() override;
    void Redraw();

    LUM_TYPE(StatusRing)
};

/// The character's health on the HUD.
class FireRescueCharacterHealthBar : public StatusRing {
public:
    void ResetToStart() { SetCurrent(1); }

    LUM_TYPE(FireRescueCharacterHealthBar)
};

/// The fuel of the carried extinguisher on the HUD, with a note when it is empty.
class FireRescuePlayerPickupExtinguisherFuelBar : public StatusRing {
public:
    Ref<SceneObject> emptyMessage;

    void SetEmptyMessageVisible(bool value);

    LUM_TYPE(FireRescuePlayerPickupExtinguisherFuelBar)
};

/// The character's health, from the side of the screen.
class FireRescueCharacterStatusInfo : public SlidingWidget {
public:
    Ref<FireRescueCharacterHealthBar> healthBar;

    void ResetToStart();

protected:
    Vector2 OffScreenOffset() const override { return {400, 0}; }
    bool ClearsMotionWhenOut() const override { return false; }
    void SlidOut(Action<> onComplete) override;

    LUM_TYPE(FireRescueCharacterStatusInfo)
};

/// The red rim of the screen while the room is at its most dangerous.
class FireRescueCharacterDamageBorder : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});
    void SetAsFirstSibling();

    LUM_TYPE(FireRescueCharacterDamageBorder)
};

/// What the carried pickup's panel shows.
class FireRescueCharacterPickupContentInfo : public Behaviour {
    LUM_TYPE(FireRescueCharacterPickupContentInfo)
};

class FireRescueCharacterPickupBombContentInfo : public FireRescueCharacterPickupContentInfo {
    LUM_TYPE(FireRescueCharacterPickupBombContentInfo)
};

/// The carried extinguisher and its fuel.
class FireRescueCharacterPickupExtinguisherContentInfo
    : public FireRescueCharacterPickupContentInfo {
public:
    Ref<FireRescuePlayerPickupExtinguisherFuelBar> fuelBar;
    Ref<Extinguisher> extinguisher;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFuelChanged();

    LUM_TYPE(FireRescueCharacterPickupExtinguisherContentInfo)
};

/// Which panel shows for which kind of pickup.
struct CharacterPickupTemplateItem {
    PickupType pickupType = PickupType::BOMB;
    Ref<Template> Template;

    LUM_RECORD(CharacterPickupTemplateItem)
};

/// What the character carries.
class FireRescueCharacterPickupInfo : public Behaviour {
public:
    std::vector<CharacterPickupTemplateItem> PickupTemplates;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> containerObject;
    Ref<SceneObject> emptyMessageObject;

    Ref<FireRescueCharacterPickupContentInfo> SetContent(PickupType pickupType);
    void PlayScaleBounce(float startDelay = 0);
    void ClearContents();
    void ResetToStart() { ClearContents(); }
    void SetVisible(bool value);

    LUM_TYPE(FireRescueCharacterPickupInfo)
};

/// The start angle of a ring that shows `value` of 1: 0 draws it whole, 360 none.
float RingStartAngle(float value);

}
