/*
 * Builds the shapes behind Shape's factory functions, each joining a Bullet shape for the solver
 * with ray casts and triangle lists of its own. Sizes arrive scaled, and everything here is in the
 * shape's own space. Boxes and capsules compute their ray hits directly; a surface searches a tree
 * of triangles, and a hull inherits that for rays while the solver gets its solid. Ray casts hit
 * only where a ray enters from outside, so one that starts within a solid finds nothing.
 */
#include "engine/physics3d/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Engine {

namespace {

/// The solver rounds corners by this much.
constexpr float Skin = 0.004f;
// Gives flat or empty sizes some thickness: a side of 0 becomes 0.001.
constexpr float LeastHalfSize = 0.0005f;
// A ring has 12 steps of 30 degrees, and pole to pole there are 6 steps of 30 degrees.
constexpr int RoundSegments = 12;
constexpr int RoundRings = 6;

// Both triangles keep the order of the corners, so the caller decides which side is the front.
void AddQuad(std::vector<Vector3>& triangles, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// How far along a line one enters the ball, or endless tube, that `offset` is measured from.
std::optional<float> EnterRound(Vector3 offset, Vector3 direction, float radius) {
    // `direction` need not have unit length: the result counts in multiples of it, so a flattened
    // ray still gives distances along the full one.
    const float speedSquared = direction.SquaredLength();
    // A line along the tube's axis never enters through its side.
    if (speedSquared < VectorTolerance * VectorTolerance)
        return std::nullopt;
    // From an offset of (0, 0, -3) along (0, 0, 1) with radius 1, the nearest point is at 3 and
    // `slack` is 1, which gives 2. Starting inside gives a negative result.
    const float nearestAt = -Vector3::Dot(offset, direction) / speedSquared;
    const float slack = radius * radius - (offset + direction * nearestAt).SquaredLength();
    if (slack < 0)
        return std::nullopt;
    return nearestAt - std::sqrt(slack / speedSquared);
}

std::optional<SurfaceHit> RaycastTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    constexpr float EdgeTolerance = 1e-5f;
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    // Positive only when the ray meets the front. A triangle without area has a normal of 0 and
    // ends here too, so the divisions below are sound.
    const float facing = -Vector3::Dot(ray.direction, normal);
    if (facing <= 0)
        return std::nullopt;
    const Vector3 offset = ray.origin - a;
    const Vector3 twist = Vector3::Cross(offset, ray.direction);
    // With a = 0, b = (0, 1, 0), c = (1, 0, 0) and a ray from (0.2, 0.3, -2) along z, the shares
    // are 0.3 toward b and 0.2 toward c, at distance 2.
    const float towardB = Vector3::Dot(c - a, twist) / facing;
    const float towardC = -Vector3::Dot(b - a, twist) / facing;
    const float distance = Vector3::Dot(offset, normal) / facing;
    // The tolerance widens each triangle a little, so that a ray at a shared edge does not slip
    // between two of them.
    if (distance < 0 || std::min(towardB, towardC) < -EdgeTolerance ||
        towardB + towardC > 1 + EdgeTolerance)
        return std::nullopt;
    return SurfaceHit{ray.GetPoint(distance), normal / normal.Length(), distance};
}

// Lets a callable receive the triangles that Bullet's tree finds.
template <class Visit>
struct TriangleVisitor : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }

    Visit visit;
};

class BoxShape : public Shape {
public:
    explicit BoxShape(Vector3 halfSize) : m_HalfSize(halfSize), m_Solid(ToBullet(halfSize)) {
        // Bullet takes a box's margin out of its inside, so it must not exceed the smallest half
        // size: a plate 0.001 thick gets 0.0005 instead of Skin.
        m_Solid.setMargin(std::min({Skin, halfSize.x, halfSize.y, halfSize.z}));
    }

    btCollisionShape& GetSolverShape() override { return m_Solid; }

    std::vector<Vector3> ListTriangles() const override {
        std::vector<Vector3> triangles;
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                Vector3 out, across, along;
                out[axis] = m_HalfSize[axis] * side;
                // `across` changes sign with the side, which keeps the corners in the same order
                // seen from outside on opposite faces.
                across[(axis + 1) % 3] = m_HalfSize[(axis + 1) % 3] * side;
                along[(axis + 2) % 3] = m_HalfSize[(axis + 2) % 3];
                AddQuad(triangles, out - across - along, out + across - along, out + across + along,
                        out - across + along);
            }
        }
        return triangles;
    }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) override {
        // The ray is inside the box between the last near plane it crosses and the first far one.
        // From x = -3 along x toward a half size of 1, it enters at 2 and leaves at 4, with a
        // normal of -1 in x.
        float enter = -Math::Infinity;
        // Starting from `length` makes the final comparison reject hits beyond it as well.
        float leave = length;
        Vector3 normal;
        for (int axis = 0; axis < 3; ++axis) {
            const float speed = ray.direction[axis];
            // A ray parallel to these two faces never crosses them: it is between them all the way
            // or misses.
            if (speed == 0) {
                if (std::abs(ray.origin[axis]) > m_HalfSize[axis])
                    return std::nullopt;
                continue;
            }
            const float farSide = std::copysign(m_HalfSize[axis], speed);
            leave = std::min(leave, (farSide - ray.origin[axis]) / speed);
            if (const float at = (-farSide - ray.origin[axis]) / speed; at > enter) {
                enter = at;
                normal = {};
                normal[axis] = -Math::Sign(speed);
            }
        }
        if (enter < 0 || enter > leave)
            return std::nullopt;
        return SurfaceHit{ray.GetPoint(enter), normal, enter};
    }

private:
    Vector3 m_HalfSize;
    btBoxShape m_Solid;
};

// A capsule about the y axis, where `halfShaft` runs from the middle to the centre of a round end.
// Without a shaft it is a ball.
class CapsuleShape : public Shape {
public:
    CapsuleShape(float radius, float halfShaft) : m_Radius(radius), m_HalfShaft(halfShaft) {
        if (halfShaft > 0)
            m_Solid = std::make_unique<btCapsuleShape>(radius, halfShaft * 2);
        else
            m_Solid = std::make_unique<btSphereShape>(radius);
    }

    btCollisionShape& GetSolverShape() override { return *m_Solid; }

    Bounds GetBounds(const btTransform& pose) override {
        // The second column is the shaft's direction after the turn. Upright, with radius 0.5 and
        // half shaft 0.5, the extents are (0.5, 1, 0.5).
        const btVector3 shaft = pose.getBasis().getColumn(1).absolute() * m_HalfShaft;
        return {FromBullet(pose.getOrigin()), FromBullet(shaft) + Vector3::One * m_Radius};
    }

    std::vector<Vector3> ListTriangles() const override {
        // The equator is there twice, once for each end.
        const auto corner = [&](int ring, int segment) {
            const bool isUpper = ring <= RoundRings / 2;
            // Rings 0 to 3 go from 0 to 90 degrees and rings 4 to 7 from 90 to 180, so the quads
            // between 3 and 4 form the shaft.
            const float pitch = 180.0f * (isUpper ? ring : ring - 1) / RoundRings;
            const Quaternion turn = Quaternion::Euler(pitch, 360.0f * segment / RoundSegments, 0);
            return turn * Vector3::Up * m_Radius +
                   Vector3::Up * (isUpper ? m_HalfShaft : -m_HalfShaft);
        };
        std::vector<Vector3> triangles;
        // Goes one past RoundRings because of the doubled equator. At the poles two corners of a
        // quad coincide, leaving one of its triangles without area.
        for (int ring = 0; ring <= RoundRings; ++ring) {
            for (int segment = 0; segment < RoundSegments; ++segment)
                AddQuad(triangles, corner(ring, segment), corner(ring + 1, segment),
                        corner(ring + 1, segment + 1), corner(ring, segment + 1));
        }
        return triangles;
    }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) override {
        // Tries an endless tube around the shaft first, by ignoring `y`.
        std::optional<float> enter =
            EnterRound(ray.origin.WithY(0), ray.direction.WithY(0), m_Radius);
        // A ray that enters the tube past an end of the shaft can only enter the capsule through
        // that end's ball. One along the shaft has no entry into the tube, and meets the end it
        // comes from: going down, the upper one.
        if (!enter || std::abs(ray.GetPoint(*enter).y) > m_HalfShaft) {
            const float side = Math::Sign(enter ? ray.GetPoint(*enter).y : -ray.direction.y);
            enter =
                EnterRound(ray.origin - Vector3::Up * m_HalfShaft * side, ray.direction, m_Radius);
        }
        if (!enter || *enter < 0 || *enter > length)
            return std::nullopt;
        const Vector3 point = ray.GetPoint(*enter);
        // The normal points away from the nearest point of the shaft, which suits both the side
        // and the ends.
        const Vector3 onShaft = Vector3::Up * std::clamp(point.y, -m_HalfShaft, m_HalfShaft);
        return SurfaceHit{point, (point - onShaft).Normalized(), *enter};
    }

private:
    float m_Radius;
    float m_HalfShaft;
    std::unique_ptr<btConvexShape> m_Solid;
};

class SurfaceShape : public Shape {
public:
    // Needs at least one triangle, as the bounds start from the first corner; Shape::Surface() and
    // Shape::Hull() return null before it comes to that. `m_Corners` is declared first and so is
    // filled before the bounds read it.
    explicit SurfaceShape(std::vector<Vector3> triangles)
        : m_Corners(std::move(triangles)), m_Bounds{m_Corners.front(), {}} {
        for (const Vector3 corner : m_Corners)
            m_Bounds.Encapsulate(corner);
    }

    bool IsConvex() const override { return false; }
    btCollisionShape& GetSolverShape() override { return GetTree(); }
    std::vector<Vector3> ListTriangles() const override { return m_Corners; }

    // Triangles are numbered in the order of the corners, which the tree's indices keep too.
    btVector3 GetTriangleNormal(int triangle) const override {
        const Vector3* corners = &m_Corners.at(triangle * 3);
        return ToBullet(Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]))
            .safeNormalize();
    }

    // Leaves the tree unbuilt, which asking the solver shape for its bounds would not.
    Bounds GetBounds(const btTransform& pose) override { return TransformBounds(m_Bounds, pose); }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) override {
        // No corner is farther from the origin than this, so an infinite ray gets a finite end for
        // the tree.
        const float farthest =
            Vector3::Distance(ray.origin, m_Bounds.center) + m_Bounds.extents.Length();
        std::optional<SurfaceHit> nearest;
        TriangleVisitor visitor([&](const btVector3* corners) {
            const std::optional<SurfaceHit> hit = RaycastTriangle(
                ray, FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
            // Keeps the nearest hit within the true length, as the tree reports triangles in no
            // useful order and its ray runs on by Skin.
            if (hit && hit->distance <= (nearest ? nearest->distance : length))
                nearest = hit;
        });
        GetTree().performRaycast(&visitor, ToBullet(ray.origin),
                                 ToBullet(ray.GetPoint(std::min(length, farthest) + Skin)));
        return nearest;
    }

    void VisitPieces(const Bounds& region, const PieceVisitor& visit) override {
        TriangleVisitor visitor([&](const btVector3* corners) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Gaps are measured to the triangle itself, without Bullet's default margin. The
            // triangle lasts only for the visit.
            triangle.setMargin(0);
            visit(triangle);
        });
        GetTree().processAllTriangles(&visitor, ToBullet(region.Min()), ToBullet(region.Max()));
    }

private:
    /// Built on first use, as most of a scene's surfaces are never asked anything.
    btBvhTriangleMeshShape& GetTree() {
        if (!m_Tree) {
            m_Indices.resize(m_Corners.size());
            // No corners are shared, so the indices simply count up.
            std::iota(m_Indices.begin(), m_Indices.end(), 0);
            const int count = static_cast<int>(m_Corners.size());
            // Bullet keeps pointers to both arrays, and the tree to this view of them. Neither
            // vector may change, nor this object move, once the tree is built.
            m_Triangles.emplace(count / 3, m_Indices.data(), int{3 * sizeof(int)}, count,
                                &m_Corners.front().x, int{sizeof(Vector3)});
            m_Tree.emplace(&*m_Triangles, true);
        }
        return *m_Tree;
    }

    std::vector<Vector3> m_Corners;
    Bounds m_Bounds;
    std::vector<int> m_Indices;
    std::optional<btTriangleIndexVertexArray> m_Triangles;
    std::optional<btBvhTriangleMeshShape> m_Tree;
};

// The inherited triangles answer rays and bounds, while the solver and the gap measurements use
// the solid.
class HullShape : public SurfaceShape {
public:
    HullShape(std::vector<Vector3> triangles, const btAlignedObjectArray<btVector3>& points)
        : SurfaceShape(std::move(triangles)),
          m_Solid(&points[0].x(), points.size(), sizeof(btVector3)) {
        m_Solid.setMargin(Skin);
        // The constructor stored bounds with the default margin, so they are computed again with
        // the new one.
        m_Solid.recalcLocalAabb();
    }

    bool IsConvex() const override { return true; }
    btCollisionShape& GetSolverShape() override { return m_Solid; }
    void VisitPieces(const Bounds&, const PieceVisitor& visit) override { visit(m_Solid); }

private:
    btConvexHullShape m_Solid;
};

}

Bounds TransformBounds(const Bounds& bounds, const btTransform& pose) {
    // The absolute basis gives the box that encloses the turned one: extents of (1, 2, 3) turned
    // 90 degrees about z become (2, 1, 3).
    return {FromBullet(pose(ToBullet(bounds.center))),
            FromBullet(pose.getBasis().absolute() * ToBullet(bounds.extents))};
}

Bounds SweptBounds(Bounds bounds, Vector3 way) {
    // The box around start and end also holds all between them, as the way is straight. Extents of
    // 1 about 0, moved by 5 along x, reach from -1 to 6.
    bounds.Encapsulate(Bounds{bounds.center + way, bounds.extents});
    return bounds;
}

std::unique_ptr<Shape> Shape::Box(Vector3 size) {
    const Vector3 halfSize = Vector3::Max(size, -size) / 2;
    return std::make_unique<BoxShape>(Vector3::Max(halfSize, Vector3::One * LeastHalfSize));
}

std::unique_ptr<Shape> Shape::Capsule(float radius, float height) {
    radius = std::max(std::abs(radius), LeastHalfSize);
    // Radius 0.5 and height 2 leave a half shaft of 0.5. A height below twice the radius gives a
    // ball, never a shorter shape.
    return std::make_unique<CapsuleShape>(radius, std::max(std::abs(height) / 2 - radius, 0.0f));
}

std::unique_ptr<Shape> Shape::Surface(std::vector<Vector3> triangles) {
    if (triangles.empty())
        return nullptr;
    return std::make_unique<SurfaceShape>(std::move(triangles));
}

std::unique_ptr<Shape> Shape::Hull(const std::vector<Vector3>& points) {
    if (points.empty())
        return nullptr;
    btConvexHullComputer hull;
    // The two zeros ask for a hull that is not shrunk.
    hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);

    std::vector<Vector3> triangles;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int fanCentre = first->getSourceVertex();
        // Cuts each face into a fan around its first corner. A face 0, 1, 2, 3 gives (0, 1, 2) and
        // (0, 2, 3), and ends at the edge that leads back to 0.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != fanCentre;
             edge = edge->getNextEdgeOfFace()) {
            for (const int corner : {fanCentre, edge->getSourceVertex(), edge->getTargetVertex()})
                triangles.push_back(FromBullet(hull.vertices[corner]));
        }
    }
    // Points that span no face make no shape.
    if (triangles.empty())
        return nullptr;
    // The solid gets just the hull's own corners, not all the points given.
    return std::make_unique<HullShape>(std::move(triangles), hull.vertices);
}

Bounds Shape::GetBounds(const btTransform& pose) {
    btVector3 low, high;
    GetSolverShape().getAabb(pose, low, high);
    return Bounds::FromMinMax(FromBullet(low), FromBullet(high));
}

// A convex shape is a single piece, visited whatever the region. The cast would be wrong for a
// surface, which overrides this.
void Shape::VisitPieces(const Bounds&, const PieceVisitor& visit) {
    visit(static_cast<const btConvexShape&>(GetSolverShape()));
}

}
