#pragma once

#include "engine/base/math/matrix.h"
#include "engine/physics/contact.h"
#include "engine/physics2d/convex_pieces.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include <memory>

namespace Engine {

inline b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Degrees counter-clockwise, read from the up axis, so that facing the other way is no turn.
float AngleInPlane(Quaternion rotation);
Quaternion TurnInPlane(float degrees);

/// A flat shape as the solver needs it: in convex pieces. All that is added passes through the
/// placement first, and what has no size is left out.
class Figure {
public:
    explicit Figure(const Matrix4& placement = {}) : m_Placement(placement) {}

    void AddBox(Vector2 size);
    void AddCircle(float radius);
    /// By its full length and its full width, which stand at a right angle.
    void AddCapsule(Vector2 length, Vector2 width);
    void AddOutlines(std::vector<Polygon> outlines);
    void AddLine(const std::vector<Vector2>& points);

    const Matrix4& GetPlacement() const { return m_Placement; }
    const std::vector<std::unique_ptr<b2Shape>>& GetPieces() const { return m_Pieces; }
    b2AABB GetBounds(const b2Transform& frame) const;
    /// For a point outside the figure.
    Vector2 ClosestPoint(const b2Transform& frame, Vector2 point) const;

private:
    Vector2 Place(Vector2 point) const { return m_Placement.MultiplyPoint(point).XY(); }
    Vector2 Stretch(Vector2 vector) const { return m_Placement.MultiplyVector(vector).XY(); }
    void AddPlacedCircle(Vector2 center, float radius);
    void AddPlacedParallelogram(Vector2 center, Vector2 halfSideA, Vector2 halfSideB);
    void AddPlacedConvex(const Polygon& corners);

    Matrix4 m_Placement;
    std::vector<std::unique_ptr<b2Shape>> m_Pieces;
};

/// Where two pieces touch, as `a` sees it.
std::vector<ContactPointOf<Vector3>> FindContactPoints(const b2Shape& a, const b2Transform& frameA,
                                                       const b2Shape& b, const b2Transform& frameB);

}
