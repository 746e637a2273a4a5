/*
 * Tests on-screen controls, messages and effects by playing them over simulated time. Objects are
 * built from templates, Note makes callbacks that log a word, and TakeCalls returns the words
 * logged since it was last called, so each check sees only new events. RunFrames and RunFor move
 * the clock, and the durations chosen fall just before or after the moments under test.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/controls/touch_screen_control.h"
#include "minigames/framework/effects/damage_border.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/menu_test.h"
#include "minigames/framework/messages/game_start_message.h"
#include "minigames/framework/messages/hints.h"

namespace Dudu {
namespace {

using testing::ElementsAre;
using ControlsTest = MenuTest;

TEST_F(ControlsTest, OnScreenControlsShowOnlyWhereTheScreenTakesTouches) {
    for (const bool touch : {false, true}) {
        // Set before the spawn, so each object comes up under the setting being tested.
        InputFeed::SetTouchSupported(touch);
        const Ref<SceneObject> arrow = Spawn("components: {Dudu.TouchScreenControl: {}}");
        EXPECT_EQ(arrow->IsActiveSelf(), touch);
    }
}

// Words that name keys give way to a touch screen's, on a page's label or on the first text
// under a row; without touch words, the text keeps its own.
TEST_F(ControlsTest, TextsTakeTheirTouchWordsOnlyWhereTheScreenTakesTouches) {
    struct Case {
        const char* yaml;
        const char* keys;
        const char* touch;
    };
    // The first and third cases name touch words, on a page and on a row. The second has none, so
    // it expects the same text on both kinds of screen.
    const Case cases[] = {
        {"{from: minigames/framework/parts/instruction_page, text: Press Space, touchText: Tap}",
         "Press Space", "Tap"},
        {"{from: minigames/framework/parts/instruction_page, text: Jump high}", "Jump high",
         "Jump high"},
        {"{from: ui/list_row, text: Press Up, components: {Dudu.TouchScreenWords: {text: Swipe}}}",
         "Press Up", "Swipe"},
    };
    for (const bool touch : {false, true}) {
        InputFeed::SetTouchSupported(touch);
        for (const Case& shown : cases) {
            const Ref<Text> label =
                Spawn(shown.yaml)->FindDescendant("Label")->GetComponent<Text>();
            EXPECT_EQ(label->GetText(), touch ? shown.touch : shown.keys) << shown.yaml;
        }
    }
}

TEST_F(ControlsTest, APressButtonReportsHoldsAndIgnoresPressesWhileLocked) {
    const auto button = Make<PressButton>("controls/press_button");
    button->onPressDown.Add(Note("down"));
    button->onPressUp.Add(Note("up"));
    RunFrames();
    const Vector2 point = ScreenPoints::GetScreenRect(button->GetRect()).Center();
    // The look before any press, kept to show that pressing changes it and that a reset brings it
    // back.
    const Color resting = button->backgroundGraphic->GetColor();

    Press(point);
    EXPECT_TRUE(button->isPressed);
    EXPECT_NE(button->backgroundGraphic->GetColor(), resting);
    EXPECT_EQ(button->GetObject()->GetLocalScale().x, 0.95f);
    // Locked while held: it keeps its pressed look and says nothing of the release.
    button->SetInteractionEnabled(false);
    Release();
    EXPECT_TRUE(button->isPressed);
    EXPECT_THAT(TakeCalls(), ElementsAre("down"));
    // A full tap while locked logs neither word.
    Tap(point);
    EXPECT_THAT(TakeCalls(), ElementsAre());

    // The lock left the button stuck in its pressed state; the reset clears both the flag and the
    // colour. A tap right after it still logs nothing although isInteractionEnabled reads true, so
    // that flag alone does not tell whether a press will be reported.
    button->ResetToStart();
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(button->backgroundGraphic->GetColor(), resting);
    Tap(point);
    EXPECT_THAT(TakeCalls(), ElementsAre());
    EXPECT_TRUE(button->isInteractionEnabled);
}

TEST_F(ControlsTest, APressButtonsPulseAndCaptionComeBackToLifeInAPauseWhenItResumes) {
    const auto button = Make<PressButton>("controls/press_button");
    button->PlayHighlightPulse();
    button->AnimateInInfoLabel(0);
    RunFrames();
    // The game's pause reaches everything, the button too.
    for (const Ref<IPauseable>& pauseable :
         button->GetObject()->GetComponentsInChildren<IPauseable>(Search::Active))
        pauseable->Pause();
    const auto pulse = button->highlightPulse;
    EXPECT_TRUE(pulse->isPaused);
    const Color held = pulse->currentGraphic->GetColor();
    RunFor(0.3);
    EXPECT_EQ(pulse->currentGraphic->GetColor(), held);

    // Only the button is resumed, while the rest of the game would still be paused. It has to wake
    // its own pulse and caption, which were paused separately above.
    button->Resume();
    EXPECT_FALSE(pulse->isPaused);
    RunFor(0.3);
    EXPECT_NE(pulse->currentGraphic->GetColor(), held) << "its pulse shows the way in the pause";
    RunFor(1);
    EXPECT_GT(button->infoLabel->canvasGroup->GetAlpha(), 0.9f) << "and its caption comes in";
    // Pausing is passed on to the pulse in the same way as resuming.
    button->Pause();
    EXPECT_TRUE(pulse->isPaused);
}

TEST_F(ControlsTest, TheTouchHelpLeavesOnceAndComesBackUnlessItIsDestroyed) {
    for (const bool destroys : {false, true}) {
        const auto help = Make<TouchControlsHelpMessage>("controls/touch_help");
        help->destroyWhenOut = destroys;
        const Vector2 origin = help->contentsTransform->GetAnchoredPosition();
        help->AnimateIn(0.2f, Note("in"));
        RunFrames();
        // The contents start 400 units below their resting place, and after one frame the 0.2
        // second delay still holds them there.
        EXPECT_EQ(help->contentsTransform->GetAnchoredPosition(), origin + Vector2(0, -400));
        RunFor(0.7);
        EXPECT_EQ(help->contentsTransform->GetAnchoredPosition(), origin);
        EXPECT_EQ(help->canvasGroup->GetAlpha(), 1);
        EXPECT_THAT(TakeCalls(), ElementsAre("in"));
        help->AnimateOut(0, Note("out"));
        // A second request while it is already leaving is dropped together with its callback, so
        // "out again" is never logged.
        help->AnimateOut(0, Note("out again"));
        RunFor(0.6);
        EXPECT_THAT(TakeCalls(), ElementsAre("out"));
        EXPECT_EQ(bool(help), !destroys);
        // The remaining checks use the message again, which is possible only when it outlived its
        // way out.
        if (destroys)
            continue;
        EXPECT_EQ(help->canvasGroup->GetAlpha(), 0);
        help->Pause();
        // Asked to come in while paused, it stays at alpha 0 for a whole second, then finishes
        // within 0.6 seconds of the resume. The request is held, not lost.
        help->AnimateIn();
        RunFor(1);
        EXPECT_EQ(help->canvasGroup->GetAlpha(), 0);
        help->Resume();
        RunFor(0.6);
        EXPECT_EQ(help->canvasGroup->GetAlpha(), 1);
        Destroy(help->GetObject());
    }
}

TEST_F(ControlsTest, TheStartCountGoesThreeTwoOneGoInOneAndAHalfSeconds) {
    const auto message = Make<GameStartMessage>("messages/game_start");
    message->onAnimateOutCompleted = Note("gone");
    message->AnimateIn();
    RunFor(0.5);
    std::vector<std::pair<int, double>> shown;
    double clock = 0;
    message->StartCountdown(Note("counted"));
    // The count is already 3 when StartCountdown returns, so the first entry belongs to time 0.
    shown.emplace_back(message->GetCount(), 0);
    // Taking the calls here also uses up "counted", which is why the last check of the log lists
    // only "gone" and "out". The 3 second limit ends the loop if the callback never comes.
    while (TakeCalls().empty() && clock < 3) {
        RunFrames();
        clock += Time::Delta();
        if (message->GetCount() != shown.back().first)
            shown.emplace_back(message->GetCount(), clock);
    }
    // An assertion that stops the test, because the loop below indexes expected, which has four
    // entries.
    ASSERT_EQ(shown.size(), 4);
    // The steps are uneven: 3 lasts a quarter second, 2 and 1 half a second each, and 0 the last
    // quarter, 1.5 in all.
    const double expected[] = {0, 0.25, 0.75, 1.25};
    for (size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index].first, 3 - int(index));
        // Changes are noticed only after a frame has run, so the times need some tolerance.
        EXPECT_NEAR(shown[index].second, expected[index], 0.02);
    }
    EXPECT_NEAR(clock, 1.5, 0.02);
    EXPECT_TRUE(message->getReadyMessageObject->IsActive());
    EXPECT_FALSE(message->timeTextField->GetObject()->IsActive());
    message->AnimateOut(0.3f, Note("out"));
    RunFor(1);
    // The standing onAnimateOutCompleted callback runs before the one passed to AnimateOut.
    EXPECT_THAT(TakeCalls(), ElementsAre("gone", "out"));
    EXPECT_FALSE(message);
}

TEST_F(ControlsTest, ADamageBorderLandsAndIsGoneASecondAfterItLeaves) {
    const auto border = Make<DamageBorder>("effects/damage_border");
    const Ref<SceneObject> content = border->contentTransform->GetObject();
    border->AnimateIn(0, Note("in"));
    RunFrames();
    // The content comes in oversized and shrinks to its normal scale, which it has reached 0.35
    // seconds later.
    EXPECT_GT(content->GetLocalScale().x, 1.05f);
    RunFor(0.35);
    EXPECT_EQ(content->GetLocalScale(), Vector3::One);
    border->AnimateOut(0.3f, Note("out"));
    // The delay of 0.3 plus one second makes 1.3: the border still exists at 1.2 and is gone at
    // 1.4.
    RunFor(1.2);
    EXPECT_TRUE(border);
    RunFor(0.2);
    EXPECT_THAT(TakeCalls(), ElementsAre("in", "out"));
    EXPECT_FALSE(border);
}

}
}
