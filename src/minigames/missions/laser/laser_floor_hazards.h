#pragma once

#include "minigames/framework/motion/ease.h"
#include "minigames/missions/laser/laser_hazards.h"

namespace Engine {
class BoxCollider;
class CapsuleCollider;
}

namespace Dudu {
class GroupMotion;
class SequenceMotion;
}

namespace Dudu::MissionLaser {

class LaserWallHighlight;

/// One leg of a floor path: a move by `direction` × `distance`, with its waits, in the path's time.
struct MovementPathNode {
    Vector3 direction;
    float distance = 0;
    float startDelay = 0;
    float endDelay = 0;
    /// 0 is half a second going out; a return leg of 0 jumps.
    float duration = 0;

    LUM_RECORD(MovementPathNode)
};

/// Lightning that glides along the floor by its legs and shocks a droid it meets.
class LaserFloorPath : public FlaggedWhilePaused,
                       public ISceneFreezable,
                       public ISceneResettable,
                       public TriggerListener {
public:
    Ref<Template> LightningEffectTemplate;
    std::vector<MovementPathNode> pathNodes;
    Ref<LaserWallHighlight> highlight;
    std::vector<Ref<SceneObject>> panelTransforms;
    bool isLooped = false;
    bool isPingPong = false;
    /// The path's time so far.
    float passedTime = 0;
    float timeSpeed = 1;
    /// Legs in the reverse order, each the other way.
    bool isReversed = false;
    bool isTriggered = false;

    void Freeze() override;
    void ResetToStart() override;
    void SetOnComplete(Action<> callback);
    void SetOnRepeat(Action<> callback);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void Compile();

    std::shared_ptr<SequenceMotion> m_AnimateMotion;
    Vector3 m_StartPosition;
    float m_StartPassedTime = 0;
    bool m_IsPlaying = true;

    LUM_TYPE(LaserFloorPath)
};

/// The warning panel beside an electrified floor: it flashes faster and faster before the floor
/// goes live.
class LaserFloorSwitchPowerPanel : public Behaviour {
public:
    std::vector<Ref<SpriteRenderer>> iconSpriteRenderers;
    Ref<SpriteRenderer> background;
    Color pulseInColor = Color::White;
    Color pulseOutColor = Color::White;
    Color activeColor = Color::White;
    bool isCharging = false;
    bool isOn = false;

    void PlayChargingPulse();
    void StopChargingPulse();
    void PlayActivePulse();
    void SetIsOff();
    /// Each icon drawn only above 0.
    void SetIconAlpha(float alpha);
    void SetIconsEnabled(bool isEnabled);
    void SetBackgroundVisible(bool isVisible);

private:
    Ref<MotionManager> Motions() const;

    std::shared_ptr<GroupMotion> m_PulseMotion;

    LUM_TYPE(LaserFloorSwitchPowerPanel)
};

/// A floor panel that is live for a while and off for a while, shocking a droid on it while live.
class LaserFloorSwitch : public FlaggedWhilePaused,
                         public ISceneFreezable,
                         public ISceneResettable,
                         public TriggerListener {
public:
    Ref<Material> onMaterial;
    Ref<Material> offMaterial;
    bool isActive = false;
    float offTime = 3;
    float activeTime = 2;
    float passedTime = 0;
    bool isTriggered = false;
    std::vector<Ref<SceneObject>> effectObjects;
    Ref<SceneObject> panelContainer;
    Ref<LaserFloorSwitchPowerPanel> powerPanel;

    void Freeze() override;
    void ResetToStart() override;
    void SetIsOn();
    void SetIfOff();
    void SetEffectsEnabled(bool isEnabled);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnOverlapStay(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    float m_StartPassedTime = 0;
    bool m_StartIsActive = false;
    bool m_IsPlaying = true;
    std::vector<Ref<MeshRenderer>> m_PanelMeshRenderers;

    LUM_TYPE(LaserFloorSwitch)
};

/// The beams drawn across a trapdoor's opening.
class TrapdoorLaserEmitter : public Behaviour {
public:
    Ref<Template> LaserRayLineTemplate;
    Ref<Template> LaserActiveEffectTemplate;
    Ref<SceneObject> startNode;
    Ref<SceneObject> endNode;
    std::vector<Ref<SceneObject>> lightObjects;
    Ref<SceneObject> rayLineObject;
    std::vector<Ref<SceneObject>> effectObjects;

    void TurnOn();
    void TurnOff();
    void ClearEffects();
    bool IsOn() const { return m_IsOn; }

private:
    bool m_IsOn = false;

    LUM_TYPE(TrapdoorLaserEmitter)
};

/// A floor whose two leaves slide apart and together by a timer; a droid that stands wholly over
/// the opening falls.
class Trapdoor : public FlaggedWhilePaused,
                 public ISceneFreezable,
                 public ISceneResettable,
                 public TriggerListener {
public:
    enum class StateOption { CLOSED = 0, OPENED = 1, OPENINING = 2, CLOSING = 3 };

    float waitTime = 0;
    /// In the world's time.
    float closedWaitTime = 3;
    float openWaitTime = 3;
    float passedTime = 0;
    bool isTriggered = false;
    bool isOpen = true;
    /// Each leaf slides half of it.
    float movementLength = 2;
    Ref<SceneObject> doorLeft;
    Ref<SceneObject> doorRight;
    Ref<SceneObject> doorLeftEnd;
    Ref<SceneObject> doorRightEnd;
    std::vector<Ref<TrapdoorLaserEmitter>> laserEmitters;

    void Freeze() override;
    void ResetToStart() override;
    void PlayOpen();
    void PlayClose();
    void UpdateCollider();
    void TurnOnEmitterLasers();
    void TurnOffEmitterLasers();
    bool IsTransitioning() const {
        return m_State == StateOption::OPENINING || m_State == StateOption::CLOSING;
    }
    StateOption GetState() const { return m_State; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapStay(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void TakeStartConfiguration();
    void StartSlide(Vector3 left, Vector3 right, IEase ease);
    void OnSlideStep();

    StateOption m_State = StateOption::CLOSED;
    bool m_IsStartOpen = true;
    float m_StartPassedTime = 0;
    bool m_IsPlaying = true;
    Vector3 m_DoorLeftOriginPosition;
    Vector3 m_DoorRightOriginPosition;
    Vector3 m_DoorLeftOpenPosition;
    Vector3 m_DoorRightOpenPosition;
    Ref<BoxCollider> m_Box;
    std::shared_ptr<GroupMotion> m_DoorAnimation;
    bool m_IsOpening = false;

    LUM_TYPE(Trapdoor)
};

}
