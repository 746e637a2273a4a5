/*
 * Checks the laser mission's passed panel, built from its real template on a canvas, and the text
 * of a percentage. The panel is filled through SetParameters, then animated or pressed by direct
 * calls, and its fields and callbacks show the outcome.
 */
#include "engine/ui/text/text.h"
#include "minigames/missions/shared/result_panels.h"
#include "support/engine_test.h"

namespace Dudu::Vantrix {
namespace {

class ResultPanelsTest : public EngineTest {
protected:
    Ref<MissionLaser::MissionLaserResultPassedMessage> ShowPassed() {
        const Ref<SceneObject> canvas =
            Instantiate(Assets::Load<Template>("minigames/framework/canvas"));
        return Instantiate<MissionLaser::MissionLaserResultPassedMessage>(
            Assets::Load<Template>("minigames/missions/laser/hud/result_passed"), canvas);
    }
};

TEST_F(ResultPanelsTest, ALaserPanelShowsItsRoomsAndStarsAndGoesBeforeItsCallback) {
    const auto panel = ShowPassed();
    // The first two numbers make the progress text, and two stars are switched on from index 0.
    panel->SetParameters(2, 3, 2, true);
    EXPECT_EQ(panel->progressTextField->GetText(), "2/3");
    const auto& stars = panel->starsValueContainer->stars;
    EXPECT_TRUE(stars[0]->IsActiveSelf() && stars[1]->IsActiveSelf());
    EXPECT_FALSE(stars[2]->IsActiveSelf());
    panel->SetParameters(2, 3, 2, false);
    EXPECT_FALSE(panel->starsResultContainerObject->IsActiveSelf()) << "no stars without rewards";

    panel->AnimateIn();
    RunFor(1.2);
    bool wasGoneFirst = false;
    const Ref<SceneObject> object = panel->GetObject();
    // The lambda keeps its own reference to the panel's object, which tests false once that object
    // is destroyed. The callback is tied to the parent because the panel is gone when it runs.
    panel->AnimateOut({object->GetParent(), [&wasGoneFirst, object] { wasGoneFirst = !object; }});
    RunFor(1);
    EXPECT_TRUE(wasGoneFirst);
}

TEST_F(ResultPanelsTest, APanelsButtonCountsOnce) {
    const auto panel = ShowPassed();
    int again = 0;
    panel->onPlayAgainPressed = {panel, [&again] { ++again; }};
    panel->OnEventPlayAgainPress();
    panel->OnEventPlayAgainPress();
    panel->OnEventMainMenuPress();
    EXPECT_EQ(again, 1);
}

TEST(ResultPercentTest, TheCodeFilledReadsInWholePercentsHalvesToEven) {
    EXPECT_EQ(Codebreak::ProgressPercent(0.5f), "50%");
    // 0.125 is exact in binary, so 12.5 is a true tie and goes to the even 12, not 13.
    EXPECT_EQ(Codebreak::ProgressPercent(0.125f), "12%");
    EXPECT_EQ(Codebreak::ProgressPercent(1), "100%");
}

}
}
