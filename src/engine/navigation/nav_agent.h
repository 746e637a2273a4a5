#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its object over the walkable ground, after the frame hooks and before animation. An object
/// that is moved by other means is set down on the ground there, and walks on to the same
/// destination. Disabling the agent frees the object and ends the walk. Agents pass through each
/// other.
class NavAgent : public Component {
public:
    /// In metres a second.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float GetAcceleration() const { return m_Acceleration; }
    void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
    /// In degrees a second; at 0 the agent leaves its object's rotation alone.
    float GetAngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float speed) { m_AngularSpeed = speed; }
    float GetStoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }

    /// Running, and with walkable ground at its feet.
    bool IsOnMesh();
    /// Jumps to the ground at `position` and ends the walk; also while disabled. False when there
    /// is no ground there; the object is moved all the same.
    bool Warp(Vector3 position);

    /// None when the agent is off the mesh, or no walkable ground is at `destination`.
    std::optional<NavPath> FindPath(Vector3 destination);
    void SetPath(NavPath path);
    /// Heads for the walkable point nearest to `destination`. False, and no change, when the agent
    /// is off the mesh or that point is far away.
    bool SetDestination(Vector3 destination);
    /// Where the path ends; the agent's own position when it has none.
    Vector3 GetDestination() const;
    bool HasPath() const { return !m_Corners.empty(); }
    float GetRemainingDistance() const;
    /// Stands still at once.
    void ClearPath();

    /// A stopped agent keeps its path, and brakes until it may go on.
    bool IsStopped() const { return m_IsStopped; }
    void SetStopped(bool stopped) { m_IsStopped = stopped; }
    Vector3 GetVelocity() const { return m_Velocity; }
    /// Without a path the agent coasts on with it, braking.
    void SetVelocity(Vector3 velocity) { m_Velocity = velocity; }

    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Update(float seconds);
    void CatchUp();
    void FollowPath(float seconds);
    void Coast(float seconds);

    float m_Speed = 3.5f;
    float m_Acceleration = 20;
    float m_AngularSpeed = 720;
    float m_StoppingDistance = 0;
    /// How high above the ground the object's origin is.
    float m_BaseOffset = 0;

    bool m_IsOnMesh = false;
    bool m_IsStopped = false;
    Vector3 m_Footing;
    Vector3 m_Velocity;
    /// The corners still ahead, the next one last.
    std::vector<Vector3> m_Corners;
    /// Where the agent last saw its object, and on which revision of the ground.
    std::optional<Vector3> m_KnownPosition;
    uint32_t m_KnownRevision = 0;

    LUM_TYPE(NavAgent)
};

}
