/*
 * Checks the message dialogs and the loading screen from the player's side: open one, let time
 * run, tap a label or strike a key, then look at what is shown. Answers and scene results are
 * appended to m_Heard, so a test compares both which callbacks ran and in what order. LoadingTest
 * builds on DialogsTest because a failed or cancelled load ends in a dialog that must be answered.
 * Its tests share one screen manager, and a screen belongs to the container it was started with,
 * so that same container has to be handed back to end it.
 */
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/own_process.h"
#include "support/pointer_test.h"
#include "ui/dialogs/message_dialog_gui.h"
#include "ui/loading/generic_loading_helpers.h"
#include "ui/loading/loading_screen.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Supplies what the dialog tests share: a wait for text to appear, and callbacks that leave a
// record.
class DialogsTest : public PointerTest {
protected:
    // Waits with a limit of 2 for the words, then runs a further 0.3 so that the dialog has
    // settled before it is tapped. The result is taken before that extra time, so text that shows
    // and vanishes again still counts as shown.
    static bool ComesToShow(std::string_view words) {
        const bool shows = RunUntil([&] { return bool(FindShown(words)); }, 2);
        RunFor(0.3);
        return shows;
    }

    // Makes a callback that appends its word each time it runs, so an answer given twice shows up
    // as two entries. The word is copied, but the fixture is captured by pointer: the action must
    // not run after the test has ended.
    Action<> Say(std::string word) {
        return {Forever, [this, word] { m_Heard.push_back(word); }};
    }

    // Words in the order their callbacks ran. A test with several rounds empties it between them,
    // since the comparisons are of the whole list.
    std::vector<std::string> m_Heard;
};

// The second "Yes" and the "No" arrive after the dialog has been answered. The exact match on one
// element fails on a repeated "yes" as well as on a late "no".
TEST_F(DialogsTest, ADialogTakesOneAnswerAndCloses) {
    vyxDialog::DisplayDialog("Pets", "Adopt?", "Yes", Say("yes"), "No", Say("no"));
    ASSERT_TRUE(ComesToShow("Adopt?"));
    TapText("Yes");
    TapText("Yes");
    TapText("No");
    RunFor(0.3);
    EXPECT_THAT(m_Heard, ElementsAre("yes"));
    EXPECT_FALSE(FindShown("Adopt?"));
}

TEST_F(DialogsTest, ADialogThatFollowsAnAnswerStays) {
    // The follow-up is opened from inside the answer's own callback, while the first dialog is
    // still dealing with the tap. If closing came after the callback without regard to it, the new
    // dialog would be taken down along with the old.
    vyxDialog::DisplayDialog("Pets", "Adopt?", "Yes",
                             [] { vyxDialog::DisplayDialog("Pets", "Adopted"); });
    ASSERT_TRUE(ComesToShow("Yes"));
    TapText("Yes");
    RunFor(1);
    EXPECT_TRUE(FindShown("Adopted"));
    EXPECT_FALSE(FindShown("Yes"));

    // A dialog displayed without answers has a "Close" button. The next dialog is asked for
    // straight after that tap, so the closing under way must not hide the newcomer; the full
    // second gives it time to do so if it would.
    TapText("Close");
    vyxDialog::DisplayDialog("Pets", "Just as it closes");
    RunFor(1);
    EXPECT_TRUE(FindShown("Just as it closes"));
}

// With the time scale at 0 a dialog that opened on game time would not come to show. The two
// lengths lie on either side of the limit: 256 characters still go to the "Message" text, 257 go
// to "Long Text".
TEST_F(DialogsTest, ALongMessageScrollsEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    for (const int length : {256, 257}) {
        const std::string message(length, 'm');
        vyxDialog::DisplayDialog("News", message);
        ASSERT_TRUE(ComesToShow(message));
        EXPECT_EQ(FindShown(message)->GetName(), length == 256 ? "Message" : "Long Text");
    }
}

TEST_F(DialogsTest, AnAnswerThatDeclinesHasACrossTheSecondColourAndEscapeWhereverItStands) {
    // One set of buttons with what is expected of it. The flags in declining match the buttons as
    // shown, so an empty answer list still needs one flag, and an empty onEscape means that no
    // callback is to run.
    struct Case {
        std::vector<std::string> answers;
        std::vector<bool> declining;
        std::string onEscape;
    };
    // The declining answer is found by its words and not by its place: "No Thanks" comes first,
    // and "cancel" is in lower case. A lone "OK" has the tick, yet Escape still gives it, as there
    // is nothing else to choose.
    const Case cases[] = {
        {{"Yes", "No"}, {false, true}, "No"},
        {{"No Thanks", "Create Account"}, {true, false}, "No Thanks"},
        {{"Continue Sign Out", "cancel"}, {false, true}, "cancel"},
        {{"Let's Go!", "Maybe"}, {false, true}, "Maybe"},
        {{"OK"}, {false}, "OK"},
        {{}, {true}, ""},
    };
    const Ref<Sprite> tick = Assets::Load<Sprite>("ui/icons/tick");
    const Ref<Sprite> cross = Assets::Load<Sprite>("ui/icons/close");
    for (const Case& each : cases) {
        std::vector<PopupButton> buttons;
        for (const std::string& answer : each.answers)
            buttons.push_back({answer, Say(answer)});
        vyxDialog::OpenButtonDialog("Choose", "Which one?", buttons);
        ASSERT_TRUE(ComesToShow("Which one?"));
        // An empty list gets a "Close" button from the dialog itself, which is why that case is
        // checked against a label it did not pass in.
        const std::vector<std::string> shown =
            buttons.empty() ? std::vector<std::string>{"Close"} : each.answers;
        // Left empty when a case has no button of that kind, so the colours are compared just
        // where both kinds stand side by side. With {"OK"}, for instance, declineColor has no
        // value and the comparison is skipped.
        std::optional<Color> acceptColor, declineColor;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The search finds the label, a child of the button, so one step up leads to the
            // object that holds the coloured image and the "Icon" child.
            const Ref<SceneObject> button = FindShown(shown[i])->GetObject()->GetParent();
            const Ref<Sprite> icon = button->FindChild("Icon")->GetComponent<Image>()->GetSprite();
            EXPECT_EQ(icon, each.declining[i] ? cross : tick) << shown[i];
            (each.declining[i] ? declineColor : acceptColor) =
                button->GetComponent<Image>()->GetColor();
        }
        if (acceptColor && declineColor)
            EXPECT_NE(*acceptColor, *declineColor) << shown.front();
        Strike(Key::Escape);
        RunFor(0.3);
        EXPECT_FALSE(FindShown("Which one?")) << shown.front();
        EXPECT_EQ(m_Heard, each.onEscape.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{each.onEscape})
            << shown.front();
        // The next case compares the whole list, so an answer left here would make it fail.
        m_Heard.clear();
    }
}

TEST_F(DialogsTest, EscapeAsADialogBeginsToOpenGivesItsDecliningAnswerOnceItHasOpened) {
    vyxDialog::DisplayDialog("Darts", "Play?", "Yes", Say("Yes"), "No", Say("No"));
    // Lets the opening begin without letting it end. The key then arrives in between: it must
    // neither be lost nor answer at once, but be kept until the dialog has opened.
    RunFrames();
    Strike(Key::Escape);
    EXPECT_THAT(m_Heard, IsEmpty()) << "before it has opened";
    RunFor(1);
    EXPECT_THAT(m_Heard, ElementsAre("No"));
    EXPECT_FALSE(FindShown("Play?"));
}

TEST_F(DialogsTest, APictureStandsBesideTheMessageOnlyWhenOneIsGiven) {
    const Ref<Sprite> picture = Assets::Load<Sprite>("emoji:🎯");
    // Looks the text up anew at each call, so it measures the message as it is laid out at that
    // moment.
    const auto messageWidth = [] { return FindShown("Play?")->GetRect()->GetWidth(); };
    vyxDialog::DisplayDialog("Darts", "Play?", "Yes", {}, "No", {});
    ASSERT_TRUE(ComesToShow("Play?"));
    const float alone = messageWidth();
    // The stage is inactive while there is no picture, so an ordinary search would miss it. The
    // same reference is used for all three dialogs below, which relies on the dialog keeping its
    // object and switching it on and off.
    const Ref<SceneObject> stage = FindObject("Body/Top/Stage", Search::WithInactive);
    EXPECT_FALSE(stage->IsActive());

    // Displayed while the first dialog is still up with the same message. Waiting for the text
    // would prove nothing here, so a fixed time is run for the new layout.
    vyxDialog::DisplayDialog("Darts", "Play?", "Yes", {}, "No", {}, picture);
    RunFor(0.3);
    ASSERT_TRUE(stage->IsActive());
    EXPECT_EQ(stage->FindChild("Frame/Picture")->GetComponent<Image>()->GetSprite(), picture);
    const Rect pictureRect = ScreenPoints::GetScreenRect(stage->FindChild("Frame")->GetRect());
    const Rect messageRect = ScreenPoints::GetScreenRect(FindShown("Play?")->GetRect());
    // The picture's right edge must lie left of the message's left edge, and the message must have
    // given up width for it.
    EXPECT_LT(pictureRect.XMax(), messageRect.x);
    EXPECT_LT(messageWidth(), alone);

    vyxDialog::DisplayDialog("Darts", "Play?");
    RunFor(0.3);
    EXPECT_FALSE(stage->IsActive());
    // Exact equality, so that the room taken by the picture is handed back in full and no leftover
    // offset builds up between dialogs.
    EXPECT_EQ(messageWidth(), alone);
}

TEST_F(DialogsTest, AWaitEndsByItsOwnTimerOrItsAction) {
    // Closes on its own after 1: still shown at 0.9 and gone by 1.4.
    vyxDialog::DisplayWaitDialog("Brief", 1);
    RunFor(0.9);
    EXPECT_TRUE(FindShown("Brief"));
    RunFor(0.5);
    EXPECT_FALSE(FindShown("Brief"));

    // The untimed wait takes the place of a timed one whose timer is still due. At 3 that timer is
    // long past, so if it were not tied to its own dialog, "Long" would be gone by now. After that
    // the returned action is what closes it.
    vyxDialog::DisplayWaitDialog("Brief", 1);
    const Action<> close = vyxDialog::DisplayWaitDialog("Long");
    RunFor(3);
    EXPECT_TRUE(FindShown("Long"));
    close();
    RunFor(0.3);
    EXPECT_FALSE(FindShown("Long"));
}

TEST_F(DialogsTest, ThePlainWindowKeepsAFollowUpAndEndsAWait) {
    const Ref<MessageDialogGUI> window = MessageDialogGUI::Get();
    // Shows new content from inside the press, so the window must not close itself once the
    // callback returns.
    const auto followUp = [] { MessageDialogGUI::Get()->ShowButtons("Pets", "Adopted", {}); };
    window->ShowButtons("Pets", "Adopt?", {{"Yes", followUp}});
    RunFrames();
    window->Press(0);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->GetMessage(), "Adopted");
    // The follow-up was given an empty list of buttons, yet button 0 can be pressed and closes the
    // window.
    window->Press(0);
    EXPECT_FALSE(window->IsOpen());

    // Still open at 1.9 and closed by 2.1, on either side of the 2 it was given.
    window->ShowWait("Waiting...", 2);
    RunFor(1.9);
    EXPECT_TRUE(window->IsOpen());
    RunFor(0.2);
    EXPECT_FALSE(window->IsOpen());
}

// Adds the loading screen to the dialog fixture, with m_Heard also taking the results of scene
// loads.
class LoadingTest : public DialogsTest {
protected:
    /// The one screen lasts the whole run: one that a test leaves up is ended, or the next test in
    /// the process could start none.
    ~LoadingTest() override {
        // With no screen up the active container is null and there is nothing to end. Passing the
        // active container itself is what makes the manager accept the call.
        if (const LoadingScreenManager::Container active = m_Manager->GetActiveProgressContainer())
            m_Manager->EndLoadingScreen(active);
    }

    // Every call makes a separate container. Ownership goes by the container and not by its text,
    // so a test must keep the pointer if it means to end the screen later.
    static LoadingScreenManager::Container Custom(const std::string& text) {
        return std::make_shared<CustomHandledProgressContainer>(nullptr, "", true, text);
    }

    // The drawn width of the bar as a share of its track, from 0 to 1. Both are looked up by path,
    // so a loading screen has to be up when this is called.
    static float GetBarFraction() {
        return FindObject("Track/Bar")->GetRect()->GetWidth() /
               FindObject("Track")->GetRect()->GetWidth();
    }

    // Starts a load that records "loaded" or "failed" when it reports back. Without onCancel a
    // cancelled load shows a dialog and then counts as failed; with it, that action runs in their
    // place.
    void LoadScene(const std::string& name, Action<> onCancel = {}) {
        GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
            name, {}, "On our way", true,
            {Forever, [this](bool loaded) { m_Heard.push_back(loaded ? "loaded" : "failed"); }}, {},
            onCancel, true);
    }

    // Call this right after a load is started. Two frames bring the screen up, the flag is then
    // set on the active container, and one more run of frames lets the screen show the button
    // before it is tapped. With no active container the flag would be set through null.
    void PressCancel() {
        RunFrames(2);
        m_Manager->GetActiveProgressContainer()->ShowCancelButton = true;
        RunFrames();
        TapText("Cancel");
    }

    const Ref<LoadingScreenManager> m_Manager = LoadingScreenManager::Instance();
};

TEST_F(LoadingTest, OnlyItsOwnerEndsTheOneScreen) {
    const auto first = Custom("Logging in");
    const auto second = Custom("Registering");
    m_Manager->StartLoadingScreen(first);
    // Starting a second screen while one is up logs an error and changes nothing: "Logging in" is
    // still what shows afterwards. Ending with the refused container is turned down too, with a
    // warning.
    m_Manager->StartLoadingScreen(second);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("from inside a loading screen")));
    m_Manager->EndLoadingScreen(second);
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre(HasSubstr("Invalid container")));
    EXPECT_TRUE(ComesToShow("Logging in"));
    EXPECT_FALSE(FindShown("Loading") || FindShown("Cancel"));
    // A container of this kind draws a full bar, with neither the "Loading" text nor a "Cancel"
    // button.
    EXPECT_EQ(GetBarFraction(), 1);

    m_Manager->EndLoadingScreen(first);
    RunFrames();
    EXPECT_FALSE(FindComponent<LoadingScreen>());
}

TEST_F(LoadingTest, AReplaceDropsAnEndThatWaitsForTheTemplate) {
    const auto first = Custom("First");
    m_Manager->StartLoadingScreen(first);
    // No frame has run since the start, so the template is not there yet and the end can only be
    // noted for later. The replacement has to cancel that note, or "Second" would be closed as
    // soon as it appeared.
    m_Manager->EndLoadingScreen(first);
    m_Manager->ReplaceLoadingScreen(Custom("Second"));
    EXPECT_TRUE(ComesToShow("Second"));
}

// The counterpart of the test above: with no replacement the waiting end is carried out, and
// neither the screen nor its container is left behind.
TEST_F(LoadingTest, AnEndWaitsForTheTemplate) {
    const auto first = Custom("First");
    m_Manager->StartLoadingScreen(first);
    m_Manager->EndLoadingScreen(first);
    RunFrames(2);
    EXPECT_FALSE(FindComponent<LoadingScreen>() || m_Manager->GetActiveProgressContainer());
}

TEST_F(LoadingTest, AReplacementCanBeEndedBeforeTheScreenHasAppeared) {
    const auto second = Custom("Second");
    m_Manager->StartLoadingScreen(Custom("First"));
    m_Manager->ReplaceLoadingScreen(second);
    // Ownership passes to the replacement at once, before anything is on screen, so its end is
    // accepted and also waits for the template.
    m_Manager->EndLoadingScreen(second);
    RunFrames(2);
    EXPECT_FALSE(FindComponent<LoadingScreen>() || m_Manager->GetActiveProgressContainer());
}

TEST_F(LoadingTest, AFailedTemplateIsTriedAgain) {
    // The screen's template is read at the first loading screen of a run and kept.
    if (!HasAProcessOfItsOwn())
        return;
    // Puts unusable content at the template's path. This works only before the template has been
    // read, hence the early return in a process shared with other tests, where nothing is checked.
    AddContent("ui/loading/loading_screen.template.yaml", "address: Loading Screen");
    m_Manager->StartLoadingScreen(Custom("First"));
    RunFrames(2);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Trouble loading loading screen.")));
    // The same error a second time shows two things: the failed result was not kept, and the first
    // container no longer holds the screen. Otherwise this start would be refused as coming from
    // inside a loading screen.
    m_Manager->StartLoadingScreen(Custom("Second"));
    RunFrames(2);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Trouble loading loading screen.")));
}

TEST_F(LoadingTest, ADownloadShowsItsProgressAndFigures) {
    const Operation load = Operation::Begin();
    const SceneProgress container = GenericLoadingHelpers::MakeSceneContainer("far", {}, "");
    // The container is handed a copy of the operation, and progress set on load below reaches the
    // screen, so copies stand for the same operation.
    container->HandlePromise = [load] { return load; };
    m_Manager->StartLoadingScreen(container);
    EXPECT_TRUE(ComesToShow(".."));
    EXPECT_EQ(GetBarFraction(), 0);
    load.SetProgress(0.873f, 5'000'000);
    RunFrames();
    // The bar does not draw the raw progress: 0.873 comes out as half of the track.
    EXPECT_NEAR(GetBarFraction(), 0.5f, 1e-3f);

    load.Succeed();
    m_Manager->EndLoadingScreen(container);
    // Shows the same container again after its operation has succeeded. The figures must be there
    // at once, with no frame run in between. 5,000,000 bytes read as 5000 KB, so a KB is 1000
    // bytes here.
    m_Manager->StartLoadingScreen(container);
    EXPECT_TRUE(FindShown("Downloading (0 B/sec) 5000 KB / 5000 KB"));

    int64_t amount = 0;
    // The unit changes between 100.9 and 101, well before a whole KB is reached. The amount is in
    // whole units, so 101 bytes are already given in KB but leave it at 0.
    EXPECT_EQ(LoadingScreen::GetSizeType(100.9, amount), LoadingScreen::SizeType::B);
    EXPECT_EQ(LoadingScreen::GetSizeType(101, amount), LoadingScreen::SizeType::KB);
    EXPECT_EQ(amount, 0);
}

TEST_F(LoadingTest, ASceneLoadsBehindTheScreen) {
    AddContent("park.scene.yaml", "name: Park\nobjects: []");
    LoadScene("Park");
    RunFrames(3);
    // After three frames the screen is up with both the caption passed to the load and its own
    // "Loading" text. By the end of the next second it must have taken itself down without the
    // test ending it.
    EXPECT_TRUE(FindShown("On our way") && FindShown("Loading"));
    RunFor(1);
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Park");
    EXPECT_THAT(m_Heard, ElementsAre("loaded"));
    EXPECT_FALSE(FindComponent<LoadingScreen>());
}

TEST_F(LoadingTest, AFailureIsReportedOnceItsDialogIsAnswered) {
    // The second failure gets a longer message than the first, so the order of this list matters.
    // "Nowhere" was not added as content, which is what makes the load fail.
    for (const char* message : {"Failed to load", "Failed to load. If this issue continues, try "
                                                  "clearing your cache in settings."}) {
        LoadScene("Nowhere");
        ASSERT_TRUE(ComesToShow(message));
        // While the dialog waits the result is held back and the loading screen stays up behind
        // it. Whoever asked for the scene hears of the failure after "Okay".
        EXPECT_THAT(m_Heard, IsEmpty());
        EXPECT_TRUE(FindComponent<LoadingScreen>());
        TapText("Okay");
        RunFor(0.5);
        // Takes the result and empties the list in one step, as the next round expects it to start
        // empty.
        EXPECT_THAT(std::exchange(m_Heard, {}), ElementsAre("failed"));
        EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Nowhere")));
    }
}

TEST_F(LoadingTest, ACancelledSceneNeverLoads) {
    AddContent("park.scene.yaml", "name: Park\nobjects: []");
    // With an action for cancelling, that action is all that is heard: no dialog to answer and no
    // "failed".
    LoadScene("Park", Say("replacement"));
    PressCancel();
    RunFor(1);
    EXPECT_FALSE(FindShown("Okay") || FindShown("Cancel"));

    // Without one, the player is told of the cancelling and the load then reports "failed".
    LoadScene("Park");
    PressCancel();
    ASSERT_TRUE(ComesToShow("You cancelled the loading."));
    TapText("Okay");
    RunFor(1);
    // Covers both loads at once. A "loaded" from either, or a "failed" from the first, would break
    // the match.
    EXPECT_THAT(m_Heard, ElementsAre("replacement", "failed"));
    EXPECT_FALSE(Scenes::Find("Park") || Scenes::IsLoading());
}

}
