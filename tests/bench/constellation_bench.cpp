// Figures: constellation_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/brinkwell/constellation/active_game_state.h"

using namespace Brinkwell;
using namespace Brinkwell::ConstellationNavigation;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
constexpr char SceneName[] =
    "MiniGames/RudoZadaVarod/Scenes/Brinkwell/BK Constellation Navigation Scene";

}

int main() {
    const Bench::Start start("constellation", Width, Height, Rounds, FramesInRound);

    // Straight into the fullest sky, at Hard, where every star is shown.
    Scenes::LoadNow(SceneName);
    FrameLoop::RunFrames(2);
    const Ref<ConstellationNavigationGameManager> game =
        ConstellationNavigationGameManager::Instance();
    game->menuOptions = 0;
    game->SetDifficulty(DifficultyOption::HARD);
    ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    player.selectedDifficulty = DifficultyOption::HARD;
    // Difficulty is set in two places, on the manager and in the saved player; the player here is
    // a local copy, so its change needs this save.
    ConstellationNavigationUtils::SavePlayer(player);
    game->SetLevel(0, 3);
    game->LoadGame(Minigames::MinigameInputData());
    // Waits for isActive rather than isStarted, because a lesson can hold back the start. The step
    // after it uses the current state as the active one without a check, so it relies on this
    // wait.
    for (int frame = 0; !game->sessionData.isActive; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the sky never started");
        FrameLoop::RunFrames(1);
    }
    // Past the lesson, which a first visit would have.
    if (!game->sessionData.isStarted)
        game->GetCurrentState().As<ConstellationNavigationActiveGameState>()->GameStarted();
    // Lets the sky run on before timing; Print then adds its own warm-up and measures in the same
    // rounds as the empty frame.
    FrameLoop::RunFrames(240);
    start.Print("constellation_frame_ratio");
}
