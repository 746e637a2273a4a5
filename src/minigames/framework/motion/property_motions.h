/*
 * Moves values from a start to a target along an ease, in three layers. ValueMotion holds the
 * range and does the interpolation, PropertyMotion adds an owner whose property is read and
 * written, and FreeValueMotion hands the value to listeners instead. A concrete class supplies
 * SetParameters and, where it has an owner, Read and Write. SetParameters has to come before the
 * first frame, since without an owner a property motion ends itself.
 */
#pragma once

// The eased motions. Each takes its start value on its first playing frame, and marks itself
// destroyed when its target is gone.

#include "minigames/framework/motion/ease.h"

namespace Engine {
// Declared only, so that including this header does not pull in the components; the Read and Write
// bodies that need the full types are in property_motions.cpp.
class AudioSource;
class CanvasGroup;
class Graphic;
class SpriteRenderer;
}

namespace Dudu {

/// Eases a value from a start to a target. A subclass ties it to a property.
template <class T>
class ValueMotion : public EaseEquationMotion {
public:
    T startValue{};
    T targetValue{};
    // The last value computed. It equals the start after SetRange, and keeps its last value when
    // the target is lost.
    T currentValue{};

    void Reset() override {
        EaseEquationMotion::Reset();
        // Without a known start, a motion reset before it ever played would write a default value,
        // such as a scale of zero.
        if (resetFromStart && m_HasStartValue && HasTarget())
            Write(currentValue = startValue);
    }

protected:
    virtual bool HasTarget() const { return true; }
    // By default the start reads back as itself, so a range given through SetRange survives
    // OnBeforeStart.
    virtual T Read() const { return startValue; }
    virtual void Write(T value) {}

    void SetRange(T start, T target) {
        currentValue = startValue = start;
        targetValue = target;
        m_HasStartValue = true;
    }

    // Takes the start afresh from the property and keeps the goal, so whatever moved the property
    // since the motion was made is respected.
    void OnBeforeStart() override {
        if (HasTarget())
            SetRange(Read(), targetValue);
    }

    // `progress` is already eased and may pass 1: from 10 to 20, a progress of 1.1 gives 21. When
    // the owner is gone nothing is written, and `isDestroyed` tells the manager to drop the
    // motion.
    void ApplyValue(float progress) override {
        if (!HasTarget()) {
            isDestroyed = true;
            return;
        }
        // The test is made at compile time, so a quaternion needs no addition or scaling of its
        // own, and the other types need no Slerp.
        if constexpr (std::is_same_v<T, Quaternion>)
            currentValue = Quaternion::Slerp(startValue, targetValue, progress);
        else
            currentValue = startValue + (targetValue - startValue) * progress;
        Write(currentValue);
    }

private:
    // Set by SetRange and not cleared by a reset, so a motion can be put back to its start again
    // and again.
    bool m_HasStartValue = false;
};

/// Eases one property of an object or component.
template <class T, class Owner>
class PropertyMotion : public ValueMotion<T> {
public:
    Ref<Owner> GetOwner() const { return m_Owner; }

protected:
    // Stores the goal and the owner, and makes the owner the identity by which overlaps are found.
    // It does not read the property, so `startValue` is not yet meaningful after it.
    void Aim(T target, Ref<Owner> owner) {
        this->targetValue = target;
        this->targetObject = m_Owner = owner;
    }
    bool HasTarget() const override { return bool(m_Owner); }

    Ref<Owner> m_Owner;
};

/// Eases a value that belongs to nobody: listen to `onApply`, or read `currentValue` in `onUpdate`.
template <class T>
class FreeValueMotion : public ValueMotion<T> {
public:
    Event<T> onApply;

    void SetParameters(T start, T target) { this->SetRange(start, target); }

protected:
    // The base runs first, so listeners get this frame's value. A reset does not pass through
    // here: with `resetFromStart` it sets `currentValue` back but raises no `onApply`.
    void ApplyValue(float progress) override {
        ValueMotion<T>::ApplyValue(progress);
        onApply(this->currentValue);
    }
};

class NumberMotion : public FreeValueMotion<float> {};

class Vector3Motion : public FreeValueMotion<Vector3> {};

class ColorMotion : public FreeValueMotion<Color> {
public:
    // Another name for this object's own `currentValue`. It cannot end up referring to another
    // motion's value, because motions are not copyable.
    const Color& currentColor = currentValue;
};

/// `currentValue` is a curve's value at an eased time. The curve is the target; it is copied.
class AnimationCurveMotion : public EaseEquationMotion {
public:
    float currentValue = 0;

    void SetParameters(const Curve& animationCurve, float startValue, float targetValue);

private:
    void ApplyValue(float progress) override;

    Curve m_Curve;
    // Both ends are positions along the curve's time axis, between which the eased progress moves.
    float m_StartValue = 0;
    float m_TargetValue = 0;
};

/// An object's position or rotation, in its parent's space or in the world.
struct ObjectPose {
    static Vector3 GetPosition(const SceneObject& object, bool isLocal);
    static void SetPosition(SceneObject& object, Vector3 position, bool isLocal);
    static Quaternion GetRotation(const SceneObject& object, bool isLocal);
    static void SetRotation(SceneObject& object, Quaternion rotation, bool isLocal);
};

class PositionMotion : public PropertyMotion<Vector3, SceneObject> {
public:
    // World space is the default, so a target taken from a local position needs `isLocal` set.
    void SetParameters(Vector3 targetPosition, Ref<SceneObject> object, bool isLocal = false);

private:
    Vector3 Read() const override;
    void Write(Vector3 value) override;

    bool m_IsLocal = false;
};

class ScaleMotion : public PropertyMotion<Vector3, SceneObject> {
public:
    void SetParameters(Vector3 targetScale, Ref<SceneObject> object) { Aim(targetScale, object); }
    // The factor is a final scale and not a multiplier: 2 ends at 2 on each axis, even for an
    // object that was at 3.
    void SetParameters(float factor, Ref<SceneObject> object) {
        Aim(Vector3::One * factor, object);
    }

private:
    Vector3 Read() const override;
    void Write(Vector3 value) override;
};

/// Takes the shortest turn, and never passes its ends whatever the ease.
class RotationMotion : public PropertyMotion<Quaternion, SceneObject> {
public:
    void SetParameters(Quaternion targetRotation, Ref<SceneObject> object, bool isLocal = false);
    void SetParameters(Vector3 targetAngles, Ref<SceneObject> object, bool isLocal = false);

private:
    Quaternion Read() const override;
    void Write(Quaternion value) override;

    bool m_IsLocal = false;
};

/// Its target is the rectangle's object.
class AnchoredPositionMotion : public PropertyMotion<Vector2, RectTransform> {
public:
    void SetParameters(Vector2 targetPosition, Ref<RectTransform> rect);

private:
    Vector2 Read() const override;
    void Write(Vector2 value) override;
};

// A class of its own for overlaps too: a manager's default Add does not let it replace a plain
// AnchoredPositionMotion on the same object.
class UIPositionMotion : public AnchoredPositionMotion {
public:
    Vector2 GetTargetPosition() const { return targetValue; }
};

class AlphaGraphicMotion : public PropertyMotion<float, Graphic> {
public:
    void SetParameters(float targetAlpha, Ref<Graphic> graphic) { Aim(targetAlpha, graphic); }

private:
    float Read() const override;
    void Write(float value) override;
};

// Behaves as its base but counts as another class. By default an added AlphaImageMotion replaces
// only its own kind on the target, so an AlphaGraphicMotion already there keeps running and both
// write the alpha. The manager's Remove<AlphaGraphicMotion>() goes by inheritance and takes out
// both.
class AlphaImageMotion : public AlphaGraphicMotion {};

class TextAlphaMotion : public AlphaGraphicMotion {};

class AlphaCanvasGroupMotion : public PropertyMotion<float, CanvasGroup> {
public:
    void SetParameters(float targetAlpha, Ref<CanvasGroup> group) { Aim(targetAlpha, group); }

private:
    float Read() const override;
    void Write(float value) override;
};

class AlphaSpriteRendererMotion : public PropertyMotion<float, SpriteRenderer> {
public:
    void SetParameters(float targetAlpha, Ref<SpriteRenderer> renderer) {
        Aim(targetAlpha, renderer);
    }

private:
    float Read() const override;
    void Write(float value) override;
};

class ColorGraphicMotion : public PropertyMotion<Color, Graphic> {
public:
    // The owner comes first here, unlike in the alpha motions, and the present colour is taken as
    // the start at once.
    void SetParameters(Ref<Graphic> graphic, Color targetColor);

private:
    Color Read() const override;
    void Write(Color value) override;
};

class ColorImageMotion : public ColorGraphicMotion {};

class ColorSpriteRendererMotion : public PropertyMotion<Color, SpriteRenderer> {
public:
    void SetParameters(Ref<SpriteRenderer> renderer, Color targetColor);

private:
    Color Read() const override;
    void Write(Color value) override;
};

// Its PropertyMotion instance is not among the extern ones below, so the compiler generates it in
// the files that use it.
class AudioSourceVolumeMotion : public PropertyMotion<float, AudioSource> {
public:
    void SetParameters(Ref<AudioSource> audioSource, float targetVolume);

private:
    float Read() const override;
    void Write(float value) override;
};

// The motions that most games use, compiled once, in property_motions.cpp, in place of in every
// file that makes one.
extern template class ValueMotion<float>;
// Other combinations still work and are instantiated where they are used. A line added here needs
// its partner in property_motions.cpp.
extern template class ValueMotion<Vector2>;
extern template class ValueMotion<Vector3>;
extern template class ValueMotion<Quaternion>;
extern template class ValueMotion<Color>;
extern template class PropertyMotion<float, Graphic>;
extern template class PropertyMotion<float, CanvasGroup>;
extern template class PropertyMotion<Vector2, RectTransform>;
extern template class PropertyMotion<Vector3, SceneObject>;
extern template class PropertyMotion<Quaternion, SceneObject>;
extern template class PropertyMotion<Color, Graphic>;
extern template class FreeValueMotion<float>;
extern template class FreeValueMotion<Vector3>;
extern template class FreeValueMotion<Color>;

}
