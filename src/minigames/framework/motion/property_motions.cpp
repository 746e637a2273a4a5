/*
 * Ties the eased motions to real properties through pairs of Read and Write, and compiles the
 * common template instances. SetParameters stores the owner and the goal; ValueMotion later calls
 * Read for the start and Write for each eased value. The colour motions of graphics and sprites,
 * and the volume motion, also take a start as soon as they get their parameters. The curve motion
 * stands apart: it evaluates its own copy of a curve and writes to no owner.
 */
#include "minigames/framework/motion/property_motions.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace Dudu {

// These definitions answer the extern declarations in the header. The two lists must stay in step:
// an instance declared there but not defined here leaves its users with unresolved symbols at link
// time.
template class ValueMotion<float>;
template class ValueMotion<Vector2>;
template class ValueMotion<Vector3>;
template class ValueMotion<Quaternion>;
template class ValueMotion<Color>;
template class PropertyMotion<float, Graphic>;
template class PropertyMotion<float, CanvasGroup>;
template class PropertyMotion<Vector2, RectTransform>;
template class PropertyMotion<Vector3, SceneObject>;
template class PropertyMotion<Quaternion, SceneObject>;
template class PropertyMotion<Color, Graphic>;
template class FreeValueMotion<float>;
template class FreeValueMotion<Vector3>;
template class FreeValueMotion<Color>;

// `m_Owner` is dereferenced unchecked in the Read and Write overrides, because ValueMotion asks
// HasTarget before it calls either.
Vector3 ScaleMotion::Read() const {
    return m_Owner->GetLocalScale();
}

void ScaleMotion::Write(Vector3 value) {
    m_Owner->SetLocalScale(value);
}

Vector2 AnchoredPositionMotion::Read() const {
    return m_Owner->GetAnchoredPosition();
}

void AnchoredPositionMotion::Write(Vector2 value) {
    m_Owner->SetAnchoredPosition(value);
}

void AnimationCurveMotion::SetParameters(const Curve& animationCurve, float startValue,
                                         float targetValue) {
    // The address of the caller's curve serves as identity, so two motions given the same curve
    // object count as having one target. Playback reads the copy, and later edits to the original
    // do not reach it.
    targetObject = MotionTarget::At(&animationCurve);
    m_Curve = animationCurve;
    m_StartValue = startValue;
    m_TargetValue = targetValue;
}

void AnimationCurveMotion::ApplyValue(float progress) {
    // The start and target are times on the curve, not values of it: from 0 to 2, a progress of
    // 0.5 evaluates the curve at 1. The lerp is unclamped, so an overshooting ease may ask for a
    // time outside that range. An empty curve ends the motion and leaves `currentValue` as it was.
    if (m_Curve.keys.empty())
        isDestroyed = true;
    else
        currentValue = m_Curve.Evaluate(Math::LerpUnclamped(m_StartValue, m_TargetValue, progress));
}

Vector3 ObjectPose::GetPosition(const SceneObject& object, bool isLocal) {
    return isLocal ? object.GetLocalPosition() : object.GetPosition();
}

void ObjectPose::SetPosition(SceneObject& object, Vector3 position, bool isLocal) {
    isLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

Quaternion ObjectPose::GetRotation(const SceneObject& object, bool isLocal) {
    return isLocal ? object.GetLocalRotation() : object.GetRotation();
}

void ObjectPose::SetRotation(SceneObject& object, Quaternion rotation, bool isLocal) {
    isLocal ? object.SetLocalRotation(rotation) : object.SetRotation(rotation);
}

// The target must be given in the space that `isLocal` selects, as Read and Write use that same
// space.
void PositionMotion::SetParameters(Vector3 targetPosition, Ref<SceneObject> object, bool isLocal) {
    Aim(targetPosition, object);
    m_IsLocal = isLocal;
}

Vector3 PositionMotion::Read() const {
    return ObjectPose::GetPosition(*m_Owner, m_IsLocal);
}

void PositionMotion::Write(Vector3 value) {
    ObjectPose::SetPosition(*m_Owner, value, m_IsLocal);
}

void RotationMotion::SetParameters(Quaternion targetRotation, Ref<SceneObject> object,
                                   bool isLocal) {
    Aim(targetRotation, object);
    m_IsLocal = isLocal;
}

// Angles become an orientation here, so whole turns are lost: 360 degrees about z is no turn at
// all, and 270 degrees from rest goes 90 the other way.
void RotationMotion::SetParameters(Vector3 targetAngles, Ref<SceneObject> object, bool isLocal) {
    SetParameters(Quaternion::Euler(targetAngles), object, isLocal);
}

Quaternion RotationMotion::Read() const {
    return ObjectPose::GetRotation(*m_Owner, m_IsLocal);
}

void RotationMotion::Write(Quaternion value) {
    ObjectPose::SetRotation(*m_Owner, value, m_IsLocal);
}

void AnchoredPositionMotion::SetParameters(Vector2 targetPosition, Ref<RectTransform> rect) {
    Aim(targetPosition, rect);
    // Aim has made the rectangle itself the target. Naming its object instead lets a search by
    // that object find this motion; a null rectangle has no object to ask.
    if (rect)
        targetObject = rect->GetObject();
}

float AlphaGraphicMotion::Read() const {
    return m_Owner->GetAlpha();
}

void AlphaGraphicMotion::Write(float value) {
    m_Owner->SetAlpha(value);
}

float AlphaCanvasGroupMotion::Read() const {
    return m_Owner->GetAlpha();
}

void AlphaCanvasGroupMotion::Write(float value) {
    m_Owner->SetAlpha(value);
}

float AlphaSpriteRendererMotion::Read() const {
    return m_Owner->GetColor().a;
}

void AlphaSpriteRendererMotion::Write(float value) {
    m_Owner->SetAlpha(value);
}

void ColorGraphicMotion::SetParameters(Ref<Graphic> graphic, Color targetColor) {
    Aim(targetColor, graphic);
    // Reading the colour now gives the motion a start before it plays, so a reset with
    // `resetFromStart` already has a colour to restore. It must follow Aim, which sets the owner
    // that is read; with a null owner nothing is read.
    OnBeforeStart();
}

Color ColorGraphicMotion::Read() const {
    return m_Owner->GetColor();
}

void ColorGraphicMotion::Write(Color value) {
    m_Owner->SetColor(value);
}

void ColorSpriteRendererMotion::SetParameters(Ref<SpriteRenderer> renderer, Color targetColor) {
    Aim(targetColor, renderer);
    // As for graphics, the start is taken at once and needs the owner that Aim has just stored.
    OnBeforeStart();
}

Color ColorSpriteRendererMotion::Read() const {
    return m_Owner->GetColor();
}

void ColorSpriteRendererMotion::Write(Color value) {
    m_Owner->SetColor(value);
}

void AudioSourceVolumeMotion::SetParameters(Ref<AudioSource> audioSource, float targetVolume) {
    Aim(targetVolume, audioSource);
    // `startValue` and `currentValue` hold the source's present volume from here on, instead of
    // zero until the first playing frame.
    OnBeforeStart();
}

float AudioSourceVolumeMotion::Read() const {
    return m_Owner->GetVolume();
}

void AudioSourceVolumeMotion::Write(float value) {
    m_Owner->SetVolume(value);
}

}
