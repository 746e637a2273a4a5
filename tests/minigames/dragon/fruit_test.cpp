/*
 * Checks the fruit matching game from its grid arithmetic up to its real scene. The first tests
 * try coordinates, medal times and session data alone. BoardTest then builds a small board without
 * art, lays a known pattern, changes a few cells and swaps two of them to see what is matched and
 * refilled. The last group loads the game's scene as a guest and checks its music, developer menu
 * and restart. Board changes take time, so tests wait for the grid to unlock before they trust its
 * map.
 */
#include "engine/scene/scenes.h"
#include "minigames/dragon/fruit/developer_menu.h"
#include "minigames/dragon/fruit/game_data.h"
#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/dragon/fruit/grid_effects.h"
#include "minigames/dragon/fruit/hud.h"
#include "minigames/dragon/fruit/story_resolver.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/host/minigame_data.h"
#include "support/engine_test.h"
#include "support/signed_in_test.h"
#include "support/sound_draws.h"

namespace FindingFruit {
namespace {

using FruitTest = EngineTest;
using namespace FindingFruitUtil;

TEST_F(FruitTest, TheBoardsSlotsLieInRowsAndColumnsOfOneCell) {
    // A cell is 1.1 units wide and high, and rows count downwards: row 3 lies at y = -3.3. The
    // spawn row comes out at 4.4, one cell above the top row at 3.3, so new fruit drops in from
    // outside the board.
    EXPECT_EQ(GetPosition({-4, 3}), (Vector3{-4.4f, -3.3f, 0}));
    EXPECT_EQ(GetPosition({2, GameConstants::spawnRow}), (Vector3{2.2f, 4.4f, 0}));
    // Columns run from -4 to 4 and rows from -3 to 3, both ends included, which makes 9 by 7, or
    // 63 cells.
    const std::pair<GridCoord, bool> bounds[] = {
        {{4, 3}, true}, {{-4, -3}, true}, {{5, 0}, false}, {{0, -4}, false}};
    for (const auto& [coord, within] : bounds)
        EXPECT_EQ(WithinBounds(coord), within) << coord.ToString();
    EXPECT_EQ(LimitToBounds({-7, 5}), (GridCoord{-4, 3}));
    EXPECT_EQ((GridCoord{1, 1}.ToString()), "GridCoord [column:1 , row:1]");
    GridCoord moved{1, -2};
    // Each axis is added by itself: 1 - 3 is -2 and -2 + 1 is -1. The magnitude adds up the steps
    // along both axes without their signs, here 2 + 1.
    EXPECT_EQ(moved.Offset({-3, 1}), (GridCoord{-2, -1}));
    EXPECT_EQ(moved.Magnitude(), 3);
}

TEST_F(FruitTest, AMatchPoursHalfASecondACellAndDoubleFromFive) {
    // Half a second for each cell gives 2 s for four. From five on the whole sum is doubled, so
    // five give 2.5 twice over and not just a bonus for the fifth.
    const std::pair<int, float> cases[] = {{0, 0}, {3, 1.5f}, {4, 2}, {5, 5}, {6, 6}};
    for (const auto& [count, seconds] : cases)
        EXPECT_FLOAT_EQ(FindingFruitActiveState::JuiceFor(count), seconds) << count;
}

TEST_F(FruitTest, NeighboursMeetAlongARowOrAColumnOnly) {
    EXPECT_TRUE(IsAdjacent({0, 0}, {0, 1}));
    EXPECT_TRUE(IsAdjacent({0, 0}, {-1, 0}));
    EXPECT_FALSE(IsAdjacent({0, 0}, {1, 1})) << "across a corner";
    EXPECT_FALSE(IsAdjacent({0, 0}, {0, 0}));
    EXPECT_FALSE(IsAdjacent({0, 0}, {2, 0}));
    // A cell across a corner is at distance 1 but is not adjacent, so a distance of 1 does not
    // show that two cells may be swapped.
    EXPECT_EQ(DistanceBetween({0, 0}, {1, 1}), 1);
    EXPECT_EQ(DistanceBetween({-2, 1}, {1, 0}), 3);
}

TEST_F(FruitTest, ALevelTellsItsMedalTimesAndAResetKeepsTheJuice) {
    FindingFruitLevelData level;
    // Labels show whole seconds, with 44.6 written as 45s. As with any level, three rewards are
    // needed, and taking one away makes the labels throw.
    level.resultRewards = {{44.6f, 3}, {60, 2}, {89.5f, 1}};
    EXPECT_THAT(ObjectiveLabels(level), testing::ElementsAre("45s", "60s", "90s"));
    level.resultRewards.pop_back();
    EXPECT_THROW(ObjectiveLabels(level), std::out_of_range);

    FindingFruitSessionData session;
    session.currentTime = 30;
    session.totalTime = 120;
    session.passedTime = 12;
    session.medals = 2;
    session.isCompleted = true;
    session.resultType = FindingFruitSessionResultType::PASSED;
    // The reset clears what the last play achieved but leaves currentTime and totalTime alone; a
    // caller that wants a full clock must set them itself.
    session.Reset();
    EXPECT_EQ(session.currentTime, 30);
    EXPECT_EQ(session.totalTime, 120);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_EQ(session.medals, 0);
    EXPECT_FALSE(session.isCompleted || session.IsResultPassed());
}

/// A board of five kinds, and a bomb of kind 99, without art.
class BoardTest : public EngineTest {
protected:
    // The template manager gets its fruit and its bomb before Create fills the board with the
    // kinds it is given. Five kinds are enough for the pattern that Lay makes. The bomb's id lies
    // outside theirs, so it cannot be taken for a fruit.
    BoardTest() {
        const auto templates = Spawn<FindingFruitTemplateManager>();
        for (int kind = 1; kind <= 5; ++kind) {
            templates->fruitTemplates.push_back(
                {kind,
                 Template::Parse(fmt::format(
                     "components: {{FindingFruit.GridCellFruitContent: {{id: {}}}}}", kind))});
        }
        templates->BombTemplate =
            Template::Parse("components: {FindingFruit.GridCellBombContent: {id: 99}}");
        m_Grid = Spawn(R"(
name: Board
components:
  FindingFruit.FindingFruitGrid:
    contentsTransform: ./Contents
    backgroundTransform: ./Background
    CellTemplate: {components: {FindingFruit.FindingFruitGridCell: {}}}
    CellBackgroundTemplate: {name: Tile}
    RainbowLightningChargeEffect: {components: {FindingFruit.LightningChargeEffect: {}}}
children:
  - {name: Contents}
  - {name: Background}
)")
                     ->GetComponent<FindingFruitGrid>();
        // Matches set off by refilled fruit are reported here as well, and those depend on chance.
        // Tests therefore look at the front entry, which belongs to their own swap.
        m_Grid->onCellsMatched.Add(Forever, [this](int count) { m_Matched.push_back(count); });
        m_Grid->Create({1, 2, 3, 4, 5});
    }

    // Looks the cell up in the map at the moment of the call. After a swap the same coordinate
    // gives another cell, so tests that follow one cell take its Ref beforehand.
    Ref<FindingFruitGridCell> At(int column, int row) const {
        return FindingFruitUtil::GetCell({column, row}, m_Grid->itemsMap);
    }

    /// Kinds in a pattern that makes no line, which a test then changes.
    void Lay() {
        // The kind is (column + 2 * row) modulo 5, plus 1, so neighbours differ by one step along
        // a row and by two along a column. The remainder of a negative number is negative in C++,
        // hence the added 5: column -1 of row 0 gives -1, then 4, and so kind 5. The cell at 0, 0
        // gets kind 1.
        for (const Ref<FindingFruitGridCell>& cell : FindingFruitUtil::GetCells(m_Grid->itemsMap))
            cell->SetFruit(((cell->coord.column + 2 * cell->coord.row) % 5 + 5) % 5 + 1);
    }

    void ExpectFullAndSettled() {
        // Falling fruit may make further lines, and the grid stays locked until the last has
        // settled. Up to 20 s are allowed for that.
        EXPECT_TRUE(RunUntil([this] { return !m_Grid->isLocked; }, 20));
        int cells = 0;
        for (const auto& [column, rows] : m_Grid->itemsMap) {
            for (const auto& [row, cell] : rows) {
                // Every slot must hold a live cell that agrees about its own place; a fall that
                // moved one without updating the other would fail here. The assertion ends this
                // helper alone, and the calling test goes on.
                ASSERT_TRUE(cell) << column << ", " << row;
                EXPECT_EQ(cell->coord, (GridCoord{column, row}));
                ++cells;
            }
        }
        EXPECT_EQ(cells, 63);
    }

    Ref<FindingFruitGrid> m_Grid;
    std::vector<int> m_Matched;
};

TEST_F(BoardTest, AFilledBoardHoldsNoLineAndACheckerOfTiles) {
    EXPECT_EQ(FindingFruitUtil::GetTotalMatches(m_Grid->itemsMap), 0);
    EXPECT_EQ(FindingFruitUtil::GetCells(m_Grid->itemsMap).size(), 63u);
    const auto tiles = m_Grid->backgroundTransform->GetChildren();
    // Tiles lie on every second slot, column by column. The first column has them at rows -3, -1,
    // 1 and 3, the next at the three rows between, and nine such columns hold 5 * 4 + 4 * 3 = 32.
    ASSERT_EQ(tiles.size(), 32u);
    EXPECT_EQ(tiles[0]->GetLocalPosition(), FindingFruitUtil::GetPosition({-4, -3}));
    EXPECT_EQ(tiles[1]->GetLocalPosition(), FindingFruitUtil::GetPosition({-4, -1}));
}

TEST_F(BoardTest, ALineOfThreeGoesAndTheColumnsFillAgain) {
    Lay();
    // Row 0 gets kind 1 at columns 0 and 1, and the third waits one row below column 2. Swapping
    // it up closes the line, and it is also a move that the hint can find.
    At(0, 0)->SetFruit(1);
    At(1, 0)->SetFruit(1);
    At(2, 1)->SetFruit(1);
    Ref<FindingFruitGridCell> cellA, cellB;
    EXPECT_TRUE(m_Grid->GetCellSwapMatchInfo(cellA, cellB)) << "the hint finds the move";
    m_Grid->PerformSwapForward(At(2, 1), At(2, 0));
    // Long enough for the swap and its first match, but the board is still being refilled. The
    // rest is awaited below.
    RunFor(0.25);
    ASSERT_FALSE(m_Matched.empty());
    EXPECT_EQ(m_Matched.front(), 3);
    ExpectFullAndSettled();
}

TEST_F(BoardTest, VessaSpeaksClearOfTheFruitSheShowsAndOfTheLineTheirMoveMakes) {
    Lay();
    // Row -3 of this column has kind 1 in the pattern. Left so, it would lengthen the line made by
    // the two cells below it to four, so it is changed to 4.
    At(1, -3)->SetFruit(4);
    At(1, -2)->SetFruit(1);
    At(1, -1)->SetFruit(1);
    ASSERT_EQ(At(0, 0)->ContentId(), 1);
    // The middle row's fruit moved right makes a line that reaches two rows up.
    const std::vector<Ref<FindingFruitGridCell>> up =
        GetLineMadeBy(At(0, 0), At(1, 0), m_Grid->itemsMap);
    EXPECT_THAT(up, testing::UnorderedElementsAre(At(1, 0), At(1, -1), At(1, -2)));
    // The slot moved into is part of the answer even when nothing matches, so a size of 1 means no
    // line.
    EXPECT_TRUE(GetLineMadeBy(At(0, 0), At(-1, 0), m_Grid->itemsMap).size() == 1)
        << "no line to the left";

    struct Case {
        std::vector<Ref<FindingFruitGridCell>> pointed;
        std::vector<Ref<FindingFruitGridCell>> line;
        bool fromFoot;
    };
    // Negative rows are the upper ones. Cells that reach further above the middle than below it
    // send the speech to the foot: rows 0 to -2 do, rows 0 to 2 do not. When they lie on the
    // middle row alone, or reach equally far both ways as with rows 2 and -2, it does not go to
    // the foot.
    const Case cases[] = {
        {{At(0, 0)}, up, true},
        {{At(0, 0)}, {At(1, 0), At(1, 1), At(1, 2)}, false},
        {{At(0, 0)}, {}, false},
        {{At(0, -1)}, {At(1, -1)}, true},
        {{At(3, 2)}, {At(3, 1), At(3, 0), At(3, -2)}, false},
        {{At(0, -2), At(0, -3)}, {}, true},
    };
    for (const Case& seen : cases) {
        SCOPED_TRACE(fmt::format("pointed at row {}", seen.pointed.front()->coord.row));
        // The fruit pointed at and the line count together, so a fruit on the middle row can give
        // either answer, depending on where its line runs.
        EXPECT_EQ(FindingFruitStoryEventResolver::SpeaksFromFoot(seen.pointed, seen.line),
                  seen.fromFoot);
    }
}

TEST_F(BoardTest, ALineOfFourLeavesAFlameFruitAndAFiveARainbowBomb) {
    Lay();
    // Three in a row stand here before the swap, but no frame runs in between, so they are still
    // there when the fourth arrives.
    for (const int column : {-1, 0, 1})
        At(column, 0)->SetFruit(1);
    At(2, 1)->SetFruit(1);
    // Taken before the swap, because this cell moves to column 2 of row 0, and it is the moved
    // cell that becomes the special one.
    const Ref<FindingFruitGridCell> moved = At(2, 1);
    m_Grid->PerformSwapForward(moved, At(2, 0));
    RunFor(0.25);
    // Four lie in the line, but the moved one stays and turns into the flame fruit, so three are
    // counted as gone. In the same way a line of five counts four and leaves the bomb.
    EXPECT_EQ(m_Matched.front(), 3);
    EXPECT_TRUE(moved->HasFlameEffect());
    EXPECT_FALSE(moved->isRemoving);
    ExpectFullAndSettled();

    // Forgets the first swap and whatever its refill matched, so that the front entry belongs to
    // the line of five.
    m_Matched.clear();
    Lay();
    for (const int column : {-2, -1, 0, 1})
        At(column, 0)->SetFruit(2);
    At(2, 1)->SetFruit(2);
    const Ref<FindingFruitGridCell> five = At(2, 1);
    m_Grid->PerformSwapForward(five, At(2, 0));
    RunFor(0.25);
    EXPECT_EQ(m_Matched.front(), 4);
    EXPECT_TRUE(five->IsBomb());
    ExpectFullAndSettled();
}

TEST_F(BoardTest, ARainbowBombTakesEveryFruitOfTheKindItMeets) {
    Lay();
    At(0, 0)->SetBomb();
    const int kind = At(1, 0)->ContentId();
    // Counted before the swap, since the fruit is gone after it. The match then reports one more,
    // as the bomb goes too.
    const int count = int(FindingFruitUtil::GetContentCells(kind, m_Grid->itemsMap).size());
    m_Grid->PerformSwapForward(At(0, 0), At(1, 0));
    RunFor(0.6);
    ASSERT_FALSE(m_Matched.empty());
    EXPECT_EQ(m_Matched.front(), count + 1);
    EXPECT_EQ(m_Grid->bombsActivated, 1);
    ExpectFullAndSettled();
}

TEST_F(BoardTest, TheSoundOfAFruitGoingDrawsNothingOfTheBoard) {
    Spawn("from: minigames/framework/audio_manager");
    m_Grid->audioPlayer = Spawn("components: {Dudu.AudioPlayer: {audioClips: [{name: matchItem, "
                                "audioClip: minigames/dragon/fruit/sounds/match_item}]}}")
                              ->GetComponent<Dudu::AudioPlayer>();
    Lay();
    // Removing a fruit draws a new one, so the board has a draw of its own even without sound. The
    // removal given as gamesOwn accounts for that draw and leaves the sound to be judged by
    // itself.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] { m_Grid->QueryRemoveCell(At(1, 0), 0); },
                                             {.gamesOwn = [&] { m_Grid->RemoveCell(At(0, 0)); }}))
        << "the fruit that drops in is the same, and the match is heard";
}

TEST_F(BoardTest, ASwapWithoutALineSwingsBack) {
    Lay();
    int failed = 0;
    m_Grid->onMatchFailed.Add(Forever, [&] { ++failed; });
    // The pattern gives kinds 1 and 2 here, and exchanging them lines nothing up. Both Refs are
    // kept to show that the very same cells return to their places, not just fruit of the same
    // kinds.
    const Ref<FindingFruitGridCell> a = At(0, 0);
    const Ref<FindingFruitGridCell> b = At(1, 0);
    m_Grid->PerformSwapForward(a, b);
    RunFor(1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(m_Matched.empty());
    EXPECT_EQ(a->coord, (GridCoord{0, 0}));
    EXPECT_EQ(At(1, 0), b);
    // The board must be unlocked again after the swing back, or no further move could be made.
    EXPECT_FALSE(m_Grid->isLocked);
}

TEST_F(FruitTest, TheBoardOfTheGameFillsWithItsFruitAndItsBombCharges) {
    Instantiate(Assets::Load<Template>("minigames/dragon/fruit/fruit_templates"));
    const auto board =
        Instantiate<FindingFruitGrid>(Assets::Load<Template>("minigames/dragon/fruit/board"));
    // The real board plays with six kinds and its own art, unlike the small board above.
    board->Create({1, 2, 3, 4, 5, 6});
    board->CreateRandomStar();
    board->CreateRandomFlame();
    board->CreateRandomBomb();
    const auto cells = FindingFruitUtil::GetCells(board->itemsMap);
    ASSERT_EQ(cells.size(), 63u);
    // Exactly three special cells means that the star, the flame and the bomb each went to a
    // different cell; one laid over another would give fewer.
    EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->IsSpecial(); }), 3);
    const auto bomb = std::ranges::find_if(cells, [](const auto& cell) { return cell->IsBomb(); });
    ASSERT_NE(bomb, cells.end());
    const GridCoord at = (*bomb)->coord;
    // The partner is the cell to the right, or the one to the left when the bomb lies in the last
    // column, 4, where there is nothing further right.
    const GridCoord next{at.column == 4 ? 3 : at.column + 1, at.row};
    int matched = 0;
    // Adds up all matches, including those of the refill, which depend on chance. So the check
    // below asks for more than 1 and not for an exact number.
    board->onCellsMatched.Add(Forever, [&](int count) { matched += count; });
    board->PerformSwapForward(*bomb, FindingFruitUtil::GetCell(next, board->itemsMap));
    EXPECT_TRUE(RunUntil([&] { return board->bombsActivated == 1 && !board->isLocked; }, 30));
    EXPECT_GT(matched, 1);
    EXPECT_EQ(FindingFruitUtil::GetCells(board->itemsMap).size(), 63u);
}

TEST_F(FruitTest, TheResultPanelsSoundAsTheyComeAndGo) {
    Spawn("from: minigames/framework/audio_manager");
    // Collects the clip names of the channels on the panel, sorted so that the order of playing
    // does not matter. Inactive objects are searched too, since parts of a panel may be hidden.
    const auto sounds = [](const Ref<FindingFruitResultMessage>& panel) {
        std::vector<std::string> names;
        for (const auto& channel :
             panel->GetObject()->GetComponentsInChildren<Dudu::AudioChannel>(Search::WithInactive))
            names.push_back(channel->audioClip->GetName());
        std::ranges::sort(names);
        return names;
    };
    const struct {
        const char* panel;
        std::vector<std::string> in;
    } cases[] = {{"result_passed", {"show", "whooshIn"}}, {"result_failed", {"whooshIn"}}};
    for (const auto& each : cases) {
        const auto panel = Instantiate<FindingFruitResultMessage>(
            Assets::Load<Template>(std::string("minigames/dragon/fruit/") + each.panel));
        panel->AnimateIn();
        EXPECT_EQ(sounds(panel), each.in) << each.panel;
        bool gone = false;
        panel->AnimateOut({Forever, [&] { gone = true; }});
        // No frame runs between coming in and going out, so the channels of the entrance are still
        // on the panel and the new sound is added to them. The list is sorted again to match the
        // helper's order.
        std::vector<std::string> out = each.in;
        out.push_back("whooshOut");
        std::ranges::sort(out);
        EXPECT_EQ(sounds(panel), out) << each.panel;
        EXPECT_TRUE(RunUntil([&] { return gone; }, 2)) << each.panel;
    }
}

TEST_F(FruitTest, TheResultPanelTellsTheWholeSecondsUpTo999AndTheMedal) {
    const auto panel = Instantiate<FindingFruitResultMessage>(
        Assets::Load<Template>("minigames/dragon/fruit/result_passed"));
    const struct {
        float seconds;
        int medals;
        const char* time;
        const char* medal;
    } cases[] = {{59.99f, 3, "59s", "Gold"},
                 {75, 2, "75s", "Silver"},
                 {1234.5f, 0, "999s", "Not this time"}};
    for (const auto& each : cases) {
        FindingFruitSessionData session;
        session.passedTime = each.seconds;
        session.medals = each.medals;
        panel->SetResult(session);
        EXPECT_EQ(panel->timeTakenTextField->GetText(), each.time) << each.seconds;
        EXPECT_EQ(panel->medalsNumTextField->GetText(), each.medal) << each.seconds;
    }
}

}
}

namespace FindingFruit {
namespace {

/// The game's own scene, as a guest plays it.
class FruitGameTest : public SignedInTest {
protected:
    FruitGameTest() {
        StartGame();
        PlayAsGuest();
    }
};

TEST_F(FruitGameTest, TheTitleAndTheFailedPanelFadeTheMenuMusicInWhileTheBoardWaits) {
    Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene");
    RunFrames(2);
    const Ref<FindingFruitGameManager> game = FindingFruitGameManager::Instance();
    ASSERT_TRUE(game);
    // Starts from -1, which no check here accepts, so a menu clip without a channel fails the test
    // and does not pass for silence. The volume is read afresh at each call.
    const auto menuMusic = [&game] {
        float volume = -1;
        for (const auto& channel : game->GetObject()->GetComponentsInChildren<Dudu::AudioChannel>())
            if (channel->audioClip == game->menuMusicAudioClip)
                volume = channel->GetVolume();
        return volume;
    };
    game->LoadGame(Minigames::MinigameInputData(""));
    // Time for the fade to reach musicVolume. The session must still be unstarted afterwards, or
    // this would not be the title's music.
    RunFor(3);
    ASSERT_FALSE(game->sessionData.isStarted) << "still at the title";
    EXPECT_NEAR(menuMusic(), game->musicVolume, 0.01f) << "the title's music, though play waits";
    // The failed result is written before the complete state is entered, so the state finds it
    // there from its start.
    game->sessionData.resultType = FindingFruitSessionResultType::FAILED;
    game->sessionData.isCompleted = true;
    game->SetState<FindingFruitCompleteState>();
    RunFor(3);
    EXPECT_NEAR(menuMusic(), game->musicVolume, 0.01f) << "and the failed panel's";
}

}
}

namespace FindingFruit {
namespace {

TEST_F(FruitGameTest, TheDeveloperMenuPlaysTheClocksAddedTimeLabelUntilItGoes) {
    Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene");
    RunFrames(2);
    const Ref<FindingFruitGameManager> game = FindingFruitGameManager::Instance();
    ASSERT_TRUE(game);
    // The menu is placed under the HUD of the running game, and its button's handler is called
    // directly in place of a press.
    const auto menu =
        Instantiate(Assets::Load<Template>("minigames/dragon/fruit/developer/config_menu"),
                    game->hud->GetObject())
            ->GetComponent<FindingFruitConfigMenu>();
    menu->OnEventShowAddedTimePress();
    const Ref<FindingFruitClock> clock = game->hud->clock;
    // Counts the labels anew at each call, so the same helper shows first that one appeared and
    // then that it has gone.
    const auto labels = [&clock] {
        return clock->timeInfoContainer->GetComponentsInChildren<FindingFruitAddTime>().size();
    };
    EXPECT_EQ(labels(), 1u);
    // The clock must be visible through all its parents, or its label would play where nobody sees
    // it.
    EXPECT_TRUE(clock->GetObject()->IsActive());
    ASSERT_TRUE(RunUntil([&labels] { return labels() == 0; }, 5)) << "the label plays once";
}

TEST_F(FruitGameTest, OnlyTheFirstLoadSaysThatPlayStartsAndARestartStartsAgainQuietly) {
    Scenes::LoadNow("MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene");
    RunFrames(2);
    const Ref<FindingFruitGameManager> game = FindingFruitGameManager::Instance();
    ASSERT_TRUE(game);
    int startLines = 0;
    // Counts the warnings with exactly this text for as long as the subscription lives, which is
    // to the end of the test, so the restart is covered too.
    const Log::Subscription log([&startLines](const LogLine& line) {
        if (line.level == LogLevel::Warning && line.text == "[Finding Fruit] Start Game")
            ++startLines;
    });
    game->LoadGame(Minigames::MinigameInputData(""));
    EXPECT_TRUE(game->HasStartedGame());
    EXPECT_EQ(startLines, 1);
    // The start takes itself off the event once it has run. If it stayed, a later load would start
    // the game a second time.
    EXPECT_FALSE(game->OnGameLoad.HasListeners()) << "the start runs once";

    game->RemoveState();
    // The state is gone only after frames have run. Checking that first makes sure the active
    // state found after the restart is a new one and not the old one left over.
    RunFrames();
    ASSERT_FALSE(game->GetComponent<FindingFruitActiveState>());
    game->RestartGame();
    EXPECT_TRUE(game->GetComponent<FindingFruitActiveState>()) << "played again";
    EXPECT_FALSE(game->OnGameLoad.HasListeners());
    EXPECT_EQ(startLines, 1) << "the warning belongs to the visit's first start";
}

}
}
