/*
 * Checks frame by frame how a body on a canvas moves, turns, slows and reports the end of its
 * time.
 */
#include "minigames/vornash/character_builder/hud_messages.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

class CanvasBodyTest : public EngineTest {};

TEST_F(CanvasBodyTest, ABodyFallsAtASteadyRateAndReportsEachFrameOnceItsTimeIsUp) {
    const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
    const Ref<SceneObject> shard = Spawn("{name: Shard, rect: {size: [10, 10]}}", canvas);
    const auto body = shard->AddComponent<How2MakeCanvasRigidBody>();
    body->velocity = {600, 0};
    body->drag = 0.5f;
    body->angularVelocity = 60;
    body->angularDrag = 0.5f;
    body->aliveTime = 0.1f;
    int reports = 0;
    body->onCompleted = {Forever, [&] { ++reports; }};
    const auto place = [&] { return shard->GetRect()->GetAnchoredPosition(); };

    // The length of a frame is measured, not assumed, and the expected positions are multiples of
    // it.
    const double start = Time::Now();
    RunFrames();
    const float step = float(Time::Now() - start);
    ASSERT_GT(step, 0);
    EXPECT_NEAR(place().x, 600 * step, 0.01f) << "the velocity at the start of the frame";
    EXPECT_NEAR(place().y, -600 * step, 0.01f);
    EXPECT_NEAR(shard->GetLocalEulerAngles().z, 60 * step, 0.01f);
    RunFrames();
    // The drag of 0.5 halves the speed after the first frame: 600 + 300 = 900, and for the turn 60
    // + 30 = 90. The downward pull adds the same 600 each frame, giving 1200.
    EXPECT_NEAR(place().x, 900 * step, 0.01f) << "then slowed by the drag";
    EXPECT_NEAR(place().y, -1200 * step, 0.01f) << "the pull does not gather speed";
    EXPECT_NEAR(shard->GetLocalEulerAngles().z, 90 * step, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return reports > 0; }, 1));
    // One report ended the wait, and three more frames make four.
    RunFrames(3);
    EXPECT_EQ(reports, 4) << "once in each frame while the body stays";
}

}
}
