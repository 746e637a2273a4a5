#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Image;
}

namespace Tellmoor::MagicCarpetRide {

/// The round window that covers the screen while a room loads and opens onto it. It has a motion
/// manager of its own, which pauses with the game only when `isPauseable`.
class MagicCarpetRideMaskTransition : public Behaviour, public Dudu::IPauseable {
public:
    /// The window through which the room shows, scaled to open and close.
    Ref<SceneObject> maskObject;
    /// What covers the room outside the window.
    Ref<SceneObject> backgroundObject;
    bool isPauseable = true;

    /// The window's scale that clears the screen.
    static constexpr float OpenScale = 3.75f;
    static constexpr float ClosedScale = 0.01f;
    static constexpr float NarrowScale = 0.1f;

    /// Covered.
    void SetAnimatedIn();
    /// Covered, with the window ready to close from wide open.
    void SetAnimatedOut();
    void SetMaskVisible(bool value);
    /// Closes the window; the cover alone stays.
    void AnimateIn(float startDelay, float duration, Action<> onStart = {},
                   Action<> onComplete = {});
    /// Opens the window; then window and cover go.
    void AnimateOut(float startDelay, float duration, Action<> onStart = {},
                    Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void Scale(float from, float to, float startDelay, float duration, Action<> onStart,
               Action<> onComplete);
    void SetScale(float scale);

    LUM_TYPE(MagicCarpetRideMaskTransition)
};

/// A second window of the same kind, which opens to a fixed size and always pauses.
class MagicCarpetRideMaskOverlayTransition : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> maskObject;
    Ref<SceneObject> backgroundObject;

    void AnimateIn(float startDelay, float duration, Action<> onComplete = {});
    void AnimateOut(float startDelay, float duration, Action<> onComplete = {});
    void SetToBack() { GetObject()->SetAsFirstSibling(); }
    void SetToFront() { GetObject()->SetAsLastSibling(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(MagicCarpetRideMaskOverlayTransition)
};

/// A full-screen colour that holds for `startDelay` and fades over `duration`, then goes.
class MagicCarpetRideScreenFlash : public Behaviour {
public:
    float startDelay = 0.1f;
    float duration = 0.3f;
    Ref<Image> image;

    void SetFillColor(Color color);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Dudu::MotionPtr m_FadeOutMotion;

    LUM_TYPE(MagicCarpetRideScreenFlash)
};

}
