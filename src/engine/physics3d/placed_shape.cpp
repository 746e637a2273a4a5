/*
 * Answers exact questions about a shape at a pose by carrying the question into the shape's own
 * space and the answer back with ToWorld(). Rays go straight to the shape; the others visit its
 * convex pieces and compare each with a second convex shape through MeasureGap(). SweepPiece()
 * repeats that measurement as the mover advances. Poses hold no scale, so distances are the same
 * in both spaces.
 */
#include "engine/physics3d/shape.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {

namespace {

// Gaps up to this width count as contact in a sweep, and so do overlaps up to this depth.
constexpr float TouchDistance = 0.0005f;
// A sweep that has not touched after this many advances counts as a miss.
constexpr int MaxSweepSteps = 32;

/// The nearest point of `piece` to a visitor, the normal there and the width of the gap, which is
/// 0 or less when they overlap.
SurfaceHit MeasureGap(const btConvexShape& piece, const btConvexShape& visitor,
                      const btTransform& visitorPose) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = visitorPose;
    input.m_transformB = btTransform::getIdentity();
    btPointCollector result;
    btGjkPairDetector(&visitor, &piece, &simplex, &depth).getClosestPoints(input, result, nullptr);
    // Without an answer from the solver the pair counts as touching, with a gap of 0.
    if (!result.m_hasResult)
        return {FromBullet(visitorPose.getOrigin()), Vector3::Up, 0};
    return {FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld),
            result.m_distance};
}

/// Advances by the most that cannot carry the mover into the piece, until they touch. Only an
/// overlap from the start gives a distance of 0.
std::optional<SurfaceHit> SweepPiece(const btConvexShape& piece, const btConvexShape& mover,
                                     btTransform pose, Vector3 direction, float length) {
    float travelled = 0;
    for (int step = 0; step < MaxSweepSteps && travelled <= length; ++step) {
        const SurfaceHit gap = MeasureGap(piece, mover, pose);
        const float approach = -Vector3::Dot(direction, gap.normal);
        // Tested before the direction is, so that a mover that starts inside is reported even when
        // it is on its way out.
        if (step == 0 && gap.distance < -TouchDistance)
            return SurfaceHit{gap.point, -direction, 0};
        // Moving away or sliding along the surface is no hit, even in contact. Past this test and
        // the next, `approach` is above TouchDistance, so the division below is never by 0.
        if (approach <= TouchDistance && gap.distance >= -TouchDistance)
            break;
        // The least distance keeps a touch at the start apart from an overlap, which
        // Physics3D::Sweep() drops by its 0.
        if (gap.distance <= TouchDistance)
            return SurfaceHit{gap.point, gap.normal, std::max(travelled, VectorTolerance)};
        // With a gap of 2, heading straight in advances by 2. At 60 degrees from the normal,
        // `approach` is 0.5 and the advance 4.
        const float advance = gap.distance / approach;
        travelled += advance;
        pose.getOrigin() += ToBullet(direction * advance);
    }
    return std::nullopt;
}

const btConvexShape& ConvexOf(const PlacedShape& placed) {
    // The cast holds only for a shape whose IsConvex() is true; a surface's solver shape is a
    // triangle tree.
    return static_cast<const btConvexShape&>(placed.shape->GetSolverShape());
}

std::optional<SurfaceHit> ToWorld(std::optional<SurfaceHit> hit, const btTransform& pose) {
    if (hit) {
        hit->point = FromBullet(pose(ToBullet(hit->point)));
        // A normal is only turned, never shifted.
        hit->normal = FromBullet(pose.getBasis() * ToBullet(hit->normal));
    }
    return hit;
}

}

std::optional<SurfaceHit> PlacedShape::Raycast(const Ray& ray, float length) const {
    // A vector times the basis is turned by its inverse, which brings the direction into the
    // shape's space.
    const Ray local(FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis()));
    return ToWorld(shape->Raycast(local, length), pose);
}

Vector3 PlacedShape::ClosestPoint(Vector3 point) const {
    // A ball without radius serves as the point. The region is the shape's whole bounds, so that
    // no piece is left out.
    const btSphereShape dot(0);
    const btTransform dotPose(btQuaternion::getIdentity(), pose.invXform(ToBullet(point)));
    SurfaceHit nearest{.distance = Math::Infinity};
    shape->VisitPieces(shape->GetBounds(btTransform::getIdentity()), [&](const auto& piece) {
        if (const SurfaceHit gap = MeasureGap(piece, dot, dotPose); gap.distance < nearest.distance)
            nearest = gap;
    });
    return nearest.distance <= 0 ? point : ToWorld(nearest, pose)->point;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    // The visitor must be convex, so the two swap roles if only this one is. Two surfaces never
    // overlap.
    if (!other.shape->IsConvex())
        return shape->IsConvex() && other.Overlaps(*this);
    const btTransform otherPose = pose.inverseTimes(other.pose);
    bool overlaps = false;
    shape->VisitPieces(other.shape->GetBounds(otherPose), [&](const auto& piece) {
        // Touching counts. After the first overlap the remaining pieces are visited but no longer
        // measured.
        overlaps = overlaps || MeasureGap(piece, ConvexOf(other), otherPose).distance <= 0;
    });
    return overlaps;
}

// The mover has to be convex, which is not checked here.
std::optional<SurfaceHit> PlacedShape::Sweep(const PlacedShape& mover, Vector3 direction,
                                             float length) const {
    const btTransform start = pose.inverseTimes(mover.pose);
    const Vector3 heading = FromBullet(ToBullet(direction) * pose.getBasis());
    const Bounds region = SweptBounds(mover.shape->GetBounds(start), heading * length);

    std::optional<SurfaceHit> nearest;
    shape->VisitPieces(region, [&](const auto& piece) {
        // Shrinks to the nearest hit so far, so that a piece first reached beyond it gives nothing
        // and a new hit can simply replace the old one.
        const float reach = nearest ? nearest->distance : length;
        if (auto hit = SweepPiece(piece, ConvexOf(mover), start, heading, reach))
            nearest = hit;
    });
    return ToWorld(nearest, pose);
}

}
