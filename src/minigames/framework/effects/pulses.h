#pragma once

// Components that swing a property of their own object about its resting value.

#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
}

namespace Dudu {

/// The phase, and the dying out after a lifetime. A paused pulse stays where it is.
class Pulse : public FlaggedWhilePaused {
public:
    float passedTime = 0;
    float lifeTime = 3;
    float decaySpeed = 5;
    /// The phase, in radians, and what it gains in a second.
    float position = 0;
    float speed = 10;
    bool useLifeTime = false;
    bool randomiseStartPosition = false;
    /// Cleared, they make it deaf to `Pause` and to `Resume`.
    bool isPauseable = true;
    bool isResumable = true;

    void Pause() override { isPaused = isPaused || isPauseable; }
    void Resume() override { isPaused = isPaused && !isResumable; }

protected:
    /// Picks the phase and shows it.
    void Begin();
    /// From -1 to 1, or from 0 when it is limited to one side.
    float GetSwing(bool isLimited) const;
    /// From `rest` towards a value that goes to and fro between two ends.
    template <class T>
    T Blend(T rest, T start, T end) {
        const T swung = start + (end - start) * std::abs(std::sin(position));
        return rest + (swung - rest) * Math::Clamp01(Strength());
    }

    virtual float& Strength() = 0;
    virtual void Apply() = 0;

private:
    void OnFrame() override;

    LUM_TYPE(Pulse)
};

class PositionPulse : public Pulse {
public:
    float positionFactor = 1;
    float positionOffset = 0.1f;
    Vector3 direction = Vector3::Up;
    bool isAbsLimited = true;

protected:
    Vector3 GetOffset() const;

private:
    void OnCreate() override;
    float& Strength() override { return positionFactor; }
    void Apply() override { GetObject()->SetLocalPosition(m_Rest + GetOffset()); }

    Vector3 m_Rest;

    LUM_TYPE(PositionPulse)
};

/// The same for a UI object.
class AnchorPositionPulse : public PositionPulse {
public:
    AnchorPositionPulse() { positionOffset = 10; }

private:
    void OnCreate() override;
    void Apply() override { GetRect()->SetAnchoredPosition(m_AnchoredRest + GetOffset().XY()); }

    Vector2 m_AnchoredRest;

    LUM_TYPE(AnchorPositionPulse)
};

class AnglesPulse : public Pulse {
public:
    float angleFactor = 1;
    float angleOffset = 0.1f;
    Vector3 direction;
    bool isLimited = true;

private:
    void OnCreate() override;
    float& Strength() override { return angleFactor; }
    void Apply() override;

    Vector3 m_Rest;

    LUM_TYPE(AnglesPulse)
};

class ScalePulse : public Pulse {
public:
    float scaleFactor = 1;
    float scaleOffset = 0.1f;
    Vector3 scaleAxis = Vector3::One;
    bool isLimited = true;

    /// Here and below, this does not stop the pulse.
    void ResetToStart() { GetObject()->SetLocalScale(m_Rest); }

private:
    void OnCreate() override;
    float& Strength() override { return scaleFactor; }
    void Apply() override;

    Vector3 m_Rest = Vector3::One;

    LUM_TYPE(ScalePulse)
};

/// Its target, here and below, is by default the one on its own object.
class CanvasGroupPulse : public Pulse {
public:
    float alphaFactor = 1;
    float startAlpha = 0;
    float endAlpha = 0;
    float resetAlpha = 1;
    Ref<CanvasGroup> canvasGroup;

    void ResetToStart();

private:
    void OnCreate() override;
    void OnStart() override { Begin(); }
    float& Strength() override { return alphaFactor; }
    void Apply() override;

    LUM_TYPE(CanvasGroupPulse)
};

/// What the two colour pulses share.
class ColorPulse : public Pulse {
public:
    float colorFactor = 1;
    Color startColor;
    Color endColor;
    Color resetColor;

    /// Nothing before the resting colour is known.
    void ResetToStart();

protected:
    void SetRest(Color color);
    virtual void Paint(Color color) = 0;

private:
    float& Strength() override { return colorFactor; }
    void Apply() override { Paint(Blend(resetColor, startColor, endColor)); }

    bool m_HasRest = false;

    LUM_TYPE(ColorPulse)
};

class ColorGraphicPulse : public ColorPulse {
public:
    Ref<Graphic> currentGraphic;

private:
    void OnStart() override;
    void Paint(Color color) override;

    LUM_TYPE(ColorGraphicPulse)
};

class SpriteRendererColorPulse : public ColorPulse {
public:
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnCreate() override;
    void OnStart() override { Begin(); }
    void Paint(Color color) override;

    LUM_TYPE(SpriteRendererColorPulse)
};

/// Counts a lifetime, and after it lets `strength` die away. Whether the lifetime is over.
bool DecayAfterLifeTime(float& passedTime, float lifeTime, float decaySpeed, float& strength);

}
