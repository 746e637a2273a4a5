/*
 * Checks that a Stopwatch counts real time while it runs, whatever the time scale, and keeps its
 * sum over a stop. The tolerance of 0.02 s leaves room for one frame of 1/60 s.
 */
#include "engine/runtime/stopwatch.h"
#include "support/engine_test.h"

namespace {

class StopwatchTest : public EngineTest {};

TEST_F(StopwatchTest, MeasuresRealTimeWhileTheGameIsPausedUntilItIsStopped) {
    Stopwatch watch;
    RunFor(1);
    EXPECT_EQ(watch.GetElapsedSeconds(), 0);

    watch.Start();
    Time::SetScale(0);
    RunFor(1.5);
    EXPECT_NEAR(watch.GetElapsedSeconds(), 1.5, 0.02);
    watch.Stop();
    RunFor(1);
    EXPECT_NEAR(watch.GetElapsedSeconds(), 1.5, 0.02);
    EXPECT_FALSE(watch.IsRunning());

    watch.Start();
    // A second start changes nothing: the 0.5 s that follow add to the 1.5 s kept.
    watch.Start();
    RunFor(0.5);
    EXPECT_NEAR(watch.GetElapsedSeconds(), 2, 0.02);
}

TEST_F(StopwatchTest, ResetStopsAtZeroAndRestartRunsFromZero) {
    Stopwatch watch = Stopwatch::StartNew();
    RunFor(1);
    watch.Restart();
    RunFor(0.25);
    EXPECT_NEAR(watch.GetElapsedSeconds(), 0.25, 0.02);
    EXPECT_TRUE(watch.IsRunning());

    watch.Reset();
    RunFor(1);
    EXPECT_EQ(watch.GetElapsedSeconds(), 0);
    EXPECT_FALSE(watch.IsRunning());
}

}
