/*
 * Builds convex Box2D shapes from simple descriptions and answers geometric questions about them.
 * The public Add methods bring their input through the placement, with Place for points and
 * Stretch for extents, and circles and polygons are then made by the AddPlaced methods. Everything
 * in m_Pieces is therefore in the figure's own frame, and GetBounds and ClosestPoint take a
 * transform to reach the world. FindContactPoints stands apart and works on two single shapes.
 */
#include "engine/physics2d/figure.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

namespace {

constexpr float LeastRadius = 1e-4f;
constexpr float LeastQuarterArea = 1e-6f;

/// The solver's tests take a line before a polygon, and a polygon before a circle.
int RankOf(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_edge ? 0 : shape.GetType() == b2Shape::e_polygon ? 1 : 2;
}

// The casts rely on RankOf(a) <= RankOf(b), which FindContactPoints ensures: a circle in front
// must have another circle behind it. Two lines match no test and leave the manifold with no
// points.
b2Manifold Collide(const b2Shape& a, const b2Transform& frameA, const b2Shape& b,
                   const b2Transform& frameB) {
    b2Manifold manifold{};
    const auto run = [&]<class A, class B>(void (*test)(b2Manifold*, const A*, const b2Transform&,
                                                        const B*, const b2Transform&)) {
        test(&manifold, static_cast<const A*>(&a), frameA, static_cast<const B*>(&b), frameB);
    };
    const bool isLine = a.GetType() == b2Shape::e_edge;
    if (a.GetType() == b2Shape::e_circle)
        run(b2CollideCircles);
    else if (b.GetType() == b2Shape::e_circle)
        isLine ? run(b2CollideEdgeAndCircle) : run(b2CollidePolygonAndCircle);
    else if (b.GetType() == b2Shape::e_polygon)
        isLine ? run(b2CollideEdgeAndPolygon) : run(b2CollidePolygons);
    return manifold;
}

}

float AngleInPlane(Quaternion rotation) {
    const Vector3 up = rotation * Vector3::Up;
    // A quarter turn counter-clockwise carries up to (-1, 0), and atan2(1, 0) gives 90. The result
    // lies between -180 and 180.
    return std::atan2(-up.x, up.y) * Math::RadToDeg;
}

Quaternion TurnInPlane(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Forward);
}

void Figure::AddBox(Vector2 size) {
    AddPlacedParallelogram(Place({}), Stretch({size.x / 2, 0}), Stretch({0, size.y / 2}));
}

void Figure::AddCircle(float radius) {
    // A circle cannot become an ellipse here, so the larger stretch wins: radius 1 under a scale
    // of (2, 1) becomes 2.
    AddPlacedCircle(Place({}),
                    std::max(Stretch({radius, 0}).Length(), Stretch({0, radius}).Length()));
}

void Figure::AddCapsule(Vector2 length, Vector2 width) {
    const float radius = Stretch(width).Length() / 2;
    const Vector2 along = Stretch(length).Normalized();
    // The round ends are part of the length: length 4 and width 2 give radius 1 and circles 1 away
    // from the centre on either side. A capsule no longer than it is wide becomes a single circle.
    const float halfShaft = std::max(Stretch(length).Length() / 2 - radius, 0.0f);
    AddPlacedCircle(Place({}) + along * halfShaft, radius);
    if (halfShaft == 0)
        return;
    AddPlacedCircle(Place({}) - along * halfShaft, radius);
    // Polygons have a skin and circles have none.
    AddPlacedParallelogram(Place({}), along * halfShaft,
                           along.Perpendicular() * std::max(radius - b2_polygonRadius, radius / 2));
}

void Figure::AddOutlines(std::vector<Polygon> outlines) {
    for (Polygon& outline : outlines) {
        for (Vector2& corner : outline)
            corner = Place(corner);
    }
    // The corners are placed before the cut, because a mirroring placement would turn finished
    // pieces clockwise, and AddPlacedConvex needs them counter-clockwise.
    for (const Polygon& piece : CutIntoConvexPieces(outlines))
        AddPlacedConvex(piece);
}

// The line is walked there and back in one-sided stretches that know their neighbours, so that
// nothing catches on the joins.
void Figure::AddLine(const std::vector<Vector2>& points) {
    std::vector<b2Vec2> walk;
    for (const Vector2 point : points) {
        if (walk.empty() || b2Distance(walk.back(), ToBox2D(Place(point))) > b2_linearSlop)
            walk.push_back(ToBox2D(Place(point)));
    }
    if (walk.size() < 2)
        return;
    // Neither end is repeated: A, B, C becomes A, B, C, B, and the index below wraps round to A.
    for (size_t i = walk.size() - 2; i > 0; --i)
        walk.push_back(walk[i]);

    const auto at = [&](size_t i) { return walk[i % walk.size()]; };
    for (size_t i = 0; i < walk.size(); ++i) {
        auto stretch = std::make_unique<b2EdgeShape>();
        // The stretch itself runs from the second point to the third; the outer two are its
        // neighbours. It collides on one side only, and its twin from the walk back covers the
        // other.
        stretch->SetOneSided(at(i), at(i + 1), at(i + 2), at(i + 3));
        m_Pieces.push_back(std::move(stretch));
    }
}

void Figure::AddPlacedCircle(Vector2 center, float radius) {
    if (!(radius > LeastRadius))
        return;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBox2D(center);
    circle->m_radius = radius;
    m_Pieces.push_back(std::move(circle));
}

void Figure::AddPlacedParallelogram(Vector2 center, Vector2 halfSideA, Vector2 halfSideB) {
    // A mirroring placement makes the cross product negative. Swapping the sides restores the
    // counter-clockwise order of the corners listed below.
    if (Vector2::Cross(halfSideA, halfSideB) < 0)
        std::swap(halfSideA, halfSideB);
    if (Vector2::Cross(halfSideA, halfSideB) > LeastQuarterArea)
        AddPlacedConvex({center - halfSideA - halfSideB, center + halfSideA - halfSideB,
                         center + halfSideA + halfSideB, center - halfSideA + halfSideB});
}

// Filled in by hand: the solver's own setter aborts on pieces as thin as a drawn stroke can leave.
void Figure::AddPlacedConvex(const Polygon& corners) {
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 side = corners[(i + 1) % corners.size()] - corners[i];
        polygon->m_vertices[i] = ToBox2D(corners[i]);
        // Points outward only for counter-clockwise corners: a bottom side along (1, 0) gets the
        // normal (0, -1).
        polygon->m_normals[i] = ToBox2D(-side.Perpendicular().Normalized());
        polygon->m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
    }
    m_Pieces.push_back(std::move(polygon));
}

b2AABB Figure::GetBounds(const b2Transform& frame) const {
    const b2Vec2 origin = b2Mul(frame, ToBox2D(Place({})));
    b2AABB bounds{origin, origin};
    for (const auto& piece : m_Pieces) {
        b2AABB box;
        piece->ComputeAABB(&box, frame, 0);
        // The solver's box includes the skin of polygons and lines, which is taken off again. A
        // circle's radius is its real size and stays.
        if (piece->GetType() != b2Shape::e_circle) {
            const b2Vec2 skin(piece->m_radius, piece->m_radius);
            box = {box.lowerBound + skin, box.upperBound - skin};
        }
        // The first piece replaces the starting point, which would otherwise stretch the bounds to
        // the placement's origin; with no pieces that point is the answer.
        bounds.Combine(piece == m_Pieces.front() ? box : bounds, box);
    }
    return bounds;
}

Vector2 Figure::ClosestPoint(const b2Transform& frame, Vector2 point) const {
    const b2Vec2 local = b2MulT(frame, ToBox2D(point));
    b2DistanceInput input;
    input.proxyB.Set(&local, 1, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();

    b2DistanceOutput nearest{ToBox2D(Place({})), local, Math::Infinity, 0};
    for (const auto& piece : m_Pieces) {
        input.proxyA.Set(piece.get(), 0);
        input.useRadii = piece->GetType() == b2Shape::e_circle;
        // The cache holds corner indices of the shape last measured, so each piece needs an empty
        // one.
        b2SimplexCache cache{};
        b2DistanceOutput gap;
        b2Distance(&gap, &cache, &input);
        if (gap.distance < nearest.distance)
            nearest = gap;
    }
    return FromBox2D(b2Mul(frame, nearest.pointA));
}

std::vector<ContactPointOf<Vector3>> FindContactPoints(const b2Shape& a, const b2Transform& frameA,
                                                       const b2Shape& b,
                                                       const b2Transform& frameB) {
    std::vector<ContactPointOf<Vector3>> points;
    if (RankOf(a) > RankOf(b)) {
        points = FindContactPoints(b, frameB, a, frameA);
        for (ContactPointOf<Vector3>& point : points)
            point.normal = -point.normal;
        return points;
    }
    const b2Manifold manifold = Collide(a, frameA, b, frameB);
    b2WorldManifold placed;
    placed.Initialize(&manifold, frameA, a.m_radius, frameB, b.m_radius);
    // The solver's normal points from a to b and is turned round to point toward a. With no points
    // the solver leaves the placed manifold unset, and the loop does not read it.
    for (int i = 0; i < manifold.pointCount; ++i)
        points.push_back({FromBox2D(placed.points[i]), -FromBox2D(placed.normal)});
    return points;
}

}
