#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Hub {

/// A camera that keeps its distance from a target, and can fly off to show something else.
class scrFollower_TransformOffset : public Behaviour {
public:
    Ref<SceneObject> target;
    /// Zero keeps the distance that it has at the start.
    Vector3 offset;
    /// The share of the remaining way that it covers in a second.
    float smooth = 100;
    Event<> OnCameraReachedTarget;

    /// Zooms in on the boss, and after `timeToReachBoss` returns to the local player.
    void InitiliaseBossEntrance(Ref<SceneObject> boss, float timeToReachBoss,
                                float zoomedFieldOfView, bool bossFacesCamera);
    /// Flies toward `newTarget` for `timeToReach`, and then stays where it is.
    void InitiliaseFollowTarget(Ref<SceneObject> newTarget, float timeToReach,
                                float zoomedFieldOfView);
    /// Ends a boss entrance.
    void CameraInPlayer();

    Vector3 GetWouldBePosition() const { return target->GetPosition() + offset; }
    bool GetFollowTargetVal() const { return m_FollowTarget; }
    void SetFollowTargetVal(bool flies) { m_FollowTarget = flies; }

private:
    void OnStart() override;
    void OnFrame() override { Step(!m_UseLateUpdate); }
    void OnLateFrame() override { Step(m_UseLateUpdate); }

    void Step(bool isOwnPhase);
    void StepBossEntrance();
    void BeginMove(Ref<SceneObject> newTarget, float seconds, float zoomedFieldOfView);
    void BlendTowards(Quaternion rotation, float fieldOfView);
    Quaternion GetRotationTowardsTarget() const;
    Routine ReturnToPlayer();
    Routine Arrive();

    bool m_UseLateUpdate = false;
    bool m_FollowTarget = false;
    float m_OriginalFieldOfView = 55;
    float m_ZoomedFieldOfView = 35;
    float m_TimeToReachBoss = 5;

    Ref<SceneObject> m_InitialTarget;
    Quaternion m_OriginalRotation;
    double m_StartTime = 0;
    bool m_BossEntrance = false;
    bool m_CameraBackToPlayer = false;
    bool m_CameraReachedTarget = false;

    LUM_TYPE(scrFollower_TransformOffset)
};

}
