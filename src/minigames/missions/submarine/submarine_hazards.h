#pragma once

#include "minigames/missions/submarine/submarine_world.h"

namespace Engine {
class LineRenderer;
}

// The submarine game's hazards: moving and hidden mines, turning missile launchers and their
// missiles, and the two blasts, the depth charge and the explosion.
namespace Dudu::Minedive {

/// What a blast or a missile lays out of the way: never attacked, never struck.
using IgnoreList = std::vector<Ref<SceneObject>>;

/// A depth charge or an explosion: it attacks whatever it touches, but for what made it, and is
/// ready once its animation has played.
class MinediveBlast : public Behaviour,
                      public ISceneObject,
                      public ISceneTimeSpeedSettable,
                      public TriggerListener2D {
public:
    IgnoreList ignoreObjects;
    float passedTime = 0;
    bool isCompleted = false;

    bool IsReady() const override { return isCompleted; }
    void SetTimeSpeed(float factor) override;
    void OnAnimEventPlayCompleted() { isCompleted = true; }

protected:
    void OnFrame() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(MinediveBlast)
};

/// What the submarine drops with its attack command.
class DepthCharge : public MinediveBlast {
private:
    void OnEnable() override;

    bool m_HasSounded = false;

    LUM_TYPE(DepthCharge)
};

/// What a mine or a missile leaves behind.
class Explosion : public MinediveBlast {
private:
    void OnCreate() override;

    LUM_TYPE(Explosion)
};

/// Leaves an explosion where `origin` stands, at its speed, sparing it.
void LeaveExplosion(Ref<Template> explodeTemplate, Ref<SceneObject> origin, float timeSpeed);

/// A mine that walks its path a step each time step, and goes off at a touch or a blast.
class Mine : public Behaviour,
             public ISceneObject,
             public ISceneTimeStepUpdateable,
             public ISceneTimeSpeedSettable,
             public ISceneTimeStateSettable,
             public ISceneAttackable,
             public TriggerListener2D {
public:
    struct MovementPathNode {
        Vector3 direction;
        Vector3 startPosition;

        LUM_RECORD(MovementPathNode)
    };
    struct MineStateInfo {
        bool isTriggered = false;
        /// The node of the next move.
        int position = 0;

        MineStateInfo Copy() const { return *this; }

        LUM_RECORD(MineStateInfo)
    };

    std::vector<MovementPathNode> pathNodes;
    int nodeStart = 0;
    bool isPingPong = false;
    MineStateInfo stateInfo;
    MineStateInfo savedStateInfo;
    bool isExploding = false;
    bool isReady = true;
    float timeSpeed = 1;
    Ref<SceneObject> arrowTransform;
    Ref<Template> ExplodeTemplate;

    bool IsReady() const override { return isReady && !isExploding; }
    void PlayNextTimeStep() override;
    void SetTimeSpeed(float factor) override;
    void SaveCurrentState() override { savedStateInfo = stateInfo.Copy(); }
    void ResetToLastState() override;
    void OnAttacked(AttackType attackType, Ref<SceneObject> fromObject) override;
    void RefreshCurrentState();
    void PlayIdle();
    void PlayExplode();
    void SetCollidersEnabled(bool value);
    void SetVisible(bool value);
    void OnAnimEventExploding();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void PointArrow(Vector3 direction);

    bool m_WasEnabled = false;

    LUM_TYPE(Mine)
};

/// A mine that only the sonar shows; it goes off at the submarine's touch, never at a blast.
class HiddenMine : public Behaviour,
                   public ISceneObject,
                   public ISceneTimeSpeedSettable,
                   public ISceneTimeStateSettable,
                   public TriggerListener2D {
public:
    struct HiddenMineStateInfo {
        bool isTriggered = false;

        HiddenMineStateInfo Copy() const { return *this; }

        LUM_RECORD(HiddenMineStateInfo)
    };

    Ref<Template> ExplodeTemplate;
    float timeSpeed = 1;
    bool isExploding = false;
    bool isRevealed = false;
    bool isReady = true;
    HiddenMineStateInfo stateInfo;
    HiddenMineStateInfo savedStateInfo;

    bool IsReady() const override { return isReady && !isExploding; }
    void SetTimeSpeed(float factor) override { timeSpeed = factor; }
    void SaveCurrentState() override { savedStateInfo = stateInfo.Copy(); }
    void ResetToLastState() override;
    void RefreshToState();
    void PlayReveal();
    void PlayHide();
    void PlayHidden();
    void PlayRevealed();
    /// Goes off at once.
    void OnAttacked();
    void SetCollidersEnabled(bool value);
    void SetVisible(bool value);
    void OnAnimEventRevealStart() { SetVisible(true); }
    void OnAnimEventHideComplete() { SetVisible(false); }
    void OnAnimEventExploding();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

    bool m_HasRevealed = false;

    LUM_TYPE(HiddenMine)
};

/// A missile flying along its own right axis until it hits something, holding the step open.
class Missile : public Behaviour,
                public ISceneObject,
                public ISceneTimeSpeedSettable,
                public ContactListener2D {
public:
    Ref<Template> ExplodeTemplate;
    Action<> onCollided;
    IgnoreList ignoreObjects;
    float moveSpeed = 10;
    float timeSpeed = 1;
    bool isExploded = false;

    bool IsReady() const override { return false; }
    void SetTimeSpeed(float factor) override { timeSpeed = factor; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnContactBegin(const Contact2D& contact) override;

    bool m_HasSounded = false;

    LUM_TYPE(Missile)
};

/// A turret that turns between two facings a time step and fires at the submarine when it is the
/// first thing in its line.
class MissileLauncher : public Behaviour,
                        public ISceneObject,
                        public ISceneTimeStepUpdateable,
                        public ISceneTimeSpeedSettable,
                        public ISceneTimeStateSettable {
public:
    struct MissileLauncherStateInfo {
        /// Of the two facings.
        int position = 0;

        MissileLauncherStateInfo Copy() const { return *this; }

        LUM_RECORD(MissileLauncherStateInfo)
    };

    Ref<Template> MissileTemplate;
    float timeSpeed = 1;
    int positionStart = 0;
    bool isReady = true;
    int lineSegments = 15;
    Ref<SceneObject> turretTransform;
    Ref<SceneObject> turrentEndTransform;
    MissileLauncherStateInfo stateInfo;
    MissileLauncherStateInfo savedStateInfo;

    bool IsReady() const override { return isReady; }
    void PlayNextTimeStep() override;
    void SetTimeSpeed(float factor) override;
    void SaveCurrentState() override { savedStateInfo = stateInfo.Copy(); }
    void ResetToLastState() override;
    void RefreshCurrentState();
    void FireMissile();
    void UpdateRayLine();
    /// The first thing in the turret's line, by its centre's distance from the launcher.
    std::optional<RayHit2D> FirstInLine() const;

private:
    void OnCreate() override;
    void OnTurned();
    void Aim();

    std::array<Quaternion, 2> m_FacingRotations;
    Ref<LineRenderer> m_Line;
    Ref<BoxCollider2D> m_Box;

    LUM_TYPE(MissileLauncher)
};

}
