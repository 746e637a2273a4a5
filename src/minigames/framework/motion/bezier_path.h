#pragma once

#include "minigames/framework/motion/property_motions.h"

namespace Dudu {

/// One cubic curve for a `BezierPathMotion`. Each tangent is an offset from its end.
class BezierPath : public Behaviour {
public:
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 tangentStart;
    Vector3 tangentEnd;
    /// The positions count from where the moved object sets out.
    bool isLocal = false;

    /// The curve runs from 0 to 1, and goes on beyond.
    Vector3 GetPositionAtPoint(float t) const;
    /// Measured along so many straight pieces.
    float GetPathLength(int precision = 10) const;

    LUM_TYPE(BezierPath)
};

/// Moves an object along a path; `currentValue` is its point on it.
class BezierPathMotion : public PropertyMotion<float, SceneObject> {
public:
    void SetParameters(Ref<SceneObject> object, Ref<BezierPath> path, float startPoint,
                       float targetPoint);
    void Reset() override { EaseEquationMotion::Reset(); }

private:
    bool HasTarget() const override { return m_Owner && m_Path; }
    void Write(float point) override;

    Ref<BezierPath> m_Path;
    Vector3 m_Offset;
};

}
