/*
 * Follows a forcefield gate through its charging, its beam, and the saving and restoring of its
 * state. The fixture builds a gate between two blocks inside an otherwise empty world, and steps
 * are played through that world so that their length can be measured. The bars on the start
 * block's panel and the gate's stateInfo show how far the charge has come.
 */
#include "minigames/missions/submarine/submarine_gates.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

// Takes the block's name as {0} and its x position as {1}. The filled text is passed to the outer
// format as an argument, so its single braces are not parsed a second time.
constexpr const char* Block =
    R"({{name: {0}, position: [{1}, 0, 0], components: {{Dudu.Minedive.ForcefieldGateBlock: {{panel: ./Panel, rayEnd: ./rayEnd}}}},
  children: [{{name: rayEnd}}, {{name: Panel, components: {{Dudu.MotionManager: {{}}, Dudu.Minedive.ForcefieldGatePowerPanel:
    {{bars: [./One, ./Two, ./Three], chargedBackground: ./Back}}}}, children: [{{name: Back, components: {{SpriteRenderer: {{}}}}}},
    {{name: One, components: {{SpriteRenderer: {{}}, Dudu.Minedive.ForcefieldGatePowerPanelBar: {{}}}}}},
    {{name: Two, components: {{SpriteRenderer: {{}}, Dudu.Minedive.ForcefieldGatePowerPanelBar: {{}}}}}},
    {{name: Three, components: {{SpriteRenderer: {{}}, Dudu.Minedive.ForcefieldGatePowerPanelBar: {{}}}}}}]}}]}})";

/// A gate of three charges across a passage four units wide, in an empty world.
class ForcefieldGateTest : public EngineTest {
protected:
    ForcefieldGateTest() {
        const Ref<SceneObject> world =
            Spawn("components: {Dudu.Minedive.MinediveSceneEnvironmentContainer: {}}");
        m_World = world->GetComponent<MinediveSceneEnvironmentContainer>();
        const Ref<SceneObject> object = Spawn(
            fmt::format(
                "{{components: {{BoxCollider2D: {{size: [4, 1], isTrigger: true}}, Dudu.MotionManager: {{}}, "
                "Dudu.Minedive.ForcefieldGate: {{startBlock: ./Start, endBlock: ./End, raysTransform: ./Rays, "
                "maxCharge: 3, LaserRayLineTemplate: {{components: {{LineRenderer: {{}}, "
                "Dudu.Minedive.ForcefieldGateLineEffect: {{clearPointsOnStart: true}}}}}}}}}}, "
                "children: [{{name: Rays}}, {0}, {1}]}}",
                fmt::format(fmt::runtime(Block), "Start", -2),
                fmt::format(fmt::runtime(Block), "End", 2)),
            world);
        m_Gate = object->GetComponent<ForcefieldGate>();
        RunFrames(1);
    }

    int Bars() const {
        return int(std::ranges::count_if(m_Gate->startBlock->panel->bars,
                                         [](const auto& bar) { return bar->isOn; }));
    }

    // Plays a step of the whole world and waits until the world reports its end. A failing ASSERT
    // leaves only this helper, not the test that called it.
    void Step() {
        bool done = false;
        m_World->PlayNextTimeStep({m_World, [&done] { done = true; }});
        ASSERT_TRUE(RunUntil([&done] { return done; }, 10));
    }

    Ref<MinediveSceneEnvironmentContainer> m_World;
    Ref<ForcefieldGate> m_Gate;
};

TEST_F(ForcefieldGateTest, ItChargesAStepAtATimeAndHoldsItsBeamFromTheFillingStepsEndToTheNext) {
    EXPECT_EQ(Bars(), 0);
    EXPECT_FALSE(m_Gate->stateInfo.isActivated);
    Step();
    EXPECT_EQ(Bars(), 1);
    Step();
    // After two of three charges the block is already charging and all three bars are lit, so the
    // bars do not simply count the steps.
    EXPECT_TRUE(m_Gate->startBlock->isCharging) << "one short of full";
    EXPECT_EQ(Bars(), 3);
    const double start = Time::Now();
    // The third step fills the gate. The world may not report that step as finished before the
    // beam has stood for a second.
    Step();
    EXPECT_GE(Time::Now() - start, 1.0) << "the beam holds the step a second";
    EXPECT_TRUE(m_Gate->stateInfo.isActivated);
    EXPECT_EQ(m_Gate->RayPaths().size(), 1U);
    m_Gate->SaveCurrentState();
    // Called on the gate itself, and no frame runs from here on, so the checks see what the calls
    // change at once.
    m_Gate->PlayNextTimeStep();
    EXPECT_FALSE(m_Gate->stateInfo.isActivated) << "off as the next step begins";
    EXPECT_EQ(Bars(), 0);
    m_Gate->ResetToLastState();
    EXPECT_TRUE(m_Gate->stateInfo.isActivated) << "a reset shows the saved charge at once";
    EXPECT_EQ(Bars(), 3);
}

}
}
