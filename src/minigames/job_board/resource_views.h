#pragma once

// The small displays that sitters, kid kits and their slots drive: icons, badges and highlights.

#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}

namespace Dudu {
class ColorGraphicPulse;
}

namespace Tullova {

using namespace Lumtree;

/// A sitter's or kit's picture on a round plate.
class ResourceIcon : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Graphic> backgroundShape;
    Ref<Graphic> borderShape;
    Ref<Graphic> overlayShape;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> contentObject;
    Ref<CanvasGroup> contentCanvasGroup;

    void SetAlpha(float value);
    void SetContentsAlpha(float value);
    void SetBorderVisible(bool value);
    void SetOverlayVisible(bool value);
    void SetBackgroundColor(Color color);
    void SetOverlayColor(Color color);
    void SetBorderColor(Color color);
    /// Replaces the picture.
    void CreateContent(Ref<Template> contentTemplate);

private:
    void OnCreate() override;

    LUM_TYPE(ResourceIcon)
};

/// The greyed picture of a side panel's stack, seen when its items are all away.
class ResourceStatusInfo : public Behaviour, public Dudu::IPauseable {
public:
    Color disabledBackgroundColor;
    Color disabledOverlayColor;
    Ref<ResourceIcon> icon;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void SetDragging() { SetDisabledLook(); }
    void SetIsWaiting() { SetDisabledLook(); }
    void PlayShake(float amount);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void SetDisabledLook();

    LUM_TYPE(ResourceStatusInfo)
};

/// The count of a side panel's stack.
class ResourceQuantityInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentsTransform;
    Ref<Text> valueTextField;
    bool isVisible = true;

    void SetVisible(bool value);
    /// Half seen at 0.
    void SetCurrentValue(int value);
    void PlayBounce(float amount);
    void Pause();
    void Resume();

    LUM_TYPE(ResourceQuantityInfo)
};

/// The bonus that an item brings the job it is aimed at: "$5".
class ResourceRewardInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> valueTextField;
    Ref<Image> highlightImage;
    bool isVisible = false;
    int currentValue = 0;

    void SetVisible(bool value);
    bool IsVisible() const { return isVisible; }
    void SetCurrentValue(int value);
    void AnimateValueTo(int target, float duration, Action<> onComplete = {});
    void StopAnimateValueTo();
    void PlayBounce();
    void AnimateOutHighlight(float startDelay, float duration);

    LUM_TYPE(ResourceRewardInfo)
};

/// Which sitter or kit a job's slot asks for, shown on an item aimed at the wrong one.
class RequiresResourceInfo : public Behaviour {
public:
    Ref<SceneObject> contentsTransform;
    Ref<Graphic> borderShape;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> iconObject;

    /// False, and nothing changes, when that picture is already shown.
    bool CreateContent(Ref<Template> contentTemplate);
    void ClearContents();
    void SetVisible(bool value);
    void SetAlpha(float value);
    void SetBorderVisible(bool value);
    void PlayBounce();

    LUM_TYPE(RequiresResourceInfo)
};

/// The glow of a job slot that an item is aimed at.
class ResourceSlotHighlight : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::ColorGraphicPulse> colorGraphicPulse;

    /// At once without animation, and then neither callback runs.
    void SetAlpha(float target, bool isAnimated, float startDelay = 0, float duration = 0.5f,
                  Action<> onStart = {}, Action<> onComplete = {});
    void SetPulseEnabled(bool value);

    LUM_TYPE(ResourceSlotHighlight)
};

}
