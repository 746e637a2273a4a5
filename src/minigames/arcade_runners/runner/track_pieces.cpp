/*
 * Answers the generator's questions about pieces and obstacles: which lanes are open, which
 * obstacles suit an environment and how deep they are. The random lane draw and the lane test read
 * the same table, so a lane drawn from it also passes the test. Drifting obstacles are moved here
 * each frame, and the layer masks for the placement rays are built here by name.
 */
#include "minigames/arcade_runners/runner/track_pieces.h"

#include "engine/physics3d/collider.h"
#include "engine/scene/layers.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::KRVRunner::Layout, None, Left, Right, Center, DoubleLeft,
                  DoubleRight)
LUM_DESCRIBE_ENUM(ArcadeRunners::KRVRunner::Plot, None, Start, Middle, End)
LUM_DESCRIBE_ENUM(ArcadeRunners::KRVRunner::EnvironmentType, Outdoor, Indoor, Any)
LUM_DESCRIBE(ArcadeRunners::KRVRunner::TrackSegment, Engine::Behaviour,
             Fields(m_Layout, m_Plot, m_Environment, SegmentLength, isCheckpoint, containsObstacles,
                    m_FloorCollider))
LUM_DESCRIBE_RECORD(ArcadeRunners::KRVRunner::TrackEnvironment,
                    Fields(Environment, MaxLength, MinLength))
LUM_DESCRIBE(ArcadeRunners::KRVRunner::Obstacle, Engine::Behaviour,
             Fields(m_Environment, isCentered, slideToEvade))
LUM_DESCRIBE(ArcadeRunners::KRVRunner::MovingObstacle, ArcadeRunners::KRVRunner::Obstacle,
             Fields(m_MoveDirection, m_MoveSpeed))

namespace ArcadeRunners::KRVRunner {
namespace {

/// The lanes that each layout leaves open.
const std::map<Layout, std::vector<int>> OpenLanes = {
    {Layout::None, {}},           {Layout::Left, {0, 1}},    {Layout::Right, {-1, 0}},
    {Layout::Center, {-1, 0, 1}}, {Layout::DoubleLeft, {1}}, {Layout::DoubleRight, {-1}},
};

}

// Every Layout value needs a row in the table, since at throws for a missing one. Layout::None has
// no open lane and falls back to the middle, 0; DoubleLeft always gives 1.
int TrackSegment::GetPositionForObstacle() const {
    const std::vector<int>& lanes = OpenLanes.at(m_Layout);
    return lanes.empty() ? 0 : Random::Pick(lanes);
}

bool TrackSegment::IsLineEmpty(int lane) const {
    return std::ranges::count(OpenLanes.at(m_Layout), lane) > 0;
}

bool Obstacle::IsValidForEnvironment(EnvironmentType type) const {
    return m_Environment == EnvironmentType::Any || m_Environment == type;
}

float Obstacle::GetApproxObstacleLength() const {
    float longest = 0;
    for (const Ref<BoxCollider>& box : GetComponentsInChildren<BoxCollider>(Search::WithInactive))
        longest = std::max(longest, box->GetSize().z * box->GetObject()->GetLocalScale().z);
    return longest;
}

void MovingObstacle::OnFrame() {
    // Normalising keeps the length of the direction from changing the speed, and the frame time
    // makes it units per second: 2.4 moves 1.2 in half a second.
    GetObject()->MoveBy(GetObject()->TransformDirection(m_MoveDirection.Normalized() * m_MoveSpeed *
                                                        Time::Delta()));
}

LayerMask ObstacleLayer() {
    return LayerMask::Of({"Obstacle"});
}

LayerMask TrackSegmentLayer() {
    return LayerMask::Of({"TrackSegment"});
}

LayerMask PickupLayer() {
    return LayerMask::Of({"Pickup"});
}

}
