/*
 * Drives the result panel through a day's end, from its entrance through the counting of the cash
 * to its exit. Each panel test fills in the summary by hand, starts the panel with AnimateIn and
 * then watches isScoreAnimatingIn to know when the count begins and ends. Stars, badge and flash
 * are read from the scene's objects, so the tests see what a player would see.
 */
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/job_board/result_message.h"
#include "support/engine_test.h"

namespace Tullova {
namespace {

using Panel = BabysitterHeroesResultMessage;

// The time grows evenly from 0.3 s at no cash to 2 s at $500 and then stays there: $250 is
// halfway, so 0.3 + 1.7 / 2 = 1.15 s.
TEST(ResultCountTest, TheCountTakesLongerForMoreCashUpToTwoSeconds) {
    for (const auto& [cash, seconds] :
         std::vector<std::pair<float, float>>{{0, 0.3f}, {250, 1.15f}, {500, 2}, {1000, 2}})
        EXPECT_NEAR(Panel::CountDuration(cash), seconds, 1e-5) << cash;
}

/// The day's result on a canvas of its own, for a level whose stars need $20, $60 and $90.
class ResultMessageTest : public EngineTest {
protected:
    ResultMessageTest() {
        m_Canvas = Spawn(R"(
name: Canvas
from: minigames/framework/canvas
children:
  - {from: minigames/job_board/hud/result}
)");
        m_Panel = m_Canvas->GetComponentInChildren<Panel>();
        m_Panel->summary.resultRewards = {{20, 1}, {60, 2}, {90, 3}};
    }

    bool Lit(int star) const {
        return m_Panel->starResultContainer->starItems[star]->completedObject->IsActiveSelf();
    }
    bool Perfect(int star) const {
        return m_Panel->starResultContainer->starItems[star]->prefectObject->IsActiveSelf();
    }
    std::string Cash() const { return m_Panel->cashTextField->GetText(); }
    // Searched for from the canvas and not the panel, so it can still be asked once the panel is
    // gone.
    bool Flashed() const { return bool(m_Canvas->GetComponentInChildren<Dudu::ScreenFlash>()); }
    bool HasBadge() const { return m_Panel->newRecordMessage->GetObject()->IsActiveSelf(); }

    /// Until the panel has come up and the count has begun.
    void RunToTheCount() {
        m_Panel->AnimateIn();
        RunUntil([&] { return m_Panel->isScoreAnimatingIn; }, 2);
    }

    Ref<SceneObject> m_Canvas;
    Ref<Panel> m_Panel;
};

TEST_F(ResultMessageTest, StarsLightAsTheCashReachesEachTargetExactly) {
    EXPECT_EQ(Cash(), "$0");
    // Cash and stars are set separately here, so the two must be kept in agreement with the
    // targets: $60 earns two stars.
    m_Panel->summary.cash = 60;
    m_Panel->summary.stars = 2;
    RunToTheCount();
    EXPECT_FALSE(Lit(0));
    RunUntil([&] { return !m_Panel->isScoreAnimatingIn; }, 3);
    EXPECT_EQ(Cash(), "$60");
    EXPECT_TRUE(Lit(0) && Lit(1)) << "$60 is the second star's target";
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(Perfect(0));
    EXPECT_FALSE(Flashed());
    EXPECT_FALSE(HasBadge());
}

TEST_F(ResultMessageTest, NoCashCountsBrieflyAndLightsNothing) {
    RunToTheCount();
    // An empty count still takes 0.3 s, so 0.35 s is just enough to see it end.
    RunFor(0.35);
    EXPECT_FALSE(m_Panel->isScoreAnimatingIn);
    EXPECT_EQ(Cash(), "$0");
    EXPECT_FALSE(Lit(0) || Lit(1) || Lit(2));
}

TEST_F(ResultMessageTest, ThreeStarsShineAndFlashAndClicksSpeedTheCountUpToThreeTimes) {
    m_Panel->summary.cash = 500;
    m_Panel->summary.stars = 3;
    RunToTheCount();
    // The speed must stand at its limit after the fourth click, which shows that clicking on does
    // not raise it further.
    for (int click = 0; click < 4; ++click)
        m_Panel->OnPointerClick({});
    EXPECT_EQ(m_Panel->scoreMotion->deltaSpeed, Panel::MaxCountSpeed);
    RunFor(0.75);
    EXPECT_FALSE(m_Panel->isScoreAnimatingIn) << "2 s of counting in a third of the time";
    EXPECT_TRUE(Perfect(0) && Perfect(1) && Perfect(2));
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(Cash(), "$500");
}

TEST_F(ResultMessageTest, ANewBestBelowThreeStarsShowsItsBadgeWithoutAFlash) {
    // $30 lies between the targets of $20 and $60, hence one star.
    m_Panel->summary.cash = 30;
    m_Panel->summary.stars = 1;
    m_Panel->summary.isBestScore = true;
    RunToTheCount();
    RunUntil([&] { return !m_Panel->isScoreAnimatingIn; }, 3);
    EXPECT_TRUE(HasBadge());
    EXPECT_FALSE(Flashed());
}

TEST_F(ResultMessageTest, PlayAgainDuringTheCountTakesThePanelAwayAndTheCountWithIt) {
    m_Panel->summary.cash = 400;
    m_Panel->summary.stars = 3;
    int left = 0;
    m_Panel->onPlayAgainPressed = {Forever, [&left] { ++left; }};
    RunToTheCount();
    m_Panel->OnEventPlayAgainPress();
    EXPECT_EQ(left, 1);
    m_Panel->AnimateOut();
    RunFor(1);
    // The reference turns false once the panel it points to has been destroyed.
    EXPECT_FALSE(m_Panel);
    EXPECT_FALSE(Flashed()) << "the count ended with its panel";
}

}
}
