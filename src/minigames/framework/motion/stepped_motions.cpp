/*
 * Moves a scene object by one fixed step per update. The base checks the object, calls Begin once
 * and then Step, and derived motions supply the rule for a swing, a spin or a spring. Begin stores
 * the pose that swings and springs work from, so parameters have to be set before the first frame
 * plays.
 */
#include "minigames/framework/motion/stepped_motions.h"

#include "minigames/framework/motion/property_motions.h"

namespace Dudu {

void SteppedMotion::Aim(Ref<SceneObject> object, bool isLocal) {
    targetObject = m_Object = object;
    m_IsLocal = isLocal;
}

void SteppedMotion::PlayNextFrame() {
    // Begin and Step dereference m_Object unchecked, so this test has to come before both.
    if (!m_Object) {
        isDestroyed = true;
        return;
    }
    if (!std::exchange(m_HasBegun, true))
        Begin();
    Step();
}

void SwingMotion::SetParameters(Vector3 offsetAmount, float speed, float phase,
                                Ref<SceneObject> object, bool isLocal) {
    Aim(object, isLocal);
    m_OffsetAmount = offsetAmount;
    m_Speed = speed;
    m_Phase = phase;
}

void SwingMotion::Step() {
    // The phase moves on before the sine is taken, so the first offset shown is that of phase plus
    // speed.
    m_Phase += m_Speed;
    ApplyOffset(m_OffsetAmount * std::sin(m_Phase));
}

void ShakePositionMotion::Begin() {
    m_StartPosition = ObjectPose::GetPosition(*m_Object, m_IsLocal);
}

void ShakePositionMotion::ApplyOffset(Vector3 offset) {
    ObjectPose::SetPosition(*m_Object, m_StartPosition + offset, m_IsLocal);
}

void ShakeRotationMotion::Begin() {
    m_StartRotation = ObjectPose::GetRotation(*m_Object, m_IsLocal);
}

void ShakeRotationMotion::ApplyOffset(Vector3 offset) {
    // Multiplying on the right turns the object about the axes of its start rotation.
    ObjectPose::SetRotation(*m_Object, m_StartRotation * Quaternion::Euler(offset), m_IsLocal);
}

void SpinMotion::SetParameters(Vector3 rotationSpeed, Ref<SceneObject> object, bool isLocal) {
    Aim(object, isLocal);
    roationSpeed = rotationSpeed;
}

void SpinMotion::Step() {
    const Vector3 angles = ObjectPose::GetRotation(*m_Object, m_IsLocal).ToEuler();
    ObjectPose::SetRotation(*m_Object, Quaternion::Euler(angles + roationSpeed), m_IsLocal);
}

void SpringMotion::Reset() {
    Motion::Reset();
    // Lowering the flag makes the next frame read a new start. m_Start holds a reading only if the
    // motion had begun, hence the test before it is written back.
    if (std::exchange(m_HasBegun, false) && resetFromStart && m_Object)
        Write(m_Start);
}

void SpringMotion::Begin() {
    m_Start = m_Current = Read();
    m_Velocity = {};
}

void SpringMotion::Step() {
    // With spring 0.9 and friction 0.8, going from 0 to 10 gives velocity 7.2 and value 7.2, then
    // velocity 7.776 and value 14.976: the value overshoots before it settles.
    m_Velocity = (m_Velocity + (m_Target - m_Current) * spring) * friction;
    m_Current += m_Velocity;
    Write(m_Current);
}

void SpringPositionMotion::SetParameters(Vector3 targetPosition, Ref<SceneObject> object,
                                         bool isLocal) {
    Aim(object, isLocal);
    m_Target = targetPosition;
}

Vector3 SpringPositionMotion::Read() const {
    return ObjectPose::GetPosition(*m_Object, m_IsLocal);
}

void SpringPositionMotion::Write(Vector3 value) {
    ObjectPose::SetPosition(*m_Object, value, m_IsLocal);
}

void SpringScaleMotion::SetParameters(Vector3 targetScale, Ref<SceneObject> object,
                                      float springFactor, float frictionFactor) {
    Aim(object, true);
    m_Target = targetScale;
    spring = springFactor;
    friction = frictionFactor;
}

}
