#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class SequenceMotion;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// One leg of a path: after `startDelay`, `duration` seconds to move by `direction` x `distance`.
struct MovementPathNode {
    float startDelay = 0;
    float duration = 0.5f;
    /// Not normalised.
    Vector3 direction{0, 0, 0};
    float distance = 0;

    LUM_RECORD(MovementPathNode)
};

/// The endless sequence of legs by which a platform or a saw travels its path from where its
/// object stands: each leg moves the local position on by its node, back again for a ping-pong
/// path; a reversed path takes the nodes backwards and the other way. `onLegStart` and
/// `onLegComplete` hear each leg, when given. Sorts the nodes in place when reversed.
std::shared_ptr<SequenceMotion> BuildMovementPath(const Ref<SceneObject>& object,
                                                  std::vector<MovementPathNode>& nodes,
                                                  float moveSpeed, bool isPingPong, bool isReversed,
                                                  const Action<>& onLegStart = {},
                                                  const Action<>& onLegComplete = {});

/// A platform that travels its path for ever and carries those who ride it.
class MovingPlatform : public RestoredAfterPause,
                       public ISceneResettable,
                       public ContactListener2D {
public:
    /// Of the whole path.
    float moveSpeed = 1;
    /// Seconds of the path already gone at the start, so that platforms run out of step.
    float startTimeOffset = 0;
    /// Back along the path after its last leg.
    bool isPingPong = false;
    /// The legs in the other order and the other way.
    bool isReversed = false;
    std::vector<MovementPathNode> pathNodes;
    std::vector<IScenePlatformMoveable*> attachedChildren;
    std::vector<Ref<Collider2D>> contactedColliders;

    void RegisterMoveableChild(IScenePlatformMoveable* child);
    void UnRegisterMoveableChild(IScenePlatformMoveable* child);
    bool ContainsContactCollider(const Ref<Collider2D>& collider) const;
    void InitialiseReset() override;
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;

    std::shared_ptr<SequenceMotion> sequenceMotion;
    Vector3 startPosition;
    Ref<Body2D> currentRigidBody;

    LUM_TYPE(MovingPlatform)
};

/// One leg of a tilt: after `startDelay`, `duration` seconds to turn by `angle` degrees more.
struct TiltPathNode {
    float startDelay = 0;
    float duration = 0.5f;
    float angle = 0;

    LUM_RECORD(TiltPathNode)
};

/// A platform that rocks about a pivot for ever, by its legs of tilt.
class TiltPlatform : public RestoredAfterPause, public ISceneResettable {
public:
    float moveSpeed = 1;
    float startTimeOffset = 0;
    bool isPingPong = false;
    /// The legs in the other order; their angles keep their sign.
    bool isReversed = false;
    std::vector<TiltPathNode> pathNodes;
    Vector3 axis{0, 0, 1};
    /// The pivot.
    Ref<SceneObject> anchor;

    void InitialiseReset() override;
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void AddLeg(float from, float to, const TiltPathNode& node);
    void ApplyTilt(float degrees);
    void MoveBody();

    std::shared_ptr<SequenceMotion> sequenceMotion;
    Quaternion startRotation;
    Vector3 startPosition;
    Ref<Body2D> currentRigidBody;
    bool hasAwoken = false;

    LUM_TYPE(TiltPlatform)
};

/// A platform that a steady torque keeps turning on its hinge.
class SpinningPlatform : public RestoredAfterPause, public ISceneResettable {
public:
    /// The torque of every physics step.
    float velocity = 0;

    void InitialiseReset() override;
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Quaternion startRotation;
    Ref<Body2D> currentRigidBody;
    bool hasAwoken = false;

    LUM_TYPE(SpinningPlatform)
};

/// A belt that carries what lies on it by its surface effector, with a scrolling belt picture
/// and turning cogs.
class ConveyorBeltPlatform : public RestoredAfterPause {
public:
    Ref<SurfaceEffector2D> surfaceEffector;
    /// The belt picture, which scrolls by its repeat length.
    Ref<SceneObject> trackTransform;
    float trackRepeatWidth = 0;
    float trackMoveFactor = 2;
    float trackMoveRatio = 10;
    /// Degrees a frame for each unit of belt speed.
    float cogTurnFactor = 2;
    std::vector<Ref<SceneObject>> cogTransforms;

    /// How far the belt picture moves in a frame.
    float TrackStep() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    LUM_TYPE(ConveyorBeltPlatform)
};

/// A hinged door in the floor that gives way under a rider who stays on it, or lands hard.
class TrapdoorSurface : public RestoredAfterPause,
                        public ISceneResettable,
                        public ContactListener2D {
public:
    /// Its motor holds the leaf shut.
    Ref<HingeJoint2D> hingeJoint;
    /// Seconds of contact, added up, that open it.
    float breakTime = 0.5f;
    /// A contact faster than this opens it at once.
    float breakForce = 10;
    bool isResettable = true;
    float passedTime = 0;
    int contactCount = 0;
    bool isOpened = false;

    void InitialiseReset() override;
    void ResetToStart() override;
    /// Once: the motor lets go and the leaf swings down.
    void OpenDoor();

private:
    void OnCreate() override { hasAwoken = true; }
    void OnFrame() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;

    BodyGroup::Origins rigidBodyOriginInfos;
    bool hasAwoken = false;

    LUM_TYPE(TrapdoorSurface)
};

}
