/*
 * Moves an object a little each frame: a spin that can die out, a scroll that loops, or travel to
 * a target. TargetMover holds the shared travel loop, which remembers the start once, counts down
 * a wait, calls the subclass's Advance and, on arrival, finishes, turns round or starts over. Its
 * subclasses supply the pose, as an anchored position or a rotation, and say how much an arrival
 * counts. The spinner shares its decay with the pulses.
 */
#include "minigames/framework/effects/movers.h"

#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE_ENUM(Dudu::RotationSpace, World, Self)
LUM_DESCRIBE(Dudu::RotationSpinner, Dudu::DisabledWhilePaused,
             Fields(passedTime, lifeTime, decaySpeed, currentSpeed, targetSpeed, velocity,
                    direction, space, useLifeTime, angleFactor))
LUM_DESCRIBE(Dudu::ScrollPosition, Dudu::FlaggedWhilePaused,
             Fields(direction, speed, repeatDistance))
LUM_DESCRIBE(Dudu::TargetMover, Dudu::FlaggedWhilePaused,
             Fields(useTargetOffset, repeatCount, repeatTotal, isComplete, resetOnDisabled,
                    isPingPong, waitRemainTime, waitTargetTime, waitResetTime))
LUM_DESCRIBE(Dudu::AnchoredPositionToTarget, Dudu::TargetMover,
             Fields(targetPosition, offsetPosition, maxDistanceDelta))
LUM_DESCRIBE(Dudu::AnglesToTarget, Dudu::TargetMover,
             Fields(targetAngles, targetOffset, maxDegreesDelta, isLocal))

namespace Dudu {

namespace {

/// In units or degrees.
constexpr float ArrivalTolerance = 0.01f;

}

void RotationSpinner::OnFrame() {
    SceneObject& object = *GetObject();
    // The call adds to passedTime and, past the lifetime, shrinks angleFactor, which is then the
    // share of the turn from the first rotation that is kept. With decaySpeed 5 and a frame of
    // 0.02 seconds it falls from 1 to 0.9, so a tenth of the turn is undone.
    if (useLifeTime && DecayAfterLifeTime(passedTime, lifeTime, decaySpeed, angleFactor))
        object.SetLocalRotation(
            Quaternion::Lerp(m_StartRotation, object.GetLocalRotation(), angleFactor));
    currentSpeed = Vector3::Lerp(currentSpeed, targetSpeed, velocity * Time::Delta());
    const Vector3 turn = currentSpeed * (direction * angleFactor * Time::Delta());
    if (space == RotationSpace::Self)
        object.Rotate(turn);
    else
        object.SetRotation((Quaternion::Euler(turn) * object.GetRotation()).Normalized());
}

void ScrollPosition::OnFrame() {
    if (isPaused)
        return;
    const Vector3 next = GetObject()->GetLocalPosition() + direction * speed;
    // The overshoot carries over into the next round: with a repeat distance of 10 and a step
    // ending 10.2 from the start, the object lands 0.2 along. This needs a direction of length
    // one.
    const float excess = Vector3::Distance(next, startPosition) - repeatDistance;
    GetObject()->SetLocalPosition(excess >= 0 ? startPosition + direction * excess : next);
}

void TargetMover::OnStart() {
    m_HasStarted = true;
    RememberStart();
}

void TargetMover::OnDisable() {
    // Before OnStart there is no remembered pose to return to. Only the pose goes back; count,
    // wait and heading stay.
    if (resetOnDisabled && m_HasStarted)
        JumpToStart();
}

void TargetMover::OnFrame() {
    if (isPaused || isComplete)
        return;
    // Clamped so that the wait ends at exactly zero, which the next test needs.
    waitRemainTime = std::max(0.0f, waitRemainTime - Time::Delta());
    if (waitRemainTime == 0 && Advance(m_IsMoveToTarget, Time::Delta()))
        Arrive();
}

void TargetMover::Arrive() {
    // Tested before counting: without ping-pong, a total of 2 ends on the third arrival, at the
    // target.
    if (repeatTotal >= 0 && repeatCount >= repeatTotal) {
        isComplete = true;
    } else if (isPingPong) {
        // Count and wait go by the end just reached, so the flip comes last.
        repeatCount += CountArrival(m_IsMoveToTarget);
        waitRemainTime = m_IsMoveToTarget ? waitTargetTime : waitResetTime;
        m_IsMoveToTarget = !m_IsMoveToTarget;
    } else {
        ++repeatCount;
        JumpToStart();
    }
}

void AnchoredPositionToTarget::RememberStart() {
    m_StartPosition = GetRect()->GetAnchoredPosition();
    if (useTargetOffset)
        targetPosition = Vector3(m_StartPosition) + offsetPosition;
}

bool AnchoredPositionToTarget::Advance(bool isMoveToTarget, float seconds) {
    const Vector3 heading = isMoveToTarget ? targetPosition : Vector3(m_StartPosition);
    const Vector2 position =
        Vector3::MoveTowards(GetRect()->GetAnchoredPosition(), heading, maxDistanceDelta * seconds)
            .XY();
    GetRect()->SetAnchoredPosition(position);
    return Vector3::Distance(position, heading) < ArrivalTolerance;
}

void AnglesToTarget::RememberStart() {
    m_StartAngles = ObjectPose::GetRotation(*GetObject(), isLocal).ToEuler();
    if (useTargetOffset)
        targetAngles = m_StartAngles + targetOffset;
}

void AnglesToTarget::JumpToStart() {
    ObjectPose::SetRotation(*GetObject(), Quaternion::Euler(m_StartAngles), isLocal);
}

bool AnglesToTarget::Advance(bool isMoveToTarget, float seconds) {
    // A quaternion keeps no whole turns: 370 degrees about one axis is the same heading as 10.
    const Quaternion heading = Quaternion::Euler(isMoveToTarget ? targetAngles : m_StartAngles);
    const Quaternion rotation = Quaternion::RotateTowards(
        ObjectPose::GetRotation(*GetObject(), isLocal), heading, maxDegreesDelta * seconds);
    ObjectPose::SetRotation(*GetObject(), rotation, isLocal);
    return Quaternion::Angle(rotation, heading) < ArrivalTolerance;
}

}
