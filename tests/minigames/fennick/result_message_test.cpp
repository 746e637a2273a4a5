/*
 * Checks the result panel from its arithmetic up to its layout on screen. Static functions turn
 * the clay used into a share, a counting time and a percentage, and these must agree with the star
 * score. A panel spawned from inline markup is then given a summary, animated in and run for set
 * times, to see its stars light as the count passes the targets. Other cases build the summary
 * from a game manager, and the last one measures the game's own panel. A summary has to be filled
 * before AnimateIn is called, as the panel shows what it holds.
 */
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/game_states.h"
#include "minigames/fennick/result_message.h"
#include "minigames/framework/motion/property_motions.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

using Panel = SuperColliderResultMessage;

TEST(ResultCounterTest, RunsLongerForMoreClayLeftAndShowsWholePercentsRoundedUp) {
    struct Case {
        float used, total, value, seconds;
        int percent;
    };
    // Using 8 of 5 units is held at a share of 0, like using exactly 5. The count still takes 0.3
    // s with nothing left, and 2 s at both 0.8 and 1, so the time stops growing before the share
    // does.
    for (const Case& c :
         {Case{5, 5, 0, 0.3f, 0}, Case{8, 5, 0, 0.3f, 0}, Case{3.75f, 5, 0.25f, 1.15f, 25},
          Case{1, 5, 0.8f, 2, 80}, Case{0, 5, 1, 2, 100}}) {
        const float value = Panel::ResultValue(c.used, c.total);
        EXPECT_NEAR(value, c.value, 1e-5) << c.used;
        EXPECT_NEAR(Panel::CountDuration(value), c.seconds, 1e-5) << c.used;
        EXPECT_EQ(Panel::CountPercent(value), c.percent) << c.used;
    }
    // 50.1 percent shows as 51, since any part of a percent counts as a whole one.
    EXPECT_EQ(Panel::CountPercent(0.501f), 51);
}

TEST(ResultCounterTest, LightsTheStarsThatTheScoreAwardsRightAtTheTargets) {
    SuperColliderLevelData level;
    level.resultRewards = {{80, 3}, {50, 2}, {20, 1}};
    // Shares a hair above a whole percent below each target.
    for (const float share : {0.790005f, 0.7900095f, 0.8f, 0.490005f, 0.5f, 0.190007f, 0.2f}) {
        // The panel lights stars by this percentage while the score is worked out from the share.
        // If the two rounded differently, a share such as 0.790005 could light a star that the
        // score does not award.
        const int percent = Panel::CountPercent(share);
        const int lit = int(std::ranges::count_if(
            level.resultRewards, [&](const auto& reward) { return percent >= reward.passTarget; }));
        // The score is -1 when no target is reached, but the number of lit stars is then 0, so the
        // score is raised to 0 before comparing. The count of reached targets equals the stars
        // because the targets award 1, 2 and 3 in rising order.
        EXPECT_EQ(lit, std::max(SuperColliderCompleteState::GetStars(level, share), 0)) << share;
    }
}

/// A result panel with its counter and three stars, for a level whose stars need 80, 50 and 20
/// percent of the clay left.
class ResultMessageTest : public EngineTest {
protected:
    ResultMessageTest() {
        // References in the markup are paths from the object that holds them. The star items are
        // listed from One to Three, so index 0 is the star of the lowest target. The gold objects
        // start inactive, which lets a case see them being turned on.
        m_Panel = Spawn(R"(
name: Result
components:
  RectTransform: {}
  Dudu.MotionManager: {}
  Fennick.SuperColliderResultMessage:
    panelTransform: ./Panel
    clayRemainingTextField: ./Panel/Clay
    starResultContainer: ./Panel/Stars
children:
  - name: Panel
    components: {RectTransform: {}}
    children:
      - {name: Clay, components: {RectTransform: {}, Text: {}}}
      - name: Stars
        components:
          RectTransform: {}
          Dudu.StarResultContainer: {starItems: [./One, ./Two, ./Three]}
        children:
          - {name: One, components: {Dudu.StarResultItem: {completedObject: ./Lit, prefectObject: ./Gold}}, children: [{name: Lit}, {name: Gold, active: false}]}
          - {name: Two, components: {Dudu.StarResultItem: {completedObject: ./Lit, prefectObject: ./Gold}}, children: [{name: Lit}, {name: Gold, active: false}]}
          - {name: Three, components: {Dudu.StarResultItem: {completedObject: ./Lit, prefectObject: ./Gold}}, children: [{name: Lit}, {name: Gold, active: false}]}
)")
                      ->GetComponent<Panel>();
        // Cases add only the clay used and the stars. With a total of 5, each unit used takes 20
        // percent off the count.
        m_Panel->summary.clayTotal = 5;
        m_Panel->summary.resultRewards = {{80, 3}, {50, 2}, {20, 1}};
    }

    bool Lit(int star) const {
        return m_Panel->starResultContainer->starItems[star]->completedObject->IsActiveSelf();
    }
    bool Gold(int star) const {
        return m_Panel->starResultContainer->starItems[star]->prefectObject->IsActiveSelf();
    }

    Ref<Panel> m_Panel;
};

TEST_F(ResultMessageTest, StarsLightInTurnAsTheCounterPassesTheLevelsThresholds) {
    EXPECT_EQ(m_Panel->clayRemainingTextField->GetText(), "0%");
    // 2.75 of 5 units are left, which is 55 percent: beyond the targets of 20 and 50, short of 80.
    m_Panel->summary.clayUsed = 2.25f;
    m_Panel->summary.stars = 2;
    m_Panel->AnimateIn();
    // The count has started by now but has not reached 20 percent. The next 0.8 s carry it past 20
    // but not past 50, and the last 2 s let it finish.
    RunFor(0.75);
    EXPECT_TRUE(m_Panel->isScoreAnimatingIn);
    EXPECT_FALSE(Lit(0));
    RunFor(0.8);
    EXPECT_TRUE(Lit(0)) << "20 percent passed";
    EXPECT_FALSE(Lit(1));
    RunFor(2);
    EXPECT_FALSE(m_Panel->isScoreAnimatingIn);
    EXPECT_TRUE(Lit(0) && Lit(1));
    EXPECT_FALSE(Lit(2)) << "55 percent is short of three stars";
    EXPECT_FALSE(Gold(0));
    // The final text has one decimal, unlike the "0%" shown before the count.
    EXPECT_EQ(m_Panel->clayRemainingTextField->GetText(), "55.0%");
}

TEST_F(ResultMessageTest, ThreeStarsTurnEveryStarGoldAndTapsSpeedTheCountUpToThreeTimes) {
    // 4.5 of 5 units are left, so the count runs to 90 percent and takes the full 2 s at normal
    // speed.
    m_Panel->summary.clayUsed = 0.5f;
    m_Panel->summary.stars = 3;
    m_Panel->AnimateIn();
    RunFor(0.75);
    // The taps must fall within the count, as they act on its motion.
    ASSERT_TRUE(m_Panel->isScoreAnimatingIn);
    // However much each tap adds, four of them must end at the maximum speed and not beyond it.
    for (int tap = 0; tap < 4; ++tap)
        m_Panel->OnPointerClick({});
    EXPECT_EQ(m_Panel->scoreMotion->deltaSpeed, Panel::MaxCountSpeed);
    // At three times the speed, 2 s of counting need about 0.67 s, so 0.75 s is enough only if the
    // taps took effect.
    RunFor(0.75);
    EXPECT_FALSE(m_Panel->isScoreAnimatingIn) << "2 s of counting in a third of the time";
    EXPECT_TRUE(Gold(0) && Gold(1) && Gold(2));
    EXPECT_EQ(m_Panel->clayRemainingTextField->GetText(), "90.0%");
}

TEST_F(ResultMessageTest, AFirstPassIsScoredAgainstTheLevelJustPlayedNotTheNextOne) {
    const OwnSave save{"profile"};
    AddContent("test/levels.asset.yaml", R"(class: Fennick.SuperColliderDataAsset
levels:
  - {id: 0, resultRewards: [{passTarget: 80, stars: 3}, {passTarget: 50, stars: 2}, {passTarget: 20, stars: 1}]}
  - {id: 1, resultRewards: [{passTarget: 95, stars: 3}, {passTarget: 90, stars: 2}, {passTarget: 85, stars: 1}]}
)");
    const Ref<SuperColliderGameManager> manager = Spawn<SuperColliderGameManager>();
    manager->gameData = Assets::Load<SuperColliderDataAsset>("test/levels");
    // The session still names level 0, the one played, while the manager's level data and current
    // level below have already moved on to 1. The summary has to go by the session. With 3 of 5
    // units left, 60 percent earns two stars by the targets of level 0 and none by those of level
    // 1.
    manager->sessionData.levelId = 0;
    manager->sessionData.clayTotal = 5;
    manager->sessionData.clayUsed = 2;
    manager->levelData = manager->gameData->GetLevel(1);
    manager->currentLevel = 1;
    const SuperColliderResultSummary summary = Panel::Summarise(*manager);
    ASSERT_EQ(summary.resultRewards.size(), 3u);
    EXPECT_EQ(summary.resultRewards.front().passTarget, 80);
    EXPECT_EQ(summary.resultRewards.back().passTarget, 20);
    EXPECT_EQ(summary.clayUsed, 2);
}

TEST_F(ResultMessageTest, TheGearBoxCountsTheThreePlainLooksAsTheLevelMenuDoes) {
    const OwnSave save{"profile"};
    AddContent("test/looks.asset.yaml", R"(class: Fennick.SuperColliderDataAsset
levels:
  - {id: 0, resultRewards: [{passTarget: 80, stars: 3}, {passTarget: 50, stars: 2}, {passTarget: 20, stars: 1}]}
characterCustomisationOptions:
  - {id: default, featureType: EYES, isAvailableAtStart: true}
  - {id: default, featureType: MOUTH, isAvailableAtStart: true}
  - {id: default, featureType: OTHER, isAvailableAtStart: true}
  - {id: star eyes, featureType: EYES}
  - {id: grin, featureType: MOUTH}
)");
    const Ref<SuperColliderGameManager> manager = Spawn<SuperColliderGameManager>();
    manager->gameData = Assets::Load<SuperColliderDataAsset>("test/looks");
    // This gives the new player the three plain looks, so it has to come before the player is read
    // and the star eyes are added.
    SuperColliderUtils::InvalidatePlayer(*manager->gameData);
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    player.AddCustomisationInventory("star eyes");
    // The player read above is a separate record, so the addition reaches the summary only once it
    // is saved.
    SuperColliderUtils::SavePlayer(player);
    const SuperColliderResultSummary summary = Panel::Summarise(*manager);
    // Counting by id would give 2 here, as the plain looks share one. The box counts options, 3
    // and 1 of 5.
    EXPECT_EQ(summary.ownedOptions, 4) << "three plain looks and the star eyes";
    EXPECT_EQ(summary.totalOptions, 5);
}

/// The result as the game shows it, on the game's canvas.
class ResultLayoutTest : public EngineTest {};

TEST_F(ResultLayoutTest, WonBallOptionsShowInABoxClearOfTheClayLeftAndTheButtons) {
    const Ref<SceneObject> canvas = Spawn(R"(
name: Hud
from: minigames/framework/canvas
children:
  - {from: minigames/fennick/messages/result}
)");
    const Ref<Panel> panel = canvas->GetComponentInChildren<Panel>();
    ASSERT_TRUE(panel);
    panel->summary.clayTotal = 5;
    // 80 percent is left, exactly the target for three stars.
    panel->summary.clayUsed = 1;
    panel->summary.stars = 3;
    panel->summary.resultRewards = {{80, 3}, {50, 2}, {20, 1}};
    panel->summary.unlocked = {{CharacterFeatureType::EYES, "star eyes"}};
    panel->AnimateIn();
    // Positions are measured only after the count, 2 s at most, and the movements after it have
    // had time to end.
    RunFor(8);
    const auto screenRect = [&](std::string_view path) {
        return ScreenPoints::GetScreenRect(FindObject(path)->GetRect());
    };
    // A gap that the eye sees, in pixels, and not just edges that do not cross.
    const auto withGap = [](Rect rect) {
        constexpr float Gap = 8;
        // The rectangle grows by the gap on every side, so its width and height grow by twice the
        // gap: 8 pixels become 16.
        return Rect(rect.x - Gap, rect.y - Gap, rect.width + 2 * Gap, rect.height + 2 * Gap);
    };
    // The comparisons below would mean nothing for a box that is not shown.
    ASSERT_TRUE(FindObject("Result/Panel/Gear Box")->IsActive());
    const Rect box = screenRect("Result/Panel/Gear Box");
    // The lid springs up above the box as it opens.
    const Rect lid = screenRect("Result/Panel/Gear Box/Lid");
    for (const char* other : {"Result/Panel/Clay", "Result/Panel/Buttons/Main Menu",
                              "Result/Panel/Buttons/Play Again"}) {
        EXPECT_FALSE(withGap(box).Overlaps(screenRect(other))) << other;
        EXPECT_FALSE(withGap(lid).Overlaps(screenRect(other))) << other;
    }
    const Rect paper = screenRect("Result/Panel/Paper");
    // The intersection equals the box only if no part of the box reaches outside the paper.
    EXPECT_EQ(paper.Intersection(box), box) << "the box stays on the panel";
}

}
}
