#pragma once

#include "engine/engine.h"

namespace World {

/// Something that picks places on the ground.
class IRandomPointGenerator {
public:
    virtual ~IRandomPointGenerator() = default;

    virtual Vector3 GetRandomPoint() = 0;
};

/// A level disc in the world.
class PointInRadius : public Behaviour, public IRandomPointGenerator {
public:
    float Radius = 1;
    Vector3 TargetPoint;
    Vector3 LocalSpaceTarget;

    Vector3 GetRandomPoint() override { return GetRandomPointInArea(); }
    Vector3 GetRandomPointInArea() const;
    /// Height counts too, and the rim is outside.
    bool CircleContainsPoint(Vector3 point) const;

    LUM_TYPE(PointInRadius)
};

/// Several level discs, picked by chance or in turn.
class MultiPointInRadius : public Behaviour, public IRandomPointGenerator {
public:
    struct Circle {
        Vector3 Centre;
        float Radius = 0;
        Vector3 m_LocalCentrePosition;

        LUM_RECORD(Circle)
    };

    /// Zero when there are no discs.
    Vector3 GetRandomPoint() override;
    static Vector3 GetRandomPointInCircle(const Circle& circle);

private:
    std::vector<Circle> m_Circles;
    bool m_UseRoundRobinSelection = false;
    size_t m_CurrentIndex = 0;

    LUM_TYPE(MultiPointInRadius)
};

}
