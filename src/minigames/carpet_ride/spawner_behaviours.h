#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/math_util.h"

namespace Dudu::Paths {
class BezierSpline;
}

namespace Tellmoor::MagicCarpetRide {

class BulletSpawner;
class Character;

/// The base of what drives, aims, moves and colours one spawner. It does nothing until it is set
/// active, by content or by its spawner.
class BulletSpawnerBehaviour : public Dudu::DisabledWhilePaused,
                               public ISceneActivateable,
                               public ISceneTimeSpeedUpdateable {
public:
    std::string id;
    bool isActive = false;
    float timeFactor = 1;
    Ref<BulletSpawner> spawner;

    void SetIsActive(bool value) override { isActive = value; }
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    float CalculatedTimeFactor() const;

protected:
    void OnCreate() override;
    /// Runs the spawner's steps on by this frame.
    void Drive() const;
    /// The frame time at this behaviour's speed.
    float Step() const { return Time::Delta() * CalculatedTimeFactor(); }
    /// The rider now in play, or none.
    Ref<Character> FindRider();

    Ref<Character> m_Character;

    LUM_TYPE(BulletSpawnerBehaviour)
};

/// Drives its spawner for as long as it fires.
class BulletSpawnerConstantFireBehaviour : public BulletSpawnerBehaviour {
public:
    bool isFiring = true;

    void SetIsFiring(bool value) { isFiring = value; }

private:
    void OnFrame() override;

    LUM_TYPE(BulletSpawnerConstantFireBehaviour)
};

/// Drives its spawner while a rider is within its trigger; after each volley at a near rider it
/// holds its fire for a cool-down.
class BulletSpawnerCharacterDistanceFireBehaviour : public BulletSpawnerBehaviour,
                                                    public TriggerListener2D {
public:
    Event<> onFireLockEnded;
    bool isFiring = false;
    bool isFiringLocked = false;
    bool resetSpawnerOnTrigger = true;
    bool hasNearCharacter = false;
    float fireLockPassedTime = 0;
    float fireLockCoolDownTime = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    void OnFired();

    std::vector<Ref<SceneObject>> m_ContactObjects;

    LUM_TYPE(BulletSpawnerCharacterDistanceFireBehaviour)
};

/// Fires and holds in turn, by a list of timed steps.
class BulletSpawnerSequenceFireBehaviour : public BulletSpawnerBehaviour, public ISceneResettable {
public:
    struct UpdateAction {
        float startDelay = 0;
        float duration = 0.5f;
        /// Not applied.
        float endDelay = 0.5f;
        bool isFiring = true;
        Event<> onStart;
        Event<> onComplete;

        LUM_RECORD(UpdateAction)
    };

    Event<> onUpdateStart;
    Event<> onUpdateComplete;
    Event<> onNext;
    bool canRepeat = true;
    bool isUpdating = true;
    bool isFiring = false;
    bool playNextOnComplete = true;
    bool resetFiringOnStart = true;
    int index = 0;
    std::vector<UpdateAction> actions;

    void SetIsUpdating(bool value) { isUpdating = value; }
    void MoveToNext();
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnStart() override { Build(); }
    void OnFrame() override;
    void Build();

    Dudu::MotionPtr m_Timer;
    int m_AwakeIndex = 0;
    bool m_AwakeFiring = false;
    bool m_AwakeUpdating = true;

    LUM_TYPE(BulletSpawnerSequenceFireBehaviour)
};

/// Glides its spawner along, stopping and starting, and bounces it off what it meets.
class BulletSpawnerMoveBehaviour : public BulletSpawnerBehaviour, public ContactListener2D {
public:
    enum class FiringOption { NONE = 0, ALWAYS = 1, WHEN_STOPPED = 2 };
    enum class WaitActionOption { NONE = 0, TIME = 1, SEQUENCE_UPDATE = 2 };

    FiringOption firingOption = FiringOption::ALWAYS;
    WaitActionOption waitAction = WaitActionOption::NONE;
    float speed = 0;
    float targetSpeed = 2;
    float accelSpeed = 5;
    float brakeSpeed = 2;
    /// Degrees.
    float moveAngle = 0;
    bool isMoving = true;
    float stopSpeed = 0.2f;
    float moveTime = 8;
    float waitTime = 3;
    float passedTime = 0;

    void SetIsMoving(bool value) { isMoving = value; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const ContactType& contact) override;
    void OnSequenceUpdated();

    Vector2 m_MoveDirection;
    bool m_IsWaitingForSequence = false;

    LUM_TYPE(BulletSpawnerMoveBehaviour)
};

/// Turns its spawner's fire angle steadily.
class BulletSpawnerConstantFireAngleBehaviour : public BulletSpawnerBehaviour {
public:
    Event<> onUpdateEnabled;
    bool isUpdating = true;
    /// Degrees a second.
    float moveSpeed = 5;
    float direction = 1;

    void SetIsUpdating(bool value);
    void RandomiseDirection();

private:
    void OnFrame() override;

    LUM_TYPE(BulletSpawnerConstantFireAngleBehaviour)
};

/// Sweeps its spawner's fire angle by a list of timed steps.
class BulletSpawnerSequenceFireAngleBehaviour : public BulletSpawnerBehaviour,
                                                public ISceneResettable {
public:
    struct FireAngleUpdateAction {
        enum class TargetUpdateOption { TARGET = 0, OFFSET = 1, NONE = 2 };

        TargetUpdateOption updateOption = TargetUpdateOption::TARGET;
        float startDelay = 0;
        float duration = 0.5f;
        float endDelay = 0;
        bool applyAtStart = false;
        bool isApplyValueTarget = false;
        bool isApplyValueRandom = false;
        float applyValue = 0;
        Dudu::MinMaxRange applyValueRange;
        float target = 0;
        bool isTargetRandom = false;
        Dudu::MinMaxRange targetRange;
        float offset = 0;
        bool isOffsetRandom = false;
        Dudu::MinMaxRange offsetRange;
        Event<> onStart;
        Event<> onComplete;

        LUM_RECORD(FireAngleUpdateAction)
    };

    Event<> onUpdateStart;
    Event<> onUpdateComplete;
    Event<> onNext;
    bool isUpdating = true;
    bool canRepeat = true;
    bool playNextOnComplete = true;
    float startAngle = 0;
    int index = 0;
    std::vector<FireAngleUpdateAction> actions;

    void SetIsUpdating(bool value) { isUpdating = value; }
    void MoveToNext();
    void ResetToStart() override;
    void ResetIndexToStart();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Build();

    Dudu::MotionPtr m_Tween;
    int m_AwakeIndex = 0;
    bool m_AwakeUpdating = true;

    LUM_TYPE(BulletSpawnerSequenceFireAngleBehaviour)
};

/// Keeps the spawner's target "player" on the rider, and can aim straight at it.
class BulletSpawnerTargetPlayerCharacterBehaviour : public BulletSpawnerBehaviour {
public:
    bool updateTargetPosition = true;

    void UpdateFireAngleToTarget(float offset);

private:
    void OnPhysicsStep() override;

    LUM_TYPE(BulletSpawnerTargetPlayerCharacterBehaviour)
};

/// Pushes its spawner toward the rider until it is near.
class BulletSpawnerFollowCharacterBehaviour : public BulletSpawnerBehaviour {
public:
    float nearDistance = 3;
    float followSpeed = 2;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(BulletSpawnerFollowCharacterBehaviour)
};

/// Moves its spawner along a spline by a list of legs, each a share of the path.
class BulletSpawnerFollowSplinePathBehaviour : public BulletSpawnerBehaviour,
                                               public ISceneResettable {
public:
    struct PathUpdateAction {
        enum class TargetUpdateOption { TARGET = 0, OFFSET = 1 };

        TargetUpdateOption updateOption = TargetUpdateOption::TARGET;
        float target = 0;
        float offset = 0;
        float startDelay = 0;
        float duration = 0.5f;
        float endDelay = 0;
        Event<> onStart;
        Event<> onComplete;

        LUM_RECORD(PathUpdateAction)
    };

    Event<> onMoveStart;
    Event<> onMoveComplete;
    Event<> onNext;
    float totalDistance = 0;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    int startIndex = 0;
    /// A distance along the path.
    float startOffset = 0;
    bool isMoving = true;
    bool canRepeat = true;
    bool playNextOnComplete = true;
    float progress = 0;
    int index = 0;
    std::vector<PathUpdateAction> movementActions;

    void SetIsMoving(bool value) { isMoving = value; }
    void SetProgress(float value);
    void MoveToNext();
    void ResetToStart() override;
    void OnPathChanged();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Build();

    Dudu::MotionPtr m_Leg;
    int m_AwakeIndex = 0;
    bool m_AwakeMoving = true;

    LUM_TYPE(BulletSpawnerFollowSplinePathBehaviour)
};

/// Cycles the colours of the next bullets through a gradient, active or not.
class BulletSpawnerColorSequenceBehaviour : public BulletSpawnerBehaviour {
public:
    Gradient colorGradient;
    float passedTime = 0;
    float durationTime = 2;

private:
    void OnFrame() override;

    LUM_TYPE(BulletSpawnerColorSequenceBehaviour)
};

/// The base of what wakes several spawners once the room's play begins.
class BulletSpawnerRoomActivatableBehaviour : public Dudu::DisabledWhilePaused,
                                              public ISceneActivateable,
                                              public ISceneTimeSpeedUpdateable {
public:
    bool isActive = true;
    bool isUpdating = true;
    float timeFactor = 1;

    void SetIsActive(bool value) override { isActive = value; }
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    float CalculatedTimeFactor() const;

protected:
    /// Resets everything on and below a spawner that can be reset, if asked, and wakes it.
    static void Wake(Ref<BulletSpawner> spawner, bool resets);
    static void Sleep(Ref<BulletSpawner> spawner);

    LUM_TYPE(BulletSpawnerRoomActivatableBehaviour)
};

/// Wakes its spawners together after a delay.
class BulletSpawnerAttackActivationBehaviour : public BulletSpawnerRoomActivatableBehaviour {
public:
    std::vector<Ref<BulletSpawner>> spawners;
    bool isComplete = false;
    bool resettableOnStart = false;
    bool setAsSleepOnStart = true;
    float passedTime = 0;
    float startDelay = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(BulletSpawnerAttackActivationBehaviour)
};

/// Wakes its spawners one after another, a step each.
class BulletSpawnersAttackSequenceBehaviour : public BulletSpawnerRoomActivatableBehaviour,
                                              public ISceneResettable {
public:
    struct UpdateAction {
        float startDelay = 0;
        float duration = 0.5f;
        float endDelay = 0.5f;
        bool resettableOnStart = false;
        Ref<BulletSpawner> spawner;
        Event<> onStart;
        Event<> onComplete;

        LUM_RECORD(UpdateAction)
    };

    Event<> onStart;
    Event<> onComplete;
    Event<> onNext;
    bool canRepeat = true;
    bool playNextOnComplete = true;
    bool setAsSleepOnStart = true;
    int index = 0;
    std::vector<UpdateAction> actions;
    /// Put to sleep as the next step is built, when set.
    Ref<BulletSpawner> lastSpawner;

    void SetIsUpdating(bool value) { isUpdating = value; }
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnStart() override { Build(); }
    void OnFrame() override;
    void Build();

    Dudu::MotionPtr m_Step;
    int m_AwakeIndex = 0;
    bool m_AwakeUpdating = true;

    LUM_TYPE(BulletSpawnersAttackSequenceBehaviour)
};

/// A centre that orbiting bullets of its id circle, turning at its own speed.
class BulletSpawnerOrbitPatternController : public Dudu::DisabledWhilePaused,
                                            public ISceneResettable,
                                            public ISceneTimeSpeedUpdateable {
public:
    std::string id;
    Ref<SceneObject> anchorTransform;
    float radius = 3;
    float angle = 0;
    float speed = 3;
    float factor = 1;
    float timeFactor = 1;

    /// The controller of that id in the room, or none.
    static Ref<BulletSpawnerOrbitPatternController> Find(std::string_view id);
    void ResetToStart() override;
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }

private:
    void OnCreate() override;
    void OnFrame() override { angle += speed * factor * Time::Delta() * timeFactor; }

    float m_AwakeAngle = 0;
    float m_AwakeSpeed = 3;
    float m_AwakeFactor = 1;

    LUM_TYPE(BulletSpawnerOrbitPatternController)
};

/// The shared phase of the wave bullets of its id.
class BulletSpawnerWavePatternController : public Dudu::DisabledWhilePaused,
                                           public ISceneResettable,
                                           public ISceneTimeSpeedUpdateable {
public:
    std::string id;
    float position = 0;
    float speed = 3;
    float factor = 1;
    float timeFactor = 1;

    static Ref<BulletSpawnerWavePatternController> Find(std::string_view id);
    void ResetToStart() override;
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }

private:
    void OnCreate() override;
    void OnFrame() override { position += speed * factor * Time::Delta() * timeFactor; }

    float m_AwakePosition = 0;
    float m_AwakeSpeed = 3;
    float m_AwakeFactor = 1;

    LUM_TYPE(BulletSpawnerWavePatternController)
};

}
