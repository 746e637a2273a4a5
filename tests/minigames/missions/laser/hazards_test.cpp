/*
 * Steps the laser mission's hazards and its camera through time and checks their state just before
 * and just after each change. Lasers, the trapdoor's waits and the camera's creep run on time
 * scaled by GameConstants::timeFactor, while the electrified panel's times and the trapdoor's
 * slide pass in real seconds. Each test spawns a prefab with its periods set in the template, runs
 * a frame to start it, and then runs for spans chosen around the limits. Seconds in a template
 * must therefore be converted before they are compared with those given to RunFor.
 */
#include "engine/physics3d/collider.h"
#include "engine/render/line_renderer.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/laser/laser_camera.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/laser/laser_effects.h"
#include "minigames/missions/laser/laser_floor_hazards.h"
#include "support/engine_test.h"

namespace Dudu::MissionLaser {
namespace {

class LaserHazardsTest : public EngineTest {
protected:
    LaserHazardsTest() { GameConstants::timeFactor = 0.5f; }
    // The factor is global and a test may change it, so it is put back for whatever runs next.
    ~LaserHazardsTest() override { GameConstants::timeFactor = 0.5f; }

    static int LitBars(const LaserBlock& block) {
        return int(
            std::ranges::count_if(block.panel->bars, [](const auto& bar) { return bar->isOn; }));
    }
};

TEST_F(LaserHazardsTest, AnOffLaserFillsItsBarsAndChargesASecondAndAHalfBeforeItComesOn) {
    // With the factor at 0.5, three seconds off last six real seconds and two seconds on last
    // four.
    const Ref<SceneObject> object =
        Spawn("{from: minigames/missions/laser/room/laser, off: 3, on: 2, phase: 0, lit: false}");
    RunFrames(1);
    const Ref<Laser> laser = object->GetComponent<Laser>();
    ASSERT_FALSE(laser->isActive);
    // 4.3 real seconds are 2.15 on the laser's clock, just short of the 2.25 where charging
    // begins. A bar lights for each full third of the off time, so two are lit.
    RunFor(4.3);
    EXPECT_FALSE(laser->startBlock->isCharging) << "the clock is under 2.25 of 3";
    EXPECT_EQ(LitBars(*laser->startBlock), 2) << "2.15 of 3 is two bars of three";
    // 4.7 seconds in all make 2.35, past 2.25. The 0.75 left at that limit are the 1.5 real
    // seconds of warning.
    RunFor(0.4);
    EXPECT_TRUE(laser->startBlock->isCharging && laser->endBlock->isCharging);
    EXPECT_FALSE(laser->isActive);
    RunFor(1.5);
    EXPECT_TRUE(laser->isActive) << "on at six seconds";
    EXPECT_EQ(LitBars(*laser->endBlock), 3);
    laser->Freeze();
    // Five seconds are 2.5 on the laser's clock, longer than its on time of 2, so a laser that was
    // not frozen would have gone off.
    RunFor(5);
    EXPECT_TRUE(laser->isActive) << "a frozen laser stands as it is";
    laser->ResetToStart();
    EXPECT_FALSE(laser->isActive);
    EXPECT_EQ(laser->passedTime, 0);
}

TEST_F(LaserHazardsTest, ALaserResetWhileChargingDropsItsChargeUntilItsNextCharge) {
    const Ref<SceneObject> object =
        Spawn("{from: minigames/missions/laser/room/laser, off: 3, on: 2, phase: 0, lit: false}");
    RunFrames(1);
    const Ref<Laser> laser = object->GetComponent<Laser>();
    RunFor(4.8);
    ASSERT_TRUE(laser->startBlock->isCharging);
    // The glow of a charge hangs under rayEnd. Seeing it here gives meaning to the check below
    // that it is gone.
    ASSERT_FALSE(laser->startBlock->rayEnd->GetChildren().empty());
    laser->Freeze();
    laser->ResetToStart();
    RunFrames(1);
    for (const Ref<LaserBlock>& block : {laser->startBlock, laser->endBlock}) {
        EXPECT_FALSE(block->isCharging) << "the warning glow would show seconds too soon";
        EXPECT_TRUE(block->rayEnd->GetChildren().empty());
    }
    // The reset also sets the frozen laser going again from zero, so the times are those of a
    // fresh start: 2.15 is too soon to charge, and 2.35 is not.
    RunFor(4.3);
    EXPECT_FALSE(laser->startBlock->isCharging);
    RunFor(0.4);
    EXPECT_TRUE(laser->startBlock->isCharging) << "and glows again 1.5 s before it fires";
}

TEST_F(LaserHazardsTest, AGroupOfArcsShowsAsManyAsItDrawsButNoMoreThanItHas) {
    std::set<int> seen;
    for (int seed = 1; seed <= 24; ++seed) {
        // A fixed seed makes each group's draw repeatable, and 24 of them give the range from 2 to
        // 5 room to show.
        RandomUtil::SetInitStateSeed(seed);
        const Ref<SceneObject> group = Spawn(R"(
components: {Dudu.MissionLaser.LightningEffectGroup: {minActiveAmount: 2, maxActiveAmount: 5}}
children:
  - {from: minigames/missions/laser/effects/floor_lightning}
  - {from: minigames/missions/laser/effects/floor_lightning}
  - {from: minigames/missions/laser/effects/floor_lightning}
)");
        RunFrames(1);
        const auto lines = group->GetComponentsInChildren<LightningLineEffect>();
        ASSERT_EQ(lines.size(), 3);
        // A draw of 4 or 5 with only three arcs lights all three, so the only counts that can be
        // seen are 2 and 3.
        seen.insert(int(std::ranges::count_if(
            lines, [](const auto& line) { return line->lineRenderer->IsEnabled(); })));
        Destroy(group);
    }
    // The seed is shared state; left in place it would fix the draws of later tests too.
    RandomUtil::RemoveInitStateSeed();
    EXPECT_EQ(seen, (std::set<int>{2, 3})) << "two or three of three, never four or five";
}

TEST_F(LaserHazardsTest, ASpinningPartTurnsByItsMultiplier) {
    float turned[2] = {};
    for (const int multiplier : {1, 3}) {
        const Ref<SceneObject> part = Spawn(fmt::format(
            "components: {{Dudu.MissionLaser.SpinnyThing: {{spinMultiplier: {}}}}}", multiplier));
        const Ref<SpinnyThing> spinner = part->GetComponent<SpinnyThing>();
        // The spin is set by hand at its top speed, so that a single frame is enough to measure
        // the turn.
        spinner->isSpinning = true;
        spinner->waitTime = 10;
        spinner->spinDirection = 1;
        spinner->spinSpeed = spinner->maxSpinSpeed;
        RunFrames(1);
        // Integer division turns the multipliers 1 and 3 into the indexes 0 and 1.
        turned[multiplier / 3] = part->GetLocalEulerAngles().z;
    }
    EXPECT_NEAR(turned[0], 15, 1e-3f) << "at full speed, 15 degrees a frame";
    EXPECT_NEAR(turned[1], 45, 1e-3f);
}

TEST_F(LaserHazardsTest, AnElectrifiedPanelWarnsFromItsFirstOffFrameWhenItsOffTimeIsShort) {
    const Ref<SceneObject> object = Spawn(
        "{from: minigames/missions/laser/room/floor_switch, off: 1.5, liveTime: 1, phase: 0, live: false}");
    const Ref<LaserFloorSwitch> panel = object->GetComponent<LaserFloorSwitch>();
    RunFrames(1);
    EXPECT_TRUE(panel->powerPanel->isCharging);
    // The panel counts real seconds: 1.6 of them pass its off time of 1.5, whereas at a factor of
    // 0.5 they would make only 0.8.
    RunFor(1.6);
    EXPECT_TRUE(panel->isActive);
    EXPECT_FALSE(panel->powerPanel->isCharging);
    RunFor(1.1);
    EXPECT_FALSE(panel->isActive);
}

TEST_F(LaserHazardsTest, ATrapdoorWaitsInTheWorldsTimeButSlidesInRealTime) {
    // Another factor than the fixture's tells the two kinds of time apart: three seconds open
    // become 3 / 0.3 = 10 real seconds.
    GameConstants::timeFactor = 0.3f;
    const Ref<SceneObject> object = Spawn(
        "{from: minigames/missions/laser/room/trapdoor, open: 3, closed: 1.5, phase: 0, isOpen: true}");
    const Ref<Trapdoor> trapdoor = object->GetComponent<Trapdoor>();
    RunFrames(1);
    ASSERT_EQ(trapdoor->GetState(), Trapdoor::StateOption::OPENED);
    // The collider covers the hole and not the door, so it is 1 wide when open and shrinks to
    // nothing when closed.
    EXPECT_NEAR(object->GetComponent<BoxCollider>()->GetSize().x, 1, 1e-4f) << "the opening";
    RunFor(9.8);
    EXPECT_EQ(trapdoor->GetState(), Trapdoor::StateOption::OPENED) << "ten seconds open";
    RunFor(0.3);
    EXPECT_EQ(trapdoor->GetState(), Trapdoor::StateOption::CLOSING);
    // The slide began at about 10 seconds and this ends at about 10.45. Scaled by 0.3 the slide
    // would take a whole second and the door would still be closing.
    RunFor(0.35);
    EXPECT_EQ(trapdoor->GetState(), Trapdoor::StateOption::CLOSED) << "the slide takes 0.3 s";
    EXPECT_NEAR(object->GetComponent<BoxCollider>()->GetSize().x, 0, 1e-4f);
    trapdoor->ResetToStart();
    EXPECT_EQ(trapdoor->GetState(), Trapdoor::StateOption::OPENED);
}

TEST_F(LaserHazardsTest, TheCameraCreepsOnByTheWorldsSpeedAndNeverLagsTheDroid) {
    const Ref<SceneObject> droid = Spawn("name: Target");
    const Ref<SceneObject> object =
        Spawn("components: {Camera: {}, Dudu.MissionLaser.GameCamera: {zOffset: -6}}");
    const Ref<GameCamera> camera = object->GetComponent<GameCamera>();
    camera->FollowTarget(droid);
    RunFrames(1);
    const float start = object->GetPosition().z;
    EXPECT_NEAR(start, -6, 0.01f);
    RunFor(4);
    // In four seconds the camera moves 4 x 0.15 = 0.6 although the droid stands still, so the
    // player cannot wait for ever.
    EXPECT_NEAR(object->GetPosition().z - start, 0.6f, 0.02f) << "0.15 a second at half speed";
    droid->SetPosition({0, 0, 5});
    RunFrames(1);
    // The droid at 5 with the offset of -6 puts the camera at -1, well ahead of the -5.4 it had
    // crept to, and it gets there within one frame.
    EXPECT_NEAR(object->GetPosition().z, -1, 0.02f) << "the droid ahead pulls it along";
    camera->Pause();
    const float paused = object->GetPosition().z;
    RunFor(2);
    // Without the pause, two more seconds would have moved it by 0.3, so the comparison can be
    // exact.
    EXPECT_EQ(object->GetPosition().z, paused);
}

}
}
