#pragma once

#include "minigames/escape_ride/platforms.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A spinning blade that travels its path for ever, spinning fast on the move and slowly at
/// rest, and hides below the track while the systems are shut down. Its object's name holds
/// "SawObstacle", by which the rider and the bike know a cut.
class MovingSawObstacle : public RestoredAfterPause,
                          public ISceneResettable,
                          public ISceneSystemShutdownable {
public:
    float moveSpeed = 1;
    /// Degrees a second, negative clockwise.
    float spinSpeed = 0;
    float spinSpeedFactor = 1;
    float spinMovingSpeed = 360;
    float spinIdleSpeed = 180;
    float startTimeOffset = 0;
    bool isPingPong = false;
    bool isReversed = false;
    /// From the start to the end of each leg.
    bool isMoving = false;
    /// Off while it hides for a shutdown.
    bool isActivated = true;
    /// Where it hides, from its start.
    Vector3 exitOffsetPosition{0, -1, 0};
    std::vector<MovementPathNode> pathNodes;

    void InitialiseReset() override;
    void ResetToStart() override;
    void ShutdownActionStart() override;
    void ShutdownActionEnd() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLegStarted() { isMoving = true; }
    void OnLegCompleted() { isMoving = false; }
    void OnReturned() { isActivated = true; }
    void MoveBody();

    std::shared_ptr<SequenceMotion> sequenceMotion;
    Ref<Body2D> currentRigidBody;
    Vector3 startPosition;
    Quaternion startRotation;
    bool hasAwoken = false;

    LUM_TYPE(MovingSawObstacle)
};

}
