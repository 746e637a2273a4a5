/*
 * Tests the word scramble minigame at two depths. The word list and the mixing of letters are
 * checked without a running game, while the drag, time bonus and end-of-round tests enter the real
 * minigame and move a held pointer over its rows. The pointer stays down between helper calls, so
 * a press in one step still drags in a later one.
 */
#include "minigames/word_puzzles/puzzle_test.h"
#include "minigames/word_puzzles/scramble/letter_block.h"
#include "minigames/word_puzzles/scramble/word_row.h"
#include "minigames/word_puzzles/scramble/word_scramble_manager.h"

using namespace WordPuzzles;

namespace {

class ScrambleWordsTest : public EngineTest {};

TEST_F(ScrambleWordsTest, EveryWordFitsARowAndComesOutInAnotherOrder) {
    const auto list = Assets::Load<ScrambleWordList>("minigames/word_puzzles/scramble/words");
    EXPECT_EQ(list->GetWords().size(), 299u);
    for (const Word& each : list->GetWords()) {
        // One capital and 2 to 10 small letters, so 3 to 11 letters in all.
        EXPECT_THAT(each.word, testing::MatchesRegex("[A-Z][a-z]{2,10}"));
        const std::string mixed = ScrambledWord(each, false).GetScrambledWord();
        EXPECT_TRUE(mixed != each.word && std::ranges::is_permutation(mixed, each.word)) << mixed;
    }
    EXPECT_THROW(ScrambledWord(Word("A A", WordBrand::Qnby), false), std::invalid_argument);
}

class ScrambleTest : public PuzzleTest {
protected:
    ScrambleTest() : m_Game(Enter<WordScrambleManager>(Minigames::MiniGameType::WordScramble)) {
        m_Game->StartGame();
        // Gives the started game two frames before a test looks up its rows by name.
        RunFrames(2);
    }

    static Ref<WordRow> Row(int index = 0) {
        return FindObject(fmt::format("Row {}", index))->GetComponent<WordRow>();
    }

    // Leaves the pointer down: the caller drags with MoveTo and ends the drag with Release.
    static Ref<LetterBlock> PressFirstBlock() {
        const auto block = Row()->GetComponentsInChildren<LetterBlock>().front();
        Press(ScreenPoints::GetScreenRect(block->GetRect()).Center());
        return block;
    }

    Ref<WordScrambleManager> m_Game;
};

TEST_F(ScrambleTest, ADragStopsAtTheEndsOfItsRowAndALockedBlockStaysPut) {
    const std::string before = Row()->GetLetters();
    const Ref<LetterBlock> block = PressFirstBlock();
    MoveTo({1279, 10});
    EXPECT_EQ(block->GetPosition().x, Row()->GetLetterSize() * (before.size() - 1));
    // The dragged letter passes all the others, so letters ABCD would read BCDA.
    EXPECT_EQ(Row()->GetLetters(), before.substr(1) + before[0]);
    MoveTo({0, 10});
    EXPECT_EQ(block->GetPosition().x, 0);
    Release();
    EXPECT_EQ(Row()->GetLetters(), before);

    Row()->SolveWord();
    RunFor(0.6);
    const std::string solved = Row()->GetLetters();
    PressFirstBlock();
    MoveTo({1279, 10});
    EXPECT_EQ(Row()->GetLetters(), solved);
    EXPECT_FALSE(Row()->IsCompleted());
}

TEST_F(ScrambleTest, AWordAddsTimeOnce) {
    Row()->SolveWord();
    // The word is checked twice on purpose: a second bonus would leave the clock above 1:59.
    Row()->CheckWord();
    Row()->CheckWord();
    RunFor(10.5);
    EXPECT_TRUE(FindShown("1:59"));
}

TEST_F(ScrambleTest, ALostRoundIsReportedDespiteARestartAndLeavesNoDragBehind) {
    PressFirstBlock();
    RunFor(WordScrambleManager::StartingTime);
    ASSERT_EQ(m_Game->GetGameState(), WordScrambleManager::GameState::PostGame);
    m_Game->Restart();
    // The result is due between 5.8 and 6.2 seconds after the round is lost, and the restart must
    // neither drop it nor bring it forward.
    RunFor(5.8);
    EXPECT_TRUE(m_Results.empty());
    RunFor(0.4);
    EXPECT_THAT(m_Results, testing::ElementsAre(Result(0, Minigames::MinigameMedal::NONE)));

    m_Game->StartGame();
    const std::string dealt = Row()->GetLetters();
    // The pointer has been down since the lost round, so this move would drag a letter if the old
    // drag had survived.
    MoveTo({1279, 10});
    EXPECT_EQ(Row()->GetLetters(), dealt);
}

}
