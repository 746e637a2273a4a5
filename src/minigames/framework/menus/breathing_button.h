#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// A button that breathes: its content swells and shrinks on two waves of their own along x and
/// y, as strongly as `scaleFactor` says, and a click raises `onPressed` while it takes them.
class BreathingButton : public Behaviour, public ClickHandler, public IPauseable {
public:
    Event<> onPressed;
    /// The phases of the waves, in radians: across, then up.
    std::array<float, 2> scalePositions{0, 0};
    /// Radians a second.
    std::array<float, 2> scaleSpeeds{5, 8};
    float scaleXMin = 0.9f;
    float scaleXMax = 1.1f;
    float scaleYMin = 0.9f;
    float scaleYMax = 1.1f;
    /// 0 holds the content at its own size.
    float scaleFactor = 1;
    Ref<SceneObject> contentTransform;
    bool isInteractionEnabled = true;

    /// Still, and deaf to clicks.
    virtual void ResetToStart();
    void UpdatePulse();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override { UpdatePulse(); }
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(BreathingButton)
};

}
