// Figures: runafair_frame_ratio

#include "bench/frame_ratio.h"
#include "minigames/runafair/game_manager.h"

using namespace RunAFair;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesInRound = 60;
constexpr int Rounds = 8;
/// Past the count-in, with the first customers in the shop.
constexpr double WarmUpSeconds = 12;

}

int main() {
    const Bench::Start start("runafair", Width, Height, Rounds, FramesInRound);

    // A returning shopkeeper, straight into the busiest shop.
    StallmereUtil::SaveTutorialComplete(GameType::RUN_A_FAIR);
    Scenes::LoadNow("FAIR_BOOK_StallmereFrenzy");
    FrameLoop::RunFrames(2);
    const Ref<RunAFairGameManager> game = RunAFairGameManager::Instance();
    game->menuOptions = 0;
    game->SelectLevelForDifficulty(DifficultyOption::HARD);
    // As the host starts it: the load, and once the shop is in, the start.
    game->Minigames::MiniGameBase::LoadGame(Minigames::MinigameInputData());
    for (int frame = 0; !game->sceneEnvironment; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the fair's shop never loaded");
        FrameLoop::RunFrames(1);
    }
    game->StartGame();
    for (int frame = 0; !game->sessionData.isActive; ++frame) {
        if (frame > 20'000)
            throw std::runtime_error("the fair never opened");
        FrameLoop::RunFrames(1);
    }
    FrameLoop::RunFor(WarmUpSeconds);
    start.Print("runafair_frame_ratio");
}
