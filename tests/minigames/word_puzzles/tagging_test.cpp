/*
 * Plays rounds of the tagging game through its own singletons, dialogs and slots, and checks the
 * scoring rules and the trivia quiz beside them. Most tagging tests begin with StartWith, which
 * opens the minigame, picks a target and starts a round; the dialog walk opens the minigame
 * itself. A test then changes the master, the meter or the points directly, or taps a slot, and
 * lets game time pass before it reads the outcome. The frenzy, combo and clock tests take their
 * waits from the master's own fields, so they follow those durations when they change.
 */
#include "core/save/vyx_prefs.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/word_puzzles/puzzle_test.h"
#include "minigames/word_puzzles/tagging/buddies.h"
#include "minigames/word_puzzles/tagging/frenzy.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/help_dialog.h"
#include "minigames/word_puzzles/tagging/hud.h"
#include "minigames/word_puzzles/trivia/trivia_minigame.h"

using namespace WordPuzzles;
using namespace WordPuzzles::Tagging;

namespace {

TEST(TaggingRules, MedalsCoinsAndTheClock) {
    // The pairs sit on the edges of the bands: 1 to 50 points give medal 1, 51 to 100 give medal
    // 2, and 101 is the first score for medal 3.
    const std::pair<int, int> medals[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}};
    for (const auto& [score, medal] : medals)
        EXPECT_EQ(GameTimer::MedalFor(score), medal) << score;
    // Every ten points begun earn a coin: 25 is two full tens and a part, so 3 coins, 30 is still
    // 3, and 31 begins a fourth.
    const std::pair<int, int> coins[] = {{0, 0}, {1, 1}, {25, 3}, {30, 3}, {31, 4}};
    for (const auto& [score, coin] : coins)
        EXPECT_EQ(GameIsOverDialog::CoinsFor(score), coin) << score;
    // Minutes are not padded, seconds are padded to two digits, and hundredths follow: 90.5 is 1
    // minute and 30.5 seconds, so 1:30.50.
    const std::pair<float, const char*> clocks[] = {
        {59.5f, "0:59.50"}, {600, "10:00.00"}, {0, "0:00.00"}, {90.5f, "1:30.50"}};
    for (const auto& [seconds, text] : clocks)
        EXPECT_EQ(GUI::FormatCountdown(seconds), text) << seconds;
}

TEST(TriviaResult, OnlyARightGivenAnswerIsCorrect) {
    std::vector<World::TriviaQuestion> questions(
        3, {"?", "a", "b", "c", "d", World::TriviaAnswerIndex::B});
    // B is right for all three. The third question gets no answer at all and must be listed as
    // incorrect rather than left out.
    questions[0].SetGivenAnswer(World::TriviaAnswerIndex::B);
    questions[1].SetGivenAnswer(World::TriviaAnswerIndex::C);
    EXPECT_EQ(TriviaFinishPanel::DescribeResult(questions),
              "1. Correct\n2. Incorrect\n3. Incorrect\n");
}

class TriviaWindowTest : public PointerTest {};

TEST_F(TriviaWindowTest, EscapeClosesTheQuizOnlyWhileNothingStandsInFrontOfIt) {
    const Ref<TriviaMinigame> quiz =
        Spawn("{from: minigames/word_puzzles/trivia/window}")->GetComponent<TriviaMinigame>();
    ASSERT_TRUE(quiz);
    quiz->OpenGameWindow();
    RunFrames(2);
    // A notice that comes up over the quiz, with a blocker of its own: the key is its to answer.
    const Ref<SceneObject> notice =
        Spawn("{from: ui/canvas, order: 400, children: [{from: ui/blocker}]}");
    RunFrames(2);
    Strike(Key::Escape);
    EXPECT_TRUE(quiz->GetObject()->IsActive()) << "the quiz under the notice stays open";
    Destroy(notice);
    RunFrames(2);
    Strike(Key::Escape);
    EXPECT_FALSE(quiz->GetObject()->IsActive()) << "in front, the quiz closes";
}

class TaggingTest : public PuzzleTest {
protected:
    // Leaves a round running, half a second in, with m_Master set. A failed ASSERT returns from
    // this helper only, so the calling test still carries on after it.
    void StartWith(int target) {
        Enter<Minigames::MiniGameBase>(Minigames::MiniGameType::QTRN_GHOX_TaggingBuddies);
        m_Master = GameMaster::Current();
        ASSERT_TRUE(m_Master);
        StartNewGameDialog::Current()->SelectTarget(target);
        // As the Play button does: it starts the game, then closes the dialog.
        m_Master->NewGameWithSelection();
        StartNewGameDialog::Current()->ClosePanel();
        RunFor(0.5);
    }

    // True when the whole ring agrees with the flag. RingInFrenzy(false) therefore means that no
    // slot is in frenzy, which is stricter than the negation of RingInFrenzy(true).
    bool RingInFrenzy(bool on) const {
        return std::ranges::all_of(m_Master->buddies,
                                   [on](Ref<Buddie> slot) { return slot->frenzy == on; });
    }

    Ref<GameMaster> m_Master;
};

TEST_F(TaggingTest, ANewGameStartsFromNothing) {
    StartWith(0);
    GUI::Current()->ChangePoints(7);
    FrenzyMeter::Current()->ChangeFrenzyValue(4);
    // Points and meter were raised first, so the zeros below have to come from this call.
    m_Master->Zero();
    EXPECT_EQ(GUI::Current()->Points(), 0);
    EXPECT_EQ(FrenzyMeter::Current()->FrenzyValue(), 0);
    EXPECT_TRUE(m_Master->GameOn);
    EXPECT_EQ(m_Master->buddies.size(), 7u);
    // The seven slots share the circle in whole degrees: 360 / 7 is 51.4, and the fraction is
    // dropped.
    EXPECT_FLOAT_EQ(m_Master->buddies[0]->startRotation, 51);
}

TEST_F(TaggingTest, AFrenzySetOffAgainKeepsTheRingInItUntilItEnds) {
    StartWith(1);
    FrenzyMeter::Current()->ChangeFrenzyValue(m_Master->frenzyBoundary);
    EXPECT_TRUE(m_Master->frenzyRunning && RingInFrenzy(true));
    RunFor(m_Master->frenzyTime / 2);
    // A target hit on a special slot while the meter is full.
    FrenzyMeter::Current()->ChangeFrenzyValue(1);
    EXPECT_TRUE(RingInFrenzy(true));
    // This is 1.25 frenzy times after the first start but only 0.75 after the second, so an ending
    // still pending from the first start would show here.
    RunFor(m_Master->frenzyTime * 0.75f);
    EXPECT_TRUE(RingInFrenzy(true));
    // Now 1.25 frenzy times have passed since the second start, so the frenzy must be over and the
    // meter empty.
    RunFor(m_Master->frenzyTime * 0.5f);
    EXPECT_TRUE(RingInFrenzy(false));
    EXPECT_FALSE(m_Master->frenzyRunning);
    EXPECT_EQ(FrenzyMeter::Current()->FrenzyValue(), 0);
}

TEST_F(TaggingTest, CombosWithinTheWindowEarnOneMoreEachTime) {
    StartWith(2);
    const Ref<RectTransform> slot = m_Master->buddies[0]->me;
    std::vector<int> bonuses;
    for (int hit = 0; hit < 3; ++hit) {
        bonuses.push_back(m_Master->GetComboAdd(slot));
        // A third of the window between hits keeps all three inside it: they fall at 0, 1/3 and
        // 2/3 of comboTimer.
        RunFor(m_Master->comboTimer / 3);
    }
    EXPECT_THAT(bonuses, testing::ElementsAre(0, 1, 2));
    // With the last wait of the loop, about 1.43 windows have passed since the third hit, so the
    // count starts again at 0.
    RunFor(m_Master->comboTimer * 1.1f);
    EXPECT_EQ(m_Master->GetComboAdd(slot), 0);
}

TEST_F(TaggingTest, TheFullMaskCountsTheTrophyOnEveryLaterTag) {
    StartWith(7);
    // Bits 0 to 6 are set and bit 7 is missing. Tagging 3 again adds nothing, so the trophy stays
    // at 0.
    Core::vyxPrefs::Set(GameMaster::TaggedBuddiesKey, 0b0111'1111);
    m_Master->CheckAchievement(3);
    EXPECT_EQ(Hub::TrophyProgress::Shared().GetProgress(GameMaster::TagTrophy), 0);
    // The first call sets bit 7, making 127 + 128 = 255, and counts the trophy once; the second
    // finds the mask already full and counts it again.
    m_Master->CheckAchievement(7);
    m_Master->CheckAchievement(7);
    EXPECT_EQ(Core::vyxPrefs::GetValue<int>(GameMaster::TaggedBuddiesKey), 255);
    EXPECT_EQ(Hub::TrophyProgress::Shared().GetProgress(GameMaster::TagTrophy), 2);
}

TEST_F(TaggingTest, ATagScoresOnceAndAMissOnlyDrainsTheMeter) {
    StartWith(5);
    const Ref<Buddie> slot = m_Master->buddies[2];
    FrenzyMeter::Current()->ChangeFrenzyValue(3);
    // Whatever pops up next is made the target or one of the others.
    const auto popUp = [&](bool isTarget) {
        ASSERT_TRUE(RunUntil([&] { return !slot->empty; }));
        slot->target = isTarget;
        // The target is 5 here, so 0 is just an id that differs from it.
        slot->buddieID = isTarget ? m_Master->targetID : 0;
    };
    popUp(false);
    Tap(slot->GetObject()->GetName());
    EXPECT_EQ(GUI::Current()->Points(), 0);
    EXPECT_EQ(FrenzyMeter::Current()->FrenzyValue(), 2);
    popUp(true);
    Tap(slot->GetObject()->GetName());
    // The second tap lands on a slot that was already tagged: the score stays at 1, and the meter
    // goes from 2 to 3 without losing a point for a miss.
    Tap(slot->GetObject()->GetName());
    EXPECT_EQ(GUI::Current()->Points(), 1);
    EXPECT_EQ(FrenzyMeter::Current()->FrenzyValue(), 3);
    // Only bit 5, the target's id, is set; the earlier miss on id 0 left no mark.
    EXPECT_EQ(Core::vyxPrefs::GetValue<int>(GameMaster::TaggedBuddiesKey), 1 << 5);
}

TEST_F(TaggingTest, TheFirstInwardPulseBringsOnTheSpecialSlotsOnce) {
    StartWith(0);
    ASSERT_EQ(m_Master->specialBuddies.size(), 2u);
    EXPECT_FALSE(m_Master->specialBuddies[0]->GetObject()->IsActiveSelf());
    m_Master->BuddieAtCenter();
    EXPECT_TRUE(m_Master->chaos);
    // The two slots start half a turn apart: 405 - 225 = 180, and 405 points the same way as 45.
    EXPECT_FLOAT_EQ(m_Master->specialBuddies[0]->startRotation, 225);
    EXPECT_FLOAT_EQ(m_Master->specialBuddies[1]->startRotation, 405);
    EXPECT_TRUE(m_Master->buddies[1]->changeRadius && !m_Master->buddies[0]->changeRadius);
    const float speed = m_Master->specialBuddies[0]->rotationSpeed;
    EXPECT_FLOAT_EQ(speed, m_Master->rotationSpeed / 2);
    // The zero is a marker. If a second pulse set the special slots up again, it would overwrite
    // the speed.
    m_Master->specialBuddies[0]->rotationSpeed = 0;
    m_Master->BuddieAtCenter();
    EXPECT_EQ(m_Master->specialBuddies[0]->rotationSpeed, 0);
    m_Master->Zero();
    EXPECT_FALSE(m_Master->specialBuddies[0]->GetObject()->IsActiveSelf());
}

TEST_F(TaggingTest, TheSettingsMenuAndHelpLeadBackToTheStartDialog) {
    Enter<Minigames::MiniGameBase>(Minigames::MiniGameType::QTRN_GHOX_TaggingBuddies);
    const auto start = StartNewGameDialog::Current();
    const auto menu = QuitGameDialog::Current();
    const auto help = HelpDialog::Current();
    ASSERT_TRUE(RunUntil([&] { return !start->IsClosed(); }));
    // No target has been selected at this point.
    EXPECT_FALSE(start->button1->IsInteractable());
    start->SettingsButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !menu->IsClosed(); }));
    menu->ClosePanel();
    EXPECT_TRUE(RunUntil([&] { return !start->IsClosed(); }));

    start->SettingsButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !menu->IsClosed(); }));
    // Asking for help while the menu is open changes where closing the menu leads: to the help
    // dialog, instead of back to the start dialog as above.
    start->ShowHelpPanel();
    menu->ClosePanel();
    ASSERT_TRUE(RunUntil([&] { return !help->IsClosed(); }));
    EXPECT_TRUE(start->IsClosed() && start->help);
    // Time runs on the clock page, so its countdown loses one second in the next RunFor; the step
    // after it stops time and hides the next button.
    help->GetNextStep(HelpDialog::ClockPage);
    EXPECT_EQ(Time::GetScale(), 1);
    RunFor(1);
    EXPECT_NEAR(help->countdown, GameMaster::Current()->gameTime - 1, 0.1);
    help->GetNextStep(1);
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_FALSE(help->nextButton->GetObject()->IsActiveSelf());
    help->ClosePanel();
    EXPECT_FALSE(start->help);
    EXPECT_TRUE(RunUntil([&] { return !start->IsClosed(); }));
}

TEST_F(TaggingTest, APanelClosedWhileItFadesInStaysClosed) {
    StartWith(3);
    GUI::Current()->Pause();
    // Short enough that the panel is still fading in when it is closed. The full second afterwards
    // gives a fade that was not cancelled the time to open it again.
    RunFor(0.1);
    QuitGameDialog::Current()->ClosePanel();
    RunFor(1);
    EXPECT_TRUE(QuitGameDialog::Current()->IsClosed());
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(GameTimer::Current()->pause);
}

TEST_F(TaggingTest, TheClockEndsTheGameOnceWithTheMedalOfThePoints) {
    StartWith(4);
    // 51 is the lowest score for the second medal, and nothing is tapped afterwards, so the result
    // must carry exactly these points.
    GUI::Current()->ChangePoints(51);
    RunFor(m_Master->gameTime + 1);
    // ElementsAre accepts exactly one result, so a clock that reported the end again in the extra
    // second would fail here.
    EXPECT_THAT(m_Results, testing::ElementsAre(Result(51, Minigames::MinigameMedal::SILVER)));
    EXPECT_FALSE(m_Master->GameOn);
}

}
