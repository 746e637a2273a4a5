/*
 * Plays single clips through ClipPlayer and checks the values they write, the events they send and
 * how they end. The results land on the probe and the small Body/Arm hierarchy of AnimationTest.
 * The last test plays nothing and has the content check look for names that lead nowhere.
 */
#include "animation_test_support.h"
#include "engine/animation/clip/clip_player.h"
#include "engine/content/content_check.h"

// Fields opens the probe's members to tracks, and Methods lets clip events call Note and Vanish by
// name.
LUM_DESCRIBE(ClipProbe, Engine::Behaviour, Fields(amount, count, tint, label, weights),
             Methods(Note, Vanish))

namespace {

using testing::Contains;
using testing::HasSubstr;
using ClipTest = AnimationTest;

TEST_F(ClipTest, DrivesPosesFlagsAndFieldsOfEveryKind) {
    const auto player = SpawnWith<ClipPlayer>(R"({clip: {length: 2, ease: Linear, tracks: {
        Arm.rotation.x: [0, 300], +Body.position.y: [0, 4], Body/Arm.scale: {1: 3}, Arm.active: {0: true, 0.9: false},
        ClipProbe.amount: {0: 0, 2: 8, ease: InQuad}, ClipProbe.count: [0, 9.5], ClipProbe.tint: ["#000", "#F00"],
        ClipProbe.label: {0: one, 0.5: 2}, ClipProbe.weights.1: [0, 1], ClipProbe.weights.7: 1, Gone.scale: 2}}})");
    m_Body->SetLocalPosition({7, 2, 0});
    player->Advance(0.8f);
    EXPECT_TRUE(m_Arm->IsActiveSelf());
    // The clip is now at 1 of 2 seconds. The arm has turned 150 of its 300 degrees rather than
    // taking the short way; the added y is 2 + 2 = 4, and x keeps the 7 set above. InQuad gives
    // 0.5 * 0.5 * 8 = 2, and the count of 4.75 rounds to 5. Tracks for weights.7 and Gone have no
    // target and change nothing.
    player->Advance(0.2f);

    EXPECT_TRUE(m_Arm->GetLocalRotation() == Quaternion::Euler(150, 0, 0));
    EXPECT_TRUE(m_Body->GetLocalPosition() == Vector3(7, 4, 0));
    EXPECT_TRUE(m_Arm->GetLocalScale() == Vector3(3, 3, 3));
    EXPECT_FALSE(m_Arm->IsActiveSelf());
    EXPECT_FLOAT_EQ(m_Probe->amount, 2);
    EXPECT_EQ(m_Probe->count, 5);
    EXPECT_TRUE(m_Probe->tint == Color(0.5f, 0, 0));
    EXPECT_EQ(m_Probe->label, "2");
    EXPECT_THAT(m_Probe->weights, testing::ElementsAre(0, testing::FloatEq(0.5f)));
}

TEST_F(ClipTest, ALoopingSpinKeepsItsPaceAndAHeldValueIsWrittenOnce) {
    const auto player = SpawnWith<ClipPlayer>(
        "{clip: {loop: true, tracks: {rotation.y: [0, 360], ClipProbe.amount: 3}}}");
    // No ease is named, yet a tenth of a lap gives a tenth of the turn, 36 degrees.
    player->Advance(1.1f);
    EXPECT_NEAR(m_Root->GetLocalEulerAngles().y, 36, 0.01f);
    RunFrames(5);
    EXPECT_EQ(m_Probe->changes, 1);
}

TEST_F(ClipTest, EventsComeOnceAndInOrderWhateverTheFrameLength) {
    // These lengths are exact in binary, so the steps add up to 2.5 without error and the last b,
    // due at that very moment, is always met.
    for (float frame : {0.0625f, 0.5f, 2.5f}) {
        const auto player = SpawnWith<ClipPlayer>(
            "{clip: {length: 1, loop: true, events: {0: {Note: a}, 0.5: {Note: b}, end: {Note: c}}}}");
        for (float time = 0; time < 2.5f; time += frame) {
            player->Advance(frame);
        }
        EXPECT_EQ(TakeNotes(), "a b c a b c a b") << frame;
    }
}

TEST_F(ClipTest, PlaysBackwardFromItsEndAndStaysWhereItFinishes) {
    const auto player = SpawnWith<ClipPlayer>(
        "{clips: {door: {tracks: {position.x: [1, 5]}, events: {0: {Note: shut}, end: {Note: open}}}}}");
    player->OnFinished.Add(Forever, [&] { m_Probe->Note("finished"); });
    // Backward, the clip starts at its end, so open comes first. A quarter second at double speed
    // covers half the clip, from 5 to 3.
    player->SetSpeed(-2);
    player->Play("door");
    player->Advance(0.25f);
    EXPECT_FLOAT_EQ(m_Root->GetLocalPosition().x, 3);
    RunFor(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(m_Root->GetLocalPosition().x, 1);
    EXPECT_EQ(TakeNotes(), "open shut finished");
}

TEST_F(ClipTest, AnEventMayDestroyItsObject) {
    // Vanish destroys the probe in the middle of the event list, so the player must drop the rest
    // instead of calling Note on it.
    SpawnWith<ClipPlayer>("{clip: {events: {0: [Vanish, {Note: late}]}}}");
    SpawnGraph("{states: {Only: {events: {0: [Vanish, {Note: late}]}}}}");
    RunFrames(2);
    EXPECT_FALSE(FindObject("Root"));
}

TEST_F(ClipTest, TheContentCheckNamesWhatLeadsNowhere) {
    AddContent(
        "bad.clip.yaml",
        "tracks:\n  Leg.scale: 1\n  ClipProbe.amount: lots\nevents:\n  0: Nobody\n  1: Note\n");
    AddContent("now.template.yaml", "components: {ClipProbe: {}, ClipPlayer: {clip: bad}}");
    AddContent("later.template.yaml",
               "components: {ClipPlayer: {clip: bad, completedLater: true}}");
    std::vector<std::string> faults = ContentFaultsNaming("bad.clip");

    // The template marked completedLater is excused from the tracks and from Note, which it cannot
    // serve yet, but not from Nobody.
    EXPECT_EQ(faults.size(), 4u);
    EXPECT_THAT(faults,
                Contains(HasSubstr("bad.clip.yaml:2: 'now' has nothing called 'Leg.scale'")));
    EXPECT_THAT(faults, Contains(HasSubstr("bad.clip.yaml:3")));
    EXPECT_THAT(faults, Contains(HasSubstr("nothing on 'now' handles the clip event 'Nobody'")));
    EXPECT_THAT(faults, Contains(HasSubstr("nothing on 'later' handles the clip event 'Nobody'")));
}

}
