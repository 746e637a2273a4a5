/*
 * Draws random points on level discs; the single-disc class hands its target and radius to the
 * static helper of the several-disc class, so both share one way of sampling.
 */
#include "world/interaction/random_points.h"

LUM_DESCRIBE(World::PointInRadius, Engine::Behaviour, Fields(Radius, TargetPoint, LocalSpaceTarget))
LUM_DESCRIBE_RECORD(World::MultiPointInRadius::Circle,
                    Fields(Centre, Radius, m_LocalCentrePosition))
LUM_DESCRIBE(World::MultiPointInRadius, Engine::Behaviour,
             Fields(m_Circles, m_UseRoundRobinSelection))

namespace World {

Vector3 PointInRadius::GetRandomPointInArea() const {
    return MultiPointInRadius::GetRandomPointInCircle({TargetPoint, Radius});
}

bool PointInRadius::CircleContainsPoint(Vector3 point) const {
    return Vector3::Distance(point, TargetPoint) < Radius;
}

Vector3 MultiPointInRadius::GetRandomPoint() {
    if (m_Circles.empty())
        return {};
    if (!m_UseRoundRobinSelection)
        return GetRandomPointInCircle(Random::Pick(m_Circles));
    // The index moves on before it is used, so three discs starting from 0 are visited as 1, 2, 0.
    m_CurrentIndex = (m_CurrentIndex + 1) % m_Circles.size();
    return GetRandomPointInCircle(m_Circles[m_CurrentIndex]);
}

Vector3 MultiPointInRadius::GetRandomPointInCircle(const Circle& circle) {
    // The flat offset's y becomes world z, so the point keeps the height of the centre.
    const Vector2 offset = Random::InsideUnitCircle() * circle.Radius;
    return circle.Centre + Vector3(offset.x, 0, offset.y);
}

}
