/*
 * Runs the maze's decorative pieces in simulated frames and checks their moving parts through the
 * components' public fields. A test instantiates a piece from its template, finds a child by name,
 * then steps time with RunFrames, RunFor or RunUntil and compares the fields before and after.
 * Random choices are either pinned with a RandomUtil seed, which has to be removed again, or
 * checked against the component's own minimum and maximum. Some tests overwrite state directly, so
 * that the timing they measure does not hang on a random start.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/maze/lockdown.h"
#include "minigames/brinkwell/maze/scenery.h"
#include "minigames/framework/util/random_util.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

class SceneryTest : public EngineTest {
protected:
    // Builds a new post on each call, so two calls give two separate sets of parts that can be
    // compared with each other.
    static Ref<SceneObject> WatchPost() {
        return Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/pieces/watch_post"));
    }
};

TEST_F(SceneryTest, ADishTurnsTheSameWayUntilItRestsAndOnlyTurnsBackAfterARest) {
    std::vector<Ref<SatelliteDish>> dishes;
    // One dish could show just one of the two possible starts, so many seeds are tried. No frame
    // runs before the checks below, so they see the values drawn on creation.
    for (int seed = 1; seed <= 24; ++seed) {
        Dudu::RandomUtil::SetInitStateSeed(seed);
        dishes.push_back(WatchPost()->FindChild("Dish")->GetComponent<SatelliteDish>());
    }
    // The seed is dropped before the frames run and before another test could inherit it.
    Dudu::RandomUtil::RemoveInitStateSeed();
    int startedTurning = 0;
    for (const Ref<SatelliteDish>& dish : dishes) {
        if (dish->isTurning) {
            ++startedTurning;
            EXPECT_EQ(dish->waitTime, 0) << "a dish that turns at once has no rest first";
        } else {
            EXPECT_GE(dish->waitTime, dish->minWaitTime);
            EXPECT_LE(dish->waitTime, dish->maxWaitTime);
        }
    }
    // Passes for 1 to 23 turning dishes out of 24, and fails if the start were always the same.
    EXPECT_GT(startedTurning, 0);
    EXPECT_LT(startedTurning, int(dishes.size()));

    // These hold the state of the frame before, because a reversal shows only as a difference
    // between two frames.
    std::vector<int> directions;
    std::vector<bool> turning;
    for (const Ref<SatelliteDish>& dish : dishes) {
        directions.push_back(dish->turnDirection);
        turning.push_back(dish->isTurning);
    }
    int reversals = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        RunFrames();
        for (size_t index = 0; index < dishes.size(); ++index) {
            const SatelliteDish& dish = *dishes[index];
            if (dish.turnDirection != directions[index]) {
                ++reversals;
                // The one legal moment is the frame in which isTurning goes from false to true.
                // Resting with direction 1 and then turning with -1 passes; turning in both frames
                // with the sign flipped fails.
                EXPECT_TRUE(!turning[index] && dish.isTurning) << "reversed only as a rest ends";
            }
            EXPECT_LE(std::abs(dish.turnVelocity), dish.turnMaxSpeed + 0.01f);
            // Comparing headings instead of angle numbers avoids a false failure at the wrap,
            // where 0 and 360 mean the same direction.
            const Vector3 facing = Quaternion::Euler(0, dish.currentAngle, 0) * Vector3::Forward;
            EXPECT_LT(Vector3::Angle(dish.dishTransform->GetForward(), facing), 0.1f);
            directions[index] = dish.turnDirection;
            turning[index] = dish.isTurning;
        }
    }
    // Without a single reversal the check inside the loop would never have run, and the test would
    // prove nothing.
    EXPECT_GT(reversals, 0);
}

TEST_F(SceneryTest, AVaneWhirlsForItsGustSlowsWhileItRestsAndAlternates) {
    const Ref<WindVane> vane = WatchPost()->FindChild("Vane")->GetComponent<WindVane>();
    // Forces a fresh gust of four seconds from a standstill, whatever the vane drew for itself.
    vane->isSpinning = true;
    vane->activeTime = 4;
    vane->passedTime = 0;
    vane->spinSpeed = 0;
    // 3.9 seconds stops just short of the gust's end, and the next 0.2 reaches 4.1, just past it.
    RunFor(3.9);
    EXPECT_TRUE(vane->isSpinning);
    EXPECT_FLOAT_EQ(vane->spinSpeed, vane->maxSpinSpeed) << "at full speed after its spin-up";
    RunFor(0.2);
    EXPECT_FALSE(vane->isSpinning);
    // activeTime holds the length of the current phase, so it is measured against the wait range
    // now and against the spin range once the vane whirls again.
    EXPECT_GE(vane->activeTime, vane->minWaitTime);
    EXPECT_LE(vane->activeTime, vane->maxWaitTime);
    // Taken about 0.1 seconds into the rest, while the vane still turns. It has to lose more than
    // two thirds of this speed in the next 0.8 seconds.
    const float windingDown = vane->spinSpeed;
    RunFor(0.8);
    EXPECT_LT(vane->spinSpeed, windingDown / 3);
    // The rest is about 0.9 seconds old here, so this allows it about 2.2 seconds in total.
    EXPECT_TRUE(RunUntil([&] { return vane->isSpinning; }, 1.3));
    EXPECT_GE(vane->activeTime, vane->minSpinTime);
    EXPECT_LE(vane->activeTime, vane->maxSpinTime);
}

TEST_F(SceneryTest, TheTornadoRockCirclesItsCentreAndStopsWhilePaused) {
    const Ref<SceneObject> statue =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/monuments/tornado"));
    const Ref<MonumentTornadoRock> rock =
        statue->FindChild("Rock")->GetComponent<MonumentTornadoRock>();
    const Vector3 centre = statue->FindChild("center")->GetPosition();
    const Vector3 start = rock->GetObject()->GetPosition();
    RunFor(2);
    const Vector3 later = rock->GetObject()->GetPosition();
    // An equal distance shows that the rock stays on its circle; the next check shows how far
    // along it has come.
    EXPECT_NEAR(Vector3::Distance(later, centre), Vector3::Distance(start, centre), 0.001f);
    // Two seconds make a quarter of the circle, and the 2 degrees of slack absorb whole-frame
    // stepping.
    EXPECT_NEAR(Vector3::Angle(start - centre, later - centre), 90, 2) << "45 degrees a second";
    rock->Pause();
    RunFor(1);
    EXPECT_EQ(rock->GetObject()->GetPosition(), later);
    rock->Resume();
    // At this rate a full circle takes eight seconds and ends where it began, so the run must stay
    // clear of that length for the positions to differ.
    RunFor(0.5);
    EXPECT_NE(rock->GetObject()->GetPosition(), later);
}

TEST_F(SceneryTest, ThePulsingLampGlowsOnItsOwnCopyAndTheLightSpinsUpToItsTopSpeed) {
    const Ref<SceneObject> post = WatchPost();
    const Ref<SceneObject> other = WatchPost();
    const Ref<LightPulse> lamp = post->FindChild("Arm Lamp")->GetComponent<LightPulse>();
    RunFor(0.7);
    // The colour is worked out again from the lamp's own pulsePosition. At 0 the cosine is 1 and
    // gives lightOffColor; a quarter period on it is 0 and gives lightOnColor.
    const Color expected = Color::Lerp(lamp->lightOnColor, lamp->lightOffColor,
                                       std::abs(std::cos(lamp->pulsePosition)));
    const Color shown = lamp->meshRenderer->GetSharedMaterials()[0]->GetColor();
    EXPECT_NEAR(shown.r, expected.r, 0.001f);
    EXPECT_NEAR(shown.g, expected.g, 0.001f);
    // Both posts come from one template, so a lamp that coloured a shared material would make the
    // lamps of other posts pulse with it.
    EXPECT_NE(lamp->meshRenderer->GetSharedMaterials()[0],
              other->FindChild("Arm Lamp")->GetComponent<MeshRenderer>()->GetSharedMaterials()[0]);

    const Ref<SpinningLight> light =
        post->FindChild("Spinning Light")->GetComponent<SpinningLight>();
    // 0.7 seconds have passed and the light is still speeding up; at 2.2 it has to be at its top
    // speed.
    EXPECT_LT(light->spinSpeed, light->spinMaxSpeed);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(light->spinSpeed, light->spinMaxSpeed);
}

TEST_F(SceneryTest, TheArmMovesOnWithoutEndFreezingAtItsWaitsAndAPauseHoldsItEvenThen) {
    const Ref<RoboticArm> arm = WatchPost()->FindChild("Robotic Arm")->GetComponent<RoboticArm>();
    const Ref<Animator> animator = arm->currentAnimator;
    std::set<std::string> moves;
    int waits = 0;
    bool waiting = false;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames();
        const std::string state = animator->GetState().name;
        // These two states lie between the moves, so they are left out of the count of different
        // moves.
        if (state != "Rest" && state != "Choose")
            moves.insert(state);
        if (arm->isWaiting) {
            EXPECT_EQ(animator->GetSpeed(), 0) << "frozen mid-move";
            EXPECT_LE(arm->waitTime, 1.5f * 1.5f);
        } else {
            EXPECT_EQ(animator->GetSpeed(), 1);
        }
        // Adds one only in the frame where a wait begins, so a wait of thirty frames still counts
        // once.
        waits += arm->isWaiting && !waiting;
        waiting = arm->isWaiting;
    }
    EXPECT_GE(moves.size(), 3u) << "the moves are drawn at random";
    EXPECT_GE(waits, 5);

    // The wait is shorter than the second that follows, so it ends during the pause. If its end
    // set the speed back to 1, normalizedTime would have moved on.
    arm->StartWaiting(0.4f);
    arm->Pause();
    const std::string held = animator->GetState().name;
    const float at = animator->GetState().normalizedTime;
    RunFor(1);
    EXPECT_EQ(animator->GetState().name, held);
    EXPECT_EQ(animator->GetState().normalizedTime, at) << "a wait that ends stays paused";
    EXPECT_FALSE(arm->isWaiting);
    animator->Play("Rest");
    RunFrames();
    // Now the other way round: the arm is resumed while a wait is still running, which frees the
    // animator but leaves the wait to its own clock.
    arm->StartWaiting(1);
    arm->Resume();
    EXPECT_EQ(animator->GetSpeed(), 1) << "even in the middle of a wait";
    EXPECT_TRUE(arm->isWaiting);
    EXPECT_TRUE(RunUntil([&] { return !arm->isWaiting; }, 1.6)) << "and the wait runs on";
}

TEST_F(SceneryTest, AWarningScreenDrawsOneWarningWithItsPanelEachTimeItLights) {
    const Ref<SceneObject> post =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/pieces/lockdown_info_screen"));
    const Ref<LockdownScreen> screen = post->GetComponent<LockdownScreen>();
    const Ref<LockdownScreenInfoMessage> info =
        post->FindChild("Content")->GetComponent<LockdownScreenInfoMessage>();
    std::set<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeded before Show, since lighting the screen is what draws the warning.
        Dudu::RandomUtil::SetInitStateSeed(seed);
        screen->Show();
        RunFrames();
        int shown = 0;
        for (size_t index = 0; index < info->messageObjects.size(); ++index)
            shown += info->messageObjects[index]->IsActiveSelf();
        // Exactly one, so the warning of the round before must have been switched off.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(info->currentMessageObject->IsActiveSelf());
        // Message and screen mesh are chosen by the same index, so the two lists have to stay in
        // the same order.
        EXPECT_EQ(info->screenMeshFilter->GetMesh(), info->screenMeshes[info->messageIndex]);
        drawn.insert(info->messageIndex);
        screen->Hide();
    }
    Dudu::RandomUtil::RemoveInitStateSeed();
    EXPECT_EQ(drawn.size(), info->messageObjects.size());
    // 3 has to lie past the last message, so a template with a fourth one needs a higher number
    // here.
    EXPECT_THROW(info->SetCurrentMessage(3), std::out_of_range);
    EXPECT_THROW(info->SetCurrentMessage(-1), std::out_of_range);
}

}
}
