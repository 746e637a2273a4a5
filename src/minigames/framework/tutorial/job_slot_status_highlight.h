#pragma once

#include "engine/engine.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {

/// A border that grows out of a job slot and fades away, over and over, to show a tutorial's
/// player where to look. Destroying it ends it.
class JobSlotStatusHighlight : public Behaviour {
public:
    Ref<RectTransform> borderTransform;
    Ref<CanvasGroup> borderCanvasGroup;
    /// The border's size when the highlight was made; z is 0.
    Vector3 borderSizeDelta;

    /// How far the border grows, in both directions, and for how long, in seconds.
    static constexpr float GrowAmount = 50;
    static constexpr float GrowTime = 0.3f;
    /// The border jumps to this alpha after `FadeDelay` and then fades out over `GrowTime`.
    static constexpr float FadeStartAlpha = 0.4f;
    static constexpr float FadeDelay = 0.1f;

private:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(JobSlotStatusHighlight)
};

}
