/*
 * Drives the professor's animations by calling the clip events by hand. Starting an animation
 * replaces the current clip and its callback, and an end event counts only if it names the current
 * clip. Idle loops and look waits build on the same events.
 */
#include "engine/animation/animator/animator.h"
#include "minigames/fennick/professor.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

using Professor = SuperColliderProfessorWendelCharacter;
using Names = Professor::AnimatorTriggerNames;

class ProfessorTest : public EngineTest {};

TEST_F(ProfessorTest, OnlyTheCurrentClipsEndRunsItsCallbackAndOnlyOnce) {
    const Ref<Professor> professor = Spawn<Professor>();
    int amazed = 0;
    int lookedDown = 0;
    professor->PlayLookDown({professor, [&lookedDown] { ++lookedDown; }});
    professor->PlayAmazed({professor, [&amazed] { ++amazed; }});
    EXPECT_EQ(professor->currentClipName, Names::AMAZED);
    professor->OnAnimEventAnimationComplete(Names::LOOK_DOWN);
    EXPECT_EQ(lookedDown, 0) << "an interrupted animation's late end does nothing";
    professor->OnAnimEventAnimationComplete(Names::AMAZED);
    // The repeated end still names the current clip, so only a callback dropped after its first
    // run keeps the count at 1.
    professor->OnAnimEventAnimationComplete(Names::AMAZED);
    EXPECT_EQ(amazed, 1);
    EXPECT_EQ(lookedDown, 0);

    professor->isPlayLocked = true;
    professor->PlayLookAround({professor, [&amazed] { ++amazed; }});
    EXPECT_EQ(professor->currentClipName, Names::AMAZED) << "refused while locked";
    professor->PlayAnimateIn({});
    EXPECT_EQ(professor->currentClipName, Names::ANIMATE_IN) << "the entrance ignores the lock";
}

TEST_F(ProfessorTest, AfterHisIdleLoopsHeLooksAroundOrScratchesHisNoseAndIdlesAgain) {
    const Ref<Professor> professor = Spawn<Professor>();
    professor->PlayIdle();
    int loops = 0;
    // The number of loops varies between 6 and 12; the cap of 20 keeps a professor who never
    // leaves idle from hanging the test.
    while (professor->currentClipName == Names::IDLE && loops < 20) {
        professor->OnAnimEventIdleComplete();
        ++loops;
    }
    EXPECT_GE(loops, 6);
    EXPECT_LE(loops, 12);
    EXPECT_TRUE(professor->currentClipName == Names::LOOK_AROUND ||
                professor->currentClipName == Names::ITCHY_NOSE);
    professor->OnAnimEventAnimationComplete(professor->currentClipName);
    EXPECT_EQ(professor->currentClipName, Names::IDLE);
}

TEST_F(ProfessorTest, ALookWaitHoldsThePoseThroughAPauseUntilItsOwnEnd) {
    const Ref<Professor> professor = Spawn<Professor>();
    professor->PlayLookDown({});
    professor->OnAnimEventLookWait(0.2f);
    EXPECT_TRUE(professor->isWaiting);
    professor->Pause();
    // The pause is five times the wait of 0.2, so a wait that kept counting would be over by now.
    RunFor(1);
    professor->Resume();
    EXPECT_TRUE(professor->isWaiting) << "a pause does not let the wait run out";
    RunFor(0.7);
    EXPECT_FALSE(professor->isWaiting);

    // With this flag off the given 0.2 no longer ends the wait; starting another animation does.
    professor->isDelayedWait = false;
    professor->OnAnimEventLookWait(0.2f);
    RunFor(2);
    EXPECT_TRUE(professor->isWaiting) << "held until the next animation";
    professor->PlayIdle();
    EXPECT_FALSE(professor->isWaiting);
}

}
}
