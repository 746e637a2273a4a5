#include "world/player/nav_agent_synchroniser.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::NavAgentSynchroniser, Engine::Behaviour,
             Fields(m_Player, m_NavAgent, m_SnapDistance, m_FollowSpeed, m_MinFollowSpeed,
                    m_RotationSpeed))

namespace World {

// Late, because agents move after the frame hooks and the camera follows the agent.
void NavAgentSynchroniser::OnLateFrame() {
    float pace = GetAgentPace();
    if (m_Player->IsLocallyOwned()) {
        GetObject()->SetPose(m_Player->GetPosition(), m_Player->GetRotation());
    } else {
        pace = FollowRemoteAgent();
        TurnWithAgent();
    }
    if (const Ref<Animator> animator = m_Player->GetAnimator())
        animator->SetFloat("Speed", pace);
}

float NavAgentSynchroniser::GetAgentPace() const {
    const float topSpeed = m_NavAgent->GetSpeed();
    return topSpeed > 0 ? m_NavAgent->GetVelocity().Length() / topSpeed : 0;
}

float NavAgentSynchroniser::FollowRemoteAgent() {
    SceneObject& visual = *GetObject();
    const Vector3 agentPosition = m_NavAgent->GetObject()->GetPosition();
    m_TargetPoints[m_OldestPoint] = agentPosition;
    m_OldestPoint = (m_OldestPoint + 1) % SampleCount;
    const Vector3 position = visual.GetPosition();
    if (position == agentPosition)
        return 0;

    Vector3 offset;
    for (const Vector3& point : m_TargetPoints)
        offset += (point - position) / SampleCount;
    if (offset.SquaredLength() > m_SnapDistance) {
        visual.SetPosition(agentPosition);
    } else {
        const float speed = Math::Lerp(m_MinFollowSpeed, m_FollowSpeed, offset.Length());
        visual.SetPosition(position + Vector3::ClampLength(offset, speed * Time::Delta()));
    }
    return offset.SquaredLength() >= 1 ? 1 : GetAgentPace();
}

void NavAgentSynchroniser::TurnWithAgent() {
    SceneObject& visual = *GetObject();
    const Quaternion target = Quaternion::LookRotation(m_NavAgent->GetObject()->GetForward());
    const Quaternion turned =
        Quaternion::RotateTowards(visual.GetRotation(), target, m_RotationSpeed * Time::Delta());
    visual.SetRotation(Quaternion::LookRotation((turned * Vector3::Forward).WithY(0)));
}

}
