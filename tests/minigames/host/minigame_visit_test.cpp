/*
 * Plays whole visits to a minigame, from the island through launch, rounds and return, and looks
 * at what they leave behind. The fixture starts the application on an island and counts returns
 * through the manager's finished event. Enter launches the tiny game and waits for its interface,
 * EndRound ends a round with a medal, and QuitGame starts the way back. Loads take many frames, so
 * tests wait with RunUntil before they read an outcome. Manager, catalogue and preferences are
 * shared state, which is why the fixture signs out and clears the return place at the end.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/save/vyx_prefs.h"
#include "engine/content/content_folder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/widgets/button.h"
#include "hub/games/launcher_screens.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/interface/minigame_common_gui.h"
#include "minigames/host/launch/minigame_portal.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/dialogue/npc_dialogue.h"
#include "world/session/island_manager.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Minigames;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Counts calls of Pause so that a test can tell which objects a pause reached and how often.
// Resume does nothing because only the pauses are compared.
class CountsPauses : public Behaviour, public Dudu::IPauseable {
public:
    int pauses = 0;

    void Pause() override { ++pauses; }
    void Resume() override {}

    LUM_TYPE(CountsPauses)
};

/// A guest on an island, with the tiny game in the catalogue.
class MinigameVisitTest : public PointerTest {
protected:
    MinigameVisitTest() {
        // The folder goes in before the application starts, so that its content is already there
        // when the game starts up.
        AddContentFolder(ContentFolder::Root() / "../tests/journeys/hosting/content");
        Application::Start("MAIN_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
        MiniGameManager::OnMinigame_Finished.Add(&m_Listening, [this] { ++m_Returns; });
    }

    /// The guest signs out as in the game, and the next test in the process starts another, with
    /// no loading screen up and no place to come back to from a game that the test launched from
    /// where the player stood, as a portal or a character does.
    ~MinigameVisitTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
        MiniGameManager::KeepReturnPlace({}, "", false);
        // Errors that a test causes on purpose must be taken from the log inside that test;
        // whatever is left over, apart from the routine ones, fails here.
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    static void Launch(MiniGameType type = MiniGameType::WordScramble) {
        MiniGameManager::InitializeMiniGame(type, World::IslandID::MAIN, "");
    }

    // A launch only begins the loading, so this waits for the common interface and then runs on a
    // little before a test acts on the game. Tests of launches that fail call Launch instead,
    // since no interface would appear.
    static Ref<MiniGameBase> Enter() {
        Launch();
        EXPECT_TRUE(RunUntil([] { return MiniGameManager::GetCommonGUI() != nullptr; }));
        RunFor(1);
        return MiniGameManager::GetCurrentMinigame();
    }

    static void EndRound(MinigameMedal medal) {
        MiniGameManager::GetCurrentMinigame()->EndGame(MinigameOutputData("Tiny", 1, medal));
    }

    static Hub::TrophyProgress& Trophies() { return Hub::TrophyProgress::Shared(); }

    const TutorialFlagsKept m_TutorialFlags;
    // Read while the members are built, before the constructor's body starts the application, so
    // the sign-out is given the state that the test found.
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();
    int m_Returns = 0;
    /// Whose the listeners on the game's lasting events are, which go with the test.
    const Tracked m_Listening;
};

TEST_F(MinigameVisitTest, AVisitEndsInOneCardAndOneReturnWithTheHubAsItWas) {
    const PhysicsSettings physics = Physics2D::Settings();
    const float stepLength = Time::GetStepLength();
    const Ref<MiniGameBase> game = Enter();
    // As a game that steps its physics otherwise does, which leaves them so as it goes.
    Time::SetStepLength(stepLength / 2);
    const MinigameReward row = MiniGameManager::GetCurrentReward();
    EndRound(MinigameMedal::GOLD);
    EndRound(MinigameMedal::NONE);
    // Counted after both rounds: the card is queued by leaving the game, not by the end of a
    // round.
    const size_t cardsBefore = Hub::Play_Rewards_UIScreen::GetQueuedRewards().size();
    // Quitting out of a pause means that time stands still at that moment, and the visit must
    // still bring its scale back to 1.
    game->SetGamePaused(true);
    game->QuitGame();

    const auto& cards = Hub::Play_Rewards_UIScreen::GetQueuedRewards();
    ASSERT_EQ(cards.size(), cardsBefore + 1);
    // The single card adds up both rounds, the one with gold and the one without a medal.
    EXPECT_EQ(cards.back().Tokens, row.GoldMedalTokens + row.NoMedalTokens);
    EXPECT_EQ(cards.back().XP, row.GoldMedalXP + row.NoMedalXP);
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
    EXPECT_EQ(Physics2D::Settings(), physics);
    EXPECT_EQ(Time::GetStepLength(), stepLength) << "the island steps as it did before the game";
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(MiniGameManager::GetCommonGUI());

    // Trophy unlocks are held back for about 2 after the return: still at 1.9, no longer at 1.9 +
    // 0.2 = 2.1.
    RunFor(1.9);
    EXPECT_TRUE(Trophies().IsSuppressingTrophyUnlocks());
    RunFor(0.2);
    EXPECT_FALSE(Trophies().IsSuppressingTrophyUnlocks());
    EXPECT_EQ(Trophies().GetProgress("FIRST_MINIGAME"), 1);
    EXPECT_EQ(m_Returns, 1);
}

TEST_F(MinigameVisitTest, ARoundsResultsSayWhatItWon) {
    const Ref<MiniGameBase> game = Enter();
    const MinigameReward row = MiniGameManager::GetCurrentReward();
    std::vector<ValueMap> results;
    game->OnGameEnd.Add(
        Forever, [&](const MinigameOutputData& data) { results.push_back(data.GetOutputData()); });
    EndRound(MinigameMedal::SILVER);
    EndRound(MinigameMedal::NONE);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0][MinigameOutputData::TOKENS_WON_KEY], Value(row.SilverMedalTokens));
    // The entry is written only for a win above zero, so a table that pays nothing without a medal
    // leaves it out.
    EXPECT_EQ(results[1].contains(MinigameOutputData::TOKENS_WON_KEY), row.NoMedalTokens > 0);
    game->QuitGame();
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
}

TEST_F(MinigameVisitTest, ARoundThatEndsAfterTheManagerWentPaysNothing) {
    const Ref<MiniGameBase> game = Enter();
    std::vector<ValueMap> results;
    game->OnGameEnd.Add(
        Forever, [&](const MinigameOutputData& data) { results.push_back(data.GetOutputData()); });
    // The game outlives its manager here. The reward then falls back to a row with 0 tokens, and
    // the round still reports its end once, without an entry for tokens.
    DestroyNow(MiniGameManager::Instance()->GetObject());
    EXPECT_FALSE(MiniGameManager::Instance());
    EXPECT_EQ(MiniGameManager::GetCurrentReward().GoldMedalTokens, 0);

    EndRound(MinigameMedal::GOLD);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].contains(MinigameOutputData::TOKENS_WON_KEY));
    EXPECT_THAT(m_Log.TakeWarnings(), Contains(HasSubstr("No reward table is loaded")));
    DestroyNow(game->GetObject());
}

TEST_F(MinigameVisitTest, AGameOpenedByItselfOrWithoutAManagerGoesOnWithoutTheVisitsParts) {
    // The manager's template failed to load: a launch fails, and the island loads again.
    DestroyNow(MiniGameManager::Instance()->GetObject());
    Launch();
    EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()),
                ElementsAre(HasSubstr("WordScramble cannot start")));
    // A launch that fails for want of a manager still raises the finished event, so those who wait
    // for the return are told.
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
    EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));

    // As a developer opens a game's scene, outside a visit: no common interface is made.
    EndTheLoadingScreen();
    Scenes::LoadNow("Tiny Game");
    RunFrames(2);
    ASSERT_FALSE(MiniGameManager::GetCommonGUI());
    EXPECT_FALSE(FindComponent<MiniGameBase>()->GetPlayerCharacter());
    EXPECT_THAT(m_Log.TakeWarnings(), Contains(HasSubstr("No minigame manager is loaded")));
    TapText("Medal");
    RunFrames(2);
    EXPECT_THAT(m_Log.TakeWarnings(), Contains(HasSubstr("has no result screen")));
    int quits = 0;
    MiniGameManager::ShowBookAdUI({&m_Listening, [&] { ++quits; }});
    // No frame runs after the call, so the callback must have been called before ShowBookAdUI
    // returned.
    EXPECT_EQ(quits, 1) << "no advert stands before the way out";
}

TEST_F(MinigameVisitTest, AnAvatarAskedForWhileLoadingLooksLikeThePlayer) {
    Avatar::AppearancePtr own;
    Avatar::AvatarAssetsManager::GetLocalAppearanceData(
        {Forever, [&](Avatar::AppearancePtr appearance) { own = appearance; }});
    // No frame has run since the request, so the callback must have delivered the player's look at
    // once.
    ASSERT_TRUE(own);
    // The second visit shows that nothing piles up: there is one blank avatar mesh each time, with
    // inactive ones counted too.
    for (int visit = 1; visit <= 2; ++visit) {
        const Ref<MiniGameBase> game = Enter();
        EXPECT_EQ(FindComponents<Avatar::BlankAvatarMesh>(Search::WithInactive).size(), 1u);
        EXPECT_TRUE(Avatar::IsSameLook(game->GetPlayerAvatarAppearanceData(), own));
        game->QuitGame();
        ASSERT_TRUE(RunUntil([&] { return m_Returns == visit; }));
    }
}

TEST_F(MinigameVisitTest, ASeededRunOpensTheGameAtTheSameDrawsWhateverTheIslandDrew) {
    Random::SeedRun(5);
    std::vector<int> gameDraws, islandDraws;
    // Declared after the two lists, so it goes before them and the listener cannot write to a list
    // that is gone.
    const Tracked drawing;
    // Each scene that loads takes one draw, filed by whether the scene is the game's. The island
    // draws 0 extra numbers before the first visit and 7 before the second, so equal draws in the
    // game mean that its sequence does not depend on the island's.
    Scenes::OnLoaded.Add(&drawing, [&](Ref<Scene> scene, SceneMode) {
        (scene->GetName() == "Tiny Game" ? gameDraws : islandDraws)
            .push_back(Random::Range(0, 1000000));
    });
    for (const int drawnOnTheIsland : {0, 7}) {
        for (int draw = 0; draw < drawnOnTheIsland; ++draw)
            Random::Value();
        Enter()->QuitGame();
        // The island had loaded before the listener was added, so the lists are level again only
        // once the return has added the island's draw to match the game's.
        ASSERT_TRUE(RunUntil([&] { return islandDraws.size() == gameDraws.size(); }));
    }
    ASSERT_EQ(gameDraws.size(), 2u);
    EXPECT_EQ(gameDraws[0], gameDraws[1]);
}

TEST_F(MinigameVisitTest, GoldMedalsCountTowardTheirTrophies) {
    Enter();
    ValueMap others;
    for (const MiniGameType type : EnumValues<MiniGameType>())
        others[EnumName(type)] = true;
    others.erase("WordScramble");
    EndRound(MinigameMedal::GOLD);
    EXPECT_EQ(Trophies().GetProgress("EVERY_GOLD_MEDAL"), 0);
    // Replaces the stored golds with those of all games but this one. The gold won above is
    // thereby forgotten, and the next one completes the set.
    vyxPrefs::Set("GoldEarnedForMinigame", others);
    EndRound(MinigameMedal::SILVER);
    EndRound(MinigameMedal::GOLD);
    EXPECT_EQ(Trophies().GetProgress("EVERY_GOLD_MEDAL"), 1);
    // Two golds fell on the same day; the silver between them does not count.
    EXPECT_EQ(Trophies().GetProgress("TEN_GOLD_ONE_DAY"), 2);

    // Going on by 25 hours reaches another day whatever the time is now, so the count begins again
    // at 1.
    Time::SetUtcNow(Time::UtcNow().AddHours(25));
    EndRound(MinigameMedal::GOLD);
    EXPECT_EQ(Trophies().GetProgress("TEN_GOLD_ONE_DAY"), 1);
}

TEST_F(MinigameVisitTest, APauseReachesTheSceneAndTheManagersObjectOnceEach) {
    const Ref<MiniGameBase> game = Enter();
    const auto state = game->AddComponent<CountsPauses>();
    const auto inScene = Spawn<CountsPauses>();
    const auto inactive = Spawn<CountsPauses>();
    const auto kept = Spawn<CountsPauses>();
    inactive->GetObject()->SetActive(false);
    Scenes::Keep(kept->GetObject());

    // A scale other than 1 shows that resuming brings back the scale from before the pause. It
    // also shows that the second pause does not store 0 over it.
    Time::SetScale(0.5f);
    MiniGameManager::GetCommonGUI()->DisablePauseButton();
    game->SetGamePaused(true);
    game->SetGamePaused(true);
    EXPECT_EQ(Time::GetScale(), 0);
    // The repeated pause adds nothing, and neither the inactive object nor the one kept across
    // scene loads is told at all.
    EXPECT_THAT((std::array{state->pauses, inScene->pauses, inactive->pauses, kept->pauses}),
                testing::ElementsAre(1, 1, 0, 0));
    game->SetGamePaused(false);
    EXPECT_EQ(Time::GetScale(), 0.5f);
    // The button was disabled before the pause, and resuming must not bring it back.
    EXPECT_FALSE(FindObject("Corner/Pause"));
}

TEST_F(MinigameVisitTest, ASceneManagerPausesTheGameWithoutStoppingTime) {
    const Ref<MiniGameBase> game = Enter();
    const auto shown = Spawn<CountsPauses>();
    const auto hidden = Spawn<CountsPauses>();
    hidden->GetObject()->SetActive(false);

    game->SetPauseablesPaused(true);
    // Repeats are passed on here, unlike with SetGamePaused: the shown object is told both times,
    // the hidden one only when inactive objects are searched as well.
    game->SetPauseablesPaused(true, Search::WithInactive);
    EXPECT_EQ(shown->pauses, 2);
    EXPECT_EQ(hidden->pauses, 1);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(game->IsPaused());
}

TEST_F(MinigameVisitTest, AFailedLaunchFreesTheLauncherAndReloadsTheIsland) {
    const Ref<Scene> island = Scenes::GetActive();
    Launch(MiniGameType::Corvasse);
    RunFor(2);
    TapText("Okay");
    EXPECT_EQ(m_Returns, 1);
    // The new island has the same name as the old one, so the old scene's reference turning empty
    // is the sign that it was really loaded again.
    EXPECT_TRUE(RunUntil([&] { return !island; }));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "MAIN_island");
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Nowhere")));
}

TEST_F(MinigameVisitTest, AFailedReturnLetsTrophiesThroughAgain) {
    // Row 0 belongs to the game that Enter launches, and this field names the scene to return to.
    // The launch therefore works and only the way back fails.
    MinigameInfo::Get()->m_MinigameInfoData[0].m_MinigameScene = "Nowhere";
    Enter()->QuitGame();
    RunFor(2);
    TapText("Okay");
    EXPECT_FALSE(Trophies().IsSuppressingTrophyUnlocks());
    EXPECT_FALSE(MiniGameManager::IsLoadingOutFromMinigame());
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Returning to main menu")));
}

TEST_F(MinigameVisitTest, DuringTheTutorialAFinishedGameLeavesAtOnce) {
    World::TutorialFlags::TutorialActive = true;
    const Ref<MiniGameBase> game = Enter();
    EXPECT_TRUE(World::TutorialFlags::PlayedTutorialMinigame);
    // No QuitGame follows: during the tutorial the end of a round starts the return by itself, and
    // it leads to the tutorial island although the launch named the main one.
    EndRound(MinigameMedal::BRONZE);
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
    EXPECT_FALSE(game);
    EXPECT_EQ(Scenes::GetActive()->GetName(), "TUTO_island");
}

TEST_F(MinigameVisitTest, ACharactersAnswerLaunchesAsFromTheTutorialIsland) {
    Assets::Load<World::NPCDialogueResponseEvent>("launch_contest")->Callback({});
    EXPECT_TRUE(RunUntil([] { return Scenes::GetActive()->GetName() == "Tiny Contest"; }));
    // The answer gives the tutorial island as the one to go back to. The next test shows that, off
    // the tutorial, the place where the player stood wins over it.
    EXPECT_EQ(MiniGameManager::GetIslandSceneName(), "TUTO_island");
}

TEST_F(MinigameVisitTest, ACharactersGameOffTheTutorialReturnsThePlayerToWhereTheyStood) {
    const Vector3 stood{-7, 0, -5};
    World::IslandManager::LocalPlayer()->SetPosition(stood);
    Assets::Load<World::NPCDialogueResponseEvent>("launch_contest")->Callback({});
    ASSERT_TRUE(RunUntil([] { return MiniGameManager::GetCurrentMinigame() != nullptr; }));
    RunFor(1);
    MiniGameManager::GetCurrentMinigame()->QuitGame();
    ASSERT_TRUE(RunUntil([] {
        // The scene can be active before the player is in it, so both are awaited before the
        // position is read.
        return Scenes::GetActive()->GetName() == "MAIN_island" &&
               World::IslandManager::LocalPlayer() != nullptr;
    }));
    EXPECT_LT(Vector3::Distance(World::IslandManager::LocalPlayer()->GetPosition(), stood), 0.5f);
}

TEST_F(MinigameVisitTest, APortalOnAnotherIslandThanTheGamesOwnIsWhereThePlayerReturns) {
    // With another island set as the game's own, coming back to MAIN_island can only be due to the
    // place noted at the launch.
    MinigameInfo::Get()->m_MinigameInfoData[0].m_MinigameScene = "PLST_island";
    const Vector3 stood{-7, 0, -5};
    World::IslandManager::LocalPlayer()->SetPosition(stood);
    LaunchFromWhereThePlayerStands(MiniGameType::WordScramble, World::IslandID::MAIN, "");
    ASSERT_TRUE(RunUntil([] { return MiniGameManager::GetCurrentMinigame() != nullptr; }));
    RunFor(1);
    MiniGameManager::GetCurrentMinigame()->QuitGame();
    ASSERT_TRUE(RunUntil(
        [this] { return m_Returns > 0 && World::IslandManager::LocalPlayer() != nullptr; }));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "MAIN_island");
    EXPECT_LT(Vector3::Distance(World::IslandManager::LocalPlayer()->GetPosition(), stood), 0.5f);
}

TEST_F(MinigameVisitTest, AFailedLaunchFromTheMenuDoesNotLeaveThePlayerByItsPortal) {
    const Ref<Scene> island = Scenes::GetActive();
    const Vector3 portal{3, 0, 3};
    const auto& rows = MinigameInfo::Get()->m_MinigameInfoData;
    const auto absent =
        std::ranges::find(rows, MiniGameType::Corvasse, &MinigameInfoData::m_MiniGameType);
    ASSERT_NE(absent, rows.end());
    // Makes sure of the catalogue's value first: the distance measured below means something only
    // if this is the portal the player could have been put beside.
    ASSERT_EQ(absent->m_MinigameRespawnPortalPosition, portal);
    Hub::LaunchFromGamesMenu(*absent);
    RunFor(2);
    TapText("Okay");
    ASSERT_TRUE(
        RunUntil([&] { return !island && World::IslandManager::LocalPlayer() != nullptr; }));
    EXPECT_GT(Vector3::Distance(World::IslandManager::LocalPlayer()->GetPosition(), portal), 0.5f);
    // An override left standing would move the player at a later load of an island.
    EXPECT_EQ(World::IslandPlayerManager::spawnPointOverride, Vector3::Zero);
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("Nowhere")));
}

TEST_F(MinigameVisitTest, ARoundsBoardStaysThroughTheGamesOwnSceneLoadsUntilItIsAnswered) {
    Launch(MiniGameType::LetterGrid);
    ASSERT_TRUE(RunUntil([] { return MiniGameManager::GetCommonGUI() != nullptr; }));
    RunFor(1);
    const Ref<MiniGameBase> game = MiniGameManager::GetCurrentMinigame();
    EndRound(MinigameMedal::GOLD);
    const auto boardIsUp = [] { return FindShown("Replay") != nullptr; };
    ASSERT_TRUE(RunUntil(boardIsUp));

    // The game goes on to a scene of its own, as one does from its own result.
    Scenes::Load("Tiny Contest");
    ASSERT_TRUE(RunUntil([] { return Scenes::GetActive()->GetName() == "Tiny Contest"; }));
    ASSERT_TRUE(RunUntil(boardIsUp)) << "the board comes back over the new scene";

    // Its size changes as its entries are answered, so the button is pressed where it stands.
    RunFor(1);
    FindShown("Replay")->GetObject()->GetComponentInParent<Button>()->Click();
    RunFor(1);
    EXPECT_TRUE(FindShown("Started"));
    // The same load that brought the board back before must now leave it away, because Replay has
    // answered it.
    Scenes::Load("Tiny Contest");
    RunFor(2);
    EXPECT_FALSE(boardIsUp()) << "once answered, it stays away";
    game->QuitGame();
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
}

// Runs its test once for each way in which a replay's start may load a scene, with the flag handed
// on to the test game.
class BoardOnReplayTest : public MinigameVisitTest, public testing::WithParamInterface<bool> {};

// A game's start may load its level's scene, later in the frame or inside the start itself.
TEST_P(BoardOnReplayTest, AReplayWhoseStartLoadsTheGamesSceneLeavesTheBoardAway) {
    Launch(MiniGameType::LetterGrid);
    ASSERT_TRUE(RunUntil([] { return MiniGameManager::GetCommonGUI() != nullptr; }));
    RunFor(1);
    const Ref<MiniGameBase> game = MiniGameManager::GetCurrentMinigame();
    // The method is looked up by its name at run time, so renaming it in the test game breaks this
    // call without any error when compiling.
    game->GetType().FindMethod("LoadSceneOnStart")->Call(*game, Argument::Of(GetParam()));
    EndRound(MinigameMedal::GOLD);
    const auto boardIsUp = [] { return FindShown("Replay") != nullptr; };
    ASSERT_TRUE(RunUntil(boardIsUp));
    RunFor(1);

    // The listener stays on after the test, so it shares ownership of the counter; a reference to
    // a local would dangle. It is added once the board is up, so that only loads set off by the
    // replay are counted.
    const auto loads = std::make_shared<int>(0);
    Scenes::OnLoaded.Add(Forever, [loads](Ref<Scene>, SceneMode) { ++*loads; });
    FindShown("Replay")->GetObject()->GetComponentInParent<Button>()->Click();
    ASSERT_TRUE(RunUntil([loads] { return *loads > 0; }));
    // Gives the board time to come back over the loaded scene, so that its absence means
    // something.
    RunFor(2);
    EXPECT_FALSE(boardIsUp()) << "the new round plays without the last one's board over it";
    game->QuitGame();
    ASSERT_TRUE(RunUntil([this] { return m_Returns > 0; }));
}

INSTANTIATE_TEST_SUITE_P(LoadedLaterOrAtOnce, BoardOnReplayTest, testing::Bool());

TEST_F(MinigameVisitTest, TheLeaderboardSuffixServesOneRequest) {
    Enter();
    MiniGameManager::LeaderboardSuffix = "_Hard";
    // Asking for the id uses the suffix up, so it must be set again before each request that needs
    // it, and an extra read in between would swallow it.
    EXPECT_EQ(MiniGameManager::GetMinigameLeaderboardID(), "Tiny_Hard");
    EXPECT_EQ(MiniGameManager::GetMinigameLeaderboardID(), "Tiny");
}

}

LUM_DESCRIBE(CountsPauses, Engine::Behaviour)
