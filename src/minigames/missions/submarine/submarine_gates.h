#pragma once

#include "minigames/framework/effects/lightning_line.h"
#include "minigames/missions/shared/power_panels.h"
#include "minigames/missions/submarine/submarine_world.h"

namespace Dudu::Minedive {

/// The drawn beam of a forcefield gate.
class ForcefieldGateLineEffect : public LightningLine {
    LUM_TYPE(ForcefieldGateLineEffect)
};

class ForcefieldGatePowerPanelBar : public Vantrix::MissionPowerPanelBar {
    LUM_TYPE(ForcefieldGatePowerPanelBar)
};

/// A block's bars, which show the gate's charge.
class ForcefieldGatePowerPanel : public Vantrix::MissionPowerPanel {
    LUM_TYPE(ForcefieldGatePowerPanel)
};

/// One end of a gate: it sparks while charging and glows while the beam is on.
class ForcefieldGateBlock : public Behaviour {
public:
    Ref<Template> LaserChargingParticleEffectTemplate;
    Ref<Template> LaserActiveParticleEffectTemplate;
    Ref<ForcefieldGatePowerPanel> panel;
    Ref<SceneObject> rayEnd;
    bool isOn = false;
    bool isCharging = false;

    void SetPowerValue(int value) { panel->SetPowerValue(value); }
    void SetOn();
    void SetOff();
    void StartCharging();

private:
    LUM_TYPE(ForcefieldGateBlock)
};

/// Two blocks across a passage that charge one unit a time step and, full, hold a beam between
/// them until the next step begins; a submarine in the beam is struck.
class ForcefieldGate : public Behaviour,
                       public ISceneTimeStepUpdateable,
                       public ISceneTimeStateSettable,
                       public ISceneTimeSpeedSettable,
                       public ISceneObject,
                       public TriggerListener2D {
public:
    struct ForceFieldGateStateInfo {
        int currentCharge = 0;
        /// It has struck the submarine.
        bool isTriggered = false;
        /// The beam is on.
        bool isActivated = false;

        ForceFieldGateStateInfo Copy() const { return *this; }

        LUM_RECORD(ForceFieldGateStateInfo)
    };

    struct ForceFieldGateRayPath {
        Vector3 startPosition;
        Vector3 endPosition;

        Vector3 Direction() const { return (endPosition - startPosition).Normalized(); }
        float Distance() const { return Vector3::Distance(startPosition, endPosition); }
    };

    Ref<Template> LaserRayLineTemplate;
    Ref<ForcefieldGateBlock> startBlock;
    Ref<ForcefieldGateBlock> endBlock;
    Ref<SceneObject> raysTransform;
    float timeSpeed = 1;
    int chargeStart = 0;
    /// The charge at which the beam is on.
    int maxCharge = 3;
    bool isRaysEnabled = true;
    bool isReady = true;
    ForceFieldGateStateInfo stateInfo;
    ForceFieldGateStateInfo savedStateInfo;
    bool isChargeUpdated = false;

    void PlayNextTimeStep() override;
    bool IsReady() const override { return isReady; }
    void SetTimeSpeed(float factor) override;
    void SaveCurrentState() override { savedStateInfo = stateInfo.Copy(); }
    void ResetToLastState() override;
    void OnPlayTimeUpdateStarted() {}
    void OnPlayTimeUpdateCompleted() { InvalidateCharge(); }
    void InvalidateCharge();
    void InvalidateRays();
    std::vector<ForceFieldGateRayPath> GetRayPaths() const;
    std::vector<Ref<Collider2D>> HitTestColliders() const;
    void ClearRays();
    void SetCollidersEnabled(bool value);
    void EngageRays();
    void DisengageRays();
    void PlayContacted() { stateInfo.isTriggered = true; }
    void PlayIdle() { stateInfo.isTriggered = false; }
    void RefreshToState();
    const std::vector<ForceFieldGateRayPath>& RayPaths() const { return m_RayPaths; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    bool IsOwnCollider(const Collider2D& collider) const;
    std::optional<RayHit2D> FirstForeignHit(Vector3 from, Vector3 direction, float length) const;

    std::vector<Ref<ForcefieldGateLineEffect>> m_PathLineEffects;
    std::vector<ForceFieldGateRayPath> m_RayPaths;
    std::vector<Ref<Collider2D>> m_BlockColliders;
    Ref<BoxCollider2D> m_Trigger;
    bool m_IsListening = false;

    LUM_TYPE(ForcefieldGate)
};

}
