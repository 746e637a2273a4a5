/*
 * Checks a figure's round of hiding, peeking, being caught and running, the number of figures, and
 * the pay for catches. The figure tests build a small hideout of their own and call Initialise,
 * which gives a figure its number and its manager, before they let time run and read its state.
 * The game itself appears in its arena, where it vanishes, and as an inactive object that counts
 * catches.
 */
#include "support/island_test.h"
#include "world/map_games/hide_and_seek/hide_and_seek.h"
#include "world/map_games/map_game_manager.h"

using HideAndSeekTest = IslandTest;
using DwarfState = TLMR_HidingDwarf::DwarfState;

namespace {

/// A manager with two places to hide, and one figure made from the game's template.
struct Hideout {
    Ref<TLMR_DwarfManager> manager;
    Ref<TLMR_HidingDwarf> figure;
};

// Spawn is handed in because it belongs to the fixture, out of reach of a free function. The
// manager's list names the two places by their paths below the root, so the paths and the
// children's names must agree.
Hideout MakeHideout(Ref<SceneObject> (*spawn)(std::string_view, Ref<SceneObject>)) {
    const Ref<SceneObject> root = spawn(R"(
components:
  World.TLMR_DwarfManager: {m_DwarfHidePositionList: [./Stump, ./Bush]}
children:
  - {name: Stump, position: [4, 0, 4], components: {World.TLMR_DwarfHidePosition: ~}}
  - {name: Bush, position: [-4, 0, 4], components: {World.TLMR_DwarfHidePosition: ~}})",
                                        {});
    return {root->GetComponent<TLMR_DwarfManager>(),
            Instantiate(Assets::Load<Template>("world/map_games/hide_and_seek/figure"))
                ->GetComponent<TLMR_HidingDwarf>()};
}

}

TEST_F(HideAndSeekTest, TheGameTakesItselfAwayBeforeJoiningTheIsland) {
    const Ref<SceneObject> arena = Spawn("{from: world/map_games/hide_and_seek/arena}");
    RunFrames(3);
    EXPECT_FALSE(arena);
    EXPECT_FALSE(MapGameManager::Instance()->TryGetMapGame(MapGameType::TLMR_SNOWWHITEANDSEEK));
}

TEST_F(HideAndSeekTest, AFigureHidesPeeksAndIsCaughtOnlyWhilePeeking) {
    auto [manager, figure] = MakeHideout(&Spawn);
    RunFrames(1);
    std::vector<Ref<IslandPlayer>> catchers;
    figure->DwarfCaughtEvent.Add(Forever,
                                 [&](Ref<IslandPlayer> player) { catchers.push_back(player); });
    figure->Initialise(3, manager);
    EXPECT_EQ(figure->GetDestinationKey(), "DWDE_3");
    EXPECT_EQ(figure->GetStateKey(), "DWS_3");
    EXPECT_LT(Vector3::Distance(figure->GetObject()->GetPosition(), {4, 0, 4}), 0.3f);
    EXPECT_EQ(figure->GetState(), DwarfState::Hiding);

    figure->CatchDwarf(Local());
    EXPECT_TRUE(catchers.empty()) << "a hiding figure cannot be caught";
    RunFor(4.1);
    EXPECT_EQ(figure->GetState(), DwarfState::Peeking);
    EXPECT_TRUE(figure->GetObject()->FindChild("Wyll")->IsActive()) << "look 3, shown";
    // The first catch moves the figure to Caught, so the second finds it no longer peeking and
    // raises no event.
    figure->CatchDwarf(Local());
    figure->CatchDwarf(Local());
    EXPECT_EQ(catchers.size(), 1u);
    EXPECT_EQ(figure->GetState(), DwarfState::Caught);
    RunFor(5.1);
    EXPECT_EQ(figure->GetState(), DwarfState::Hiding);
    EXPECT_FALSE(figure->IsCaught());
    EXPECT_FALSE(figure->GetObject()->FindChild("Wyll")->IsActive());
}

TEST_F(HideAndSeekTest, AFigureRunsTwentySecondsAfterItsLastRunAndKeepsOnlyItsOwnLook) {
    auto [manager, figure] = MakeHideout(&Spawn);
    RunFrames(1);
    figure->Initialise(8, manager);
    RunFrames(1);
    EXPECT_TRUE(figure->GetObject()->FindChild("Ulrik")) << "8 mod 7 is 1";
    // FindChild also finds inactive children, as the test above shows with Wyll, so this look has
    // been removed and not just hidden.
    EXPECT_FALSE(figure->GetObject()->FindChild("Fenwo"));
    bool ran = false;
    for (double time = 0; time < 21 && !ran; time += 0.25) {
        RunFor(0.25);
        ran = figure->GetState() == DwarfState::Running;
    }
    EXPECT_TRUE(ran);
}

TEST_F(HideAndSeekTest, TheNumberOfFiguresGrowsByWholeStepsPerPlayer) {
    const auto manager = Spawn(R"(
components:
  World.TLMR_DwarfManager: {m_MinNumDwarves: 2, m_MaxNumDwarves: 12, m_NumPlayersForMaxDwarves: 5})")
                             ->GetComponent<TLMR_DwarfManager>();
    const auto usual =
        Spawn("components: {World.TLMR_DwarfManager: ~}")->GetComponent<TLMR_DwarfManager>();
    // Five players are what the maximum is set for: 12 is the minimum of 2 and 10 more, which
    // makes 2 for each player.
    EXPECT_EQ(manager->NumberOfDwarves(5), 12);
    for (const int players : {1, 5, 10, 30})
        EXPECT_EQ(usual->NumberOfDwarves(players), 2) << players;
}

TEST_F(HideAndSeekTest, TheLocalPlayersCatchesPayThreeEachOverTheBase) {
    // An inactive object, so the game is used for its counting alone and does not start up.
    const auto game = Spawn("{active: false, components: {World.MapGame_TLMR_SnowWhiteAndSeek: ~}}")
                          ->GetComponent<MapGame_TLMR_SnowWhiteAndSeek>();
    auto [manager, figure] = MakeHideout(&Spawn);
    RunFrames(1);
    figure->Initialise(0, manager);
    game->ListenTo(figure);
    for (int round = 0; round < 3; ++round) {
        RunFor(4.1);
        figure->CatchDwarf(Local());
        RunFor(5.1);
    }
    EXPECT_EQ(game->GetDwarvesCaughtByLocalPlayer(), 3);
    // Three catches at 3 each are 9: 14 is that over a base of 5, and the 19 below is that over a
    // base of 10.
    EXPECT_EQ(game->GetTokensEarnt(), 14);
    EXPECT_EQ(game->GetExperienceEarnt(), 19);
}
