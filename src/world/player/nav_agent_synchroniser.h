#pragma once

#include "engine/engine.h"

namespace Engine {
class NavAgent;
}

namespace World {

class IslandPlayer;

/// Carries an avatar's visible model after its agent, and sets the pace of its walk. A remote
/// agent jumps with each state that arrives, so its model glides toward the recent average.
class NavAgentSynchroniser : public Behaviour {
public:
    float GetFollowSpeed() const { return m_FollowSpeed; }
    void SetFollowSpeed(float speed) { m_FollowSpeed = speed; }

private:
    static constexpr size_t SampleCount = 10;

    void OnLateFrame() override;
    /// Gives the pace, from 0 to 1.
    float FollowRemoteAgent();
    void TurnWithAgent();
    float GetAgentPace() const;

    Ref<IslandPlayer> m_Player;
    Ref<NavAgent> m_NavAgent;
    /// Compared with the squared distance.
    float m_SnapDistance = 1;
    /// In units a second: at a unit behind or more, and on the spot.
    float m_FollowSpeed = 1;
    float m_MinFollowSpeed = 1;
    /// In degrees a second.
    float m_RotationSpeed = 1;

    /// The agent's last positions, as a ring.
    std::array<Vector3, SampleCount> m_TargetPoints{};
    size_t m_OldestPoint = 0;

    LUM_TYPE(NavAgentSynchroniser)
};

}
