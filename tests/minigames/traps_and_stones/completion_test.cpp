/*
 * Plays the end of a level inside the running game and checks what is recorded, paid and shown.
 * The fixture starts the island as a guest, enters the game and picks a day without double pay;
 * its destructor signs the guest out so that the next test starts anew. Finish sets a level and a
 * result and enters the level-complete state, which does the recording and paying, and ResultOf
 * and Paid read the outcome. The last test goes through the developer menu instead and checks that
 * the chosen level starts once.
 */
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/interface/post_game.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_info.h"
#include "minigames/traps_and_stones/active_game_state.h"
#include "minigames/traps_and_stones/developer_menu.h"
#include "minigames/traps_and_stones/scene_environment.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"

namespace TrapsAndStones {
namespace {

using enum DifficultyOption;
using Minigames::MiniGameBase;
using Result = VavavARevozsSessionResultType;

/// A guest in Cheddar Cove who has entered the game.
class CompletionTest : public PointerTest {
protected:
    // The waits are in order: the game is initialised only when the local player exists, and the
    // manager is fetched only once the game is there and has had 3 s to settle. A constructor
    // cannot use ASSERT, so failures here do not stop the test, and the tests assert m_Game
    // themselves.
    CompletionTest() {
        Application::Start("PLST_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
        using Minigames::MiniGameManager;
        MiniGameManager::InitializeMiniGame(Minigames::MiniGameType::PLST_TrapsAndStones,
                                            World::IslandID::PLST, "");
        EXPECT_TRUE(RunUntil([] { return MiniGameManager::GetCurrentMinigame() != nullptr; }));
        RunFor(3);
        m_Game = VavavARevozsGameManager::Instance();
        // The game of the day pays double, and which game that is follows the date: these tests
        // expect the plain amounts, so they play on a day that belongs to another game.
        using Minigames::MinigameInfo;
        Time::SetUtcNow({2026, 3, 2, 12});
        // Moves on a day at a time and leaves the clock alone if the first day already belongs to
        // another game.
        while (MinigameInfo::GetGOTDMinigameNow() == Minigames::MiniGameType::PLST_TrapsAndStones)
            Time::SetUtcNow(Time::UtcNow().AddDays(1));
    }

    /// The guest signs out as in the game, and the next test in the process starts another, with
    /// the keys and the tutorial's flags as it found them and no loading screen up.
    ~CompletionTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    // This and the next member are set before the constructor's body runs, so they hold what was
    // found before the island started. The destructor's body still has both to use.
    const TutorialFlagsKept m_TutorialFlags;
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();

    /// Ends a play of the level with that result, as the play state would.
    void Finish(int id, DifficultyOption difficulty, Result result) {
        // The totals are static and outlive a single play, so they are cleared first; Paid then
        // tells what this one finish brought.
        MiniGameBase::m_TokensReceived = MiniGameBase::m_XPReceived = 0;
        m_Game->currentLevel = id;
        m_Game->currentDifficulty = difficulty;
        m_Game->SelectCurrentLevel();
        // Reset must come before the result is set, or it would wipe it. The state change comes
        // last, since entering the state is what evaluates the session.
        m_Game->sessionData.Reset();
        m_Game->sessionData.resultType = result;
        m_Game->SetState<VavavARevozsLevelCompleteState>();
    }

    static Dudu::GamePlayerLevelResultData ResultOf(int id, DifficultyOption difficulty) {
        // Fetches the player anew on each call, so the result reflects what the last finish saved.
        Dudu::GamePlayerData player = VavavARevozsUtils::GetPlayer();
        return player.GetLevelResult(0, id, difficulty);
    }

    static std::pair<int, int> Paid() {
        return {MiniGameBase::m_TokensReceived, MiniGameBase::m_XPReceived};
    }

    Ref<VavavARevozsGameManager> m_Game;
};

TEST_F(CompletionTest, AFirstPassRecordsTheMedalMovesOnAndPaysInFull) {
    ASSERT_TRUE(m_Game);
    Finish(3, MEDIUM, Result::PASSED);
    const auto result = ResultOf(3, MEDIUM);
    EXPECT_EQ(std::tuple(result.playCount, result.hasPassed, result.statusScore),
              std::tuple(1, true, 2));
    // Passing level 3 moves the saved choice and the running game on to level 4.
    EXPECT_EQ(VavavARevozsUtils::GetPlayer().selectedLevelId, 4);
    EXPECT_EQ(m_Game->currentLevel, 4);
    EXPECT_TRUE(m_Game->sessionData.newLevelPassed);
    EXPECT_EQ(Paid(), std::pair(30, 25)) << "the silver amounts";
    EXPECT_TRUE(PellastroUtil::GetPlayer().IsTutorialComplete(int(GameType::TRAPS_N_STONES)));
}

TEST_F(CompletionTest, AFailurePaysNothingAndALaterPassPaysTheRepeatAmounts) {
    ASSERT_TRUE(m_Game);
    // The failure pays nothing but still counts as a play. The pass after it earns 5 and 5, where
    // a pass on an unplayed level at this difficulty earns 15 and 15.
    Finish(0, EASY, Result::FAILED);
    EXPECT_EQ(Paid(), std::pair(0, 0));
    EXPECT_EQ(std::pair(ResultOf(0, EASY).playCount, ResultOf(0, EASY).hasPassed),
              std::pair(1, false));
    Finish(0, EASY, Result::PASSED);
    EXPECT_EQ(Paid(), std::pair(5, 5)) << "the repeat amounts for bronze";
    EXPECT_EQ(ResultOf(0, EASY).playCount, 2);
    // Ids run from 0 to 9, so after 9 there is no next level to move to.
    Finish(9, HARD, Result::PASSED);
    EXPECT_EQ(VavavARevozsUtils::GetPlayer().selectedLevelId, 9) << "the last level stays";
}

TEST_F(CompletionTest, TheResultsSayWhatThePassWonAndTheTriesThatWereLeft) {
    ASSERT_TRUE(m_Game);
    MiniGameBase::m_TokensReceived = MiniGameBase::m_XPReceived = 0;
    // Set up step by step because Finish resets the session and enters the state in one go, which
    // leaves no moment to set the attempts. Five tries with two used give the "3" expected in the
    // results.
    m_Game->currentLevel = 9;
    m_Game->currentDifficulty = EASY;
    m_Game->SelectCurrentLevel();
    m_Game->sessionData.Reset();
    m_Game->sessionData.attemptTotal = 5;
    m_Game->sessionData.attemptsUsed = 2;
    m_Game->sessionData.resultType = Result::PASSED;
    m_Game->SetState<VavavARevozsLevelCompleteState>();
    ASSERT_TRUE(RunUntil([] { return FindShown("Tokens won") != nullptr; }));
    ASSERT_GT(Paid().first, 0);
    // Rows are keyed by their left text, so their order does not matter, but an extra or a missing
    // label fails the comparison.
    std::map<std::string, std::string> rows;
    for (const Ref<Minigames::CustomResultDisplay>& row :
         FindComponents<Minigames::CustomResultDisplay>())
        rows[row->LeftText->GetText()] = row->RightText->GetText();
    EXPECT_EQ(rows, (std::map<std::string, std::string>{
                        {"Tries left", "3"}, {"Tokens won", std::to_string(Paid().first)}}));
}

TEST_F(CompletionTest, AFailedTutorialCountsAgainstNoLevel) {
    ASSERT_TRUE(m_Game);
    MiniGameBase::m_TokensReceived = 0;
    // The tutorial is the level with difficulty NONE. It is put into levelData directly, without
    // SelectCurrentLevel, while the current level and difficulty still name level 0 on EASY, the
    // very entry that must stay untouched.
    m_Game->levelData = m_Game->gameData->GetLevel(0, NONE);
    m_Game->currentLevel = 0;
    m_Game->currentDifficulty = EASY;
    m_Game->sessionData.Reset();
    m_Game->sessionData.resultType = Result::FAILED;
    m_Game->SetState<VavavARevozsLevelCompleteState>();
    EXPECT_TRUE(VavavARevozsUtils::GetPlayer().levelResults.empty());
    EXPECT_EQ(MiniGameBase::m_TokensReceived, 0);
    // Level 0 on EASY still pays 15 and 15, so the failed tutorial has not used up the first pass.
    Finish(0, EASY, Result::PASSED);
    EXPECT_EQ(Paid(), std::pair(15, 15)) << "the first pass still pays in full";
}

TEST_F(CompletionTest, TheTrophyComesWithEveryLevelAtEveryDifficulty) {
    ASSERT_TRUE(m_Game);
    const auto trophy = [] {
        return Hub::TrophyProgress::Shared().GetProgress("PLST_TRAPS_AND_STONE");
    };
    const int before = trophy();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        for (int id = 0; id < 10; ++id) {
            // Leaves out a single pass, level 9 on HARD. The trophy must not move until that one
            // is made below.
            if (difficulty != HARD || id != 9)
                Finish(id, difficulty, Result::PASSED);
        }
    }
    RunFor(1);
    EXPECT_EQ(trophy(), before);
    Finish(9, HARD, Result::PASSED);
    RunFor(1);
    EXPECT_EQ(trophy(), before + 1);
}

TEST_F(CompletionTest, TheDeveloperMenuStartsTheChosenLevelOnceItsContentIsIn) {
    ASSERT_TRUE(m_Game);
    int starts = 0;
    m_Game->OnGameStart.Add(Forever, [&] { starts += 1; });
    // The search takes in inactive objects because the tools may be switched off; they are
    // activated before the button is pressed.
    const Ref<VavavARevozsTestHud> tools = FindComponent<VavavARevozsTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools);
    tools->GetObject()->SetActive(true);
    tools->OnEventConfigPressed();
    const Ref<VavavARevozsConfigMenu> menu = FindComponent<VavavARevozsConfigMenu>();
    ASSERT_TRUE(menu);
    // Loading has only been asked for at this point. The frames that follow must pass without a
    // start, and the wait after them ends when the content is in.
    menu->Choose(m_Game->gameData->GetLevel(2, MEDIUM));
    RunFrames();
    EXPECT_EQ(starts, 0) << "nothing starts before the level's content is in";
    ASSERT_TRUE(RunUntil([&] { return starts > 0; }));
    // Leaves time for a second start to show itself, so that the count of one means more than "at
    // least one".
    RunFor(2);
    EXPECT_EQ(starts, 1);
    // Levels are asked for by an id from 0 but numbered from 1, so id 2 comes back as number 3.
    EXPECT_EQ(std::pair(m_Game->levelData.num, m_Game->levelData.difficulty), std::pair(3, MEDIUM));
    EXPECT_EQ(m_Game->menuOptions, int(GameMenuOption::GAME_SETTINGS_MENU));
    EXPECT_EQ(FindComponents<SceneEnvironment>().size(), 1u);
}

}
}
