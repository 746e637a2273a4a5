/*
 * Keeps where each object is. The local position, rotation and scale are what is stored, while the
 * world matrix and rotation are caches, worked out when first read after a change. Setters in
 * world space turn their values into the parent's space and go through the local setters, which
 * mark the object and all below it stale. Reading the world pose brings the ancestors up to date
 * on the way.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Matrix4 SceneObject::GetLocalMatrix() const {
    return Matrix4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
}

// Reached from SetLocalPosition when there is a rectangle to keep in step or a fresh world pose to
// mark stale.
void SceneObject::TakeNewLocalPosition() {
    if (m_Rect)
        m_Rect->TakePositionFromObject();
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    // Rotate multiplies onto the stored rotation again and again, and rounding would slowly pull
    // it away from unit length.
    m_LocalRotation = rotation.Normalized();
    TreeWatch::Report(*this);
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    TreeWatch::Report(*this);
    InvalidatePose();
}

// A stale object has only stale descendants, so the walk ends at the first one.
void SceneObject::InvalidatePose() {
    if (m_WorldPoseIsStale)
        return;
    m_WorldPoseIsStale = true;
    for (size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->InvalidatePose();
    // Everything below is stale by now, so a pose read because of this report is the new one.
    // Further changes report nothing until the world pose has been read again.
    if (m_IsWatched)
        Lifecycle::ReportTransformChanged(*this);
}

void SceneObject::UpdateWorldPose() const {
    if (!m_WorldPoseIsStale)
        return;
    m_WorldMatrix = GetLocalMatrix();
    m_WorldRotation = m_LocalRotation;
    // The holder is left out, so a root's local pose is its world pose.
    if (m_Parent && !m_Parent->m_IsHolder) {
        m_WorldMatrix = m_Parent->GetWorldMatrix() * m_WorldMatrix;
        // The parent's rotation can be read directly because GetWorldMatrix has just brought it up
        // to date. The two lines must keep this order.
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    }
    m_WorldPoseIsStale = false;
    ++m_PoseStamp;
}

const Matrix4& SceneObject::GetWorldMatrix() const {
    UpdateWorldPose();
    return m_WorldMatrix;
}

Quaternion SceneObject::GetRotation() const {
    UpdateWorldPose();
    return m_WorldRotation;
}

uint32_t SceneObject::GetPoseStamp() const {
    // The stamp grows only when the pose is worked out, so a change nobody has read yet must be
    // taken in first.
    UpdateWorldPose();
    return m_PoseStamp;
}

Vector3 SceneObject::GetWorldScale() const {
    // Sends each axis through the world matrix, then takes the turn out again and reads the axis's
    // own component. A root scaled by (2, 3, 4) gives those numbers however it is turned, and a
    // negative scale can keep its sign.
    const Quaternion back = GetRotation().Inverse();
    return {(back * TransformVector(Vector3::Right)).x, (back * TransformVector(Vector3::Up)).y,
            (back * TransformVector(Vector3::Forward)).z};
}

void SceneObject::SetPosition(Vector3 position) {
    // For a root the parent is the holder, whose InverseTransformPoint gives the point back
    // unchanged.
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_Parent ? m_Parent->GetRotation().Inverse() * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::Rotate(Vector3 eulerAngles) {
    SetLocalRotation(m_LocalRotation * Quaternion::Euler(eulerAngles));
}

void SceneObject::RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, worldAxis);
    // Turns the offset from the point and the object by the same amount. Half a turn about y
    // around the origin takes (3, 0, 0) to (-3, 0, 0).
    SetPose(worldPoint + turn * (GetPosition() - worldPoint), turn * GetRotation());
}

void SceneObject::LookAt(Vector3 worldPoint, Vector3 up) {
    // From its own position there is no direction to look in, so the rotation stays.
    if (worldPoint != GetPosition())
        SetRotation(Quaternion::LookRotation(worldPoint - GetPosition(), up));
}

// Step by step instead of by the inverse matrix, so that a scale of zero spoils only its own axis.
Vector3 SceneObject::InverseTransformVector(Vector3 world) const {
    if (m_IsHolder)
        return world;
    // Undoes the outermost ancestor first and this object last, each by its rotation and then its
    // scale. For an unturned root scaled by (2, 0, 1), the vector (4, 5, 6) becomes (2, 0, 6).
    Vector3 local =
        m_LocalRotation.Inverse() * (m_Parent ? m_Parent->InverseTransformVector(world) : world);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_LocalScale[axis] != 0 ? local[axis] / m_LocalScale[axis] : 0;
    return local;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    return m_IsHolder ? world : InverseTransformVector(world - GetPosition());
}

Vector3 SceneObject::InverseTransformDirection(Vector3 world) const {
    return GetRotation().Inverse() * world;
}

}
