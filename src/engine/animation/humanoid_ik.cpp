/*
 * Finds a humanoid's bones once, by name, and corrects the animator's pose each time `OnPosed`
 * fires. A pass resets the goals from the pose, saves the bones, lets the game set its wishes,
 * then applies body, feet and look in that order and records the outcome. `OnFrame` uses that
 * record to take the pass off again. The pass needs all ten bones, and the apply steps use them
 * without checking.
 */
#include "engine/animation/humanoid_ik.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/limb_solver.h"

LUM_DESCRIBE_ENUM(Engine::HumanBone, Hips, Spine, Neck, Head, LeftUpperLeg, LeftLowerLeg, LeftFoot,
                  RightUpperLeg, RightLowerLeg, RightFoot)
LUM_DESCRIBE_ENUM(Engine::IKGoal, LeftFoot, RightFoot)
LUM_DESCRIBE(Engine::HumanoidIK, Engine::Behaviour)

namespace Engine {
namespace {

/// The names that each bone goes by, the usual one first.
const std::array<std::vector<std::string_view>, 10> BoneNames = {{
    {"Hips", "Pelvis"},
    {"Spine", "Chest"},
    {"Neck"},
    {"Head"},
    {"LeftUpperLeg", "LeftLeg", "LeftThigh"},
    {"LeftLowerLeg", "LeftShin", "LeftCalf"},
    {"LeftFoot"},
    {"RightUpperLeg", "RightLeg", "RightThigh"},
    {"RightLowerLeg", "RightShin", "RightCalf"},
    {"RightFoot"},
}};

// Earlier names win wherever they stand in the tree: "Pelvis" is tried only if there is no "Hips"
// at all. The enum value is the index into `BoneNames`, so the two must keep the same order.
Ref<SceneObject> FindBone(const SceneObject& root, HumanBone bone) {
    for (const std::string_view name : BoneNames.at(size_t(bone))) {
        if (const Ref<SceneObject> found = root.FindDescendant(name))
            return found;
    }
    return {};
}

}

void HumanoidIK::OnCreate() {
    // The lookup is not repeated, so bones that are added or renamed later are not picked up.
    for (size_t bone = 0; bone < m_Bones.size(); ++bone)
        m_Bones[bone] = FindBone(*GetObject(), HumanBone(bone));
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->OnPosed.Add(this, &HumanoidIK::RunPass);
}

Ref<SceneObject> HumanoidIK::GetBone(HumanBone bone) const {
    return m_Bones.at(size_t(bone));
}

bool HumanoidIK::IsHumanoid() const {
    // This includes the spine and neck, which the pass saves but does not move itself.
    return std::ranges::all_of(m_Bones, [](const Ref<SceneObject>& bone) { return bool(bone); });
}

void HumanoidIK::SetIKPositionWeight(IKGoal goal, float weight) {
    Goal(goal).positionWeight = Math::Clamp01(weight);
}

void HumanoidIK::SetIKRotationWeight(IKGoal goal, float weight) {
    Goal(goal).rotationWeight = Math::Clamp01(weight);
}

void HumanoidIK::SetLookAtWeight(float weight) {
    m_LookWeight = Math::Clamp01(weight);
}

Ref<SceneObject> HumanoidIK::FootOf(IKGoal goal) const {
    return GetBone(goal == IKGoal::LeftFoot ? HumanBone::LeftFoot : HumanBone::RightFoot);
}

void HumanoidIK::OnFrame() {
    UndoLastPass();
}

void HumanoidIK::UndoLastPass() {
    // The clips write only what they animate, so the pass comes off before they pose again; a
    // bone that something else has moved since keeps that.
    for (auto saved = m_Saved.rbegin(); saved != m_Saved.rend(); ++saved) {
        if (!saved->bone)
            continue;
        // Rotation and position are judged apart: a bone that was moved but not turned since the
        // pass keeps its new position and still gets its rotation back. The exact comparison works
        // because the applied values were read back from the bone itself.
        if (saved->bone->GetLocalRotation() == saved->appliedRotation)
            saved->bone->SetLocalRotation(saved->posedRotation);
        if (saved->bone->GetLocalPosition() == saved->appliedPosition)
            saved->bone->SetLocalPosition(saved->posedPosition);
    }
    m_Saved.clear();
}

void HumanoidIK::StartPass() {
    const Ref<SceneObject> hips = GetBone(HumanBone::Hips);
    m_BodyPosition = hips ? hips->GetPosition() : GetObject()->GetPosition();
    m_BodyRotation = hips ? hips->GetRotation() : GetObject()->GetRotation();
    for (const IKGoal goal : {IKGoal::LeftFoot, IKGoal::RightFoot}) {
        const Ref<SceneObject> foot = FootOf(goal);
        // Both weights are left out here and so fall back to 0. Goals and weights set outside
        // `OnIKPass` are therefore lost when the next pass starts.
        Goal(goal) = {.position = foot ? foot->GetPosition() : GetObject()->GetPosition(),
                      .rotation = foot ? foot->GetRotation() : GetObject()->GetRotation()};
    }
    m_LookAt = {};
    m_LookWeight = 0;
}

void HumanoidIK::RunPass() {
    if (!IsHumanoid())
        return;
    StartPass();
    // Saved before the game's part of the pass, which may turn bones itself.
    for (const Ref<SceneObject>& bone : m_Bones)
        Save(bone);
    OnIKPass();
    // The body goes first because moving the hips carries the bones below them; the feet and the
    // head are then solved from where that has put them.
    ApplyBody();
    ApplyFoot(IKGoal::LeftFoot);
    ApplyFoot(IKGoal::RightFoot);
    ApplyLook();
    MarkApplied();
}

void HumanoidIK::Save(const Ref<SceneObject>& bone) {
    // A second pass with no undo between keeps the first record, so the undo goes back to the pose
    // from before both.
    if (std::ranges::any_of(m_Saved, [&bone](const Saved& saved) { return saved.bone == bone; }))
        return;
    m_Saved.push_back({.bone = bone,
                       .posedPosition = bone->GetLocalPosition(),
                       .posedRotation = bone->GetLocalRotation()});
}

// Has to come after every change of the pass, the game's own included, or the undo would take
// those changes for someone else's and leave them on.
void HumanoidIK::MarkApplied() {
    for (Saved& saved : m_Saved) {
        saved.appliedPosition = saved.bone->GetLocalPosition();
        saved.appliedRotation = saved.bone->GetLocalRotation();
    }
}

void HumanoidIK::ApplyBody() {
    const Ref<SceneObject> hips = GetBone(HumanBone::Hips);
    // The feet keep their goals from before the body moved.
    hips->SetPose(m_BodyPosition, m_BodyRotation);
}

void HumanoidIK::ApplyFoot(IKGoal goal) {
    const GoalState& state = Goal(goal);
    const Ref<SceneObject> foot = FootOf(goal);
    // Read after the body has moved but before the leg bends. At rotation weight 0 the foot gets
    // exactly this turn back.
    const Quaternion posed = foot->GetRotation();
    if (state.positionWeight > 0)
        BendLimb(*foot, state.position, state.positionWeight);
    // The foot's turn in the world, whatever the bent leg did to it.
    foot->SetRotation(Quaternion::Slerp(posed, state.rotation, state.rotationWeight));
}

void HumanoidIK::ApplyLook() {
    if (m_LookWeight <= 0)
        return;
    const Ref<SceneObject> head = GetBone(HumanBone::Head);
    const Vector3 toTarget = m_LookAt - head->GetPosition();
    // Within about 0.001 units of the head, the target gives no usable direction.
    if (toTarget.SquaredLength() < 1e-6f)
        return;
    // The limit comes before the weight: a target 100 degrees off is cut to 70, and weight 0.5
    // then turns the head by 35.
    const Quaternion turn = Quaternion::RotateTowards(
        Quaternion::Identity, Quaternion::FromToRotation(head->GetForward(), toTarget),
        MaxLookAngle);
    head->SetRotation(Quaternion::Slerp(Quaternion::Identity, turn, m_LookWeight) *
                      head->GetRotation());
}

}
