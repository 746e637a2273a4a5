/*
 * Puts the ride's HUD on a screen and checks which banners stand in its messages container, how
 * its panels move and when its callbacks run. The fixture keeps the HUD component; a test calls
 * one of its methods, lets simulated time pass, and then reads texts, active flags or positions. A
 * derived fixture adds the audio manager and records the sounds that begin. The waits within a
 * test add up, so changing one shifts the moment at which the later expectations are read.
 */
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/vorpuff_prompt.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "support/pointer_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class HudTest : public PointerTest {
protected:
    HudTest() {
        SpawnScreen("  - {from: minigames/escape_ride/hud/hud}");
        m_Hud = FindComponent<EscapeQuelmontHud>();
    }

    // Counts the direct children of the messages container that carry a T. Doomed children are
    // skipped, so a banner counts as gone from the moment it is marked for removal, even while it
    // is still in the list.
    template <class T>
    int Count() const {
        int count = 0;
        for (const Ref<SceneObject>& child : m_Hud->messagesTransform->GetChildren())
            if (!child->IsDoomed() && child->GetComponent<T>())
                ++count;
        return count;
    }

    static std::string TextOf(const Ref<Text>& text) { return text->GetText(); }

    Ref<EscapeQuelmontHud> m_Hud;
};

TEST_F(HudTest, BannersOfAKindReplaceEachOtherWhileTextsStack) {
    m_Hud->ShowWheelieProgressMessage();
    m_Hud->ShowWheelieProgressMessage();
    m_Hud->ShowTrickResultMessage("Back Flip", true);
    const auto trick = m_Hud->ShowTrickResultMessage("Front Flip", false);
    m_Hud->ShowInfoMessage("YOUR RIDE IS BUSTED!", 0);
    m_Hud->ShowInfoMessage("VORPUFFS BROKE YOUR RIDE!", 0);
    // No frame has run since the Show calls, so a replaced banner must already be doomed or out of
    // the container when the call that replaces it returns.
    EXPECT_EQ(Count<EscapeQuelmontWheelieProgressMessage>(), 1);
    EXPECT_EQ(Count<EscapeQuelmontTrickResultMessage>(), 1);
    EXPECT_EQ(Count<EscapeQuelmontInfoMessage>(), 2);
    // The name was passed as "Front Flip" and is shown in capitals. The flag beside it chooses the
    // icon: false gives the front flip, true the back flip.
    EXPECT_EQ(TextOf(trick->trickNameTextField), "FRONT FLIP");
    EXPECT_TRUE(trick->frontFlipIconObject->IsActive());
    EXPECT_FALSE(trick->backFlipIconObject->IsActive());
    RunFor(1.2);
    EXPECT_EQ(Count<EscapeQuelmontTrickResultMessage>(), 0) << "a trick banner leaves by itself";
    EXPECT_EQ(Count<EscapeQuelmontWheelieProgressMessage>(), 1) << "a wheelie banner stays";
    m_Hud->ClearMessages();
    EXPECT_EQ(Count<EscapeQuelmontInfoMessage>(), 0);
}

TEST_F(HudTest, AVorpuffPromptThatLeftIsNoLongerThere) {
    const auto prompt = m_Hud->ShowAttachedVorpuffsMessage();
    EXPECT_TRUE(m_Hud->HasAttachedVorpuffsMessage());
    EXPECT_TRUE(prompt->keyboardInteractionMessageObject->IsActive()) << "no touch screen";
    // These waits let the prompt's own animation move on; the callback is put in place before the
    // tap that should reach it.
    RunFor(1);
    int pressed = 0;
    prompt->onPressed = {prompt, [&] { ++pressed; }};
    TapText("HIT SPACE TO SHAKE THEM OFF!");
    EXPECT_EQ(pressed, 1);
    RunFor(1);
    EXPECT_TRUE(prompt->hurryUpMessageOject->IsActive()) << "the texts take turns";
    prompt->AnimateOut(1);
    EXPECT_TRUE(prompt->doneMessageOject->IsActive());
    // The prompt has been told to leave but still stands here, so a count that stays at 1 shows
    // that leaving blocks the tap, not that the prompt is absent.
    TapText("ALL GONE!");
    EXPECT_EQ(pressed, 1) << "a leaving prompt takes no taps";
    // Nobody calls the HUD's own removal method in this test. The HUD has to notice that the
    // prompt went away by itself.
    RunFor(2);
    EXPECT_FALSE(m_Hud->HasAttachedVorpuffsMessage());
}

TEST_F(HudTest, PanelsSlideInAndTheRightOneMakesRoomAndComesBack) {
    const Ref<RectTransform> top = m_Hud->topContentsTransform;
    const Ref<RectTransform> right = m_Hud->rightContentsTransform;
    // Both resting places are read before SetAnimatedOut moves the panels. Read afterwards, they
    // would include the shift of 200 and the later comparisons would mean nothing.
    const Vector2 topOrigin = top->GetAnchoredPosition();
    const Vector2 rightOrigin = right->GetAnchoredPosition();
    m_Hud->SetAnimatedOut();
    EXPECT_EQ(top->GetAnchoredPosition(), topOrigin + Vector2(0, 200));
    EXPECT_EQ(right->GetAnchoredPosition(), rightOrigin + Vector2(200, 0));
    m_Hud->AnimateIn();
    // This moment lies between the two starts: the top panel is moving and the right one still
    // waits. A wait longer than 0.2 s would break the equality below.
    RunFor(0.15);
    EXPECT_LT(top->GetAnchoredPosition().y, topOrigin.y + 200);
    EXPECT_EQ(right->GetAnchoredPosition(), rightOrigin + Vector2(200, 0)) << "0.2 s later";
    RunFor(0.7);
    EXPECT_NEAR(Vector2::Distance(top->GetAnchoredPosition(), topOrigin), 0, 0.01f);
    EXPECT_NEAR(Vector2::Distance(right->GetAnchoredPosition(), rightOrigin), 0, 0.01f);

    m_Hud->OffsetRightContents({-50, -50, 0}, 0.3f);
    RunFor(0.7);
    EXPECT_NEAR(Vector2::Distance(right->GetAnchoredPosition(), rightOrigin + Vector2(-50, -50)), 0,
                0.01f);
    // Offsets are measured from the resting place, not from where the panel is now. An empty
    // offset therefore brings it back from (-50, -50) instead of leaving it there.
    m_Hud->OffsetRightContents({}, 0.5f);
    RunFor(0.9);
    EXPECT_NEAR(Vector2::Distance(right->GetAnchoredPosition(), rightOrigin), 0, 0.01f);
}

TEST_F(HudTest, APauseHoldsEveryAnimationOfTheHud) {
    const auto banner = m_Hud->ShowTrickResultMessage("Back Flip", true);
    RunFor(0.1);
    m_Hud->Pause();
    // Taken after the pause and 0.1 s into the banner's life. The two seconds that follow are
    // longer than the 1.2 s after which an unpaused trick banner is gone, so a clock that ran on
    // would show.
    const Vector2 held = banner->contentTransform->GetAnchoredPosition();
    RunFor(2);
    EXPECT_EQ(banner->contentTransform->GetAnchoredPosition(), held);
    m_Hud->Resume();
    RunFor(1.5);
    EXPECT_FALSE(banner) << "on its way again, and gone";
}

TEST_F(HudTest, TheIrisIsOnePerCanvas) {
    const Ref<MaskTransition> first = m_Hud->CreateMaskTransition();
    // Asking again hands back the transition that exists, so callers may ask without first
    // checking for one.
    EXPECT_EQ(m_Hud->CreateMaskTransition(), first);
    EXPECT_EQ(m_Hud->GetCurrentMaskTransition(), first);
    bool opened = false;
    m_Hud->AnimateOutMaskTransition({first, [&] { opened = true; }});
    RunFor(0.7);
    EXPECT_TRUE(opened);
}

TEST_F(HudTest, TheCountdownsKeepTheirBeats) {
    bool started = false;
    // Beats from the call: "3" at once, "2" by 0.75 s, "1" by 1.45 s, the closing message by 2.15
    // s. The callback comes later still, between 2.15 s and 2.55 s.
    m_Hud->PlayStartGameCountdown(0, {m_Hud, [&] { started = true; }});
    const auto countdown =
        m_Hud->messagesTransform->GetComponentInChildren<EscapeQuelmontStartGameCountdown>();
    const Ref<Text> number = countdown->numTextField;
    EXPECT_EQ(TextOf(number), "3");
    RunFor(0.75);
    EXPECT_EQ(TextOf(number), "2");
    RunFor(0.7);
    EXPECT_EQ(TextOf(number), "1");
    RunFor(0.7);
    EXPECT_TRUE(countdown->completeMessageObject->IsActive());
    EXPECT_FALSE(started);
    RunFor(0.4);
    EXPECT_TRUE(started);

    int resumed = 0;
    const auto resume = m_Hud->PlayResumePlayCountdown({m_Hud, [&] { ++resumed; }});
    const Ref<Text> digit = resume->numTextField;
    // This countdown is quicker: "2" by 0.32 s, "1" by 0.62 s, the digit hidden by 0.94 s. The
    // callback follows by 1.04 s, so the game resumes a little after the last digit has gone.
    RunFor(0.32);
    EXPECT_EQ(TextOf(digit), "2");
    RunFor(0.3);
    EXPECT_EQ(TextOf(digit), "1");
    RunFor(0.32);
    EXPECT_FALSE(digit->GetObject()->IsActive());
    EXPECT_EQ(resumed, 0);
    RunFor(0.1);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(resume) << "the HUD takes it away";

    m_Hud->PlayResumePlayCountdown({m_Hud, [&] { ++resumed; }});
    RunFrames();
    // The count stood at 1 from the first countdown. Reaching 2 with no further time run shows
    // that the tap calls the callback itself and does not merely shorten the wait.
    Tap("Resume Countdown");
    EXPECT_EQ(resumed, 2) << "a tap ends it at once";
}

/// A HUD whose sounds are heard.
class HudSoundTest : public HudTest {
protected:
    HudSoundTest() { Spawn("from: minigames/framework/audio_manager"); }

    /// The names of the sounds that begin over so many frames, in the order they began.
    std::vector<std::string> Listen(int frames) {
        std::vector<std::string> heard;
        for (int frame = 0; frame < frames; ++frame) {
            // Frames are run one by one and the channels looked at after each, which keeps the
            // order of sounds that start in different frames and catches those that would have
            // ended by the last frame.
            RunFrames();
            for (const Ref<AudioChannel>& channel : FindComponents<AudioChannel>())
                if (m_Known.insert(channel).second)
                    heard.push_back(channel->audioClip->GetName());
        }
        return heard;
    }

private:
    // Channels already reported, kept across calls so that a second Listen in the same test leaves
    // out the sounds of the first. Sounds are told apart by channel, not by clip name, which is
    // how "countdown" can be heard three times.
    std::set<Ref<AudioChannel>> m_Known;
};

TEST_F(HudSoundTest, TheCountdownsSoundEachNumberAndTheirStart) {
    const std::vector<std::string> counted{"countdown", "countdown", "countdown", "go"};
    // The callbacks are empty here, so a countdown must also run to its end with nothing to tell.
    m_Hud->PlayStartGameCountdown(0, {});
    EXPECT_EQ(Listen(200), counted);
    m_Hud->PlayResumePlayCountdown({});
    EXPECT_EQ(Listen(80), counted);
}

TEST_F(HudSoundTest, AFlipsBannerCheersAsItComesIn) {
    m_Hud->ShowTrickResultMessage("Back Flip", true);
    EXPECT_EQ(Listen(2), std::vector<std::string>{"success"});
    m_Hud->ShowWheelieProgressMessage();
    EXPECT_TRUE(Listen(30).empty()) << "a wheelie's banner counts on quietly";
}

TEST_F(HudTest, TheRestartCatcherTakesKeysOnlyAfterASecond) {
    int closed = 0;
    m_Hud->ShowDeathRestartMessage(2.5f, true, {m_Hud, [&] { ++closed; }});
    RunFor(0.5);
    Strike(Key::Space);
    EXPECT_EQ(closed, 0);
    // With the 0.5 s before, the second key comes at 1.2 s, past the second during which keys are
    // ignored.
    RunFor(0.7);
    Strike(Key::Space);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count<EcapeQuelmontDeathRestartMessage>(), 0);

    m_Hud->ShowDeathRestartMessage(2.5f, false, {m_Hud, [&] { ++closed; }});
    const auto catcher =
        m_Hud->messagesTransform->GetComponentInChildren<EcapeQuelmontDeathRestartMessage>();
    EXPECT_FALSE(catcher->contentTransform->IsActive()) << "the hint once learnt";
    // No time has run since the message was shown. The delay holds for keys and not for taps.
    Tap("Death Restart");
    EXPECT_EQ(closed, 2) << "a tap works at once";
}

TEST_F(HudTest, TheHowToPlayPanelAndTheBannerLeadToTheCountdown) {
    std::vector<std::string> heard;
    // The banner is shown from inside the panel's callback, so the list records the whole chain. A
    // panel that closed twice would add "panel gone" again and bring up a second banner.
    m_Hud->ShowHowToPlayMessage(0, {m_Hud, [&] {
                                        heard.emplace_back("panel gone");
                                        m_Hud->ShowLevelStartGameMessage(
                                            0,
                                            {m_Hud, [&] { heard.emplace_back("banner leaving"); }},
                                            {m_Hud, [&] { heard.emplace_back("banner gone"); }});
                                    }});
    RunFor(1);
    Strike(Key::Space);
    Strike(Key::Space);
    RunFor(1);
    EXPECT_EQ(heard, std::vector<std::string>{"panel gone"}) << "a second key changes nothing";
    const auto banner =
        m_Hud->messagesTransform->GetComponentInChildren<EscapeQuelmontStartGameLevelMessage>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(TextOf(banner->levelTextField), "LEVEL 0");
    EXPECT_TRUE(RunUntil([&] { return heard.size() == 3; }, 8));
    EXPECT_EQ(heard.back(), "banner gone");
}

TEST_F(HudTest, ABannerSkippedWhileItCountsShowsItsBonusAtOnce) {
    m_Hud->ShowLevelStartGameMessage(0);
    const auto banner =
        m_Hud->messagesTransform->GetComponentInChildren<EscapeQuelmontStartGameLevelMessage>();
    banner->AnimateScoreValueTo(2000, 0);
    RunFor(0.5);
    // The skip proves something while the count is unfinished, so this checks that half a second
    // has not been enough to reach 2,000.
    EXPECT_NE(TextOf(banner->scoreValueTextField), "+2,000 pts");
    Strike(Key::Space);
    EXPECT_EQ(TextOf(banner->scoreValueTextField), "+2,000 pts");
    // The time grows with the distance counted and does not drop to zero: nothing to count still
    // takes 0.3 s, 100 points 0.4 s and 1,000 points 2 s.
    for (const auto& [from, to, seconds] :
         {std::tuple{0, 0, 0.3f}, std::tuple{0, 100, 0.4f}, std::tuple{0, 1000, 2.0f}})
        EXPECT_FLOAT_EQ(EscapeQuelmontStartGameLevelMessage::CountDuration(from, to), seconds);
}

TEST_F(HudTest, ABannerToldToLeaveLaterCountsItsWholeBonusFirst) {
    m_Hud->ShowLevelStartGameMessage(0);
    const auto banner =
        m_Hud->messagesTransform->GetComponentInChildren<EscapeQuelmontStartGameLevelMessage>();
    banner->AnimateScoreValueTo(2000, 0);
    RunFor(0.2);
    // The order comes at 0.2 s with a delay of 2, so leaving starts at 2.2 s. The first reading
    // falls at 1.2 s, in the middle of the count, and the last at 2.4 s, just after the start of
    // leaving.
    banner->AnimateOut(2);
    RunFor(1);
    const std::string counting = TextOf(banner->scoreValueTextField);
    EXPECT_NE(counting, "+2,000 pts") << "the count goes on until the banner leaves";
    EXPECT_NE(counting, "+0 pts");
    RunFor(1.2);
    EXPECT_EQ(TextOf(banner->scoreValueTextField), "+2,000 pts");
}

TEST_F(HudTest, TheClocksHurryUpTakesTurnsWhileTheSirenLasts) {
    const Ref<EscapeQuelmontGameClock> clock = m_Hud->clock;
    clock->BeginSirenPulse();
    const Ref<Text> label = clock->hurryUpMessage->labelTextField;
    EXPECT_TRUE(label->GetObject()->IsActive());
    // The readings at 1.4 s and 2.4 s fall into neighbouring turns of the two texts.
    RunFor(1.4);
    EXPECT_EQ(TextOf(label), "PEDAL TO THE METAL!");
    RunFor(1);
    EXPECT_EQ(TextOf(label), "HURRY UP!");
    clock->EndSirenPulse();
    EXPECT_FALSE(clock->hurryUpMessage->GetObject()->IsActive());
}

/// The height of the top of what `rect` covers on the screen, and of its foot.
float TopOf(const Ref<RectTransform>& rect) {
    // Corner 1 lies at the top of an upright rect and corner 0 at its foot; both are in world
    // space, so rects under different parents can be compared.
    return rect->GetWorldCorners()[1].y;
}
float FootOf(const Ref<RectTransform>& rect) {
    return rect->GetWorldCorners()[0].y;
}

TEST_F(HudTest, TheExitNoticeRisesOverTheVorpuffPromptWhileItShowsAndSinksBackAfter) {
    const auto notice = m_Hud->ShowDistanceToExitMessage(0);
    RunFor(1);
    // Measured with no prompt on the screen, as the height to which the notice must return.
    const float rest = FootOf(notice->containerTransform);
    const auto prompt = m_Hud->ShowAttachedVorpuffsMessage();
    RunFor(1);
    EXPECT_GE(FootOf(notice->containerTransform), TopOf(prompt->containerTransform))
        << "the prompt covers the notice";
    m_Hud->RemoveAttachedVorpuffsMessage();
    RunFor(1);
    EXPECT_NEAR(FootOf(notice->containerTransform), rest, 0.01f);

    // A notice that comes while the prompt shows stands over it from the first.
    notice->AnimateOut(0);
    // Lets the old notice go first, so that the next one is placed afresh and not merely moved.
    RunFor(1.5);
    const auto later = m_Hud->ShowAttachedVorpuffsMessage();
    const auto shown = m_Hud->ShowDistanceToExitMessage(0);
    RunFor(1);
    EXPECT_GE(FootOf(shown->containerTransform), TopOf(later->containerTransform));
}

TEST_F(HudTest, TheExitNoticeReadsFeetAndLeavesByItself) {
    bool gone = false;
    const auto notice = m_Hud->ShowDistanceToExitMessage(1, {m_Hud, [&] { gone = true; }});
    // 195.3 * 12.8 is 2499.84, and a fifth of that is 499.97, which the label shows as the whole
    // number 500.
    notice->SetCurrentValue(195.3f * 12.8f);
    EXPECT_EQ(TextOf(notice->valueTextField), "500 ft");
    EXPECT_TRUE(RunUntil([&] { return gone; }, 8));
    EXPECT_FALSE(notice);
}

}
}
