#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace Engine {

class Animator;

/// The bones of a humanoid skeleton that the IK pass works on, found under its object by name.
enum class HumanBone {
    Hips,
    Spine,
    Neck,
    Head,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot
};
enum class IKGoal { LeftFoot, RightFoot };

/// A humanoid's IK pass, run after each pose that its object's `Animator` writes. Each pass starts
/// from the pose: the body where the hips stand, the feet where the legs put them, every weight 0.
/// `OnIKPass` then lets the game set the body's place, each foot's goal and weights, and a point to
/// look at, and turn bones of its own; after it the body is moved, the legs bent toward their
/// goals, the feet turned and the head turned to look. The bones go back to the pose before the
/// next frame's animation, so that bones that no clip animates do not carry one pass into the next.
class HumanoidIK : public Behaviour {
public:
    /// Degrees that the head turns at most from where the pose points it.
    static constexpr float MaxLookAngle = 70;

    Event<> OnIKPass;

    /// A bone by its usual names ("Hips", "LeftUpperLeg" or "LeftLeg"...); none if it has none.
    Ref<SceneObject> GetBone(HumanBone bone) const;
    bool IsHumanoid() const;

    /// In the world. Before the game sets them, where the pose has the foot.
    Vector3 GetIKPosition(IKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(IKGoal goal) const { return Goal(goal).rotation; }
    void SetIKPosition(IKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(IKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    /// 0 keeps the pose, 1 reaches the goal.
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    float GetIKPositionWeight(IKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(IKGoal goal) const { return Goal(goal).rotationWeight; }

    /// The hips' place in the world.
    Vector3 GetBodyPosition() const { return m_BodyPosition; }
    void SetBodyPosition(Vector3 position) { m_BodyPosition = position; }
    Quaternion GetBodyRotation() const { return m_BodyRotation; }
    void SetBodyRotation(Quaternion rotation) { m_BodyRotation = rotation; }

    void SetLookAtPosition(Vector3 position) { m_LookAt = position; }
    void SetLookAtWeight(float weight);

    /// Runs the pass on the present pose; the animator does this after each pose.
    void RunPass();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct GoalState {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    /// A bone's local pose as the animation left it, and as the pass left it.
    struct Saved {
        Ref<SceneObject> bone;
        Vector3 posedPosition;
        Quaternion posedRotation;
        Vector3 appliedPosition;
        Quaternion appliedRotation;
    };

    GoalState& Goal(IKGoal goal) { return m_Goals.at(size_t(goal)); }
    const GoalState& Goal(IKGoal goal) const { return m_Goals.at(size_t(goal)); }
    Ref<SceneObject> FootOf(IKGoal goal) const;
    void StartPass();
    void ApplyBody();
    void ApplyFoot(IKGoal goal);
    void ApplyLook();
    void Save(const Ref<SceneObject>& bone);
    void MarkApplied();
    void UndoLastPass();

    std::array<Ref<SceneObject>, 10> m_Bones;
    std::array<GoalState, 2> m_Goals;
    Vector3 m_BodyPosition;
    Quaternion m_BodyRotation;
    Vector3 m_LookAt;
    float m_LookWeight = 0;
    std::vector<Saved> m_Saved;

    LUM_TYPE(HumanoidIK)
};

}
