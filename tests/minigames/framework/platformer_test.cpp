#include "minigames/framework/platformer/platformer_controller.h"
#include "support/engine_test.h"

namespace Dudu::Platformer {
namespace {

/// A one-by-two character above a floor whose top is at y = 0, a wall at x = 3, a one-way ledge
/// whose top is at y = 3, and a ceiling at y = 8.
class PlatformerTest : public EngineTest {
protected:
    PlatformerTest() {
        m_Floor = Spawn(
            "{name: Floor, position: [0, -0.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
        Spawn("{name: Wall, position: [3.5, 2, 0], components: {BoxCollider2D: {size: [1, 3]}}}");
        Spawn(
            "{name: Ceiling, position: [0, 8.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
        Spawn("{name: Ledge, layer: Water, position: [-4, 2.9, 0], components: {BoxCollider2D: "
              "{size: [4, 0.2]}, Dudu.Platformer.PlatformerSurface: {m_Friction: 0.25}}}");
        m_Object = Spawn(R"(
name: Hero
layer: Ignore Raycast
position: [0, 1.5, 0]
components:
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default], m_OneWayPlatformMask: [Water]}
)");
        m_Controller = m_Object->GetComponent<PlatformerController>();
    }

    float Bottom() const { return m_Object->GetPosition().y - 1; }

    Ref<SceneObject> m_Floor;
    Ref<SceneObject> m_Object;
    Ref<PlatformerController> m_Controller;
};

TEST_F(PlatformerTest, ItFallsOntoTheGroundAndStandsThere) {
    RunFrames();
    EXPECT_FALSE(m_Controller->GetState().IsGrounded());
    int landings = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        landings += m_Controller->GetState().JustGotGrounded;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
    EXPECT_NEAR(Bottom(), 0, 0.05f);
    EXPECT_EQ(m_Controller->GetForce().y, 0);
}

TEST_F(PlatformerTest, AWallStopsItAndTheSpeedIntoIt) {
    RunFor(1);
    // As a running ability does, it asks for its speed every step.
    for (int frame = 0; frame < 60; ++frame) {
        m_Controller->SetHorizontalForce(6);
        RunFrames();
    }
    EXPECT_NEAR(m_Object->GetPosition().x, 2.5f, 0.05f);
    EXPECT_TRUE(m_Controller->GetState().IsCollidingRight);
    EXPECT_EQ(m_Controller->GetForce().x, 0);
}

TEST_F(PlatformerTest, ItJumpsUpThroughAOneWayLedgeLandsOnItAndHitsTheCeilingAbove) {
    m_Object->SetPosition({-4, 1, 0});
    RunFor(1);
    ASSERT_NEAR(Bottom(), 0, 0.05f);
    m_Controller->SetVerticalForce(15);
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        highest = std::max(highest, Bottom());
    }
    EXPECT_GT(highest, 3.2f);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
    EXPECT_NEAR(Bottom(), 3, 0.05f);
    EXPECT_EQ(m_Controller->GetStandingOn()->GetObject()->GetName(), "Ledge");

    // The ceiling is solid from below.
    m_Controller->SetVerticalForce(40);
    EXPECT_TRUE(RunUntil([this] { return m_Controller->GetState().IsCollidingAbove; }, 2));
    EXPECT_NEAR(m_Object->GetPosition().y + 1, 8, 0.05f);
    EXPECT_LE(m_Controller->GetForce().y, 0);
}

TEST_F(PlatformerTest, TheSurfaceItStandsOnSetsHowFastItsSpeedFollows) {
    RunFor(1);
    EXPECT_EQ(m_Controller->ApplyFriction(4), 4);
    m_Object->SetPosition({-4, 4.2f, 0});
    RunFor(1);
    ASSERT_EQ(m_Controller->GetStandingOn()->GetObject()->GetName(), "Ledge");
    EXPECT_EQ(m_Controller->ApplyFriction(4), 1);
}

TEST_F(PlatformerTest, ItRidesAPlatformThatMovesUnderIt) {
    RunFor(1);
    for (int frame = 0; frame < 30; ++frame) {
        m_Floor->SetPosition(m_Floor->GetPosition() + Vector3(0.05f, 0, 0));
        RunFrames();
    }
    EXPECT_NEAR(m_Object->GetPosition().x, 1.45f, 0.1f);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
}

TEST_F(PlatformerTest, ItKeepsWithinItsLimitsAndNeedsABox) {
    m_Controller->GetParameters().MaxVelocity = {5, 5};
    m_Controller->SetForce({50, 50});
    RunFor(0.1);
    EXPECT_EQ(m_Controller->GetForce().x, 5);
    EXPECT_LE(m_Controller->GetForce().y, 5);
    EXPECT_NEAR(m_Object->GetPosition().x, 0.5f, 0.05f);

    Spawn("{name: Ghost, components: {Dudu.Platformer.PlatformerController: {}}}");
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("'Ghost' has no box collider")));
}

}
}
