#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/motion.h"

namespace Dudu {

/// The messages that a menu sends up to its host.
namespace PopoverContentViewMessageName {
inline constexpr char animateInRequest[] = "OnContentAnimateInRequest";
inline constexpr char animateOutRequest[] = "OnContentAnimateOutRequest";
}

struct PopoverAnimateRequestData {
    float startDelay = 0;
    float duration = 0;

    LUM_RECORD(PopoverAnimateRequestData)
};

/// Keeps the screen dimmed behind the menus under it. After the last has left it clears, and
/// destroys itself.
class PopoverContentView : public Behaviour {
public:
    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    Ref<Image> backgroundImage;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    int contentCount = 0;

    /// What a menu calls as it begins to open, and when it has closed. No host is no error.
    static void RequestDimming(Ref<Component> menu, float startDelay);
    static void ReleaseDimming(Ref<Component> menu);

    bool HasContents() const { return contentCount > 0; }
    void SetInteractionEnabled(bool value);
    /// Takes half a second, whatever `duration` says.
    void AnimateIn(float startDelay, float duration);
    void AnimateOut(float startDelay, float duration);

    void OnContentAnimateInRequest(PopoverAnimateRequestData requestData);
    void OnContentAnimateOutRequest(PopoverAnimateRequestData requestData);

private:
    void OnCreate() override { backgroundImage->SetAlpha(0); }
    MotionPtr Fade(float alpha, float startDelay, float duration);

    LUM_TYPE(PopoverContentView)
};

}
