#pragma once

// Motions that take one step of their rule in each update, however long the update is.

#include "minigames/framework/motion/motion.h"

namespace Dudu {

/// Steps an object, and marks itself destroyed when that is gone.
class SteppedMotion : public Motion {
protected:
    void Aim(Ref<SceneObject> object, bool isLocal);
    /// Ahead of the first step.
    virtual void Begin() {}
    virtual void Step() = 0;

    Ref<SceneObject> m_Object;
    bool m_IsLocal = true;
    bool m_HasBegun = false;

private:
    void PlayNextFrame() final;
};

/// Swings about the value of its first frame, and leaves the object where the last step put it.
class SwingMotion : public SteppedMotion {
public:
    /// `speed` is in radians for each update.
    void SetParameters(Vector3 offsetAmount, float speed, float phase, Ref<SceneObject> object,
                       bool isLocal = true);

protected:
    virtual void ApplyOffset(Vector3 offset) = 0;

private:
    void Step() final;

    Vector3 m_OffsetAmount;
    float m_Speed = 0;
    float m_Phase = 0;
};

class ShakePositionMotion : public SwingMotion {
    void Begin() override;
    void ApplyOffset(Vector3 offset) override;

    Vector3 m_StartPosition;
};

class ShakeRotationMotion : public SwingMotion {
    void Begin() override;
    void ApplyOffset(Vector3 offset) override;

    Quaternion m_StartRotation;
};

class BounceScaleMotion : public SwingMotion {
    void Begin() override { m_StartScale = m_Object->GetLocalScale(); }
    void ApplyOffset(Vector3 offset) override { m_Object->SetLocalScale(m_StartScale + offset); }

    Vector3 m_StartScale;
};

class SpinMotion : public SteppedMotion {
public:
    /// Degrees for each update.
    Vector3 roationSpeed;

    void SetParameters(Vector3 rotationSpeed, Ref<SceneObject> object, bool isLocal);

private:
    void Step() override;
};

/// Springs towards a target, and ends with its duration wherever the spring then is.
class SpringMotion : public SteppedMotion {
public:
    float spring = 0.9f;
    /// The share of the velocity that each update keeps.
    float friction = 0.8f;

    void Reset() override;

protected:
    virtual Vector3 Read() const = 0;
    virtual void Write(Vector3 value) = 0;

    Vector3 m_Target;

private:
    void Begin() final;
    void Step() final;

    Vector3 m_Start;
    Vector3 m_Current;
    Vector3 m_Velocity;
};

class SpringPositionMotion : public SpringMotion {
public:
    void SetParameters(Vector3 targetPosition, Ref<SceneObject> object, bool isLocal);

private:
    Vector3 Read() const override;
    void Write(Vector3 value) override;
};

class SpringScaleMotion : public SpringMotion {
public:
    void SetParameters(Vector3 targetScale, Ref<SceneObject> object, float springFactor = 0.8f,
                       float frictionFactor = 0.5f);

private:
    Vector3 Read() const override { return m_Object->GetLocalScale(); }
    void Write(Vector3 value) override { m_Object->SetLocalScale(value); }
};

}
