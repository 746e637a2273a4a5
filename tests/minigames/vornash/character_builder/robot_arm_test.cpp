/*
 * Points a two-jointed robot arm at parts and checks the joint angles it aims for, the hand it
 * makes and the sounds it plays. PointAt puts the arm into a new state holding the target angles,
 * the movement flags and the audio channels, so the tests fetch that state right after each call.
 * The arm's sounds go through a shared player, which the fixture sets before the arm is spawned.
 */
#include "engine/animation/limb_solver.h"
#include "engine/audio/audio_source.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/vornash/character_builder/robot_arm.h"
#include "minigames/vornash/character_builder/sounds.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

// The paths start at the hand: the solver's end is the hand itself, and its target is the Aim
// child.
constexpr char Hand[] = R"(
name: Pointer
position: [2, 0, 0]
components:
  Vornash.How2Make.RobotArmHand: {effectorTransform: ., ikTarget: ./Aim, armSolver: ./Solver}
children:
  - {name: Solver, components: {LimbSolver: {end: .., target: ../Aim, bend: Left}}}
  - {name: Aim}
)";

// The angle limits go with armTransforms by index: the shoulder turns from 10 to 80, the elbow
// from -30 to 90.
constexpr char Arm[] = R"(
name: Arm
components:
  LimbRig: {}
  Vornash.How2Make.RobotArm:
    HandTemplateItems: [{type: POINTER, Template: test/pointer}]
    armTransforms: [./Shoulder, ./Shoulder/Elbow]
    wristTransform: ./Shoulder/Elbow
    iKManager: .
    armMinAngleLimit: [10, -30]
    armMaxAngleLimit: [80, 90]
children:
  - name: Shoulder
    rotation: [0, 0, 5]
    children:
      - {name: Elbow, position: [2, 0, 0]}
)";

class RobotArmTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("test/pointer.template.yaml", Hand);
        AddContent("test/tap.sound.yaml", "voices: [{instrument: sine, notes: 'C5:0.05'}]\n");
        AddContent("test/move.sound.yaml", "voices: [{instrument: sine, notes: 'C4:0.05'}]\n");
        Spawn("from: minigames/framework/audio_manager");
        How2MakeSounds::SetPlayer(
            Spawn("components: {Dudu.AudioPlayer: {audioClips: [test/tap, test/move]}}")
                ->GetComponent<Dudu::AudioPlayer>());
        m_Arm = Spawn(Arm)->GetComponent<RobotArm>();
    }

    Ref<RobotArm> m_Arm;
};

TEST_F(RobotArmTest, TheElbowOpensWithTheDistanceAcrossAndTheHandIsMadeOnce) {
    struct Case {
        float x, elbow;
    };
    // From -30 to 90 by a third at 3 across or less, all the way at 9 or more.
    for (const Case c : {Case{2, 10}, Case{6, 50}, Case{12, 90}}) {
        // The doubled braces are fmt's way of writing the YAML's own; the single pair takes x.
        const Ref<SceneObject> part =
            Spawn(fmt::format("{{name: Part, position: [{}, 1, 0]}}", c.x));
        m_Arm->PointAt(part);
        const auto state = m_Arm->GetCurrentState().As<PointAtRobotState>();
        ASSERT_EQ(state->armTargetAngles.size(), 2u);
        EXPECT_FLOAT_EQ(state->armTargetAngles[0], 80);
        // At 6 across, halfway between 3 and 9, the share is halfway between 1/3 and 1, so 2/3:
        // -30 + 120 * 2/3 = 50.
        EXPECT_NEAR(state->armTargetAngles[1], c.elbow, 1e-3) << c.x;
    }
    const Ref<RobotArmHand> hand = m_Arm->hand;
    m_Arm->SetHandType(RobotArm::HandType::POINTER);
    EXPECT_EQ(m_Arm->hand, hand) << "the pointer is kept";
    // Under the hand, the target would be carried along by the very movement it is meant to guide.
    EXPECT_EQ(m_Arm->ikTarget->GetParent(), m_Arm->GetObject());
}

TEST_F(RobotArmTest, BothJointsTapWhenTheyArriveAndBothStopWhenTheArmStops) {
    const Ref<SceneObject> part = Spawn("{name: Part, position: [5, 1, 0]}");
    m_Arm->PointAt(part);
    const auto state = m_Arm->GetCurrentState().As<PointAtRobotState>();
    RunFor(2);
    EXPECT_FALSE(state->movementState[0]);
    EXPECT_FALSE(state->movementState[1]);
    // A copy of the list, so the old channels can still be asked after the next PointAt has
    // replaced the state.
    const auto taps = state->tapAudioChannels;
    ASSERT_TRUE(taps[0] && taps[1]);
    EXPECT_NE(taps[0], taps[1]);
    EXPECT_TRUE(taps[0]->audioSource->IsPlaying());
    EXPECT_NEAR(m_Arm->iKManager->GetWeight(), 1, 0.01);
    EXPECT_NEAR(Vector3::Distance(m_Arm->ikTarget->GetPosition(), part->GetPosition()), 0, 0.01);

    m_Arm->PointAt(Spawn("{name: Next, position: [-5, 1, 0]}"));
    // A channel may be gone altogether or merely silent; the check below accepts either.
    RunFrames();
    for (const Ref<Dudu::AudioChannel>& tap : taps)
        EXPECT_FALSE(tap && tap->audioSource->IsPlaying()) << "no tapping is left behind";
}

}
}
