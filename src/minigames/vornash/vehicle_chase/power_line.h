#pragma once

// The power's way to the robber: a wavy line drawn from the bar to his portrait, and the burst
// over the portrait when it arrives.

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Animator;
class LineRenderer;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace Vornash::ZoboRacers {

/// One wavy band along a spline: straight at its ends, rippling in the middle, drawn up to
/// `drawPosition` of the way.
class ZoboRacersZoboPowSplineBezierLineEffect : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Dudu::Paths::BezierSpline> bezierSpline;
    Ref<LineRenderer> lineRenderer;
    /// 0 to 1.
    float drawPosition = 1;
    float wavePosition = 0;
    float waveSpeed = 5;
    float waveHeight = 4;
    float waveFrequency = 4;
    float waveLength = 5;
    int wavePointCount = 20;
    float widthPosition = 0;
    float widthSpeed = 0;
    float widthMin = 1;
    float widthHeight = 4;
    float widthFrequency = 4;
    float widthLength = 5;
    int widthPointCount = 10;
    /// The share of the drawn line at each end that eases from straight into the wave.
    float blendFactor = 0.2f;
    float widthMultiplier = 1;

    float GetWidthValue(int index) const;
    /// Lays the band's points for this frame.
    void Redraw();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Vector3> m_Positions;
    Ref<SceneObject> m_SplineTransform;

    LUM_TYPE(ZoboRacersZoboPowSplineBezierLineEffect)
};

/// The curve from the power bar to the robber, along which its bands are drawn.
class ZoboRacersZoboPowLineEffect : public Behaviour {
public:
    Ref<Dudu::Paths::BezierSpline> bezierSpline;
    /// Where the line ends, in the world.
    Vector3 targetPosition;
    Vector3 midPointOffset;
    float tangentLength = 50;
    float scaleFactor = 100;
    std::vector<Ref<ZoboRacersZoboPowSplineBezierLineEffect>> bezierLines;

    void Invalidate();
    void SetDrawPosition(float value);

private:
    void OnStart() override { Invalidate(); }

    LUM_TYPE(ZoboRacersZoboPowLineEffect)
};

/// The burst over the robber's portrait as the power reaches him; it goes once it has played.
class ZoboRacersZoboPowActivatedMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onPlayComplated;
    Ref<Animator> currentAnimator;

    void OnAnimEventPlayCompleted();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(ZoboRacersZoboPowActivatedMessage)
};

}
