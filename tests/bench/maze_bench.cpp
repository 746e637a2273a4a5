// Figures: maze_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/brinkwell/maze/active_game_state.h"

using namespace Brinkwell;
using namespace Brinkwell::MazeNavigation;

namespace {

// Width and Height size the run; Rounds times FramesInRound, 8 times 60, asks for 480 frames to be
// timed.
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] = "MiniGames/RudoZadaVarod/Scenes/Brinkwell/BK Maze Navigation Scene";

}

int main() {
    const Bench::Start start("maze", Width, Height, Rounds, FramesInRound);

    // Straight into a run of the largest maze.
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<MazeNavigationGameManager> game = MazeNavigationGameManager::Instance();
    game->menuOptions = 0;
    // Difficulty and level are both chosen before LoadGame, so that the load starts from the hard
    // maze.
    game->SetDifficulty(DifficultyOption::HARD);
    game->SetLevel(0, MazeNavigationUtils::GetLevelForDifficulty(DifficultyOption::HARD));
    game->LoadGame(Minigames::MinigameInputData());
    // The session becomes active over later frames, so frames are run until it does. Passing
    // 20,000 of them ends the bench with an error instead of an endless wait.
    for (int frame = 0; !game->sessionData.isActive; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the maze never started");
        FrameLoop::RunFrames(1);
    }
    // Past the lesson, which a first visit would have.
    if (!game->sessionData.isStarted)
        game->GetCurrentState().As<MazeNavigationActiveGameState>()->GameStarted();
    // These frames run before Print, so the first moments after the start stay out of its figure.
    FrameLoop::RunFrames(120);
    start.Print("maze_frame_ratio");
}
