#pragma once

// Components that keep their own object turning, scrolling or travelling.

#include "minigames/framework/pauseable.h"

namespace Dudu {

enum class RotationSpace { World, Self };

/// Spins, gathering speed. After a lifetime it settles back at its first rotation.
class RotationSpinner : public DisabledWhilePaused {
public:
    float passedTime = 0;
    float lifeTime = 3;
    float decaySpeed = 5;
    /// Degrees a second.
    Vector3 currentSpeed;
    Vector3 targetSpeed;
    /// How fast the speed follows its target.
    float velocity = 0;
    float direction = 1;
    RotationSpace space = RotationSpace::World;
    bool useLifeTime = false;
    float angleFactor = 1;

private:
    void OnCreate() override { m_StartRotation = GetObject()->GetLocalRotation(); }
    void OnFrame() override;

    Quaternion m_StartRotation;

    LUM_TYPE(RotationSpinner)
};

/// Moves along a direction and jumps back after a distance, for scenery that repeats.
class ScrollPosition : public FlaggedWhilePaused {
public:
    Vector3 direction;
    /// For each frame, however long.
    float speed = 0;
    float repeatDistance = 0;
    Vector3 startPosition;

private:
    void OnStart() override { startPosition = GetObject()->GetLocalPosition(); }
    void OnFrame() override;

    LUM_TYPE(ScrollPosition)
};

/// Travels to a target at an even pace, and again or back so many times; a negative total is
/// endless.
class TargetMover : public FlaggedWhilePaused {
public:
    /// The target is then the start plus the offset.
    bool useTargetOffset = false;
    int repeatCount = 0;
    int repeatTotal = 0;
    bool isComplete = false;
    bool resetOnDisabled = false;
    bool isPingPong = false;
    /// Seconds: the running wait, and those after reaching the target and the start.
    float waitRemainTime = 0;
    float waitTargetTime = 0;
    float waitResetTime = 0;

protected:
    virtual void RememberStart() = 0;
    virtual void JumpToStart() = 0;
    /// Whether it has arrived.
    virtual bool Advance(bool isMoveToTarget, float seconds) = 0;
    /// What an arrival adds to the count while it goes to and fro.
    virtual int CountArrival(bool isAtTarget) const = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void Arrive();

    bool m_HasStarted = false;
    bool m_IsMoveToTarget = true;

    LUM_TYPE(TargetMover)
};

class AnchoredPositionToTarget : public TargetMover {
public:
    Vector3 targetPosition;
    Vector3 offsetPosition;
    float maxDistanceDelta = 0;

private:
    void RememberStart() override;
    void JumpToStart() override { GetRect()->SetAnchoredPosition(m_StartPosition); }
    bool Advance(bool isMoveToTarget, float seconds) override;
    int CountArrival(bool isAtTarget) const override { return isAtTarget ? 1 : 0; }

    Vector2 m_StartPosition;

    LUM_TYPE(AnchoredPositionToTarget)
};

/// Going to and fro, it counts three for each trip there and back.
class AnglesToTarget : public TargetMover {
public:
    Vector3 targetAngles;
    Vector3 targetOffset;
    float maxDegreesDelta = 0;
    bool isLocal = false;

private:
    void RememberStart() override;
    void JumpToStart() override;
    bool Advance(bool isMoveToTarget, float seconds) override;
    int CountArrival(bool isAtTarget) const override { return isAtTarget ? 2 : 1; }

    Vector3 m_StartAngles;

    LUM_TYPE(AnglesToTarget)
};

}
