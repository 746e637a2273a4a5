#pragma once

#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"

/// A guest on the main island, who enters one of the puzzles, and whom the test signs out as the
/// game does, so that the next test in the process starts another with the keys and the tutorial's
/// flags as it found them and no loading screen up.
class PuzzleTest : public PointerTest {
protected:
    PuzzleTest() {
        Application::Start("MAIN_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
    }

    ~PuzzleTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    const TutorialFlagsKept m_TutorialFlags;
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();

    template <class Game>
    Ref<Game> Enter(Minigames::MiniGameType type) {
        using Minigames::MiniGameManager;
        MiniGameManager::InitializeMiniGame(type, World::IslandID::MAIN, "");
        EXPECT_TRUE(RunUntil([] { return MiniGameManager::GetCurrentMinigame() != nullptr; }));
        RunFor(3);
        const Ref<Minigames::MiniGameBase> game = MiniGameManager::GetCurrentMinigame();
        game->OnGameEnd.Add(Forever, [this](const Minigames::MinigameOutputData& result) {
            m_Results.emplace_back(result.GetScore(), result.GetMedal());
        });
        return game.As<Game>();
    }

    using Result = std::pair<int, Minigames::MinigameMedal>;
    std::vector<Result> m_Results;
};
