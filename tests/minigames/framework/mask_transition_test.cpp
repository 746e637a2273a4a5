/*
 * Plays a screen wipe, a cover with a hole that grows or shrinks, and checks its scale,
 * visibility, callbacks, pausing and effect on taps. In these tests AnimateOut opens the view and
 * AnimateIn closes it, and the motion manager on the same object takes part in the pausing. The
 * mask and the cover point at the same hole object, so a change of its scale shows in both.
 */
#include "engine/ui/widgets/button.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/game_util.h"
#include "support/pointer_test.h"

namespace Dudu {
namespace {

class MaskTransitionTest : public PointerTest {
protected:
    // This name hides the base class's Spawn overloads, so the call inside has to be qualified.
    Ref<MaskTransition> Spawn() {
        return EngineTest::Spawn(R"(
name: Wipe
rect: fill
components: {Dudu.MaskTransition: {maskObject: ./Hole, backgroundObject: ./Cover}, Dudu.MotionManager: {}}
children:
  - {name: Cover, rect: fill, components: {Dudu.IrisCover: {maskObject: ../Hole}}}
  - {name: Hole, rect: {size: [100, 100]}}
)")
            ->GetComponent<MaskTransition>();
    }

    /// A button in a corner of the screen, with a wipe in front of it whose hole has a rim, as
    /// the games' wipes have; counts the button's clicks.
    Ref<MaskTransition> SpawnOverButton(int& clicks) {
        const Ref<SceneObject> screen = SpawnScreen(R"(
  - {name: Corner, from: ui/round_button, icon: ui/icons/pause, rect: {anchor: top-right, margin: 16}}
  - name: Wipe
    rect: fill
    components: {Dudu.MaskTransition: {maskObject: ./Hole, backgroundObject: ./Cover}, Dudu.MotionManager: {}}
    children:
      - {name: Cover, rect: fill, components: {Dudu.IrisCover: {maskObject: ../Hole}}}
      - {name: Hole, rect: {size: [1000, 1000]}, components: {Dudu.UICircleBorder: {width: 16}}}
)");
        // The counter is captured by reference, so the caller's variable has to outlive the taps.
        screen->GetComponentInChildren<Button>()->OnClick.Add({Forever, [&clicks] { ++clicks; }});
        return screen->GetComponentInChildren<MaskTransition>();
    }
};

TEST_F(MaskTransitionTest, OpeningClearsTheScreenAndClosingLeavesItCovered) {
    const Ref<MaskTransition> wipe = Spawn();
    // The open scale depends on the screen's shape, so it is worked out here rather than written
    // as a number.
    const float open = wipe->openScale / GameUtil::GetScreenMinAspectRatio();
    int events = 0;
    wipe->SetAnimatedIn();
    EXPECT_EQ(wipe->maskObject->GetLocalScale().x, 0.01f);
    // The start adds 1 and the end adds 10, so the sum tells which callbacks ran and how often: 11
    // means one of each.
    wipe->AnimateOut(0.1f, 0.5f, {Forever, [&] { events += 1; }}, {Forever, [&] { events += 10; }});
    RunFrames();
    EXPECT_EQ(events, 0) << "the start waits for the delay";
    RunFor(0.2);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(wipe->maskObject->IsActive() && wipe->backgroundObject->IsActive());
    RunFor(0.5);
    EXPECT_EQ(events, 11);
    EXPECT_NEAR(wipe->maskObject->GetLocalScale().x, open, 0.001f);
    // An opened wipe switches both objects off, so nothing is left in front of the view. A closed
    // one, below, hides just the hole and keeps the cover.
    EXPECT_FALSE(wipe->maskObject->IsActive() || wipe->backgroundObject->IsActive());

    wipe->AnimateIn(0, 0.5f);
    RunFor(0.6);
    EXPECT_NEAR(wipe->maskObject->GetLocalScale().x, 0.01f, 0.001f);
    EXPECT_FALSE(wipe->maskObject->IsActive());
    EXPECT_TRUE(wipe->backgroundObject->IsActive()) << "the view stays dark";
}

TEST_F(MaskTransitionTest, APausedWipeFreezesAndGoesOn) {
    const Ref<MaskTransition> wipe = Spawn();
    wipe->AnimateOut(0, 1);
    RunFor(0.3);
    wipe->Pause();
    const float held = wipe->maskObject->GetLocalScale().x;
    RunFor(1);
    EXPECT_EQ(wipe->maskObject->GetLocalScale().x, held);
    wipe->Resume();
    // With the 0.3 seconds before the pause this makes 1.3 of a wipe of 1, enough to finish if it
    // goes on from where it stopped.
    RunFor(1);
    EXPECT_FALSE(wipe->backgroundObject->IsActive());
}

TEST_F(MaskTransitionTest, AnUnpauseableWipeGoesOnWhenTheGamesPauseReachesItsMotions) {
    const Ref<MaskTransition> wipe = Spawn();
    wipe->isPauseable = false;
    const Ref<MotionManager> motions = wipe->GetComponent<MotionManager>();
    // The motions are paused before the wipe starts and again in the middle, so both a fresh and a
    // running wipe must get past the pause.
    motions->Pause();
    wipe->AnimateOut(0, 1);
    RunFor(0.3);
    // A pause walk meets the motions as well as the wipe, in either order.
    motions->Pause();
    wipe->Pause();
    RunFor(1);
    EXPECT_FALSE(wipe->backgroundObject->IsActive()) << "the view opened under the pause";
}

TEST_F(MaskTransitionTest, AHeldWipeStopsTapsOnlyWhereItsCoverLies) {
    int clicks = 0;
    const Ref<MaskTransition> wipe = SpawnOverButton(clicks);
    // Puts the wipe in its closed state without an animation, and the next line hides the hole,
    // which leaves an unbroken cover over the button.
    wipe->SetAnimatedIn();
    wipe->SetMaskVisible(false);
    RunFrames();
    Tap("Corner");
    EXPECT_EQ(clicks, 0) << "the closed wipe covers the button";

    // Held by a pause with the hole past the screen's edges, as while a game's story is told.
    wipe->AnimateOut(0, 1);
    // At 0.9 of the second the hole is already past the corner, so it is the running animation,
    // not the cover, that stops this tap.
    RunFor(0.9);
    Tap("Corner");
    EXPECT_EQ(clicks, 0) << "a wipe on its way keeps taps off until it is done";
    wipe->Pause();
    RunFrames();
    // Shows that the wipe is still in place; otherwise the tap below would get through merely
    // because the wipe had finished.
    ASSERT_TRUE(wipe->maskObject->IsActive() && wipe->backgroundObject->IsActive());
    Tap("Corner");
    EXPECT_EQ(clicks, 1) << "the open hole and its rim let the tap through";

    wipe->Resume();
    // Closing starts from the resumed, nearly open wipe. After 0.8 seconds the hole has shrunk
    // away from the corner, and the count stays at 1 although the wipe is paused as before.
    wipe->AnimateIn(0, 1);
    RunFor(0.8);
    wipe->Pause();
    RunFrames();
    Tap("Corner");
    EXPECT_EQ(clicks, 1) << "the cover around a half-shut hole stops it";
}

}
}
