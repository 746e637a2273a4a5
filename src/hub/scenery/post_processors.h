#pragma once

#include "engine/engine.h"
#include "engine/render/camera/camera_effect.h"
#include "floors.h"
#include "minigames/framework/pauseable.h"

// Each stands beside a camera and draws its picture through a material; the built-in one of that
// effect unless another is named.

namespace Hub {

/// Makes what is bright glow.
class BloomPostprocessor : public CameraEffect {
    void OnCreate() override;

    Ref<Material> currentMaterial;

    LUM_TYPE(BloomPostprocessor)
};

/// Drains the colours.
class GrayscalePostprocessor : public CameraEffect {
public:
    /// From 0, full colour, to 1.
    void SetValue(float amount);

    bool IsShowing() const override { return m_Amount > 0; }

private:
    void OnCreate() override;

    Ref<Material> grayscaleMaterial;
    float m_Amount = 0;

    LUM_TYPE(GrayscalePostprocessor)
};

/// Rings that spread from a point. Set the centre and enable it: it disables itself once they have
/// died down.
class RipplePostProcessor : public CameraEffect, public Dudu::IPauseable {
public:
    float maxAmount = 50;
    /// The share of `amount` that is left after each frame.
    float friction = 0.9f;
    float waveSpeed = 50;
    float waveAmount = 50;
    float amount = 0;
    /// Screen pixels.
    float centerX = 0;
    float centerY = 0;

    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

private:
    void OnCreate() override;
    void OnEnable() override { amount = maxAmount; }
    void OnFrame() override;

    Ref<Material> rippleMaterial;
    bool isPaused = false;

    LUM_TYPE(RipplePostProcessor)
};

}
