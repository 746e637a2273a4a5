/*
 * Makes framework messages, hints, faders and tutorial overlays from named templates and works
 * them as a player would, through taps, keys and passing time. Callbacks built with Note leave a
 * word in a list, and TakeCalls hands that list over and empties it, so a later check sees just
 * what happened since the last one. The usual order is to make the message, set its callbacks and
 * texts, animate it in, run time, act, run time again and then compare the calls. A reference that
 * tests false shows that its object has been destroyed.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menu_test.h"
#include "minigames/framework/messages/hints.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/job_item_new_family_message.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/game_util.h"

namespace Dudu {
namespace {

using testing::ElementsAre;
using MessageTest = MenuTest;

// Plays through both buttons and their key equivalents, with a fresh message for each case. The
// answer's callback is reported at once, but onClose arrives only after the closing animation,
// which is why the calls are taken twice.
TEST_F(MessageTest, AQuestionIsAnsweredOnceAndThenCloses) {
    // The last case strikes Escape and Return in one go and still expects a single "cancel", so
    // whatever follows Escape must not add an "ok".
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Tap("Accept"); }, "ok"},
        {[] { Tap("Cancel"); }, "cancel"},
        {[] { Strike(Key::Space); }, "ok"},
        {[] { Strike(Key::Escape, Key::Return); }, "cancel"},
    };
    for (const auto& [answer, expected] : cases) {
        const auto message = Make<AcceptMessage>("messages/accept");
        message->onOk = Note("ok");
        message->onCancel = Note("cancel");
        message->onClose = Note("close");
        message->AnimateIn();
        // Gives the opening animation time to run before the message is answered.
        RunFor(0.4);
        answer();
        // The second answer has to fall on deaf ears: were it heard, the list below would hold the
        // same word twice.
        answer();
        EXPECT_THAT(TakeCalls(), ElementsAre(expected));
        RunFor(0.7);
        EXPECT_THAT(TakeCalls(), ElementsAre("close"));
        // The message is expected to destroy itself after closing, so nobody who holds a reference
        // may use it past onClose without testing it.
        EXPECT_FALSE(message);
    }
}

// The objectives stay open underneath while two notices come and go above them. This pins down
// that Escape closes a notice but leaves the objectives alone, which go by their own button.
TEST_F(MessageTest, NoticeAndObjectivesCloseByTheirButtonsButOnlyOneByEscape) {
    const auto objectives = Make<ObjectivesMessage>("messages/objectives_requirement");
    objectives->onClosed = Note("objectives");
    objectives->AnimateIn();
    // One notice is closed by Escape and the next by its button, and both ways must report the
    // same onClose.
    for (const bool usesKey : {true, false}) {
        const auto notice = Make<ConfirmMessage>("messages/confirm");
        notice->onClose = Note("notice");
        notice->AnimateIn();
        RunFor(0.4);
        usesKey ? Strike(Key::Escape) : Tap("OK");
        RunFor(0.7);
    }
    // Had Escape also reached the objectives in the first round, "objectives" would already stand
    // in this list.
    EXPECT_THAT(TakeCalls(), ElementsAre("notice", "notice"));
    Tap("Go");
    RunFor(0.7);
    EXPECT_THAT(TakeCalls(), ElementsAre("objectives"));
}

/// Where a label stands up its card: 0 at the card's foot, 1 at its top.
template <typename Message>
float HeightOnCard(const Message& message) {
    // Corner 0 is taken as the lower end of a side and corner 1 as its upper end, so the mean of
    // the two is the label's middle. With a card from y 100 to 300 and a label from 180 to 220,
    // the result is (200 - 100) / 200 = 0.5.
    const auto corners = message.resultTextField->GetRect()->GetWorldCorners();
    // The label's direct parent has to be the card itself; an extra object between them in the
    // template would change what is measured here.
    const auto card =
        message.resultTextField->GetObject()->GetParent()->GetRect()->GetWorldCorners();
    return ((corners[0].y + corners[1].y) / 2 - card[0].y) / (card[1].y - card[0].y);
}

// Walks the card through three states: prize alone, prize with a condition, and prize alone again.
// The last state matters because an emptied value must undo the layout that the filled one caused.
TEST_F(MessageTest, ARequirementCardsPrizeFillsItsCardWhenNothingIsSaidOfWhatWinsIt) {
    // The message is a generic parameter because the two classes are checked through their
    // like-named members, with no common base needed.
    const auto check = [](auto message, const char* path) {
        message->SetResultText("GOLD MEDAL");
        // The layout needs some time to settle after a text changes, so corners are read only
        // after this wait.
        RunFor(0.1);
        EXPECT_NEAR(HeightOnCard(*message), 0.5f, 0.02f)
            << path << ": the prize alone stands mid-card";
        // The value label is switched off as a whole object rather than left empty, so it takes no
        // room from the prize.
        EXPECT_FALSE(message->valueTextField->GetObject()->IsActive()) << path;
        message->SetValueText("Under 60s");
        RunFor(0.1);
        EXPECT_GT(HeightOnCard(*message), 0.6f) << path << ": the prize goes over what wins it";
        EXPECT_TRUE(message->valueTextField->GetObject()->IsActive()) << path;
        EXPECT_EQ(message->valueTextField->GetText(), "Under 60s");
        EXPECT_EQ(message->resultTextField->GetText(), "GOLD MEDAL");
        message->SetValueText("");
        RunFor(0.1);
        EXPECT_NEAR(HeightOnCard(*message), 0.5f, 0.02f) << path;
    };
    check(Make<ObjectivesRequirementMessage>("messages/objectives_requirement"),
          "messages/objectives_requirement");
    check(Make<ObjectivesRequirementInfoMessage>("messages/objectives_requirement_card"),
          "messages/objectives_requirement_card");
}

TEST_F(MessageTest, ARequirementCardsMedalPrizeShowsTheMedalItNames) {
    // The same message is used for all three difficulties in turn, so each SetMedal must replace
    // both the name and the picture left by the one before.
    const auto check = [](auto message, const char* path) {
        const std::pair<DifficultyOption, const char*> cases[] = {
            {DifficultyOption::EASY, "BRONZE"},
            {DifficultyOption::MEDIUM, "SILVER"},
            {DifficultyOption::HARD, "GOLD"},
        };
        for (const auto& [difficulty, name] : cases) {
            message->SetMedal(difficulty);
            EXPECT_EQ(message->resultTextField->GetText(), name) << path;
            // Stops before the pointer is used below. Inside a lambda a failed ASSERT leaves only
            // the lambda, so the check of the other template still runs.
            ASSERT_TRUE(message->prizeImage) << path;
            EXPECT_EQ(message->prizeImage->GetSprite(),
                      Assets::Load<Sprite>(StringUtil::GetMedalPicture(difficulty)))
                << path << ": the picture beside " << name;
        }
        // Keeps the comparisons above meaningful: if every medal loaded one and the same sprite,
        // or none at all, they would pass without proving anything.
        EXPECT_NE(Assets::Load<Sprite>(StringUtil::GetMedalPicture(DifficultyOption::EASY)),
                  Assets::Load<Sprite>(StringUtil::GetMedalPicture(DifficultyOption::HARD)));
    };
    check(Make<ObjectivesRequirementMessage>("messages/objectives_requirement"),
          "messages/objectives_requirement");
    check(Make<ObjectivesRequirementInfoMessage>("messages/objectives_requirement_card"),
          "messages/objectives_requirement_card");
}

// Runs the card once as on a touch device and once as on a keyboard. The device decides the start
// caption, whether the panel grows to make room for the controls, and which input starts the game.
TEST_F(MessageTest, HowToPlayCardSuitsTheDeviceAndGoesAtATapAnywhere) {
    for (const bool isTouch : {true, false}) {
        const auto card = Make<HowToPlayInfoMessage>("messages/how_to_play");
        // Read before AnimateIn, since the panel may be resized for the controls when it opens.
        const float height = card->panelTransform->GetHeight();
        // Both flags are set before AnimateIn, so that the card opens already fitted to the
        // device.
        card->isTouchEnabled = isTouch;
        card->isKeyboardControlsVisible = true;
        card->onAnimateOutCompleted = Note("play");
        card->AnimateIn();
        RunFor(1);
        EXPECT_EQ(card->startTextField->GetText(),
                  isTouch ? "TAP TO START" : "HIT SPACE KEY TO START");
        // Keyboard controls are asked for in both rounds, yet the panel may grow only when the
        // device is not a touch one.
        EXPECT_EQ(card->panelTransform->GetHeight() > height, !isTouch);

        // Space struck during a pause must neither start the game nor be kept for later: after
        // Resume the card still takes input, and "play" is reported once at the end.
        card->Pause();
        Strike(Key::Space);
        card->Resume();
        EXPECT_TRUE(card->isInteractionEnabled);
        // The tap goes to a bare point instead of a named control, because the whole screen counts
        // as the start button.
        isTouch ? Tap(Vector2(20, 20)) : Strike(Key::Space);
        RunFor(0.7);
        EXPECT_THAT(TakeCalls(), ElementsAre("play"));
    }
}

// Builds a panel with two pages listed in the template, so the panel has to find its pages, labels
// and dots from that list and not from a fixed number.
TEST_F(MessageTest, InstructionsPageThroughWhatTheGameListed) {
    const auto panel = Make<InstructionScreenPanel>(
        "menus/instructions, pages: [{from: minigames/framework/parts/instruction_page, "
        "copies: [{name: First}, {name: Second}]}]");
    // Labels count from 0, so 1 is the page named Second.
    panel->SetLabel(1, "Jump!");
    panel->onClosed = Note("closed");
    panel->AnimateIn();
    RunFor(1);
    EXPECT_EQ(panel->GetLabelContainer(1)->GetName(), "Second");
    Tap("Next Page");
    RunFor(0.3);
    // Turning the page slides the second page until it stands where the viewport does, to within
    // half a unit.
    EXPECT_NEAR(At("Second").x, At("Viewport").x, 0.5);
    // Two pages give Dot 0 and Dot 1. The second must be marked as selected, and there must be no
    // third.
    EXPECT_TRUE(FindObject("Dot 1/Selected") && !FindObject("Dot 2"));
    Tap("Close");
    RunFor(0.7);
    EXPECT_THAT(TakeCalls(), ElementsAre("closed"));
}

// Covers three separate habits of the card: the flash on a change of text, the common font size of
// the value labels, and a close that reports once.
TEST_F(MessageTest, ObjectivesCardFlashesOnlyForNewTextAndEvensItsLabels) {
    const auto card = Make<ObjectivesRangeInfoMessage>("messages/objectives_range_card, text: Run");
    // The template already sets "Run", so this is no change and the highlight must stay off.
    card->SetInfoText("Run");
    card->FlashIfChanged();
    EXPECT_FALSE(card->highlightImage->IsEnabled());
    card->SetInfoText("Jump");
    card->FlashIfChanged();
    EXPECT_TRUE(card->highlightImage->IsEnabled());
    // The highlight goes out by itself within this time; nothing has to switch it off.
    RunFor(0.6);
    EXPECT_FALSE(card->highlightImage->IsEnabled());

    const auto sizeOf = [&](int label) { return card->valueTextFields[label]->GetFontSize(); };
    // One long text makes its label shrink, and the short ones must follow to the same size so
    // that the row looks even.
    card->SetValueLabels({"1", "EVERY ROOM OF THE WHOLE CASTLE", "3"});
    const float shrunk = sizeOf(1);
    EXPECT_EQ(sizeOf(0), shrunk);
    // The common size is worked out anew for each set of texts. If it could only go down, one long
    // text would leave the labels small for good.
    card->SetValueLabels({"1", "2", "3"});
    EXPECT_GT(sizeOf(0), shrunk);
    // The number of texts must match the number of labels; a wrong count throws.
    EXPECT_THROW(card->SetValueLabels({"1"}), std::invalid_argument);

    card->onClosed = Note("closed");
    card->AnimateOut();
    RunFor(0.3);
    // Called again while the card is closing or already closed, AnimateOut must not report a
    // second time.
    card->AnimateOut();
    RunFor(0.3);
    EXPECT_THAT(TakeCalls(), ElementsAre("closed"));
}

TEST_F(MessageTest, ObjectivesCardOpensAfterItsDelayWithTheDifficultyInCapitals) {
    const std::pair<DifficultyOption, const char*> cases[] = {
        {DifficultyOption::EASY, "DIFFICULTY: EASY"},
        {DifficultyOption::MEDIUM, "DIFFICULTY: MEDIUM"},
        {DifficultyOption::HARD, "DIFFICULTY: HARD"},
    };
    for (const auto& [difficulty, caption] : cases) {
        const auto card = Make<ObjectivesRangeInfoMessage>("messages/objectives_range_card");
        card->Open(difficulty, "Run to the gate", 0.5f);
        // The texts are in place as soon as Open returns, although the card stays invisible until
        // its delay of 0.5 s is over.
        EXPECT_EQ(card->difficultyTextField->GetText(), caption);
        EXPECT_EQ(card->infoTextField->GetText(), "Run to the gate");
        // At 0.3 s the delay still runs and alpha is 0; at 1.3 s in total the fade has finished
        // and alpha is 1.
        RunFor(0.3);
        EXPECT_EQ(card->canvasGroup->GetAlpha(), 0);
        RunFor(1);
        EXPECT_EQ(card->canvasGroup->GetAlpha(), 1);
        Destroy(card->GetObject());
    }
}

TEST_F(MessageTest, ResultPanelWorksWithAGamesOwnComponent) {
    // Takes the template's own component off and puts one on with its fields wired by hand, as a
    // game with its own result component would. Main Menu and Levels are not among the wired
    // fields, yet they must still answer.
    const auto result = Make<SlidingResultMessage>(
        "messages/result, remove: Dudu.SlidingResultMessage, components: {Dudu.SlidingResultMessage: "
        "{backgroundImage: ./Background, panelTransform: ./Panel, panelCanvasGroup: ./Panel, "
        "playAgainButton: $Play Again, starResultContainer: $Stars}}");
    result->starResultContainer->SetCurrentValue(2);
    result->SetPlayAgainButtonText("Next level");
    result->onMainMenuPressed = Note("menu");
    result->onLevelSelectPressed = Note("levels");
    // The capture by reference holds because result outlives every tap below. "again" is handed to
    // AnimateOut, so the press itself records nothing.
    result->onPlayAgainPressed = {Forever, [&] { result->AnimateOut(Note("again")); }};
    result->AnimateIn();
    RunFor(0.5);
    // A value of 2 fills the second star and leaves the third empty.
    EXPECT_TRUE(FindObject("Two/Fill") && !FindObject("Three/Fill"));
    EXPECT_EQ(FindObject("Play Again/Label")->GetComponent<Text>()->GetText(), "Next level");

    // Play Again starts the closing, so the second Main Menu tap comes too late and must add no
    // further "menu".
    for (const char* button : {"Main Menu", "Levels", "Play Again", "Main Menu"})
        Tap(button);
    RunFor(0.4);
    EXPECT_THAT(TakeCalls(), ElementsAre("menu", "levels", "again"));
    EXPECT_FALSE(result);
}

// Both hints start inactive, so the list itself has to switch them on. Five turns in a row prove
// that it wraps round and still works after each message has been hidden once.
TEST_F(MessageTest, MessageListKeepsCyclingThroughHiddenMessages) {
    const auto list = Make<InfoMessageList>(R"(messages/message_list,
      messages: [{sceneObject: $A, waitTime: 1}, {sceneObject: $B, waitTime: 1, showDelay: 0.2}],
      children: [{from: minigames/framework/parts/hint, active: false, copies: [{name: A}, {name: B}]}])");
    std::string seen;
    // The condition is tested over and over while a message is up, so a name is added only when it
    // differs from the last one recorded. An empty record ends with no name, which lets the first
    // message in.
    RunUntil(
        [&] {
            if (list->isShown && list->messageObject->IsActive() &&
                !seen.ends_with(list->messageObject->GetName()))
                seen += list->messageObject->GetName();
            return seen.size() == 5;
        },
        6);
    // The list may begin with either message, so both alternations are accepted.
    EXPECT_THAT(seen, testing::AnyOf("ABABA", "BABAB"));
    // Stays well below the wait of 1 s, so the change of index after the tap is the tap's doing
    // and not the timer's.
    RunFor(0.4);
    const int index = list->index;
    Tap(list->messageObject->GetName());
    EXPECT_NE(list->index, index);
}

TEST_F(MessageTest, ControlsHintComesAndGoesOnce) {
    const auto hint = Make<ControlsInfoLabel>("messages/controls_hint");
    hint->AnimateIn();
    RunFor(0.6);
    // A hint that is already shown must not start its fade again: no time runs before the next
    // check, and alpha must still be 1.
    hint->AnimateIn();
    EXPECT_EQ(hint->canvasGroup->GetAlpha(), 1);
    hint->AnimateOut();
    RunFor(0.6);
    EXPECT_EQ(hint->canvasGroup->GetAlpha(), 0);
}

TEST_F(MessageTest, AnimatedMessageReportsItsEndsAndWaitsOutAPause) {
    const auto message = Make<JobItemNewFamilyMessage>("messages/new_family");
    message->onShowDone = Note("shown");
    message->onHideDone = Note("hidden");
    message->PlayShow();
    // Paused before any time has run. The 2 s that follow would be ample for the show, as 1 s is
    // enough once it resumes, so an empty list proves that the pause holds.
    message->Pause();
    RunFor(2);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    message->Resume();
    RunFor(1);
    message->PlayHide();
    RunFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("shown", "hidden"));
}

TEST_F(MessageTest, FaderAndTutorialOverlaysDestroyThemselvesAfterFadingOut) {
    const auto fader = Make<BlackFader>("black_fader");
    const auto message = Make<TutorialMessage>("tutorial/message, text: Tap");
    const auto pointer = Make<TutorialUIArrow>("tutorial/ui_arrow");
    message->AnimateIn();
    pointer->AnimateIn();
    RunFor(0.4);
    EXPECT_TRUE(pointer->isBouncing);
    // Setting the text that is already shown counts as no update, which the return value tells the
    // caller.
    EXPECT_FALSE(message->UpdateText("Tap"));

    fader->FadeOut(0, 1, Note("replaced"));
    // A second fade takes the place of the first and drops its callback, so only "clear" is
    // reported.
    fader->FadeOut(0, 0.2f, Note("clear"));
    message->AnimateOut();
    // A pulse asked for while the message is leaving must not keep it alive or break its way out.
    message->PlayContentUpdatePulse();
    pointer->AnimateOut();
    RunFor(0.3);
    EXPECT_FALSE(fader || message || pointer);
    EXPECT_THAT(TakeCalls(), ElementsAre("clear"));
}

// The overlay fades in and moves at the same time, and neither may cancel the other: full alpha
// and the "there" callback are both checked.
TEST_F(MessageTest, FocusAreaMovesOverAPointOfTheWorld) {
    const auto camera =
        Spawn("{position: [0, 0, -10], components: {Camera: {}}}")->GetComponent<Camera>();
    const auto focus = Make<TutorialFocusArea>("tutorial/focus_area");
    focus->AnimateIn();
    focus->MoveOverlayTo({3, -2, 0}, camera, 0, Note("there"));
    RunFor(0.6);
    // Compares on the screen, so the world point goes through the same camera first and its depth
    // is dropped.
    EXPECT_LT(Vector2::Distance(At("Overlay"), camera->WorldToScreenPoint({3, -2, 0}).XY()), 0.5);
    EXPECT_EQ(focus->canvasGroup->GetAlpha(), 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("there"));
}

// The instruction stands at x 5, while its two points are given in world space. The exact
// positions below would be off by 5 if they were taken relative to it.
TEST_F(MessageTest, FingerDragsBetweenItsPointsUntilItIsStopped) {
    const auto drag =
        Spawn("{from: minigames/framework/tutorial/connect_points, position: [5, 0, 0]}")
            ->GetComponent<TutorialConnectPointsInstruction>();
    const Ref<SceneObject> finger = drag->arrow->GetObject();
    drag->SetPositions({1, 1, 0}, {4, 3, 0});
    drag->Play();
    RunFor(2);
    EXPECT_EQ(finger->GetPosition(), Vector3(4, 3, 0));
    EXPECT_FLOAT_EQ(drag->arrow->arrowTransform->GetLocalPosition().y, 0.5f);
    RunFor(1);
    EXPECT_EQ(finger->GetPosition(), Vector3(1, 1, 0));
    // Stopped at the first point, the finger has to stay there instead of setting out on another
    // round.
    drag->Stop();
    RunFor(1.5);
    EXPECT_EQ(finger->GetPosition(), Vector3(1, 1, 0));
}

}
}
