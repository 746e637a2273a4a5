/*
 * Feeds the quality control frames of chosen lengths and watches which level and render scale it
 * picks. The frame rate drives the level, with frames spent warming up left out, while the
 * reported drawing time drives the render scale. Both results are read from Quality rather than
 * from the object that changes them.
 */
#include "core/quality/quality_adaption.h"
#include "core/quality/vyx_quality.h"
#include "engine/render/quality.h"
#include "support/engine_test.h"

namespace {

class PictureQuality : public EngineTest {
protected:
    // Frames of equal length stand in for a device; a fraction adds one, as 2.5 seconds at 25 give
    // 63 frames.
    static void Play(double seconds, double framesPerSecond) {
        for (int i = 0; i < seconds * framesPerSecond; ++i)
            FrameLoop::Step(1 / framesPerSecond);
    }

    Ref<SceneObject> m_Quality = Instantiate(Assets::Load<Template>("core/quality"));
};

TEST_F(PictureQuality, ASlowDeviceStepsDownEvenAfterAPauseAndThenSettles) {
    Play(2.5, 25);
    EXPECT_EQ(Quality::GetLevel(), 2);
    Time::SetScale(0);
    Play(1, 25);
    Time::SetScale(1);
    Play(2, 25);
    EXPECT_EQ(Quality::GetLevel(), 1);

    Play(5, 35);
    EXPECT_FALSE(m_Quality->GetComponent<QualityAdaption>()->IsEnabled());
    EXPECT_EQ(VyxQuality::GetCurrentQualityLevel(), VyxQualityLevel::Medium);
}

TEST_F(PictureQuality, FramesThatReadyANewLevelAreLeftOutOfItsRate) {
    Quality::ReportFrameWarmingUp(true);
    Play(6, 10);
    EXPECT_EQ(Quality::GetLevel(), 2) << "no frame of the level's own was seen";
    Quality::ReportFrameWarmingUp(false);
    Play(1.5, 25);
    EXPECT_EQ(Quality::GetLevel(), 2) << "a check waits for a whole interval of them";
    Play(1, 25);
    EXPECT_EQ(Quality::GetLevel(), 1);
}

TEST_F(PictureQuality, ADeviceTooSlowForALevelAndFastAtTheOneBelowSettlesBelow) {
    const auto adaption = m_Quality->GetComponent<QualityAdaption>();
    std::vector<int> levels;
    for (int check = 0; check < 30; ++check) {
        // The rate depends on the level, so going up to 2 brings back the slow rate that made it
        // go down.
        Play(0.5, Quality::GetLevel() >= 2 ? 25 : 45);
        if (levels.empty() || levels.back() != Quality::GetLevel())
            levels.push_back(Quality::GetLevel());
    }
    EXPECT_THAT(levels, testing::ElementsAre(2, 1, 2, 1)) << "it stops once it has gone back down";
    EXPECT_TRUE(adaption->HasFinishedTesting());
    EXPECT_FALSE(adaption->IsEnabled());
}

TEST_F(PictureQuality, TheRenderScaleFollowsTheDrawingTime) {
    // 30 after 20 keeps the half scale; it takes 40 to get the full one back.
    const std::pair<float, float> steps[] = {{20, 0.5f}, {30, 0.5f}, {40, 1}, {20, 0.5f}};
    for (const auto& [drawnPerSecond, scale] : steps) {
        Quality::ReportFrameDrawTime(1000 / drawnPerSecond);
        Play(4, 60);
        EXPECT_EQ(Quality::GetRenderScale(), Vector2(scale, scale)) << drawnPerSecond;
    }
    vyxDRR::Instance()->Toggle();
    RunFrames();
    EXPECT_EQ(Quality::GetRenderScale(), Vector2(1, 1));
}

}
