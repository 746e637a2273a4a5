#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Text;
}

namespace Brinkwell::FireRescue {

/// A small bar over a thing of the room, that fills from 0 to 1 and eases to what it is told.
class InfoBar : public Dudu::DisabledWhilePaused {
public:
    static constexpr char AlphaMotionId[] = "alpha";
    static constexpr float FadeSeconds = 0.3f;

    Ref<RectTransform> barTransform;
    Ref<CanvasGroup> canvasGroup;
    float barWidth = 100;
    float current = 1;
    float target = 1;
    /// The share of the way that it goes in a second.
    float updateSpeed = 15;
    bool isShown = false;
    bool canShow = true;
    bool canHide = true;

    /// At once.
    void SetCurrent(float value);
    void Show(float startDelay = 0, Action<> onComplete = {});
    void Hide(float startDelay = 0, Action<> onComplete = {});
    void SetVisible(bool value);
    void SetAlpha(float value, bool isAnimated = true, float startDelay = 0,
                  float duration = FadeSeconds, Action<> onComplete = {});

protected:
    void OnFrame() override;

private:
    void PlaceBar();

    LUM_TYPE(InfoBar)
};

/// The character's health over its head.
class PlayerCharacterHealthBar : public InfoBar {
    LUM_TYPE(PlayerCharacterHealthBar)
};

/// An extinguisher's fuel, with a note when it is empty.
class ExtinguisherFuelBar : public InfoBar {
public:
    Ref<SceneObject> emptyMessage;

    void SetEmptyMessageVisible(bool value);

    LUM_TYPE(ExtinguisherFuelBar)
};

/// A panel of the overlay canvas that hangs over a thing of the room wherever the camera looks.
class WorldAnchoredInfo : public Dudu::DisabledWhilePaused {
public:
    static constexpr char AlphaMotionId[] = "alpha";

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> targetTransform;
    Vector3 targetOffset;
    Vector2 anchorLocalOffset;

    void SetAlpha(float value, bool isAnimated = true, float startDelay = 0, float duration = 0.4f,
                  Action<> onComplete = {});

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// Where over the target it hangs, in the world.
    virtual Vector3 AnchorPoint() const;
    /// Goes with its target.
    virtual bool FollowsTargetOut() const { return true; }

    Ref<Canvas> m_Canvas;
    Ref<Camera> m_MainCamera;
    Ref<RectTransform> m_Rect;

    LUM_TYPE(WorldAnchoredInfo)
};

/// A panel with bars that fades in and out as it is shown and hidden.
class ShownWorldInfo : public WorldAnchoredInfo {
public:
    static constexpr float FadeSeconds = 0.3f;

    bool isShown = false;

    void Show(float startDelay = 0, Action<> onComplete = {});
    void Hide(float startDelay = 0, Action<> onComplete = {});
    void SetVisible(bool value);

    LUM_TYPE(ShownWorldInfo)
};

/// A barrel's health.
class BombInfo : public ShownWorldInfo {
public:
    Ref<InfoBar> healthBar;

    LUM_TYPE(BombInfo)
};

/// An extinguisher's fuel and health.
class ExtinguisherInfo : public ShownWorldInfo {
public:
    Ref<ExtinguisherFuelBar> fuelBar;
    Ref<InfoBar> healthBar;

    LUM_TYPE(ExtinguisherInfo)
};

/// The badge of a drop area that has all its barrels.
class PickupDropAreaCompleteInfo : public Behaviour {
public:
    static constexpr char FadeMotionId[] = "fade";

    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void PlayBounce();

    LUM_TYPE(PickupDropAreaCompleteInfo)
};

/// "collected / total" of a drop area.
class PickupDropAreaProgressInfo : public Behaviour {
public:
    Ref<Text> valueTextField;
    Ref<Text> totalTextField;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);

    LUM_TYPE(PickupDropAreaProgressInfo)
};

/// What a drop area has taken in, over it; it turns with the area.
class PickupDropAreaStatusInfo : public WorldAnchoredInfo {
public:
    static constexpr float ShowSeconds = 0.4f;

    Ref<PickupDropAreaCompleteInfo> completeInfo;
    Ref<PickupDropAreaProgressInfo> progressInfo;

    void Show(float startDelay = 0);
    void SetVisible(bool value);
    void SetProgressCollected(int value);
    void SetProgressTotal(int value);
    void SetCompleted();
    void PlayScaleBounce();

protected:
    Vector3 AnchorPoint() const override;
    bool FollowsTargetOut() const override { return false; }

    LUM_TYPE(PickupDropAreaStatusInfo)
};

/// The scale bounce that the status panels play: big at once, then back with a spring.
void PlayElasticScaleBounce(Ref<Behaviour> owner, Ref<SceneObject> object, float from,
                            float seconds, float startDelay = 0, std::string id = {});

}
