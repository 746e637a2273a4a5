#pragma once

#include "minigames/brinkwell/maze/game_manager.h"

namespace Brinkwell::MazeNavigation {

/// The end of a run: its medals by the time left, the level's result in the record, the trophy
/// for finishing every maze, the one-time stories, and the result handed to the hub, which pays
/// by difficulty.
class MazeNavigationCompleteState : public MazeNavigationGameState {
public:
    static constexpr float StoryDelay = 0.5f;
    static constexpr char FinishEveryMazeTrophy[] = "BRKV_NOGPS";
    static constexpr char TryAgain[] = "Try Again";
    static constexpr char TimeTaken[] = "Time taken";

    void Startup() override;
    void Shutdown() override;

    /// The medals that a run earns: those of its reward entry, with enough time left.
    static int MedalsFor(const MazeNavigationDataAsset& data, const MazeNavigationLevelData& level,
                         DifficultyOption difficulty, const MazeNavigationSessionData& session);
    /// Records the run in the player's result for the level; whether it was the first pass.
    static bool RecordResult(MazeNavigationPlayerData& player, int level,
                             DifficultyOption difficulty, const MazeNavigationSessionData& session);

private:
    void TryLevelCompleteStory();
    void TryGoldMedalStory();
    void ShowResults();

    LUM_TYPE(MazeNavigationCompleteState)
};

}
