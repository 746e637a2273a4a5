#pragma once

#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "world/session/island_manager.h"

/// A guest on the main island, who enters one of the puzzles.
class PuzzleTest : public PointerTest {
protected:
    PuzzleTest() {
        Application::Start("MAIN_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
    }

    ~PuzzleTest() override {
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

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
