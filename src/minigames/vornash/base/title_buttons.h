#pragma once

#include "minigames/framework/menus/breathing_button.h"

namespace Dudu {
class MotionManager;
}

namespace Vornash {

using namespace Engine;

/// The brand's breathing button.
class VornashDefaultButton : public Dudu::BreathingButton {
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
