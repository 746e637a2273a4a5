/*
 * Plays out the end of a level without any balls: it fills in a session, enters the completion
 * state and checks the stars, unlocks, saved results and next level. The fixture starts an island
 * with a local player first and signs out again at the end, taking the errors that the offline
 * start-up logs. Complete sets the level and the clay used, and the state works out the rest from
 * them. Each test plays the same level twice, because the second result depends on what the first
 * one saved.
 */
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/game_states.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"

namespace Fennick {
namespace {

/// A guest on an island, so that the hub pays and counts trophies, with the game's manager.
class BallCompletionTest : public PointerTest {
protected:
    BallCompletionTest() {
        Application::Start("PLST_island");
        // The manager is spawned only once the island has a local player, since completion pays
        // and counts trophies through the hub.
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
        // The island's own start-up, offline, is not what these tests look at.
        m_Log.TakeErrors();
        m_Manager = Spawn<SuperColliderGameManager>();
        m_Manager->gameData = Assets::Load<SuperColliderDataAsset>("minigames/fennick/game_data");
        SuperColliderUtils::InvalidatePlayer(*m_Manager->gameData);
    }

    // What the offline island asked of the server is refused in whichever frame the machine gets
    // to it, during a test as well as before it.
    ~BallCompletionTest() override {
        // Signing out comes before the log is read, so that errors from signing out are judged
        // too. Routine ones are filtered out, and one of another kind fails the test.
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    const TutorialFlagsKept m_TutorialFlags;
    // Members are initialised before the constructor's body runs, so this holds the lock as it was
    // before the application started, and signing out is given that value.
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();

    /// A pass of `level` with `clayUsed` of its budget drawn.
    SuperColliderSessionData& Complete(int level, float clayUsed) {
        SuperColliderGameManager& manager = *m_Manager;
        manager.currentLevel = level;
        manager.levelData = manager.gameData->GetLevel(level);
        SuperColliderSessionData& session = manager.sessionData;
        // The reset has to come before the session's fields are filled in, or it could wipe them;
        // entering the completion state comes last because it reads them.
        session.ResetToStart();
        session.levelId = level;
        session.clayTotal = manager.levelData.clayAmount;
        session.clayUsed = clayUsed;
        manager.SetState<SuperColliderCompleteState>();
        // This is the manager's own session and not a copy, so a later call changes what an
        // earlier result refers to. A test must finish checking one play before it starts the
        // next.
        return session;
    }

    Ref<SuperColliderGameManager> m_Manager;
};

TEST_F(BallCompletionTest, AFirstPassScoresTheLevelPlayedUnlocksOnceAndOpensTheNext) {
    // No clay used leaves the full share of the budget, which earns three stars.
    const SuperColliderSessionData& first = Complete(0, 0);
    EXPECT_TRUE(first.IsResultPassed());
    EXPECT_EQ(first.stars, 3);
    EXPECT_TRUE(first.newLevelPassed);
    EXPECT_FALSE(first.isBestScore) << "a first play is never a new record";
    // The session keeps the id of the level played while the manager has already moved on to level
    // 1, so the two must not be read as one.
    EXPECT_EQ(first.levelId, 0) << "the panel scores the level just played";
    EXPECT_EQ(m_Manager->currentLevel, 1);
    EXPECT_EQ(m_Manager->levelData.id, 1);
    ASSERT_EQ(first.unlockedLevelBlueprints.size(), 1u);
    ASSERT_EQ(first.unlockedCharacterCustomisations.size(), 1u);
    EXPECT_EQ(first.unlockedCharacterCustomisations[0].featureType, CharacterFeatureType::EYES);
    SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    EXPECT_EQ(player.selectedLevelId, 1);
    EXPECT_EQ(player.GetLevelResultStatusScore(0, 0, DifficultyOption::EASY), 3);
    EXPECT_TRUE(
        FennickUtil::IsTutorialComplete(FennickUtil::GetPlayer(), GameType::SUPER_COLLIDER));

    const float budget = m_Manager->gameData->GetLevel(0).clayAmount;
    // Three quarters used leaves 25% of the budget, enough for one star but less than the first
    // play's full share.
    const SuperColliderSessionData& again = Complete(0, budget * 0.75f);
    EXPECT_EQ(again.stars, 1);
    EXPECT_FALSE(again.newLevelPassed);
    EXPECT_FALSE(again.isBestScore);
    EXPECT_TRUE(again.unlockedLevelBlueprints.empty()) << "collected once";
    EXPECT_TRUE(again.unlockedCharacterCustomisations.empty());
    EXPECT_EQ(m_Manager->currentLevel, 0) << "a replay moves nothing on";
    player = SuperColliderUtils::GetPlayer();
    const Dudu::GamePlayerLevelResultData& result =
        player.GetLevelResult(0, 0, DifficultyOption::EASY);
    // Both plays are counted, but the stars and the score keep the better one: 3 stars over 1, and
    // a share left of 1 over 0.25.
    EXPECT_EQ(result.playCount, 2);
    EXPECT_EQ(result.statusScore, 3) << "the best stars stay";
    EXPECT_FLOAT_EQ(result.bestScore, 1);
    EXPECT_EQ(player.GetLevelBlueprintCollectedCount(), 1);
}

TEST_F(BallCompletionTest, TooMuchClayFailsAndALaterBetterPlayIsANewRecord) {
    const float budget = m_Manager->gameData->GetLevel(2).clayAmount;
    // Only 5% of the clay is left, too little for any star, so the play fails and the level stays
    // the current one.
    const SuperColliderSessionData& failed = Complete(2, budget * 0.95f);
    EXPECT_EQ(failed.resultType, SuperColliderSessionResultType::FAILED);
    EXPECT_EQ(failed.stars, 0);
    EXPECT_TRUE(failed.unlockedLevelBlueprints.empty());
    EXPECT_EQ(m_Manager->currentLevel, 2);
    // Half the budget is left this time. The failed play counts as an earlier play, so this one
    // can be a record, and it is also the first to pass.
    const SuperColliderSessionData& better = Complete(2, budget * 0.5f);
    EXPECT_TRUE(better.IsResultPassed());
    EXPECT_TRUE(better.isBestScore);
    EXPECT_TRUE(better.newLevelPassed) << "the first pass, though not the first play";
}

}
}
