#pragma once

#include "engine/render/spline_shape.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/vehicle_chase/player.h"

namespace Vornash::ZoboRacers {

class ZoboRacersDrGribbleCharacterInfo;
class ZoboRacersPlayerPowerCollectedBarInfo;
class ZoboRacersZoboPowActiveHighlight;
class ZoboRacersZoboPowBarHighlight;
class ZoboRacersZoboPowLabel;
class ZoboRacersZoboPowLineEffect;

/// What the power bar is doing with its power.
class PlayerZoboPowState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(PlayerZoboPowState)
};

/// A full bar sends its power along a line to the robber's portrait; once there, he is held up
/// until the power wears off.
class EngagedState : public PlayerZoboPowState {
public:
    ZoboPowAffectType affectType = ZoboPowAffectType::BRICK_WALL;
    Ref<ZoboRacersPlayerPowerCollectedBarInfo> zoboPowInfo;
    Ref<ZoboRacersDrGribbleCharacterInfo> drGribbleCharacterInfo;
    Ref<ZoboRacersZoboPowLineEffect> lineEffect;
    bool isConnected = false;
    /// How much of the line is drawn, 0 to 1.
    float position = 0;
    /// Lines a second.
    float drawSpeed = 4;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OnActivated();
    void ShowPowerMessage();

    LUM_TYPE(EngagedState)
};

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
    void OnCreate() override;
    void OnFrame() override;
    void FadeWithHud();

    Color m_FillColor;

    LUM_TYPE(ZoboRacersZoboPowBar)
};

/// The power bar beside the rider: it fills toward sixty pickups, and collected pickups fly to
/// its target.
class ZoboRacersPlayerPowerCollectedBarInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> LineEffectTemplate;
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
    /// Only from no state: a power already on its way goes on.
    void SetEngagedState(ZoboPowAffectType affectType);
    void RemoveEngagedState();
    /// Silently.
    void RemoveState();
    Ref<PlayerZoboPowState> GetCurrentState() const { return m_State.Get(); }
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaySound(std::string_view name);

    Vector3 m_ContainerOrigin;
    bool m_IsPaused = false;
    Dudu::StateSlot<PlayerZoboPowState> m_State;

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
