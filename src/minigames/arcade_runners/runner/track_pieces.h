#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace ArcadeRunners::KRVRunner {

using namespace Lumtree;

/// Which of the three lanes (-1 left, 0 middle, +1 right) a piece of track leaves open.
enum class Layout { None, Left, Right, Center, DoubleLeft, DoubleRight };
/// A segment's place in a run of one environment; None as a filter means any.
enum class Plot { None, Start, Middle, End };
enum class EnvironmentType { Outdoor, Indoor, Any };

/// One piece of track, centred on its own z: its layout, its place in a run and its floor.
class TrackSegment : public Behaviour {
public:
    Layout m_Layout = Layout::Center;
    Plot m_Plot = Plot::Middle;
    EnvironmentType m_Environment = EnvironmentType::Outdoor;
    /// World units along z.
    int SegmentLength = 12;
    bool isCheckpoint = false;
    /// The segment brings its own obstacles, and the generator adds none.
    bool containsObstacles = false;

    Ref<Collider> GetFloorCollider() const { return m_FloorCollider; }
    /// A lane the layout leaves open, drawn evenly among them.
    int GetPositionForObstacle() const;
    bool IsLineEmpty(int lane) const;

private:
    Ref<Collider> m_FloorCollider;

    LUM_TYPE(TrackSegment)
};

/// How long a run of one environment lasts, in middle pieces.
struct TrackEnvironment {
    EnvironmentType Environment = EnvironmentType::Outdoor;
    int MaxLength = 10;
    int MinLength = 5;

    LUM_RECORD(TrackEnvironment)
};

/// Something on the track that costs a life when the runner touches it.
class Obstacle : public Behaviour {
public:
    EnvironmentType m_Environment = EnvironmentType::Any;
    /// Always placed on the middle lane, whatever lane was chosen.
    bool isCentered = false;
    /// A diving runner passes under it, and the pursuer slides under it.
    bool slideToEvade = false;

    bool IsValidForEnvironment(EnvironmentType type) const;
    /// The deepest of its box colliders along z, its own and its children's; 0 without one.
    float GetApproxObstacleLength() const;

    LUM_TYPE(Obstacle)
};

/// An obstacle that drifts steadily along a direction of its own.
class MovingObstacle : public Obstacle {
private:
    void OnFrame() override;

    Vector3 m_MoveDirection{1, 0, 0};
    float m_MoveSpeed = 2.4f;

    LUM_TYPE(MovingObstacle)
};

/// The runner's layers, by name.
LayerMask ObstacleLayer();
LayerMask TrackSegmentLayer();
LayerMask PickupLayer();

}
