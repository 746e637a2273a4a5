/*
 * Checks the treasure hunt runner from its smallest parts up to a whole run. Pure functions such
 * as the difficulty, hue and medal rules are called directly, while the rest is spawned from small
 * YAML templates, stepped with RunFrames or RunFor and then read back. Three fixtures share the
 * set-up: one supplies level pieces, one a living player standing on a floor, and one launches the
 * real scenes as a guest. Order matters throughout: content is added before a template names it,
 * the pool exists before a row is built, and simulated time must pass before delayed effects can
 * be read.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/light.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/developer_menu.h"
#include "minigames/arcade_runners/treasure_hunt/easing.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/arcade_runners/treasure_hunt/level_builder.h"
#include "minigames/arcade_runners/treasure_hunt/light.h"
#include "minigames/arcade_runners/treasure_hunt/player.h"
#include "minigames/arcade_runners/treasure_hunt/rats.h"
#include "minigames/arcade_runners/treasure_hunt/rows.h"
#include "minigames/arcade_runners/treasure_hunt/screens.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/elements.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/platformer_camera.h"
#include "minigames/framework/platformer/platformer_input.h"
#include "minigames/host/mini_game_manager.h"
#include "support/engine_test.h"
#include "support/signed_in_test.h"

namespace ArcadeRunners::TreasureHunt {

namespace {

/// Platforms of a few widths with spots, the other pieces of a level, and a host for easings.
class TreasureHuntTest : public EngineTest {
protected:
    // Each template is registered under its path with the ending and later named without it, so
    // th/platform4.template.yaml is loaded as th/platform4. The size goes into the format twice,
    // once for the name and once for m_Size, and the doubled braces come out as single YAML
    // braces. A platform has exactly one tree spot and one rat spot, which lets the row test count
    // spots by counting platforms.
    TreasureHuntTest() {
        for (int size : {4, 6}) {
            AddContent(fmt::format("th/platform{}.template.yaml", size), fmt::format(R"(
name: Platform {}
components: {{Dudu.Platformer.ElementData: {{m_Size: {}}}}}
children:
  - {{name: Tree Spot, components: {{ArcadeRunners.TreasureHunt.TreasurePlaceholder: {{Tree: true}}}}}}
  - {{name: Rat Spot, components: {{ArcadeRunners.TreasureHunt.EnemyPlaceholder: {{}}}}}}
)",
                                                                                     size, size));
        }
        // At 50 wide this platform is longer than the row of 20 that is tried with it, so no
        // placement can succeed.
        AddContent("th/wide.template.yaml",
                   "{name: Wide, components: {Dudu.Platformer.ElementData: {m_Size: 50}}}");
        // The width of 3 decides where the exit's centre lands when it opens a row: 0 + 3 / 2 =
        // 1.5.
        AddContent("th/exit.template.yaml",
                   "{name: Exit, components: {Dudu.Platformer.ElementData: {m_Size: 3}}}");
        // The floor pieces are 25 wide, which is the step seen later between neighbouring floor
        // positions.
        AddContent("th/floor.template.yaml",
                   "{name: Floor, components: {Dudu.Platformer.ElementData: {m_Size: 25}}}");
        for (const char* name : {"tree_gem", "ground_gem", "rat", "start", "enemy"})
            AddContent(fmt::format("th/{}.template.yaml", name), fmt::format("{{name: {}}}", name));
        AddContent("th/wall.template.yaml", R"(
name: Wall
components: {ArcadeRunners.TreasureHunt.LevelBounds: {Summer: ./Summer, Winter: ./Winter, Autum: ./Autum}}
children: [{name: Summer}, {name: Winter}, {name: Autum}]
)");
        AddContent("th/player.template.yaml", R"(
name: Player
components:
  BoxCollider2D: {size: [0.8, 1.8], isTrigger: true}
  Dudu.Platformer.PlatformerController: {}
  Dudu.Platformer.Character: {}
  Dudu.Platformer.Health: {m_InitialHealth: 3}
)");
        // The easings need a live component to run on, and this otherwise empty one is there only
        // for that.
        m_Host = Spawn("{name: Host, components: {Dudu.Platformer.ElementData: {}}}")
                     ->GetComponent<Dudu::Platformer::ElementData>();
    }

    // Spawns the pool that rows and the level builder draw their pieces from. They are given no
    // reference to it, so it has to be in the scene before NewRow or the builder runs. The
    // platform list is a parameter so that a test can offer only pieces that do not fit.
    Ref<SceneObject> Pool(std::string_view platforms = "[th/platform4, th/platform6]") {
        return Spawn(fmt::format(R"(
name: Pool
components:
  ArcadeRunners.TreasureHunt.ElementPool:
    ExitSummer: th/exit
    ExitWinter: th/exit
    Start: th/start
    Enemy: th/enemy
    LevelBoundLeft: th/wall
    LevelBoundRight: th/wall
    PlatformSummer: {}
    FloorSummer: [th/floor, th/floor]
    TreeTreasure: [th/tree_gem, th/tree_gem]
    GroundTreasure: [th/ground_gem, th/ground_gem]
    Ratt: [th/rat, th/rat]
)",
                                 platforms));
    }

    // Prepares a row but lays nothing: the season picks the platform and exit kinds,
    // RowConstruction stores the measures, and the caller then calls NewRow. The parameters start
    // with the length, the rats, the treasures and the smallest and largest gap, and end with the
    // flag for an exit row.
    Ref<BuildRow> Row(RowParameters parameters) {
        const auto row = Spawn("{name: Row, components: {ArcadeRunners.TreasureHunt.BuildRow: {}}}")
                             ->GetComponent<BuildRow>();
        row->SetSeason(RANDOMELEMENT::PLATFORM_SUMMER, ITEM::EXIT_SUMMER);
        row->RowConstruction(parameters);
        return row;
    }

    Ref<Dudu::Platformer::ElementData> m_Host;
};

TEST_F(TreasureHuntTest, TheEasingsRiseFallAndStopAsTheirCurvesSay) {
    // The OUT curve takes the root of the elapsed share. After 1.25 of 10 seconds the share is
    // 0.125, whose cube root is 0.5, so the value is halfway from 1 to 0.23: 1 - 0.77 * 0.5 =
    // 0.615.
    const auto power = std::make_shared<PowerEase>(3, 1, 0.23f, 10, Easer::EaseType::OUT);
    power->RunEase(m_Host, 0);
    RunFor(1.25);
    EXPECT_NEAR(power->Value(), 0.615f, 0.01f);
    // A second run changes nothing.
    power->RunEase(m_Host, 5);
    // Together with the first 1.25 seconds this passes the 10 second end. Had the second RunEase
    // restarted the curve with its delay of 5, it would still be easing here.
    RunFor(9);
    EXPECT_FALSE(power->IsEasing());
    EXPECT_FLOAT_EQ(power->Value(), 0.23f);

    // This curve goes up and comes back within its one second, so its end value says nothing about
    // its height. The loop therefore samples each frame and keeps the maximum, with a tolerance
    // because no frame need fall exactly on the peak. It also relies on IsEasing being true
    // straight after RunEase; otherwise the loop would be skipped and the highest value stay 0.
    const auto leap = std::make_shared<JoJoEase>(0, 0.7f, 1);
    leap->RunEase(m_Host, 0);
    float highest = 0;
    while (leap->IsEasing()) {
        highest = std::max(highest, leap->Value());
        RunFrames();
    }
    EXPECT_NEAR(highest, 0.7f, 0.01f);
    EXPECT_EQ(leap->Value(), 0);

    // Stopping at 0.5 seconds falls inside the one second delay, before the curve has begun. The
    // stop has to cancel the wait as well: an easing that went on would have reached 4 by the time
    // of the checks, while a cancelled one keeps its start value 2.
    const auto waiting = std::make_shared<LinearEase>(2, 4, 1);
    waiting->RunEase(m_Host, 1);
    RunFor(0.5);
    waiting->StopEase();
    RunFor(2);
    EXPECT_FALSE(waiting->IsEasing());
    EXPECT_EQ(waiting->Value(), 2);
}

TEST(TreasureHuntLevels, TheLevelNumberGivesTheDifficulty) {
    // Level 0 stands alone at difficulty 0; after it the difficulty is 1 + played / 5 in whole
    // numbers, capped at 5. So 4 gives 1, 5 gives 2, 19 gives 1 + 3 = 4, and 35 would give 8 but
    // stays at 5. The cases sit on both sides of each step.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {4, 1},  {5, 2},  {9, 2}, {10, 3},
                                         {14, 3}, {15, 4}, {19, 4}, {20, 5}, {35, 5}};
    for (const auto& [played, difficulty] : cases)
        EXPECT_EQ(LevelBuilder::Difficulty(played), difficulty) << played;
}

TEST(TreasureHuntLevels, ATorchsHuesBecomeBytes) {
    int r = 0, g = 0, b = 0;
    // A negative hue wraps around the circle, so -30 is the same as 330, halfway between magenta
    // and red. Blue is then half of 255, and 127.5 is cut to 127, not rounded up.
    Torch::HsvToRgb(-30, 1, 1, r, g, b);
    EXPECT_THAT((std::array{r, g, b}), testing::ElementsAre(255, 0, 127));
    // Without saturation the hue must not matter: three hues from different parts of the circle
    // give the same grey, 0.5 * 255 cut to 127.
    for (float hue : {0.f, 100.f, 300.f}) {
        Torch::HsvToRgb(hue, 0, 0.5f, r, g, b);
        EXPECT_THAT((std::array{r, g, b}), testing::ElementsAre(127, 127, 127));
    }
    // A value of zero gives black even at full saturation.
    Torch::HsvToRgb(120, 1, 0, r, g, b);
    EXPECT_THAT((std::array{r, g, b}), testing::ElementsAre(0, 0, 0));
}

TEST_F(TreasureHuntTest, ARunGoesThroughThreeSeasonsInTurnAndCarriesItsHealth) {
    const auto coordinator =
        Spawn("{components: {ArcadeRunners.TreasureHunt.TreasureCoordinator: {}}}")
            ->GetComponent<TreasureCoordinator>();
    // NewGame sets the health to carry and starts the level count, so it has to come before the
    // first LevelParameters.
    coordinator->NewGame(15.5f);
    std::vector<int> seasons, levels;
    for (int level = 0; level < 6; ++level) {
        // LevelParameters answers through both arguments and moves the run on by one level with
        // each call. The -1 cannot be mistaken for a level number if nothing were written.
        SEASON season{};
        int played = -1;
        coordinator->LevelParameters(season, played);
        seasons.push_back(int(season));
        levels.push_back(played);
    }
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    // Only the step from one season to the next is checked, because the season a run opens with is
    // not fixed here. Six levels go round the cycle of three twice, which includes the wrap from 2
    // back to 0.
    for (size_t i = 1; i < seasons.size(); ++i) {
        EXPECT_EQ(seasons[i], (seasons[i - 1] + 1) % 3);
        EXPECT_NE(seasons[i], int(SEASON::SPRING));
    }

    const Ref<SceneObject> player = Instantiate(Assets::Load<Template>("th/player"));
    // The template starts with a health of 3, so reading 15 a frame later proves that the
    // coordinator replaced it with the carried health. The player shows whole points, hence 15 out
    // of 15.5.
    coordinator->PlayerInPlay(player->GetComponent<Dudu::Platformer::Character>());
    RunFrames();
    const auto health = player->GetComponent<Dudu::Platformer::Health>();
    EXPECT_EQ(health->GetCurrentHealth(), 15);
    On::PlayerHealth(12, 3);
    // The half that the player cannot show survives in the coordinator: 15.5 less the damage of 3
    // is 12.5, although the reported health is 12.
    EXPECT_EQ(coordinator->GetCarriedHealth(), 12.5f);
}

TEST_F(TreasureHuntTest, ANewRunCountsItsLevelsAndTreasuresAfreshAndItsHeartsShowTheCarriedHealth) {
    const auto run = Spawn(R"(
components:
  ArcadeRunners.TreasureHunt.TreasureCoordinator: {}
  ArcadeRunners.TreasureHunt.TreasurePointsKeeper: {}
)");
    const auto coordinator = run->GetComponent<TreasureCoordinator>();
    const auto keeper = run->GetComponent<TreasurePointsKeeper>();
    // The steps up to the assertion leave a level counter of 1, three open treasures, 10 points
    // and a cleared level 0. Each value checked after the second NewGame thus differs from what a
    // fresh keeper would hold.
    coordinator->NewGame(15);
    keeper->NewLevel();
    keeper->AddTreasures(1);
    keeper->TreasurePicked(10);
    keeper->NewLevel();
    keeper->AddTreasures(3);
    ASSERT_TRUE(keeper->IsLevelCleared(0));

    // Only the coordinator is called, yet the keeper's counts are gone too: beginning a run resets
    // both. The counter goes to -1 so that the first NewLevel makes it 0.
    coordinator->NewGame(15);
    EXPECT_EQ(keeper->GetLevelCounter(), -1);
    EXPECT_EQ(keeper->GetTreasureCount(), 0);
    EXPECT_FALSE(keeper->IsLevelCleared(0));
    EXPECT_EQ(keeper->GetPoints(), 0);

    // Hurt down to 7 in one level, the next begins with one heart.
    On::PlayerHealth(7, 8);
    // The hearts are spawned after the health event and so cannot have heard it. What they show on
    // their first frame must come from the 7 that the coordinator carries.
    const auto hearts = Spawn(R"(
components: {ArcadeRunners.TreasureHunt.Hbar: {hearts: [./One, ./Two, ./Three]}}
children: [{name: One, components: {Image: {}}}, {name: Two, components: {Image: {}}}, {name: Three, components: {Image: {}}}]
)");
    RunFrames();
    // A lost heart stays in place as a grey image, so lit means not grey.
    std::vector<bool> shown;
    for (const char* name : {"One", "Two", "Three"})
        shown.push_back(!hearts->FindChild(name)->GetComponent<Image>()->IsGrey());
    EXPECT_THAT(shown, testing::ElementsAre(true, false, false));
}

TEST_F(TreasureHuntTest, ARowLaysItsPlatformsWithinItsLengthAndPutsTreasuresAndRatsOnSpots) {
    const auto keeper = Spawn("{components: {ArcadeRunners.TreasureHunt.TreasurePointsKeeper: {}}}")
                            ->GetComponent<TreasurePointsKeeper>();
    Pool();
    // Length 30, two rats, 50 treasures and gaps from 1 to 3. Platforms are at most 6 wide, so
    // there is room for more than the two that the rats need, but far fewer than 50.
    const Ref<BuildRow> row = Row({30, 2, 50, 1, 3, true, false});
    row->NewRow();
    // Zero stands for no platform yet, which exempts the first one from the gap check. Comparing
    // neighbours like this works only because the row lists its elements from left to right.
    float last = 0;
    for (const Ref<SceneObject>& element : row->GetMyElements()) {
        const auto data = element->GetComponent<Dudu::Platformer::ElementData>();
        EXPECT_LE(data->GetXmax(), 30);
        const float gap = data->GetXmin() - last;
        EXPECT_TRUE(last == 0 || (gap >= 1 && gap <= 3)) << gap;
        last = data->GetXmax();
    }
    // Fewer spots than treasures wanted: one on each spot, and only those are counted.
    const int spots = int(row->GetMyElements().size());
    // Each platform has one tree spot, so the 50 wanted are cut down to the number of platforms.
    // The keeper must hear the same number, since a level counted with treasures that do not exist
    // could not be cleared.
    EXPECT_EQ(row->GetNumTreasure(), spots);
    EXPECT_EQ(keeper->GetTreasureCount(), spots);
    EXPECT_EQ(row->GetNumEnemies(), 2);
    int rats = 0, trees = 0;
    for (const Ref<SceneObject>& element : row->GetMyElements()) {
        // The comparison binds before the addition, so this adds 1 only where a spot holds exactly
        // one child. A spot filled twice would be missed and the totals below would fail.
        trees += element->FindChild("Tree Spot")->GetChildren().size() == 1;
        rats += element->FindChild("Rat Spot")->GetChildren().size() == 1;
    }
    EXPECT_EQ(trees, spots);
    EXPECT_EQ(rats, 2);
}

TEST_F(TreasureHuntTest, ClearingEveryTrackedLevelOfItsTreasuresEarnsTheTrophy) {
    const auto keeper = Spawn("{components: {ArcadeRunners.TreasureHunt.TreasurePointsKeeper: {}}}")
                            ->GetComponent<TreasurePointsKeeper>();
    // Two treasures per level let the test see the state between them: with one left the level is
    // still open, and the second closes it.
    for (int level = 0; level < TreasurePointsKeeper::TrackedLevels; ++level) {
        keeper->NewLevel();
        keeper->AddTreasures(2);
        keeper->TreasurePicked(10);
        EXPECT_FALSE(keeper->IsLevelCleared(level));
        keeper->TreasurePicked(10);
        EXPECT_TRUE(keeper->IsLevelCleared(level));
    }
    // Points add up across levels: three tracked levels with two treasures at 10 points each make
    // 60. The one error expected below shows that the trophy was tried once, not at each cleared
    // level.
    EXPECT_EQ(keeper->GetPoints(), 60);
    // Nobody is signed in here to count it.
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("no player is logged in")));
    // After the trophy too, a reset forgets which levels were cleared.
    keeper->ResetTreasures();
    EXPECT_EQ(keeper->GetLevelCounter(), -1);
    EXPECT_FALSE(keeper->IsLevelCleared(0));
}

TEST_F(TreasureHuntTest, AShortExitRowStartsWithTheExitInItsFirstPlace) {
    Pool();
    const Ref<BuildRow> exitRow = Row({20, 0, 0, 1, 1, true, true});
    exitRow->NewRow();
    ASSERT_FALSE(exitRow->GetMyElements().empty());
    EXPECT_EQ(exitRow->GetMyElements().front()->GetName(), "Exit");
    // Positions are centres, so an exit of width 3 that begins at the row's start lies at x = 1.5.
    EXPECT_EQ(exitRow->GetMyElements().front()->GetLocalPosition().x, 1.5f);
    EXPECT_TRUE(exitRow->HasExit());
}

TEST_F(TreasureHuntTest, ARowThatNeverFitsAPlatformGivesUpAfter31) {
    Pool("[th/wide, th/wide]");
    const Ref<BuildRow> row = Row({20, 0, 0, 1, 1, false, false});
    row->NewRow();
    EXPECT_TRUE(row->GetMyElements().empty());
    // The element list is already empty, but the 31 rejected platforms are still children: they
    // are destroyed at the end of the frame, not at once. Without a cap on the tries, NewRow would
    // go on without end here.
    EXPECT_EQ(row->GetObject()->GetChildren().size(), 31u);
    RunFrames();
    EXPECT_TRUE(row->GetObject()->GetChildren().empty());
}

TEST_F(TreasureHuntTest, TheFirstLevelIsShortWithItsExitInTheFirstRowAndItsLightDimsLate) {
    // The manager, the pool and the light are spawned ahead of the builder, so that they are there
    // when its build begins.
    Spawn(
        "{name: Level, components: {Dudu.Platformer.LevelManager: {m_PlayerTemplate: th/player}}}");
    Pool();
    Spawn(
        "{name: Sun, components: {Light: {intensity: 1}, ArcadeRunners.TreasureHunt.MainLight: {}}}");
    const Ref<SceneObject> level = Spawn(R"(
name: Builder
components:
  ArcadeRunners.TreasureHunt.LevelBuilder: {Row1: ./Row 1, Row2: ./Row 2, Row3: ./Row 3, Row4: ./Row 4, Floor: ./Floor}
children:
  - {name: Row 1, components: {ArcadeRunners.TreasureHunt.BuildRow: {}}}
  - {name: Row 2, position: [0, 4, 0], components: {ArcadeRunners.TreasureHunt.BuildRow: {}}}
  - {name: Row 3, position: [0, 8, 0], components: {ArcadeRunners.TreasureHunt.BuildRow: {}}}
  - {name: Row 4, position: [0, 12, 0], components: {ArcadeRunners.TreasureHunt.BuildRow: {}}}
  - {name: Floor, components: {ArcadeRunners.TreasureHunt.BuildFloor: {}}}
)");
    // The build needs time to run, and the rows, walls, floor and player are read only after it.
    RunFor(0.6);
    const auto builder = level->GetComponent<LevelBuilder>();
    // While the level runs, each health that the player reports is kept for the next.
    On::PlayerHealth(9, 6);
    EXPECT_EQ(PersistentHealth::Value, 9);
    // The value belongs to no object and so outlasts this scene. The reset checks the default of
    // 15 and also keeps the 9 from reaching other tests.
    PersistentHealth::Reset();
    EXPECT_EQ(PersistentHealth::Value, 15);
    // No coordinator is spawned in this scene, and the builder then works with level 0 in summer.
    EXPECT_THAT(m_Log.TakeInfos(), testing::Contains("0  0 SUMMER"));
    const auto& rows = builder->GetRowParameters();
    EXPECT_EQ(rows[0].RowSize, 20);
    EXPECT_TRUE(rows[0].ExitRow);
    EXPECT_FALSE(rows[1].ExitRow || rows[2].ExitRow || rows[3].ExitRow);
    EXPECT_EQ(rows[3].NumTreasure, 5);
    // The start lies in the middle of the first row: 20 / 2 = 10.
    EXPECT_EQ(builder->GetStart()->GetPosition(), Vector3(10, -1.5f, 0));
    std::vector<float> walls;
    for (const Ref<LevelBounds>& wall : FindComponents<LevelBounds>()) {
        walls.push_back(wall->GetObject()->GetPosition().x);
        EXPECT_TRUE(wall->GetObject()->FindChild("Summer")->IsActiveSelf());
        EXPECT_FALSE(wall->GetObject()->FindChild("Winter")->IsActiveSelf());
    }
    // The search for components promises no order between left and right, so the positions are
    // sorted first. The walls stand 2 beyond each end of the 20 long row, at -2 and 22.
    std::ranges::sort(walls);
    EXPECT_THAT(walls, testing::ElementsAre(-2, 22));
    const auto floor = level->FindChild("Floor")->GetComponent<BuildFloor>();
    ASSERT_EQ(floor->GetMyThings().size(), 7u);
    // Floor pieces of 25 lie edge to edge from x = 12, so the fifth is at 12 + 4 * 25 = 112.
    EXPECT_EQ(floor->GetMyThings()[0]->GetPosition(), Vector3(12, -2.6f, 0));
    EXPECT_EQ(floor->GetMyThings()[4]->GetPosition(), Vector3(112, -2.6f, 0));
    EXPECT_EQ(floor->GetMyThings()[6]->GetPosition(), Vector3(60, 1, 0));
    const auto manager = Dudu::Platformer::LevelManager::Instance();
    EXPECT_EQ(manager->GetLevelBounds(), Rect({-1, -20}, {22, 40}));
    ASSERT_FALSE(manager->GetPlayers().empty());
    // The manager has placed the player from its template at the start's x.
    EXPECT_EQ(manager->GetPlayers().front()->GetObject()->GetPosition().x, 10);
}

TEST_F(TreasureHuntTest, TheLightDimsAfterItsDelayAndTheNoticeShowsOnce) {
    const Ref<SceneObject> notice = Spawn(R"(
from: ui/canvas
components: {CanvasGroup: {}, ArcadeRunners.TreasureHunt.ItsGettingDarker: {itsGettingDarker: .}}
)");
    const Ref<SceneObject> sun =
        Spawn("{components: {Light: {intensity: 1}, ArcadeRunners.TreasureHunt.MainLight: {}}}");
    RunFrames();
    // The light has to hold for two seconds before it fades. The checks at 1.9 and 2.1 seconds
    // bracket that moment, and the notice appears with the start of the fade.
    sun->GetComponent<MainLight>()->SetLight(1, 50);
    const auto light = sun->GetComponent<Light>();
    const auto group = notice->GetComponent<CanvasGroup>();
    const auto darker = notice->GetComponent<ItsGettingDarker>();
    RunFor(1.9);
    EXPECT_EQ(light->GetIntensity(), 1);
    EXPECT_FALSE(darker->IsShowing());
    RunFor(0.2);
    EXPECT_TRUE(darker->IsShowing());
    RunFor(1.9);
    EXPECT_GT(group->GetAlpha(), 0.8f);
    // The dimming is steep at first. Two seconds into a straight fade from 1 to 0.23 that took 50
    // seconds, the light would still be near 0.97.
    EXPECT_LT(light->GetIntensity(), 0.8f);
    // This brings the notice to 3.2 seconds at most, by which time it has faded out and counts as
    // no longer showing.
    RunFor(1.2);
    EXPECT_FALSE(darker->IsShowing());
    EXPECT_EQ(group->GetAlpha(), 0);
    RunFor(50);
    EXPECT_NEAR(light->GetIntensity(), 0.23f, 0.01f);
}

TEST(TreasureHuntMedals, TheMedalFollowsThePointsAtTheirMarks) {
    // Each mark belongs to the better medal: 200 earns 3 and 199 only 2, 100 earns 2 and 99 only
    // 1, and 30 earns 1 while 29 earns none.
    const std::pair<int, int> cases[] = {{200, 3}, {199, 2}, {100, 2}, {99, 1},
                                         {30, 1},  {29, 0},  {0, 0}};
    for (const auto& [score, medal] : cases)
        EXPECT_EQ(PlayerHealth::MedalFor(score), medal) << score;
}

/// A player on a floor whose top is at y = 0, with the run's keeper and hearts.
class TreasurePlayerTest : public EngineTest {
protected:
    TreasurePlayerTest() {
        // The box is 1 high and centred at -0.5, which puts its top at y = 0. It names no layer
        // and is found through Default in the controllers' platform masks.
        Spawn("{position: [0, -0.5, 0], components: {BoxCollider2D: {size: [200, 1]}}}");
        m_Player = Spawn(R"(
name: Player
layer: Interactable
position: [0, 1, 0]
components:
  BoxCollider2D: {size: [0.8, 1.8], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {}
  ArcadeRunners.TreasureHunt.TreasureHorizontalMovement: {MovementSpeed: 5, WalkSpeed: 5}
  ArcadeRunners.TreasureHunt.TreasureJump: {}
  ArcadeRunners.TreasureHunt.PlayerHealth: {m_InitialHealth: 15, m_MaximumHealth: 15}
children:
  - name: Model
    components:
      ArcadeRunners.TreasureHunt.Direction: {}
      Animator: {graph: {parameters: {InTheAir: 0, Jumping: 0}, states: {Stand: {}}}}
      ArcadeRunners.TreasureHunt.IntheAir: {}
)");
        Spawn("{name: Level, components: {Dudu.Platformer.LevelManager: {}}}");
        m_Keeper = Spawn("{components: {ArcadeRunners.TreasureHunt.TreasurePointsKeeper: {}}}")
                       ->GetComponent<TreasurePointsKeeper>();
        m_Hearts = Spawn(R"(
name: Hearts
components: {ArcadeRunners.TreasureHunt.Hbar: {hearts: [./One, ./Two, ./Three]}}
children: [{name: One, components: {Image: {}}}, {name: Two, components: {Image: {}}}, {name: Three, components: {Image: {}}}]
)");
        m_Health = m_Player->GetComponent<PlayerHealth>();
        // The player's box is 1.8 high and begins centred at 1, so its feet hang 0.1 above the
        // floor. Half a second lets it land, and jumps and contacts then start from the ground.
        RunFor(0.5);
    }

    std::vector<bool> Hearts() const {
        std::vector<bool> shown;
        for (const char* name : {"One", "Two", "Three"})
            shown.push_back(!m_Hearts->FindChild(name)->GetComponent<Image>()->IsGrey());
        return shown;
    }

    Ref<SceneObject> m_Player;
    Ref<PlayerHealth> m_Health;
    Ref<TreasurePointsKeeper> m_Keeper;
    Ref<SceneObject> m_Hearts;
};

TEST_F(TreasurePlayerTest, HitsTakeTheHeartsAndTheLastOnePlaysTheDeathAndEndsTheRun) {
    std::vector<std::pair<float, float>> told;
    // The listener holds a reference to the local list, so the list has to outlive the hits that
    // follow.
    On::PlayerHealth.Add(m_Health,
                         [&told](float health, float damage) { told.push_back({health, damage}); });
    m_Health->Damage(6, {}, 0, 0);
    EXPECT_THAT(Hearts(), testing::ElementsAre(true, false, false));
    m_Health->Damage(6, {}, 0, 0);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 3);
    m_Keeper->AddPoints(120);
    m_Health->Damage(5, {}, 0, 0);
    // The event passes the unclamped result, 3 - 5 = -2, while the health itself stops at 0.
    // Listeners must be ready for a negative number.
    EXPECT_EQ(told.back(), std::pair(-2.f, 5.f));
    EXPECT_EQ(m_Health->GetCurrentHealth(), 0);
    EXPECT_THAT(Hearts(), testing::ElementsAre(false, false, false));
    EXPECT_TRUE(m_Health->IsDead());
    const auto character = m_Player->GetComponent<Dudu::Platformer::Character>();
    EXPECT_TRUE(character->GetInput()->GetDoNotMove());
    // The death plays for two seconds with input locked. The points have to last until it ends, so
    // they are still 120 at 1.9 seconds and gone at 2.1.
    RunFor(1.9);
    EXPECT_EQ(m_Keeper->GetPoints(), 120);
    RunFor(0.2);
    EXPECT_EQ(m_Keeper->GetPoints(), 0);
    // Dead, it takes no more hits.
    m_Health->Damage(5, {}, 0, 0);
    // The three hits before were told; a fourth entry would mean that a dead player can still be
    // hurt.
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(TreasurePlayerTest, ATreasureOnATreeIsTakenOnlyWhileClimbing) {
    // The two announced treasures match the two spawned below, so that taking both clears level 0.
    m_Keeper->NewLevel();
    m_Keeper->AddTreasures(2);
    // The treasure is spawned on top of the player, so the two touch at once without any walking.
    const auto treasure = [](std::string_view fields) {
        return Spawn(
            fmt::format("{{position: [0, 1, 0], components: {{BoxCollider2D: {{size: [1, 1], "
                        "isTrigger: true}}, Body2D: {{bodyType: Kinematic}}, "
                        "ArcadeRunners.TreasureHunt.TreasurePickup: {{{}}}}}}}",
                        fields));
    };
    const Ref<SceneObject> onTree = treasure("m_OnATree: true");
    RunFrames(3);
    EXPECT_TRUE(onTree->IsActiveSelf());
    EXPECT_EQ(m_Keeper->GetPoints(), 0);
    // The player already overlaps the treasure when the climbing begins. The pickup must therefore
    // look at the state while contact lasts, not only at the moment of entry.
    m_Player->GetComponent<Dudu::Platformer::Character>()->Movement().ChangeState(
        Dudu::Platformer::MovementState::LadderClimbing);
    RunFrames(3);
    EXPECT_FALSE(onTree->IsActiveSelf());
    EXPECT_EQ(m_Keeper->GetPoints(), 10);
    EXPECT_EQ(m_Keeper->GetTreasureCount(), 1);
    AddContent("th/score.template.yaml", R"(
name: Score
components: {Dudu.Platformer.FloatingScore: {m_Text: ./Label}}
children: [{name: Label, components: {Text: {}}}]
)");
    // The first treasure set no points and paid the default of 10; this one brings its own 25,
    // which makes 35 in total.
    const Ref<SceneObject> onGround = treasure("m_Points: 25, m_FloatingScore: th/score");
    RunFrames(3);
    EXPECT_FALSE(onGround->IsActiveSelf());
    EXPECT_EQ(m_Keeper->GetPoints(), 35);
    EXPECT_TRUE(m_Keeper->IsLevelCleared(0));
    // Its points rise from where it lay.
    const auto score = FindComponent<Dudu::Platformer::FloatingScore>();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->GetObject()->FindChild("Label")->GetComponent<Text>()->GetText(), "+25");
}

TEST_F(TreasurePlayerTest, AJumpSlowsTheWalkUntilTheLandingAndTheModelHearsOfItUntilUpInTheAir) {
    const auto walk = m_Player->GetComponent<TreasureHorizontalMovement>();
    const auto animator = m_Player->FindChild("Model")->GetComponent<Animator>();
    // The jump is started directly, with no input involved. While it lasts the walking speed drops
    // from 5 to the jumping speed.
    m_Player->GetComponent<TreasureJump>()->JumpStart();
    RunFor(0.1);
    EXPECT_EQ(walk->MovementSpeed, Direction::JumpingSpeed);
    EXPECT_TRUE(animator->GetBool("Jumping"));
    // The model's clip says it is up in the air: the jump no longer tells it that it jumps.
    m_Player->FindChild("Model")->GetComponent<IntheAir>()->InTheAir();
    RunFor(0.1);
    EXPECT_FALSE(animator->GetBool("Jumping"));
    EXPECT_TRUE(animator->GetBool("InTheAir"));
    // Two seconds are enough to come down again, and the landing restores the speed and clears the
    // flag.
    RunFor(2);
    EXPECT_EQ(walk->MovementSpeed, 5);
    EXPECT_FALSE(animator->GetBool("InTheAir"));
}

TEST_F(TreasurePlayerTest, TheLevelAndOptionsPanelsShowOneAtATimeWhileTheGameStandsStill) {
    // The keeper's panel names map to the HUD's fields: "options" opens the options screen and
    // "level" the pause screen.
    const Ref<SceneObject> hud = Spawn(R"(
components: {Dudu.Platformer.PlatformerHud: {m_PauseScreen: ./Pause, m_OptionsScreen: ./Options}}
children: [{name: Pause, active: false}, {name: Options, active: false}]
)");
    RunFrames();
    m_Keeper->PausePanel("options");
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_TRUE(hud->FindChild("Options")->IsActiveSelf());
    EXPECT_EQ(m_Player->GetComponent<Dudu::Platformer::Character>()->Condition().GetCurrentState(),
              Dudu::Platformer::ConditionState::Paused);
    // A second pause while paused frees the game, and the level panel waits for the options.
    m_Keeper->PausePanel("level");
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_EQ(m_Player->GetComponent<Dudu::Platformer::Character>()->Condition().GetCurrentState(),
              Dudu::Platformer::ConditionState::Normal);
    // Game time already runs again, but the options panel still counts as open. Only closing it by
    // name lets the level panel show at the next pause.
    m_Keeper->UnpausePanel("options");
    m_Keeper->PausePanel("level");
    EXPECT_TRUE(hud->FindChild("Pause")->IsActiveSelf());
    EXPECT_FALSE(hud->FindChild("Options")->IsActiveSelf());
    m_Keeper->UnpausePanel("level");
    EXPECT_FALSE(hud->FindChild("Pause")->IsActiveSelf());
}

TEST_F(TreasurePlayerTest, ARatLeapsOnlyAtAPlayerNotFarBelowAndRestsAfterALeap) {
    const auto rat = [](float x, float y) {
        return Spawn(fmt::format(R"(
name: Rat
layer: Door
position: [{}, {}, 0]
components:
  BoxCollider2D: {{size: [0.8, 0.5], isTrigger: true}}
  Dudu.Platformer.PlatformerController: {{m_PlatformMask: [Default]}}
  Dudu.Platformer.Character: {{m_CharacterType: AI}}
  Dudu.Platformer.CharacterHorizontalMovement: {{MovementSpeed: 2, WalkSpeed: 2}}
  ArcadeRunners.TreasureHunt.AiWalkR: {{}}
  ArcadeRunners.TreasureHunt.RatAtack: {{}}
)",
                                 x, y))
            ->GetComponent<RatAtack>();
    };
    const Ref<RatAtack> above = rat(1.5f, 6);
    // Two frames give the rat a chance to decide while it has hardly begun to fall from y = 6. It
    // is then destroyed before it can drop to the player's height.
    RunFrames(2);
    EXPECT_FALSE(above->IsAtacking());
    Destroy(above->GetObject());
    const Ref<RatAtack> close = rat(1.5f, 0.3f);
    // Beside the player the rat leaps within a second. It counts as attacking through the leap and
    // the rest after it, ending between 4.1 and 4.4 seconds, and that keeps it from leaping again
    // at once.
    ASSERT_TRUE(RunUntil([&close] { return close->IsAtacking(); }, 1));
    RunFor(4.1);
    EXPECT_TRUE(close->IsAtacking());
    RunFor(0.3);
    EXPECT_FALSE(close->IsAtacking());
}

TEST_F(TreasurePlayerTest, ARevivedRatSetsOutItsFirstWayUntilItsPatrolIsSwitchedOff) {
    const Ref<SceneObject> rat = Spawn(R"(
name: Rat
position: [30, 0, 0]
components:
  BoxCollider2D: {size: [0.8, 0.5], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {m_CharacterType: AI}
  Dudu.Platformer.CharacterHorizontalMovement: {MovementSpeed: 2, WalkSpeed: 2}
  Dudu.Platformer.Health: {m_InitialHealth: 5}
  ArcadeRunners.TreasureHunt.AiWalkR: {}
)");
    const auto walker = rat->GetComponent<AiWalkR>();
    const auto health = rat->GetComponent<Dudu::Platformer::Health>();
    // The walker takes its first direction once it runs, so the direction is read only after a
    // frame.
    RunFrames();
    const Vector2 first = walker->GetDirection();
    walker->ChangeDirection();
    health->Revive();
    EXPECT_EQ(walker->GetDirection(), first);

    // The first revival had restored the direction, so this turn points the rat the other way.
    // Once disabled, the walker no longer reacts to the revival and keeps that opposite direction.
    walker->ChangeDirection();
    walker->SetEnabled(false);
    health->Revive();
    EXPECT_EQ(walker->GetDirection(), -first) << "a patrol switched off hears no revival";
}

TEST_F(TreasureHuntTest, EveryMossyFloorKeepsASpotForTheHourglass) {
    for (const char* season : {"summer", "autumn", "winter"}) {
        // These are the game's own floor templates, not the small ones of the fixture, so editing
        // the hourglass out of one season's floor fails here with that season's name.
        const Ref<SceneObject> floor = Instantiate(Assets::Load<Template>(
            fmt::format("minigames/arcade_runners/treasure_hunt/floors/{}_mossy", season)));
        const auto hourglass = floor->GetComponentInChildren<Dudu::Platformer::TimeModifier>();
        ASSERT_TRUE(hourglass) << season;
        EXPECT_FLOAT_EQ(hourglass->GetObject()->GetLocalPosition().y, -1.3f);
    }
}

TEST_F(TreasureHuntTest, TheCameraKeepsAboveItsLowestHeight) {
    // Following is switched off so that the camera stays where the test puts it and only the
    // offset reacts.
    const Ref<SceneObject> camera = Spawn(R"(
components: {Dudu.Platformer.PlatformerCamera: {m_FollowsPlayer: false}, ArcadeRunners.TreasureHunt.CamHeight: {}}
)");
    const auto follow = camera->GetComponent<Dudu::Platformer::PlatformerCamera>();
    // At a height of 1 the offset grows to 2.8, which puts the view at 3.8. The case at 6 comes
    // after it to show that a raised offset returns to 1.
    const std::pair<float, float> cases[] = {{3.5f, 1}, {1, 2.8f}, {6, 1}};
    for (const auto& [y, offset] : cases) {
        camera->SetPosition({0, y, 0});
        RunFrames();
        EXPECT_NEAR(follow->GetCameraOffset().y, offset, 1e-4f) << y;
    }
}

TEST_F(TreasureHuntTest, TheStartScreenStartsARunAtOnceWhenTheLastRunAskedForIt) {
    AddContent("th/empty.scene.yaml", "name: Empty Level\nobjects: []\n");
    const auto coordinator =
        Spawn("{components: {ArcadeRunners.TreasureHunt.TreasureCoordinator: {}}}")
            ->GetComponent<TreasureCoordinator>();
    // The coordinator must survive the scene change, as it carries the run into the level.
    Scenes::Keep(coordinator->GetObject());
    coordinator->SetSceneLoadAction("reload");
    const Ref<SceneObject> screen = Spawn(R"(
components: {ArcadeRunners.TreasureHunt.StartGui: {PlayerHealth: 15.5, LevelName: Empty Level, scenePanel: ./Menu, loaderPanel: ./Loading}}
children: [{name: Menu}, {name: Loading, active: false}]
)");
    RunFrames();
    // The request is used up when it is read. Left in place, it would start another run at the
    // next visit to the start screen, with no menu shown.
    EXPECT_TRUE(coordinator->GetSceneLoadAction().empty());
    EXPECT_TRUE(screen->FindChild("Loading")->IsActiveSelf());
    EXPECT_FALSE(screen->FindChild("Menu")->IsActiveSelf());
    EXPECT_EQ(coordinator->GetCarriedHealth(), 15.5f);
    ASSERT_TRUE(RunUntil([] { return Scenes::GetActive()->GetName() == "Empty Level"; }, 5));
}

}

namespace {

/// The game as the hub launches it, from its first scene, by a guest.
class TreasureFlowTest : public SignedInTest {
protected:
    TreasureFlowTest() {
        StartGame();
        PlayAsGuest();
    }

    // The fatal assertion below returns from its function, which a constructor does not allow, so
    // this part waits for SetUp. The base instance is looked up only after the start scene has run
    // for two frames.
    void SetUp() override {
        Scenes::LoadNow(MiniGameController::StartScene);
        RunFrames(2);
        m_Game = Minigames::MiniGameBase::Instance();
        ASSERT_TRUE(m_Game.As<MiniGameController>());
        m_Game->LoadGame(Minigames::MinigameInputData(""));
        m_Game->OnGameEnd.Add(Forever, [this](const Minigames::MinigameOutputData& output) {
            m_Results.push_back({output.GetScore(), int(output.GetMedal())});
        });
    }

    // The next level uses the same scene name, so before loading starts the old level already
    // satisfies this condition. Callers that leave a level must first wait until IsLoading is
    // true.
    void WaitForLevel() {
        ASSERT_TRUE(RunUntil(
            [] {
                return Scenes::GetActive()->GetName() == MiniGameController::LevelScene &&
                       !Scenes::IsLoading();
            },
            10));
        RunFor(0.6);
    }

    // Looks the player up afresh at each call, because a new level brings a new player and a kept
    // reference would point at the old one. Gives null while there is no manager or no player yet.
    Ref<SceneObject> Player() {
        const auto level = Dudu::Platformer::LevelManager::Instance();
        return level && !level->GetPlayers().empty() ? level->GetPlayers().front()->GetObject()
                                                     : nullptr;
    }

    Ref<Minigames::MiniGameBase> m_Game;
    std::vector<std::pair<int, int>> m_Results;
};

TEST_F(TreasureFlowTest, ALevelIsBuiltItsExitLeadsToTheNextSeasonAndADeathPaysThePoints) {
    m_Game->StartGame();
    WaitForLevel();
    const auto coordinator = TreasureCoordinator::Find();
    const SEASON first = coordinator->GetSeason();
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->GetComponent<PlayerHealth>()->GetCurrentHealth(), 15);
    const auto keeper = Dudu::Platformer::PointsKeeper::Instance().As<TreasurePointsKeeper>();
    // The sum follows the treasures of the four rows on the first level, 12 in all, each of which
    // found a spot.
    EXPECT_EQ(keeper->GetTreasureCount(), 2 + 2 + 3 + 5);
    const auto exits = FindComponents<Exit>();
    ASSERT_EQ(exits.size(), 1u);

    // At the exit the level waits on its panel, whose continue builds the next level.
    Player()->SetPosition(exits.front()->GetObject()->GetPosition());
    RunFrames(3);
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_TRUE(FindComponent<Dudu::Platformer::PlatformerHud>()
                    ->GetObject()
                    ->GetParent()
                    ->FindChild("Level Panel")
                    ->IsActiveSelf());
    FindComponent<GameSceneOptions>()->ContinueToNextLevel();
    // Waits for the load to begin before waiting for the level; otherwise the finished first level
    // would pass for the second.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading(); }, 3));
    WaitForLevel();
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_EQ(FindComponent<LevelBuilder>()->GetLevelsPlayed(), 1);
    EXPECT_EQ(int(coordinator->GetSeason()), (int(first) + 1) % 3);
    // The first row grows from 20 on level 0 to 35 on level 1.
    EXPECT_EQ(FindComponent<LevelBuilder>()->GetRowParameters()[0].RowSize, 35);

    keeper->AddPoints(120);
    // A hit of 20 is more than the full health of 15 and kills at once. The result then arrives
    // after the death has played, well within the four seconds allowed.
    Player()->GetComponent<PlayerHealth>()->Damage(20, {}, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return !m_Results.empty(); }, 4));
    // The 120 points lie between the marks of 100 and 200, hence medal 2.
    EXPECT_THAT(m_Results, testing::ElementsAre(std::pair(120, 2)));

    // A new run from the level goes through the start screen and begins again at level 0.
    m_Game->StartGame();
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading(); }, 3));
    WaitForLevel();
    WaitForLevel();
    EXPECT_EQ(FindComponent<LevelBuilder>()->GetLevelsPlayed(), 0);
    EXPECT_EQ(keeper->GetPoints(), 0);
}

TEST_F(TreasureFlowTest, TheDeveloperMenusEndScreenOpensTheEndOfARunWithoutPoints) {
    const auto keeper = Dudu::Platformer::PointsKeeper::Instance();
    // These 40 points give the 0 on the end screen its meaning: points taken over from the keeper
    // would show up there.
    keeper->AddPoints(40);
    const Ref<SceneObject> menu = Instantiate(
        Assets::Load<Template>("minigames/arcade_runners/treasure_hunt/developer/config_menu"));
    const auto options = menu->GetComponentsInChildren<Dudu::LabelButton>();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[1]->labelTextField->GetText(), TreasureHuntConfigMenu::EndScreenOption);
    options[1]->onClicked();
    // Both conditions are needed, since the scene must be the active one and also have finished
    // loading before its texts are read.
    ASSERT_TRUE(RunUntil(
        [] {
            return Scenes::GetActive()->GetName() == MiniGameController::DeathScene &&
                   !Scenes::IsLoading();
        },
        10));
    RunFrames(2);
    EXPECT_TRUE(TreasureCoordinator::Find()->GetSceneLoadAction().empty());
    EXPECT_EQ(FindComponent<EndGui>()
                  ->GetObject()
                  ->FindChild("Points")
                  ->FindChild("Value")
                  ->GetComponent<Text>()
                  ->GetText(),
              "0");
    EXPECT_TRUE(m_Results.empty()) << "nothing is reported to the hub";
}

}

}
