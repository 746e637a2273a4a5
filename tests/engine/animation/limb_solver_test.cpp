/*
 * Bends a two-part arm towards a goal and compares elbow and hand with worked positions. SpawnArm
 * builds the arm with a LimbRig that runs the LimbSolver on the same object, and each test lets
 * frames pass before it measures.
 */
#include "engine/animation/limb_solver.h"
#include "support/engine_test.h"

namespace {

class LimbTest : public EngineTest {
protected:
    /// An arm of lengths 3 and 4 that hangs from the origin.
    Ref<SceneObject> SpawnArm(std::string_view bend, Vector3 goal, Vector3 scale = Vector3::One) {
        const Ref<SceneObject> root = Spawn(fmt::format(
            "{{components: {{LimbRig: {{solvers: [.]}}, LimbSolver: {{end: $Hand, target: $Goal, bend: {}}}}}, "
            "children: [{{name: Goal}}, {{name: Upper, children: [{{name: Lower, position: [0, -3, 0], "
            "children: [{{name: Hand, position: [0, -4, 0]}}]}}]}}]}}",
            bend));
        root->SetLocalScale(scale);
        // The goal is placed in world space after the scaling, so a mirrored arm does not mirror
        // its goal.
        root->FindChild("Goal")->SetPosition(goal);
        return root;
    }
};

TEST_F(LimbTest, ReachesItsGoalOrPointsAtIt) {
    struct Case {
        const char* bend;
        Vector3 goal, scale, elbow, hand;
    };
    // Sides 3, 4 and 5 make a right angle at the elbow, which puts it 3 * 0.6 = 1.8 along and 3 *
    // 0.8 = 2.4 aside. The goal's depth of 9 is ignored. A goal 50 away stretches the arm to 7,
    // and one at the shoulder gives no direction, so the pose stays.
    const Case cases[] = {
        {"Left", {5, 0, 9}, Vector3::One, {1.8f, 2.4f, 0}, {5, 0, 0}},
        {"Right", {5, 0, 0}, Vector3::One, {1.8f, -2.4f, 0}, {5, 0, 0}},
        {"Left", {-5, 0, 0}, {-1, 1, 1}, {-1.8f, 2.4f, 0}, {-5, 0, 0}},
        {"Left", {0, 50, 0}, Vector3::One, {0, 3, 0}, {0, 7, 0}},
        {"AsPosed", {0, -5, 0}, Vector3::One, {0, -1.8f, 2.4f}, {0, -5, 0}},
        {"AsPosed", {}, Vector3::One, {0, -3, 0}, {0, -7, 0}},
    };
    for (const Case& one : cases) {
        const Ref<SceneObject> arm = SpawnArm(one.bend, one.goal, one.scale);
        RunFrames(2);
        EXPECT_LT(Vector3::Distance(arm->FindDescendant("Lower")->GetPosition(), one.elbow), 0.01f)
            << &one - cases;
        EXPECT_LT(Vector3::Distance(arm->FindDescendant("Hand")->GetPosition(), one.hand), 0.01f)
            << &one - cases;
    }
}

TEST_F(LimbTest, APartialWeightDoesNotCreepAndZeroLetsGo) {
    const Ref<SceneObject> arm = SpawnArm("Left", {50, 0, 0});
    arm->GetComponent<LimbRig>()->SetWeight(0.5f);
    // Full weight would turn the arm 90 degrees. If a frame started from the last result, ten
    // would creep past 45.
    RunFrames(10);
    EXPECT_NEAR(arm->FindChild("Upper")->GetLocalEulerAngles().z, 45, 0.01f);
    arm->GetComponent<LimbSolver>()->SetWeight(0);
    RunFrames();
    EXPECT_NEAR(arm->FindChild("Upper")->GetLocalEulerAngles().z, 0, 0.01f);
}

}
