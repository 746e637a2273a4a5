/*
 * Samples ApplyEase between 0 and 1 and compares chosen points with known values.
 */
#include "engine/animation/tween/easing.h"

using namespace Engine;

namespace {

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // An ease added behind InOutBounce would be left out of this loop.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 2000; ++step) {
            const float value = ApplyEase(Ease(ease), float(step) / 2000);
            // The first step is compared with 0, which covers the start; 0.04 leaves room for the
            // steepest curves.
            ASSERT_NEAR(value, last, 0.04f) << "ease " << ease << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(Easing, MatchesThePublishedEquations) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutElastic, 0.15f, 1.35355f},
        {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(ApplyEase(ease, t), expected, 0.0001f) << int(ease);
    }
}

}
