/*
 * Poses a small figure and runs HumanoidIK passes on it by hand. Goals are set inside the OnIKPass
 * callback, and RunPass then bends the limbs towards them. The tests run a frame between passes,
 * because that takes the last pass off and brings the pose back. Distances are compared in world
 * space, so movements of parent bones count too.
 */
#include "engine/animation/humanoid_ik.h"
#include "support/engine_test.h"

namespace {

using Engine::HumanBone;
using Engine::IKGoal;

/// A small figure whose legs go by the avatars' names: hips 1 up, legs of 0.5 and 0.4 that bend a
/// little forward at the knee, and a head above.
class HumanoidIKTest : public EngineTest {
protected:
    HumanoidIKTest() {
        m_Figure = Spawn(R"({name: Figure, components: {HumanoidIK: {}}, children: [
            {name: Hips, position: [0, 1, 0], children: [
              {name: Spine, position: [0, 0.2, 0], children: [
                {name: Neck, position: [0, 0.3, 0], children: [{name: Head, position: [0, 0.1, 0]}]}]},
              {name: LeftLeg, position: [-0.1, 0, 0], children: [
                {name: LeftShin, position: [0, -0.5, 0.02], children: [{name: LeftFoot, position: [0, -0.4, -0.02]}]}]},
              {name: RightLeg, position: [0.1, 0, 0], children: [
                {name: RightShin, position: [0, -0.5, 0.02], children: [{name: RightFoot, position: [0, -0.4, -0.02]}]}]}]}]})");
        m_IK = m_Figure->GetComponent<HumanoidIK>();
    }

    Vector3 Foot(HumanBone bone) const { return m_IK->GetBone(bone)->GetPosition(); }

    Ref<SceneObject> m_Figure;
    Ref<HumanoidIK> m_IK;
};

TEST_F(HumanoidIKTest, EachPassStartsFromThePoseAndTheFeetReachTheirGoals) {
    ASSERT_TRUE(m_IK->IsHumanoid()) << "the avatars' names serve for the legs";
    EXPECT_EQ(m_IK->GetBone(HumanBone::LeftLowerLeg)->GetName(), "LeftShin");
    const Vector3 posedLeft = Foot(HumanBone::LeftFoot);
    const Vector3 posedRight = Foot(HumanBone::RightFoot);
    std::vector<std::pair<Vector3, float>> seen;
    // The goal is about 0.71 from the hip joint, well within the leg's 0.9, so the foot can reach
    // it.
    const Vector3 goal = posedLeft + Vector3(0, 0.2f, 0.1f);
    const Quaternion tilted = Quaternion::Euler(20, 0, 0);
    m_IK->OnIKPass.Add(m_Figure, [&] {
        // The values are read before they are set, to show what a pass starts with.
        seen.emplace_back(m_IK->GetIKPosition(IKGoal::LeftFoot),
                          m_IK->GetIKPositionWeight(IKGoal::LeftFoot));
        m_IK->SetIKPosition(IKGoal::LeftFoot, goal);
        m_IK->SetIKPositionWeight(IKGoal::LeftFoot, 1);
        m_IK->SetIKRotation(IKGoal::LeftFoot, tilted);
        m_IK->SetIKRotationWeight(IKGoal::LeftFoot, 1);
    });
    m_IK->RunPass();
    EXPECT_NEAR(Vector3::Distance(Foot(HumanBone::LeftFoot), goal), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(m_IK->GetBone(HumanBone::LeftFoot)->GetRotation(), tilted), 0,
                0.1f);
    EXPECT_NEAR(Vector3::Distance(Foot(HumanBone::RightFoot), posedRight), 0, 1e-4f)
        << "weight 0 keeps the pose";

    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(Foot(HumanBone::LeftFoot), posedLeft), 0, 1e-4f)
        << "the pass comes off before the next frame's pose";
    m_IK->RunPass();
    // Just the two direct calls ran the callback. The second found the foot's posed position and
    // weight 0, although the first had set both, so a callback has to set its goals anew each
    // time.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(seen[1].first, posedLeft), 0, 1e-4f) << "a fresh goal each pass";
    EXPECT_EQ(seen[1].second, 0);
}

TEST_F(HumanoidIKTest, TheBodyMovesWithoutItsPlantedFeetAndTheHeadLooksAsFarAsANeckGoes) {
    const Vector3 posedLeft = Foot(HumanBone::LeftFoot);
    const Vector3 posedRight = Foot(HumanBone::RightFoot);
    const Vector3 lowered = m_IK->GetBone(HumanBone::Hips)->GetPosition() - Vector3(0, 0.1f, 0);
    Vector3 target{0, 1.6f, 5};
    m_IK->OnIKPass.Add(m_Figure, [&] {
        m_IK->SetBodyPosition(lowered);
        // No goal position is given, so the full weight holds the feet at their posed places. With
        // the hips 0.1 lower, the hip joints are 0.8 above the feet and the knees must bend.
        for (const IKGoal goal : {IKGoal::LeftFoot, IKGoal::RightFoot})
            m_IK->SetIKPositionWeight(goal, 1);
        m_IK->SetLookAtPosition(target);
        m_IK->SetLookAtWeight(1);
    });
    m_IK->RunPass();
    EXPECT_NEAR(Vector3::Distance(m_IK->GetBone(HumanBone::Hips)->GetPosition(), lowered), 0,
                1e-4f);
    EXPECT_NEAR(Vector3::Distance(Foot(HumanBone::LeftFoot), posedLeft), 0, 1e-3f)
        << "the knees bend to keep the feet down";
    EXPECT_NEAR(Vector3::Distance(Foot(HumanBone::RightFoot), posedRight), 0, 1e-3f);
    const Ref<SceneObject> head = m_IK->GetBone(HumanBone::Head);
    EXPECT_GT(Vector3::Dot(head->GetForward(), (target - head->GetPosition()).Normalized()),
              0.999f);

    RunFrames(1);
    // The callback holds target by reference, so the next pass looks at the new point. Straight
    // behind would take 180 degrees, and the head stops at MaxLookAngle.
    target = {0, 1.6f, -5};
    m_IK->RunPass();
    EXPECT_NEAR(Vector3::Angle(head->GetForward(), Vector3::Forward), HumanoidIK::MaxLookAngle,
                0.5f)
        << "behind it, as far as it turns";
}

}
