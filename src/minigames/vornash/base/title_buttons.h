#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class MotionManager;
}

namespace Vornash {

using namespace Engine;

/// A button that breathes: its content swells and shrinks on two waves of their own along x and
/// y, as strongly as `scaleFactor` says.
class VornashDefaultButton : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Event<> onPressed;
    std::array<float, 2> scalePositions{0, 0};
    /// Radians a second of each wave.
    std::array<float, 2> scaleSpeeds{5, 8};
    float scaleXMin = 0.9f;
    float scaleXMax = 1.1f;
    float scaleYMin = 0.9f;
    float scaleYMax = 1.1f;
    /// 0 holds the content at its own size.
    float scaleFactor = 1;
    Ref<SceneObject> contentTransform;
    bool isInteractionEnabled = true;

    virtual void ResetToStart();
    void UpdatePulse();
    void Pause() override;
    void Resume() override;

protected:
    void OnFrame() override { UpdatePulse(); }
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(VornashDefaultButton)
};

/// The title screen's start button: a swirl that turns behind a label that spins in and shrinks
/// away.
class VornashStartButton : public VornashDefaultButton {
public:
    /// Degrees a second.
    float spinSpeed = 5;
    Ref<SceneObject> startLabelObject;
    Ref<SceneObject> swirlTransform;

    void AnimateInStartLabel(float startDelay);
    void AnimateOutStartLabel();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(VornashStartButton)
};

}
