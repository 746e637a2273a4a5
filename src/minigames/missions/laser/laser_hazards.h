#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/missions/shared/power_panels.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Material;
class SpriteRenderer;
}

namespace Dudu::MissionLaser {

class LightningLineEffect;

/// A hazard that stops where it stands while the droid is down.
class ISceneFreezable {
public:
    virtual void Freeze() = 0;

protected:
    ~ISceneFreezable() = default;
};

/// What goes back to its designed state when the droid comes back.
class ISceneResettable {
public:
    virtual void ResetToStart() = 0;

protected:
    ~ISceneResettable() = default;
};

/// What a switch toggles.
class ISceneSwitchable {
public:
    virtual void SetSwitched() = 0;
    virtual bool IsSwitched() const = 0;

protected:
    ~ISceneSwitchable() = default;
};

/// One bar of a laser block's power panel.
class LaserPowerPanelBar : public Vantrix::MissionPowerPanelBar {
    LUM_TYPE(LaserPowerPanelBar)
};

/// The three bars on a laser's block, filling while the beam is off.
class LaserPowerPanel : public Vantrix::MissionPowerPanel {
    LUM_TYPE(LaserPowerPanel)
};

/// One end of a laser beam: its body lights up while the beam is on and sparks while it charges.
class LaserBlock : public Behaviour {
public:
    Ref<Template> LaserChargingParticleEffectTemplate;
    Ref<Template> LaserActiveParticleEffectTemplate;
    Ref<Material> onMaterial;
    Ref<Material> offMaterial;
    Ref<LaserPowerPanel> panel;
    /// Where the beam leaves the block, along its forward axis.
    Ref<SceneObject> rayEnd;
    Ref<MeshRenderer> meshRenderer;
    bool isOn = false;
    bool isCharging = false;

    void SetOn();
    void SetOff();
    void StartCharging();

private:
    void OnCreate() override;
    void AddEffect(Ref<Template> effect);

    LUM_TYPE(LaserBlock)
};

/// A beam between two blocks that switches itself on and off and shocks a droid in its way.
/// While the game is paused its clock waits and it hits nothing.
class Laser : public FlaggedWhilePaused,
              public ISceneFreezable,
              public ISceneResettable,
              public TriggerListener {
public:
    Ref<Template> LaserRayLineTemplate;
    Ref<LaserBlock> startBlock;
    Ref<LaserBlock> endBlock;
    Ref<LightningLineEffect> rayLineEffect;
    float timeSpeed = 1;
    /// The clock of the phase, in the world's time.
    float passedTime = 0;
    float inactiveWaitTime = 3;
    float activeWaitTime = 3;
    /// On and off by itself.
    bool isTimed = true;
    /// The droid is in the beam and has been shocked.
    bool isTriggered = false;
    bool isActive = true;

    void TurnLaserOn();
    void TurnLaserOff();
    void Freeze() override;
    void ResetToStart() override;
    /// Fits the trigger box to the beam, for laying out a room.
    void Refresh();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapStay(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void AddSparks();

    bool m_IsStartActive = true;
    float m_StartPassedTime = 0;
    bool m_IsPlaying = true;

    LUM_TYPE(Laser)
};

/// A floor plate that the droid presses, which toggles its targets, doors mostly. It stays down.
class Switch : public Behaviour, public ISceneSwitchable, public TriggerListener {
public:
    bool isPressed = false;
    /// The droid stands on it.
    bool hasInteraction = false;
    std::vector<Ref<SceneObject>> targets;

    void SetSwitched() override;
    bool IsSwitched() const override { return isPressed; }
    void SetIsPressed();
    void SetIsPressReleased();
    /// A hint that a closed door points to.
    void PlayBounce();
    void OnAnimEventSwitchPressChanged();

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    Ref<Animator> m_Animator;

    LUM_TYPE(Switch)
};

/// The particles of a new effect play at the world's speed.
void ScaleParticleSpeeds(const SceneObject& effect);

}
