/*
 * Plays the letter grid through its real scene with pointer presses, moves and releases, and
 * checks scoring, tracing, falling tiles, pausing and the end of a round. The main fixture puts a
 * tiny word list in place before it enters the game, so a test knows which words count. Trace
 * writes letters onto tiles and drags across them, letting go submits the word, and a wait of
 * about a second lets the tiles fall. The last tests need no round and check the medal limits, the
 * clock and the full word list.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/content_folder.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/interface/minigame_common_gui.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"
#include "minigames/word_puzzles/puzzle_test.h"
#include "minigames/word_puzzles/timer.h"

using namespace WordPuzzles;
using namespace Minigames;
using Direction = LetterGridLetter::ConnectorDirection;

namespace {

struct Cell {
    int column;
    int row;
};

/// A round of the real game, with a dictionary of a few lines.
class LetterGridTest : public PuzzleTest {
protected:
    LetterGridTest() {
        // The lines differ in case, repeat a word and include one with an apostrophe. The tests
        // play in capitals, so case must not matter, while "cat" and "dog's" earn nothing although
        // they are listed.
        AddContent("Assets/Resources/words.txt", "cat\nCats\nCATS\nlook\nplanets\ndog's\n");
        m_Game = Enter<LetterGridManager>(MiniGameType::LetterGrid);
        m_Game->StartGame();
        RunFrames();
    }

    Ref<LetterGridLetter> Tile(Cell cell) { return m_Game->GetLetter(cell.column, cell.row); }
    Vector2 Middle(Cell cell) {
        return ScreenPoints::GetScreenRect(Tile(cell)->GetRect()).Center();
    }

    /// Writes the word up the first column and down the second, and traces it without letting go.
    void Trace(std::string_view word) {
        for (int index = 0; index < int(word.size()); ++index) {
            // Indices 0 to 3 go up column 0, and 4 to 7 come back down column 1 from row 3. For
            // PLANETS the fifth letter lies at {1, 3}, right beside the fourth at {0, 3}, so each
            // step reaches a neighbour. A word may have at most 8 letters.
            const Cell cell = index < 4 ? Cell{0, index} : Cell{1, 7 - index};
            // The tile keeps its place and cell; only its letter changes.
            Tile(cell)->Initialise(m_Game, word[index], Tile(cell)->GetPosition(), cell.column,
                                   cell.row);
            index == 0 ? Press(Middle(cell)) : MoveTo(Middle(cell));
        }
    }

    void Play(std::string_view word) {
        Trace(word);
        Release();
        // Gives the tiles of an accepted word time to go and those above time to fall before the
        // next word is written.
        RunFor(1);
    }

    static int Trophy(const char* key) { return Hub::TrophyProgress::Shared().GetProgress(key); }

    Ref<LetterGridManager> m_Game;
};

TEST_F(LetterGridTest, AWordEarnsByItsLengthAndRareLettersDoubleOnlyThePoints) {
    // TACS is not in the list. CATS and LOOK both have four letters and earn 4 seconds, but LOOK
    // scores 10 instead of 5, so the doubling leaves the time alone.
    const struct {
        const char* word;
        int points;
        float seconds;
    } cases[] = {{"CAT", 0, 0},  {"TACS", 0, 0},  {"DOG'S", 0, 0},
                 {"CATS", 5, 4}, {"LOOK", 10, 4}, {"PLANETS", 23, 11}};
    for (const auto& [word, points, seconds] : cases) {
        SCOPED_TRACE(word);
        Trace(word);
        // Held from before the release, because an accepted word removes its tiles while a refused
        // one leaves them. The reference must therefore be false exactly when points were earned.
        const Ref<LetterGridLetter> first = Tile({0, 0});
        const int score = m_Game->GetCurrentScore();
        const float time = m_Game->GetTimeRemaining();
        Release();
        EXPECT_EQ(m_Game->GetCurrentScore() - score, points);
        EXPECT_NEAR(m_Game->GetTimeRemaining() - time, seconds, 0.1);
        RunFor(1.1);
        EXPECT_EQ(bool(first), points == 0);
        EXPECT_TRUE(FindShown(word));
    }
    // Only the three words that scored are counted, and the longest of them, PLANETS, has 7
    // letters.
    EXPECT_EQ(m_Game->GetCustomResultData(), (ValueMap{{"Words Made", 3}, {"Longest Word", 7}}));
}

TEST_F(LetterGridTest, ATraceTakesNeighboursOnceAndGivesBackOnlyItsLastTile) {
    Press(Middle({1, 1}));
    // Two columns away from the pressed tile, so it is no neighbour and the trace stays at one
    // letter.
    MoveTo(Middle({3, 1}));
    EXPECT_EQ(m_Game->GetCurrentWord().size(), 1);
    MoveTo(Middle({2, 2}));
    const Ref<SceneObject> link = Tile({1, 1})->GetConnector(Direction::TopRight);
    // Neighbouring tiles share one link object: what is top right for one is bottom left for the
    // other.
    EXPECT_EQ(link, Tile({2, 2})->GetConnector(Direction::BottomLeft));
    EXPECT_TRUE(link->IsActive());

    // The first tile is in the trace but is not its last, so going back to it changes nothing.
    // Entering {2, 2} again, which is the last, gives that tile back and hides the link.
    MoveTo(Middle({1, 1}));
    EXPECT_EQ(m_Game->GetCurrentWord().size(), 2);
    MoveTo(Middle({2, 2}));
    EXPECT_EQ(m_Game->GetCurrentWord().size(), 1);
    EXPECT_FALSE(link->IsActive() || Tile({2, 2})->IsSelected());
    EXPECT_TRUE(Tile({1, 1})->IsSelected());
}

TEST_F(LetterGridTest, TilesSlideDownInOrderAndTakeTheLinksOfTheirNewCells) {
    // Three tiles below this one are used up, so it falls from row 3 to row 0. The tile at {1, 2}
    // loses one below it and falls a single row.
    const Ref<LetterGridLetter> upper = Tile({0, 3});
    const std::pair<Cell, char> word[] = {
        {{0, 0}, 'C'}, {{0, 1}, 'A'}, {{0, 2}, 'T'}, {{1, 1}, 'S'}};
    const Ref<LetterGridLetter> above = Tile({1, 2});
    for (const auto& [cell, letter] : word) {
        Tile(cell)->Initialise(m_Game, letter, Tile(cell)->GetPosition(), cell.column, cell.row);
        letter == 'C' ? Press(Middle(cell)) : MoveTo(Middle(cell));
    }
    Release();
    RunFor(1);
    EXPECT_EQ(Tile({0, 0}), upper);
    EXPECT_EQ(Tile({1, 1}), above);
    EXPECT_EQ(upper->GetPosition(), Vector2(-100, -100));
    // Cells are 60 apart, starting from -100: column 1 is at -100 + 60 = -40 and row 3 at -100 +
    // 180 = 80.
    EXPECT_EQ(Tile({1, 3})->GetPosition(), Vector2(-40, 80));
    // A tile that has reached the bottom row must drop the downward links it had in row 3.
    EXPECT_FALSE(upper->GetConnector(Direction::Bottom) ||
                 upper->GetConnector(Direction::BottomRight));
    EXPECT_EQ(upper->GetConnector(Direction::Top), Tile({0, 1})->GetConnector(Direction::Bottom));
}

TEST_F(LetterGridTest, APauseHidesTheLettersAndKeepsTheTraceForTheNextRelease) {
    Trace("CATS");
    const Ref<Text> letter = Tile({0, 0})->GetObject()->GetComponentInChildren<Text>();
    m_Game->PauseGame();
    // Letting go during the pause submits nothing: the score is still 0 after the game goes on.
    Release();
    EXPECT_EQ(letter->GetText(), "");
    MiniGameManager::GetCommonGUI()->SetGamePaused(false);
    RunFrames(2);
    EXPECT_EQ(letter->GetText(), "C");
    EXPECT_EQ(m_Game->GetCurrentScore(), 0);
    // This tile is far from the trace's last one at {0, 3}, so it is not added. Releasing the tap
    // is what submits the waiting CATS for its 5 points.
    Tap(Middle({4, 0}));
    EXPECT_EQ(m_Game->GetCurrentScore(), 5);
}

TEST_F(LetterGridTest, ARoundEndsOnceAndTheNextStartsCleanWithItsTrophiesCounted) {
    // The scores add up to 10, then 33, then 56, and the trophies are read after each word to see
    // which total brings which one.
    Play("LOOK");
    EXPECT_EQ(Trophy("LETTERGRID_HIGHSCORE_1"), 0);
    Play("PLANETS");
    EXPECT_EQ(Trophy("LETTERGRID_HIGHSCORE_1"), 1);
    EXPECT_EQ(Trophy("LETTERGRID_HIGHSCORE_2"), 0);
    Play("PLANETS");
    EXPECT_EQ(Trophy("LETTERGRID_HIGHSCORE_2"), 1);
    Trace("CAT");
    // The second call must not report another result, and the release after it must not submit the
    // trace left open.
    m_Game->EndGame();
    m_Game->EndGame();
    Release();
    EXPECT_EQ(m_Results, std::vector{Result(56, MinigameMedal::NONE)});

    m_Game->StartGame();
    RunFrames();
    EXPECT_EQ(m_Game->GetCurrentWord(), "");
    EXPECT_EQ(m_Game->GetCurrentScore(), 0);
    const Ref<SceneObject> board = FindObject("Board");
    // Five columns of four rows make 20 tiles. A higher count would mean that tiles of the last
    // round were left beside the new ones.
    EXPECT_EQ(board->GetComponentsInChildren<LetterGridLetter>().size(), 20);
    EXPECT_EQ(board->GetComponentsInChildren<LetterGridScoreEffect>().size(), 10);
}

TEST_F(PuzzleTest, AGridOpenedByItselfBeforeTheManagerHasLoadedPlaysWithoutTheHubsParts) {
    // As a developer opens the game's scene at start, before the manager that holds the avatar.
    DestroyNow(MiniGameManager::Instance()->GetObject());
    AddContent("Assets/Resources/words.txt", "cat\n");
    Scenes::LoadNow("LetterGrid");
    RunFrames(2);
    const Ref<LetterGridManager> game = FindComponent<LetterGridManager>();
    ASSERT_TRUE(game);
    game->StartGame();
    // With no manager there is no pause menu to resume from, so this call must leave the game
    // running.
    game->PauseGame();
    RunFrames(2);
    EXPECT_TRUE(game->GetLetter(0, 0));
    EXPECT_FALSE(game->IsPaused()) << "no pause menu would let it go on";
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("No minigame manager")));
}

using LetterGridRulesTest = EngineTest;

TEST_F(LetterGridRulesTest, MedalsBeginAtTheirScores) {
    // The scores come in pairs on either side of each limit, such as 29 and 30, so a limit that is
    // off by one shows at once.
    const std::pair<int, int> cases[] = {{29, 0}, {30, 1}, {99, 1}, {100, 2}, {149, 2}, {150, 3}};
    for (const auto& [score, medal] : cases)
        EXPECT_EQ(int(LetterGridManager::GetMedalFor(score)), medal) << score;
}

TEST_F(LetterGridRulesTest, TheClockShowsWholeSeconds) {
    const Ref<SceneObject> clock =
        Spawn("{rect: fill, components: {Text: {}, WordPuzzles.Timer: {display: .}}}");
    // Fractions are cut off and not rounded, so 9.5 shows 0:09. A time just below zero shows 0:00
    // and no negative value.
    const std::pair<float, const char*> cases[] = {
        {9.5f, "0:09"}, {59.9f, "0:59"}, {125, "2:05"}, {-0.01f, "0:00"}};
    for (const auto& [seconds, shown] : cases) {
        clock->GetComponent<Timer>()->SetTime(seconds);
        EXPECT_EQ(clock->GetComponent<Text>()->GetText(), shown);
    }
}

TEST_F(LetterGridRulesTest, TheWordListIsScreenedWithoutLosingInnocentWords) {
    // Reads the content folder's own word list and compares whole lines, so a word inside a longer
    // one does not count.
    const std::vector<std::string> words = Strings::Split(
        *Files::ReadAll(*ContentFolder::FindFile("Assets/Resources/words.txt")), '\n');
    // Some of these hold a rude word within their letters, so a screen that matched parts of words
    // would lose them. A count of 1 also rules out duplicates.
    for (const char* word : {"class", "grape", "hello", "title", "butter", "spice", "colour"})
        EXPECT_EQ(std::ranges::count(words, word), 1) << word;
    // Forms such as "damned" and "idiots" would slip past a screen that knew only the bare words.
    for (const char* word : {"damned", "crappy", "sexy", "idiots", "orgies", "murder"})
        EXPECT_EQ(std::ranges::count(words, word), 0) << word;
}

}
