/*
 * Moves an object and scrambles a text with tweens, checking values midway and at the end. MoveTo
 * counts completions in m_Completions, which tells endings that run the callback from those that
 * do not.
 */
#include "engine/animation/tween/tween.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) {
        return Tween::MoveLocal(m_Object, {x, 0, 0}, seconds).OnComplete({Forever, [this] {
                                                                              ++m_Completions;
                                                                          }});
    }
    float X() const { return m_Object->GetLocalPosition().x; }

    Ref<SceneObject> m_Object = SceneObject::Create("Mover");
    int m_Completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    const Tween tween = MoveTo(10.1f, 1).SetDelay(0.5f).SetEase(Ease::OutQuad);
    RunFor(0.4);
    m_Object->SetLocalPosition({6.1f, 0, 0});
    // The start is read at 0.5, after the object was moved to 6.1. Half a second later OutQuad
    // stands at 0.75, so x is 6.1 + 0.75 * 4 = 9.1.
    RunFor(0.6);
    EXPECT_NEAR(X(), 9.1f, 0.01f);
    RunFor(1);
    EXPECT_EQ(X(), 10.1f);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, NeverCompletesInsideItsStartingCall) {
    // Even a tween of no length waits for the next frame, and so does the one its callback starts.
    MoveTo(1, 0).OnComplete({Forever, [this] { MoveTo(2, 0); }});
    EXPECT_EQ(X(), 0);
    RunFrames();
    EXPECT_EQ(X(), 1);
    RunFrames();
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, PingPongsInUnscaledTime) {
    Time::SetScale(0);
    MoveTo(4, 1).SetLoops(2, Tween::Loop::PingPong).SetUnscaled();
    // The second loop is halfway back from 4. Both loops together count as one completion.
    RunFor(1.5);
    EXPECT_NEAR(X(), 2, 0.01f);
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, EachWayOfEndingEarlyKeepsItsPromise) {
    // Kill neither moves nor counts, and CompleteInPlace counts without moving. Finish jumps to 3
    // and counts once, skipping its delay; repeated, it does nothing. Destroying the object counts
    // nothing, which leaves 2.
    MoveTo(1, 1).Kill();
    MoveTo(2, 1).CompleteInPlace();
    EXPECT_EQ(X(), 0);
    const Tween finished = MoveTo(3, 1).SetDelay(5);
    finished.Finish();
    finished.Finish();
    MoveTo(4, 1);
    Tween::KillAll(m_Object);
    RunFor(2);
    EXPECT_EQ(X(), 3);

    MoveTo(5, 1);
    Destroy(m_Object);
    RunFor(2);
    EXPECT_EQ(m_Completions, 2);
}

TEST_F(TweenTest, JumpsInOneHopOfItsHeightAndLandsOnTheSpot) {
    m_Object->SetPosition({0, 1, 0});
    Time::SetScale(0);
    Tween::Jump(m_Object, {4, 1, 2}, 2, 1).SetUnscaled();
    // Halfway, the hop adds its full height of 2 to the 1 it started from.
    RunFor(0.5);
    const Vector3 middle = m_Object->GetPosition();
    EXPECT_NEAR(middle.x, 2, 0.05f);
    EXPECT_NEAR(middle.y, 3, 0.05f);
    RunFor(0.6);
    EXPECT_EQ(m_Object->GetPosition(), Vector3(4, 1, 2));
}

TEST_F(TweenTest, ScrambleSpellsTheNewTextOutFromTheLeft) {
    const Ref<Text> text = m_Object->AddComponent<Text>();
    text->SetText("Game Over!");
    Tween::Scramble(text, "your score", 1);
    RunFor(0.55);
    const std::string& halfway = text->GetText();
    ASSERT_EQ(halfway.size(), 10u);
    EXPECT_EQ(halfway.substr(0, 5), "your ");
    EXPECT_TRUE(std::ranges::all_of(halfway.substr(5), [](char c) { return std::isalnum(c); }));

    Tween::Scramble(text, "1250", 1);
    // Of 4 letters, 2 are settled at 0.55, while the length shrinks from 10 towards 4 and stands
    // at 7.
    RunFor(0.55);
    EXPECT_EQ(text->GetText().substr(0, 2), "12");
    EXPECT_EQ(text->GetText().size(), 7u);
    RunFor(0.6);
    EXPECT_EQ(text->GetText(), "1250");
}

}
