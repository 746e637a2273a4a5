#pragma once

#include "engine/physics3d/bullet_math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;
class btConvexShape;

namespace Engine {

/// Where a ray or a moving shape meets a surface.
struct SurfaceHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The box around `bounds` once it is moved and turned.
Bounds TransformBounds(const Bounds& bounds, const btTransform& pose);

/// The box around all that `bounds` passes through on its way.
Bounds SweptBounds(Bounds bounds, Vector3 way);

/// A solid of fixed size about its own origin. Triangles are three corners each, clockwise seen
/// from outside.
class Shape {
public:
    using PieceVisitor = std::function<void(const btConvexShape&)>;

    static std::unique_ptr<Shape> Box(Vector3 size);
    /// Along y. `height` includes the round ends, and 0 gives a ball.
    static std::unique_ptr<Shape> Capsule(float radius, float height);
    /// The surface itself, which has no inside. Null without triangles.
    static std::unique_ptr<Shape> Surface(std::vector<Vector3> triangles);
    /// The smallest convex solid around the points. Null when they lie on one line.
    static std::unique_ptr<Shape> Hull(const std::vector<Vector3>& points);

    virtual ~Shape() = default;

    virtual bool IsConvex() const { return true; }
    virtual btCollisionShape& GetSolverShape() = 0;
    virtual Bounds GetBounds(const btTransform& pose);
    virtual std::vector<Vector3> ListTriangles() const = 0;

    /// Only for a shape that is not convex.
    virtual btVector3 GetTriangleNormal(int triangle) const { return {0, 0, 0}; }

    /// Meets only the outside of the surface, so a ray that starts inside passes out unseen.
    virtual std::optional<SurfaceHit> Raycast(const Ray& ray, float length) = 0;
    /// Visits the convex pieces that may reach into a region.
    virtual void VisitPieces(const Bounds& region, const PieceVisitor& visit);
};

/// A shape at its place in the world.
struct PlacedShape {
    Shape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    Bounds GetBounds() const { return shape->GetBounds(pose); }
    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Two surfaces never overlap: one of the shapes must be convex.
    bool Overlaps(const PlacedShape& other) const;
    /// Where a convex shape that moves along `direction` first touches this one.
    std::optional<SurfaceHit> Sweep(const PlacedShape& mover, Vector3 direction,
                                    float length) const;
};

}
