/*
 * Spawns single HUD parts from inline templates, lets frames run and checks what they show: the
 * clay ring, the time bar and the buttons with their wobble, glow and bounce. Where a still
 * picture is wanted, a test sets the shown value and redraws; where motion matters, it sets a
 * target or starts an effect and samples the frames. The glowing buttons share one template,
 * filled in with the button's type and the name and type of its glow.
 */
#include "engine/render/spline_shape.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/hud.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "support/pointer_test.h"

namespace Fennick {
namespace {

class HudTest : public PointerTest {
protected:
    /// A button with a content to bounce and a hidden glow, the glow held by `glowField` as a
    /// `glowComponent`.
    template <class Button>
    Ref<Button> SpawnGlowingButton(const char* type, const char* glowField,
                                   const char* glowComponent) {
        // The text goes through fmt, so doubled braces stand for single ones in the template, and
        // the three empty pairs take the type, the field and the glow's component in that order.
        // The type named must be the one given as Button, or GetComponent does not find it.
        return Spawn(fmt::format(R"(
name: Button
components:
  RectTransform: {{}}
  {}: {{containerTransform: ./Content, {}: ./Glow}}
children:
  - {{name: Content, components: {{RectTransform: {{}}}}}}
  - {{name: Glow, active: false, components: {{RectTransform: {{}}, {}: {{}}}}}}
)",
                                 type, glowField, glowComponent))
            ->GetComponent<Button>();
    }
};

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
    // With four segments to a full ring, the points are the segments begun plus one: 0.5 covers
    // two and gives 3 points, 0.004 begins one and gives 2, and 0 leaves only the starting point.
    // The text rounds up too, so 0.4% reads 1% and 0% appears only when nothing is left, while
    // 0.01 must not be pushed up to 2%.
    for (const Case& c : {Case{1, "100%", 5}, Case{0.5f, "50%", 3}, Case{0.004f, "1%", 2},
                          Case{1e-7f, "1%", 2}, Case{0.01f, "1%", 2}, Case{0, "0%", 1}}) {
        SCOPED_TRACE(c.value);
        // Both values are set alike, so that there is no movement left to catch up with and the
        // redraw shows exactly this share.
        ring->currentValue = ring->targetValue = c.value;
        ring->Redraw();
        EXPECT_EQ(ring->valueTextField->GetText(), c.text);
        const auto& points = ring->spriteShapeController->EditSpline().points;
        ASSERT_EQ(points.size(), c.points);
        EXPECT_NEAR(points.front().position.y, 1, 1e-5) << "it starts at the top";
        // The ring runs clockwise from the top over 359 degrees. A value of 0.5 ends at 90 - 179.5
        // = -89.5 degrees, almost at the bottom, and a full ring stops one degree short of where
        // it began.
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
    // After one frame the value must be on its way, neither still at the start nor already at its
    // target.
    EXPECT_LT(ring->currentValue, 1);
    EXPECT_GT(ring->currentValue, 0.25f);
    RunFor(0.3);
    // The comparison is exact on purpose: easing alone would only come near 0.25, so this holds
    // only if the value snaps to its target.
    EXPECT_EQ(ring->currentValue, 0.25f);
}

}
}

namespace Fennick {
namespace {

TEST_F(HudTest, AWobblingButtonSwaysItsContentUntilItIsResetAndThenIgnoresPresses) {
    const Ref<SuperColliderDefaultButton> button = SpawnScreen(R"(
  - name: Wobble
    rect: {size: [200, 200]}
    components:
      Image: {}
      Fennick.SuperColliderDefaultButton: {contentTransform: ./Content, scaleSpeeds: [5, 8]}
    children:
      - {name: Content, scale: [1, 1, 0.5], components: {RectTransform: {}}}
)")
                                                       ->FindChild("Wobble")
                                                       ->GetComponent<SuperColliderDefaultButton>();
    int presses = 0;
    button->onPressed.Add(button, [&presses] { ++presses; });
    RunFor(0.2);
    const Vector3 scale = button->contentTransform->GetLocalScale();
    // The expected scale comes from the button's own positions, so the check does not depend on
    // how many frames have run. A position of 0 would give 1.1 across, from the cosine, and 0.9
    // upward, from the sine.
    EXPECT_NEAR(scale.x, Math::Lerp(0.9f, 1.1f, std::abs(std::cos(button->scalePositions[0]))),
                1e-3);
    EXPECT_NEAR(scale.y, Math::Lerp(0.9f, 1.1f, std::abs(std::sin(button->scalePositions[1]))),
                1e-3);
    EXPECT_EQ(scale.z, 0.5f) << "depth is left alone";
    Tap("Wobble");
    EXPECT_EQ(presses, 1);

    button->ResetToStart();
    RunFor(0.2);
    EXPECT_EQ(button->contentTransform->GetLocalScale().x, 1) << "still";
    Tap("Wobble");
    // The count stays at one because a button that has been reset no longer reports a tap.
    EXPECT_EQ(presses, 1);
}

TEST_F(HudTest, TheTimeBarEmptiesItsCircleAsItsValueFalls) {
    const Ref<SuperColliderWaitTimeBar> bar = Spawn(R"(
name: Time
components:
  RectTransform: {}
  Dudu.UICircleShape: {}
  Fennick.SuperColliderWaitTimeBar: {barShape: .}
)")
                                                  ->GetComponent<SuperColliderWaitTimeBar>();
    bar->ResetToStart();
    EXPECT_EQ(bar->barShape->startAngle, 360);
    EXPECT_EQ(bar->barShape->endAngle, 0);
    bar->targetValue = 0.5f;
    RunFor(0.5);
    EXPECT_EQ(bar->currentValue, 0.5f);
    // The start angle is the value's share of 360 degrees, so half the time left puts it at 180.
    EXPECT_NEAR(bar->barShape->startAngle, 180, 1e-3);
}

}
}

namespace Fennick {
namespace {

TEST_F(HudTest, APlayButtonGlowsAndBouncesTogetherUntilReset) {
    const Ref<SuperColliderPlayButton> button = SpawnGlowingButton<SuperColliderPlayButton>(
        "Fennick.SuperColliderPlayButton", "highlightCanvasGroup", "CanvasGroup");
    const Ref<SceneObject> glow = button->highlightCanvasGroup->GetObject();
    const Ref<SceneObject> content = button->containerTransform->GetObject();
    button->PlayHighlight(-1);
    button->PlayBounce(-1);
    float brightest = 0;
    float largest = 0;
    // The peaks are gathered over 150 frames, 2.5 seconds, because both effects swing and a single
    // frame could catch them at a low point.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        brightest = std::max(brightest, button->highlightCanvasGroup->GetAlpha());
        largest = std::max(largest, content->GetLocalScale().x);
    }
    EXPECT_TRUE(glow->IsActiveSelf()) << "an endless glow is still on after 2.5 s";
    EXPECT_GT(brightest, 0.4f) << "the glow pulses while the button bounces";
    EXPECT_GT(largest, 1.15f);

    button->PlayHighlightReset();
    button->PlayBounceReset();
    // Half a second is enough for the glow to go out and the content to return to its own size.
    RunFor(0.5);
    EXPECT_FALSE(glow->IsActiveSelf());
    EXPECT_EQ(button->highlightCanvasGroup->GetAlpha(), 0);
    EXPECT_NEAR(content->GetLocalScale().x, 1, 1e-4);
}

TEST_F(HudTest, AToolHighlightPulsesAndThenFadesOutOnce) {
    const Ref<SuperColliderClearDrawingButton> button =
        SpawnGlowingButton<SuperColliderClearDrawingButton>(
            "Fennick.SuperColliderClearDrawingButton", "highlightImage", "Image");
    button->PlayHighlight();
    // Four pulses of 0.4 s, then a fade of 0.5 s: a fade after every pulse would still be glowing.
    float latestBright = -1;
    // The 2.5 seconds watched cover the whole effect, which ends after 4 x 0.4 + 0.5 = 2.1
    // seconds. With a fade after every pulse it would take 4 x 0.9 = 3.6 seconds, and the glow
    // would still be active at the end.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        if (button->highlightImage->GetAlpha() > 0.25f)
            latestBright = float(frame) / 60;
    }
    // The last bright frame should fall in the fourth pulse or just after it, around 1.6 seconds.
    // A start value of -1 makes this fail if the image never gets bright.
    EXPECT_GT(latestBright, 1.0f) << "it pulses more than once";
    EXPECT_LT(latestBright, 1.7f) << "and then only fades";
    EXPECT_FALSE(button->highlightImage->GetObject()->IsActiveSelf());
}

}
}
