/*
 * Checks when routines and delayed calls start, resume and end, by having them write marks into
 * one shared string. A mark with "<" is written before a wait and one with ">" after it, so the
 * string shows the order across routines. TakeSteps empties it, which each test that writes marks
 * must do last, or its marks would spill into the next test.
 */
#include "engine/runtime/routine_scheduler.h"
#include "engine/scene/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::string Steps;

// Takes its parameters by value, since the coroutine outlives the call and a reference to a
// temporary name would dangle after the wait.
Routine Mark(std::string name, Wait wait) {
    Steps += name + "< ";
    co_await wait;
    Steps += name + "> ";
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine Chain(Routine first, Routine second) {
    co_await first;
    co_await second;
}

Routine StopSelf(Ref<Behaviour> host) {
    co_await NextFrame();
    // Stopping does not cut off the step under way: "finishes" is still written, and the routine
    // ends at its next wait.
    host->StopRoutine("self");
    Steps += "finishes ";
    co_await NextFrame();
    Steps += "never ";
}

struct Helper : Tracked {
    Routine Count() {
        for (;; ++frames)
            co_await NextFrame();
    }
    int frames = 0;
};

class Routines : public EngineTest {
protected:
    static std::string TakeSteps() { return std::exchange(Steps, {}); }

    Ref<Behaviour> m_Host = Spawn<Behaviour>();
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndResumeAtTheirMomentInStartOrder) {
    m_Host->StartRoutine(Mark("end", EndOfFrame()));
    m_Host->StartRoutine(Mark("a", NextFrame()));
    m_Host->StartRoutine(Mark("b", Seconds(0)));
    m_Host->StartRoutine(Mark("step", NextPhysicsStep()));
    EXPECT_EQ(TakeSteps(), "end< a< b< step< ");
    // Long enough for one physics step, which comes before the frame's own waits; "end" started
    // first but resumes last.
    FrameLoop::Step(0.02);
    EXPECT_EQ(TakeSteps(), "step> a> b> end> ");
}

TEST_F(Routines, OneStartedInAFrameHookWaitsForTheNextFrame) {
    Probe::Scripts["Test.start"] = [](Probe& probe) { probe.StartRoutine(Mark("a", NextFrame())); };
    Spawn<Probe>();
    RunFrames();
    EXPECT_EQ(TakeSteps(), "a< ");
    RunFrames();
    EXPECT_EQ(TakeSteps(), "a> ");
}

TEST_F(Routines, OnlyRealSecondsPassAtTimeScaleZero) {
    Time::SetScale(0);
    m_Host->StartRoutine(Mark("game", Seconds(1)));
    m_Host->StartRoutine(Mark("real", RealSeconds(1)));
    RunFrames(59);
    EXPECT_EQ(TakeSteps(), "game< real< ");
    // The 60th frame of 1/60 s completes the real second, while the game second has not begun to
    // pass.
    RunFrames();
    EXPECT_EQ(TakeSteps(), "real> ");
    Time::SetScale(2);
    RunFor(0.5);
    EXPECT_EQ(TakeSteps(), "game> ");
}

TEST_F(Routines, AwaitedRoutinesRunInPlaceAndPassOnTheirExceptions) {
    m_Host->StartRoutine(Chain(Mark("a", Frames(0)), Mark("b", NextFrame())));
    EXPECT_EQ(TakeSteps(), "a< a> b< ");
    const RoutineHandle failing = m_Host->StartRoutine(Chain(Throw(), Mark("never", NextFrame())));
    RunFrames(3);
    // No "never<" appears: a routine handed to Chain does not run until it is awaited, and the
    // exception ends Chain before that.
    EXPECT_EQ(TakeSteps(), "b> ");
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
    m_Host->StartRoutine(Mark("a", Frames(2)));
    m_Host->CallLater(0.1f, [] { Steps += "called "; });
    m_Host->CallLater(0.1f, [] { Steps += "cancelled "; }, "second");
    m_Host->CancelCalls("second");
    m_Host->GetObject()->SetActive(false);
    RunFor(1);
    m_Host->GetObject()->SetActive(true);
    RunFrames(3);
    // Activating the host again does not revive "a", so its second mark is missing.
    EXPECT_EQ(TakeSteps(), "a< called ");
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStep) {
    m_Host->StartRoutine(StopSelf(m_Host), "self");
    RunFrames(3);
    EXPECT_EQ(TakeSteps(), "finishes ");
}

TEST_F(Routines, AMethodsRoutineEndsWithItsObjectWhoeverHostsIt) {
    auto helper = std::make_unique<Helper>();
    const RoutineHandle handle = m_Host->StartRoutine(helper->Count());
    RunFrames(3);
    EXPECT_EQ(helper->frames, 3);
    // The host lives on, but the routine uses the helper's counter and so must not resume once the
    // helper is gone.
    helper.reset();
    RunFrames();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EachOneRunningAndEachCallWaitingIsCountedByItsHostUntilItEnds) {
    m_Host->StartRoutine(Mark("a", NextFrame()));
    m_Host->StartRoutine(StopSelf(m_Host), "self");
    m_Host->CallLater(0.1f, [] {});
    // The host is listed once for each routine or call, not once in all.
    EXPECT_THAT(RoutineScheduler::RunningHosts(),
                ElementsAre(m_Host.Get(), m_Host.Get(), m_Host.Get()));
    RunFrames();
    EXPECT_THAT(RoutineScheduler::RunningHosts(), ElementsAre(m_Host.Get()));
    RunFor(1);
    EXPECT_THAT(RoutineScheduler::RunningHosts(), IsEmpty());
    EXPECT_EQ(TakeSteps(), "a< a> finishes ");
}

TEST_F(Routines, TheClockRefusesNumbersThatAreNotFinite) {
    EXPECT_THROW(Time::SetScale(NAN), std::invalid_argument);
    EXPECT_THROW(Time::SetScale(INFINITY), std::invalid_argument);
    EXPECT_THROW(Time::SetStepLength(NAN), std::invalid_argument);
    // The refused values must leave the clock as it was, so a second still counts as one.
    const double start = Time::Now();
    RunFor(1);
    EXPECT_NEAR(Time::Now() - start, 1, 0.001);
}

TEST_F(Routines, TheWallClockMovesWithTheFrames) {
    Time::SetUtcNow(DateTime(2030, 1, 31, 23, 59, 59, DateTime::Kind::Utc));
    FrameLoop::Step(2);
    EXPECT_EQ(Time::UtcNow(), DateTime(2030, 2, 1, 0, 0, 1));
    // The wall clock takes the whole two seconds, but the frame's delta is capped at a third of a
    // second.
    EXPECT_FLOAT_EQ(Time::Delta(), 1 / 3.0f);
}

}
