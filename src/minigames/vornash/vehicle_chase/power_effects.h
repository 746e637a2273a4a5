#pragma once

// The little motions around the power bar: the label and the flash that spring when a pickup
// arrives, and the glow that breathes while a power is on its way to the robber.

#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::ZoboRacers {

using namespace Engine;

/// A scale that is kicked and springs back to its rest, stepped once a frame whatever its length.
struct SpringScale {
    float scaleOffsetMin = 0.1f;
    float scaleOffsetMax = 0.3f;
    float spring = 0.6f;
    float friction = 0.9f;
    Vector2 delta;
    Vector2 currentScale{1, 1};
    Vector2 scaleFactor{1, 1};
    Vector2 scaleVelocity;
    Vector2 originScale{1, 1};

    void Kick();
    void Step();
    void Settle();

    LUM_RECORD(SpringScale)
};

/// "Zobo Pow" over the bar: it springs when a pickup arrives and pulses while a power is engaged.
class ZoboRacersZoboPowLabel : public Behaviour, public Dudu::IPauseable {
public:
    SpringScale springScale;
    /// What pulses; the spring moves the label itself.
    Ref<SceneObject> containerTransform;
    Ref<Graphic> highlightImage;

    void Bounce() { springScale.Kick(); }
    void PlayPulse();
    void StopPulse();
    void ResetToStart();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Turn();

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersZoboPowLabel)
};

/// A flash over the bar as a pickup arrives, which fades at once.
class ZoboRacersZoboPowBarHighlight : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    /// A share of the way to `endAlpha` for each second.
    float fadeSpeed = 20;
    float startAlpha = 0.8f;
    float endAlpha = 0;
    float alphaStartDelay = 0.1f;
    float alphaPassedTime = 0;
    SpringScale springScale;

    void Bounce();
    void ResetToStart();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(ZoboRacersZoboPowBarHighlight)
};

/// A glow that breathes round the bar while its power is engaged.
class ZoboRacersZoboPowActiveHighlight : public Behaviour, public Dudu::IPauseable {
public:
    float scalePosition = 0;
    float scaleSpeed = 0.5f;
    float alphaPosition = 0;
    float alphaSpeed = 0.5f;
    float minScale = 0.7f;
    float maxScale = 1.1f;
    Vector2 scaleFactors{1.2f, 1};
    float minAlpha = 0.8f;
    float maxAlpha = 1;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void ResetToStart();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(ZoboRacersZoboPowActiveHighlight)
};

}
