#include "engine/render/spline_shape.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/hud.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class HudTest : public EngineTest {};

TEST_F(HudTest, TheClayRingReadsTheShareLeftRoundedUpAndEndsWhereTheClayDoes) {
    struct Case {
        float value;
        const char* text;
        size_t points;
    };
    const Ref<SuperColliderClayUsedAmountBar> ring =
        Spawn(R"(
name: Ring
components:
  RectTransform: {}
  Fennick.SuperColliderClayUsedAmountBar: {spriteShapeController: ./Shape, valueTextField: ./Value, radius: 1, pointCount: 4}
children:
  - {name: Shape, components: {SplineShape: {}}}
  - {name: Value, components: {RectTransform: {}, Text: {}}}
)")
            ->GetComponent<SuperColliderClayUsedAmountBar>();
    for (const Case& c : {Case{1, "100%", 5}, Case{0.5f, "50%", 3}, Case{0.004f, "1%", 2},
                          Case{0.01f, "1%", 2}, Case{0, "0%", 1}}) {
        SCOPED_TRACE(c.value);
        ring->currentValue = ring->targetValue = c.value;
        ring->Redraw();
        EXPECT_EQ(ring->valueTextField->GetText(), c.text);
        const auto& points = ring->spriteShapeController->EditSpline().points;
        ASSERT_EQ(points.size(), c.points);
        EXPECT_NEAR(points.front().position.y, 1, 1e-5) << "it starts at the top";
        const float end = (90 - 359 * c.value) * Math::DegToRad;
        EXPECT_NEAR(points.back().position.x, std::cos(end), 1e-4);
        EXPECT_NEAR(points.back().position.y, std::sin(end), 1e-4);
    }
}

TEST_F(HudTest, TheClayRingCatchesUpWithItsValueAndSnapsOnceNear) {
    const Ref<SuperColliderClayUsedAmountBar> ring =
        Spawn(
            "{name: Ring, components: {RectTransform: {}, Fennick.SuperColliderClayUsedAmountBar: {}}}")
            ->GetComponent<SuperColliderClayUsedAmountBar>();
    ring->targetValue = 0.25f;
    RunFrames();
    EXPECT_LT(ring->currentValue, 1);
    EXPECT_GT(ring->currentValue, 0.25f);
    RunFor(0.3);
    EXPECT_EQ(ring->currentValue, 0.25f);
}

}
}
