#pragma once

#include "engine/render/spline_shape.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

class ZoboRacersZoboPowActiveHighlight;
class ZoboRacersZoboPowBarHighlight;
class ZoboRacersZoboPowLabel;

/// The power bar's liquid: a wavy spline shape that stands as high as the bar is full.
class ZoboRacersZoboPowBar : public Behaviour {
public:
    Ref<SplineShape> spriteShapeController;
    float height = 100;
    float width = 206;
    /// 0 to 1.
    float currentScale = 1;
    int wavePoints = 10;
    float waveSpeedX = 5;
    float waveSpeedY = 5;
    float positionX = 0;
    float positionY = 0;
    float waveHeight1 = 20;
    float waveHeight2 = 20;
    float waveLengthX = 20;
    float waveLengthY = 20;

    /// Rebuilds the wave for the fill, with the phases where they are.
    void Redraw();

private:
    void OnFrame() override;

    LUM_TYPE(ZoboRacersZoboPowBar)
};

/// The power bar beside the rider: it fills toward sixty pickups, and collected pickups fly to
/// its target.
class ZoboRacersPlayerPowerCollectedBarInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<ZoboRacersZoboPowBar> bar;
    Ref<ZoboRacersZoboPowBarHighlight> highlightEffect;
    Ref<ZoboRacersZoboPowActiveHighlight> activeHighlight;
    Ref<ZoboRacersZoboPowLabel> label;
    Ref<SceneObject> containerTransform;
    /// Where collected pickups fly to.
    Ref<SceneObject> targetTransform;
    /// 0 to 1: the fill shown, and the fill wanted.
    float currentValue = 0;
    float targetValue = 0;
    Ref<Dudu::MotionManager> motionManager;

    void ResetToStart();
    /// A pickup has arrived.
    void Bounce();
    void PlayAnimateOut(float startDelay);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 m_ContainerOrigin;
    bool m_IsPaused = false;

    LUM_TYPE(ZoboRacersPlayerPowerCollectedBarInfo)
};

/// The rider's panel of the HUD, which carries the power bar and moves with motions of its own.
class ZoboRacersPlayerCharacterInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<ZoboRacersPlayerPowerCollectedBarInfo> powerCollectedBarInfo;
    Ref<Dudu::MotionManager> motionManager;

    /// Empties the bar and stops the panel's motions.
    void ResetToStart();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    LUM_TYPE(ZoboRacersPlayerCharacterInfo)
};

}
