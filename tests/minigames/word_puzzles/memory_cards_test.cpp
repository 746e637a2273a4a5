/*
 * Plays the memory card minigame through its controller and checks score, medal, level progress,
 * trophy and the errors for bad levels. A typical test loads the game, edits the shared level
 * settings, starts a round and clicks cards once the preview is over. Outcomes are read from
 * m_Results, which the handler added by Enter fills when a game ends.
 */
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/word_puzzles/memory_cards/memory_grid_controller.h"
#include "minigames/word_puzzles/puzzle_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

using namespace WordPuzzles;
using enum Minigames::MinigameMedal;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class MemoryCardsTest : public PuzzleTest {
protected:
    /// The settings last the run, so the levels that a test changes go back as it found them.
    ~MemoryCardsTest() override { Levels() = m_FoundLevels; }

    void Load() {
        m_Game = Enter<MemoryGridController>(Minigames::MiniGameType::TLMR_MCAR_MemoryCards);
    }

    // Returns a reference into the loaded settings asset, so an edit here reaches the game and
    // outlives the test unless the destructor undoes it.
    static std::vector<MemoryLevel>& Levels() {
        return Assets::Load<MemorySettings>("minigames/word_puzzles/memory_cards/settings")
            ->m_Levels;
    }

    /// Waits out the preview; gives the cards with each pair together.
    static std::vector<Ref<MemoryCard>> WaitForCards() {
        RunFor(3.5);
        auto cards = FindObject("Cards")->GetComponentsInChildren<MemoryCard>();
        // Sorting by group makes cards[0] and cards[1] a pair, while cards[2] belongs to another
        // group. The mismatch tests rely on this.
        std::ranges::sort(cards, {}, [](Ref<MemoryCard> card) { return card->GetGroup(); });
        return cards;
    }

    void TurnAll(const std::vector<Ref<MemoryCard>>& cards) {
        for (const Ref<MemoryCard>& card : cards)
            m_Game->OnCardClicked(card);
    }

    static int Trophy() { return Hub::TrophyProgress::Shared().GetProgress("TLMR_MEMORY_CARD"); }

    Ref<MemoryGridController> m_Game;

    const TutorialFlagsKept m_TutorialFlags;
    // A copy, taken after the base constructor has started the application and before a test body
    // can edit the levels.
    const std::vector<MemoryLevel> m_FoundLevels = Levels();
};

TEST_F(MemoryCardsTest, TheSecondsLeftGiveScoreAndMedal) {
    Load();
    const std::pair<float, Result> cases[] = {{0.5f, {0, NONE}},  {1, {1, BRONZE}},
                                              {30, {30, SILVER}}, {49.9f, {49, SILVER}},
                                              {50, {50, GOLD}},   {250, {200, GOLD}}};
    // No frame runs between start and end, so the whole start time is left: 49.9 scores 49, and
    // 250 is capped at 200.
    for (const auto& [seconds, result] : cases) {
        Levels()[0].m_StartTime = seconds;
        m_Game->StartGame();
        m_Game->EndGame();
        EXPECT_EQ(m_Results.back(), result) << seconds;
    }
}

TEST_F(MemoryCardsTest, OverlappingChecksAdvanceOnceAndEndOnce) {
    Load();
    m_Game->StartGame();
    // Clicks every card in one go, without waiting for a pair to be checked, so several checks are
    // pending together.
    TurnAll(WaitForCards());
    RunFor(1);
    EXPECT_EQ(m_Game->GetCurrentLevel(), 2);
    EXPECT_EQ(m_Game->GetTimerString(), "01:58");
    TurnAll(WaitForCards());
    RunFor(5);
    EXPECT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(Trophy(), 1);
}

TEST_F(MemoryCardsTest, NoCheckOutlivesTheClock) {
    Load();
    Levels()[0].m_StartTime = 1;
    m_Game->StartGame();
    TurnAll(WaitForCards());
    RunFor(5);
    EXPECT_THAT(m_Results, ElementsAre(Result(0, NONE)));
    EXPECT_EQ(m_Game->GetCurrentLevel(), 1);
}

TEST_F(MemoryCardsTest, AMismatchTurnsBackAndCostsTheTrophyEvenAfterARestart) {
    Load();
    m_Game->StartGame();
    const auto cards = WaitForCards();
    // The second click on cards[0] must not pair the card with itself; cards[2] then makes the
    // mismatch.
    TurnAll({cards[0], cards[0], cards[2]});
    RunFor(2);
    EXPECT_FALSE(cards[0]->IsFlipped() || cards[2]->IsFlipped());
    EXPECT_EQ(m_Game->GetFoundGroups(), 0);
    m_Game->RestartGame();
    m_Game->EndGame();
    EXPECT_EQ(Trophy(), 0);
}

TEST_F(MemoryCardsTest, AMismatchStillShowingWhenTheClockRunsOutCostsTheTrophy) {
    Load();
    Levels()[0].m_StartTime = 1;
    m_Game->StartGame();
    const auto cards = WaitForCards();
    TurnAll({cards[0], cards[2]});
    RunFor(2);
    EXPECT_THAT(m_Results, ElementsAre(Result(0, NONE)));
    EXPECT_EQ(Trophy(), 0);
}

TEST_F(MemoryCardsTest, TheTutorialPlaysOneLevelAndLeavesByItself) {
    // Set before Load, so that the game is entered with the tutorial already active.
    World::TutorialFlags::TutorialActive = true;
    Load();
    TapText("Start");
    TurnAll(WaitForCards());
    EXPECT_TRUE(RunUntil([] { return Scenes::GetActive()->GetName() == "TUTO_island"; }));
    EXPECT_EQ(m_Results.size(), 1u);
}

TEST_F(MemoryCardsTest, ALevelThatCannotBeLaidOutSaysWhy) {
    Load();
    // Empties the log, so that the list below holds only what SetLevel reports.
    m_Log.TakeErrors();
    // 3 x 3 gives 9 cards, an odd number; 6 x 6 needs 18 different fronts; index 2 lies past the
    // two levels.
    Levels() = {{3, 3, 10}, {6, 6, 10}};
    for (int index : {0, 1, 2})
        m_Game->SetLevel(index);
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("not divisible by 2"), HasSubstr("Not enough card front"),
                            HasSubstr("does not exist [2]")));
}

}
