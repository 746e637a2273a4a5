/*
 * Checks a pool whose surface is a row of springs: still water stays level, a push on one spring
 * spreads to the others, and a falling body presses a spring down. SpawnPool() builds the pool
 * with a chosen number of springs. The ripple is stepped by hand and the overlap handler is called
 * directly, so those results do not depend on physics timing.
 */
#include "minigames/escape_ride/water_area.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class WaterTest : public EngineTest {
protected:
    // The text goes through fmt, so the template's own braces are doubled and the single pair
    // after pointCount takes the argument.
    static Ref<WaterArea> SpawnPool(int points) {
        return Spawn(fmt::format(R"(
name: Pool
components:
  SplineShape: {{closed: false}}
  Dudu.Gorvane.EscapeQuelmont.WaterArea:
    pointCount: {}
    spriteShapeController: .
    WaterSpringTemplate:
      name: Spring
      components:
        Body2D: {{bodyType: Kinematic}}
        BoxCollider2D: {{size: [0.1, 0.2], isTrigger: true}}
        Dudu.Gorvane.EscapeQuelmont.WaterSpring: {{}}
)",
                                 points))
            ->GetComponent<WaterArea>();
    }
};

TEST_F(WaterTest, StillWaterStaysFlatAndAPushRipplesOutwards) {
    const auto pool = SpawnPool(5);
    ASSERT_EQ(pool->springs.size(), 5u);
    RunFor(0.5);
    const std::vector<SplinePoint>& points = pool->spriteShapeController->GetSpline().points;
    ASSERT_EQ(points.size(), 7u) << "the springs and two bottom corners";
    // Skips the first and last points, which are the bottom corners; indices 1 to 5 are the five
    // springs.
    for (size_t index = 1; index + 1 < points.size(); ++index)
        EXPECT_FLOAT_EQ(points[index].position.y, 3);
    EXPECT_EQ(points.back().position, Vector3(5, 0, 0));

    // With the area disabled, the one Simulate() call below is the step being measured.
    pool->SetEnabled(false);
    pool->springs[0]->speed = -1;
    pool->Simulate();
    EXPECT_LT(pool->springs[0]->length, 0.5f);
    // The floor is 0.5 - 0.031 = 0.469, which leaves 0.001 beyond the limit for rounding.
    EXPECT_GT(pool->springs[0]->length, 0.5f - 0.031f) << "limited to 0.03 first";
    EXPECT_LT(pool->springs[1]->length, 0.5f) << "the first spring passes it to its one neighbour";
    EXPECT_LT(0.5f - pool->springs[4]->length, 0.5f - pool->springs[1]->length)
        << "weaker the further it spreads";
}

TEST_F(WaterTest, OnlyABodyFallingIntoASpringPushesItDown) {
    const auto pool = SpawnPool(2);
    const Ref<WaterSpring> spring = pool->springs[0];
    const auto rock = Spawn("{components: {Body2D: {}, CircleCollider2D: {radius: 0.2}}}");
    const auto body = rock->GetComponent<Body2D>();
    auto& listener = static_cast<TriggerListener2D&>(*spring);
    body->SetVelocity({3, 0});
    listener.OnOverlapStay(rock->GetComponent<Collider2D>());
    // Sideways motion has no downward part, so the spring gets no speed from it.
    EXPECT_EQ(spring->speed, 0);
    body->SetVelocity({0, -2});
    listener.OnOverlapStay(rock->GetComponent<Collider2D>());
    // A fall of 2 gives a push of 0.4, one fifth of the body's speed.
    EXPECT_FLOAT_EQ(spring->speed, -0.4f);
    body->SetBodyType(BodyType::Kinematic);
    listener.OnOverlapStay(rock->GetComponent<Collider2D>());
    // The speed stays at -0.4, so a kinematic body adds nothing even when the handler runs again.
    EXPECT_FLOAT_EQ(spring->speed, -0.4f);
}

}
}
