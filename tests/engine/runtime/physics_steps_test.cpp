#include "engine/runtime/routine.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace {

struct StepCounter : Tracked {
    Routine Count() {
        for (;; ++steps)
            co_await NextPhysicsStep();
    }
    int steps = 0;
};

class PhysicsSteps : public EngineTest {
protected:
    /// The physics steps in each of the frames after a restart that follows `framesBefore` frames.
    std::vector<int> StepsPerFrameAfter(int framesBefore) {
        RunFrames(framesBefore);
        Time::RestartPhysicsSteps();
        StepCounter counter;
        const Ref<Behaviour> host = Spawn<Behaviour>();
        host->StartRoutine(counter.Count());
        std::vector<int> perFrame;
        for (int frame = 0, before = counter.steps; frame < 12; ++frame, before = counter.steps) {
            RunFrames();
            perFrame.push_back(counter.steps - before);
        }
        Destroy(host->GetObject());
        return perFrame;
    }
};

TEST_F(PhysicsSteps, FallAlikeAfterARestartWhateverRanBefore) {
    const std::vector<int> first = StepsPerFrameAfter(0);
    // Frames of 1/60 s against steps of 1/50 s: a frame now and then has none.
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 2);
    EXPECT_EQ(first.front(), 0);
    for (const int framesBefore : {1, 2, 3, 4, 5})
        EXPECT_EQ(StepsPerFrameAfter(framesBefore), first) << framesBefore << " frames before";
}

struct RestartInAStep : StepCounter {
    Routine Restart() {
        co_await NextPhysicsStep();
        Time::RestartPhysicsSteps();
        co_await Count();
    }
};

TEST_F(PhysicsSteps, ARestartAskedInAStepLeavesTheFramesOtherStepsAndLaysOutTheNextFrames) {
    const std::vector<int> afterARestartBetweenFrames = StepsPerFrameAfter(0);
    RestartInAStep counter;
    const Ref<Behaviour> host = Spawn<Behaviour>();
    host->StartRoutine(counter.Restart());
    // A frame as long as four steps, whose first step asks for the restart.
    FrameLoop::Step(4 * Time::GetStepLength());
    EXPECT_EQ(counter.steps, 0);
    std::vector<int> perFrame;
    for (int frame = 0, before = counter.steps; frame < 12; ++frame, before = counter.steps) {
        RunFrames();
        perFrame.push_back(counter.steps - before);
    }
    EXPECT_EQ(perFrame, afterARestartBetweenFrames);
    Destroy(host->GetObject());
}

TEST_F(PhysicsSteps, OfAFramesLengthFallOneAFrameHoweverLongTheyRun) {
    // The float nearest 1/60 s is a little longer than a frame of 1/60 s.
    Time::SetStepLength(1.0f / 60.0f);
    Time::RestartPhysicsSteps();
    StepCounter counter;
    const Ref<Behaviour> host = Spawn<Behaviour>();
    host->StartRoutine(counter.Count());
    RunFrames();
    std::vector<int> unlike;
    for (int frame = 1, before = counter.steps; frame < 1200; ++frame, before = counter.steps) {
        RunFrames();
        if (counter.steps - before != 1)
            unlike.push_back(frame);
    }
    Destroy(host->GetObject());
    Time::SetStepLength(0.02f);
    EXPECT_EQ(unlike, std::vector<int>()) << "frames without one step";
}

}
